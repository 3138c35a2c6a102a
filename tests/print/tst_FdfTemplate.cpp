// The form-data template filled in one pass: every key replaced where it stands, values written
// in FDF syntax, read back by qpdf's parser.
#include "print/FdfTemplate.h"
#include "support/FdfCatalogue.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// Returns the template as separate lines without line ends, so each data row copies it and changes
// only the lines a value should alter: index 4 is Firma, 5 Doppelt, 6 Andere, 7 Geschlecht, 8 the
// empty line, 9 Dauer. Expected output keeps all fifteen lines, so the empty one must survive
// filling too.
QList<QByteArray> templateLines() {
    return {"%FDF-1.2",
            "%\xE2\xE3\xCF\xD3", // binary marker bytes
            "1 0 obj",
            "<< /FDF << /Fields [",
            "<< /T (Firma) /V (FName) >>",
            "<< /T (Doppelt) /V (FName und FName) >>",
            "<< /T (Andere) /V (fname FNAME) >>",
            "<< /T (Geschlecht) /V /genus_m >>",
            "",
            "<< /T (Dauer) /V /dauer42 >>",
            "] /F (lemo07.pdf) >> >>",
            "endobj",
            "trailer",
            "<< /Root 1 0 R >>",
            "%%EOF"};
}

// A template with every kind of placeholder the print-out fills.
QByteArray formData() {
    // Every field holds exactly one text key or state, joined with CR LF; the /F entry stands
    // before /Fields here, unlike in the line template.
    return crlfBytes(
        {"%FDF-1.2", "1 0 obj", "<< /FDF << /F (lemo07.pdf) /Fields [", "<< /T (firma) /V (FName) >>",
         "<< /T (zeit) /V (AZeitT) >>", "<< /T (sonst) /V (SV1) >>", "<< /T (geschlecht) /V /genus_m >>",
         "<< /T (box) /V /BVGB3 >>", "] >> >>", "endobj", "trailer", "<< /Root 1 0 R >>", "%%EOF"});
}

// The field values of FDF bytes as qpdf's parser reads them: name -> text or /state.
QMap<QString, QString> parsedFields(const QByteArray& fdf) {
    // Parses the bytes with qpdf and walks the /Fields array under /FDF, one map entry per field
    // dictionary.
    QPDFObjectHandle root = fdfCatalogue(fdf);
    QMap<QString, QString> fields;
    for (QPDFObjectHandle field : root.getKey("/FDF").getKey("/Fields").aitems()) {
        QPDFObjectHandle v = field.getKey("/V");
        // Names keep their leading slash from getName, so states compare as "/genus_w"; strings
        // are decoded by getUTF8Value, including the UTF-16BE form. A second field with the same
        // /T would replace the first in the map.
        fields.insert(QString::fromStdString(field.getKey("/T").getUTF8Value()),
                      v.isName() ? QString::fromStdString(v.getName())
                                 : QString::fromStdString(v.getUTF8Value()));
    }
    return fields;
}

} // namespace

class tst_FdfTemplate : public QObject {
    Q_OBJECT

private slots:
    void fill_data();
    void fill();
    void lineEndsBecomeCrLf();
    void longestKeyFirst_data();
    void longestKeyFirst();
    void states_data();
    void states();
    void onePass_data();
    void onePass();
    void stringEscaping_data();
    void stringEscaping();
    void nameEscaping_data();
    void nameEscaping();
    void typedTextCannotChangeTheSyntax();
    void fileStaysAscii();
};

