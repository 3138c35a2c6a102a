// The help text and the six field hints ship as hand-written RTF in the program folder. Any RTF
// viewer must be able to read them, and read through the program's own RTF reader, as the help
// and hint windows show them, they must say what the user relies on.
#include "richtext/RtfReader.h"
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

namespace {

// Checks the hand-written RTF help and hint files in the built program folder. Three byte-level
// checkers test brace nesting, ASCII-only bytes and sound \' hex escapes, and
// checkersCatchBrokenRtf first proves them on small hand-made samples, so a pass on the real files
// means something. plainText then reads each file through lemo::loadRtf, as the windows do, and
// collapses its white space. That text must contain required phrases, stay within a word-count
// range and state no euro amounts. shippedFiles supplies the seven files that feed the file-driven
// rows.
QString shippedPath(const QString& rel) {
    return lemo::test::builtProgramFile(rel);
}

// First structural fault of the group nesting, empty when the document is one balanced group.
// Escaped braces (\{ \}) and escaped backslashes (\\) are text, not structure.
QString braceFault(const QByteArray& rtf) {
    // depth counts open groups. closed turns true when depth returns to zero, and after that only
    // white space may follow.
    int depth = 0;
    bool closed = false;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (closed) {
            if (c == '\r' || c == '\n' || c == ' ' || c == '\t')
                continue;
            // For example, in "{\rtf1 a} b" the closing brace at byte 8 brings depth to 0, the
            // blank at 9 is skipped, and 'b' at byte 10 is reported.
            return u"text after the outermost group at byte %1"_s.arg(i);
        }
        if (c == '\\') {
            ++i; // the escaped character, or the first letter of a control word
            continue;
        }
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth < 0)
                return u"unmatched } at byte %1"_s.arg(i);
            closed = depth == 0;
        }
    }
    if (depth > 0)
        return u"%1 group(s) left open"_s.arg(depth);
    // Also the result for empty input, which never opens a group.
    if (!closed)
        return u"no group at all"_s;
    return {};
}

// Offset of the first byte that is neither printable ASCII nor CR, LF or tab; -1 when none.
qsizetype firstNonAsciiByte(const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        // Bytes above 0x7f, DEL, and control bytes other than CR, LF and tab all count as faults.
        if (b >= 0x80 || (b < 0x20 && b != '\r' && b != '\n' && b != '\t') || b == 0x7f)
            return i;
    }
    return -1;
}

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Offset of the first \' escape not followed by two hex digits; -1 when all are sound.
qsizetype firstBadHexEscape(const QByteArray& rtf) {
    // The loop stops one byte early, so a lone backslash at the very end is never examined.
    for (qsizetype i = 0; i + 1 < rtf.size(); ++i) {
        if (rtf.at(i) != '\\')
            continue;
        // For example, "\'e}" has only 'e' and '}' after the quote; '}' is not hex, so the
        // escape's offset is returned.
        if (rtf.at(i + 1) == '\'' && (i + 3 >= rtf.size() || !isHex(rtf.at(i + 2)) || !isHex(rtf.at(i + 3))))
            return i;
        ++i; // skip the escaped character so that \\' is not taken for an escape
    }
    return -1;
}

// The text the help and hint windows show, all runs of white space as one blank.
QString plainText(const QByteArray& rtf) {
    // A parse failure yields an empty string. Callers treat empty as failure, so a broken file
    // cannot pass the phrase or amount checks.
    QTextDocument doc;
    if (!lemo::loadRtf(doc, rtf))
        return {};
    // Collapsing white space lets a phrase match even where the RTF source breaks it across lines.
    return doc.toPlainText().simplified();
}

qsizetype wordCount(const QString& text) {
    // Counts runs of word characters. "Vertragsdaten - Seite 1" gives 3, because the hyphen is not
    // a word character.
    static const QRegularExpression word(u"[\\w\\d]+"_s);
    qsizetype n = 0;
    for (auto it = word.globalMatch(text); it.hasNext(); it.next())
        ++n;
    return n;
}

