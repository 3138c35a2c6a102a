// The settings file lemo.ini read by key.
#include "refdata/Paths.h"
#include "refdata/Settings.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// The exact text iniLa must pass to the failure box when lemo.ini cannot be read. missingFile
// compares it character for character, so any change to the reader's wording has to be made here
// too.
const QString kIniFailure =
    u"(Fehler 11) Die Einstellungsdatei 'lemo.ini' im Programmverzeichnis fehlt oder ist "
    "unvollständig.\n"
    "Falls diese Datei fehlt, bitte LEMO neu installieren."_s;

// Key field of 8 characters, the value, one closing character.
QByteArray iniLine(const char* key, const QByteArray& value) {
    // Pads the key with blanks to six characters before the equals sign and the opening quote, so
    // Tel1 becomes Tel1 with two blanks, then =" and the value. The value is appended as it
    // stands, with nothing escaped.
    QByteArray field(key);
    field = field.leftJustified(6, ' ') + "=\"";
    return field + value + "\"";
}

// A complete file: header, chamber, five contacts, picture variant, mode, update address.
QList<QByteArray> fullIni() {
    // Tests replace lines by index, so the order matters: 0 is the header, 1 the chamber, 2 to 11
    // the name and phone pairs, 12 the picture variant, 13 the mode and 14 the update address. The
    // single byte 0xFC must be decoded by the reader to the ü that fullValues expects.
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

// The fourth contact stays default-constructed because Name4 and Tel4 are empty. The fifth has a
// name but a null phone.
Settings fullValues() {
    Settings s;
    s.chamber = u"Handwerkskammer Münster"_s;
    s.contacts = {ContactPerson{u"Frau Anna Beispiel"_s, u"(0123) 45 67-100"_s},
                  ContactPerson{u"Herr Jürgen Muster"_s, u"(0123) 45 67-101"_s},
                  ContactPerson{u"Frau Sabine Vorlage"_s, u"(0123) 45 67-102"_s}, ContactPerson{},
                  ContactPerson{u"Herr Max Mustermann"_s, QString()}};
    s.pictureVariant = u"hwk"_s;
    s.mode = u"ruva"_s;
    s.updateAddress = u"https://update.example.org/lemo/"_s;
    return s;
}

// Writes the lines with CR LF ends into lemo.ini through programFile, then lets iniLa fill a fresh
// Settings. Every caller constructs TempFolders and a RecordingSink before calling this.
Settings readIni(const QList<QByteArray>& lines) {
    writeBytes(programFile(u"lemo.ini"_s), crlfBytes(lines));
    Settings s;
    iniLa(s);
    return s;
}

} // namespace

class tst_Settings : public QObject {
    Q_OBJECT

private slots:
    void readsEveryValue();
    void acceptsOtherLineEnds();
    void keysInAnyOrderAndCase();
    void valueForms_data();
    void valueForms();
    void unknownKeyCountsByItsPlace();
    void shortFileKeepsWhatItHas();
    void missingFile();
    void shippedSettingsFile();
    void modeWord_data();
    void modeWord();
    void formDataHandOff_data();
    void formDataHandOff();
};

void tst_Settings::readsEveryValue() {
    TempFolders folders;
    RecordingSink sink;
    const Settings s = readIni(fullIni());
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    // The field-by-field comparisons below name the differing value when this equality check
    // fails.
    QVERIFY(s == fullValues());
    QCOMPARE(s.chamber, u"Handwerkskammer Münster"_s);
    QCOMPARE(s.contacts[1].name, u"Herr Jürgen Muster"_s);
    QCOMPARE(s.contacts[1].phone, u"(0123) 45 67-101"_s);
    QCOMPARE(s.pictureVariant, u"hwk"_s);
    QCOMPARE(s.mode, u"ruva"_s);
    QCOMPARE(s.updateAddress, u"https://update.example.org/lemo/"_s);
}

