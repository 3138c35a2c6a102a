#pragma once
// The values a contract file holds after its 93 lines: a marker line, then one line
// "Schlüssel=Wert" each. Readers that know only the 93 lines never look past them, so new values
// go here without another layout; keys this version does not know are kept as they came, so a
// file written by a later version loses nothing when this one saves it.
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace lemo {

class ContractAdditions {
public:
    // The line that opens the part; without it, lines after the 93 are no additions.
    static const QString kMarker;
    // Keys under this prefix describe the recovery copy a file is, not its contract: a contract
    // loaded from the copy leaves them behind.
    static constexpr QLatin1StringView kRecoveryPrefix{"Wiederherstellung."};

    // Empty when the key is not there: an absent value and an empty one mean the same.
    QString value(QStringView key) const;
    bool contains(QStringView key) const { return indexOf(key) >= 0; }
    // Replaces the key's value where it stands, or appends it; an empty value removes the key.
    void set(const QString& key, const QString& value);
    void remove(QStringView key);
    bool isEmpty() const { return entries_.isEmpty(); }
    const QList<std::pair<QString, QString>>& entries() const { return entries_; }
    // The file line (1-based) the key was read from; 0 for a value set since.
    int line(QStringView key) const;

    // The marker and one line per value; nothing at all when there are no values.
    QStringList toLines() const;

    // A line of the part that is no "Schlüssel=Wert": its file line and content.
    struct Defect {
        int line = 0;
        QString found;
    };
    // Reads the lines that follow the 93 (or a template's), firstLine being the file line of
    // lines[0]. Lines before the marker are left to their readers (a recovery copy of an earlier
    // version keeps its page and time there); no marker: no additions.
    static std::pair<ContractAdditions, std::optional<Defect>> fromLines(const QStringList& lines,
                                                                         int firstLine);
    // Where the part begins in lines, or -1.
    static qsizetype markerIndex(const QStringList& lines);

    // Equal values in equal order; where they were read from does not count.
    bool operator==(const ContractAdditions& other) const { return entries_ == other.entries_; }

private:
    qsizetype indexOf(QStringView key) const;
    QList<std::pair<QString, QString>> entries_;
    QList<int> lines_; // parallel to entries_
};

// Keys are letters, digits and dots ("Azubi.EMail"); they name what the value is.
bool isAdditionKey(QStringView key);

} // namespace lemo