const QStringList& shippedFiles() {
    // Paths are relative to the program folder: the help text first, then the six hints under
    // hinweise/.
    static const QStringList files = {
        u"Hilfe.rtf"_s,          u"hinweise/g_vert.rtf"_s, u"hinweise/verk.rtf"_s, u"hinweise/urlaub.rtf"_s,
        u"hinweise/sonst.rtf"_s, u"hinweise/averg.rtf"_s,  u"hinweise/arzt.rtf"_s,
    };
    return files;
}

} // namespace

class tst_ShippedTexts : public QObject {
    Q_OBJECT

private slots:
    void checkersCatchBrokenRtf_data();
    void checkersCatchBrokenRtf();

    void wellFormed_data();
    void wellFormed();
    void saysWhatTheUserNeeds_data();
    void saysWhatTheUserNeeds();
    void fitsItsWindow_data();
    void fitsItsWindow();
    void statesNoEuroAmounts_data();
    void statesNoEuroAmounts();
};

void tst_ShippedTexts::checkersCatchBrokenRtf_data() {
    // Each row gives a sample and the expected verdict of each of the three checkers.
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("balanced");
    QTest::addColumn<bool>("escapesSound");
    QTest::addColumn<bool>("asciiOnly");

    // A nested group and a valid escape, followed by a CR LF line ending, which is allowed after
    // the outer group.
    QTest::newRow("sound") << QByteArray("{\\rtf1 {\\b a}\\'e4}\r\n") << true << true << true;
    QTest::newRow("group left open") << QByteArray("{\\rtf1 {\\b a}") << false << true << true;
    QTest::newRow("stray closing brace") << QByteArray("{\\rtf1 a}}") << false << true << true;
    QTest::newRow("text after the document") << QByteArray("{\\rtf1 a} b") << false << true << true;
    QTest::newRow("escaped braces are text") << QByteArray("{\\rtf1 \\{ \\}}") << true << true << true;
    // "\\" is text, so the first brace closes the document and the second counts as text after it.
    QTest::newRow("escaped backslash before brace") << QByteArray("{\\rtf1 \\\\}}") << false << true << true;
    QTest::newRow("short hex escape") << QByteArray("{\\rtf1 \\'e}") << true << false << true;
    QTest::newRow("hex escape not hex") << QByteArray("{\\rtf1 \\'zz}") << true << false << true;
    // Here the quote follows an escaped backslash, so it is not read as a hex escape.
    QTest::newRow("escaped backslash then quote") << QByteArray("{\\rtf1 \\\\'}") << true << true << true;
    // The literal is split so that the 'e' is not taken into the preceding \x escape, which C++
    // would otherwise extend.
    QTest::newRow("raw umlaut") << QByteArray("{\\rtf1 Gr\xfc\xdf"
                                              "e}")
                                << true << true << false;
    QTest::newRow("control byte") << QByteArray("{\\rtf1 a\x01}") << true << true << false;
}

void tst_ShippedTexts::checkersCatchBrokenRtf() {
    QFETCH(QByteArray, rtf);
    QFETCH(bool, balanced);
    QFETCH(bool, escapesSound);
    QFETCH(bool, asciiOnly);
    QCOMPARE(braceFault(rtf).isEmpty(), balanced);
    QCOMPARE(firstBadHexEscape(rtf) < 0, escapesSound);
    QCOMPARE(firstNonAsciiByte(rtf) < 0, asciiOnly);
}

void tst_ShippedTexts::wellFormed_data() {
    QTest::addColumn<QString>("file");
    for (const QString& file : shippedFiles())
        QTest::newRow(qPrintable(file)) << file;
}

