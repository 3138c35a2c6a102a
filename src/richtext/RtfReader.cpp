/*
 * Builds a QTextDocument from RTF bytes in one pass. run() dispatches braces, control sequences
 * and text bytes. A control word is found in the sorted kWords table and offered in turn to the
 * destination, table, character, paragraph and text handlers, while each group pushes and pops the
 * State of formatting and destination. Characters gather into runs of equal CharProps that the
 * cursor inserts, paragraphs open lazily and get their format at their end, and the font and
 * colour tables feed charFormat. Fixed limits on depth, word length, parameters and table sizes
 * bound the work.
 */
#include "richtext/RtfReader.h"

#include "refdata/TextUtils.h"
#include "refdata/Windows1252.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace lemo {
namespace {

// Limits that keep malformed input from costing more than its own size.
constexpr int kMaxDepth = 1000;           // groups nested deeper are skipped whole
// Parameters saturate at this value while being read, so later qint64 arithmetic on them cannot
// overflow.
constexpr int kMaxParameter = 2147483647; // numeric parameters saturate
// Longer words are still consumed, but they map to kUnknownWord without a table search.
constexpr int kMaxWordLength = 32;        // longer control words cannot be known ones
constexpr int kMaxTabStops = 64;
// Caps the font hash, the colour list and the colour indexes that \cf and \cb may name.
constexpr int kMaxTableEntries = 4096; // fonts and colours
constexpr int kMaxFontName = 256;
constexpr int kMaxFieldInstruction = 1024;
constexpr int kMaxTwips = 31680; // 22 inches, the largest measure word processors accept
constexpr int kMaxHalfPoints = 3276;

// The meanings the reader tells apart. Several RTF words share one (\par, \page and \sect are all
// Par), and every unlisted word is Unknown.
enum class W : quint8 {
    AlignCenter,
    AlignJustify,
    AlignLeft,
    AlignRight,
    Background,
    Binary,
    Blue,
    Bold,
    Caps,
    Character,
    Cell,
    ColorTable,
    DefaultFont,
    DefaultTab,
    Field,
    FieldInstruction,
    FieldResult,
    FirstIndent,
    Font,
    FontCharset,
    FontSize,
    FontTable,
    Foreground,
    Green,
    Hidden,
    Italic,
    LeftIndent,
    LineMultiple,
    LineSpacing,
    ListText,
    NoSuperSub,
    Object,
    Par,
    Pard,
    Plain,
    Red,
    Result,
    RightIndent,
    Row,
    SkipDestination,
    SmallCaps,
    SpaceAfter,
    SpaceBefore,
    Strike,
    Sub,
    Super,
    TabCenter,
    TabDecimal,
    TabRight,
    TabStop,
    Underline,
    UnderlineDashed,
    UnderlineDotted,
    UnderlineNone,
    UnderlineWave,
    Unicode,
    UnicodeSkip,
    Unknown,
};

struct WordEntry {
    std::string_view name;
    W word;
    // Only read for W::Character entries; for the others it stays 0.
    char16_t character = 0; // the character a W::Character word stands for
};

// Sorted by name (byte order) for binary search.
constexpr WordEntry kWords[] = {
    {"aftncn", W::SkipDestination},
    {"aftnsep", W::SkipDestination},
    {"aftnsepc", W::SkipDestination},
    {"annotation", W::SkipDestination},
    {"atnauthor", W::SkipDestination},
    {"atndate", W::SkipDestination},
    {"atnicn", W::SkipDestination},
    {"atnid", W::SkipDestination},
    {"atnparent", W::SkipDestination},
    {"atnref", W::SkipDestination},
    {"atntime", W::SkipDestination},
    {"atrfend", W::SkipDestination},
    {"atrfstart", W::SkipDestination},
    {"author", W::SkipDestination},
    {"b", W::Bold},
    {"background", W::SkipDestination},
    {"bin", W::Binary},
    {"bkmkend", W::SkipDestination},
    {"bkmkstart", W::SkipDestination},
    {"blipuid", W::SkipDestination},
    {"blue", W::Blue},
    {"bullet", W::Character, 0x2022},
    {"buptim", W::SkipDestination},
    {"caps", W::Caps},
    {"category", W::SkipDestination},
    {"cb", W::Background},
    {"cell", W::Cell},
    {"cf", W::Foreground},
    {"chcbpat", W::Background},
    {"colorschememapping", W::SkipDestination},
    {"colortbl", W::ColorTable},
    {"comment", W::SkipDestination},
    {"company", W::SkipDestination},
    {"creatim", W::SkipDestination},
    {"datafield", W::SkipDestination},
    {"datastore", W::SkipDestination},
    {"defchp", W::SkipDestination},
    {"deff", W::DefaultFont},
    {"defpap", W::SkipDestination},
    {"deftab", W::DefaultTab},
    {"do", W::SkipDestination},
    {"doccomm", W::SkipDestination},
    {"docvar", W::SkipDestination},
    {"dptxbxtext", W::SkipDestination},
    {"emdash", W::Character, 0x2014},
    {"emspace", W::Character, 0x2003},
    {"endash", W::Character, 0x2013},
    {"enspace", W::Character, 0x2002},
    {"f", W::Font},
    {"factoidname", W::SkipDestination},
    {"falt", W::SkipDestination},
    {"fchars", W::SkipDestination},
    {"fcharset", W::FontCharset},
    {"ffdeftext", W::SkipDestination},
    {"ffentrymcr", W::SkipDestination},
    {"ffexitmcr", W::SkipDestination},
    {"ffformat", W::SkipDestination},
    {"ffhelptext", W::SkipDestination},
    {"ffl", W::SkipDestination},
    {"ffname", W::SkipDestination},
    {"ffstattext", W::SkipDestination},
    {"fi", W::FirstIndent},
    {"field", W::Field},
    {"filetbl", W::SkipDestination},
    {"fldinst", W::FieldInstruction},
    {"fldrslt", W::FieldResult},
    {"fldtype", W::SkipDestination},
    {"fontemb", W::SkipDestination},
    {"fontfile", W::SkipDestination},
    {"fonttbl", W::FontTable},
    {"footer", W::SkipDestination},
    {"footerf", W::SkipDestination},
    {"footerl", W::SkipDestination},
    {"footerr", W::SkipDestination},
    {"footnote", W::SkipDestination},
    {"formfield", W::SkipDestination},
    {"fs", W::FontSize},
    {"ftncn", W::SkipDestination},
    {"ftnsep", W::SkipDestination},
    {"ftnsepc", W::SkipDestination},
    {"generator", W::SkipDestination},
    {"green", W::Green},
    {"gridtbl", W::SkipDestination},
    {"header", W::SkipDestination},
    {"headerf", W::SkipDestination},
    {"headerl", W::SkipDestination},
    {"headerr", W::SkipDestination},
    {"highlight", W::Background},
    {"hlinkbase", W::SkipDestination},
    {"i", W::Italic},
    {"info", W::SkipDestination},
    {"keycode", W::SkipDestination},
    {"keywords", W::SkipDestination},
    {"latentstyles", W::SkipDestination},
    {"lchars", W::SkipDestination},
    {"ldblquote", W::Character, 0x201C},
    {"levelnumbers", W::SkipDestination},
    {"leveltext", W::SkipDestination},
    {"lfolevel", W::SkipDestination},
    {"li", W::LeftIndent},
    {"line", W::Character, 0x2028},
    {"linkval", W::SkipDestination},
    {"list", W::SkipDestination},
    {"listname", W::SkipDestination},
    {"listoverride", W::SkipDestination},
    {"listoverridetable", W::SkipDestination},
    {"listpicture", W::SkipDestination},
    {"liststylename", W::SkipDestination},
    {"listtable", W::SkipDestination},
    {"listtext", W::ListText},
    {"lquote", W::Character, 0x2018},
    {"manager", W::SkipDestination},
    {"mhtmltag", W::SkipDestination},
    {"mmathPr", W::SkipDestination},
    {"nestcell", W::Cell},
    {"nestrow", W::Row},
    {"nesttableprops", W::SkipDestination},
    {"nextfile", W::SkipDestination},
    {"nonesttables", W::SkipDestination},
    {"nonshppict", W::SkipDestination},
    {"nosupersub", W::NoSuperSub},
    {"objalias", W::SkipDestination},
    {"objclass", W::SkipDestination},
    {"objdata", W::SkipDestination},
    {"object", W::Object},
    {"objname", W::SkipDestination},
    {"objsect", W::SkipDestination},
    {"objtime", W::SkipDestination},
    {"oldcprops", W::SkipDestination},
    {"oldpprops", W::SkipDestination},
    {"oldsprops", W::SkipDestination},
    {"oldtprops", W::SkipDestination},
    {"operator", W::SkipDestination},
    {"page", W::Par},
    {"panose", W::SkipDestination},
    {"par", W::Par},
    {"pard", W::Pard},
    {"password", W::SkipDestination},
    {"passwordhash", W::SkipDestination},
    {"pgdsc", W::SkipDestination},
    {"pgdsctbl", W::SkipDestination},
    {"pgp", W::SkipDestination},
    {"pgptbl", W::SkipDestination},
    {"picprop", W::SkipDestination},
    {"pict", W::SkipDestination},
    {"plain", W::Plain},
    {"pn", W::SkipDestination},
    {"pnseclvl", W::SkipDestination},
    {"pntext", W::ListText},
    {"pntxta", W::SkipDestination},
    {"pntxtb", W::SkipDestination},
    {"printim", W::SkipDestination},
    {"private", W::SkipDestination},
    {"propname", W::SkipDestination},
    {"protend", W::SkipDestination},
    {"protstart", W::SkipDestination},
    {"protusertbl", W::SkipDestination},
    {"pxe", W::SkipDestination},
    {"qc", W::AlignCenter},
    {"qd", W::AlignJustify},
    {"qj", W::AlignJustify},
    {"ql", W::AlignLeft},
    {"qmspace", W::Character, 0x2005},
    {"qr", W::AlignRight},
    {"rdblquote", W::Character, 0x201D},
    {"red", W::Red},
    {"result", W::Result},
    {"revtbl", W::SkipDestination},
    {"revtim", W::SkipDestination},
    {"ri", W::RightIndent},
    {"row", W::Row},
    {"rquote", W::Character, 0x2019},
    {"rsidtbl", W::SkipDestination},
    {"rxe", W::SkipDestination},
    {"sa", W::SpaceAfter},
    {"sb", W::SpaceBefore},
    {"scaps", W::SmallCaps},
    {"sect", W::Par},
    {"shp", W::SkipDestination},
    {"shpinst", W::SkipDestination},
    {"shppict", W::SkipDestination},
    {"shprslt", W::SkipDestination},
    {"shptxt", W::SkipDestination},
    {"sl", W::LineSpacing},
    {"slmult", W::LineMultiple},
    {"sn", W::SkipDestination},
    {"sp", W::SkipDestination},
    {"staticval", W::SkipDestination},
    {"strike", W::Strike},
    {"striked", W::Strike},
    {"stylesheet", W::SkipDestination},
    {"sub", W::Sub},
    {"subject", W::SkipDestination},
    {"super", W::Super},
    {"sv", W::SkipDestination},
    {"svb", W::SkipDestination},
    {"tab", W::Character, u'\t'},
    {"tc", W::SkipDestination},
    {"tcn", W::SkipDestination},
    {"template", W::SkipDestination},
    {"themedata", W::SkipDestination},
    {"title", W::SkipDestination},
    {"tqc", W::TabCenter},
    {"tqdec", W::TabDecimal},
    {"tqr", W::TabRight},
    {"tx", W::TabStop},
    {"txe", W::SkipDestination},
    {"u", W::Unicode},
    {"uc", W::UnicodeSkip},
    {"ul", W::Underline},
    {"uld", W::UnderlineDotted},
    {"uldash", W::UnderlineDashed},
    {"uldashd", W::UnderlineDashed},
    {"uldashdd", W::UnderlineDashed},
    {"uldb", W::Underline},
    {"ulhwave", W::UnderlineWave},
    {"ulldash", W::UnderlineDashed},
    {"ulnone", W::UnderlineNone},
    {"ulth", W::Underline},
    {"ulthd", W::UnderlineDotted},
    {"ulthdash", W::UnderlineDashed},
    {"ulthdashd", W::UnderlineDashed},
    {"ulthdashdd", W::UnderlineDashed},
    {"ulthldash", W::UnderlineDashed},
    {"ululdbwave", W::UnderlineWave},
    {"ulw", W::Underline},
    {"ulwave", W::UnderlineWave},
    {"userprops", W::SkipDestination},
    {"v", W::Hidden},
    {"wgrffmtfilter", W::SkipDestination},
    {"windowcaption", W::SkipDestination},
    {"writereservation", W::SkipDestination},
    {"writereservhash", W::SkipDestination},
    {"xe", W::SkipDestination},
    {"xform", W::SkipDestination},
    {"xmlattrname", W::SkipDestination},
    {"xmlattrvalue", W::SkipDestination},
    {"xmlclose", W::SkipDestination},
    {"xmlname", W::SkipDestination},
    {"xmlnsdecl", W::SkipDestination},
    {"xmlopen", W::SkipDestination},
    {"zwj", W::Character, 0x200D},
    {"zwnj", W::Character, 0x200C},
};

// The binary search in lookupWord needs this order, and an entry added out of place fails the
// build.
static_assert(std::is_sorted(std::begin(kWords), std::end(kWords),
                             [](const WordEntry& a, const WordEntry& b) { return a.name < b.name; }));

// Returned for names not in the table and for overlong words. The handlers then let it fall
// through to textWord, which ignores it.
constexpr WordEntry kUnknownWord{"", W::Unknown};

const WordEntry& lookupWord(const char* name, size_t length) {
    size_t lo = 0;
    size_t hi = std::size(kWords);
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        const std::string_view entry = kWords[mid].name;
        // Comparing the common prefix and then the length orders the names as std::string_view
        // does. For example, "ul" sorts before "uld" because the prefix is equal and it is
        // shorter. lo ends at the first entry not less than the name.
        const int c = std::memcmp(entry.data(), name, std::min(entry.size(), length));
        if (c < 0 || (c == 0 && entry.size() < length))
            lo = mid + 1;
        else
            hi = mid;
    }
    // The lower bound only names a candidate; length and bytes must match exactly, so "uldashx" is
    // unknown rather than "uldash".
    if (lo < std::size(kWords) && kWords[lo].name.size() == length &&
        std::memcmp(kWords[lo].name.data(), name, length) == 0)
        return kWords[lo];
    return kUnknownWord;
}