void tst_FdfTemplate::fill_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<QByteArray>>("lines");

    QList<QByteArray> name = templateLines();
    // Outside plain ASCII a string turns into UTF-16BE behind FE FF, in octal escapes.
    const QByteArray bom = "\\376\\377";
    // Each UTF-16 unit is written high byte first: ASCII letters appear as themselves after \000,
    // and ü (U+00FC) becomes \000\374.
    const QByteArray mueller = "\\000M\\000\\374\\000l\\000l\\000e\\000r";
    name[4] = "<< /T (Firma) /V (" + bom + mueller + ") >>";
    // Once any character leaves ASCII the whole string is re-encoded, so the " und " between the
    // two replacements is written in UTF-16 as well.
    name[5] = "<< /T (Doppelt) /V (" + bom + mueller + "\\000 \\000u\\000n\\000d\\000 " + mueller + ") >>";
    // Line 7 holds the key in other letter cases only and stays as it is.
    QTest::newRow("both occurrences, umlaut") << u"FName"_s << u"Müller"_s << name;

    QList<QByteArray> plain = templateLines();
    // An ampersand needs no escape inside a PDF string, so the value stays readable.
    plain[4] = "<< /T (Firma) /V (Holz & Co) >>";
    plain[5] = "<< /T (Doppelt) /V (Holz & Co und Holz & Co) >>";
    QTest::newRow("plain ASCII stays readable") << u"FName"_s << u"Holz & Co"_s << plain;

    QList<QByteArray> removed = templateLines();
    // An empty value for a state key writes the state /Off rather than an empty name.
    removed[7] = "<< /T (Geschlecht) /V /Off >>";
    QTest::newRow("empty state becomes the off state") << u"genus_m"_s << QString() << removed;

    QList<QByteArray> state = templateLines();
    state[9] = "<< /T (Dauer) /V /Off >>";
    QTest::newRow("state name") << u"dauer42"_s << u"Off"_s << state;

    QList<QByteArray> again = templateLines();
    // The value contains the key twice; it must appear verbatim, because replaced text is never
    // searched again.
    again[4] = "<< /T (Firma) /V (FName FName) >>";
    again[5] = "<< /T (Doppelt) /V (FName FName und FName FName) >>";
    QTest::newRow("inserted text is not searched again") << u"FName"_s << u"FName FName"_s << again;

    // Matching is case-sensitive: only "FNAME" on the Andere line changes, while "fname" there and
    // every "FName" stay.
    QTest::newRow("key only in another case") << u"FNAME"_s << u"x"_s << []() {
        QList<QByteArray> lines = templateLines();
        lines[6] = "<< /T (Andere) /V (fname x) >>";
        return lines;
    }();
    // A key that occurs nowhere leaves the template byte for byte, apart from line ends.
    QTest::newRow("key nowhere") << u"Schulab1"_s << u"Schulab2"_s << templateLines();
}

void tst_FdfTemplate::fill() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QList<QByteArray>, lines);
    // Same number of lines, ends with CR LF.
    QCOMPARE(fillFdfBytes(crlfBytes(templateLines()), {{key, value}}), crlfBytes(lines));
}

// Other line ends and no final line end: the filled file has CR LF throughout, even where no key stood.
void tst_FdfTemplate::lineEndsBecomeCrLf() {
    // The input uses bare LF with no line end after %%EOF; the output still ends every line, the
    // last included, with CR LF.
    QCOMPARE(fillFdfBytes(templateLines().join("\n"), {{u"Schulab1"_s, u"Schulab1"_s}}),
             crlfBytes(templateLines()));
}

void tst_FdfTemplate::longestKeyFirst_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filled");
    // Numbered keys where one is the start of another.
    QTest::newRow("longer key") << u"UW12"_s << u"zwölf"_s;
    QTest::newRow("shorter key") << u"UW1"_s << u"eins"_s;
    // At the first position both UW12 and UW1 match and the longer wins; otherwise the result
    // would read "eins2 eins".
    QTest::newRow("both, longer first") << u"UW12 UW1"_s << u"zwölf eins"_s;
    // "UW1/" matches only UW1, then "UW12" must win at its own position, giving "eins/zwölf" and
    // not "eins/eins2".
    QTest::newRow("both, shorter first") << u"UW1/UW12"_s << u"eins/zwölf"_s;
    // All three keys start here; anything but the longest would leave "eins23" or "zwölf3".
    QTest::newRow("longest of three") << u"UW123"_s << u"hundert"_s;
    // The text is shorter than every key, so nothing matches.
    QTest::newRow("no key") << u"UW"_s << u"UW"_s;
}

// Where keys start at one place, the longest wins, in texts and in the written file alike.
void tst_FdfTemplate::longestKeyFirst() {
    QFETCH(QString, text);
    QFETCH(QString, filled);
    const FdfValues values{{u"UW1"_s, u"eins"_s}, {u"UW12"_s, u"zwölf"_s}, {u"UW123"_s, u"hundert"_s}};
    QCOMPARE(filledText(text, values), filled);
    // A minimal one-field FDF whose value is written through fdfString, so the file path is
    // checked against filledText with the same keys.
    const QByteArray fdf = "%FDF-1.2\r\n1 0 obj << /FDF << /Fields [ << /T (f) /V " + fdfString(text) +
                           " >> ] >> >> endobj\r\ntrailer << /Root 1 0 R >>\r\n%%EOF\r\n";
    // The filled bytes, read back by qpdf, must give the same text as the direct substitution.
    QCOMPARE(parsedFields(fillFdfBytes(fdf, values)).value(u"f"_s), filled);
}

