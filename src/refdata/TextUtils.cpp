#include "refdata/TextUtils.h"

#include <QRegularExpression>

namespace lemo {

QString SoZeEntf(const QString& text) {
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
    if (limit == 0 || text.isEmpty())
        return {};
    if (delimiter.isEmpty())
        return {text};
    const Qt::CaseSensitivity cs = mode == CompareMode::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QStringList parts;
    qsizetype from = 0;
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
    if (text.size() != 5 || !isNumericGerman(text) || text.contains(u',') || text.contains(u'.'))
        return false;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value > 0;
}

bool isText(const QString& text) {
    static const QString forbidden = QStringLiteral("!#$§%&'*+0123456789:;<>|?=@°^_´`~€");
    for (const QChar c : text) {
        if ((c.unicode() >= 1 && c.unicode() <= 31) || forbidden.contains(c))
            return false;
    }
    return true;
}

double leadingNumber(const QString& text) {
    QString number;
    bool sign = false, point = false;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if ((c == u'-' || c == u'+') && number.isEmpty() && !sign) {
            sign = true;
            number += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            number += c;
        } else if (c == u'.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

std::optional<double> readGermanNumber(const QString& text) {
    QString compact;
    for (const QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            compact += c;
    const auto digitAt = [&compact](qsizetype i) {
        return i < compact.size() && compact.at(i).isDigit() && compact.at(i).unicode() < 128;
    };
    QString number;
    qsizetype i = 0;
    if (i < compact.size() && (compact.at(i) == u'-' || compact.at(i) == u'+'))
        number += compact.at(i++);
    bool digits = false;
    bool decimal = false;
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
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

double germanNumber(const QString& text) {
    return readGermanNumber(text).value_or(0.0);
}

bool isNumericGerman(const QString& text) {
    static const QRegularExpression numeric(
        QStringLiteral(R"(^\s*[+-]?\s*(?=[0-9.]*[0-9])[0-9.]*(,[0-9]*)?\s*$|^\s*[+-]?\s*,[0-9]+\s*$)"));
    return numeric.match(text).hasMatch();
}

} // namespace lemo
