// The settings file lemo.ini read into IniDaten.
#include "refdata/Paths.h"
#include "refdata/Settings.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

const QString kIniFailure = u"(Fehler 11) Fehler in iniLa(). \n"
                            "Überprüfen Sie ob die Datei 'lemo.ini' im Programmverzeichnis vorhanden ist.\n"
                            "Falls diese Datei fehlt, bitte LEMO neu installieren."_s;

// Key field of 8 characters, the value, one closing character.
QByteArray iniLine(const char* key, const QByteArray& value) {
    QByteArray field(key);
    field = field.leftJustified(6, ' ') + "=\"";
    return field + value + "\"";
}

// A complete file: header, chamber, five contacts, picture variant, mode, update address.
QList<QByteArray> fullIni() {
    return {"[LEMO V.07 Installationsdaten]",
            iniLine("Kammer", "Handwerkskammer M\xFC"
                              "nster"),
            iniLine("Name1", "Frau Anna Beispiel"),
            iniLine("Tel1", "(0123) 45 67-100"),
            iniLine("Name2", "Herr J\xFC"
                             "rgen Muster"),
            iniLine("Tel2", "(0123) 45 67-101"),
            iniLine("Name3", "Frau Sabine Vorlage"),
            iniLine("Tel3", "(0123) 45 67-102"),
            iniLine("Name4", ""),
            iniLine("Tel4", ""),
            iniLine("Name5", "Herr Max Mustermann"),
            iniLine("Tel5", ""),
            iniLine("Bild", "hwk"),
            iniLine("Modus", "ruva"),
            iniLine("Update", "https://update.example.org/lemo/")};
}

QStringList fullValues() {
    return {u"[LEMO V.07 Installationsdaten]"_s,
            u"Handwerkskammer Münster"_s,
            u"Frau Anna Beispiel"_s,
            u"(0123) 45 67-100"_s,
            u"Herr Jürgen Muster"_s,
            u"(0123) 45 67-101"_s,
            u"Frau Sabine Vorlage"_s,
            u"(0123) 45 67-102"_s,
            QString(),
            QString(),
            u"Herr Max Mustermann"_s,
            QString(),
            u"hwk"_s,
            u"ruva"_s,
            u"https://update.example.org/lemo/"_s,
            QString()};
}

QStringList decoded(const QList<QByteArray>& lines) {
    QStringList out;
    for (const QByteArray& line : lines)
        out.append(QString::fromLatin1(line));
    return out;
}

} // namespace

class tst_Settings : public QObject {
    Q_OBJECT

private slots:
    void readsEveryValue();
    void acceptsOtherLineEnds();
    void linesAfterTheFifteenthAreIgnored();
    void nineCharacterLineIsAnEmptyValue();
    void shortLineStopsTheCutting_data();
    void shortLineStopsTheCutting();
    void shortFile_data();
    void shortFile();
    void missingFile();
    void shippedSettingsFile();
    void modeWord_data();
    void modeWord();
};

