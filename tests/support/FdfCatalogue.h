#pragma once
// Form data read by qpdf's parser, independent of the program's own readers: the catalogue
// dictionary (/FDF ...) of the file's first object.
#include <qpdf/QPDFObjectHandle.hh>

#include <QByteArray>

namespace lemo::test {

inline QPDFObjectHandle fdfCatalogue(const QByteArray& fdf) {
    const qsizetype start = fdf.indexOf("obj") + 3;
    return QPDFObjectHandle::parse(fdf.mid(start, fdf.indexOf("endobj") - start).toStdString(), "form data");
}

} // namespace lemo::test
