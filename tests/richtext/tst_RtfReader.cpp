/*
 * Tests loadRtf and loadRtfFile, which fill a QTextDocument from RTF bytes or from a file and
 * return whether the input was accepted. Most tests put a body fragment inside wrap's fixed
 * header, load it, and read the result back through the helpers: blockTexts and blocksText for
 * text, formatOf for one character's format, and blockWith or a block number for paragraph
 * formats. Each *_data slot fills a table, and QTest runs the slot of the same name once per row.
 * Three word-processor fixtures are checked for text and formats, then cut short and randomly
 * mutated to show that loading still succeeds and keeps the intact text. The last slot feeds very
 * large inputs that quadratic work would make far too slow.
 */
#include "richtext/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <iterator>

using namespace lemo;
using namespace Qt::StringLiterals;

namespace {

// Builds a fixture path under the rtf folder of the test data directory, which the build supplies
// as the string literal LEMO_TEST_DATA.
QString fixture(const char* name) {
    return QStringLiteral(LEMO_TEST_DATA "/rtf/") + QLatin1String(name);
}

QByteArray readFixture(const char* name) {
    QFile f(fixture(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return f.readAll();
}

// A document as word processors start one: Arial default, a second font, a symbol font, and
// red and green in the colour table after the "automatic" entry.
QByteArray wrap(const QByteArray& body) {
    // \deff0 makes font 0, Arial, the default that the "default font" and "\plain" rows expect.
    // Font 2 carries \fcharset2, and the symbol-font bullet rows select it with \f2. The body goes
    // inside the \rtf1 group, so a '}' in the body closes the document early.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
           "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fnil\\fcharset2 Symbol;}}"
           "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\n" +
           body + "}";
}

QStringList blockTexts(const QTextDocument& doc) {
    QStringList blocks;
    // Visits every block, including an empty last one, so a document that ends in an empty
    // paragraph yields a trailing empty string.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        blocks << b.text();
    return blocks;
}

// Block texts joined with a line feed; line breaks, tabs and special spaces are kept as they are
// in the document.
QString blocksText(const QTextDocument& doc) {
    return blockTexts(doc).join(u'\n');
}

// Format of the first character where the text first occurs.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& text) {
    // The search is case-sensitive, so probe letters such as 'c' and 'C' stay distinct. If the
    // text is absent, an empty format is returned; all its properties are invalid QVariants, so
    // the comparison against an expected value fails.
    const QTextCursor found = doc.find(text, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return {};
    // QTextCursor needs a non-const document pointer; this cursor is only used to read.
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    // charFormat() reports the character before the cursor, so one past the match start reads the
    // match's first character: for 'B' found at 1, the cursor goes to 2.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

// Returns the first block whose text contains the given text, or an invalid block when none does.
QTextBlock blockWith(const QTextDocument& doc, const QString& text) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().contains(text))
            return b;
    return {};
}

} // namespace

// Slots without a _data partner are single tests that load their own input or a fixture.
class tst_RtfReader : public QObject {
    Q_OBJECT

private slots:
    void rejectsNonRtf_data();
    void rejectsNonRtf();
    void text_data();
    void text();
    void charFormat_data();
    void charFormat();
    void blockFormat_data();
    void blockFormat();
    void paragraphCount_data();
    void paragraphCount();
    void wordProcessorFiles_data();
    void wordProcessorFiles();
    void wordPadFormats();
    void libreOfficeFormats();
    void wordFormats();
    void listItemTextLinesUpWithWrappedLines();
    void tabStops_data();
    void tabStops();
    void defaultTabDistance();
    void loadFile();
    void reloadReplacesContent();
    void malformed_data();
    void malformed();
    void deepNestingBelowLimitKeepsText();
    void fuzzTruncations_data();
    void fuzzTruncations();
    void fuzzMutations();
    void hugeInputsLoadInLinearTime_data();
    void hugeInputsLoadInLinearTime();
};

void tst_RtfReader::rejectsNonRtf_data() {
    QTest::addColumn<QByteArray>("input");
    // Each row fails to start with the "{\rtf" signature at the very first byte: it is empty, too
    // short, shifted by one space, or opens some other group.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("plain text") << QByteArray("Hallo Welt");
    QTest::newRow("prefix only") << QByteArray("{\\rt");
    QTest::newRow("leading space") << QByteArray(" {\\rtf1 Hallo}");
    QTest::newRow("html") << QByteArray("<html><body>Hallo</body></html>");
    QTest::newRow("other group") << QByteArray("{\\pict Hallo}");
}

void tst_RtfReader::rejectsNonRtf() {
    QFETCH(QByteArray, input);
    QTextDocument doc;
    // The old content makes the isEmpty check meaningful: a rejected input must also clear what
    // was there before.
    doc.setPlainText(u"alter Inhalt"_s);
    QVERIFY(!loadRtf(doc, input));
    QVERIFY(doc.isEmpty());
}

void tst_RtfReader::text_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QByteArray("Hallo Welt") << u"Hallo Welt"_s;
    // The first space after \b0 only ends the control word. The second space is text, which gives
    // exactly one space between the words.
    QTest::newRow("delimiter space belongs to the word")
        << QByteArray("\\b Fett\\b0  normal") << u"Fett normal"_s;
    // Each \'hh escape is one byte in the \ansicpg1252 code page, and both upper- and lower-case
    // hex digits are accepted.
    QTest::newRow("hex umlauts") << QByteArray("Gr\\'fc\\'dfe \\'e4\\'f6\\'fc\\'C4\\'D6\\'DC")
                                 << u"Grüße äöüÄÖÜ"_s;
    // Bytes 0x80 to 0x9F are where Windows-1252 differs from Latin-1, so this row gets the euro
    // sign, low and high double quotes and the ellipsis.
    QTest::newRow("hex windows-1252 range") << QByteArray("\\'80 \\'84x\\'93 \\'85") << u"€ „x“ …"_s;
    // Unescaped bytes above 0x7F go through the same code page as hex escapes.
    QTest::newRow("raw 8-bit bytes") << QByteArray("gr\xfc\xdf \x80") << u"grüß €"_s;
    QTest::newRow("unicode skips fallback") << QByteArray("\\u8364?") << u"€"_s;
    // The space right after the number is the control word's delimiter and does not count toward
    // the skip, so '?' is skipped and 'x' is kept.
    QTest::newRow("unicode then space delimiter") << QByteArray("\\u8364 ?x") << u"€x"_s;
    QTest::newRow("uc2 skips two") << QByteArray("\\uc2\\u8364 EUx") << u"€x"_s;
    QTest::newRow("uc2 hex fallbacks") << QByteArray("\\uc2\\u8222\\'84\\'84x") << u"„x"_s;
    QTest::newRow("uc0 skips nothing") << QByteArray("\\uc0\\u8364 x") << u"€x"_s;
    // A negative parameter is taken as 65536 plus the value: 65536 − 1279 = 64257, which is
    // U+FB01.
    QTest::newRow("negative unicode") << QByteArray("\\u-1279?") << u"\uFB01"_s;
    QTest::newRow("uc is scoped to its group") << QByteArray("{\\uc2\\u8364 ab}\\u8364?c") << u"€€c"_s;
    // The skip of five stops at the '{': only 'a' is consumed, and 'b' and 'c' stay as text.
    QTest::newRow("fallback skip ends at group") << QByteArray("\\uc5\\u8364 a{b}c") << u"€bc"_s;
    // A value above 65535 emits nothing, and the '?' fallback stays as text.
    QTest::newRow("out of range unicode shows fallback") << QByteArray("\\u70000?") << u"?"_s;
    QTest::newRow("escaped braces and backslash") << QByteArray("\\{a\\}\\\\") << u"{a}\\"_s;
    // \~, \- and \_ become a no-break space, a soft hyphen and a no-break hyphen.
    QTest::newRow("special spaces and hyphens") << QByteArray("a\\~b\\-c\\_d") << u"a\u00A0b\u00ADc\u2011d"_s;
    QTest::newRow("typographic words")
        << QByteArray("\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote") << u"—–•‘’“”"_s;
    QTest::newRow("tab") << QByteArray("a\\tab b") << u"a\tb"_s;
    // \line becomes U+2028, a break inside the block rather than a new block.
    QTest::newRow("line break") << QByteArray("a\\line b") << u"a\u2028b"_s;
    QTest::newRow("paragraph") << QByteArray("a\\par b") << u"a\nb"_s;
    // Raw CR and LF bytes in the source are never text, in whatever mix they come.
    QTest::newRow("line ends are not text") << QByteArray("a\r\nb\nc\rd") << u"abcd"_s;
    // A backslash followed by a line feed acts as \par.
    QTest::newRow("backslash line end is a paragraph") << QByteArray("a\\\nb") << u"a\nb"_s;
    // \* marks the destination as skippable when the reader does not know it, and the whole group
    // goes, nested groups and formatting included.
    QTest::newRow("star destination skipped") << QByteArray("a{\\*\\foo versteckt {\\b fett}}b") << u"ab"_s;
    QTest::newRow("info skipped") << QByteArray("{\\info{\\title Titel}{\\author Autor}}x") << u"x"_s;
    QTest::newRow("stylesheet skipped")
        << QByteArray("{\\stylesheet{\\s0 Normal;}{\\s1 heading 1;}}x") << u"x"_s;
    QTest::newRow("header and footer skipped")
        << QByteArray("{\\header Kopf\\par}{\\footer Fu\\'df\\par}x") << u"x"_s;
    // Each of these groups holds data or names rather than document text, and none of it may show.
    QTest::newRow("word's data destinations skipped")
        << QByteArray("{\\*\\themedata 504b03}{\\*\\colorschememapping 3c3f}{\\*\\latentstyles\\lsdstimax376"
                      "{\\lsdlockedexcept Normal;}}{\\*\\datastore 0105}{\\*\\xmlnsdecl\\xmlns1 http://x}"
                      "{\\*\\generator Riched20 10.0}x")
        << u"x"_s;
    QTest::newRow("picture with hex data skipped")
        << QByteArray("a{\\pict\\pngblip\\picw10 89504e470d0a}b") << u"ab"_s;
    // \bin4 takes the four bytes after its delimiter space, "}{}x", as raw data. The braces among
    // them therefore do not change the nesting, and the next '}' closes \pict.
    QTest::newRow("binary data skipped") << QByteArray("a{\\pict\\bin4 }{}x}b") << u"ab"_s;
    // \bin also works outside a picture: "xyz" is consumed and 'b' is kept.
    QTest::newRow("binary data outside a picture") << QByteArray("a\\bin3 xyzb") << u"ab"_s;
    // Only the \fldrslt part of a field is text; the instruction, URL included, stays hidden.
    QTest::newRow("field result shown, instruction not")
        << QByteArray("{\\field{\\*\\fldinst HYPERLINK \"https://example.org\"}{\\fldrslt Verweis}}")
        << u"Verweis"_s;
    QTest::newRow("object result shown")
        << QByteArray("{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}{\\result Bild}}")
        << u"Bild"_s;
    // \v starts hidden text and \v0 ends it, so the hidden 'b' is dropped.
    QTest::newRow("hidden text") << QByteArray("a\\v b\\v0 c") << u"ac"_s;
    // Unknown control words, with or without a number, vanish together with their delimiter space.
    QTest::newRow("unknown control word ignored") << QByteArray("a\\foo b\\bar12 c") << u"abc"_s;
    // A group opened by an unknown word without \* is not skipped, and its text stays.
    QTest::newRow("unknown plain destination keeps its text") << QByteArray("{\\foo x}") << u"x"_s;
    QTest::newRow("unknown control symbol ignored") << QByteArray("a\\|b\\:c") << u"abc"_s;
    // An escape without two hex digits adds no character. After \'zz the letters "zz" remain text,
    // and \'4 before the closing brace is dropped.
    QTest::newRow("broken hex escape") << QByteArray("a\\'zzb\\'4") << u"azzb"_s;
    // The expected text has one tab: the \cell directly before \row adds none of its own, and \row
    // ends the paragraph.
    QTest::newRow("table cells and rows") << QByteArray("a\\cell b\\cell\\row c") << u"a\tb\nc"_s;
    // In font 2, declared with \fcharset2, \'b7 must come out as U+2022 instead of the
    // Windows-1252 character for that byte.
    QTest::newRow("symbol font bullet") << QByteArray("{\\f2\\'b7}x") << u"•x"_s;
    // −3913 gives 65536 − 3913 = 61623, which is U+F0B7. In the symbol font this must also become
    // U+2022. " ?" is the delimiter followed by the skipped fallback.
    QTest::newRow("symbol font private use bullet") << QByteArray("{\\f2\\u-3913 ?}x") << u"•x"_s;
    // The '}' closes the \rtf1 group that wrap opened, so everything after it, a \par included, is
    // ignored.
    QTest::newRow("text after the document ends") << QByteArray("a}b\\par c") << u"a"_s;
    // The explicit length of 6 keeps the NUL byte. NUL, 0x01 and 0x7F all produce nothing.
    QTest::newRow("control bytes") << QByteArray("a\0b\x01"
                                                 "c\x7f",
                                                 6)
                                   << u"abc"_s;
    // Neither 64976 nor 65532 adds a character, and 8233 comes out as U+2028 inside the block
    // instead of a paragraph break.
    QTest::newRow("reserved characters") << QByteArray("a\\u64976?\\u65532?\\u8233?b") << u"a\u2028b"_s;
}

