#pragma once
// The values in the form's fields as the finished contract shows them: a text shrinks to the
// smallest readable size on one line, then wraps onto two lines, and is never cut; a chosen box
// is crossed, a chosen option dotted. The finished PDF, the preview and the printer all paint them
// here.
#include "print/FormSheet.h"

class QPainter;
class QPaintDevice;

namespace lemo::print {

// Paints the values of the fields on page (0-based) with painter, which paints on device (whose
// resolution gives the scale from points).
void paintFieldValues(QPainter& painter, QPaintDevice& device, const QList<FormField>& fields,
                      const FieldValues& values, int page);

} // namespace lemo::print
