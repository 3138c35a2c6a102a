#pragma once
// The finished contract: the values painted over the pages of the PDF form the program ships,
// the form's fields removed, so that every viewer shows and prints the same contract. Only the
// values are painted; the pages themselves are the form's.
#include "print/ContractPdf.h"
#include "print/FormSheet.h"

#include <optional>
#include <QByteArray>

namespace lemo::print {

// The fields of a PDF form as FormSheet lays them out (top-down points, 0-based pages): text
// fields, check boxes with their on state, one radio button per state. Nothing when the bytes
// are no readable PDF.
std::optional<QList<FormField>> readFormFields(const QByteArray& form);

// The form with values (field name -> text or state) stamped on; nothing when the form cannot
// be read. Fields without a value stay empty; a state that is not the box's or button's own, or
// "Off", leaves it unmarked. The document carries info and, when given, the contract it shows.
std::optional<QByteArray> stampForm(const QByteArray& form, const FieldValues& values,
                                    const DocumentInfo& info = {},
                                    const std::optional<EmbeddedContract>& contract = {});

} // namespace lemo::print
