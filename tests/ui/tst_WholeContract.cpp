// One contract from the main menu to the closing page, typed and clicked as a user would, saved,
// and loaded again into a fresh run of the program.
#include "support/Gui.h"
#include "support/PageFixture.h"
#include "support/TestSupport.h"

#include "core/ContractFile.h"
#include "core/RecordTransfer.h"
#include "refdata/Clock.h"
#include "refdata/Dates.h"
#include "refdata/TextFile.h"
#include "ui/Application.h"
#include "ui/controls/FileDialog.h"
#include "ui/controls/HoverButton.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellPage.h"
#include "ui/windows/frmMeld1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;
using lemo::test::press;
using lemo::test::type;

namespace {

// test::need looks the named child up on the page's widget. The page pointer is dereferenced, so
// the page must exist in the shell.
QWidget* control(Application& app, PageId page, const QString& name) {
    return test::need(*app.shell().page(page), name);
}

// qobject_cast yields null when the named control is not a QLineEdit.
QLineEdit* box(Application& app, PageId page, const QString& name) {
    return qobject_cast<QLineEdit*>(control(app, page, name));
}

void fill(Application& app, PageId page, const QList<QPair<QString, QString>>& texts) {
    for (const auto& [name, text] : texts) {
        type(box(app, page, name), text);
        test::leave(box(app, page, name));
    }
}

// Each named control is pressed as a button. A control that is not a QAbstractButton becomes null
// after the cast.
void click(Application& app, PageId page, const QStringList& names) {
    for (const QString& name : names)
        press(qobject_cast<QAbstractButton*>(control(app, page, name)));
}

// Every page moves on through cmdWeiter except where the caller names another button, such as
// cmdVertragErst on Antrag2 and Ende.
void forward(Application& app, PageId page, const QString& button = u"cmdWeiter"_s) {
    press(app.shell().page(page)->findChild<HoverButton*>(button));
}

// The text of the finished contract as pdftotext reads it; empty when there is none.
QString finishedContract(const QString& pdf) {
    // pdftotext writes UTF-8 text to standard output ("-"). A timeout of 60 s or a non-zero exit
    // gives an empty string, so any contains() check on it fails.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The saved file as the user entered it: 93 lines, then the values that have no line.
QStringList expectedLines() {
    // The slots count 10 company, 11 apprentice, 9 contract page 1 and 24 contract page 2, so the
    // application block starts at index 54. Its 39 lines end at 93, and four extra lines follow.
    return {// company
            "Bäckerei Krümel & Söhne", "Hauptstraße|7b", "01067", "Dresden", "0351 4711", "info@kruemel.de",
            "Krümel, Karl", "", "", "",
            // apprentice (16 years old: the representative is required)
            "Şahin|Ayşe", "Lindenweg|3", "01069", "Dresden", "", "01.02.2010", "", "genus_w", "Şahin, Mehmet",
            "Lindenweg|3", "01069|Dresden|0351 9876",
            // contract page 1: start written by the user as 1.8.2026
            "Bäcker/-in", "", "dauer36", "0", "", "", "", "01.08.2026", "31.07.2029",
            // contract page 2
            "4monat", "950", "1000", "1100", "", "8", "40", "", "", "", "", "", "12", "30", "30", "18", "",
            "2026", "2027", "2028", "2029", "", "", "",
            // application page 1 (0..14), page 2 (15..36; the reserved 33 stays empty), the school (37, 38)
            "Handwerkskammer Musterstadt", "", "Krümel, Karl", "", "03.04.1970", "Ausbild_Gen_m", "2026", "6",
            "2", "0", "0", "arztJa", "1", "", "0", "Schulab2", "9", "1", "0", "0", "0", "0", "0", "0", "1",
            "0", "", "0", "", "0", "", "1", "oeffKeine", "", "0", "0", "0", "Berufsschule Dresden", "Dresden",
            // after the 93 lines: the e-mail, and the sexes also under their keys
            "[LEMO Zusatzangaben]", "Azubi.EMail=ayse.sahin@example.de", "Azubi.Geschlecht=weiblich",
            "Ausbilder.Geschlecht=männlich"};
}

} // namespace

class tst_WholeContract : public QObject {
    Q_OBJECT

private slots:
    // Today is fixed at 1.7.2026, so the apprentice born 1.2.2010 is 16 and needs a
    // representative. It is also the date on the Gedruckt line. cleanup clears the date and the
    // dialog hook after each test.
    void init() { setToday(QDate(2026, 7, 1)); }
    void cleanup() {
        setToday({});
        setFileDialogHook({});
    }