void tst_Settings::readsEveryValue() {
    TempFolders folders;
    RecordingSink sink;
    writeBytes(programFile(u"lemo.ini"_s), crlfBytes(fullIni()));
    Settings s;
    iniLa(s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(s.IniDaten, fullValues());
    QCOMPARE(s.chamber(), u"Handwerkskammer Münster"_s);
    QCOMPARE(s.pictureVariant(), u"hwk"_s);
    QCOMPARE(s.mode(), u"ruva"_s);
    QCOMPARE(s.updateAddress(), u"https://update.example.org/lemo/"_s);
}

void tst_Settings::acceptsOtherLineEnds() {
    TempFolders folders;
    RecordingSink sink;
    writeBytes(programFile(u"lemo.ini"_s), fullIni().join("\n"));
    Settings s;
    iniLa(s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(s.IniDaten, fullValues());
}

void tst_Settings::linesAfterTheFifteenthAreIgnored() {
    TempFolders folders;
    RecordingSink sink;
    QList<QByteArray> lines = fullIni();
    lines << iniLine("Extra", "nicht gelesen") << "x";
    writeBytes(programFile(u"lemo.ini"_s), crlfBytes(lines));
    Settings s;
    iniLa(s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(s.IniDaten, fullValues());
    QCOMPARE(s.IniDaten.size(), 16);
}

void tst_Settings::nineCharacterLineIsAnEmptyValue() {
    TempFolders folders;
    RecordingSink sink;
    QList<QByteArray> lines = fullIni();
    lines[1] = "KEY4567=X";     // 9 characters
    lines[12] = "Bild   =abc;"; // key, abc, closing character
    writeBytes(programFile(u"lemo.ini"_s), crlfBytes(lines));
    Settings s;
    iniLa(s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(s.IniDaten.at(1), QString());
    QCOMPARE(s.IniDaten.at(12), u"abc"_s);
}

void tst_Settings::shortLineStopsTheCutting_data() {
    QTest::addColumn<int>("shortLine");
    QTest::newRow("line 1") << 1;
    QTest::newRow("line 7") << 7;
    QTest::newRow("line 14") << 14;
}

void tst_Settings::shortLineStopsTheCutting() {
    QFETCH(int, shortLine);
    TempFolders folders;
    RecordingSink sink;
    QList<QByteArray> lines = fullIni();
    lines[shortLine] = "Modus =\""; // 8 characters
    writeBytes(programFile(u"lemo.ini"_s), crlfBytes(lines));
    Settings s;
    iniLa(s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kIniFailure)});
    // Values before the short line are cut, from it on the raw lines stay.
    QStringList expected = fullValues().mid(0, shortLine) + decoded(lines.mid(shortLine));
    expected.append(QString());
    QCOMPARE(s.IniDaten, expected);
}

void tst_Settings::shortFile_data() {
    QTest::addColumn<int>("lineCount");
    QTest::newRow("empty file") << 0;
    QTest::newRow("10 lines") << 10;
    QTest::newRow("14 lines") << 14;
}

void tst_Settings::shortFile() {
    QFETCH(int, lineCount);
    TempFolders folders;
    RecordingSink sink;
    const QList<QByteArray> lines = fullIni().mid(0, lineCount);
    writeBytes(programFile(u"lemo.ini"_s), crlfBytes(lines));
    Settings s;
    iniLa(s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kIniFailure)});
    QStringList expected = decoded(lines); // uncut
    while (expected.size() < 16)
        expected.append(QString());
    QCOMPARE(s.IniDaten, expected);
}

void tst_Settings::missingFile() {
    TempFolders folders;
    RecordingSink sink;
    Settings s;
    iniLa(s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kIniFailure)});
    QCOMPARE(s.IniDaten, QStringList(16));
}

void tst_Settings::shippedSettingsFile() {
    TempFolders folders(true);
    RecordingSink sink;
    Settings s;
    iniLa(s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    const QStringList modes{QString(), u"ruva"_s, u"intern"_s, u"ruvaintern"_s};
    QVERIFY2(modes.contains(s.mode()), qPrintable(s.mode()));
    // Nothing that looks real until the distributing chamber fills it in: no update address,
    // no chamber, no contact person; the picture variant names the shipped pictures.
    QCOMPARE(s.updateAddress(), QString());
    QCOMPARE(s.chamber(), QString());
    for (int line = 2; line <= 11; ++line)
        QVERIFY2(s.line(line).isEmpty(), qPrintable(s.line(line)));
    QVERIFY(!s.pictureVariant().isEmpty());
    QCOMPARE(s.IniDaten.at(15), QString());
}

void tst_Settings::modeWord_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<bool>("service");
    QTest::newRow("empty") << QString() << true << false;
    QTest::newRow("ruva") << u"ruva"_s << true << false;
    QTest::newRow("ruva and a blank") << u"ruva "_s << false << false;
    QTest::newRow("intern") << u"intern"_s << false << true;
    QTest::newRow("ruvaintern") << u"ruvaintern"_s << false << true;
    QTest::newRow("upper case") << u"RUVA"_s << false << false;
    QTest::newRow("Intern") << u"Intern"_s << false << false;
}

void tst_Settings::modeWord() {
    QFETCH(QString, mode);
    QFETCH(bool, strict);
    QFETCH(bool, service);
    TempFolders folders;
    RecordingSink sink;
    QList<QByteArray> lines = fullIni();
    lines[13] = iniLine("Modus", mode.toLatin1());
    writeBytes(programFile(u"lemo.ini"_s), crlfBytes(lines));
    Settings s;
    iniLa(s);
    QCOMPARE(s.mode(), mode);
    QCOMPARE(s.strictChecks(), strict);
    QCOMPARE(s.serviceVersion(), service);
}

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_Settings.moc"
