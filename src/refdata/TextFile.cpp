/*
 * Reads and writes files of text lines and chooses the byte encoding on each side. readLines goes
 * from readWholeFile through decodeText to splitLines. writeLinesAtomically goes from encodeLines
 * to writeBytesAtomically, whose QSaveFile is checked by writeAndFlush and commitCompletely before
 * the old file is replaced. readFileUpTo is the size-limited read that reports why it failed, and
 * isTextLine screens decoded lines for control characters.
 */
#include "refdata/TextFile.h"

#include "refdata/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <limits>

namespace lemo {

namespace {
const QByteArray kUtf8Bom("\xEF\xBB\xBF");
} // namespace

namespace {
// Pure ASCII returns false at once, as it reads the same either way. Otherwise the result is true
// only when a stateless decoder finds no invalid sequence anywhere in the input.
bool isNonAsciiUtf8(QByteArrayView bytes) {
    bool ascii = true;
    for (const char c : bytes) {
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = utf8(bytes);
    return !utf8.hasError();
}
} // namespace

QString decodeText(const QByteArray& bytes, PlainBytes plain) {
    if (bytes.startsWith(kUtf8Bom)) {
        // Only our own mark is dropped: a U+FEFF that begins the first line is text.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8(QByteArrayView(bytes).sliced(kUtf8Bom.size()));
    }
    // Under Windows1252 nothing is guessed, so bytes that also happen to be valid UTF-8 still read
    // as Windows-1252.
    if (plain == PlainBytes::Utf8WhenValid && isNonAsciiUtf8(bytes))
        return QString::fromUtf8(bytes);
    return fromWindows1252(bytes);
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // Example: "a\r\nb\rc\n" gives "a", "b", "c"; "a\n\n" gives "a" and ""; an empty text gives no
    // lines.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // A CR directly followed by LF is one line end, not two.
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QByteArray encodeLines(const QStringList& lines, PlainBytes plain) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    // An empty list gives an empty text and so empty bytes, with no mark.
    const std::optional<QByteArray> bytes = toWindows1252(text);
    // Windows-1252 bytes that begin like the mark, or (for a reader that guesses) happen to be
    // valid UTF-8, would be read back as UTF-8.
    if (bytes && !bytes->startsWith(kUtf8Bom) &&
        !(plain == PlainBytes::Utf8WhenValid && isNonAsciiUtf8(*bytes)))
        return *bytes;
    // The mark plus UTF-8 holds any text, so this is the fallback whenever Windows-1252 cannot be
    // read back unchanged.
    return kUtf8Bom + text.toUtf8();
}

FileBytes readFileUpTo(const QString& path, qint64 maxBytes) {
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, ReadFailure::Missing};
    // Opening a FIFO would wait for a writer; a folder or device is no file either.
    if (!info.isFile())
        return {{}, ReadFailure::NotAFile};
    // The size from the file's metadata refuses a large file before it is opened.
    if (info.size() > maxBytes)
        return {{}, ReadFailure::TooLarge};
    QFile file(path);
    // A failed open is NotReadable on a permission error or when the metadata says the file is
    // unreadable; any other open failure is Failed.
    if (!file.open(QIODevice::ReadOnly))
        return {{},
                file.error() == QFileDevice::PermissionsError || !info.isReadable() ? ReadFailure::NotReadable
                                                                                    : ReadFailure::Failed};
    // The size may have grown since it was asked, so no more than one byte beyond the limit.
    QByteArray bytes = file.read(maxBytes < std::numeric_limits<qint64>::max() ? maxBytes + 1 : maxBytes);
    if (file.error() != QFileDevice::NoError)
        return {{}, ReadFailure::Failed};
    if (bytes.size() > maxBytes)
        return {{}, ReadFailure::TooLarge};
    return {std::move(bytes), ReadFailure::None};
}

std::optional<QByteArray> readWholeFile(const QString& path) {
    const QFileInfo info(path);
    // A missing path, a folder and a FIFO all give nullopt here, whereas readFileUpTo tells them
    // apart; there is also no size limit.
    if (!info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool writeAndFlush(QFileDevice& device, const QByteArray& bytes) {
    // A short write counts as failure, and the flush is only tried after a complete write.
    return device.write(bytes) == bytes.size() && device.flush() && device.error() == QFileDevice::NoError;
}

bool commitCompletely(QSaveFile& file) {
    // Checking the flush before commit() catches the full-disk case. On failure the temporary file
    // is discarded.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeBytesAtomically(const QString& path, const QByteArray& bytes,
                          QFileDevice::Permissions permissions) {
    // Renaming over a folder, device or FIFO would replace it with a plain file.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (permissions)
        file.setPermissions(permissions);
    // A failed write or flush discards the temporary file, so the earlier file at path stays as it
    // was.
    if (!writeAndFlush(file, bytes)) {
        file.cancelWriting();
        return false;
    }
    return commitCompletely(file);
}

std::optional<QStringList> readLines(const QString& path, PlainBytes plain) {
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return splitLines(decodeText(*bytes, plain));
}

bool writeLinesAtomically(const QString& path, const QStringList& lines, PlainBytes plain) {
    return writeBytesAtomically(path, encodeLines(lines, plain));
}

bool isTextLine(QStringView text) {
    for (const QChar c : text) {
        // Tab is the one control below 0x20 allowed and DEL is refused, while characters from 0x80
        // up all pass.
        if (c.unicode() < 0x20 && c != u'\t')
            return false;
        if (c.unicode() == 0x7F)
            return false;
    }
    return true;
}

} // namespace lemo
