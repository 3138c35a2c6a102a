#pragma once
// Pictures of the program folder are drawn at twice their display size, so they stay sharp at
// 200 % scaling.
#include <QPixmap>
#include <QString>

namespace lemo {

// The picture at programFolder/relative, marked as drawn at 2x; null when it is missing.
QPixmap programPicture(const QString& relative);

} // namespace lemo
