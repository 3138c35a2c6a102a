#pragma once
// What the print-out writes into the form-data template: one row per placeholder, read from the
// input pages and the application slots of the contract record.
#include "core/ContractRecord.h"
#include "core/PageFields.h"
#include "print/FdfTemplate.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lemo {

enum class PrintKind {
    Value, // the key becomes the text of the controls (or the record slot)
    State, // the key becomes the row's state when the option button is selected
    Box,   // the key becomes "Off" when the check box is unchecked
};

struct PrintRow {
    QString key;
    PrintKind kind;
    int page = 0; // input page 1..6 of the controls; 0: the value is AntragDaten slot `slot`
    // Value: the text boxes with the literal separators between them (box, separator, box, ...);
    // State: the option button; Box: the check box.
    QStringList parts;
    int slot = -1;
    QString state;
};

// Every row in the order the print-out applies them.
const QList<PrintRow>& printRows();

// The replacement of each key. As the rows are applied one after the other, a key that an earlier
// row has replaced by something else is no longer there for a later row of the same key; keys no
// row replaces keep the template's state.
FdfValues printValues(WizardFields& pages, const ContractRecord& record);

} // namespace lemo
