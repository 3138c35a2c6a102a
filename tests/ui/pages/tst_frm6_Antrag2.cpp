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
using namespace Qt::StringLiterals;

namespace {

// Test fixture that owns a sandboxed program and a real frm6_Antrag2 page, registered as Antrag2
// with Antrag1 and Ende as its neighbours, so the back and forward buttons have pages to land on.
struct Wizard : ProgramSandbox, PageFixture<frm6_Antrag2> {
    Wizard() : PageFixture(PageId::Antrag2, {PageId::Antrag1, PageId::Ende}) {}
    // Clears the file dialog hook, because tests install hooks whose lambdas capture their own
    // locals by reference; a hook left behind would reach into a finished test.
    ~Wizard() { setFileDialogHook({}); }

    QLineEdit* text(const QString& name) { return need<QLineEdit>(name); }
    QCheckBox* box(const QString& name) { return need<QCheckBox>(name); }
    QRadioButton* option(const QString& name) { return need<QRadioButton>(name); }

    // Answers that pass the forward checks: a school leaving option, one measure, previous
    // training 3 with its text, and funding "yes" with one kind. Callers show the page first, so
    // txtAJ already holds the 1 set on activation.
    void fillValid() {
        press(option(u"optSch3"_s));
        press(box(u"chkBV4"_s));
        press(box(u"chkVorBA3"_s));
        type(text(u"txtAbgebrBAb"_s), u"Bäcker"_s);
        press(option(u"optOeffFoeJ"_s));
        press(box(u"chkOeffFoe2"_s));
    }
};

} // namespace