void tst_RtfReader::text() {
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QTextDocument doc;
    QVERIFY(loadRtf(doc, wrap(body)));
    // blocksText joins blocks with '\n', so the expected strings write paragraph breaks as line
    // feeds.
    QCOMPARE(blocksText(doc), expected);
}

void tst_RtfReader::charFormat_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("property");
    QTest::addColumn<QVariant>("expected");

    const int weight = QTextFormat::FontWeight;
    const int italic = QTextFormat::FontItalic;
    const int underline = QTextFormat::TextUnderlineStyle;
    const int size = QTextFormat::FontPointSize;
    const int family = QTextFormat::FontFamilies;
    const int fg = QTextFormat::ForegroundBrush;
    const int bg = QTextFormat::BackgroundBrush;
    // One body serves many rows. Its text is "aBcIdUeVfGhS", and each letter is unique under the
    // case-sensitive search, so each row probes exactly one run.
    const QByteArray runs =
        "a\\b B\\b0 c\\i I\\i0 d\\ul U\\ulnone e\\ul V\\ul0 f{\\b\\i G}h\\strike S\\strike0";

    QTest::newRow("bold on") << runs << u"B"_s << weight << QVariant(int(QFont::Bold));
    QTest::newRow("bold off") << runs << u"c"_s << weight << QVariant(int(QFont::Normal));
    QTest::newRow("italic on") << runs << u"I"_s << italic << QVariant(true);
    QTest::newRow("italic off") << runs << u"d"_s << italic << QVariant(false);
    QTest::newRow("underline") << runs << u"U"_s << underline
                               << QVariant(int(QTextCharFormat::SingleUnderline));
    QTest::newRow("ulnone") << runs << u"e"_s << underline << QVariant(int(QTextCharFormat::NoUnderline));
    QTest::newRow("ul0") << runs << u"f"_s << underline << QVariant(int(QTextCharFormat::NoUnderline));
    QTest::newRow("group bold") << runs << u"G"_s << weight << QVariant(int(QFont::Bold));
    QTest::newRow("group italic") << runs << u"G"_s << italic << QVariant(true);
    // 'h' follows the group, so the bold set inside it must be undone at the '}'.
    QTest::newRow("group end restores") << runs << u"h"_s << weight << QVariant(int(QFont::Normal));
    QTest::newRow("strike") << runs << u"S"_s << int(QTextFormat::FontStrikeOut) << QVariant(true);
    QTest::newRow("dotted underline")
        << QByteArray("\\uld D") << u"D"_s << underline << QVariant(int(QTextCharFormat::DotLine));
    QTest::newRow("wave underline") << QByteArray("\\ulwave W") << u"W"_s << underline
                                    << QVariant(int(QTextCharFormat::WaveUnderline));

    // \fs counts half points: 20 gives 10 pt and 23 gives 11.5 pt.
    QTest::newRow("font size in half points") << QByteArray("\\fs20 x") << u"x"_s << size << QVariant(10.0);
    QTest::newRow("odd half points") << QByteArray("\\fs23 x") << u"x"_s << size << QVariant(11.5);
    // With no \fs the size is 12 pt, that is 24 half points.
    QTest::newRow("default size 12 pt") << QByteArray("x") << u"x"_s << size << QVariant(12.0);
    // An overlong parameter must not overflow; the size is clamped to 1638 pt.
    QTest::newRow("huge size is capped")
        << QByteArray("\\fs999999999999 x") << u"x"_s << size << QVariant(1638.0);
    QTest::newRow("size restored after group")
        << QByteArray("{\\fs40 a}x") << u"x"_s << size << QVariant(12.0);

    QTest::newRow("font from table") << QByteArray("\\f1 x") << u"x"_s << family
                                     << QVariant(QStringList{u"Times New Roman"_s});
    QTest::newRow("default font") << QByteArray("x") << u"x"_s << family << QVariant(QStringList{u"Arial"_s});
    // \plain resets character formatting to the defaults: the \deff0 font and normal weight.
    QTest::newRow("plain resets font")
        << QByteArray("\\f1\\b\\plain x") << u"x"_s << family << QVariant(QStringList{u"Arial"_s});
    QTest::newRow("plain resets bold")
        << QByteArray("\\f1\\b\\plain x") << u"x"_s << weight << QVariant(int(QFont::Normal));
    // A font number that is not in the table sets no family property at all, so the result is an
    // invalid variant rather than an empty list.
    QTest::newRow("unknown font gives no family") << QByteArray("\\f9 x") << u"x"_s << family << QVariant();

    // Indexes 1 and 2 are the red and green that wrap defines; index 0 is the empty "automatic"
    // entry.
    QTest::newRow("colour 1") << QByteArray("\\cf1 x") << u"x"_s << fg << QVariant(QBrush(QColor(255, 0, 0)));
    QTest::newRow("colour 2") << QByteArray("\\cf2 x") << u"x"_s << fg << QVariant(QBrush(QColor(0, 128, 0)));
    // \cf0, like an index beyond the table, removes the foreground property instead of setting a
    // colour.
    QTest::newRow("cf0 is automatic") << QByteArray("\\cf1\\cf0 x") << u"x"_s << fg << QVariant();
    QTest::newRow("colour outside the table") << QByteArray("\\cf99 x") << u"x"_s << fg << QVariant();
    // \highlight and \cb both set the background from the colour table, and \highlight0 removes
    // it.
    QTest::newRow("highlight") << QByteArray("\\highlight2 x") << u"x"_s << bg
                               << QVariant(QBrush(QColor(0, 128, 0)));
    QTest::newRow("cb") << QByteArray("\\cb1 x") << u"x"_s << bg << QVariant(QBrush(QColor(255, 0, 0)));
    QTest::newRow("highlight0") << QByteArray("\\highlight1\\highlight0 x") << u"x"_s << bg << QVariant();

    QTest::newRow("superscript") << QByteArray("a\\super 2") << u"2"_s
                                 << int(QTextFormat::TextVerticalAlignment)
                                 << QVariant(int(QTextCharFormat::AlignSuperScript));
    QTest::newRow("subscript") << QByteArray("a\\sub 2") << u"2"_s << int(QTextFormat::TextVerticalAlignment)
                               << QVariant(int(QTextCharFormat::AlignSubScript));

    // The URL is the first quoted argument. The \\o switch and its tooltip text stay out of the
    // href, and the underline group inside the result does not break the link.
    QTest::newRow("hyperlink") << QByteArray("{\\field{\\*\\fldinst{ HYPERLINK \"https://example.org/a\" "
                                             "\\\\o \"Tipp\"}}{\\fldrslt{\\ul L}}}")
                               << u"L"_s << int(QTextFormat::AnchorHref)
                               << QVariant(u"https://example.org/a"_s);
    // The \\l switch names a bookmark, which becomes a '#' fragment link.
    QTest::newRow("hyperlink to bookmark")
        << QByteArray("{\\field{\\*\\fldinst HYPERLINK \\\\l \"Ziel\"}{\\fldrslt L}}") << u"L"_s
        << int(QTextFormat::AnchorHref) << QVariant(u"#Ziel"_s);
    // \plain resets character formatting but must leave the link of the surrounding field result
    // in place.
    QTest::newRow("plain inside a link")
        << QByteArray("{\\field{\\*\\fldinst HYPERLINK \"https://example.org/p\"}{\\fldrslt{\\plain\\ul P}}}")
        << u"P"_s << int(QTextFormat::AnchorHref) << QVariant(u"https://example.org/p"_s);
    // The link ends with the field's group, so the text after it carries no IsAnchor property at
    // all.
    QTest::newRow("text after a link is no link")
        << QByteArray("{\\field{\\*\\fldinst HYPERLINK \"https://example.org\"}{\\fldrslt L}}x") << u"x"_s
        << int(QTextFormat::IsAnchor) << QVariant();
}

