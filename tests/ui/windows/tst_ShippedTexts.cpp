// The help text and the six field hints ship as hand-written RTF in the program folder. Any RTF
// viewer must be able to read them, and they must say what the user relies on.
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QtTest>

namespace {

QString shippedPath(const QString& rel) {
    return QStringLiteral(LEMO_BUILT_PROGRAM_FOLDER) + QLatin1Char('/') + rel;
}

// First structural fault of the group nesting, empty when the document is one balanced group.
// Escaped braces (\{ \}) and escaped backslashes (\\) are text, not structure.
QString braceFault(const QByteArray& rtf) {
    int depth = 0;
    bool closed = false;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (closed) {
            if (c == '\r' || c == '\n' || c == ' ' || c == '\t')
                continue;
            return QStringLiteral("text after the outermost group at byte %1").arg(i);
        }
        if (c == '\\') {
            ++i; // the escaped character, or the first letter of a control word
            continue;
        }
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth < 0)
                return QStringLiteral("unmatched } at byte %1").arg(i);
            closed = depth == 0;
        }
    }
    if (depth > 0)
        return QStringLiteral("%1 group(s) left open").arg(depth);
    if (!closed)
        return QStringLiteral("no group at all");
    return {};
}

// Offset of the first byte that is neither printable ASCII nor CR, LF or tab; -1 when none.
qsizetype firstNonAsciiByte(const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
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
    for (qsizetype i = 0; i + 1 < rtf.size(); ++i) {
        if (rtf.at(i) != '\\')
            continue;
        if (rtf.at(i + 1) == '\'' && (i + 3 >= rtf.size() || !isHex(rtf.at(i + 2)) || !isHex(rtf.at(i + 3))))
            return i;
        ++i; // skip the escaped character so that \\' is not taken for an escape
    }
    return -1;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool startsSkippedGroup(const QByteArray& rtf, qsizetype brace) {
    const QByteArray rest = rtf.mid(brace + 1, 10);
    return rest.startsWith("\\*") || rest.startsWith("\\fonttbl") || rest.startsWith("\\colortbl");
}

// The text a reader sees, enough of an RTF reader to search for words: destinations, font and
// colour tables are dropped, \'hh is Windows-1252, all runs of white space become one blank.
QString plainText(const QByteArray& rtf) {
    QStringDecoder ansi("windows-1252");
    QString out;
    QList<bool> skipStack;
    bool skip = false;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (c == '{') {
            skipStack.append(skip);
            skip = skip || startsSkippedGroup(rtf, i);
        } else if (c == '}') {
            skip = skipStack.isEmpty() ? false : skipStack.takeLast();
        } else if (c == '\r' || c == '\n') {
            continue;
        } else if (c == '\\' && i + 1 < rtf.size()) {
            const char next = rtf.at(i + 1);
            if (next == '\'' && i + 3 < rtf.size()) {
                const char byte = static_cast<char>(rtf.mid(i + 2, 2).toInt(nullptr, 16));
                if (!skip)
                    out += ansi.decode(QByteArray(1, byte));
                i += 3;
            } else if (isLetter(next)) {
                qsizetype j = i + 1;
                while (j < rtf.size() && isLetter(rtf.at(j)))
                    ++j;
                const QByteArray word = rtf.mid(i + 1, j - i - 1);
                if (j < rtf.size() && rtf.at(j) == '-')
                    ++j;
                while (j < rtf.size() && rtf.at(j) >= '0' && rtf.at(j) <= '9')
                    ++j;
                if (j < rtf.size() && rtf.at(j) == ' ')
                    ++j; // the delimiter belongs to the control word
                i = j - 1;
                if (skip)
                    continue;
                if (word == "par" || word == "line" || word == "tab")
                    out += QLatin1Char(' ');
                else if (word == "bullet")
                    out += QChar(0x2022);
            } else {
                if (!skip && (next == '\\' || next == '{' || next == '}'))
                    out += QLatin1Char(next);
                else if (!skip && next == '~')
                    out += QLatin1Char(' ');
                ++i;
            }
        } else if (!skip) {
            out += QLatin1Char(c);
        }
    }
    return out.simplified();
}

qsizetype wordCount(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[\\w\\d]+"));
    qsizetype n = 0;
    for (auto it = word.globalMatch(text); it.hasNext(); it.next())
        ++n;
    return n;
}

const QStringList& shippedFiles() {
    static const QStringList files = {
        QStringLiteral("Hilfe.rtf"),          QStringLiteral("hinweise/g_vert.rtf"),
        QStringLiteral("hinweise/verk.rtf"),  QStringLiteral("hinweise/urlaub.rtf"),
        QStringLiteral("hinweise/sonst.rtf"), QStringLiteral("hinweise/averg.rtf"),
        QStringLiteral("hinweise/arzt.rtf"),
    };
    return files;
}

} // namespace