// Byte to character in Windows-1252; 0 for bytes that carry no visible character.
char16_t visibleWindows1252(uchar byte) {
    // Tab maps to 0 here too; byteChar handles a literal tab before calling this.
    const char16_t ch = windows1252Char(byte);
    return (ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) ? 0 : ch;
}

enum class FontKind : quint8 { Text, Symbol, Wingdings };

struct SymbolMapping {
    uchar byte;
    char16_t ch;
};

// Bullets, arrows and signs word processors take from the symbol fonts, as Unicode, so that they
// show with any font installed.
constexpr SymbolMapping kSymbolFont[] = {{0x2D, 0x2212}, {0xA7, 0x2663}, {0xA8, 0x2666}, {0xA9, 0x2665},
                                         {0xAA, 0x2660}, {0xAE, 0x2192}, {0xB0, 0x00B0}, {0xB1, 0x00B1},
                                         {0xB4, 0x00D7}, {0xB7, 0x2022}, {0xB8, 0x00F7}, {0xD7, 0x22C5},
                                         {0xDE, 0x21D2}, {0xE0, 0x25CA}};
constexpr SymbolMapping kWingdings[] = {{0x6C, 0x25CF}, {0x6E, 0x25A0}, {0x6F, 0x25A1},
                                        {0x71, 0x2751}, {0x75, 0x25C6}, {0x76, 0x2756},
                                        {0xA7, 0x25AA}, {0xD8, 0x27A2}, {0xFC, 0x2714}};