void tst_RtfReader::charFormat() {
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QFETCH(int, property);
    QFETCH(QVariant, expected);
    QTextDocument doc;
    QVERIFY(loadRtf(doc, wrap(body)));
    // Printing the raw text on failure shows whether the probe text is missing or only its format
    // is wrong.
    QVERIFY2(doc.toRawText().contains(text), qPrintable(doc.toRawText()));
    QCOMPARE(formatOf(doc, text).property(property), expected);
}

void tst_RtfReader::blockFormat_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("property");
    QTest::addColumn<QVariant>("expected");

    const int align = QTextFormat::BlockAlignment;
    // Block 0 is the first paragraph; each alignment word maps to one Qt alignment.
    QTest::newRow("ql") << QByteArray("\\ql x") << 0 << align << QVariant(int(Qt::AlignLeft));
    QTest::newRow("qc") << QByteArray("\\qc x") << 0 << align << QVariant(int(Qt::AlignHCenter));
    QTest::newRow("qr") << QByteArray("\\qr x") << 0 << align << QVariant(int(Qt::AlignRight));
    QTest::newRow("qj") << QByteArray("\\qj x") << 0 << align << QVariant(int(Qt::AlignJustify));
    // Paragraph properties carry over a \par until \pard or the end of their group.
    QTest::newRow("next paragraph keeps")
        << QByteArray("\\qc a\\par b") << 1 << align << QVariant(int(Qt::AlignHCenter));
    QTest::newRow("pard resets") << QByteArray("\\qc a\\par\\pard b") << 1 << align
                                 << QVariant(int(Qt::AlignLeft));
    QTest::newRow("group end restores")
        << QByteArray("{\\qc a\\par}b") << 1 << align << QVariant(int(Qt::AlignLeft));
    // The format in force when \par is read belongs to the paragraph that \par ends, even when it
    // was set after that paragraph's text.
    QTest::newRow("format at the paragraph mark counts")
        << QByteArray("a\\qr\\par b") << 0 << align << QVariant(int(Qt::AlignRight));

    // Lengths are in twips, 1440 per inch, and are stored as pixels at 96 per inch, so 15 twips
    // make one pixel: 1440 / 15 = 96 and 720 / 15 = 48.
    QTest::newRow("left indent") << QByteArray("\\li1440 x") << 0 << int(QTextFormat::BlockLeftMargin)
                                 << QVariant(96.0);
    QTest::newRow("right indent") << QByteArray("\\ri720 x") << 0 << int(QTextFormat::BlockRightMargin)
                                  << QVariant(48.0);
    // \fi-360 gives −360 / 15 = −24, so the first line starts 24 px left of the 48 px indent.
    QTest::newRow("first line indent")
        << QByteArray("\\fi-360\\li720 x") << 0 << int(QTextFormat::TextIndent) << QVariant(-24.0);
    // 240 / 15 = 16 and, in the next row, 120 / 15 = 8.
    QTest::newRow("space before") << QByteArray("\\sb240 x") << 0 << int(QTextFormat::BlockTopMargin)
                                  << QVariant(16.0);
    QTest::newRow("space after") << QByteArray("\\sa120 x") << 0 << int(QTextFormat::BlockBottomMargin)
                                 << QVariant(8.0);
    // An overlong indent is clamped to 2112 px instead of overflowing.
    QTest::newRow("huge indent is capped")
        << QByteArray("\\li99999999999999 x") << 0 << int(QTextFormat::BlockLeftMargin) << QVariant(2112.0);
    // \slmult1 makes \sl a multiple of single spacing at 240 twips: 360 / 240 = 1.5, which is
    // stored as 150 with a proportional height type.
    QTest::newRow("line spacing multiple")
        << QByteArray("\\sl360\\slmult1 x") << 0 << int(QTextFormat::LineHeight) << QVariant(150.0);
    QTest::newRow("line spacing multiple type")
        << QByteArray("\\sl360\\slmult1 x") << 0 << int(QTextFormat::LineHeightType)
        << QVariant(int(QTextBlockFormat::ProportionalHeight));
    // A negative \sl means exactly that height, so the type is FixedHeight.
    QTest::newRow("exact line spacing") << QByteArray("\\sl-300 x") << 0 << int(QTextFormat::LineHeightType)
                                        << QVariant(int(QTextBlockFormat::FixedHeight));
}

