#include "ui/controls/ProgramPicture.h"

#include "refdata/Paths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace lemo {

namespace {

QPixmap readPicture(const QString& path) {
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.text(QString::fromLatin1(kPictureScaleKey)) == QLatin1String(kPictureScaleDouble))
        image.setDevicePixelRatio(2.0);
    return QPixmap::fromImage(image);
}

// Every page shows the same few buttons: each file is read and decoded once and its pixmap shared
// (QPixmap is implicitly shared). A file replaced while the program runs (an update, a chamber's
// new logo) has another time or size and is read again.
struct StoredPicture {
    QDateTime modified;
    qint64 size = -1;
    QPixmap picture;
};

QHash<QString, StoredPicture>& pictureStore() {
    static QHash<QString, StoredPicture> store;
    return store;
}

int& pictureReads() {
    static int reads = 0;
    return reads;
}

} // namespace

QPixmap programPicture(const QString& relative) {
    const QString path = programFile(relative);
    const QFileInfo file(path);
    const QDateTime modified = file.exists() ? file.lastModified() : QDateTime();
    const qint64 size = file.exists() ? file.size() : -1;
    StoredPicture& stored = pictureStore()[path];
    if (stored.size != size || stored.modified != modified) {
        stored = StoredPicture{modified, size, size >= 0 ? readPicture(path) : QPixmap()};
        ++pictureReads();
    }
    return stored.picture;
}

int programPictureReads() {
    return pictureReads();
}

} // namespace lemo
