#pragma once
// Renders the RTF that word processors save (hint and help texts) into a Qt rich-text document.
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace lemo {

// Replaces the document's content with the rendered RTF. Returns false and leaves the document
// empty when the input does not start with "{\rtf". Never fails on malformed RTF: whatever can be
// read is shown.
bool loadRtf(QTextDocument& doc, const QByteArray& rtf);

// As loadRtf, from a file; false (document empty) when the file cannot be read or is not RTF.
bool loadRtfFile(QTextDocument& doc, const QString& path);

} // namespace lemo