void tst_RtfReader::blockFormat() {
    QFETCH(QByteArray, body);
    QFETCH(int, block);
    QFETCH(int, property);
    QFETCH(QVariant, expected);
    QTextDocument doc;
    QVERIFY(loadRtf(doc, wrap(body)));
    const QTextBlock b = doc.findBlockByNumber(block);
    QVERIFY(b.isValid());
    QCOMPARE(b.blockFormat().property(property), expected);
}

void tst_RtfReader::paragraphCount_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("count");
    QTest::newRow("one") << QByteArray("a") << 1;
    // An empty body still gives the one block that a QTextDocument always holds.
    QTest::newRow("empty document") << QByteArray("") << 1;
    // A \par that closes the last paragraph opens no empty one. A second \par does open one, and
    // each leading \par ends an empty paragraph.
    QTest::newRow("closing par makes no extra paragraph") << QByteArray("a\\par") << 1;
    QTest::newRow("two") << QByteArray("a\\par b") << 2;
    QTest::newRow("empty last paragraph") << QByteArray("a\\par\\par") << 2;
    QTest::newRow("empty paragraphs first") << QByteArray("\\par\\par a") << 3;
    QTest::newRow("three closed") << QByteArray("a\\par b\\par c\\par ") << 3;
    QTest::newRow("line break is no paragraph") << QByteArray("a\\line b") << 1;
    QTest::newRow("pard is no paragraph") << QByteArray("a\\pard b") << 1;
    // A \par inside a skipped destination ends no paragraph.
    QTest::newRow("par in skipped destination") << QByteArray("{\\*\\foo a\\par b\\par}x") << 1;
}

void tst_RtfReader::paragraphCount() {
    QFETCH(QByteArray, body);
    QFETCH(int, count);
    QTextDocument doc;
    QVERIFY(loadRtf(doc, wrap(body)));
    QCOMPARE(doc.blockCount(), count);
}

void tst_RtfReader::wordProcessorFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("blocks");
    // Each list item reads as its label, a tab and the item text. The WordPad file ends in an
    // empty paragraph, so its list ends with an empty string.
    QTest::newRow("WordPad") << fixture("wordpad_list.rtf")
                             << QStringList{u"Probezeit"_s,
                                            u"Die Probezeit beträgt:"_s,
                                            u"•\tmindestens einen Monat,"_s,
                                            u"•\thöchstens vier Monate."_s,
                                            u"Bitte beachten:"_s,
                                            u"1.\tKündigung ohne Frist"_s,
                                            u"2.\tSchriftform"_s,
                                            QString()};
    // The last block keeps a \line break as U+2028 and a tab inside one paragraph.
    QTest::newRow("LibreOffice") << fixture("libreoffice_list.rtf")
                                 << QStringList{
                                        u"Urlaub"_s,
                                        u"Der Urlaub beträgt je Kalenderjahr:"_s,
                                        u"•\tunter 16 Jahren: 30 Werktage,"_s,
                                        u"•\tunter 18 Jahren: 25 Werktage."_s,
                                        u"1.\tAntrag stellen"_s,
                                        u"2.\tBescheid abwarten"_s,
                                        u"Siehe Urlaubsregeln\u2028zweite Zeile\tmit Tab und Markierung"_s};
    QTest::newRow("Word") << fixture("word_list.rtf")
                          << QStringList{
                                 u"Ärztliche Untersuchung"_s,
                                 u"Jugendliche brauchen vor Beginn der Ausbildung eine “Erstuntersuchung” "
                                 u"nach dem Jugendarbeitsschutzgesetz:"_s,
                                 u"•\tBescheinigung nicht älter als 14 Monate"_s,
                                 u"•\tKosten trägt das Land"_s, u"Mehr unter www.example.org."_s};
}

void tst_RtfReader::wordProcessorFiles() {
    QFETCH(QString, file);
    QFETCH(QStringList, blocks);
    QTextDocument doc;
    QVERIFY(loadRtfFile(doc, file));
    QCOMPARE(blockTexts(doc), blocks);
}

