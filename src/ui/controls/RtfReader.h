#pragma once
// Placeholder until the RTF reader lands.
#include <QByteArray>
#include <QString>
#include <QTextDocument>

namespace lemo {
bool loadRtf(QTextDocument& doc, const QByteArray& rtf);
bool loadRtfFile(QTextDocument& doc, const QString& path);
} // namespace lemo
