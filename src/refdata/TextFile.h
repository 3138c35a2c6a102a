#pragma once
// Line files as the Windows program writes them: Windows-1252, CR LF. A text that Windows-1252
// cannot hold is written as UTF-8 behind a byte-order mark instead, so nothing typed is lost.
#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lemo {

// Decodes a file's bytes: UTF-8 after a byte-order mark, Windows-1252 otherwise.
QString decodeText(const QByteArray& bytes);
// Splits at CR LF, LF or a lone CR. A final line end does not start another line.
QStringList splitLines(const QString& text);
// Each line followed by CR LF, in Windows-1252 when every character fits, else UTF-8 with BOM.
QByteArray encodeLines(const QStringList& lines);
bool fitsWindows1252(const QString& text);

// The whole file as lines; nullopt when it cannot be read.
std::optional<QStringList> readLines(const QString& path);
// Replaces the file only once the new content is completely on disk.
bool writeLinesAtomically(const QString& path, const QStringList& lines);

} // namespace lemo