void tst_FdfTemplate::states_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("another state") << u"genus_m"_s << u"genus_w"_s << QByteArray("/genus_w");
    QTest::newRow("empty is off") << u"Ausbild_Gen_m"_s << u"Off"_s << QByteArray("/Off");
    QTest::newRow("off") << u"BVGB3"_s << u"Off"_s << QByteArray("/Off");
    // A state not among the values is written back unchanged.
    QTest::newRow("no value keeps the state") << u"dauer42"_s << u"dauer42"_s << QByteArray("/dauer42");
}

// The finished contract's state and the written one are the same.
void tst_FdfTemplate::states() {
    QFETCH(QString, state);
    QFETCH(QString, filled);
    QFETCH(QByteArray, written);
    // The text key FName is included to show that it has no effect on states.
    const FdfValues values{{u"genus_m"_s, u"genus_w"_s},
                           {u"Ausbild_Gen_m"_s, QString()},
                           {u"BVGB3"_s, u"Off"_s},
                           {u"FName"_s, u"x"_s}};
    QCOMPARE(filledState(state, values), filled);
    // A single line with no header or trailer is still filled line by line, and gains a CR LF at
    // its end.
    const QByteArray fdf = "<< /T (f) /V /" + state.toLatin1() + " >>";
    QCOMPARE(fillFdfBytes(fdf, values), "<< /T (f) /V " + written + " >>\r\n");
}

void tst_FdfTemplate::onePass_data() {
    QTest::addColumn<QString>("company");
    // Each company name contains another key or state; filling in several passes would turn it
    // into "keine", "8" or genus_w inside the firma field.
    QTest::newRow("later key SV1") << u"SV1 Sportverein"_s;
    QTest::newRow("later key AZeitT") << u"AZeitT Bau"_s;
    QTest::newRow("later state genus_m") << u"Bau genus_m"_s;
    QTest::newRow("box state") << u"BVGB3 GmbH"_s;
}

// A value is written as typed, whatever keys it holds.
void tst_FdfTemplate::onePass() {
    QFETCH(QString, company);
    const QByteArray filled = fillFdfBytes(formData(), {{u"FName"_s, company},
                                                        {u"AZeitT"_s, u"8"_s},
                                                        {u"SV1"_s, u"keine"_s},
                                                        {u"genus_m"_s, u"genus_w"_s},
                                                        {u"BVGB3"_s, u"Off"_s}});
    const QMap<QString, QString> fields = parsedFields(filled);
    QCOMPARE(fields.value(u"firma"_s), company);
    QCOMPARE(fields.value(u"zeit"_s), u"8"_s);
    QCOMPARE(fields.value(u"sonst"_s), u"keine"_s);
    QCOMPARE(fields.value(u"geschlecht"_s), u"/genus_w"_s);
    QCOMPARE(fields.value(u"box"_s), u"/Off"_s);
}

void tst_FdfTemplate::stringEscaping_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("fdf");
    QTest::newRow("plain") << u"Holz & Co. 12/3"_s << QByteArray("(Holz & Co. 12/3)");
    QTest::newRow("empty") << QString() << QByteArray("()");
    // Every parenthesis is escaped, whether balanced or not.
    QTest::newRow("parentheses") << u"Bau (Nord) GmbH)"_s << QByteArray("(Bau \\(Nord\\) GmbH\\))");
    QTest::newRow("backslash") << u"C:\\Akten\\"_s << QByteArray("(C:\\\\Akten\\\\)");
    // CR, LF and tab become the escapes \r, \n and \t, so no raw line end enters the string.
    QTest::newRow("line breaks and tab")
        << u"eins\r\nzwei\ndrei\tvier"_s << QByteArray("(eins\\r\\nzwei\\ndrei\\tvier)");
    QTest::newRow("umlaut") << u"Bäcker"_s
                            << QByteArray("(\\376\\377\\000B\\000\\344\\000c\\000k\\000e\\000r)");
    // The euro sign is U+20AC: its high byte 0x20 is a space and is written as itself, its low
    // byte as \254, then ")" as \000\).
    QTest::newRow("euro and parenthesis") << u"€)"_s << QByteArray("(\\376\\377 \\254\\000\\))");
    // Ł is U+0141: its high byte is \001 and its low byte 0x41 is written as "A"; ó is \000\363.
    QTest::newRow("polish") << u"Łukasz Wójcik"_s
                            << QByteArray("(\\376\\377\\001A\\000u\\000k\\000a\\000s\\000z\\000 "
                                          "\\000W\\000\\363\\000j\\000c\\000i\\000k)");
    // An empty expectation skips the exact comparison; only the printable-ASCII and round-trip
    // checks run.
    QTest::newRow("vietnamese") << u"Nguyễn Thị Lan"_s << QByteArray();
    QTest::newRow("turkish") << u"Şahin Yılmaz"_s << QByteArray();
    // A control character also switches to UTF-16, with the byte written as an octal escape
    // instead of raw.
    QTest::newRow("control character") << u"a\u0001b"_s << QByteArray("(\\376\\377\\000a\\000\\001\\000b)");
}

