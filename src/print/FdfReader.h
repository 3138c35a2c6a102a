#pragma once
// Reads the field values out of a filled form-data file with qpdf's object parser.
#include "print/FormSheet.h"

#include <optional>
#include <QByteArray>

namespace lemo::print {

// Field name -> value: a text field's text (PDF text strings decoded, UTF-16BE included), a box's
// or group's state name without its slash. nullopt when the bytes are no FDF qpdf can parse.
std::optional<FieldValues> readFdfValues(const QByteArray& fdf);

} // namespace lemo::print
