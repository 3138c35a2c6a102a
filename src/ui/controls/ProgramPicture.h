#pragma once
// Pictures of the program folder. The build paints its pictures at twice their display size, so
// they stay sharp at 200 % scaling, and marks them so; a picture put there by someone else (a
// chamber's own logo) carries no mark and shows at its own size.
#include <QPixmap>
#include <QString>

namespace lemo {

// The text key (PNG text chunk, JPEG comment) and value that mark a picture painted at 2x.
inline constexpr const char* kPictureScaleKey = "LEMO-Scale";
inline constexpr const char* kPictureScaleDouble = "2";

// The picture at programFolder/relative, at device-pixel ratio 2 when marked so, else 1; null
// when it is missing or unreadable. Each file is read once and then shared, until it changes.
QPixmap programPicture(const QString& relative);
// How many times programPicture has read a picture file so far in this process.
int programPictureReads();

} // namespace lemo
