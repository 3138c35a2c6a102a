#pragma once
// Line files as Windows editors write them: Windows-1252, CR LF. A text that Windows-1252
// cannot hold is written as UTF-8 behind a byte-order mark instead, so nothing typed is lost.
// Files users exchange (contracts, company templates) may also come as UTF-8 without a mark
// from other editors; their readers ask for that guess.
#include <optional>
#include <QByteArray>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>
#include <QStringList>

namespace lemo {

// How bytes without a byte-order mark are read.
enum class PlainBytes {
    Windows1252,
    // Valid UTF-8 that is not plain ASCII is UTF-8 (Windows-1252 text with umlauts never is).
    Utf8WhenValid,
};

// Decodes a file's bytes: UTF-8 after a byte-order mark, otherwise as plain says.
QString decodeText(const QByteArray& bytes, PlainBytes plain = PlainBytes::Windows1252);
// Splits at CR LF, LF or a lone CR. A final line end does not start another line.
QStringList splitLines(const QString& text);
// Each line followed by CR LF, in Windows-1252 when every character fits and the bytes read
// back the same under plain, else UTF-8 with BOM.
QByteArray encodeLines(const QStringList& lines, PlainBytes plain = PlainBytes::Windows1252);

// Why a file could not be read.
enum class ReadFailure {
    None,
    Missing,
    NotAFile,    // a folder, a FIFO, a device: never opened, so a FIFO cannot block the reader
    NotReadable, // no read permission
    TooLarge,    // more bytes than the reader accepts; not read whole
    Failed,      // any other error while reading
};
struct FileBytes {
    QByteArray bytes;
    ReadFailure failure = ReadFailure::None;
    bool ok() const { return failure == ReadFailure::None; }
};
// A regular file's bytes, refused as TooLarge beyond maxBytes before more is read.
FileBytes readFileUpTo(const QString& path, qint64 maxBytes);

// The whole regular file; nullopt when it cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path);
// Replaces the file only once bytes are completely on disk; permissions, when given, are the
// new file's. On any failure (a full disk included) the earlier file stays as it was.
bool writeBytesAtomically(const QString& path, const QByteArray& bytes,
                          QFileDevice::Permissions permissions = {});
// Writes bytes and pushes them out of Qt's buffer to the device, false when any of them did not
// arrive. A small file's bytes only reach the disk when the buffer is flushed, and
// QSaveFile::commit() does not report a failure there (a full disk): check before committing.
bool writeAndFlush(QFileDevice& device, const QByteArray& bytes);
// Commits file when everything written so far reached the disk, else cancels it so the earlier
// file stays as it was.
bool commitCompletely(QSaveFile& file);

// The whole file as lines; nullopt when it cannot be read.
std::optional<QStringList> readLines(const QString& path, PlainBytes plain = PlainBytes::Windows1252);
// Replaces the file only once the new content is completely on disk.
bool writeLinesAtomically(const QString& path, const QStringList& lines,
                          PlainBytes plain = PlainBytes::Windows1252);
// False when text holds a control character other than tab: binary data, not a line of text.
bool isTextLine(QStringView text);

} // namespace lemo