void tst_FdfTemplate::stringEscaping() {
    QFETCH(QString, text);
    QFETCH(QByteArray, fdf);
    const QByteArray written = fdfString(text);
    if (!fdf.isEmpty())
        QCOMPARE(written, fdf);
    // Every written byte must lie in 0x20–0x7E, so no raw control, line-end or high byte reaches
    // the file.
    for (const char c : written)
        QVERIFY2(static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F,
                 written.constData());
    // An independent reader gets the text back exactly.
    QCOMPARE(QString::fromStdString(QPDFObjectHandle::parse(written.toStdString()).getUTF8Value()), text);
}

void tst_FdfTemplate::nameEscaping_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("fdf");
    QTest::newRow("state") << u"genus_w"_s << QByteArray("/genus_w");
    QTest::newRow("empty is off") << QString() << QByteArray("/Off");
    // Space, slash, hash and parentheses each become # and two hex digits.
    QTest::newRow("delimiters") << u"a b/c#(d)"_s << QByteArray("/a#20b#2Fc#23#28d#29");
    // Non-ASCII text is written as its UTF-8 bytes, each #-escaped.
    QTest::newRow("umlaut") << u"Ä"_s << QByteArray("/#C3#84");
}

void tst_FdfTemplate::nameEscaping() {
    QFETCH(QString, text);
    QFETCH(QByteArray, fdf);
    QCOMPARE(fdfName(text), fdf);
    QVERIFY(QPDFObjectHandle::parse(fdf.toStdString()).isName());
}

// Hostile text stays one value of one field.
void tst_FdfTemplate::typedTextCannotChangeTheSyntax() {
    // The text tries to close the string and open a new field named "neu".
    const QString hostile = u"x) /V (y) >> << /T (neu) /V (z"_s;
    const QByteArray filled = fillFdfBytes(
        formData(), {{u"FName"_s, hostile}, {u"genus_m"_s, u"x /T (neu)"_s}, {u"SV1"_s, u"\\"_s}});
    const QMap<QString, QString> fields = parsedFields(filled);
    // Exactly the five original names in the map's sorted order; an injected field would add
    // "neu".
    QCOMPARE(fields.keys(), (QStringList{u"box"_s, u"firma"_s, u"geschlecht"_s, u"sonst"_s, u"zeit"_s}));
    QCOMPARE(fields.value(u"firma"_s), hostile);
    QCOMPARE(fields.value(u"sonst"_s), u"\\"_s);
    // The whole state text comes back as one name, with the slash added by the name syntax.
    QCOMPARE(fields.value(u"geschlecht"_s), u"/x /T (neu)"_s);
}

// However far the values leave Windows-1252, the file stays ASCII: no UTF-8, no byte-order mark.
void tst_FdfTemplate::fileStaysAscii() {
    const QByteArray bytes =
        fillFdfBytes(formData(), {{u"FName"_s, u"Nguyễn Thị Lan – Şahin Yılmaz"_s}, {u"SV1"_s, u"Müller"_s}});
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    for (const char c : bytes)
        QVERIFY(static_cast<unsigned char>(c) < 0x80);
    // The CR LF rule holds for the last line of a filled file as well.
    QVERIFY(bytes.endsWith("%%EOF\r\n"));
    QCOMPARE(parsedFields(bytes).value(u"firma"_s), u"Nguyễn Thị Lan – Şahin Yılmaz"_s);
    QCOMPARE(parsedFields(bytes).value(u"sonst"_s), u"Müller"_s);
}

QTEST_GUILESS_MAIN(tst_FdfTemplate)
#include "tst_FdfTemplate.moc"
