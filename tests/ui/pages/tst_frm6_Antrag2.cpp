// Application page 2 on the real widgets: the check-box and option interplay, the forward
// checks, and saving the contract through the file dialog.
#include "ui/pages/frm6_Antrag2.h"

#include "core/ContractFile.h"
#include "core/ContractRecord.h"
#include "core/RecordTransfer.h"
#include "refdata/FailureMessages.h"
#include "refdata/Paths.h"
#include "support/Gui.h"
#include "support/PageFixture.h"
#include "support/TestSupport.h"
#include "ui/controls/FileDialog.h"
#include "ui/controls/HoverButton.h"
#include "ui/shell/Look.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmMeld1.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;

namespace {

struct Wizard : ProgramSandbox, PageFixture<frm6_Antrag2> {
    Wizard() : PageFixture(PageId::Antrag2, {PageId::Antrag1, PageId::Ende}) {}
    ~Wizard() { setFileDialogHook({}); }

    QLineEdit* text(const QString& name) { return need<QLineEdit>(name); }
    QCheckBox* box(const QString& name) { return need<QCheckBox>(name); }
    QRadioButton* option(const QString& name) { return need<QRadioButton>(name); }

    void fillValid() {
        press(option(s("optSch3")));
        press(box(s("chkBV4")));
        press(box(s("chkVorBA3")));
        type(text(s("txtAbgebrBAb")), s("Bäcker"));
        press(option(s("optOeffFoeJ")));
        press(box(s("chkOeffFoe2")));
    }
};

} // namespace