void tst_ShippedTexts::wellFormed() {
    QFETCH(QString, file);
    const QByteArray rtf = lemo::test::readBytes(shippedPath(file));
    QVERIFY2(!rtf.isEmpty(), qPrintable(shippedPath(file) + u" is missing or empty"_s));
    // The header must declare code page 1252, so viewers have a defined meaning for the \'
    // escapes.
    QVERIFY2(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"), rtf.left(40).constData());
    const QString fault = braceFault(rtf);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const qsizetype nonAscii = firstNonAsciiByte(rtf);
    QVERIFY2(nonAscii < 0, qPrintable(u"non-ASCII byte at %1"_s.arg(nonAscii)));
    const qsizetype badEscape = firstBadHexEscape(rtf);
    QVERIFY2(badEscape < 0, qPrintable(u"bad \\' escape at %1"_s.arg(badEscape)));
}

void tst_ShippedTexts::saysWhatTheUserNeeds_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("phrases");

    // Phrases are matched literally against the collapsed text, typographic quotes included.
    QTest::newRow("help") << u"Hilfe.rtf"_s
                          << QStringList{
                                 u"Daten zum Ausbildenden (Betrieb)"_s,
                                 u"Daten zum Auszubildenden (Lehrling)"_s,
                                 u"Vertragsdaten - Seite 1"_s,
                                 u"Vertragsdaten - Seite 2"_s,
                                 u"Antragsdaten - Seite 1"_s,
                                 u"Antragsdaten - Seite 2"_s,
                                 u"Pflichtfelder tragen einen Stern (*)"_s,
                                 u"„Fehlende Angaben“"_s,
                                 u"„Eingabefehler:“"_s,
                                 u"„Neuer Vertrag“"_s,
                                 u"„Vertrag laden“"_s,
                                 u"„Vertrag drucken“"_s,
                                 u"„Aktualisieren“"_s,
                                 u"„Beenden“"_s,
                                 u"„Weiter“"_s,
                                 u"„Zurück“"_s,
                                 u"Fragezeichen"_s,
                                 u"Kalender"_s,
                                 u"„Vorlage laden“"_s,
                                 u"„Vorlage speichern“"_s,
                                 u"Ordner „betrieb“"_s,
                                 u"„Vertrag speichern“"_s,
                                 u"Ordner „vertrag“"_s,
                                 u".lemo"_s,
                                 u"„Vertrag erstellen“"_s,
                                 u"„Neu“"_s,
                                 u"tt.mm.jjjj"_s,
                             };
    QTest::newRow("legal representative")
        << u"hinweise/g_vert.rtf"_s << QStringList{u"18 Jahre"_s,
                                                   u"gesetzlichen Vertreter"_s,
                                                   u"beide Eltern gemeinsam"_s,
                                                   u"alleinige Sorgerecht"_s,
                                                   u"Vormund"_s,
                                                   u"unterschreiben"_s,
                                                   u"Telefonnummer"_s,
                                                   u"automatisch"_s};
    QTest::newRow("shortening") << u"hinweise/verk.rtf"_s
                                << QStringList{u"§ 8 Berufsbildungsgesetz"_s,
                                               u"Handwerksordnung"_s,
                                               u"gemeinsamen Antrag"_s,
                                               u"Ausbildungsziel"_s,
                                               u"vorherige Berufsausbildung"_s,
                                               u"Fachhochschulreife"_s,
                                               u"Abitur"_s,
                                               u"Lebensalter"_s,
                                               u"„Verkürzungsgrund:“"_s};
    QTest::newRow("vacation") << u"hinweise/urlaub.rtf"_s
                              << QStringList{u"§ 19 Jugendarbeitsschutzgesetz"_s,
                                             u"30 Werktage, wenn der Jugendliche zu Beginn des "
                                             "Kalenderjahres noch nicht 16 Jahre"_s,
                                             u"27 Werktage, wenn er noch nicht 17 Jahre"_s,
                                             u"25 Werktage, wenn er noch nicht 18 Jahre"_s,
                                             u"Bundesurlaubsgesetz"_s,
                                             u"mindestens 24 Werktage"_s,
                                             u"Arbeitstage"_s,
                                             u"Zwölftel"_s};
    QTest::newRow("other agreements")
        << u"hinweise/sonst.rtf"_s
        << QStringList{u"§ 12 Berufsbildungsgesetz"_s,        u"nichtig"_s,
                       u"Zahlung des Auszubildenden"_s,       u"Vertragsstrafen"_s,
                       u"Schadensersatz in Pauschbeträgen"_s, u"Erlaubt sind zum Beispiel"_s};
    QTest::newRow("allowance") << u"hinweise/averg.rtf"_s << QStringList{u"§ 17 Berufsbildungsgesetz"_s,
                                                                         u"angemessene Vergütung"_s,
                                                                         u"mindestens jährlich"_s,
                                                                         u"Mindestausbildungsvergütung"_s,
                                                                         u"Tarifvertrag"_s,
                                                                         u"höher ist als das vorherige"_s,
                                                                         u"späteres Ausbildungsjahr"_s,
                                                                         u"Handwerkskammer"_s};
    QTest::newRow("medical examination") << u"hinweise/arzt.rtf"_s
                                         << QStringList{u"§ 32 Jugendarbeitsschutzgesetz"_s,
                                                        u"14 Monate"_s,
                                                        u"Erstuntersuchung"_s,
                                                        u"Bescheinigung"_s,
                                                        u"Nachuntersuchung"_s,
                                                        u"§ 33 Jugendarbeitsschutzgesetz"_s,
                                                        u"18 Jahre"_s};
}

