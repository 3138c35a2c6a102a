// The print-out end to end on the shipped forms and template: the filled form data read back by
// pdftk and qpdf, the finished contract read back by pdftotext, the form chosen by the mode, every
// failure with its message and the viewer's result.
#include "support/FdfCatalogue.h"
#include "support/TestSupport.h"

#include "core/FdfTemplate.h"
#include "core/PrintTable.h"
#include "print/PrintOut.h"
#include "refdata/FailureMessages.h"
#include "refdata/Paths.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// Every text box the print-out reads, with a value that exercises the FDF syntax and the fonts.
const QList<QPair<int, QStringList>>& everyText() {
    static const QList<QPair<int, QStringList>> texts = {
        {1,
         {s("txtFirmaName=Bäckerei (Nord) & Söhne \\ Krümel GmbH"), s("txtFirmaStr=Hauptstraße"),
          s("txtfirmaNr=7b"), s("txtFirmaPLZ=01067"), s("txtFirmaOrt=Dresden"),
          s("txtFirmaTelFAX=0351 4711 / 0351 4712"), s("txtFirmaEMail=info@kruemel.de"),
          s("txtFirmaAusb=Łukasz Wójcik"), s("txtAusbstStr=Backstubenweg 3"), s("txtAusbstPLZ=01069"),
          s("txtAusbstOrt=Freital")}},
        {2,
         {s("txtAzubiName=Şahin"), s("txtAzubiVorname=Yılmaz"), s("txtAzubiStr=Lindenweg"),
          s("txtAzubiNr=12"), s("txtAzubiPLZ=01097"), s("txtAzubiOrt=Meißen"), s("txtAzubiTel=0170 123456"),
          s("txtAzubiGebD=01.02.2010"), s("txtAzubiGebO=İzmir"), s("txtAzubiGVName=Nguyễn Thị Lan"),
          s("txtAzubiGVStr=Elbweg"), s("txtAzubiGVNr=5"), s("txtAzubiGVPLZ=01099"), s("txtAzubiGVOrt=Pirna"),
          s("txtAzubiGVTel=0351 999")}},
        {3,
         {s("txtV1Ausb=Bäcker/in"), s("txtV1Fach=Confiserie, Waffeln und Flammkuchen"), s("txtV1Ausbdauer=6"),
          s("txtV1Grund1=Konditor (abgebrochen)"), s("txtV1Grund2=Berufsfachschule Ernährung"),
          s("txtV1Grund3=Abitur"), s("txtV1von=01.08.2026"), s("txtV1bis=31.01.2029")}},
        {4,
         {s("txttaegl=8"),
          s("txtwoechentl=40"),
          s("txtAJ1V=1020"),
          s("txtAJ2V=1090"),
          s("txtAJ3V=1160"),
          s("txtAJ4V=1230"),
          s("txtuw1=12"),
          s("txtuw2=30"),
          s("txtuw3=30"),
          s("txtuw4=31"),
          s("txtuw5=14"),
          s("txtua1=10"),
          s("txtua2=25"),
          s("txtua3=25"),
          s("txtua4=26"),
          s("txtua5=11"),
          s("txtuj1=2026"),
          s("txtuj2=2027"),
          s("txtuj3=2028"),
          s("txtuj4=2029"),
          s("txtuj5=2030"),
          s("txtSV1=SV1 Sportverein zahlt die Fahrkarte (50 %)"),
          s("txtSV2=AZeitT Bau-Lehrgang: 2 Wochen")}}};
    return texts;
}

// The registration slots of the record, by slot.
const QMap<int, QString>& everySlot() {
    static const QMap<int, QString> registration = {{0, s("Handwerkskammer Dresden")},
                                                    {1, s("Bäcker-Innung Dresden")},
                                                    {2, s("Wójcik, Łukasz")},
                                                    {3, s("Kowalski")},
                                                    {4, s("12.05.1975")},
                                                    {5, s("Ausbild_Gen_w")},
                                                    {6, s("2026")},
                                                    {7, s("12")},
                                                    {8, s("4")},
                                                    {9, s("1")},
                                                    {13, s("vietnamesisch")},
                                                    {16, s("13")},
                                                    {26, s("Verkäufer")},
                                                    {28, s("Konditor")},
                                                    {30, s("Assistent")},
                                                    {31, s("2")},
                                                    {37, s("BSZ für Gastronomie")},
                                                    {38, s("Dresden")}};
    return registration;
}