void tst_RtfReader::wordPadFormats() {
    QTextDocument doc;
    QVERIFY(loadRtfFile(doc, fixture("wordpad_list.rtf")));
    const QTextCharFormat heading = formatOf(doc, u"Probezeit"_s);
    QCOMPARE(heading.fontWeight(), int(QFont::Bold));
    QCOMPARE(heading.fontPointSize(), 14.0);
    QCOMPARE(heading.fontFamilies().toStringList(), QStringList{u"Calibri"_s});
    const QTextCharFormat body = formatOf(doc, u"Die Probezeit"_s);
    QCOMPARE(body.fontWeight(), int(QFont::Normal));
    QCOMPARE(body.fontPointSize(), 11.0);
    // The red "Bitte beachten" must not pass its colour on to the numbered item after it, which
    // carries no foreground property.
    QCOMPARE(formatOf(doc, u"Bitte beachten"_s).foreground().color(), QColor(192, 0, 0));
    QVERIFY(!formatOf(doc, u"Kündigung"_s).hasProperty(QTextFormat::ForegroundBrush));

    const QTextBlockFormat item = blockWith(doc, u"mindestens"_s).blockFormat();
    // 48 and −24 px are 720 and −360 twips. The bottom margin is 200 twips of space after, divided
    // by 15.
    QCOMPARE(item.leftMargin(), 48.0);
    QCOMPARE(item.textIndent(), -24.0);
    QCOMPARE(item.bottomMargin(), 200 / 15.0);
    // The paragraph after the heading has no indent, while the numbered list is indented like the
    // bulleted one.
    QCOMPARE(blockWith(doc, u"Die Probezeit"_s).blockFormat().leftMargin(), 0.0);
    QCOMPARE(blockWith(doc, u"Schriftform"_s).blockFormat().leftMargin(), 48.0);
    // The bullet of the symbol font is shown as the Unicode bullet, once per item.
    QCOMPARE(doc.toPlainText().count(u'•'), 2);
    // The "1." label appears once, so no item's number is emitted twice.
    QCOMPARE(doc.toPlainText().count(u"1."_s), 1);
}

void tst_RtfReader::libreOfficeFormats() {
    QTextDocument doc;
    QVERIFY(loadRtfFile(doc, fixture("libreoffice_list.rtf")));
    const QTextCharFormat heading = formatOf(doc, u"Urlaub"_s);
    QCOMPARE(heading.fontWeight(), int(QFont::Bold));
    QCOMPARE(heading.fontFamilies().toStringList(), QStringList{u"Liberation Sans"_s});
    QCOMPARE(heading.fontPointSize(), 14.0);
    const QTextCharFormat body = formatOf(doc, u"Der Urlaub"_s);
    QCOMPARE(body.fontFamilies().toStringList(), QStringList{u"Liberation Serif"_s});
    QCOMPARE(body.fontPointSize(), 12.0);
    QCOMPARE(blockWith(doc, u"16 Jahren"_s).blockFormat().leftMargin(), 48.0);
    QCOMPARE(blockWith(doc, u"Bescheid"_s).blockFormat().textIndent(), -24.0);
    QCOMPARE(blockWith(doc, u"Siehe"_s).blockFormat().leftMargin(), 0.0);
    // 16 px is 240 twips of space before the heading.
    QCOMPARE(blockWith(doc, u"Urlaub"_s).blockFormat().topMargin(), 16.0);

    // The link keeps the colour and underline that the file gives its result text, and it ends
    // before the text after the line break.
    const QTextCharFormat link = formatOf(doc, u"Urlaubsregeln"_s);
    QVERIFY(link.isAnchor());
    QCOMPARE(link.anchorHref(), u"https://www.example.org/urlaub"_s);
    QCOMPARE(link.foreground().color(), QColor(0, 0, 128));
    QCOMPARE(link.underlineStyle(), QTextCharFormat::SingleUnderline);
    QVERIFY(!formatOf(doc, u"zweite Zeile"_s).isAnchor());
    // Only "Markierung" has a background; the text before it in the same block must have none.
    QCOMPARE(formatOf(doc, u"Markierung"_s).background().color(), QColor(255, 255, 0));
    QVERIFY(!formatOf(doc, u"mit Tab"_s).hasProperty(QTextFormat::BackgroundBrush));
    QCOMPARE(doc.toPlainText().count(u'•'), 2);
}

void tst_RtfReader::wordFormats() {
    QTextDocument doc;
    QVERIFY(loadRtfFile(doc, fixture("word_list.rtf")));
    const QTextBlock heading = doc.firstBlock();
    QCOMPARE(heading.blockFormat().alignment(), Qt::AlignHCenter);
    const QTextCharFormat headingChars = formatOf(doc, u"Ärztliche"_s);
    QCOMPARE(headingChars.fontWeight(), int(QFont::Bold));
    QCOMPARE(headingChars.fontPointSize(), 16.0);
    QCOMPARE(headingChars.fontFamilies().toStringList(), QStringList{u"Calibri"_s});
    QCOMPARE(heading.next().blockFormat().alignment(), Qt::AlignJustify);
    QCOMPARE(formatOf(doc, u"Jugendliche"_s).fontPointSize(), 11.0);
    QCOMPARE(blockWith(doc, u"Bescheinigung"_s).blockFormat().leftMargin(), 48.0);
    QCOMPARE(blockWith(doc, u"Kosten"_s).blockFormat().textIndent(), -24.0);
    const QTextCharFormat link = formatOf(doc, u"www.example.org"_s);
    QCOMPARE(link.anchorHref(), u"https://www.example.org/jarbschg"_s);
    QCOMPARE(link.foreground().color(), QColor(5, 99, 193));
    const QString all = doc.toPlainText();
    // Each of these strings must be absent from the plain text, and a failure prints the one that
    // was found.
    for (const QString& hidden : {u"Kopfzeile"_s, u"Fußzeile"_s, u"HYPERLINK"_s, u"Hinweise"_s,
                                  u"Sachbearbeitung"_s, u"Normal"_s, u"504b"_s, u"00d0"_s, u"Nachweis"_s})
        QVERIFY2(!all.contains(hidden), qPrintable(hidden));
    QCOMPARE(all.count(u'•'), 2);
}

void tst_RtfReader::listItemTextLinesUpWithWrappedLines() {
    // The text after a bullet's tab starts where the item's wrapped lines start.
    QTextDocument doc;
    // \fi-360\li720 puts the indent at 48 px and the first line at 24 px; the \pntext group
    // supplies the bullet and the tab.
    QVERIFY(
        loadRtf(doc, wrap("\\pard\\fi-360\\li720{\\pntext\\f2\\'b7\\tab}Ein langer Listenpunkt, der so viel "
                          "Text hat, dass er auf jeden Fall in eine zweite Zeile umbricht.\\par")));
    // A width of 200 px forces the long item to wrap.
    doc.setTextWidth(200);
    const QTextBlock item = doc.firstBlock();
    // Asking for the bounding rectangle lays out the block, so its QTextLayout has lines to
    // inspect.
    doc.documentLayout()->blockBoundingRect(item);
    QTextLayout* layout = item.layout();
    QVERIFY(layout->lineCount() >= 2);
    const QTextLine first = layout->lineAt(0);
    const QTextLine second = layout->lineAt(1);
    QCOMPARE(second.x(), 48.0);
    QCOMPARE(first.x(), 24.0);
    // Position 2 is just after the bullet and the tab. It must equal 48, which needs a tab stop at
    // the indent that the wrapped lines start from.
    QCOMPARE(first.cursorToX(2), second.x()); // "•", tab, then the text
}

