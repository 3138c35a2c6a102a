/*
 * Puts RTF bytes into a document as Latin-1 plain text; true only if they begin with {\rtf, false
 * too when the file cannot be opened.
 */
#include "ui/controls/RtfReader.h"

#include <QFile>

namespace lemo {
bool loadRtf(QTextDocument& doc, const QByteArray& rtf) {
    doc.setPlainText(QString::fromLatin1(rtf));
    return rtf.startsWith("{\\rtf");
}
bool loadRtfFile(QTextDocument& doc, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return loadRtf(doc, f.readAll());
}
} // namespace lemo