// 0 means the byte has no mapping, which is always so for a text font. Callers then fall back to
// Windows-1252 or keep the character they had.
char16_t symbolChar(FontKind kind, uchar b) {
    const auto find = [b](const auto& table) -> char16_t {
        for (const SymbolMapping& m : table) {
            if (m.byte == b)
                return m.ch;
        }
        return 0;
    };
    switch (kind) {
    case FontKind::Symbol:
        return find(kSymbolFont);
    case FontKind::Wingdings:
        return find(kWingdings);
    case FontKind::Text:
        break;
    }
    return 0;
}

// Where text and words go. Skip drops everything until its group closes, and Object drops all but
// a \result word. FontTable and FieldInstruction collect characters instead of showing them.
enum class Dest : quint8 { Text, Skip, FontTable, ColorTable, FieldInstruction, Object };

// Compared whole in appendToRun, so any difference, the link target included, starts a new run.
// The defaults are those \plain restores; 24 half-points is 12 pt.
struct CharProps {
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool hidden = false;
    QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
    QTextCharFormat::VerticalAlignment valign = QTextCharFormat::AlignNormal;
    QFont::Capitalization caps = QFont::MixedCase;
    int halfPoints = 24;
    int font = -1;      // -1: the document's default font
    int foreground = 0; // colour table index; 0 is "automatic"
    int background = 0;
    QString href;

    bool operator==(const CharProps&) const = default;
};

struct TabStop {
    int twips;
    QTextOption::TabType type;
};

struct ParaProps {
    Qt::Alignment align = Qt::AlignLeft;
    int left = 0; // twips
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    int lineSpacing = 0; // \sl: 0 single, > 0 at least / multiple, < 0 exactly
    bool lineMultiple = false;
    // The type set by \tqr, \tqc or \tqdec applies to the next \tx only, and \tx resets it to
    // left.
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    QList<TabStop> tabs;
};

struct State {
    CharProps chr;
    ParaProps para;
    Dest dest = Dest::Text;
    int unicodeSkip = 1;
};

struct FontEntry {
    QString name;
    FontKind kind = FontKind::Text;
};

struct Field {
    // The value of stack_.size() at \field, so the field is dropped once its group closes.
    qsizetype depth;
    QString instruction;
};

// Example: the default tab of 720 twips is 48 pixels.
qreal twipsToPixels(int twips) {
    return twips / 15.0; // 1440 twips per inch at 96 pixels per inch
}

int clampInt(qint64 v, int lo, int hi) {
    return int(std::clamp<qint64>(v, lo, hi));
}

// A control word's numeric parameter.
struct Parameter {
    bool given = false;
    qint64 value = 0;
    // Switches are on without a parameter and off with 0.
    bool on() const { return !given || value != 0; }
    int clamped(int lo, int hi) const { return clampInt(value, lo, hi); }
};