void tst_RtfReader::tabStops_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<qreal>>("positions");
    QTest::addColumn<QList<int>>("types");
    QTest::newRow("none") << QByteArray("a\\tab b") << QList<qreal>{} << QList<int>{};
    // 2880 twips from the margin is 192 px. In the next row \li720 moves the first line start to
    // 720 twips, which leaves 2160 twips, or 144 px.
    QTest::newRow("explicit") << QByteArray("\\tx2880 a\\tab b") << QList<qreal>{192.0}
                              << QList<int>{QTextOption::LeftTab};
    // Qt measures from where the paragraph's first line starts, RTF from the margin.
    QTest::newRow("indented paragraph")
        << QByteArray("\\li720\\tx2880 a") << QList<qreal>{144.0} << QList<int>{QTextOption::LeftTab};
    // With \li1440 the stop at 720 lies left of where the paragraph starts and is dropped; 2880 −
    // 1440 = 1440 twips gives 96.
    QTest::newRow("stop left of the paragraph")
        << QByteArray("\\li1440\\tx720\\tx2880 a") << QList<qreal>{96.0} << QList<int>{QTextOption::LeftTab};
    // \tqc and \tqr apply only to the next \tx, so the third stop is left-aligned again.
    QTest::newRow("right and centre stops")
        << QByteArray("\\tqc\\tx1440\\tqr\\tx2880\\tx4320 a") << QList<qreal>{96.0, 192.0, 288.0}
        << QList<int>{QTextOption::CenterTab, QTextOption::RightTab, QTextOption::LeftTab};
    // The first line starts at 720 − 360 = 360 twips. A stop is added at the 720-twip indent, 360
    // twips or 24 px from there, so text after a label's tab lines up with the wrapped lines.
    QTest::newRow("hanging indent adds a stop at the indent")
        << QByteArray("\\fi-360\\li720 a") << QList<qreal>{24.0} << QList<int>{QTextOption::LeftTab};
    // An explicit stop at 540 twips lies before the indent and is the only stop in the list: (540
    // − 360) / 15 = 12.
    QTest::newRow("hanging indent with an earlier stop")
        << QByteArray("\\fi-360\\li720\\tx540 a") << QList<qreal>{12.0} << QList<int>{QTextOption::LeftTab};
    // \pard drops the stops, so the second paragraph has none.
    QTest::newRow("pard clears stops")
        << QByteArray("\\tx2880 a\\par\\pard b") << QList<qreal>{} << QList<int>{};
}

void tst_RtfReader::tabStops() {
    QFETCH(QByteArray, body);
    QFETCH(QList<qreal>, positions);
    QFETCH(QList<int>, types);
    QTextDocument doc;
    QVERIFY(loadRtf(doc, wrap(body)));
    // The last block is checked, which in the \pard row is the second paragraph.
    const QList<QTextOption::Tab> tabs = doc.lastBlock().blockFormat().tabPositions();
    QList<qreal> actualPositions;
    QList<int> actualTypes;
    for (const QTextOption::Tab& t : tabs) {
        actualPositions << t.position;
        actualTypes << int(t.type);
    }
    QCOMPARE(actualPositions, positions);
    QCOMPARE(actualTypes, types);
}

void tst_RtfReader::defaultTabDistance() {
    QTextDocument doc;
    QVERIFY(loadRtf(doc, wrap("\\deftab709 a\\tab b")));
    // \deftab709 gives 709 / 15 ≈ 47.27 px.
    QCOMPARE(doc.defaultTextOption().tabStopDistance(), 709 / 15.0);
    // Loading again without \deftab must reset the distance instead of keeping 47.27.
    QVERIFY(loadRtf(doc, wrap("a\\tab b")));
    QCOMPARE(doc.defaultTextOption().tabStopDistance(), 48.0); // half an inch, as word processors
}

void tst_RtfReader::loadFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QTextDocument doc;
    // A successful load before each failing one shows that a failure also empties the document.
    QVERIFY(loadRtfFile(doc, fixture("wordpad_list.rtf")));
    QVERIFY(doc.toPlainText().contains(u"Probezeit"_s));

    QVERIFY(!loadRtfFile(doc, dir.filePath(u"fehlt.rtf"_s)));
    QVERIFY(doc.isEmpty());

    QFile text(dir.filePath(u"text.rtf"_s));
    QVERIFY(text.open(QIODevice::WriteOnly));
    // Plain text without the RTF signature is written to a file.
    text.write("Kein RTF\r\n");
    text.close();
    QVERIFY(loadRtfFile(doc, fixture("wordpad_list.rtf")));
    QVERIFY(!loadRtfFile(doc, text.fileName()));
    QVERIFY(doc.isEmpty());

    QVERIFY(loadRtfFile(doc, fixture("wordpad_list.rtf")));
    QVERIFY(!loadRtfFile(doc, dir.path())); // a folder cannot be read
    QVERIFY(doc.isEmpty());
}

void tst_RtfReader::reloadReplacesContent() {
    QTextDocument doc;
    QVERIFY(loadRtf(doc, wrap("\\qc\\b erster Text\\par zweiter")));
    QVERIFY(loadRtf(doc, wrap("neu")));
    QCOMPARE(blockTexts(doc), QStringList{u"neu"_s});
    // Alignment and bold from the first load must not carry into the second.
    QCOMPARE(doc.firstBlock().blockFormat().alignment(), Qt::AlignLeft);
    QCOMPARE(formatOf(doc, u"neu"_s).fontWeight(), int(QFont::Normal));
    // Loading must leave nothing on the undo stack.
    QVERIFY(!doc.isUndoAvailable());
}