class tst_ShippedTexts : public QObject {
    Q_OBJECT

private slots:
    void checkersCatchBrokenRtf_data();
    void checkersCatchBrokenRtf();
    void plainTextReadsWhatAViewerShows();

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
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("balanced");
    QTest::addColumn<bool>("escapesSound");
    QTest::addColumn<bool>("asciiOnly");

    QTest::newRow("sound") << QByteArray("{\\rtf1 {\\b a}\\'e4}\r\n") << true << true << true;
    QTest::newRow("group left open") << QByteArray("{\\rtf1 {\\b a}") << false << true << true;
    QTest::newRow("stray closing brace") << QByteArray("{\\rtf1 a}}") << false << true << true;
    QTest::newRow("text after the document") << QByteArray("{\\rtf1 a} b") << false << true << true;
    QTest::newRow("escaped braces are text") << QByteArray("{\\rtf1 \\{ \\}}") << true << true << true;
    QTest::newRow("escaped backslash before brace") << QByteArray("{\\rtf1 \\\\}}") << false << true << true;
    QTest::newRow("short hex escape") << QByteArray("{\\rtf1 \\'e}") << true << false << true;
    QTest::newRow("hex escape not hex") << QByteArray("{\\rtf1 \\'zz}") << true << false << true;
    QTest::newRow("escaped backslash then quote") << QByteArray("{\\rtf1 \\\\'}") << true << true << true;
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

void tst_ShippedTexts::plainTextReadsWhatAViewerShows() {
    const QByteArray rtf(
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red0\\green51\\blue102;}\r\n"
        "\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\fs28 Gr\\'fc\\'dfe\r\n an \\'84Alle\\'93\\par\r\n"
        "\\pard\\fi-200 \\'a7 12 \\{ok\\} \\\\ \\'80\\tab x}");
    QCOMPARE(plainText(rtf), QStringLiteral("Grüße an „Alle“ § 12 {ok} \\ € x"));
}

void tst_ShippedTexts::wellFormed_data() {
    QTest::addColumn<QString>("file");
    for (const QString& file : shippedFiles())
        QTest::newRow(qPrintable(file)) << file;
}