// What the formatting words set, one table per property.
constexpr std::pair<W, bool CharProps::*> kCharSwitches[] = {
    {W::Bold, &CharProps::bold},
    {W::Italic, &CharProps::italic},
    {W::Strike, &CharProps::strike},
    {W::Hidden, &CharProps::hidden},
};
constexpr std::pair<W, QTextCharFormat::UnderlineStyle> kUnderlines[] = {
    {W::Underline, QTextCharFormat::SingleUnderline},
    {W::UnderlineDotted, QTextCharFormat::DotLine},
    {W::UnderlineDashed, QTextCharFormat::DashUnderline},
    {W::UnderlineWave, QTextCharFormat::WaveUnderline},
};
constexpr std::pair<W, QTextCharFormat::VerticalAlignment> kVerticalAlignments[] = {
    {W::Super, QTextCharFormat::AlignSuperScript},
    {W::Sub, QTextCharFormat::AlignSubScript},
};
constexpr std::pair<W, QFont::Capitalization> kCapitalizations[] = {
    {W::Caps, QFont::AllUppercase},
    {W::SmallCaps, QFont::SmallCaps},
};
constexpr std::pair<W, Qt::AlignmentFlag> kAlignments[] = {
    {W::AlignLeft, Qt::AlignLeft},
    {W::AlignCenter, Qt::AlignHCenter},
    {W::AlignRight, Qt::AlignRight},
    {W::AlignJustify, Qt::AlignJustify},
};
// DelimiterTab is given a comma as its delimiter in applyBlockFormat, so \tqdec stops align on a
// comma.
constexpr std::pair<W, QTextOption::TabType> kTabTypes[] = {
    {W::TabRight, QTextOption::RightTab},
    {W::TabCenter, QTextOption::CenterTab},
    {W::TabDecimal, QTextOption::DelimiterTab},
};
// Paragraph measures in twips and the smallest value each takes (indents may be negative).
struct Measure {
    int ParaProps::*field;
    int lowest;
};
// lowest keeps spacing before and after non-negative, while indents and \sl may go down to
// -kMaxTwips; a negative \sl means an exact line height.
constexpr std::pair<W, Measure> kParagraphMeasures[] = {
    {W::LeftIndent, {&ParaProps::left, -kMaxTwips}},
    {W::RightIndent, {&ParaProps::right, -kMaxTwips}},
    {W::FirstIndent, {&ParaProps::first, -kMaxTwips}},
    {W::SpaceBefore, {&ParaProps::before, 0}},
    {W::SpaceAfter, {&ParaProps::after, 0}},
    {W::LineSpacing, {&ParaProps::lineSpacing, -kMaxTwips}},
};
// The index into colorComponents_ that each colour word fills.
constexpr std::pair<W, int> kColorComponents[] = {{W::Red, 0}, {W::Green, 1}, {W::Blue, 2}};

// The value a table gives the word, or nullptr when the table does not name it.
template <class Value, std::size_t N> const Value* valueFor(const std::pair<W, Value> (&table)[N], W word) {
    for (const auto& [key, value] : table) {
        if (key == word)
            return &value;
    }
    return nullptr;
}

// The target of a HYPERLINK field instruction: HYPERLINK "url" or HYPERLINK \l "bookmark".
QString hyperlinkTarget(const QString& instruction) {
    QString s = instruction.trimmed();
    if (!s.startsWith(u"HYPERLINK", Qt::CaseInsensitive))
        return {};
    s = s.mid(9);
    bool local = false;
    qsizetype i = 0;
    while (i < s.size()) {
        while (i < s.size() && s.at(i).isSpace())
            ++i;
        if (i >= s.size())
            break;
        // A switch such as \l or \o is stepped over together with its letter. Only \l changes the
        // result, marking a target inside the document.
        if (s.at(i) == u'\\') {
            local = local || (i + 1 < s.size() && s.at(i + 1) == u'l');
            i += 2;
            continue;
        }
        qsizetype endPos;
        QString token;
        // A quoted token runs to the closing quote, or to the end when that is missing; an
        // unquoted one runs to the next blank. Example: HYPERLINK \l "Anhang" gives "#Anhang".
        if (s.at(i) == u'"') {
            endPos = s.indexOf(u'"', i + 1);
            if (endPos < 0)
                endPos = s.size();
            token = s.mid(i + 1, endPos - i - 1);
        } else {
            endPos = i;
            while (endPos < s.size() && !s.at(endPos).isSpace())
                ++endPos;
            token = s.mid(i, endPos - i);
        }
        if (!token.isEmpty())
            return local ? QStringLiteral("#") + token : token;
        // An empty token ("") is passed over, and the search goes on after it.
        i = endPos + 1;
    }
    return {};
}

// Holds all reading state for one document and writes at a cursor that starts at the document's
// beginning; loadRtf makes one per load on a cleared document and runs it once.
class RtfParser {
public:
    // pos_ and end_ point into rtf's bytes, so rtf must outlive run().
    RtfParser(QTextDocument& doc, const QByteArray& rtf)
        : doc_(doc), cursor_(&doc), pos_(rtf.constData()), end_(rtf.constData() + rtf.size()) {}

    void run() {
        // One edit block surrounds all insertions and is closed only after the last run is
        // flushed.
        cursor_.beginEditBlock();
        // done_ stops reading at the end of the document group, so bytes after its closing brace
        // are ignored.
        while (pos_ < end_ && !done_) {
            const char c = *pos_++;
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                controlSequence();
                break;
            case '\r':
            case '\n':
                break; // line ends in RTF are only there to keep lines short
            default:
                textByte(uchar(c));
                break;
            }
        }
        flushRun();
        // A last paragraph without its own \par still gets its format.
        if (paraOpen_)
            applyBlockFormat();
        cursor_.endEditBlock();
        QTextOption option = doc_.defaultTextOption();
        // \deftab applies once, to the whole document, after all text is in.
        option.setTabStopDistance(twipsToPixels(defaultTab_));
        doc_.setDefaultTextOption(option);
    }

