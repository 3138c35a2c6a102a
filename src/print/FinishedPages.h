#pragma once
// The finished contract on a printer or its preview: the form painted as the form generator paints
// the shipped PDF form, and the values on top as the finished PDF carries them. There is no
// second layout: what the printer gets is what the PDF shows.
#include "print/ContractForm.h"

class QPagedPaintDevice;

namespace lemo::print {

// Sets A4 portrait without margins on device, then paints every page. False when a page ran
// over its bottom margin (the form generator refuses such a form).
bool paintFinishedContract(QPagedPaintDevice& device, FormVariant variant, const FieldValues& values);

} // namespace lemo::print