void tst_Settings::acceptsOtherLineEnds() {
    TempFolders folders;
    RecordingSink sink;
    // Joining with a bare LF and no final line end checks that the reader relies neither on CR LF
    // nor on a terminated last line.
    writeBytes(programFile(u"lemo.ini"_s), fullIni().join("\n"));
    Settings s;
    iniLa(s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QVERIFY(s == fullValues());
}

void tst_Settings::keysInAnyOrderAndCase() {
    TempFolders folders;
    RecordingSink sink;
    QList<QByteArray> lines = fullIni();
    // Reversing everything after the header puts the update line first and the chamber last, so
    // each key must be matched by name and not by position. The replaced first line adds an
    // upper-case key with blanks around the equals sign.
    std::reverse(lines.begin() + 1, lines.end());
    lines[1] = "UPDATE = \"https://update.example.org/lemo/\"";
    // An unknown key after all customary positions and a line without an equals sign must both be
    // ignored without a message.
    lines.append("Extra=\"wird nicht gelesen\"");
    lines.append("ohne Gleichheitszeichen");
    const Settings s = readIni(lines);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QVERIFY(s == fullValues());
}

// Each row replaces the picture line. Blanks around the value are trimmed and then only an outer
// pair of quotes is removed, so inner quotes and blanks stay. A lone quote is kept as the value
// because it cannot be both the opening and the closing quote.
void tst_Settings::valueForms_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("value");
    QTest::newRow("quoted") << QByteArray("Bild  =\"abc\"") << u"abc"_s;
    QTest::newRow("empty quotes") << QByteArray("Bild  =\"\"") << QString();
    QTest::newRow("without quotes") << QByteArray("Bild=abc") << u"abc"_s;
    QTest::newRow("blanks outside the quotes") << QByteArray("Bild = \"abc\" ") << u"abc"_s;
    QTest::newRow("blank inside the quotes kept") << QByteArray("Bild=\"abc \"") << u"abc "_s;
    QTest::newRow("quote inside") << QByteArray("Bild=\"a\"b\"") << u"a\"b"_s;
    QTest::newRow("lone quote") << QByteArray("Bild=\"") << u"\""_s;
    QTest::newRow("equals sign in the value") << QByteArray("Bild=\"a=b\"") << u"a=b"_s;
}

void tst_Settings::valueForms() {
    QFETCH(QByteArray, line);
    QFETCH(QString, value);
    TempFolders folders;
    RecordingSink sink;
    QList<QByteArray> lines = fullIni();
    // Index 12 is the Bild line of fullIni, so only pictureVariant changes.
    lines[12] = line;
    QCOMPARE(readIni(lines).pictureVariant, value);
}

void tst_Settings::unknownKeyCountsByItsPlace() {
    // Installations that named their keys otherwise keep their values: line 1 is the chamber,
    // line 13 the mode.
    TempFolders folders;
    RecordingSink sink;
    QList<QByteArray> lines = fullIni();
    lines[1] = "HWK   =\"Handwerkskammer M\xFC"
               "nster\"";
    // Betrieb is not a known key either; it becomes the mode only because it sits at index 13,
    // while the update address at index 14 is still found by its own key.
    lines[13] = "Betrieb=\"intern\"";
    const Settings s = readIni(lines);
    QCOMPARE(s.chamber, u"Handwerkskammer Münster"_s);
    QCOMPARE(s.mode, u"intern"_s);
    QCOMPARE(s.updateAddress, u"https://update.example.org/lemo/"_s);
}

void tst_Settings::shortFileKeepsWhatItHas() {
    TempFolders folders;
    RecordingSink sink;
    // The first ten lines end after Tel4, so Name5, Tel5, Bild, Modus and Update are missing. The
    // reader keeps what it got without a message, and an empty mode still means strict checks.
    const Settings s = readIni(fullIni().mid(0, 10));
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(s.chamber, u"Handwerkskammer Münster"_s);
    QCOMPARE(s.contacts[3].name, QString());
    QCOMPARE(s.mode, QString());
    QVERIFY(s.strictChecks());
    // A file with no lines at all leaves every value at its default.
    QCOMPARE(readIni({}), Settings());
}

