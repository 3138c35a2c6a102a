#include "ui/controls/ProgramPicture.h"

#include "refdata/Paths.h"

#include <QImageReader>

namespace lemo {

QPixmap programPicture(const QString& relative) {
    QImageReader reader(programFile(relative));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.text(QString::fromLatin1(kPictureScaleKey)) == QLatin1String(kPictureScaleDouble))
        image.setDevicePixelRatio(2.0);
    return QPixmap::fromImage(image);
}

} // namespace lemo