// Each slot builds its own Wizard, so every test starts on a fresh page and an empty contract.
class tst_frm6_Antrag2 : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all slots; the layout tests below measure widths under the program's look.
    void initTestCase() { applyLook(*qApp); }

    // Every control must be found under its object name; the school options, the measure boxes and
    // the text fields must also carry a non-empty accessible name.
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
        QVERIFY(wz.option(u"optOeffFoeN"_s));
        QVERIFY(wz.option(u"optOeffFoeJ"_s));
        // Exact accessible names, compared with their quotes, section sign and umlauts.
        QCOMPARE(wz.option(u"optSch3"_s)->accessibleName(),
                 u"Realschulabschluss oder vergleichbarer Abschluss (\"Mittlerer Bildungsabschluss\")"_s);
        QCOMPARE(wz.box(u"chkOeffFoe2"_s)->accessibleName(),
                 u"außerbetriebliche Berufsausbildung nach § 76 SGB III (i.d.R. von der Bundesagentur für "
                 "Arbeit geförderte Maßnahmen)"_s);
    }

    void keyboardOrderFollowsTheForm() {
        Wizard wz;
        // A group of options is one stop (its first option while none is chosen); the arrow keys
        // reach the others.
        QStringList names{n("optSch", 1)};
        // After the school group comes the class field, then the seven measure boxes in order.
        names << u"txtAKlasse"_s;
        for (int i = 1; i <= 7; ++i)
            names << n("chkBV", i);
        // Each "als" field follows its own box, so boxes 2, 3 and 4 alternate with their text
        // fields; the funding pair adds only optOeffFoeN as its stop.
        names << u"chkVorBA1"_s << u"chkVorBA2"_s << u"txtAbgschlBAb"_s << u"chkVorBA3"_s << u"txtAbgebrBAb"_s
              << u"chkVorBA4"_s << u"txtAbgschlBAs"_s << u"txtAJ"_s << u"optOeffFoeN"_s;
        for (int i = 1; i <= 3; ++i)
            names << n("chkOeffFoe", i);
        // Checks each neighbouring pair: the widget at i - 1 must pass the focus to the one at i,
        // so the first entry only starts the chain and the last only ends it.
        for (qsizetype i = 1; i < names.size(); ++i)
            QCOMPARE(nextTabStop(wz.need<QWidget>(names.at(i - 1)))->objectName(), names.at(i));
    }

    // Showing the page sets the school year to 1 and leaves the funding kinds disabled while "yes"
    // is not chosen.
    void activation() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        QCOMPARE(wz.text(u"txtAJ"_s)->text(), u"1"_s);
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!wz.box(n("chkOeffFoe", i))->isEnabled());
        retype(wz.text(u"txtAJ"_s), u"2"_s);
        press(wz.option(u"optOeffFoeJ"_s));
        // Leaving for Antrag1 and coming back must keep the typed 2 and the chosen "yes"; a later
        // activation does not reset the page.
        wz.shell.showPage(PageId::Antrag1);
        wz.shell.showPage(PageId::Antrag2);
        QCOMPARE(wz.text(u"txtAJ"_s)->text(), u"2"_s);
        for (int i = 1; i <= 3; ++i)
            QVERIFY(wz.box(n("chkOeffFoe", i))->isEnabled());
    }

    // chkBV1 excludes the other measures: checking it clears and disables boxes 2 to 7.
    void noMeasuresByClicking() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        press(wz.box(u"chkBV2"_s));
        press(wz.box(u"chkBV6"_s));
        press(wz.box(u"chkBV1"_s));
        for (int i = 2; i <= 7; ++i) {
            QVERIFY(!wz.box(n("chkBV", i))->isChecked());
            QVERIFY(!wz.box(n("chkBV", i))->isEnabled());
        }
        // Pressing a disabled box leaves it unchecked.
        press(wz.box(u"chkBV3"_s)); // locked
        QVERIFY(!wz.box(u"chkBV3"_s)->isChecked());
        // Unchecking chkBV1 enables the others again but does not restore the earlier ticks on 2
        // and 6.
        press(wz.box(u"chkBV1"_s));
        for (int i = 2; i <= 7; ++i) {
            QVERIFY(!wz.box(n("chkBV", i))->isChecked());
            QVERIFY(wz.box(n("chkBV", i))->isEnabled());
        }
    }

    // A click on the caption lblBV5 toggles chkBV5. Once chkBV1 has cleared and disabled the box,
    // the caption is disabled too, and its click no longer ticks the box.
    void captionClicksItsBox() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        auto* caption = wz.need<QLabel>(u"lblBV5"_s);
        QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
        QVERIFY(wz.box(u"chkBV5"_s)->isChecked());
        press(wz.box(u"chkBV1"_s));
        QVERIFY(!caption->isEnabled());
        QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
        QVERIFY(!wz.box(u"chkBV5"_s)->isChecked());
    }

    void previousTrainingByClicking() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        // Boxes 2, 3 and 4 each own one of these fields, taken as fields.at(i - 2): box 2 gives
        // txtAbgschlBAb, box 3 txtAbgebrBAb, box 4 txtAbgschlBAs.
        const QStringList fields{u"txtAbgschlBAb"_s, u"txtAbgebrBAb"_s, u"txtAbgschlBAs"_s};
        for (const QString& field : fields)
            QVERIFY(wz.text(field)->isHidden());
        for (int i = 2; i <= 4; ++i) {
            press(wz.box(n("chkVorBA", i)));
            QVERIFY(wz.text(fields.at(i - 2))->isVisible());
            type(wz.text(fields.at(i - 2)), u"Maler"_s);
        }
        // Unchecking one hides and empties only its own box.
        press(wz.box(u"chkVorBA3"_s));
        QVERIFY(wz.text(u"txtAbgebrBAb"_s)->isHidden());
        QCOMPARE(wz.text(u"txtAbgebrBAb"_s)->text(), QString());
        QCOMPARE(wz.text(u"txtAbgschlBAb"_s)->text(), u"Maler"_s);
        // Checking the box again shows its field but leaves it empty; the removed text does not
        // come back.
        press(wz.box(u"chkVorBA3"_s));
        QVERIFY(wz.text(u"txtAbgebrBAb"_s)->isVisible());
        QCOMPARE(wz.text(u"txtAbgebrBAb"_s)->text(), QString());

        // chkVorBA1 excludes the other kinds the way chkBV1 does, and it also hides and empties
        // all three fields.
        press(wz.box(u"chkVorBA1"_s));
        for (int i = 2; i <= 4; ++i) {
            QVERIFY(!wz.box(n("chkVorBA", i))->isChecked());
            QVERIFY(!wz.box(n("chkVorBA", i))->isEnabled());
        }
        for (const QString& field : fields) {
            QVERIFY(wz.text(field)->isHidden());
            QCOMPARE(wz.text(field)->text(), QString());
        }
        // The disabled box cannot be ticked, so its field stays hidden.
        press(wz.box(u"chkVorBA2"_s)); // locked
        QVERIFY(wz.text(u"txtAbgschlBAb"_s)->isHidden());
        // Unchecking chkVorBA1 enables the boxes again; the fields stay hidden because none of
        // their boxes is checked.
        press(wz.box(u"chkVorBA1"_s));
        for (int i = 2; i <= 4; ++i)
            QVERIFY(wz.box(n("chkVorBA", i))->isEnabled());
        for (const QString& field : fields)
            QVERIFY(wz.text(field)->isHidden());
    }

    // Each "als" field offers the listed occupations while typing; other text stays allowed.
    void previousTrainingOffersOccupations() {
        Wizard wz;
        // Names are offered to the box the user types in, in the active window.
        wz.shell.showPage(PageId::Antrag2);
        // Fails the test if the window cannot be activated, since the list of names is offered
        // only there.
        QVERIFY(wz.activate());
        for (int i = 2; i <= 4; ++i)
            press(wz.box(n("chkVorBA", i)));
        for (const char* name : {"txtAbgschlBAb", "txtAbgebrBAb", "txtAbgschlBAs"}) {
            QLineEdit* field = wz.text(QLatin1String(name));
            // Typing in capitals still finds both entries, so the matching ignores case.
            type(field, u"KONDITOR"_s);
            // The shop assistant's search word "Konditoreifachverkäufer" holds it too, after the name.
            QCOMPARE(offeredNames(field),
                     (QStringList{s("Konditor/-in"), s("Fachverkäufer/-in im Lebensmittelhandwerk")}));
            // Choosing an entry puts exactly its text into the field.
            choose(field, s("Konditor/-in"));
            QCOMPARE(field->text(), s("Konditor/-in"));
            // A word that no entry holds offers nothing and stays in the field as typed.
            retype(field, u"Hofnarr"_s);
            QCOMPARE(offeredNames(field), QStringList());
            QCOMPARE(field->text(), u"Hofnarr"_s);
        }
    }

    void fundingByClicking() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        // Choosing "yes" enables the three funding kinds, and each one is then ticked.
        press(wz.option(u"optOeffFoeJ"_s));
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(wz.box(n("chkOeffFoe", i))->isEnabled());
            press(wz.box(n("chkOeffFoe", i)));
        }
        // Switching to "no" clears the "yes" option and unchecks and disables every kind ticked
        // before.
        press(wz.option(u"optOeffFoeN"_s));
        QVERIFY(!wz.option(u"optOeffFoeJ"_s)->isChecked());
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(!wz.box(n("chkOeffFoe", i))->isChecked());
            QVERIFY(!wz.box(n("chkOeffFoe", i))->isEnabled());
        }
    }

    void forwardWithErrors() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        // Each step sets up one error: the 5 lies outside 1 to 4, the text in box 2's field is
        // rejected, "yes" has no kind, and neither a school option nor a measure is chosen.
        retype(wz.text(u"txtAJ"_s), u"5"_s);
        press(wz.box(u"chkVorBA2"_s));
        type(wz.text(u"txtAbgschlBAb"_s), u"Kaufmann 2"_s);
        press(wz.option(u"optOeffFoeJ"_s));
        bool asked = false;
        // The hook only records whether the save dialog was opened; it answers as a cancel.
        setFileDialogHook([&](const FileDialogRequest&) {
            asked = true;
            return std::optional<QString>();
        });
        press(wz.page.forwardButton());
        QCOMPARE(wz.shell.currentPage(), PageId::Antrag2);
        QVERIFY(wz.shell.errors().isVisible());
        // All problems come in one message, one line each and each ending in a newline, in the
        // order of the form.
        QCOMPARE(wz.shell.errors().message(), u"'Schulabschluss' fehlt\n"
                                              "'Berufsvorbereitung' fehlt\n"
                                              "'abgeschloss. betriebl. Berufsausbilddung als' ungültig!\n"
                                              "'Eintritt ins Ausbildungsjahr' kann nur 1, 2, 3 oder 4 sein.\n"
                                              "'Öffentliche Förderung durch' fehlt\n"_s);
        // With errors the dialog is never opened.
        QVERIFY(!asked);
        // Nothing was stored: the record is untouched until the page is clean.
        QCOMPARE(wz.shell.contract(), ContractRecord());
    }

    void cancelledSaveStaysWithoutMessage() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        wz.fillValid();
        int asked = 0;
        // An empty optional is the user's cancel; the counter shows that the dialog was opened
        // exactly once.
        setFileDialogHook([&](const FileDialogRequest&) {
            ++asked;
            return std::optional<QString>();
        });
        press(wz.page.forwardButton());
        QCOMPARE(asked, 1);
        QCOMPARE(wz.shell.currentPage(), PageId::Antrag2);
        QCOMPARE(wz.shell.errors().message(), QString());
        QVERIFY(wz.sink.messages.isEmpty());
        // Neither the proposed contract folder nor the data root may hold a written file after the
        // cancel.
        QCOMPARE(QDir(wz.folders.data() + u"/vertrag"_s).entryList(QDir::Files), QStringList());
        QDir data(wz.folders.dataRoot());
        QCOMPARE(data.entryList(QStringList{u"*.lemo"_s}, QDir::Files), QStringList());
        // The record already holds the pages, as before the dialog.
        QCOMPARE(wz.shell.contract().AntragDaten.at(15), u"Schulab3"_s);
    }

    void confirmedSaveWritesAndShowsClosingPage() {
        Wizard wz;
        // Pages 1 and 2 are filled through their field stores, page 6 through its widgets; the
        // file must hold both.
        PageFields& azubi = wz.shell.fields().page(2);
        azubi.setText(u"txtAzubiName"_s, u"Muster"_s);
        azubi.setText(u"txtAzubiVorname"_s, u"Max"_s);
        azubi.setText(u"txtAzubiGebD"_s, u"01.02.2008"_s);
        wz.shell.fields().page(1).setText(u"txtFirmaName"_s, u"Tischlerei Holz & Co."_s);
        wz.shell.showPage(PageId::Antrag2);
        wz.fillValid();
        QDir().mkpath(wz.folders.data() + u"/vertrag"_s);
        FileDialogRequest seen;
        const QString path = wz.folders.data() + u"/vertrag/gewaehlt.lemo"_s;
        // Keeps the request for the checks below and answers with a path in the contract folder.
        setFileDialogHook([&](const FileDialogRequest& request) {
            seen = request;
            return std::optional<QString>(path);
        });
        press(wz.page.forwardButton());

        QCOMPARE(seen.mode, FileDialogRequest::Mode::Save);
        QVERIFY(seen.overwritePrompt);
        QCOMPARE(seen.filter, u"LEMO-Dateien (*.lemo)|*.lemo"_s);
        // The proposed name joins surname, first name, a dash and the birth date: "Muster" + "Max"
        // + "-" + "01.02.2008" + ".lemo".
        QCOMPARE(seen.proposedName, u"MusterMax-01.02.2008.lemo"_s);
        QCOMPARE(seen.initialFolder, wz.folders.data() + u"/vertrag"_s);

        QCOMPARE(wz.shell.currentPage(), PageId::Ende);
        QVERIFY(wz.sink.messages.isEmpty());
        // The file ends with CR LF, so splitting leaves one empty element at the end; together
        // with the section header and the status line that gives kLines + 3 elements.
        const QStringList raw = QString::fromLatin1(readBytes(path)).split(u"\r\n"_s);
        // Every line ends with CR LF; after the 93 the contract's state.
        QCOMPARE(raw.size(), ContractRecord::kLines + 3);
        QCOMPARE(raw.last(), QString());
        QCOMPARE(raw.at(ContractRecord::kLines), u"[LEMO Zusatzangaben]"_s);
        QCOMPARE(raw.at(ContractRecord::kLines + 1), u"Status=vollständig"_s);
        QCOMPARE(raw.at(0), u"Tischlerei Holz & Co."_s);
        // Surname and first name share one line, joined by a bar.
        QCOMPARE(raw.at(10), u"Muster|Max"_s);
        QCOMPARE(raw.at(15), u"01.02.2008"_s);
        QCOMPARE(raw.at(54 + 15), u"Schulab3"_s);
        QCOMPARE(raw.at(54 + 20), u"1"_s);      // chkBV4
        QCOMPARE(raw.at(54 + 27), u"1"_s);      // chkVorBA3
        // Reading as Latin-1 gives the ä back, because Windows-1252 and Latin-1 store it as the
        // same byte.
        QCOMPARE(raw.at(54 + 28), u"Bäcker"_s); // txtAbgebrBAb, Windows-1252
        QCOMPARE(raw.at(54 + 31), u"1"_s);      // txtAJ from the activation
        QCOMPARE(raw.at(54 + 32), u"oeffJa"_s);
        QCOMPARE(raw.at(54 + 35), u"1"_s); // chkOeffFoe2
        // Loading the written file back must give a record equal to the one in memory.
        ContractRecord loaded;
        VertragLaden(path, loaded);
        QCOMPARE(loaded, wz.shell.contract());
        QVERIFY(wz.sink.messages.isEmpty());
    }

    void failedSaveStaysOnThePage() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        wz.fillValid();
        // The folders on this path do not exist, so the write fails.
        const QString path = wz.folders.data() + u"/fehlt/ordner/vertrag.lemo"_s;
        setFileDialogHook([&](const FileDialogRequest&) { return std::optional<QString>(path); });
        press(wz.page.forwardButton());
        // The user gets exactly one message, the contract save failure, whose first line carries
        // the error number.
        QCOMPARE(wz.sink.texts(), QStringList{failure::VertragSpeichern});
        QVERIFY(wz.sink.texts().first().startsWith(
            u"(Fehler 08) Der Vertrag konnte nicht gespeichert werden.\n"_s));
        QCOMPARE(wz.shell.currentPage(), PageId::Antrag2);
        QVERIFY(!QFile::exists(path));
    }

    // A contract is a few kilobytes: on a nearly full disk only the commit fails. The user hears
    // of it, stays on the page, and the contract saved earlier under that name survives.
    void saveOnFullDiskKeepsEarlierContract() {
        // Skips the test where the small volume cannot be mounted.
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.reason()));
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        wz.fillValid();
        const QString path = disk.filePath(u"vertrag.lemo"_s);
        // An earlier contract sits under the target name before the disk is filled, so the save
        // must replace an existing file.
        const QByteArray earlier = readBytes(QStringLiteral(LEMO_TEST_DATA "/contracts/complete.lemo"));
        writeBytes(path, earlier);
        QVERIFY(disk.fill());
        setFileDialogHook([&](const FileDialogRequest&) { return std::optional<QString>(path); });
        press(wz.page.forwardButton());
        QCOMPARE(wz.sink.texts(), QStringList{failure::VertragSpeichern});
        QCOMPARE(wz.shell.currentPage(), PageId::Antrag2);
        // The earlier contract is unchanged byte for byte.
        QCOMPARE(readBytes(path), earlier);
        // Only the filler and the contract remain, so the failed attempt leaves no other file
        // behind.
        QCOMPARE(entries(disk.path()), (QStringList{u"filler"_s, u"vertrag.lemo"_s}));
    }

    // Calls the save function directly: on success it returns true and reports nothing, on failure
    // it returns false and reports the save failure once.
    void saveReportsWhetherItWrote() {
        TempFolders folders;
        RecordingSink sink;
        ContractRecord record;
        record.AntragDaten[33] = u"x"_s;
        QVERIFY(VertragSpeichern(record, folders.data() + u"/a.lemo"_s));
        QVERIFY(sink.messages.isEmpty());
        QVERIFY(!VertragSpeichern(record, folders.data() + u"/nicht/da/a.lemo"_s));
        QCOMPARE(sink.texts(), QStringList{failure::VertragSpeichern});
    }

    // A loaded contract goes through the same reactions as clicks do.
    void loadedContractFollowsTheInterplay() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        ContractRecord record;
        // Each listed slot starts at "0" so its box reads unchecked; the lines below then set only
        // the values under test.
        for (int slot : {10, 12, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 29, 33, 34, 35, 36})
            record.AntragDaten[slot] = u"0"_s;
        record.AntragDaten[17] = u"1"_s; // chkBV1
        record.AntragDaten[25] = u"1"_s; // chkVorBA2
        record.AntragDaten[26] = u"Maler"_s;
        record.AntragDaten[32] = u"oeffKeine"_s;
        // Pushes the record into the field stores and the pages, which must react as they do to
        // clicks.
        auslesen(record, wz.shell.fields());
        QVERIFY(wz.sink.messages.isEmpty());
        for (int i = 2; i <= 7; ++i)
            QVERIFY(!wz.box(n("chkBV", i))->isEnabled());
        // isVisibleTo checks visibility relative to the page, whether or not the window itself is
        // on screen.
        QVERIFY(wz.text(u"txtAbgschlBAb"_s)->isVisibleTo(&wz.page));
        QCOMPARE(wz.text(u"txtAbgschlBAb"_s)->text(), u"Maler"_s);
        QVERIFY(wz.text(u"txtAbgebrBAb"_s)->isHidden());
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!wz.box(n("chkOeffFoe", i))->isEnabled());

        // The second load undoes the first: measure 1 and training 2 are cleared and the text
        // emptied, while funding "yes" and kind 2 are set. The page must enable, hide and tick to
        // match.
        record.AntragDaten[17] = u"0"_s;
        record.AntragDaten[25] = u"0"_s;
        record.AntragDaten[26].clear();
        record.AntragDaten[32] = u"oeffJa"_s;
        record.AntragDaten[35] = u"1"_s;
        auslesen(record, wz.shell.fields());
        for (int i = 2; i <= 7; ++i)
            QVERIFY(wz.box(n("chkBV", i))->isEnabled());
        QVERIFY(wz.text(u"txtAbgschlBAb"_s)->isHidden());
        for (int i = 1; i <= 3; ++i)
            QVERIFY(wz.box(n("chkOeffFoe", i))->isEnabled());
        QVERIFY(wz.box(u"chkOeffFoe2"_s)->isChecked());
    }

    void backShowsPage5() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        // Back leads to Antrag1, the page before this one.
        press(wz.page.backButton());
        QCOMPARE(wz.shell.currentPage(), PageId::Antrag1);
    }

    void filledPageNeedsNoHorizontalScrolling() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        press(wz.option(u"optSch3"_s));
        type(wz.text(u"txtAKlasse"_s), u"10"_s);
        press(wz.box(u"chkBV4"_s));
        press(wz.box(u"chkVorBA3"_s));
        type(wz.text(u"txtAbgebrBAb"_s), u"Bäcker"_s);
        press(wz.option(u"optOeffFoeJ"_s));
        press(wz.box(u"chkOeffFoe2"_s));
        // Nothing needs a horizontal scroll bar: the page is exactly as wide as the visible area.
        QWidget* body = wz.page.findChild<QWidget*>(u"body"_s);
        // A QScrollArea holds its widget inside its viewport, so the scroll area is the body's
        // grandparent.
        auto* area = qobject_cast<QScrollArea*>(body->parentWidget()->parentWidget());
        QVERIFY(area);
        // Processes pending layout requests before the widths are read.
        settleLayouts();
        // The body as wide as the viewport leaves nothing to scroll sideways.
        QCOMPARE(body->width(), area->viewport()->width());
        QVERIFY(!area->horizontalScrollBar()->isVisible());
    }
};

// Creates the application object and runs every private slot in order.
QTEST_MAIN(tst_frm6_Antrag2)
#include "tst_frm6_Antrag2.moc"
