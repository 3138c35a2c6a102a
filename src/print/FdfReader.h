#pragma once
// Reads the fields of form data (the shipped template) with qpdf's object parser: which field
// carries which placeholder, as a text or as a state.
#include <optional>
#include <QByteArray>
#include <QHash>
#include <QString>

namespace lemo::print {

struct FdfField {
    QString value; // a text field's text (PDF text strings decoded), or a state name without its slash
    bool state = false;
    bool operator==(const FdfField& other) const { return value == other.value && state == other.state; }
};
// Field name (parts joined with ".") -> its value.
using FdfFields = QHash<QString, FdfField>;

// nullopt when the bytes are no FDF qpdf can parse.
std::optional<FdfFields> readFdfFields(const QByteArray& fdf);

} // namespace lemo::print
