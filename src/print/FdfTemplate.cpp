/*
 * Fills the shipped FDF template by rewriting its bytes in one pass, token by token, rather than
 * parsing it into objects. fillFdfBytes copies most bytes unchanged, turns every line end into
 * CRLF and passes comments through. It decodes each literal string, substitutes placeholder keys
 * inside it, and re-encodes the string only when something changed. A name token is swapped for a
 * state when the whole name is a key. fdfString and fdfName are the encoders; filledText and
 * filledState apply the same rules to text taken from elsewhere.
 */
#include "print/FdfTemplate.h"

#include "refdata/TextUtils.h"

#include <algorithm>
#include <QStringDecoder>

namespace lemo {

namespace {

bool isWhite(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
}

bool isDelimiter(char c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' ||
           c == '/' || c == '%';
}

bool isOctal(char c) {
    return c >= '0' && c <= '7';
}

// The text a literal string's raw content (between the outer parentheses) stands for.
QString decodeStringContent(QByteArrayView raw) {
    QByteArray bytes;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\r') { // an unescaped line end reads as one line feed
            if (i + 1 < raw.size() && raw[i + 1] == '\n')
                ++i;
            bytes.append('\n');
            continue;
        }
        // A lone backslash at the very end is kept as a backslash.
        if (c != '\\' || i + 1 >= raw.size()) {
            bytes.append(c);
            continue;
        }
        const char e = raw[++i];
        switch (e) {
        case 'n':
            bytes.append('\n');
            break;
        case 'r':
            bytes.append('\r');
            break;
        case 't':
            bytes.append('\t');
            break;
        case 'b':
            bytes.append('\b');
            break;
        case 'f':
            bytes.append('\f');
            break;
        case '\r': // line continuation
            if (i + 1 < raw.size() && raw[i + 1] == '\n')
                ++i;
            break;
        case '\n':
            break;
        default:
            // Up to three octal digits are read: \101 gives 65, and \0 followed by a non-digit
            // gives a zero byte. Any other escaped character, such as a parenthesis or a
            // backslash, stands for itself.
            if (isOctal(e)) {
                int value = e - '0';
                for (int digits = 1; digits < 3 && i + 1 < raw.size() && isOctal(raw[i + 1]); ++digits)
                    value = value * 8 + (raw[++i] - '0');
                bytes.append(char(value & 0xFF));
            } else {
                bytes.append(e);
            }
        }
    }
    // A leading FE FF byte order mark means UTF-16BE text, which is decoded without the mark;
    // anything else is read as Latin-1.
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringConverter::Utf16BE);
        return utf16(bytes.mid(2));
    }
    return QString::fromLatin1(bytes);
}

QString decodeName(QByteArrayView raw) {
    QByteArray bytes;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // A # followed by two hex digits stands for that byte (#20 gives a space); a # without two
        // hex digits after it is kept as it is. The bytes are then read as UTF-8.
        if (raw[i] == '#' && i + 2 < raw.size() && hexDigitValue(raw[i + 1]) >= 0 &&
            hexDigitValue(raw[i + 2]) >= 0) {
            bytes.append(char(hexDigitValue(raw[i + 1]) * 16 + hexDigitValue(raw[i + 2])));
            i += 2;
        } else {
            bytes.append(raw[i]);
        }
    }
    return QString::fromUtf8(bytes);
}

// The keys to look for, the longest first.
QList<QString> keysLongestFirst(const FdfValues& values) {
    QList<QString> keys = values.keys();
    // Longest first, so that when one key begins another the longer one wins: with keys @A and
    // @AB, the text @AB is replaced as @AB, not as @A followed by B.
    std::sort(keys.begin(), keys.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // An empty key would match at every position without advancing the scan, so it is removed.
    keys.removeAll(QString());
    return keys;
}

QString replaceKeys(const QString& text, const FdfValues& values, const QList<QString>& keysLongestFirst,
                    bool* changed) {
    QString out;
    // Scans left to right; a replacement value is appended and never rescanned, so a value that
    // contains a key is not substituted again.
    for (qsizetype i = 0; i < text.size();) {
        const auto hit =
            std::find_if(keysLongestFirst.begin(), keysLongestFirst.end(),
                         [&](const QString& key) { return QStringView(text).mid(i).startsWith(key); });
        if (hit == keysLongestFirst.end()) {
            out.append(text.at(i++));
            continue;
        }
        out.append(values.value(*hit));
        i += hit->size();
        *changed = true;
    }
    return out;
}

// The end of the literal string starting at open (index of its "("): index past its ")".
qsizetype stringEnd(const QByteArray& fdf, qsizetype open) {
    // Depth counts balanced parentheses, which literal strings may hold unescaped; a backslash
    // skips the next byte, so \) does not close the string. An unterminated string runs to the end
    // of the data.
    int depth = 0;
    for (qsizetype i = open; i < fdf.size(); ++i) {
        const char c = fdf[i];
        if (c == '\\') {
            ++i;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return i + 1;
        }
    }
    return fdf.size();
}

} // namespace

