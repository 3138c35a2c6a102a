#pragma once
// What every fuzz entry point shares: no message reaches a terminal or a window, and the readers
// that take a path get the input as a file in a private scratch folder.
#include <cstddef>
#include <cstdint>
#include <QByteArray>
#include <QString>

namespace lemo::fuzz {

// Installs a sink that answers every message box with its first button, silently; once.
void silenceMessages();
// The scratch folder (created once, removed at exit).
QString scratchFolder();
// Writes data as scratchFolder()/relative and returns its path.
QString writeScratch(const QString& relative, const uint8_t* data, size_t size);

} // namespace lemo::fuzz