void tst_RtfReader::malformed_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");
    // Each input starts with the signature, so loading succeeds and the rows check what text
    // survives. The bare signature gives an empty document.
    QTest::newRow("minimal") << QByteArray("{\\rtf") << QString();
    QTest::newRow("missing closing braces")
        << QByteArray("{\\rtf1 {\\b fett {\\i kursiv") << u"fett kursiv"_s;
    // Text after the top group closes is ignored, however many extra braces follow.
    QTest::newRow("extra closing braces") << QByteArray("{\\rtf1 a}}}}b") << u"a"_s;
    QTest::newRow("closing brace before text") << QByteArray("{\\rtf1 }a") << QString();
    // An incomplete \pa at the end is not a \par and adds no paragraph.
    QTest::newRow("truncated control word") << QByteArray("{\\rtf1 a\\pa") << u"a"_s;
    QTest::newRow("trailing backslash") << QByteArray("{\\rtf1 a\\") << u"a"_s;
    QTest::newRow("truncated hex") << QByteArray("{\\rtf1 a\\'e") << u"a"_s;
    // The euro stays even though its three fallback characters never arrive.
    QTest::newRow("truncated unicode fallback") << QByteArray("{\\rtf1 a\\uc3\\u8364") << u"a€"_s;
    // An out-of-range value, however large, emits nothing and leaves the '?' fallback as text.
    QTest::newRow("huge negative unicode") << QByteArray("{\\rtf1 \\u-999999999?x}") << u"?x"_s;
    QTest::newRow("huge positive unicode") << QByteArray("{\\rtf1 \\u999999999999999999999?x}") << u"?x"_s;
    // The huge skip runs over "abc", \par and "def" but stops at the end of the group, so no
    // paragraph is made and 'd' is kept.
    QTest::newRow("huge uc") << QByteArray("{\\rtf1 {\\uc999999999\\u8364 abc\\par def}d}") << u"€d"_s;
    QTest::newRow("negative uc") << QByteArray("{\\rtf1 \\uc-5\\u8364 ab}") << u"€ab"_s;
    // \bin with a huge count takes the rest of the input.
    QTest::newRow("huge bin") << QByteArray("{\\rtf1 a\\bin99999999999 xyz}") << u"a"_s;
    // A negative \bin count takes no bytes, so 'b' is read as text after the delimiter.
    QTest::newRow("negative bin") << QByteArray("{\\rtf1 a\\bin-5 b}") << u"ab"_s;
    // Parameters and control words 5000 characters long must be read through, and the text after
    // them is kept.
    QTest::newRow("very long parameter")
        << QByteArray("{\\rtf1 \\fs") + QByteArray(5000, '9') + " x}" << u"x"_s;
    QTest::newRow("very long control word")
        << QByteArray("{\\rtf1 \\") + QByteArray(5000, 'b') + " x}" << u"x"_s;
    // Out-of-range font and colour numbers and colour components still leave 'x' readable.
    QTest::newRow("huge font and colour numbers")
        << QByteArray("{\\rtf1{\\fonttbl{\\f99999999999 X;}}{\\colortbl;\\red999999\\green-5\\blue3;}"
                      "\\f99999999999\\cf99999999999\\highlight1 x}")
        << u"x"_s;
    // A \* at the very end, or one followed only by text, skips the rest of its group.
    QTest::newRow("star at the end") << QByteArray("{\\rtf1 a{\\*") << u"a"_s;
    QTest::newRow("star before text") << QByteArray("{\\rtf1 a{\\* b}c}") << u"ac"_s;
    // A \fldrslt outside a field shows its text, while a \fldinst group is hidden even with no
    // field around it.
    QTest::newRow("field without instruction")
        << QByteArray("{\\rtf1 {\\fldrslt a}{\\fldinst b}c}") << u"ac"_s;
    // Font entries that are not wrapped in groups must not swallow the text after the table.
    QTest::newRow("font table without groups")
        << QByteArray("{\\rtf1{\\fonttbl\\f0 Arial;\\f1 Courier New}\\f1 x}") << u"x"_s;
    // The explicit length of 16 keeps the NUL. 0xFF and 0xFE show as 'ÿ' and 'þ' through
    // Windows-1252, while the other bytes give nothing.
    QTest::newRow("binary junk") << QByteArray("{\\rtf1 a\xff\xfe\x00\x1b\x9d\x81z}", 16) << u"aÿþz"_s;
    // Text in groups nested 100000 deep is dropped, while 'a' before and 'b' after the nesting are
    // kept. deepNestingBelowLimitKeepsText shows that 500 levels still keep their text.
    QTest::newRow("deep nesting") << QByteArray("{\\rtf1 a") + QByteArray(100000, '{') + "x" +
                                         QByteArray(100000, '}') + "b}"
                                  << u"ab"_s;
    // Nesting that never closes leaves only the text before it.
    QTest::newRow("deep nesting unclosed")
        << QByteArray("{\\rtf1 a") + QByteArray(100000, '{') + "b" << u"a"_s;
    // Of the 20000 nested \par, only those in groups within the nesting limit end paragraphs, 999
    // here; 'b' follows once all the groups close.
    QTest::newRow("deep nesting with formatting")
        << QByteArray("{\\rtf1 a") + QByteArray("{\\b\\fs99\\par").repeated(20000) + QByteArray(20000, '}') +
               "b}"
        << u"a"_s + QString(999, u'\n') + u"b"_s;
}

void tst_RtfReader::malformed() {
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    QTextDocument doc;
    QVERIFY(loadRtf(doc, input));
    QCOMPARE(blocksText(doc), expected);
}

void tst_RtfReader::deepNestingBelowLimitKeepsText() {
    QTextDocument doc;
    QVERIFY(loadRtf(doc, "{\\rtf1 a" + QByteArray(500, '{') + "\\b x" + QByteArray(500, '}') + "b}"));
    QCOMPARE(blocksText(doc), u"axb"_s);
    QCOMPARE(formatOf(doc, u"x"_s).fontWeight(), int(QFont::Bold));
    QCOMPARE(formatOf(doc, u"b"_s).fontWeight(), int(QFont::Normal));
}

void tst_RtfReader::fuzzTruncations_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("markers");
    QTest::newRow("WordPad") << fixture("wordpad_list.rtf")
                             << QStringList{u"Probezeit"_s, u"mindestens einen Monat,"_s,
                                            u"Bitte beachten:"_s, u"Schriftform"_s};
    QTest::newRow("LibreOffice") << fixture("libreoffice_list.rtf")
                                 << QStringList{u"unter 16 Jahren: 30 Werktage,"_s, u"Antrag stellen"_s,
                                                u"Bescheid abwarten"_s, u"Urlaubsregeln"_s};
    QTest::newRow("Word") << fixture("word_list.rtf")
                          << QStringList{u"rztliche Untersuchung"_s, u"Jugendliche brauchen"_s,
                                         u"Kosten tr"_s, u"Mehr unter "_s};
}

// Every prefix of a real file loads; text that is complete in the prefix is shown, and no
// RTF syntax leaks into the text.
void tst_RtfReader::fuzzTruncations() {
    QFETCH(QString, file);
    QFETCH(QStringList, markers);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray full = f.readAll();
    // The fixtures hold no escaped backslash or brace, so any of these characters in the text has
    // leaked from the syntax.
    QVERIFY(!full.contains("\\\\") && !full.contains("\\{") && !full.contains("\\}"));
    QTextDocument doc;
    for (qsizetype n = 0; n <= full.size(); ++n) {
        const QByteArray prefix = full.left(n);
        const bool ok = loadRtf(doc, prefix);
        // Five bytes hold the whole "{\rtf" signature, so every shorter prefix is rejected and
        // every longer one is accepted.
        QCOMPARE(ok, n >= 5);
        const QString text = doc.toPlainText();
        QVERIFY2(!text.contains(u'\\') && !text.contains(u'{') && !text.contains(u'}'),
                 qPrintable(u"at %1: %2"_s.arg(n).arg(text)));
        for (const QString& marker : markers) {
            // Markers are searched for as Latin-1 bytes in the file, so they are ASCII-only:
            // "rztliche" and "Kosten tr" stop short of the umlauts.
            const qsizetype at = full.indexOf(marker.toLatin1());
            QVERIFY(at >= 0);
            // Once the prefix holds the whole marker, the marker must appear in the text.
            if (n >= at + marker.size())
                QVERIFY2(text.contains(marker), qPrintable(u"%1 lost at %2"_s.arg(marker).arg(n)));
        }
    }
}

namespace {

// Holds the mutated bytes and the offset of the earliest change; any text that ends at or before
// firstChange is unchanged.
struct Mutated {
    QByteArray bytes;
    qsizetype firstChange;
};

// Applies one to eight mutations of one kind; returns the result and where it first differs.
Mutated mutate(QByteArray bytes, QRandomGenerator& rng, int kind) {
    // Fragments that stress numbers and group handling. Each is inserted as is, so several of them
    // are left unfinished.
    static const QByteArray hugeWords[] = {"\\fs999999999999",
                                           "\\u-999999999",
                                           "\\uc999999999 ",
                                           "\\bin999999999999 ",
                                           "\\li-99999999999999999999",
                                           "\\'",
                                           "\\u55357?",
                                           "\\*",
                                           "\\cf4000000000",
                                           "\\f-7",
                                           "\\sl-2147483648",
                                           "\\tx1\\tx2\\tx3",
                                           "{\\*\\fldinst ",
                                           "{\\field{\\fldrslt{\\fonttbl"};
    // Stays at the size when nothing changes, for example when a deletion finds no brace.
    qsizetype firstChange = bytes.size();
    // All changes lie behind a random point, so that the text before it can be checked.
    const qsizetype from = 5 + rng.bounded(bytes.size() - 5 + 1);
    const int count = 1 + int(rng.bounded(8));
    for (int i = 0; i < count; ++i) {
        // Each change lands in from .. size, and inserting at size appends.
        qsizetype at = from + rng.bounded(bytes.size() - from + 1);
        switch (kind) {
        case 0: // brace insertions and deletions
            if (rng.bounded(2) == 0) {
                bytes.insert(at, rng.bounded(2) == 0 ? '{' : '}');
            } else {
                // Deletion removes the next brace at or after the chosen point, and that brace's
                // position becomes the change.
                at = bytes.indexOf(rng.bounded(2) == 0 ? '{' : '}', at);
                if (at < 0)
                    continue;
                bytes.remove(at, 1);
            }
            break;
        case 1: // random bytes, inserted or overwritten
            if (rng.bounded(2) == 0)
                bytes.insert(at, char(rng.bounded(256)));
            else if (at < bytes.size())
                bytes[at] = char(rng.bounded(256));
            break;
        case 2: // huge numbers and half-finished constructs
            // at is at least 5 here, so at - 1 is inside the input.
            if (bytes.at(at - 1) == '\\')
                --at; // not after a backslash, where it would make the backslash literal text
            bytes.insert(at, hugeWords[rng.bounded(int(std::size(hugeWords)))]);
            break;
        default: // deep nesting, closed or not
            // 100000 opening braces, closed half of the time.
            bytes.insert(at, QByteArray(100000, '{') +
                                 (rng.bounded(2) == 0 ? QByteArray(100000, '}') : QByteArray()));
            break;
        }
        // Later insertions may shift earlier changes, but bytes before the minimum are never
        // touched.
        firstChange = std::min(firstChange, at);
    }
    return {bytes, firstChange};
}

} // namespace

