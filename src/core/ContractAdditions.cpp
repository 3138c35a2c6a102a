/*
 * Stores key=value pairs in insertion order, with a parallel list of the file lines they were read
 * from, and converts them to and from the lines after the marker. set, remove and fromLines add or
 * drop entries_ and lines_ at the same index, so both lists stay aligned. indexOf is a linear
 * search, and every insertion path removes or replaces an existing key first, so each key occurs
 * once. toLines escapes values so each stays on one line, and fromLines reverses that escaping.
 */
#include "core/ContractAdditions.h"

namespace lemo {

const QString ContractAdditions::kMarker = QStringLiteral("[LEMO Zusatzangaben]");

namespace {
// A value stays on its line: backslash, line feed and carriage return are written as escapes.
QString escaped(const QString& value) {
    QString out;
    out.reserve(value.size());
    // For example, a value "C:\new" plus a line feed becomes "C:\\new\n" with the backslashes and
    // the n written out, which unescaped turns back into the original.
    for (const QChar c : value) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString unescaped(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash as the last character is kept as it is.
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text.at(++i);
        // Any other escaped character stands for itself, so "\x" reads as "x" and "\\" as one
        // backslash.
        out += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : next;
    }
    return out;
}
} // namespace

bool isAdditionKey(QStringView key) {
    if (key.isEmpty())
        return false;
    for (const QChar c : key) {
        // Dots are allowed so keys can be grouped, as in "Betrieb.Betriebsnummer".
        if (!(c.isLetterOrNumber() || c == u'.'))
            return false;
    }
    return true;
}

qsizetype ContractAdditions::indexOf(QStringView key) const {
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        if (entries_.at(i).first == key)
            return i;
    }
    return -1;
}

QString ContractAdditions::value(QStringView key) const {
    const qsizetype i = indexOf(key);
    return i < 0 ? QString() : entries_.at(i).second;
}

void ContractAdditions::set(const QString& key, const QString& value) {
    Q_ASSERT(isAdditionKey(key));
    // Because an empty value removes the key, no stored entry is ever empty.
    if (value.isEmpty()) {
        remove(key);
        return;
    }
    const qsizetype i = indexOf(key);
    if (i >= 0) {
        // Only a real change resets the recorded line to 0; setting the same value keeps the line
        // it was read from.
        if (entries_.at(i).second != value) {
            entries_[i].second = value;
            lines_[i] = 0;
        }
        return;
    }
    entries_.append({key, value});
    lines_.append(0);
}

void ContractAdditions::remove(QStringView key) {
    const qsizetype i = indexOf(key);
    if (i < 0)
        return;
    entries_.removeAt(i);
    lines_.removeAt(i);
}

int ContractAdditions::line(QStringView key) const {
    const qsizetype i = indexOf(key);
    return i < 0 ? 0 : lines_.at(i);
}

QStringList ContractAdditions::toLines() const {
    // No marker is written for an empty set, so a file without additions keeps only its fixed
    // lines.
    if (entries_.isEmpty())
        return {};
    QStringList out{kMarker};
    for (const auto& [key, value] : entries_)
        out.append(key + u'=' + escaped(value));
    return out;
}

qsizetype ContractAdditions::markerIndex(const QStringList& lines) {
    return lines.indexOf(kMarker);
}

std::pair<ContractAdditions, std::optional<ContractAdditions::Defect>>
ContractAdditions::fromLines(const QStringList& lines, int firstLine) {
    ContractAdditions read;
    const qsizetype marker = markerIndex(lines);
    if (marker < 0)
        return {read, std::nullopt};
    for (qsizetype i = marker + 1; i < lines.size(); ++i) {
        const QString& text = lines.at(i);
        const int fileLine = firstLine + int(i);
        // Editors leave an empty last line; blank lines say nothing.
        if (text.trimmed().isEmpty())
            continue;
        const qsizetype equals = text.indexOf(u'=');
        // std::max keeps the length at 0 when there is no '=' (indexOf gives -1), so first() never
        // gets a negative size.
        const QStringView key = QStringView(text).first(std::max<qsizetype>(equals, 0));
        // Rejects a missing '=' (-1), a leading '=' (0) and keys with other characters; the
        // entries read up to there are returned with the defect.
        if (equals <= 0 || !isAdditionKey(key))
            return {read, Defect{fileLine, text}};
        const QString value = unescaped(QStringView(text).sliced(equals + 1));
        if (read.contains(key))
            read.remove(key); // the last line of a key wins, as an editor's user would expect
        // An empty value after the key, as in "k=", leaves the key absent, even when an earlier
        // line set it.
        if (!value.isEmpty()) {
            read.entries_.append({key.toString(), value});
            read.lines_.append(fileLine);
        }
    }
    return {read, std::nullopt};
}

} // namespace lemo