void tst_Settings::missingFile() {
    TempFolders folders;
    RecordingSink sink;
    Settings s;
    // No lemo.ini was written, so iniLa sends exactly one failure box and leaves every value at
    // its default.
    iniLa(s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kIniFailure)});
    QVERIFY(s == Settings());
}

void tst_Settings::shippedSettingsFile() {
    TempFolders folders(true);
    RecordingSink sink;
    Settings s;
    iniLa(s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    // The accepted modes are empty and the three words to which modeWord gives a meaning; on
    // failure the printed mode names the value found.
    const QStringList modes{QString(), u"ruva"_s, u"intern"_s, u"ruvaintern"_s};
    QVERIFY2(modes.contains(s.mode), qPrintable(s.mode));
    // Nothing that looks real until the distributing chamber fills it in: no update address,
    // no chamber, no contact person; the picture variant names the shipped pictures.
    QCOMPARE(s.updateAddress, QString());
    QCOMPARE(s.chamber, QString());
    for (const ContactPerson& contact : s.contacts)
        QVERIFY(contact == ContactPerson());
    QVERIFY(!s.pictureVariant.isEmpty());
}

void tst_Settings::modeWord_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<bool>("service");
    // Only exact words count: empty and ruva give strict checks, intern and ruvaintern give the
    // service version, and a trailing blank or another letter case gives neither.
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
    // toLatin1 is enough because every mode in the table is plain ASCII. The blank of "ruva "
    // stays inside the quotes and must come back unchanged.
    lines[13] = iniLine("Modus", mode.toLatin1());
    writeBytes(programFile(u"lemo.ini"_s), crlfBytes(lines));
    Settings s;
    iniLa(s);
    QCOMPARE(s.mode, mode);
    QCOMPARE(s.strictChecks(), strict);
    QCOMPARE(s.serviceVersion(), service);
}

void tst_Settings::formDataHandOff_data() {
    QTest::addColumn<QByteArray>("line"); // appended to the full file; empty: none
    QTest::addColumn<bool>("keep");
    QTest::newRow("not in the file") << QByteArray() << false;
    // The appended line sits after index 14, so it is found only by its key, which matches in any
    // letter case and with blanks around the equals sign. ja, Ja and 1 keep form data; nein, an
    // empty value and ja with a trailing blank do not.
    QTest::newRow("ja") << QByteArray("FDFAusgabe=\"ja\"") << true;
    QTest::newRow("Ja without quotes, other case of the key") << QByteArray(" fdfausgabe = Ja") << true;
    QTest::newRow("1") << QByteArray("FDFAusgabe=\"1\"") << true;
    QTest::newRow("nein") << QByteArray("FDFAusgabe=\"nein\"") << false;
    QTest::newRow("empty") << QByteArray("FDFAusgabe=\"\"") << false;
    QTest::newRow("ja with a blank") << QByteArray("FDFAusgabe=\"ja \"") << false;
    // Ausgabe is unknown, and an unknown key after the customary positions yields no value at all.
    QTest::newRow("an unknown key after the customary ones") << QByteArray("Ausgabe=\"ja\"") << false;
}

void tst_Settings::formDataHandOff() {
    QFETCH(QByteArray, line);
    QFETCH(bool, keep);
    TempFolders folders;
    RecordingSink sink;
    QList<QByteArray> lines = fullIni();
    if (!line.isEmpty())
        lines.append(line);
    const Settings s = readIni(lines);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(s.keepFormData(), keep);
    // The other settings stay as they were.
    Settings others = s;
    // formDataHandOff is the only field the appended line may set, so once it is cleared the
    // result must be exactly fullValues.
    others.formDataHandOff.clear();
    QVERIFY(others == fullValues());
}

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_Settings.moc"
