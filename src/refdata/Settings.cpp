/*
 * Turns the lines of lemo.ini into a Settings value and holds the program-wide instance.
 * settingsFromLines splits each line at its first "=". It finds the field through lineOfKey by the
 * key's name, or else by the line's index, and valueOf maps that number to a field of a fresh
 * Settings. iniLa reads the file and replaces the caller's settings only when the file could be
 * read.
 */
#include "refdata/Settings.h"

#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "refdata/TextFile.h"

#include <optional>

namespace lemo {

namespace {

// The file's keys in their customary order: line 1 is the chamber, line 14 the update address.
QString* valueOf(Settings& s, int line) {
    // Numbers follow the file's line indexes, with index 0 the header, so 2..11 are five
    // name/telephone pairs. For example, 3 gives (3-2)/2 = 0 and is odd, so it is the first
    // contact's phone. Any number outside 1..15, such as -1, gives nullptr.
    if (line == 1)
        return &s.chamber;
    if (line >= 2 && line <= 11) {
        ContactPerson& contact = s.contacts[size_t((line - 2) / 2)];
        return line % 2 == 0 ? &contact.name : &contact.phone;
    }
    if (line == 12)
        return &s.pictureVariant;
    if (line == 13)
        return &s.mode;
    if (line == 14)
        return &s.updateAddress;
    if (line == 15)
        return &s.formDataHandOff;
    return nullptr;
}

int lineOfKey(const QString& key) {
    static const QStringList keys{QString(),
                                  QStringLiteral("kammer"),
                                  QStringLiteral("name1"),
                                  QStringLiteral("tel1"),
                                  QStringLiteral("name2"),
                                  QStringLiteral("tel2"),
                                  QStringLiteral("name3"),
                                  QStringLiteral("tel3"),
                                  QStringLiteral("name4"),
                                  QStringLiteral("tel4"),
                                  QStringLiteral("name5"),
                                  QStringLiteral("tel5"),
                                  QStringLiteral("bild"),
                                  QStringLiteral("modus"),
                                  QStringLiteral("update"),
                                  QStringLiteral("fdfausgabe")};
    // The empty entry at index 0 keeps each key's position equal to its line number. An empty key
    // would match that entry, so it is refused as -1. Keys are compared in lower case, so "Name1"
    // finds 2.
    const qsizetype at = key.isEmpty() ? -1 : keys.indexOf(key.toLower());
    return int(at);
}

struct KeyedLine {
    QString key;
    QString value;
};

std::optional<KeyedLine> splitKeyed(const QString& line) {
    // Only the first "=" splits, so a value may hold further "=" signs; a line without one is no
    // setting.
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    QString value = line.mid(equals + 1).trimmed();
    // Blanks inside the quotes belong to the value ("ruva " is not "ruva").
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    return KeyedLine{line.left(equals).trimmed(), value};
}

} // namespace

Settings& settings() {
    static Settings instance;
    return instance;
}

Settings settingsFromLines(const QStringList& lines) {
    Settings s;
    for (int i = 0; i < lines.size(); ++i) {
        const std::optional<KeyedLine> keyed = splitKeyed(lines.at(i));
        if (!keyed)
            continue;
        const int byKey = lineOfKey(keyed->key);
        // Only the keys of the customary file count by their place; later ones only by name.
        constexpr int kLastPlacedLine = 14;
        // A known key wins over the place. An unknown key on index 3 still fills the first
        // contact's phone, while one on index 15 or beyond is dropped. A key given twice keeps the
        // later value.
        if (QString* value = valueOf(s, byKey >= 0 ? byKey : (i <= kLastPlacedLine ? i : -1)))
            *value = keyed->value;
    }
    return s;
}

void iniLa(Settings& s) {
    const std::optional<QStringList> lines = readLines(programFile(QStringLiteral("lemo.ini")));
    // When the file cannot be read, s keeps its earlier values.
    if (!lines) {
        showFailure(failure::iniLa);
        return;
    }
    s = settingsFromLines(*lines);
}

} // namespace lemo
