#include "refdata/Settings.h"

#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "refdata/TextFile.h"

namespace lemo {

Settings& settings() {
    static Settings instance;
    return instance;
}

void iniLa(Settings& s) {
    const std::optional<QStringList> lines = readLines(programFile(QStringLiteral("lemo.ini")));
    if (!lines) {
        showFailure(failure::iniLa);
        return;
    }
    const int available = int(std::min<qsizetype>(lines->size(), Settings::kLinesRead));
    for (int i = 0; i < available; ++i)
        s.IniDaten[i] = lines->at(i);
    if (available < Settings::kLinesRead) {
        showFailure(failure::iniLa);
        return;
    }
    // Each line 1..14 is an 8-character key, the value and one closing character.
    for (int i = 1; i < Settings::kLinesRead; ++i) {
        const QString raw = s.IniDaten[i];
        if (raw.size() < 9) {
            showFailure(failure::iniLa);
            return;
        }
        s.IniDaten[i] = raw.mid(8, raw.size() - 9);
    }
}

} // namespace lemo
