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
constexpr int kMostMonths = 120;
} // namespace

QString OccupationList::shippedFile() {
    return programFile(kFolder + u'/' + kShippedName);
}

void OccupationList::addRows(const QString& text) {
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
        if (row.name.isEmpty() || !ok || row.months < 1 || row.months > kMostMonths)
            continue;
        if (columns.size() > 2)
            for (const QString& choice : columns.at(2).split(u'|', Qt::SkipEmptyParts))
                if (!choice.trimmed().isEmpty())
                    row.specialisations << choice.trimmed();
        const auto listed = std::find_if(rows_.begin(), rows_.end(),
                                         [&row](const Occupation& o) { return o.name == row.name; });
        if (listed != rows_.end())
            *listed = row;
        else
            rows_.append(row);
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

QList<Occupation> OccupationList::matching(const QString& typed) const {
    QList<Occupation> result;
    for (const QString& name : rankMatches(names(), typed))
        result << *find(name);
    return result;
}

} // namespace lemo
