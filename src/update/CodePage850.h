#pragma once
// Code page 850, the OEM character set of German Windows consoles, in which batch files are read.
#include <QByteArray>
#include <QStringView>

namespace lemo {

// Characters the code page lacks become "?".
QByteArray toCodePage850(QStringView text);

} // namespace lemo
