#include "ui/controls/ProgramPicture.h"

#include "refdata/Paths.h"

namespace lemo {

QPixmap programPicture(const QString& relative) {
    QPixmap picture(programFile(relative));
    if (!picture.isNull())
        picture.setDevicePixelRatio(2.0);
    return picture;
}

} // namespace lemo
