#pragma once
// Windows-1252, the code page of contract and template files on German Windows PCs. Written out here
// because Qt's named codecs need ICU, which not every Qt build (Windows especially) carries.
#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace lemo {

// The character of one byte; the five unassigned bytes map to the C1 control of the same
// number, as Windows itself does.
char16_t windows1252Char(uchar byte);
QString fromWindows1252(QByteArrayView bytes);
// nullopt when a character has no byte in Windows-1252.
std::optional<QByteArray> toWindows1252(QStringView text);

} // namespace lemo