void tst_ShippedTexts::wellFormed() {
    QFETCH(QString, file);
    const QByteArray rtf = lemo::test::readBytes(shippedPath(file));
    QVERIFY2(!rtf.isEmpty(), qPrintable(shippedPath(file) + QStringLiteral(" is missing or empty")));
    QVERIFY2(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"), rtf.left(40).constData());
    const QString fault = braceFault(rtf);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const qsizetype nonAscii = firstNonAsciiByte(rtf);
    QVERIFY2(nonAscii < 0, qPrintable(QStringLiteral("non-ASCII byte at %1").arg(nonAscii)));
    const qsizetype badEscape = firstBadHexEscape(rtf);
    QVERIFY2(badEscape < 0, qPrintable(QStringLiteral("bad \\' escape at %1").arg(badEscape)));
}

void tst_ShippedTexts::saysWhatTheUserNeeds_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("phrases");

    QTest::newRow("help") << QStringLiteral("Hilfe.rtf")
                          << QStringList{
                                 QStringLiteral("Daten zum Ausbildenden (Betrieb)"),
                                 QStringLiteral("Daten zum Auszubildenden (Lehrling)"),
                                 QStringLiteral("Vertragsdaten - Seite 1"),
                                 QStringLiteral("Vertragsdaten - Seite 2"),
                                 QStringLiteral("Antragsdaten - Seite 1"),
                                 QStringLiteral("Antragsdaten - Seite 2"),
                                 QStringLiteral("Pflichtfelder sind rot markiert"),
                                 QStringLiteral("„Eingabefehler:“"),
                                 QStringLiteral("„Neuer Vertrag“"),
                                 QStringLiteral("„Vertrag laden“"),
                                 QStringLiteral("„Vertrag drucken“"),
                                 QStringLiteral("„Aktualisieren“"),
                                 QStringLiteral("„Beenden“"),
                                 QStringLiteral("„Weiter“"),
                                 QStringLiteral("„Zurück“"),
                                 QStringLiteral("Fragezeichen"),
                                 QStringLiteral("Kalender"),
                                 QStringLiteral("„Vorlage laden“"),
                                 QStringLiteral("„Vorlage speichern“"),
                                 QStringLiteral("Ordner „betrieb“"),
                                 QStringLiteral("„Vertrag speichern“"),
                                 QStringLiteral("Ordner „vertrag“"),
                                 QStringLiteral(".lemo"),
                                 QStringLiteral("„Vertrag erstellen“"),
                                 QStringLiteral("„Neu“"),
                                 QStringLiteral("tt.mm.jjjj"),
                             };
    QTest::newRow("legal representative") << QStringLiteral("hinweise/g_vert.rtf")
                                          << QStringList{QStringLiteral("18 Jahre"),
                                                         QStringLiteral("gesetzlichen Vertreter"),
                                                         QStringLiteral("beide Eltern gemeinsam"),
                                                         QStringLiteral("alleinige Sorgerecht"),
                                                         QStringLiteral("Vormund"),
                                                         QStringLiteral("unterschreiben"),
                                                         QStringLiteral("Telefonnummer"),
                                                         QStringLiteral("automatisch")};
    QTest::newRow("shortening") << QStringLiteral("hinweise/verk.rtf")
                                << QStringList{QStringLiteral("§ 8 Berufsbildungsgesetz"),
                                               QStringLiteral("Handwerksordnung"),
                                               QStringLiteral("gemeinsamen Antrag"),
                                               QStringLiteral("Ausbildungsziel"),
                                               QStringLiteral("vorherige Berufsausbildung"),
                                               QStringLiteral("Fachhochschulreife"),
                                               QStringLiteral("Abitur"),
                                               QStringLiteral("Lebensalter"),
                                               QStringLiteral("„Verkürzungsgrund:“")};
    QTest::newRow("vacation") << QStringLiteral("hinweise/urlaub.rtf")
                              << QStringList{QStringLiteral("§ 19 Jugendarbeitsschutzgesetz"),
                                             QStringLiteral("30 Werktage, wenn der Jugendliche zu Beginn des "
                                                            "Kalenderjahres noch nicht 16 Jahre"),
                                             QStringLiteral("27 Werktage, wenn er noch nicht 17 Jahre"),
                                             QStringLiteral("25 Werktage, wenn er noch nicht 18 Jahre"),
                                             QStringLiteral("Bundesurlaubsgesetz"),
                                             QStringLiteral("mindestens 24 Werktage"),
                                             QStringLiteral("Arbeitstage"),
                                             QStringLiteral("Zwölftel")};
    QTest::newRow("other agreements") << QStringLiteral("hinweise/sonst.rtf")
                                      << QStringList{QStringLiteral("§ 12 Berufsbildungsgesetz"),
                                                     QStringLiteral("nichtig"),
                                                     QStringLiteral("Zahlung des Auszubildenden"),
                                                     QStringLiteral("Vertragsstrafen"),
                                                     QStringLiteral("Schadensersatz in Pauschbeträgen"),
                                                     QStringLiteral("Erlaubt sind zum Beispiel")};
    QTest::newRow("allowance") << QStringLiteral("hinweise/averg.rtf")
                               << QStringList{QStringLiteral("§ 17 Berufsbildungsgesetz"),
                                              QStringLiteral("angemessene Vergütung"),
                                              QStringLiteral("mindestens jährlich"),
                                              QStringLiteral("Mindestausbildungsvergütung"),
                                              QStringLiteral("Tarifvertrag"),
                                              QStringLiteral("höher ist als das vorherige"),
                                              QStringLiteral("späteres Ausbildungsjahr"),
                                              QStringLiteral("Handwerkskammer")};
    QTest::newRow("medical examination") << QStringLiteral("hinweise/arzt.rtf")
                                         << QStringList{QStringLiteral("§ 32 Jugendarbeitsschutzgesetz"),
                                                        QStringLiteral("14 Monate"),
                                                        QStringLiteral("Erstuntersuchung"),
                                                        QStringLiteral("Bescheinigung"),
                                                        QStringLiteral("Nachuntersuchung"),
                                                        QStringLiteral("§ 33 Jugendarbeitsschutzgesetz"),
                                                        QStringLiteral("18 Jahre")};
}

void tst_ShippedTexts::saysWhatTheUserNeeds() {
    QFETCH(QString, file);
    QFETCH(QStringList, phrases);
    const QString text = plainText(lemo::test::readBytes(shippedPath(file)));
    QVERIFY2(!text.isEmpty(), qPrintable(file));
    for (const QString& phrase : phrases)
        QVERIFY2(text.contains(phrase), qPrintable(file + QStringLiteral(" does not say: ") + phrase));
}

void tst_ShippedTexts::fitsItsWindow_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("minWords");
    QTest::addColumn<int>("maxWords");
    for (const QString& file : shippedFiles()) {
        if (file == QStringLiteral("Hilfe.rtf"))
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
    QVERIFY2(words >= minWords && words <= maxWords,
             qPrintable(QStringLiteral("%1 has %2 words").arg(file).arg(words)));
}

void tst_ShippedTexts::statesNoEuroAmounts_data() {
    wellFormed_data();
}

// Statutory amounts change every year; the texts refer the user to the chamber instead.
void tst_ShippedTexts::statesNoEuroAmounts() {
    QFETCH(QString, file);
    static const QRegularExpression amount(QStringLiteral("\\d[\\d.,]*\\s*(€|Euro\\b|EUR\\b)"));
    const QString text = plainText(lemo::test::readBytes(shippedPath(file)));
    QVERIFY(!text.isEmpty());
    const QRegularExpressionMatch m = amount.match(text);
    QVERIFY2(!m.hasMatch(), qPrintable(file + QStringLiteral(": ") + m.captured()));
}

QTEST_GUILESS_MAIN(tst_ShippedTexts)
#include "tst_ShippedTexts.moc"