private:
    // --- Lexing ---------------------------------------------------------------------------

    void controlSequence() {
        // A backslash as the very last byte is dropped.
        if (pos_ >= end_)
            return;
        const char c = *pos_;
        // A non-letter after the backslash is a one-character control symbol such as \' or \~.
        if (!isLetter(c)) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        const char* start = pos_;
        while (pos_ < end_ && isLetter(*pos_))
            ++pos_;
        const WordEntry& word =
            pos_ - start > kMaxWordLength ? kUnknownWord : lookupWord(start, size_t(pos_ - start));
        bool negative = false;
        // A minus only counts when a digit follows, so in "\li-" the word has no parameter and the
        // "-" is left as text.
        if (pos_ + 1 < end_ && *pos_ == '-' && isDigit(pos_[1])) {
            negative = true;
            ++pos_;
        }
        bool hasParam = false;
        qint64 value = 0;
        while (pos_ < end_ && isDigit(*pos_)) {
            hasParam = true;
            // Saturates: "\fs99999999999" reads as 2147483647, which each handler then clamps to
            // its own range.
            value = std::min<qint64>(value * 10 + (*pos_ - '0'), kMaxParameter);
            ++pos_;
        }
        // Only one blank after a word is its delimiter; a second blank is text.
        if (pos_ < end_ && *pos_ == ' ')
            ++pos_;
        controlWord(word, {hasParam, negative ? -value : value});
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // True when the token is swallowed: a fallback character after \u, inside a group deeper
    // than the limit, or the first token after \* that does not name a destination this reader
    // fills.
    bool swallowed(bool namesFieldInstruction = false) {
        // A pending fallback is counted first, even inside a skipped or too-deep group. A \*
        // followed by anything but \fldinst makes the current group skipped.
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return true;
        }
        if (overflow_ > 0)
            return true;
        if (starPending_) {
            starPending_ = false;
            if (!namesFieldInstruction) {
                state_.dest = Dest::Skip;
                return true;
            }
        }
        return false;
    }

    // --- Groups ---------------------------------------------------------------------------

    void openGroup() {
        pendingSkip_ = 0;
        // A \* directly before a group marks the current group skipped. The pushed copy carries
        // Skip too, so the rest of the group stays skipped after the inner one closes.
        if (starPending_) {
            starPending_ = false;
            state_.dest = Dest::Skip;
        }
        // Past kMaxDepth only a count is kept, and swallowed() drops every token until the count
        // returns to zero.
        if (overflow_ > 0 || qsizetype(stack_.size()) >= kMaxDepth) {
            ++overflow_;
            return;
        }
        stack_.push_back(state_);
    }

    void closeGroup() {
        pendingSkip_ = 0;
        starPending_ = false;
        // A brace that closes a group beyond the limit only lowers the count and restores nothing.
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        // The last font entry in a group may lack its ";", so it is committed here before the
        // group's state is left.
        if (state_.dest == Dest::FontTable)
            commitFont();
        // The stack's bottom is the state from before the document's own brace, so a size of 1
        // means this brace closes the document group.
        if (stack_.size() <= 1) {
            // The document group ends; what follows is not part of the document. The state is
            // kept so that the last paragraph gets its own format.
            done_ = true;
            return;
        }
        state_ = stack_.back();
        stack_.pop_back();
        // Fields whose group has just closed are dropped, together with any fields opened deeper
        // inside it.
        while (!fields_.empty() && fields_.back().depth > qsizetype(stack_.size()))
            fields_.pop_back();
    }

    // --- Control symbols and words --------------------------------------------------------

    void controlSymbol(char c) {
        if (c == '\'') {
            // Two hex digits; a broken escape takes the digits it has and yields nothing.
            int value = 0;
            int digits = 0;
            // The digits are consumed before the swallow check, so a skipped \'hh still uses up
            // its digits and counts as one fallback character.
            while (digits < 2 && pos_ < end_ && hexDigitValue(*pos_) >= 0) {
                value = value * 16 + hexDigitValue(*pos_++);
                ++digits;
            }
            if (swallowed() || digits < 2)
                return;
            // raw is false, so an escaped ";" does not end a font or colour table entry.
            byteChar(uchar(value), false);
            return;
        }
        if (c == '*') {
            if (pendingSkip_ > 0) {
                --pendingSkip_;
                return;
            }
            // Inside a too-deep group \* is not recorded, because that group is dropped anyway.
            if (overflow_ == 0)
                starPending_ = true;
            return;
        }
        if (swallowed())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            putChar(char16_t(c));
            break;
        case '~':
            putChar(0x00A0);
            break;
        case '-':
            putChar(0x00AD);
            break;
        case '_':
            putChar(0x2011);
            break;
        case '\r':
        case '\n':
            endParagraph();
            break; // a backslash before a line end is \par
        case '\t':
            putChar(u'\t');
            break;
        default:
            break; // \: \| and the like have no text
        }
    }

    // A control word, read in the destination it appears in.
    void controlWord(const WordEntry& entry, Parameter param) {
        const W word = entry.word;
        // The bytes of \binN are passed over before anything else, even in a skipped group, so
        // they are never read as braces or text. The step stops at the end of the data.
        if (word == W::Binary && param.given && param.value > 0)
            pos_ += std::min<qint64>(param.value, end_ - pos_); // binary data is never text
        // \*\fldinst is the one starred word kept. In a skipped destination every word is ignored,
        // \par included.
        if (swallowed(word == W::FieldInstruction) || state_.dest == Dest::Skip)
            return;
        if (state_.dest == Dest::Object) {
            // Of an embedded object only its result shows.
            if (word == W::Result)
                state_.dest = Dest::Text;
            return;
        }
        // The first handler that claims the word wins; what none of them claims goes to textWord,
        // which ignores unknown words.
        if (destinationWord(word) || tableWord(word, param) || characterWord(word, param) ||
            paragraphWord(word, param))
            return;
        textWord(entry, param);
    }

    // Words that say where the following text goes.
    bool destinationWord(W word) {
        switch (word) {
        case W::SkipDestination:
            state_.dest = Dest::Skip;
            return true;
        case W::FontTable:
            state_.dest = Dest::FontTable;
            return true;
        case W::ColorTable:
            state_.dest = Dest::ColorTable;
            // Each \colortbl starts its components afresh, with -1 meaning not given.
            colorComponents_ = {-1, -1, -1};
            return true;
        case W::Object:
            state_.dest = Dest::Object;
            return true;
        case W::ListText:
        case W::Result:
            // List bullets (\listtext, \pntext) and an object's \result are shown as ordinary
            // text.
            state_.dest = Dest::Text;
            return true;
        case W::Field:
        case W::FieldInstruction:
        case W::FieldResult:
            fieldWord(word);
            return true;
        default:
            return false;
        }
    }

    // A field: its instruction is collected, its result shown; a HYPERLINK makes it a link.
    void fieldWord(W word) {
        if (word == W::Field) {
            const qsizetype depth = qsizetype(stack_.size());
            // A second \field in the same group reuses the entry and clears its instruction rather
            // than stacking another.
            if (!fields_.empty() && fields_.back().depth == depth)
                fields_.back().instruction.clear();
            else
                fields_.push_back({depth, {}});
        } else if (word == W::FieldInstruction) {
            // \fldinst outside any field is skipped; inside one it restarts the instruction text.
            state_.dest = fields_.empty() ? Dest::Skip : Dest::FieldInstruction;
            if (!fields_.empty())
                fields_.back().instruction.clear();
        } else {
            state_.dest = Dest::Text;
            if (!fields_.empty()) {
                const QString target = hyperlinkTarget(fields_.back().instruction);
                // href is set on the group's state, so the link ends when the \fldrslt group
                // closes. Only the innermost field's instruction is read.
                if (!target.isEmpty())
                    state_.chr.href = target;
            }
        }
    }

    // Entries of the font and colour tables and the document's defaults.
    bool tableWord(W word, Parameter param) {
        if (const int* component = valueFor(kColorComponents, word)) {
            // Components are stored in any destination; only a ";" in the colour table turns them
            // into a colour.
            colorComponents_[std::size_t(*component)] = param.clamped(0, 255);
            return true;
        }
        switch (word) {
        case W::Font:
            if (state_.dest == Dest::FontTable) {
                // A new \f in the table closes the previous entry, even one without its ";".
                commitFont();
                fontId_ = param.clamped(0, kMaxParameter);
                fontEntryOpen_ = true;
                fontSymbolCharset_ = false;
            } else {
                state_.chr.font = param.clamped(0, kMaxParameter);
            }
            return true;
        case W::FontCharset:
            if (state_.dest == Dest::FontTable)
                fontSymbolCharset_ = param.value == 2;
            return true;
        case W::DefaultTab:
            // \deftab without a positive parameter leaves the default of 720 twips.
            if (param.given && param.value > 0)
                defaultTab_ = param.clamped(1, kMaxTwips);
            return true;
        case W::DefaultFont:
            defaultFont_ = param.clamped(0, kMaxParameter);
            // A font index of -1 may now name another entry, so the version bump makes
            // currentFontKind look the font up again.
            ++fontsVersion_;
            return true;
        default:
            return false;
        }
    }

    // Character formatting.
    bool characterWord(W word, Parameter param) {
        // Switch words follow Parameter::on(). \fs without a parameter returns to 12 pt, and sizes
        // clamp to 2..kMaxHalfPoints half-points. Colour indexes clamp to the table limit.
        CharProps& chr = state_.chr;
        if (bool CharProps::*const* property = valueFor(kCharSwitches, word))
            chr.*(*property) = param.on();
        else if (const auto* style = valueFor(kUnderlines, word))
            chr.underline = param.on() ? *style : QTextCharFormat::NoUnderline;
        else if (const auto* valign = valueFor(kVerticalAlignments, word))
            chr.valign = param.on() ? *valign : QTextCharFormat::AlignNormal;
        else if (const auto* caps = valueFor(kCapitalizations, word))
            chr.caps = param.on() ? *caps : QFont::MixedCase;
        else if (word == W::UnderlineNone)
            chr.underline = QTextCharFormat::NoUnderline;
        else if (word == W::NoSuperSub)
            chr.valign = QTextCharFormat::AlignNormal;
        else if (word == W::FontSize)
            chr.halfPoints = param.given ? param.clamped(2, kMaxHalfPoints) : 24;
        else if (word == W::Foreground)
            chr.foreground = param.clamped(0, kMaxTableEntries);
        else if (word == W::Background)
            chr.background = param.clamped(0, kMaxTableEntries);
        else if (word == W::Plain)
            chr = CharProps{.href = chr.href}; // a link stays a link whatever its text looks like
        else
            return false;
        return true;
    }

    // Paragraph formatting.
    bool paragraphWord(W word, Parameter param) {
        ParaProps& para = state_.para;
        if (const auto* align = valueFor(kAlignments, word)) {
            para.align = *align;
        } else if (const Measure* measure = valueFor(kParagraphMeasures, word)) {
            // Example: \li-40000 clamps to -31680, and \sb-100 clamps to 0.
            para.*(measure->field) = param.clamped(measure->lowest, kMaxTwips);
        } else if (const auto* type = valueFor(kTabTypes, word)) {
            para.nextTabType = *type;
        } else if (word == W::TabStop) {
            // Stops beyond the 64th are dropped, but nextTabType is still reset so that a later
            // \tx does not inherit it.
            if (para.tabs.size() < kMaxTabStops)
                para.tabs.append({param.clamped(0, kMaxTwips), para.nextTabType});
            para.nextTabType = QTextOption::LeftTab;
        } else if (word == W::LineMultiple) {
            para.lineMultiple = param.on();
        } else if (word == W::Pard) {
            // \pard drops tab stops too, not only indents and spacing.
            para = ParaProps();
        } else {
            return false;
        }
        return true;
    }

    // Words that stand for text: characters, paragraph and cell ends, Unicode.
    void textWord(const WordEntry& entry, Parameter param) {
        switch (entry.word) {
        case W::Character:
            putChar(entry.character);
            break;
        case W::Par:
        case W::Row:
            // \row ends the paragraph that holds the row's cells.
            endParagraph();
            break;
        case W::Cell:
            // The tab goes in front of the next visible character, so cells read as tab-separated
            // text. No tab follows a row's last cell, because endParagraph clears the flag.
            if (state_.dest == Dest::Text)
                cellPending_ = true;
            break;
        case W::Unicode:
            unicodeChar(param.value);
            break;
        case W::UnicodeSkip:
            state_.unicodeSkip = param.clamped(0, kMaxParameter);
            break;
        default:
            break;
        }
    }

    void unicodeChar(qint64 param) {
        // Signed 16-bit in the file: negative values stand for code units from 0x8000 up.
        const qint64 unit = param < 0 ? param + 65536 : param;
        // Without a usable character the fallback is not skipped, so the file's substitute
        // characters show.
        if (unit <= 0 || unit > 0xFFFF)
            return; // unusable: show the fallback characters instead
        pendingSkip_ = state_.unicodeSkip;
        char16_t ch = char16_t(unit);
        if (ch >= 0xF000 && ch <= 0xF0FF) {
            // Symbol fonts' characters as Word maps them into the private use area.
            if (const char16_t mapped = symbolChar(currentFontKind(), uchar(ch & 0xFF)))
                ch = mapped;
        }
        if (ch < 0x20 && ch != u'\t')
            return;
        putChar(ch);
    }

    // --- Text ------------------------------------------------------------------------------

    void textByte(uchar b) {
        if (swallowed())
            return;
        byteChar(b, true);
    }

    // A byte of text, literal (raw) or written as \'hh.
    void byteChar(uchar b, bool raw) {
        switch (state_.dest) {
        case Dest::ColorTable:
            // In the colour table only a literal ";" counts, finishing an entry; other bytes are
            // ignored.
            if (raw && b == ';')
                commitColor();
            return;
        case Dest::FontTable:
            // Font names are collected through putChar, which appends only while an entry is open.
            if (raw && b == ';')
                commitFont();
            else if (const char16_t ch = visibleWindows1252(b))
                putChar(ch);
            return;
        case Dest::Skip:
        case Dest::Object:
            return;
        case Dest::Text:
        case Dest::FieldInstruction:
            break;
        }
        if (b == '\t') {
            putChar(u'\t');
            return;
        }
        // A symbol font's mapping is tried before Windows-1252, so its bytes show as the mapped
        // sign rather than as the Latin character of the same byte.
        char16_t ch = symbolChar(currentFontKind(), b);
        if (ch == 0)
            ch = visibleWindows1252(b);
        if (ch != 0)
            putChar(ch);
    }

    void putChar(char16_t ch) {
        // Characters are routed by destination before any filtering. Font names and field
        // instructions take them as they are, up to their length limits.
        switch (state_.dest) {
        case Dest::Text:
            break;
        case Dest::FontTable:
            if (fontEntryOpen_ && fontName_.size() < kMaxFontName)
                fontName_.append(QChar(ch));
            return;
        case Dest::FieldInstruction:
            if (!fields_.empty() && fields_.back().instruction.size() < kMaxFieldInstruction)
                fields_.back().instruction.append(QChar(ch));
            return;
        default:
            return;
        }
        // Hidden text (\v) is dropped, not stored as hidden.
        if (state_.chr.hidden)
            return;
        // A U+2029 would split the block, and only \par may end a paragraph, so it becomes a line
        // break within the paragraph.
        if (ch == QChar::ParagraphSeparator)
            ch = QChar::LineSeparator;
        // Characters the document reserves for its own structure, and controls, are no text.
        if ((ch < 0x20 && ch != u'\t') || (ch >= 0x7F && ch < 0xA0) || (ch >= 0xFDD0 && ch <= 0xFDEF) ||
            ch == QChar::ObjectReplacementCharacter || ch >= 0xFFFE)
            return;
        // The block is opened before the pending cell tab is added, so the tab lands in the new
        // paragraph.
        ensureParagraph();
        if (cellPending_) {
            cellPending_ = false;
            appendToRun(u'\t');
        }
        appendToRun(ch);
    }

    void appendToRun(char16_t ch) {
        // Consecutive characters with equal properties share one insertText call.
        if (!runOpen_ || !(runProps_ == state_.chr)) {
            flushRun();
            runProps_ = state_.chr;
            runOpen_ = true;
        }
        run_.append(QChar(ch));
    }

    void flushRun() {
        // The run is inserted at the cursor, which then stands after it. Its format comes from
        // runProps_, not from the current state.
        if (!run_.isEmpty())
            cursor_.insertText(run_, charFormat(runProps_));
        run_.clear();
        runOpen_ = false;
    }

    // --- Paragraphs ------------------------------------------------------------------------
    //
    // A paragraph takes the paragraph properties in force at its \par. The block for a paragraph
    // is only made once it has content or its own \par, so that the \par ending a document does
    // not leave an empty paragraph behind.

    void ensureParagraph() {
        // Only the first block exists from the start (paraOpen_ starts true); each later block is
        // inserted at its first character.
        if (paraOpen_)
            return;
        flushRun();
        cursor_.insertBlock();
        paraOpen_ = true;
    }

    void endParagraph() {
        // A \par in a font table, a field instruction or a skipped group is ignored.
        if (state_.dest != Dest::Text)
            return;
        cellPending_ = false;
        // A \par with no content since the last one inserts its own empty block. So "A\par\par B"
        // gives three paragraphs with an empty middle one, while "A\par}" leaves no empty block
        // behind.
        if (!paraOpen_) {
            flushRun();
            cursor_.insertBlock();
        }
        flushRun();
        // The block being ended gets the paragraph properties in force now, at its \par.
        applyBlockFormat();
        paraOpen_ = false;
    }

    void applyBlockFormat() {
        const ParaProps& p = state_.para;
        QTextBlockFormat f;
        f.setAlignment(p.align);
        f.setLeftMargin(twipsToPixels(p.left));
        f.setRightMargin(twipsToPixels(p.right));
        f.setTextIndent(twipsToPixels(p.first));
        f.setTopMargin(twipsToPixels(p.before));
        f.setBottomMargin(twipsToPixels(p.after));
        // Example: \sl360\slmult1 gives a 150% proportional height, \sl240 alone at least 16
        // pixels, and \sl-240 exactly 16 pixels.
        if (p.lineSpacing > 0 && p.lineMultiple)
            f.setLineHeight(p.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (p.lineSpacing > 0)
            f.setLineHeight(twipsToPixels(p.lineSpacing), QTextBlockFormat::MinimumHeight);
        else if (p.lineSpacing < 0)
            f.setLineHeight(twipsToPixels(-p.lineSpacing), QTextBlockFormat::FixedHeight);
        // Qt measures tab stops from where the first line starts, RTF from the page margin.
        const int lineStart = p.left + p.first;
        // Example: with \li720\fi-360 the line starts at 360, so \tx1080 becomes 720 twips, or 48
        // pixels, from it; a stop at or before 360 is dropped.
        QList<QTextOption::Tab> tabs;
        for (const TabStop& t : p.tabs) {
            if (t.twips > lineStart)
                tabs.append(QTextOption::Tab(twipsToPixels(t.twips - lineStart), t.type,
                                             t.type == QTextOption::DelimiterTab ? QChar(u',') : QChar()));
        }
        if (p.first < 0) {
            // A hanging indent (a list item) has a tab stop at the indent, as word processors
            // do, so that the text after the bullet's tab lines up with the following lines.
            const bool earlierStop = std::any_of(p.tabs.begin(), p.tabs.end(), [&](const TabStop& t) {
                // An explicit stop between the line start and the indent already serves the
                // bullet, so no stop is added.
                return t.twips > lineStart && t.twips < p.left;
            });
            if (!earlierStop)
                tabs.append(QTextOption::Tab(twipsToPixels(-p.first), QTextOption::LeftTab));
        }
        if (!tabs.isEmpty()) {
            // The added indent stop may lie before the explicit ones, so the list is sorted by
            // position.
            std::sort(tabs.begin(), tabs.end(), [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
                return a.position < b.position;
            });
            f.setTabPositions(tabs);
        }
        cursor_.setBlockFormat(f);
        // The block's own character format takes the character properties in force at \par.
        cursor_.setBlockCharFormat(charFormat(state_.chr));
    }

    // --- Formats ---------------------------------------------------------------------------

    const FontEntry* fontEntry(int index) const {
        // A negative index, the state before any \f, looks up the \deff font. An unknown index
        // gives nullptr, which callers treat as a plain text font.
        const auto it = fonts_.constFind(index < 0 ? defaultFont_ : index);
        return it == fonts_.constEnd() ? nullptr : &it.value();
    }

    FontKind currentFontKind() {
        // Asked for every byte of text; the font rarely changes between two.
        if (state_.chr.font != kindCacheFont_ || fontsVersion_ != kindCacheVersion_) {
            const FontEntry* font = fontEntry(state_.chr.font);
            kindCache_ = font ? font->kind : FontKind::Text;
            kindCacheFont_ = state_.chr.font;
            kindCacheVersion_ = fontsVersion_;
        }
        return kindCache_;
    }

    QColor color(int index) const {
        // Index 0 means "automatic" and an out-of-range index names no colour. Both give an
        // invalid QColor, so charFormat sets none. \cf1 names colors_[1], the table's second
        // entry.
        return index > 0 && index < colors_.size() ? colors_.at(index) : QColor();
    }

    QTextCharFormat charFormat(const CharProps& c) const {
        QTextCharFormat f;
        f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.italic);
        f.setFontStrikeOut(c.strike);
        f.setUnderlineStyle(c.underline);
        f.setVerticalAlignment(c.valign);
        f.setFontCapitalization(c.caps);
        // Half-points to points: \fs21 is 10.5 pt.
        f.setFontPointSize(c.halfPoints / 2.0);
        // Symbol fonts are not given: their characters are mapped to Unicode.
        if (const FontEntry* font = fontEntry(c.font);
            font && font->kind == FontKind::Text && !font->name.isEmpty())
            f.setFontFamilies(QStringList{font->name});
        if (const QColor fg = color(c.foreground); fg.isValid())
            f.setForeground(fg);
        if (const QColor bg = color(c.background); bg.isValid())
            f.setBackground(bg);
        if (!c.href.isEmpty()) {
            f.setAnchor(true);
            f.setAnchorHref(c.href);
        }
        return f;
    }

    void commitFont() {
        if (!fontEntryOpen_)
            return;
        fontEntryOpen_ = false;
        const QString name = fontName_.trimmed();
        fontName_.clear();
        // With the table full a new id is dropped, but an existing id may still be replaced.
        if (fonts_.size() >= kMaxTableEntries && !fonts_.contains(fontId_))
            return;
        FontEntry entry;
        entry.name = name;
        // Any name containing Wingdings counts as Wingdings, while Symbol must match the whole
        // name; charset 2 also makes a symbol font.
        if (name.contains(u"Wingdings", Qt::CaseInsensitive))
            entry.kind = FontKind::Wingdings;
        else if (fontSymbolCharset_ || name.compare(u"Symbol", Qt::CaseInsensitive) == 0)
            entry.kind = FontKind::Symbol;
        fontSymbolCharset_ = false;
        fonts_.insert(fontId_, entry);
        ++fontsVersion_;
    }

    void commitColor() {
        if (colors_.size() < kMaxTableEntries) {
            // An entry of only ";" has no component and stays an invalid colour, meaning
            // automatic. Missing components of a given colour are 0, so "\red255;" is (255, 0, 0).
            const bool given =
                colorComponents_[0] >= 0 || colorComponents_[1] >= 0 || colorComponents_[2] >= 0;
            colors_.append(given ? QColor(std::max(colorComponents_[0], 0), std::max(colorComponents_[1], 0),
                                          std::max(colorComponents_[2], 0))
                                 : QColor());
        }
        // The components are reset even when the table is full, so the next entry starts clean.
        colorComponents_ = {-1, -1, -1};
    }

    QTextDocument& doc_;
    QTextCursor cursor_;
    const char* pos_;
    const char* end_;
    bool done_ = false;

    State state_;
    std::vector<State> stack_;
    int overflow_ = 0;       // open groups beyond the depth limit
    qint64 pendingSkip_ = 0; // fallback characters still to skip after \u
    // Set by \* and cleared by the next token or brace.
    bool starPending_ = false;

    QString run_;
    CharProps runProps_;
    bool runOpen_ = false;
    bool paraOpen_ = true; // the document's first block is there from the start
    // Set by \cell; the tab it stands for is only inserted before a later visible character.
    bool cellPending_ = false;

    QHash<int, FontEntry> fonts_;
    int kindCacheFont_ = -2;
    quint64 fontsVersion_ = 0; // changes with the font table and the default font
    quint64 kindCacheVersion_ = ~quint64(0);
    FontKind kindCache_ = FontKind::Text;
    int defaultFont_ = 0;
    int defaultTab_ = 720; // twips between the tab stops a paragraph does not set
    // The id of the font table entry being collected; fontName_ and fontSymbolCharset_ belong to
    // it until commitFont.
    int fontId_ = 0;
    bool fontEntryOpen_ = false;
    bool fontSymbolCharset_ = false;
    QString fontName_;

    QList<QColor> colors_;
    // -1 marks a component not yet given for the colour entry being read.
    std::array<int, 3> colorComponents_{-1, -1, -1};

    // Open fields from outer to inner; only back() receives instruction text and supplies a link.
    std::vector<Field> fields_;
};

} // namespace

bool loadRtf(QTextDocument& doc, const QByteArray& rtf) {
    // Undo is off while loading, so neither the clear nor the inserted text becomes undoable; the
    // caller's setting is restored afterwards.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    // Only data that begins exactly with "{\rtf" is parsed; anything else leaves the document
    // empty and returns false.
    const bool isRtf = rtf.startsWith("{\\rtf");
    if (isRtf)
        RtfParser(doc, rtf).run();
    doc.setUndoRedoEnabled(undo);
    return isRtf;
}

bool loadRtfFile(QTextDocument& doc, const QString& path) {
    QFile file(path);
    // A file that cannot be opened also leaves the document cleared.
    if (!file.open(QIODevice::ReadOnly)) {
        doc.clear();
        return false;
    }
    // A read that yields no bytes is not RTF, so the result is false as well.
    return loadRtf(doc, file.readAll());
}

} // namespace lemo
