/*
 * Builds the list of training occupations from tab-separated files and answers lookups against it.
 * load collects the folder's *.tsv files, puts the shipped file first, decodes each and feeds it
 * to addRows. addRows appends rows of new names and overwrites rows of names already present, so a
 * later file wins. matching and suggestions turn rows_ into search entries in list order and map
 * the positions the name matching returns back to rows_.
 */
#include "refdata/OccupationList.h"

#include "refdata/NameMatching.h"
#include "refdata/Paths.h"
#include "refdata/TextFile.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>

namespace lemo {

namespace {
const QString kFolder = QStringLiteral("berufe");
const QString kShippedName = QStringLiteral("ausbildungsberufe.tsv");
const QString kSearchWordsHeading = QStringLiteral("searchwords");
// Rows with a duration outside 1 to 120 months are not treated as data.
constexpr int kMostMonths = 120;

// Splits a "|" column and trims each choice, dropping blank ones: "a| |b" gives "a" and "b".
QStringList choices(const QString& column) {
    QStringList result;
    for (const QString& choice : column.split(u'|', Qt::SkipEmptyParts))
        if (!choice.trimmed().isEmpty())
            result << choice.trimmed();
    return result;
}

// The column the header line names, -1 when the line names none (or is no header).
qsizetype headedColumn(const QStringList& columns, const QString& heading) {
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns.at(i).trimmed().compare(heading, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
} // namespace

QString OccupationList::shippedFile() {
    return programFile(kFolder + u'/' + kShippedName);
}

void OccupationList::addRows(const QString& text) {
    // Found by the header, so that the other columns stay where older files have them.
    qsizetype searchWordsColumn = -1;
    for (const QString& line : splitLines(text)) {
        if (line.trimmed().startsWith(u'#'))
            continue;
        const QStringList columns = line.split(u'\t');
        if (columns.size() < 2)
            continue;
        Occupation row;
        row.name = columns.at(0).trimmed();
        bool ok = false;
        row.months = columns.at(1).trimmed().toInt(&ok);
        if (row.name.isEmpty() || !ok || row.months < 1 || row.months > kMostMonths) {
            // A header line fails the months check and ends up here. The first such line that
            // names the column sets it for the rest of the text. Rows before it get no search
            // words.
            if (searchWordsColumn < 0)
                searchWordsColumn = headedColumn(columns, kSearchWordsHeading);
            continue;
        }
        if (columns.size() > 2)
            row.specialisations = choices(columns.at(2));
        if (searchWordsColumn >= 0)
            row.searchWords = choices(columns.value(searchWordsColumn));
        const auto listed = std::find_if(rows_.begin(), rows_.end(),
                                         [&row](const Occupation& o) { return o.name == row.name; });
        if (listed == rows_.end()) {
            rows_.append(row);
            continue;
        }
        // Otherwise the new row replaces the old one whole, including an empty list of
        // specialisations or search words.
        if (searchWordsColumn < 0)
            row.searchWords = listed->searchWords;
        *listed = row;
    }
}

OccupationList OccupationList::load(const QString& folder) {
    QStringList files =
        QDir(folder).entryList({QStringLiteral("*.tsv")}, QDir::Files | QDir::Readable, QDir::Name);
    // The shipped list first, so that a chamber's rows come after it and may replace its rows.
    if (files.removeAll(kShippedName) > 0)
        files.prepend(kShippedName);
    OccupationList list;
    for (const QString& file : files)
        if (const std::optional<QByteArray> bytes = readWholeFile(QDir(folder).filePath(file)))
            list.addRows(decodeText(*bytes, PlainBytes::Utf8WhenValid));
    return list;
}

OccupationList OccupationList::shipped() {
    return load(QFileInfo(shippedFile()).absolutePath());
}

QStringList OccupationList::names() const {
    QStringList result;
    for (const Occupation& row : rows_)
        result << row.name;
    return result;
}

const Occupation* OccupationList::find(const QString& name) const {
    const QString wanted = name.trimmed();
    for (const Occupation& row : rows_)
        if (row.name == wanted)
            return &row;
    return nullptr;
}

QList<SearchEntry> OccupationList::searchEntries() const {
    QList<SearchEntry> entries;
    for (const Occupation& row : rows_)
        entries.append({row.name, row.searchWords});
    return entries;
}

QList<Occupation> OccupationList::matching(const QString& typed) const {
    QList<Occupation> result;
    for (const qsizetype at : rankEntries(searchEntries(), typed))
        result << rows_.at(at);
    return result;
}

QStringList OccupationList::suggestions(const QString& typed, int count) const {
    // A blank text would rank every row as a match, so it gets no suggestions.
    if (typed.trimmed().isEmpty())
        return {};
    const QList<SearchEntry> entries = searchEntries();
    QList<qsizetype> found = rankEntries(entries, typed);
    // Near names fill the places the matches leave free, without duplicates. With count 3, matches
    // [4, 7] and closest [7, 2] give [4, 7, 2].
    for (const qsizetype at : closestEntries(entries, typed, count))
        if (!found.contains(at))
            found << at;
    QStringList result;
    for (qsizetype i = 0; i < found.size() && i < count; ++i)
        result << rows_.at(found.at(i)).name;
    return result;
}

} // namespace lemo