void fillEveryField(MapWizardFields& pages, ContractRecord& record) {
    for (const auto& [page, assignments] : everyText())
        for (const QString& assignment : assignments) {
            const Assignment a = splitAssignment(assignment);
            pages.page(page).setText(a.name, a.value);
        }
    pages.page(2).setState(u"optW"_s, 1);
    pages.page(3).setState(u"optV1Ad2"_s, 1);
    pages.page(4).setState(u"optprobe3"_s, 1);
    pages.page(5).setState(u"optArztNein"_s, 1);
    pages.page(6).setState(u"optSch4"_s, 1);
    pages.page(6).setState(u"optOeffFoeJ"_s, 1);
    // Odd boxes checked, even ones not.
    pages.page(5).setState(u"chkBOeffentl"_s, 1);
    pages.page(5).setState(u"chkStaatUnbek"_s, 1);
    for (int i = 1; i <= 7; i += 2)
        pages.page(6).setState(n("chkBV", i), 1);
    for (int i = 1; i <= 4; i += 2)
        pages.page(6).setState(n("chkVorBA", i), 1);
    for (int i = 1; i <= 3; i += 2)
        pages.page(6).setState(n("chkOeffFoe", i), 1);
    for (auto it = everySlot().begin(); it != everySlot().end(); ++it)
        record.AntragDaten[it.key()] = it.value();
}

struct Placeholder {
    QString field;
    bool state; // a name (state) rather than a text
};

// The shipped template's placeholders by key.
QMap<QString, Placeholder> templateFields() {
    QPDFObjectHandle root = fdfCatalogue(readBytes(programFile(u"lemo07.fdf"_s)));
    QMap<QString, Placeholder> fields;
    for (QPDFObjectHandle field : root.getKey("/FDF").getKey("/Fields").aitems()) {
        QPDFObjectHandle v = field.getKey("/V");
        const QString key = QString::fromStdString(v.isName() ? v.getName().substr(1) : v.getUTF8Value());
        fields.insert(key, {QString::fromStdString(field.getKey("/T").getUTF8Value()), v.isName()});
    }
    return fields;
}

QString collapsed(QString text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.replace(space, QStringLiteral(" "));
}

// What the finished contract shows of a value: a field holds one line.
QString shown(const QString& value) {
    return collapsed(value).trimmed();
}

struct Printing : ProgramSandbox {
    QStringList opened;
    int result = 33;
    DocumentOpener opener() {
        return [this](const QString& path) {
            opened.append(path);
            return result;
        };
    }
    bool print(WizardFields& pages, const ContractRecord& record, const QString& mode = QString()) {
        Settings settings;
        settings.IniDaten[13] = mode;
        initLEMOFile();
        return ausdrucken(pages, record, settings, defaultPrintTargets(), opener());
    }
    QString pdf() const { return folders.data() + u"/Out_lemo07.pdf"_s; }
};

void saveScreenshots(const QString& pdf, const QString& prefix) {
    const QString folder = QStringLiteral(LEMO_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    int code = -1;
    runTool(u"pdftoppm"_s, {u"-r"_s, u"70"_s, u"-png"_s, pdf, folder + u'/' + prefix}, &code);
    QCOMPARE(code, 0);
}

} // namespace