    void enterSaveAndLoadAgain() {
        test::TempFolders folders(true);
        // A chamber's installation: the shipped settings name no chamber.
        test::writeSettingsFile(
            folders.program(),
            {u"Handwerkskammer Musterstadt"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, u"hwk"_s});
        test::RecordingSink sink;
        const QString file = folders.data() + u"/vertrag/ayse.lemo"_s;
        QString proposed;
        // Every dialog is answered with the same file, so the save on the last page and the later
        // load both use vertrag/ayse.lemo. The hook stays installed until cleanup.
        setFileDialogHook([&](const FileDialogRequest& request) -> std::optional<QString> {
            proposed = request.proposedName;
            return file;
        });
        QStringList opened;
        // Shared by both runs, so opened keeps counting across them: 2 after this run, 3 after the
        // reload.
        const auto viewer = [&](const QString& path) {
            opened.append(path);
            return true;
        };
        // Beside the contract file, named after the apprentice and the start.
        const QString pdf =
            folders.data() + QStringLiteral("/vertrag/Ausbildungsvertrag_Şahin_Ayşe_2026-08-01.pdf");
        {
            // The first Application lives only in this block, so it is gone before the file is
            // read and before the second Application starts.
            Application app;
            app.setDocumentOpener(viewer);
            QVERIFY(app.start(QSize(800, 600)));
            app.showMainMenu();
            press(app.mainMenu().button(u"cmdStart"_s));
            QCOMPARE(app.shell().currentPage(), PageId::Betrieb);

            // A forward press on the empty page lists what is missing and stays.
            forward(app, PageId::Betrieb);
            QCOMPARE(app.shell().currentPage(), PageId::Betrieb);
            QVERIFY(app.shell().errors().message().startsWith(u"'Firma / Betrieb' fehlt\n"_s));
            // The error window is closed before typing begins.
            press(app.shell().errors().okButton());

            fill(app, PageId::Betrieb,
                 {{"txtFirmaName", "Bäckerei Krümel & Söhne"},
                  {"txtFirmaAusb", "Krümel, Karl"},
                  {"txtFirmaStr", "Hauptstraße"},
                  {"txtfirmaNr", "7b"},
                  {"txtFirmaPLZ", "01067"},
                  {"txtFirmaTelFAX", "0351 4711"},
                  {"txtFirmaEMail", "info@kruemel.de"}});
            QCOMPARE(box(app, PageId::Betrieb, "txtFirmaOrt")->text(), u"Dresden"_s);
            forward(app, PageId::Betrieb);
            QCOMPARE(app.shell().currentPage(), PageId::Azubi);

            fill(app, PageId::Azubi,
                 {{"txtAzubiName", "Şahin"},
                  {"txtAzubiVorname", "Ayşe"},
                  {"txtAzubiStr", "Lindenweg"},
                  {"txtAzubiNr", "3"},
                  {"txtAzubiPLZ", "01069"},
                  {"txtAzubiEMail", "ayse.sahin@example.de"},
                  {"txtAzubiGebD", "1.2.2010"}});
            // The representative's box shows because the birth date makes the apprentice 16 on the
            // fixed today.
            QVERIFY(
                control(app, PageId::Azubi, "txtAzubiGVName")->isVisibleTo(app.shell().page(PageId::Azubi)));
            click(app, PageId::Azubi, {"optW"});
            fill(app, PageId::Azubi,
                 {{"txtAzubiGVName", "Şahin, Mehmet"},
                  {"txtAzubiGVStr", "Lindenweg"},
                  {"txtAzubiGVNr", "3"},
                  {"txtAzubiGVPLZ", "01069"},
                  {"txtAzubiGVTel", "0351 9876"}});
            forward(app, PageId::Azubi);
            QCOMPARE(app.shell().errors().message(), QString());
            QCOMPARE(app.shell().currentPage(), PageId::Vertrag1);
            // The typed date 1.2.2010 is shown as 01.02.2010 once the box is left.
            QCOMPARE(box(app, PageId::Azubi, "txtAzubiGebD")->text(), u"01.02.2010"_s);

            fill(app, PageId::Vertrag1, {{"txtV1Ausb", "Bäcker/-in"}});
            click(app, PageId::Vertrag1, {"optV1Ad2"});
            fill(app, PageId::Vertrag1, {{"txtV1von", "1.8.2026"}});
            forward(app, PageId::Vertrag1);
            QCOMPARE(app.shell().errors().message(), QString());
            QCOMPARE(app.shell().currentPage(), PageId::Vertrag2);
            // The end date follows from the start 1.8.2026: 31.07.2029 is the day before 1.8.2029,
            // three years later.
            QCOMPARE(box(app, PageId::Vertrag1, "txtV1bis")->text(), u"31.07.2029"_s);
            QCOMPARE(box(app, PageId::Vertrag2, "txtuj4")->text(), u"2029"_s);

            click(app, PageId::Vertrag2, {"optprobe4"});
            fill(app, PageId::Vertrag2,
                 {{"txtAJ1V", "950"},
                  {"txtAJ2V", "1000"},
                  {"txtAJ3V", "1100"},
                  {"txttaegl", "8"},
                  {"txtwoechentl", "40"},
                  {"txtua1", "12"},
                  {"txtua2", "30"},
                  {"txtua3", "30"},
                  {"txtua4", "18"}});
            forward(app, PageId::Vertrag2);
            QCOMPARE(app.shell().errors().message(), QString());
            QCOMPARE(app.shell().currentPage(), PageId::Antrag1);
            QCOMPARE(box(app, PageId::Antrag1, "txtAusbNam")->text(), u"Krümel, Karl"_s);
            QCOMPARE(box(app, PageId::Antrag1, "txtHWK")->text(), u"Handwerkskammer Musterstadt"_s);

            fill(app, PageId::Antrag1,
                 {{"txtAusbGeb", "3.4.1970"},
                  {"txtAnzahlB", "6"},
                  {"txtAnzahlFach", "2"},
                  {"txtAnzahlAzubi", "0"}});
            click(app, PageId::Antrag1, {"optM", "optArztJa", "chkStaatDeutsch"});
            fill(app, PageId::Antrag1,
                 {{"txtBSchuleName", "Berufsschule Dresden"}, {"txtBSchuleOrt", "Dresden"}});
            forward(app, PageId::Antrag1);
            QCOMPARE(app.shell().errors().message(), QString());
            QCOMPARE(app.shell().currentPage(), PageId::Antrag2);

            click(app, PageId::Antrag2, {"optSch2", "chkBV1", "chkVorBA1", "optOeffFoeN"});
            fill(app, PageId::Antrag2, {{"txtAKlasse", "9"}});
            // On the last application page the forward button is cmdVertragErst. It asks the
            // dialog hook for the file name.
            forward(app, PageId::Antrag2, u"cmdVertragErst"_s);
            QCOMPARE(app.shell().errors().message(), QString());
            QCOMPARE(app.shell().currentPage(), PageId::Ende);
            // Worked example: removing the underscores gives "ŞahinAyşe-01.02.2010.lemo", so the
            // proposal joins surname and first name with no separator.
            QCOMPARE(proposed, u"Şahin_Ayşe-01.02.2010.lemo"_s.replace(u'_', QString()));

            // "Vertrag erstellen" writes the finished contract and hands it to the viewer, twice.
            for (int round = 1; round <= 2; ++round) {
                // Removing the PDF before each press proves that each press writes it anew. opened
                // grows by one per round.
                QFile::remove(pdf);
                forward(app, PageId::Ende, QStringLiteral("cmdVertragErst"));
                QCOMPARE(opened.size(), round);
                QCOMPARE(opened.last(), pdf);
                QVERIFY(QFileInfo(pdf).size() > 0);
                // The text check runs only when kPdfToolsRun is set; the size check above always
                // runs.
                if (lemo::test::kPdfToolsRun)
                    QVERIFY(finishedContract(pdf).contains(QStringLiteral("Şahin, Ayşe")));
            }
            QCOMPARE(app.shell().currentPage(), PageId::Ende);

            // Back through every page to the first one: no dead end, nothing lost.
            for (PageId expected : {PageId::Antrag2, PageId::Antrag1, PageId::Vertrag2, PageId::Vertrag1,
                                    PageId::Azubi, PageId::Betrieb}) {
                // Each step presses cmdZurueck on whatever page is current.
                press(app.shell().page(app.shell().currentPage())->findChild<HoverButton*>("cmdZurueck"));
                QCOMPARE(app.shell().currentPage(), expected);
            }
            QCOMPARE(box(app, PageId::Betrieb, "txtFirmaName")->text(), u"Bäckerei Krümel & Söhne"_s);
            QVERIFY(sink.messages.isEmpty());
        }

        // The file, line by line; it needs UTF-8 for the Turkish letters.
        const QByteArray bytes = test::readBytes(file);
        // These three bytes are the UTF-8 byte order mark.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = *readLines(file);
        // After the 93 lines the contract's state: saved on the last page it is complete, and the
        // print on the closing page has added the day it printed.
        const QStringList expected =
            expectedLines() +
            QStringList{u"Status=vollständig"_s, u"Gedruckt="_s + today().toString(Qt::ISODate)};
        // 97 lines from expectedLines plus the two state lines: 99 in all.
        QCOMPARE(lines.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(
                lines.at(i) == expected.at(i),
                qPrintable(u"line %1: '%2', expected '%3'"_s.arg(i + 1).arg(lines.at(i), expected.at(i))));

        // A fresh run loads it through the main menu: every slot arrives on its page.
        Application again;
        QVERIFY(again.start(QSize(800, 600)));
        again.showMainMenu();
        // The load dialog is answered by the hook installed at the start, so the same file is
        // read.
        press(again.mainMenu().button(u"cmdVertLaden"_s));
        ContractRecord shown;
        // inVarSpeichern copies the shown fields back into a record, so the first kLines slots can
        // be compared with what was saved.
        inVarSpeichern(again.shell().fields(), shown);
        const QStringList shownLines = shown.toLines();
        for (int i = 0; i < ContractRecord::kLines; ++i) {
            // 54 + 33 = 87: application slot 33, the reserved one.
            if (i == 54 + 33) // the reserved slot is not on any page
                continue;
            QVERIFY2(shownLines.at(i) == expected.at(i),
                     qPrintable(u"slot line %1: '%2', expected '%3'"_s.arg(i + 1).arg(shownLines.at(i),
                                                                                      expected.at(i))));
        }
        QCOMPARE(box(again, PageId::Azubi, "txtAzubiVorname")->text(), u"Ayşe"_s);
        QVERIFY(qobject_cast<QRadioButton*>(control(again, PageId::Azubi, "optW"))->isChecked());
        QVERIFY(qobject_cast<QCheckBox*>(control(again, PageId::Antrag2, "chkBV1"))->isChecked());
        QVERIFY(!control(again, PageId::Antrag2, "chkBV2")->isEnabled());
        QVERIFY(sink.messages.isEmpty());

        // The loaded contract prints from the main menu.
        again.setDocumentOpener(viewer);
        QFile::remove(pdf);
        press(again.mainMenu().button(QStringLiteral("cmdVertErst")));
        QCOMPARE(opened.size(), 3);
        QVERIFY(QFileInfo(pdf).size() > 0);
        if (lemo::test::kPdfToolsRun) {
            const QString printed = finishedContract(pdf);
            QVERIFY(printed.contains(QStringLiteral("Bäckerei Krümel & Söhne")));
            QVERIFY(printed.contains(QStringLiteral("Şahin, Mehmet")));
        }
        QVERIFY(sink.messages.isEmpty());
    }

    void olderFileLoadsWithDefaultedApplication() {
        test::TempFolders folders(true);
        test::RecordingSink sink;
        QStringList lines = expectedLines();
        // Every slot from the application block on is overwritten, including the four extra lines.
        for (int i = 54; i < lines.size(); ++i)
            lines[i] = u"alt"_s;
        // Index 75 is application slot 21. In the current layout the school-leaving choice sits at
        // slot 15 (index 69).
        lines[75] = u"Schulab2"_s; // where older files kept the school-leaving choice
        const QString file = folders.data() + u"/alt.lemo"_s;
        // The file dialog hook answers the load with this file.
        QVERIFY(writeLinesAtomically(file, lines));
        setFileDialogHook([&](const FileDialogRequest&) -> std::optional<QString> { return file; });

        Application app;
        QVERIFY(app.start(QSize(800, 600)));
        app.showMainMenu();
        press(app.mainMenu().button(u"cmdVertLaden"_s));
        // Exactly one information message, and the application data falls back to antragDefaults.
        // The company data is still loaded, the chamber box stays empty and the print button
        // remains on the main menu.
        QCOMPARE(sink.messages.size(), 1);
        QCOMPARE(sink.messages[0].title, u"Alte Vertragsdatei!"_s);
        QCOMPARE(sink.messages[0].text, u"Daten zum 'Antrag auf Eintragung' werden nicht geladen."_s);
        QCOMPARE(sink.messages[0].icon, MsgIcon::Information);
        QCOMPARE(app.shell().contract().AntragDaten, antragDefaults());
        QCOMPARE(box(app, PageId::Betrieb, "txtFirmaName")->text(), u"Bäckerei Krümel & Söhne"_s);
        QCOMPARE(box(app, PageId::Antrag1, "txtHWK")->text(), QString());
        QVERIFY(!qobject_cast<QCheckBox*>(control(app, PageId::Antrag2, "chkBV1"))->isChecked());
        QVERIFY(app.mainMenu().button(u"cmdVertErst"_s)->isVisibleTo(&app.mainMenu()));
    }
};

QTEST_MAIN(tst_WholeContract)
#include "tst_WholeContract.moc"
