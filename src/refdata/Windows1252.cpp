/*
 * Converts between Windows-1252 bytes and UTF-16 with one 32-entry table for the bytes 0x80..0x9F.
 * Every other byte is the character of the same number, in both directions.
 */
#include "refdata/Windows1252.h"

namespace lemo {

namespace {
// 0x80..0x9F, the only range that differs from Latin-1.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

char16_t windows1252Char(uchar byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : char16_t(byte);
}

QString fromWindows1252(QByteArrayView bytes) {
    // There is one character per byte, so the text is sized once and filled in place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes)
        *out++ = QChar(windows1252Char(uchar(c)));
    return text;
}

std::optional<QByteArray> toWindows1252(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // These ranges are the same number in both encodings. Any other character must be found in
        // the table by a linear search over its 32 entries, and its index plus 0x80 is the byte.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *out++ = char(u);
            continue;
        }
        int found = -1;
        for (int i = 0; i < 32; ++i) {
            if (kHigh[i] == u) {
                found = i;
                break;
            }
        }
        // A single character without a byte refuses the whole text, which encodeLines takes as the
        // sign to write UTF-8.
        if (found < 0)
            return std::nullopt;
        *out++ = char(0x80 + found);
    }
    return bytes;
}

} // namespace lemo