class tst_PrintOut : public QObject {
    Q_OBJECT

private slots:
    void everyValueArrives_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("form");
        QTest::newRow("lemo07e") << u"ruva"_s << u"lemo07e"_s;
        QTest::newRow("lemo07") << QString() << u"lemo07"_s;
    }
    void everyValueArrives() {
        QFETCH(QString, mode);
        QFETCH(QString, form);
        Printing p;
        MapWizardFields pages;
        ContractRecord record;
        fillEveryField(pages, record);
        QVERIFY(p.print(pages, record, mode));
        QCOMPARE(p.sink.messages, QList<RecordedMessage>{});
        QCOMPARE(p.opened, QStringList{p.pdf()});

        // The values the form data must carry, by key.
        QMap<QString, QString> expected;
        const FdfValues values = printValues(pages, record);
        const QMap<QString, Placeholder> fields = templateFields();
        for (auto it = fields.begin(); it != fields.end(); ++it)
            expected.insert(it.value().field, values.value(it.key(), it.key()));
        QCOMPARE(expected.value(u"ausbildender_name"_s), s("Bäckerei (Nord) & Söhne \\ Krümel GmbH"));
        QCOMPARE(expected.value(u"vereinbarung_1"_s), s("SV1 Sportverein zahlt die Fahrkarte (50 %)"));
        QCOMPARE(expected.value(u"zeit_taeglich"_s), u"8"_s);
        QCOMPARE(expected.value(u"ausbilder_geschlecht"_s), u"Ausbild_Gen_w"_s);

        // pdftk merges the form data into the form and reads every field back.
        const QString merged = p.folders.data() + u"/merged.pdf"_s;
        int code = -1;
        runTool(u"pdftk"_s,
                {p.folders.data() + u"/lemo07.pdf"_s, u"fill_form"_s, outputFdfPath(), u"output"_s, merged},
                &code);
        QCOMPARE(code, 0);
        const QString dump = runTool(u"pdftk"_s, {merged, u"dump_data_fields_utf8"_s}, &code);
        QCOMPARE(code, 0);
        QMap<QString, QString> dumped;
        for (const QString& block : dump.split(u"---\n"_s)) {
            QString name;
            QString value;
            for (const QString& line : block.split(u'\n')) {
                if (line.startsWith(u"FieldName: "_s))
                    name = line.mid(11);
                else if (line.startsWith(u"FieldValue: "_s))
                    value = line.mid(12);
            }
            if (!name.isEmpty())
                dumped.insert(name, value);
        }
        const bool withBirthPlace = form == u"lemo07e"_s;
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (!withBirthPlace && it.key() == u"azubi_geburtsort"_s)
                QVERIFY(!dumped.contains(it.key())); // only the other form has the place of birth
            else
                QCOMPARE(dumped.value(it.key(), u"<missing>"_s), it.value());
        }

        // The finished contract shows every text.
        const QString text =
            collapsed(runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, p.pdf(), u"-"_s}, &code));
        QCOMPARE(code, 0);
        int texts = 0;
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            if (it.value().state)
                continue; // shown as a marked box or button
            ++texts;
            const QString value = values.value(it.key());
            QVERIFY2(!value.isEmpty(), qPrintable(it.key()));
            const bool onForm = withBirthPlace || it.key() != u"AzGebO"_s;
            QVERIFY2(text.contains(shown(value)) == onForm, qPrintable(it.key() + u": "_s + value));
        }
        QCOMPARE(texts, 68);
        // Letters stay letters: no ligature glyph stands for "fi" or "fl".
        static const QRegularExpression ligature(QStringLiteral("[\\x{FB00}-\\x{FB06}]"));
        QVERIFY(!text.contains(ligature));
        for (const QString& name : {s("Şahin, Yılmaz"), s("Łukasz Wójcik"), s("Nguyễn Thị Lan")})
            QVERIFY2(text.contains(name), qPrintable(name));

        // The values are part of the pages: no form field is left to cover or change them.
        QCOMPARE(runTool(u"pdftk"_s, {p.pdf(), u"dump_data_fields_utf8"_s}, &code), QString());
        QCOMPARE(code, 0);
        QCOMPARE(runTool(u"qpdf"_s, {u"--show-npages"_s, p.pdf()}).trimmed(), u"5"_s);

        // Fonts embedded, small.
        const QString fonts = runTool(u"pdffonts"_s, {p.pdf()}, &code);
        QCOMPARE(code, 0);
        const QStringList fontLines = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fontLines.isEmpty());
        for (const QString& line : fontLines)
            QVERIFY2(line.contains(u" yes "_s), qPrintable(line));
        QVERIFY2(QFileInfo(p.pdf()).size() < 150 * 1024,
                 qPrintable(QString::number(QFileInfo(p.pdf()).size())));
        saveScreenshots(p.pdf(), u"print-filled-"_s + form);
    }

    // Long entries shrink to fit their field and stay whole.
    void longNamesFitted() {
        Printing p;
        MapWizardFields pages;
        const QStringList assignments{s("txtFirmaName=Bäckerei, Konditorei und Café Krümel & Söhne "
                                        "Meisterbetrieb seit 1898 GmbH & Co. KG "
                                        "Niederlassung Dresden-Neustadt"),
                                      s("txtFirmaAusb=Wójcik-Kowalczyk, Łukasz Przemysław"),
                                      s("txtFirmaPLZ=01067-9"),
                                      s("txtFirmaOrt=Dresden-Weißer Hirsch-Loschwitz"),
                                      s("txtFirmaEMail=ausbildung.personal@kruemel-dresden.de")};
        for (const QString& assignment : assignments) {
            const Assignment a = splitAssignment(assignment);
            pages.page(1).setText(a.name, a.value);
        }
        pages.page(2).setText(u"txtAzubiGVName"_s,
                              s("Nguyễn Thị Lan und Nguyễn Văn Minh-Trường (Eltern), Hồ Chí Minh"));
        pages.page(3).setText(u"txtV1Ausbdauer"_s, u"12,5"_s);
        QVERIFY(p.print(pages, ContractRecord()));
        const QString text = collapsed(runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, p.pdf(), u"-"_s}));
        for (const QString& assignment : assignments)
            QVERIFY2(text.contains(splitAssignment(assignment).value), qPrintable(assignment));
        QVERIFY(text.contains(s("Nguyễn Thị Lan und Nguyễn Văn Minh-Trường (Eltern), Hồ Chí Minh")));
        QVERIFY(text.contains(u"12,5"_s));
        saveScreenshots(p.pdf(), u"print-long-names"_s);
    }

    void emptyFormsRendered() {
        saveScreenshots(builtProgramFile(u"lemo07.pdf"_s), u"print-form-lemo07"_s);
        saveScreenshots(builtProgramFile(u"lemo07e.pdf"_s), u"print-form-lemo07e"_s);
    }

    void modeChoosesTheForm_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("form");
        QTest::newRow("empty") << QString() << u"lemo07.pdf"_s;
        QTest::newRow("ruva") << u"ruva"_s << u"lemo07e.pdf"_s;
        QTest::newRow("ruvaintern") << u"ruvaintern"_s << u"lemo07e.pdf"_s;
        QTest::newRow("intern") << u"intern"_s << u"lemo07.pdf"_s;
        QTest::newRow("other case") << u"Ruva"_s << u"lemo07.pdf"_s;
    }
    void modeChoosesTheForm() {
        QFETCH(QString, mode);
        QFETCH(QString, form);
        Printing p;
        MapWizardFields pages;
        pages.page(2).setText(u"txtAzubiGebO"_s, u"Gerabronn"_s);
        QVERIFY(p.print(pages, ContractRecord(), mode));
        QCOMPARE(p.sink.messages, QList<RecordedMessage>{});
        // The copy beside the form data always has the plain name.
        QCOMPARE(readBytes(p.folders.data() + u"/lemo07.pdf"_s), readBytes(programFile(form)));
        const QString text = runTool(u"pdftotext"_s, {p.pdf(), u"-"_s});
        QCOMPARE(text.contains(u"Gerabronn"_s), form == u"lemo07e.pdf"_s);
        QCOMPARE(text.contains(u"Geburtsort"_s), form == u"lemo07e.pdf"_s);
    }

    void missingOrDamagedForm_data() {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("missing") << false;
        QTest::newRow("damaged") << true;
    }
    void missingOrDamagedForm() {
        QFETCH(bool, damaged);
        Printing p;
        QFile::remove(programFile(u"lemo07.pdf"_s));
        if (damaged)
            writeBytes(programFile(u"lemo07.pdf"_s), "%PDF-1.4\nnothing of a form\n");
        MapWizardFields pages;
        QVERIFY(!p.print(pages, ContractRecord()));
        QCOMPARE(p.sink.messages, QList<RecordedMessage>{failureBox(failure::ausdrucken)});
        QVERIFY(p.opened.isEmpty());
        QVERIFY(!QFile::exists(p.pdf()));
    }

    // A viewer holding the earlier contract keeps it from being replaced (here: a folder in the way).
    void finishedContractCannotBeReplaced() {
        Printing p;
        QVERIFY(QDir().mkpath(p.pdf()));
        MapWizardFields pages;
        QVERIFY(!p.print(pages, ContractRecord()));
        QCOMPARE(p.sink.texts(),
                 QStringList{u"(Fehler 10) Fehler in ausdrucken().\n"
                             "Überprüfen Sie, ob das Programm 'Adobe Reader' installiert ist.\n"
                             "Falls das Programm 'Adobe Reader' geöffnet ist, schließen Sie "
                             "dieses bitte."_s});
        QVERIFY(p.opened.isEmpty());
    }

    void earlierContractIsReplaced() {
        Printing p;
        writeBytes(p.pdf(), "alt");
        MapWizardFields pages;
        pages.page(1).setText(u"txtFirmaName"_s, u"Neu GmbH"_s);
        QVERIFY(p.print(pages, ContractRecord()));
        QVERIFY(readBytes(p.pdf()).startsWith("%PDF-"));
        QVERIFY(runTool(u"pdftotext"_s, {p.pdf(), u"-"_s}).contains(u"Neu GmbH"_s));
        // Nothing left over from writing it.
        QCOMPARE(entries(p.folders.data()),
                 (QStringList{u"Out_lemo07.fdf"_s, u"Out_lemo07.pdf"_s, u"lemo07.pdf"_s}));
    }

    void missingFormData() {
        Printing p;
        MapWizardFields pages;
        Settings settings;
        QVERIFY(!ausdrucken(pages, ContractRecord(), settings, defaultPrintTargets(), p.opener()));
        QCOMPARE(p.sink.texts(), (QStringList{failure::ChangeFDF, u"File not found"_s}));
        QVERIFY(p.opened.isEmpty());
    }

    void viewerResult_data() {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text"); // empty: nothing shown
        QTest::newRow("opened") << 33 << QString();
        QTest::newRow("42") << 42 << QString();
        QTest::newRow("no viewer") << 31
                                   << s("FDF-Format nicht registriert. Bitte installieren Sie das Programm "
                                        "mit Administrator-Rechten und "
                                        "prüfen Sie ob Acrobat Reader 5 oder höher installiert ist!");
        QTest::newRow("2") << 2 << u"File not found"_s;
        QTest::newRow("3") << 3 << u"Path not found"_s;
        QTest::newRow("5") << 5 << u"Access denied"_s;
        QTest::newRow("8") << 8 << u"Out of memory"_s;
        QTest::newRow("26") << 26 << u"A sharing violation occurred"_s;
        QTest::newRow("27") << 27 << u"Incomplete or invalid file association"_s;
        QTest::newRow("28") << 28 << u"DDE Time out"_s;
        QTest::newRow("29") << 29 << u"DDE transaction failed"_s;
        QTest::newRow("30") << 30 << u"DDE busy"_s;
        QTest::newRow("32") << 32 << u"DLL not found"_s;
        for (int result : {0, 1, 4, 6, 7, 9, 25, -1})
            QTest::addRow("%d", result) << result << u"Unknown error"_s;
    }
    void viewerResult() {
        QFETCH(int, result);
        QFETCH(QString, text);
        Printing p;
        p.result = result;
        MapWizardFields pages;
        QVERIFY(p.print(pages, ContractRecord()));
        QCOMPARE(p.opened, QStringList{p.pdf()});
        QCOMPARE(p.sink.messages,
                 text.isEmpty() ? QList<RecordedMessage>{} : QList<RecordedMessage>{failureBox(text)});
    }

    // The template's defaults when the pages hold nothing: every state as designed, boxes off.
    void emptyPagesKeepTheDefaults() {
        Printing p;
        MapWizardFields pages;
        QVERIFY(p.print(pages, ContractRecord()));
        const QByteArray fdf = readBytes(outputFdfPath());
        for (const char* state : {"/genus_m", "/dauer42", "/4monat", "/arztJa", "/Schulab1", "/oeffKeine"})
            QVERIFY2(fdf.contains(state), state);
        // The empty trainer sex slot and every unchecked box become the valid off state.
        QCOMPARE(fdf.count("/Off"), 1 + 3 + 7 + 4 + 3);
        QVERIFY(!fdf.contains("/ "));
    }
};

QTEST_MAIN(tst_PrintOut)
#include "tst_PrintOut.moc"
