/*
 * Reads an FDF's field values without qpdf's file reader: the body of the first indirect object is
 * cut out by text search and handed to qpdf's object parser as the catalogue. collect then walks
 * /FDF /Fields and each field's /Kids depth-first, joining /T parts with dots into full names.
 */
#include "print/FdfReader.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <QRegularExpression>

namespace lemo::print {

namespace {

void collect(QPDFObjectHandle fields, const QString& prefix, FdfFields& values) {
    if (!fields.isArray())
        return;
    for (QPDFObjectHandle field : fields.aitems()) {
        if (!field.isDictionary())
            continue;
        QString name = prefix;
        if (field.getKey("/T").isString()) {
            const QString part = QString::fromStdString(field.getKey("/T").getUTF8Value());
            // A field without /T keeps its parent's name, so its value lands under the parent;
            // parent A with kid B gives A.B.
            name = prefix.isEmpty() ? part : prefix + u'.' + part;
        }
        // A field whose value is neither a string nor a name adds nothing, but its kids are still
        // visited; insert overwrites, so a later field with the same full name wins.
        QPDFObjectHandle value = field.getKey("/V");
        if (value.isString())
            values.insert(name, {QString::fromStdString(value.getUTF8Value()), false});
        else if (value.isName())
            values.insert(name, {QString::fromStdString(value.getName()).mid(1), true});
        collect(field.getKey("/Kids"), name, values);
    }
}

} // namespace

std::optional<FdfFields> readFdfFields(const QByteArray& fdf) {
    // The catalogue is the file's first object; qpdf parses its body.
    static const QRegularExpression objectStart(QStringLiteral("(^|\\s)\\d+\\s+\\d+\\s+obj\\b"));
    // Latin-1 maps each byte to one character, so the match's offsets are byte offsets into fdf as
    // well.
    const QString text = QString::fromLatin1(fdf);
    const QRegularExpressionMatch start = objectStart.match(text);
    if (!start.hasMatch())
        return std::nullopt;
    const qsizetype bodyStart = start.capturedEnd();
    // The body ends at the first endobj after the object header.
    const qsizetype bodyEnd = fdf.indexOf("endobj", bodyStart);
    if (bodyEnd < 0)
        return std::nullopt;
    try {
        QPDFObjectHandle root =
            QPDFObjectHandle::parse(fdf.mid(bodyStart, bodyEnd - bodyStart).toStdString(), "form data");
        // Anything but a dictionary holding an /FDF dictionary is refused, as is an /FDF without a
        // /Fields array.
        if (!root.isDictionary() || !root.getKey("/FDF").isDictionary())
            return std::nullopt;
        QPDFObjectHandle fields = root.getKey("/FDF").getKey("/Fields");
        if (!fields.isArray())
            return std::nullopt;
        FdfFields values;
        collect(fields, QString(), values);
        return values;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace lemo::print
