/*
 * String helpers for file names, splitting and checks of typed input, with all numbers read
 * through scanGermanNumber. That scanner drops blanks, then reads a sign, digits and at most one
 * decimal separator, skipping dots that group thousands. readGermanNumber and germanNumber take
 * only its value, while isGermanNumber also needs the number to fill the whole text.
 */
#include "refdata/TextUtils.h"

#include <algorithm>

namespace lemo {

QString SoZeEntf(const QString& text) {
    // Example: "Müller & Co., Köln/Rhein" becomes "MüllerCo_KölnRhein".
    QString result = text;
    result.remove(u' ');
    result.remove(u'&');
    result.replace(u',', u'_');
    result.remove(u'.');
    result.remove(u'/');
    result.remove(u'|');
    return result;
}

QStringList Split(const QString& text, const QString& delimiter, int limit, CompareMode mode) {
    // A limit of 0 or an empty text gives no parts, and an empty delimiter gives the text whole.
    // Any negative limit means no limit.
    if (limit == 0 || text.isEmpty())
        return {};
    if (delimiter.isEmpty())
        return {text};
    const Qt::CaseSensitivity cs = mode == CompareMode::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QStringList parts;
    qsizetype from = 0;
    // Example: Split("a;b;c", ";", 2) gives "a" and "b;c", the last part keeping the rest; a limit
    // of 1 gives the text unsplit.
    while (limit < 0 || parts.size() < limit - 1) {
        const qsizetype at = text.indexOf(delimiter, from, cs);
        if (at < 0)
            break;
        parts.append(text.mid(from, at - from));
        from = at + delimiter.size();
    }
    parts.append(text.mid(from));
    return parts;
}

bool isPLZ(const QString& text) {
    // Example: "00000" is a number but 0, so it is no PLZ; "-1234" fails in the same way.
    if (text.size() != 5 || !isGermanNumber(text) || text.contains(u',') || text.contains(u'.'))
        return false;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value > 0;
}

bool isText(const QString& text) {
    static const QString forbidden = QStringLiteral("!#$§%&'*+0123456789:;<>|?=@°^_´`~€");
    for (const QChar c : text) {
        // Only controls 1..31 and the listed characters are refused; letters of any script, blanks
        // and hyphens pass.
        if ((c.unicode() >= 1 && c.unicode() <= 31) || forbidden.contains(c))
            return false;
    }
    return true;
}

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isAsciiDigit(QChar c) {
    return c.isDigit() && c.unicode() < 128;
}

// The one reader behind every number the user types. "," is the decimal comma; a "." followed
// by exactly three digits groups thousands, any other "." is a decimal point. Blanks are skipped.
struct NumberReading {
    std::optional<double> value;
    bool wholeText = false; // nothing but blanks around the number, none inside it
};

NumberReading scanGermanNumber(const QString& text) {
    QString compact;
    for (const QChar c : text)
        if (!isBlank(c))
            compact += c;
    const auto digitAt = [&compact](qsizetype i) {
        return i < compact.size() && isAsciiDigit(compact.at(i));
    };
    QString number;
    qsizetype i = 0;
    // At most one sign, and only at the very start.
    if (i < compact.size() && (compact.at(i) == u'-' || compact.at(i) == u'+'))
        number += compact.at(i++);
    bool digits = false;
    bool decimal = false;
    // Example: "1.200.300" skips both dots as groups and gives 1200300. "1.2345" takes the dot as
    // the decimal point, since four digits follow. In "1,5.3" the second separator ends the number
    // at 1.5.
    for (; i < compact.size(); ++i) {
        const QChar c = compact.at(i);
        if (digitAt(i)) {
            number += c;
            digits = true;
        } else if (decimal || (c != u'.' && c != u',')) {
            break;
        } else if (c == u'.' && digits && digitAt(i + 1) && digitAt(i + 2) && digitAt(i + 3) &&
                   !digitAt(i + 4)) {
            continue; // thousands group
        } else {
            number += u'.';
            decimal = true;
        }
    }
    NumberReading reading;
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return reading;
    reading.value = value;
    const QString trimmed = text.trimmed();
    // Example: "12 34" still gives 1234, because blanks were dropped before reading, but it is not
    // the whole text because of the blank inside. "12abc" gives 12 and stops before the "a".
    reading.wholeText = i == compact.size() && std::none_of(trimmed.begin(), trimmed.end(), isBlank);
    return reading;
}

} // namespace

std::optional<double> readGermanNumber(const QString& text) {
    return scanGermanNumber(text).value;
}

double germanNumber(const QString& text) {
    return readGermanNumber(text).value_or(0.0);
}

bool isGermanNumber(const QString& text) {
    const NumberReading reading = scanGermanNumber(text);
    return reading.value && reading.wholeText;
}

} // namespace lemo