void tst_ShippedTexts::saysWhatTheUserNeeds() {
    QFETCH(QString, file);
    QFETCH(QStringList, phrases);
    // Reads the file the same way the windows show it, not as raw bytes.
    const QString text = plainText(lemo::test::readBytes(shippedPath(file)));
    QVERIFY2(!text.isEmpty(), qPrintable(file));
    for (const QString& phrase : phrases)
        QVERIFY2(text.contains(phrase), qPrintable(file + u" does not say: "_s + phrase));
}

void tst_ShippedTexts::fitsItsWindow_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("minWords");
    QTest::addColumn<int>("maxWords");
    for (const QString& file : shippedFiles()) {
        // The help text covers every page, so it gets a far larger range (800 to 1600 words) than
        // a hint (80 to 220).
        if (file == u"Hilfe.rtf"_s)
            QTest::newRow(qPrintable(file)) << file << 800 << 1600;
        else
            QTest::newRow(qPrintable(file)) << file << 80 << 220;
    }
}

// A hint is read in a small window; the help text covers every page.
void tst_ShippedTexts::fitsItsWindow() {
    QFETCH(QString, file);
    QFETCH(int, minWords);
    QFETCH(int, maxWords);
    const qsizetype words = wordCount(plainText(lemo::test::readBytes(shippedPath(file))));
    QVERIFY2(words >= minWords && words <= maxWords, qPrintable(u"%1 has %2 words"_s.arg(file).arg(words)));
}

void tst_ShippedTexts::statesNoEuroAmounts_data() {
    // Reuses the one-row-per-shipped-file table.
    wellFormed_data();
}

// Statutory amounts change every year; the texts refer the user to the chamber instead.
void tst_ShippedTexts::statesNoEuroAmounts() {
    QFETCH(QString, file);
    // Matches a digit, then more digits, dots or commas, optional space, then €, or Euro or EUR as
    // a whole word. "1.000,00 €" and "650 Euro" match; "Euros" does not, because \b fails before
    // the s.
    static const QRegularExpression amount(u"\\d[\\d.,]*\\s*(€|Euro\\b|EUR\\b)"_s);
    const QString text = plainText(lemo::test::readBytes(shippedPath(file)));
    QVERIFY(!text.isEmpty());
    const QRegularExpressionMatch m = amount.match(text);
    // On failure the message names the amount found; captured() is empty when nothing matched.
    QVERIFY2(!m.hasMatch(), qPrintable(file + u": "_s + m.captured()));
}

QTEST_MAIN(tst_ShippedTexts)
#include "tst_ShippedTexts.moc"

using namespace Qt::StringLiterals;