QByteArray fdfString(const QString& text) {
    // Printable ASCII plus newline, carriage return and tab is written one byte per character; any
    // other character switches the whole string to UTF-16BE with a byte order mark.
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c.unicode() >= 0x20 && c.unicode() < 0x7F) || c == u'\n' || c == u'\r' || c == u'\t';
    });
    QByteArray bytes;
    if (plain) {
        bytes = text.toLatin1();
    } else {
        bytes = "\xFE\xFF";
        for (const QChar c : text) {
            bytes.append(char(c.unicode() >> 8));
            bytes.append(char(c.unicode() & 0xFF));
        }
    }
    QByteArray out("(");
    for (const char c : std::as_const(bytes)) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            out.append('\\').append(c);
        } else if (plain && c == '\n') {
            out.append("\\n");
        } else if (plain && c == '\r') {
            out.append("\\r");
        } else if (plain && c == '\t') {
            out.append("\\t");
        } else if (u >= 0x20 && u < 0x7F) {
            out.append(c);
        } else {
            out.append('\\');
            out.append(char('0' + ((u >> 6) & 7)));
            out.append(char('0' + ((u >> 3) & 7)));
            out.append(char('0' + (u & 7)));
        }
    }
    out.append(')');
    return out;
}

QByteArray fdfName(const QString& text) {
    // An empty name is written as /Off.
    if (text.isEmpty())
        return "/Off";
    QByteArray out("/");
    for (const char c : text.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes outside 0x21 to 0x7E, # and delimiters become # with two uppercase hex digits, so
        // A B becomes /A#20B; non-ASCII characters are escaped byte by byte in their UTF-8 form.
        if (u > 0x20 && u < 0x7F && c != '#' && !isDelimiter(c))
            out.append(c);
        else
            out.append('#').append(QByteArray::number(u, 16).rightJustified(2, '0').toUpper());
    }
    return out;
}

QString filledText(const QString& text, const FdfValues& values) {
    bool changed = false;
    return replaceKeys(text, values, keysLongestFirst(values), &changed);
}

QString filledState(const QString& state, const FdfValues& values) {
    // Only an exact key is replaced; a key whose value is empty turns the state into Off.
    if (state.isEmpty() || !values.contains(state))
        return state;
    const QString value = values.value(state);
    return value.isEmpty() ? QStringLiteral("Off") : value;
}

QByteArray fillFdfBytes(const QByteArray& fdf, const FdfValues& values) {
    const QList<QString> keys = keysLongestFirst(values);

    QByteArray out;
    // Extra room, because re-encoded strings, above all UTF-16 ones with octal escapes, are longer
    // than the originals.
    out.reserve(fdf.size() + fdf.size() / 2);
    qsizetype i = 0;
    while (i < fdf.size()) {
        const char c = fdf[i];
        if (c == '\r' || c == '\n') {
            // CR, LF and CRLF each become one CRLF.
            i += (c == '\r' && i + 1 < fdf.size() && fdf[i + 1] == '\n') ? 2 : 1;
            out.append("\r\n");
        } else if (c == '%') { // a comment runs to the line end
            qsizetype end = i;
            while (end < fdf.size() && fdf[end] != '\r' && fdf[end] != '\n')
                ++end;
            // Comment text is copied unchanged, so placeholders inside comments stay as they are.
            out.append(fdf.mid(i, end - i));
            i = end;
        } else if (c == '(') {
            const qsizetype end = stringEnd(fdf, i);
            // raw is the content between the parentheses; max keeps the length from going
            // negative, as when ( is the last byte and end - i - 2 is -1.
            const QByteArrayView raw = QByteArrayView(fdf).sliced(i + 1, std::max<qsizetype>(0, end - i - 2));
            bool changed = false;
            const QString replaced = replaceKeys(decodeStringContent(raw), values, keys, &changed);
            // An unchanged string is copied in its original bytes, so its encoding and escapes
            // stay as the template had them.
            out.append(changed ? fdfString(replaced) : fdf.mid(i, end - i));
            i = end;
        } else if (c == '/') {
            qsizetype end = i + 1;
            while (end < fdf.size() && !isWhite(fdf[end]) && !isDelimiter(fdf[end]))
                ++end;
            const QString name = decodeName(QByteArrayView(fdf).sliced(i + 1, end - i - 1));
            // A name is replaced only when it equals a key as a whole, so /T, /V and other keys
            // stay unless a value is given under their exact name.
            out.append(values.contains(name) && !name.isEmpty() ? fdfName(filledState(name, values))
                                                                : fdf.mid(i, end - i));
            i = end;
        } else {
            // Everything else, including hex strings in angle brackets and dictionary delimiters,
            // is copied byte by byte.
            out.append(c);
            ++i;
        }
    }
    // The output always ends in CRLF.
    if (!out.endsWith("\r\n"))
        out.append("\r\n");
    return out;
}

} // namespace lemo