class Antrag2PageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLook(*qApp); }

    void controlsCarryTheirNames() {
        Wizard wz;
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!wz.option(n("optSch", i))->accessibleName().isEmpty());
        for (int i = 1; i <= 7; ++i)
            QVERIFY(!wz.box(n("chkBV", i))->accessibleName().isEmpty());
        for (int i = 1; i <= 4; ++i)
            QVERIFY(wz.box(n("chkVorBA", i)));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(wz.box(n("chkOeffFoe", i)));
        for (const char* name : {"txtAKlasse", "txtAbgschlBAb", "txtAbgebrBAb", "txtAbgschlBAs", "txtAJ"})
            QVERIFY(!wz.text(s(name))->accessibleName().isEmpty());
        QVERIFY(wz.option(s("optOeffFoeN")));
        QVERIFY(wz.option(s("optOeffFoeJ")));
        QCOMPARE(wz.option(s("optSch3"))->accessibleName(),
                 s("Realschulabschluss oder vergleichbarer Abschluss (\"Mittlerer Bildungsabschluss\")"));
        QCOMPARE(
            wz.box(s("chkOeffFoe2"))->accessibleName(),
            s("außerbetriebliche Berufsausbildung nach SGB III, § 241 (2) (i.d.R. von der Bundesagnetur für "
              "Arbeit geförderte Maßnahmen)"));
        QCOMPARE(wz.page.findChild<QLabel*>(s("lblTitel"))->text(), s("Antragsdaten - Seite 2"));
        QCOMPARE(wz.page.findChild<QLabel*>(s("lblSeite"))->text(), s("6/6"));
        QCOMPARE(wz.page.forwardButton()->objectName(), s("cmdVertragErst"));
        QCOMPARE(wz.page.forwardButton()->accessibleName(), s("Vertrag speichern"));
    }

    void keyboardOrderFollowsTheForm() {
        Wizard wz;
        QStringList names;
        for (int i = 1; i <= 5; ++i)
            names << n("optSch", i);
        names << s("txtAKlasse");
        for (int i = 1; i <= 7; ++i)
            names << n("chkBV", i);
        names << s("chkVorBA1") << s("chkVorBA2") << s("txtAbgschlBAb") << s("chkVorBA3") << s("txtAbgebrBAb")
              << s("chkVorBA4") << s("txtAbgschlBAs") << s("txtAJ") << s("optOeffFoeN") << s("optOeffFoeJ");
        for (int i = 1; i <= 3; ++i)
            names << n("chkOeffFoe", i);
        for (qsizetype i = 1; i < names.size(); ++i)
            QCOMPARE(nextTabStop(wz.need<QWidget>(names.at(i - 1)))->objectName(), names.at(i));
    }

    void activation() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        QCOMPARE(wz.text(s("txtAJ"))->text(), s("1"));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!wz.box(n("chkOeffFoe", i))->isEnabled());
        retype(wz.text(s("txtAJ")), s("2"));
        press(wz.option(s("optOeffFoeJ")));
        wz.shell.showPage(PageId::Antrag1);
        wz.shell.showPage(PageId::Antrag2);
        QCOMPARE(wz.text(s("txtAJ"))->text(), s("2"));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(wz.box(n("chkOeffFoe", i))->isEnabled());
    }

    void noMeasuresByClicking() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        press(wz.box(s("chkBV2")));
        press(wz.box(s("chkBV6")));
        press(wz.box(s("chkBV1")));
        for (int i = 2; i <= 7; ++i) {
            QVERIFY(!wz.box(n("chkBV", i))->isChecked());
            QVERIFY(!wz.box(n("chkBV", i))->isEnabled());
        }
        press(wz.box(s("chkBV3"))); // locked
        QVERIFY(!wz.box(s("chkBV3"))->isChecked());
        press(wz.box(s("chkBV1")));
        for (int i = 2; i <= 7; ++i) {
            QVERIFY(!wz.box(n("chkBV", i))->isChecked());
            QVERIFY(wz.box(n("chkBV", i))->isEnabled());
        }
    }

    void captionClicksItsBox() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        auto* caption = wz.need<QLabel>(s("lblBV5"));
        QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
        QVERIFY(wz.box(s("chkBV5"))->isChecked());
        press(wz.box(s("chkBV1")));
        QVERIFY(!caption->isEnabled());
        QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
        QVERIFY(!wz.box(s("chkBV5"))->isChecked());
    }

    void previousTrainingByClicking() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        const QStringList fields{s("txtAbgschlBAb"), s("txtAbgebrBAb"), s("txtAbgschlBAs")};
        for (const QString& field : fields)
            QVERIFY(wz.text(field)->isHidden());
        for (int i = 2; i <= 4; ++i) {
            press(wz.box(n("chkVorBA", i)));
            QVERIFY(wz.text(fields.at(i - 2))->isVisible());
            type(wz.text(fields.at(i - 2)), s("Maler"));
        }
        // Unchecking one hides and empties only its own box.
        press(wz.box(s("chkVorBA3")));
        QVERIFY(wz.text(s("txtAbgebrBAb"))->isHidden());
        QCOMPARE(wz.text(s("txtAbgebrBAb"))->text(), QString());
        QCOMPARE(wz.text(s("txtAbgschlBAb"))->text(), s("Maler"));
        press(wz.box(s("chkVorBA3")));
        QVERIFY(wz.text(s("txtAbgebrBAb"))->isVisible());
        QCOMPARE(wz.text(s("txtAbgebrBAb"))->text(), QString());

        press(wz.box(s("chkVorBA1")));
        for (int i = 2; i <= 4; ++i) {
            QVERIFY(!wz.box(n("chkVorBA", i))->isChecked());
            QVERIFY(!wz.box(n("chkVorBA", i))->isEnabled());
        }
        for (const QString& field : fields) {
            QVERIFY(wz.text(field)->isHidden());
            QCOMPARE(wz.text(field)->text(), QString());
        }
        press(wz.box(s("chkVorBA2"))); // locked
        QVERIFY(wz.text(s("txtAbgschlBAb"))->isHidden());
        press(wz.box(s("chkVorBA1")));
        for (int i = 2; i <= 4; ++i)
            QVERIFY(wz.box(n("chkVorBA", i))->isEnabled());
        for (const QString& field : fields)
            QVERIFY(wz.text(field)->isHidden());
    }

    void fundingByClicking() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        press(wz.option(s("optOeffFoeJ")));
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(wz.box(n("chkOeffFoe", i))->isEnabled());
            press(wz.box(n("chkOeffFoe", i)));
        }
        press(wz.option(s("optOeffFoeN")));
        QVERIFY(!wz.option(s("optOeffFoeJ"))->isChecked());
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(!wz.box(n("chkOeffFoe", i))->isChecked());
            QVERIFY(!wz.box(n("chkOeffFoe", i))->isEnabled());
        }
    }

    void forwardWithErrors() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        retype(wz.text(s("txtAJ")), s("5"));
        press(wz.box(s("chkVorBA2")));
        type(wz.text(s("txtAbgschlBAb")), s("Kaufmann 2"));
        press(wz.option(s("optOeffFoeJ")));
        bool asked = false;
        setFileDialogHook([&](const FileDialogRequest&) {
            asked = true;
            return std::optional<QString>();
        });
        press(wz.page.forwardButton());
        QCOMPARE(wz.shell.currentPage(), PageId::Antrag2);
        QVERIFY(wz.shell.errors().isVisible());
        QCOMPARE(wz.shell.errors().message(),
                 s("'Schulabschluss' fehlt\n"
                   "'Berufsvorbereitung' fehlt\n"
                   "'abgeschloss. betriebl. Berufsausbilddung als' ungültig!\n"
                   "'Eintritt ins Ausbildungsjahr' kann nur 1, 2, 3 oder 4 sein.\n"
                   "'Öffentliche Förderung durch' fehlt\n"));
        QVERIFY(!asked);
        // Nothing was stored: the record is untouched until the page is clean.
        QCOMPARE(wz.shell.contract(), ContractRecord());
    }

    void cancelledSaveStaysWithoutMessage() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        wz.fillValid();
        int asked = 0;
        setFileDialogHook([&](const FileDialogRequest&) {
            ++asked;
            return std::optional<QString>();
        });
        press(wz.page.forwardButton());
        QCOMPARE(asked, 1);
        QCOMPARE(wz.shell.currentPage(), PageId::Antrag2);
        QCOMPARE(wz.shell.errors().message(), QString());
        QVERIFY(wz.sink.messages.isEmpty());
        QCOMPARE(QDir(wz.folders.data() + s("/vertrag")).entryList(QDir::Files), QStringList());
        QDir data(wz.folders.dataRoot());
        QCOMPARE(data.entryList(QStringList{s("*.lemo")}, QDir::Files), QStringList());
        // The record already holds the pages, as before the dialog.
        QCOMPARE(wz.shell.contract().AntragDaten.at(15), s("Schulab3"));
    }

    void confirmedSaveWritesAndShowsClosingPage() {
        Wizard wz;
        PageFields& azubi = wz.shell.fields().page(2);
        azubi.setText(s("txtAzubiName"), s("Muster"));
        azubi.setText(s("txtAzubiVorname"), s("Max"));
        azubi.setText(s("txtAzubiGebD"), s("01.02.2008"));
        wz.shell.fields().page(1).setText(s("txtFirmaName"), s("Tischlerei Holz & Co."));
        wz.shell.showPage(PageId::Antrag2);
        wz.fillValid();
        QDir().mkpath(wz.folders.data() + s("/vertrag"));
        FileDialogRequest seen;
        const QString path = wz.folders.data() + s("/vertrag/gewaehlt.lemo");
        setFileDialogHook([&](const FileDialogRequest& request) {
            seen = request;
            return std::optional<QString>(path);
        });
        press(wz.page.forwardButton());

        QCOMPARE(seen.mode, FileDialogRequest::Mode::Save);
        QVERIFY(seen.overwritePrompt);
        QCOMPARE(seen.filter, s("LEMO-Dateien (*.lemo)|*.lemo"));
        QCOMPARE(seen.proposedName, s("MusterMax-01.02.2008.lemo"));
        QCOMPARE(seen.initialFolder, GetSpecialFolder(kFolderAppData) + s("/LEMO/vertrag"));
        QCOMPARE(seen.initialFolder, wz.folders.data() + s("/vertrag"));

        QCOMPARE(wz.shell.currentPage(), PageId::Ende);
        QVERIFY(wz.sink.messages.isEmpty());
        const QStringList raw = QString::fromLatin1(readBytes(path)).split(s("\r\n"));
        QCOMPARE(raw.size(), ContractRecord::kLines + 1); // every line ends with CR LF
        QCOMPARE(raw.last(), QString());
        QCOMPARE(raw.at(0), s("Tischlerei Holz & Co."));
        QCOMPARE(raw.at(10), s("Muster|Max"));
        QCOMPARE(raw.at(15), s("01.02.2008"));
        QCOMPARE(raw.at(54 + 15), s("Schulab3"));
        QCOMPARE(raw.at(54 + 20), s("1"));      // chkBV4
        QCOMPARE(raw.at(54 + 27), s("1"));      // chkVorBA3
        QCOMPARE(raw.at(54 + 28), s("Bäcker")); // txtAbgebrBAb, Windows-1252
        QCOMPARE(raw.at(54 + 31), s("1"));      // txtAJ from the activation
        QCOMPARE(raw.at(54 + 32), s("oeffJa"));
        QCOMPARE(raw.at(54 + 35), s("1")); // chkOeffFoe2
        ContractRecord loaded;
        VertragLaden(path, loaded);
        QCOMPARE(loaded, wz.shell.contract());
        QVERIFY(wz.sink.messages.isEmpty());
    }

    void failedSaveStaysOnThePage() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        wz.fillValid();
        const QString path = wz.folders.data() + s("/fehlt/ordner/vertrag.lemo");
        setFileDialogHook([&](const FileDialogRequest&) { return std::optional<QString>(path); });
        press(wz.page.forwardButton());
        QCOMPARE(wz.sink.texts(), QStringList{failure::VertragSpeichern});
        QVERIFY(wz.sink.texts().first().startsWith(s("(Fehler 08) Fehler in VertragSpeichern()\n")));
        QCOMPARE(wz.shell.currentPage(), PageId::Antrag2);
        QVERIFY(!QFile::exists(path));
    }

    void saveReportsWhetherItWrote() {
        TempFolders folders;
        RecordingSink sink;
        ContractRecord record;
        record.AntragDaten[33] = s("x");
        QVERIFY(VertragSpeichern(record, folders.data() + s("/a.lemo")));
        QVERIFY(sink.messages.isEmpty());
        QVERIFY(!VertragSpeichern(record, folders.data() + s("/nicht/da/a.lemo")));
        QCOMPARE(sink.texts(), QStringList{failure::VertragSpeichern});
    }

    // A loaded contract goes through the same reactions as clicks do.
    void loadedContractFollowsTheInterplay() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        ContractRecord record;
        for (int slot : {10, 12, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 29, 33, 34, 35, 36})
            record.AntragDaten[slot] = s("0");
        record.AntragDaten[17] = s("1"); // chkBV1
        record.AntragDaten[25] = s("1"); // chkVorBA2
        record.AntragDaten[26] = s("Maler");
        record.AntragDaten[32] = s("oeffKeine");
        auslesen(record, wz.shell.fields());
        QVERIFY(wz.sink.messages.isEmpty());
        for (int i = 2; i <= 7; ++i)
            QVERIFY(!wz.box(n("chkBV", i))->isEnabled());
        QVERIFY(wz.text(s("txtAbgschlBAb"))->isVisibleTo(&wz.page));
        QCOMPARE(wz.text(s("txtAbgschlBAb"))->text(), s("Maler"));
        QVERIFY(wz.text(s("txtAbgebrBAb"))->isHidden());
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!wz.box(n("chkOeffFoe", i))->isEnabled());

        record.AntragDaten[17] = s("0");
        record.AntragDaten[25] = s("0");
        record.AntragDaten[26].clear();
        record.AntragDaten[32] = s("oeffJa");
        record.AntragDaten[35] = s("1");
        auslesen(record, wz.shell.fields());
        for (int i = 2; i <= 7; ++i)
            QVERIFY(wz.box(n("chkBV", i))->isEnabled());
        QVERIFY(wz.text(s("txtAbgschlBAb"))->isHidden());
        for (int i = 1; i <= 3; ++i)
            QVERIFY(wz.box(n("chkOeffFoe", i))->isEnabled());
        QVERIFY(wz.box(s("chkOeffFoe2"))->isChecked());
    }

    void backShowsPage5() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        press(wz.page.backButton());
        QCOMPARE(wz.shell.currentPage(), PageId::Antrag1);
    }

    void screenshot() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        press(wz.option(s("optSch3")));
        type(wz.text(s("txtAKlasse")), s("10"));
        press(wz.box(s("chkBV4")));
        press(wz.box(s("chkVorBA3")));
        type(wz.text(s("txtAbgebrBAb")), s("Bäcker"));
        press(wz.option(s("optOeffFoeJ")));
        press(wz.box(s("chkOeffFoe2")));
        QTest::qWait(20);
        QVERIFY(wz.saveScreenshot(s("page6.png")));
        // Nothing needs a horizontal scroll bar.
        auto* area = qobject_cast<QScrollArea*>(
            wz.page.findChild<QWidget*>(s("body"))->parentWidget()->parentWidget());
        QVERIFY(area);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
    }
};

QTEST_MAIN(Antrag2PageTest)
#include "tst_frm6_Antrag2.moc"