// Mutated real files load; text that lies wholly before the first change is still shown, the
// document never holds more characters than the input has bytes, and no RTF syntax leaks into
// the text where the mutation cannot have made a literal backslash.
void tst_RtfReader::fuzzMutations() {
    struct Sample {
        QByteArray bytes;
        QStringList markers;
    };
    const Sample samples[] = {
        {readFixture("wordpad_list.rtf"),
         {u"Probezeit"_s, u"mindestens einen Monat,"_s, u"Bitte beachten:"_s, u"Schriftform"_s}},
        {readFixture("libreoffice_list.rtf"),
         {u"unter 16 Jahren: 30 Werktage,"_s, u"Antrag stellen"_s, u"Bescheid abwarten"_s,
          u"Urlaubsregeln"_s}},
        {readFixture("word_list.rtf"),
         {u"rztliche Untersuchung"_s, u"Jugendliche brauchen"_s, u"Kosten tr"_s, u"Mehr unter "_s}},
    };
    // Matches a backslash followed by lower-case letters, which is how a control word leaked into
    // the text would look.
    const QRegularExpression controlWord(u"\\\\[a-z]+"_s);
    // A fixed seed makes every run mutate the same way, so failures can be reproduced.
    QRandomGenerator rng(20240501);
    QElapsedTimer timer;
    timer.start();
    QTextDocument doc;
    int runs = 0;
    int markersChecked = 0;
    for (int kind = 0; kind < 4; ++kind) {
        // Deep nesting inserts 100000 or 200000 bytes per change, so it runs far fewer times.
        const int iterations = kind == 3 ? 24 : 900;
        for (int i = 0; i < iterations; ++i) {
            const Sample& sample = samples[i % 3];
            const Mutated m = mutate(sample.bytes, rng, kind);
            QVERIFY(loadRtf(doc, m.bytes));
            ++runs;
            const QString text = doc.toPlainText();
            // The document's character count includes one final paragraph separator, hence the +
            // 1.
            QVERIFY(doc.characterCount() <= m.bytes.size() + 1);
            // Random bytes and inserted fragments can produce an escaped backslash, so the plain
            // backslash check is limited to brace changes and nesting.
            if (kind == 0 || kind == 3)
                QVERIFY2(!text.contains(u'\\'), qPrintable(text));
            // Here only whole control words are looked for, not lone backslashes.
            if (kind == 2)
                QVERIFY2(!controlWord.match(text).hasMatch(), qPrintable(text));
            for (const QString& marker : sample.markers) {
                const qsizetype end = sample.bytes.indexOf(marker.toLatin1()) + marker.size();
                // Only markers that end before the first change are required to survive.
                if (end <= m.firstChange) {
                    ++markersChecked;
                    QVERIFY2(text.contains(marker),
                             qPrintable(u"%1 lost, change at %2"_s.arg(marker).arg(m.firstChange)));
                }
            }
        }
    }
    QVERIFY(markersChecked > runs / 2); // the survival check did run, and not rarely
    qInfo("%d mutated documents loaded in %lld ms, %d marker checks", runs, timer.elapsed(), markersChecked);
}

void tst_RtfReader::hugeInputsLoadInLinearTime_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("minimumCharacters");
    const int n = 50000;
    QTest::newRow("formatting groups")
        << "{\\rtf1 " + QByteArray("{\\b x}{\\i y}").repeated(n) + "}" << 2 * n;
    // n x's plus n − 1 paragraph separators, because the final \par opens no paragraph.
    QTest::newRow("paragraphs") << "{\\rtf1 " + QByteArray("x\\par ").repeated(n) + "}" << 2 * n - 1;
    // The huge skip ends at each group, so every euro stays and "ab" goes.
    QTest::newRow("unicode with huge skip")
        << "{\\rtf1\\uc1000000 " + QByteArray("{\\u8364 ab}").repeated(n) + "}" << n;
    QTest::newRow("fields")
        << "{\\rtf1 " + QByteArray("{\\field{\\*\\fldinst HYPERLINK \"u\"}{\\fldrslt y}}").repeated(n) + "}"
        << n;
    // 50000 stops in one paragraph, and only 'x' is text.
    QTest::newRow("tab stops in one paragraph")
        << "{\\rtf1 " + QByteArray("\\tx720 ").repeated(n) + "x}" << 1;
    // Repeated or distinct font entries give no text, only the 'x' after the table.
    QTest::newRow("font table") << "{\\rtf1{\\fonttbl" + QByteArray("{\\f1 Arial;}").repeated(n) + "}x}" << 1;
    QTest::newRow("fonts numbered up") << [n] {
        QByteArray table = "{\\rtf1{\\fonttbl";
        for (int i = 0; i < n; ++i)
            table += "{\\f" + QByteArray::number(i) + " F" + QByteArray::number(i) + ";}";
        return table + "}x}";
    }() << 1;
    QTest::newRow("colour table") << "{\\rtf1{\\colortbl" + QByteArray(";\\red1").repeated(n) + "}x}" << 1;
    // 500000 unclosed braces. 'x' lies beyond the nesting limit, so no character is required.
    QTest::newRow("nesting") << "{\\rtf1 " + QByteArray(10 * n, '{') + "x" << 0;
    // Each skipped group is followed by 'z', which must be kept.
    QTest::newRow("star groups") << "{\\rtf1 " + QByteArray("{\\*\\x{\\y}}z").repeated(n) + "}" << n;
    // A million bytes of picture data are skipped, and only 'x' remains.
    QTest::newRow("picture data") << "{\\rtf1 {\\pict " + QByteArray(20 * n, 'a') + "}x}" << 1;
}

// A quadratic step on these inputs would take many minutes, far beyond the test's time limit;
// linear work takes well under a second.
void tst_RtfReader::hugeInputsLoadInLinearTime() {
    QFETCH(QByteArray, input);
    QFETCH(int, minimumCharacters);
    QTextDocument doc;
    QVERIFY(loadRtf(doc, input));
    // characterCount includes the final separator, and the upper bound shows the document never
    // holds more characters than the input has bytes.
    QVERIFY(doc.characterCount() - 1 >= minimumCharacters);
    QVERIFY(doc.characterCount() <= input.size() + 1);
}

QTEST_MAIN(tst_RtfReader)
#include "tst_RtfReader.moc"
