// The contract file's layout, written down here by hand and not taken from the program's slot
// table: a file with a value of its own on each of the 93 lines is loaded with the main menu's
// load button, every line must arrive in its control, and saving from application page 2 must
// give the same 93 lines back. Two swapped slots in the table fail here.
#include "support/Gui.h"
#include "support/PageFixture.h"
#include "support/TestSupport.h"

#include "refdata/Clock.h"
#include "refdata/TextFile.h"
#include "ui/Application.h"
#include "ui/controls/FileDialog.h"
#include "ui/controls/HoverButton.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellPage.h"
#include "ui/windows/frmMeld1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// The hand-made file is read twice. The main menu's load button reads it through the dialog hook,
// and readLines reads it directly for comparison. Its exact bytes must also open the saved file,
// so editing it changes what both tests expect.
const QString kFixture = QStringLiteral(LEMO_TEST_DATA "/contracts/layout.lemo");

// What one control shows after loading: a text box its text, a check box or option button its
// state as "0", "1" or "2".
struct Shown {
    int line; // 1-based line of the file
    PageId page;
    const char* control;
    // The expected shownValue result is Latin-1 text, converted with QString::fromLatin1 before
    // comparing.
    const char* value;
};

using P = PageId;

// clang-format off
const Shown kLayout[] = {
    {1, P::Betrieb, "txtFirmaName", "L01 Firma"},
    {2, P::Betrieb, "txtFirmaStr", "L02 Strasse"},
    {2, P::Betrieb, "txtfirmaNr", "L02 Nr"},
    {3, P::Betrieb, "txtFirmaPLZ", "01003"},
    {4, P::Betrieb, "txtFirmaOrt", "L04 Ort"},
    {5, P::Betrieb, "txtFirmaTelFAX", "L05 Tel"},
    {6, P::Betrieb, "txtFirmaEMail", "L06 Mail"},
    {7, P::Betrieb, "txtFirmaAusb", "L07 Ausbilder"},
    {8, P::Betrieb, "txtAusbstStr", "L08 Ausbst Str"},
    {9, P::Betrieb, "txtAusbstPLZ", "01009"},
    {10, P::Betrieb, "txtAusbstOrt", "L10 Ausbst Ort"},
    {11, P::Azubi, "txtAzubiName", "L11 Name"},
    {11, P::Azubi, "txtAzubiVorname", "L11 Vorname"},
    {12, P::Azubi, "txtAzubiStr", "L12 Str"},
    {12, P::Azubi, "txtAzubiNr", "L12 Nr"},
    {13, P::Azubi, "txtAzubiPLZ", "01013"},
    {14, P::Azubi, "txtAzubiOrt", "L14 Ort"},
    {15, P::Azubi, "txtAzubiTel", "L15 Tel"},
    {16, P::Azubi, "txtAzubiGebD", "16.06.2010"},
    {17, P::Azubi, "txtAzubiGebO", "L17 Geburtsort"},
    {18, P::Azubi, "optW", "1"},
    {18, P::Azubi, "optM", "0"},
    {19, P::Azubi, "txtAzubiGVName", "L19 Vertreter"},
    {20, P::Azubi, "txtAzubiGVStr", "L20 Str"},
    {20, P::Azubi, "txtAzubiGVNr", "L20 Nr"},
    {21, P::Azubi, "txtAzubiGVPLZ", "01021"},
    {21, P::Azubi, "txtAzubiGVOrt", "L21 Ort"},
    {21, P::Azubi, "txtAzubiGVTel", "L21 Tel"},
    {22, P::Vertrag1, "txtV1Ausb", "L22 Beruf"},
    {23, P::Vertrag1, "txtV1Fach", "L23 Fach"},
    {24, P::Vertrag1, "optV1Ad1", "0"},
    {24, P::Vertrag1, "optV1Ad2", "0"},
    {24, P::Vertrag1, "optV1Ad3", "1"},
    {25, P::Vertrag1, "txtV1Ausbdauer", "6"},
    {26, P::Vertrag1, "txtV1Grund1", "L26 Grund1"},
    {27, P::Vertrag1, "txtV1Grund2", "L27 Grund2"},
    {28, P::Vertrag1, "txtV1Grund3", "L28 Grund3"},
    {29, P::Vertrag1, "txtV1von", "01.08.2026"},
    {30, P::Vertrag1, "txtV1bis", "31.01.2028"},
    {31, P::Vertrag2, "optprobe1", "0"},
    {31, P::Vertrag2, "optprobe2", "0"},
    {31, P::Vertrag2, "optprobe3", "1"},
    {31, P::Vertrag2, "optprobe4", "0"},
    {32, P::Vertrag2, "txtAJ1V", "1032"},
    {33, P::Vertrag2, "txtAJ2V", "1033"},
    {34, P::Vertrag2, "txtAJ3V", "1034"},
    {35, P::Vertrag2, "txtAJ4V", "1035"},
    {36, P::Vertrag2, "txttaegl", "8"},
    {37, P::Vertrag2, "txtwoechentl", "40"},
    {38, P::Vertrag2, "txtuw1", "24"},
    {39, P::Vertrag2, "txtuw2", "25"},
    {40, P::Vertrag2, "txtuw3", "26"},
    {41, P::Vertrag2, "txtuw4", "27"},
    {42, P::Vertrag2, "txtuw5", "28"},
    {43, P::Vertrag2, "txtua1", "19"},
    {44, P::Vertrag2, "txtua2", "20"},
    {45, P::Vertrag2, "txtua3", "21"},
    {46, P::Vertrag2, "txtua4", "22"},
    {47, P::Vertrag2, "txtua5", "23"},
    {48, P::Vertrag2, "txtuj1", "2026"},
    {49, P::Vertrag2, "txtuj2", "2027"},
    {50, P::Vertrag2, "txtuj3", "2028"},
    {51, P::Vertrag2, "txtuj4", "2029"},
    {52, P::Vertrag2, "txtuj5", "2030"},
    {53, P::Vertrag2, "txtSV1", "L53 Sonst1"},
    {54, P::Vertrag2, "txtSV2", "L54 Sonst2"},
    {55, P::Antrag1, "txtHWK", "L55 HWK"},
    {56, P::Antrag1, "txtKH", "L56 KH"},
    {57, P::Antrag1, "txtAusbNam", "L57 Ausbilder"},
    {58, P::Antrag1, "txtAusbGebName", "L58 Geburtsname"},
    {59, P::Antrag1, "txtAusbGeb", "12.05.1975"},
    {60, P::Antrag1, "optM", "0"},
    {60, P::Antrag1, "optW", "1"},
    {61, P::Antrag1, "txtJahr", "1961"},
    {62, P::Antrag1, "txtAnzahlB", "62"},
    {63, P::Antrag1, "txtAnzahlFach", "63"},
    {64, P::Antrag1, "txtAnzahlAzubi", "64"},
    {65, P::Antrag1, "chkBOeffentl", "1"},
    {66, P::Antrag1, "optArztJa", "0"},
    {66, P::Antrag1, "optArztNein", "1"},
    {67, P::Antrag1, "chkStaatDeutsch", "0"},
    {68, P::Antrag1, "txtStaat", "L68 Staat"},
    {69, P::Antrag1, "chkStaatUnbek", "0"},
    {70, P::Antrag2, "optSch1", "0"},
    {70, P::Antrag2, "optSch2", "0"},
    {70, P::Antrag2, "optSch3", "0"},
    {70, P::Antrag2, "optSch4", "1"},
    {70, P::Antrag2, "optSch5", "0"},
    {71, P::Antrag2, "txtAKlasse", "71"},
    {72, P::Antrag2, "chkBV1", "0"},
    {73, P::Antrag2, "chkBV2", "1"},
    {74, P::Antrag2, "chkBV3", "2"},
    {75, P::Antrag2, "chkBV4", "0"},
    {76, P::Antrag2, "chkBV5", "1"},
    {77, P::Antrag2, "chkBV6", "2"},
    {78, P::Antrag2, "chkBV7", "1"},
    {79, P::Antrag2, "chkVorBA1", "0"},
    {80, P::Antrag2, "chkVorBA2", "1"},
    {81, P::Antrag2, "txtAbgschlBAb", "Maurer"},
    {82, P::Antrag2, "chkVorBA3", "2"},
    {83, P::Antrag2, "txtAbgebrBAb", "Fliesenleger"},
    {84, P::Antrag2, "chkVorBA4", "0"},
    {85, P::Antrag2, "txtAbgschlBAs", "Dachdecker"},
    {86, P::Antrag2, "txtAJ", "3"},
    {87, P::Antrag2, "optOeffFoeN", "0"},
    {87, P::Antrag2, "optOeffFoeJ", "1"},
    // Line 88 is kept in the record and shown nowhere.
    {89, P::Antrag2, "chkOeffFoe1", "1"},
    {90, P::Antrag2, "chkOeffFoe2", "0"},
    {91, P::Antrag2, "chkOeffFoe3", "2"},
    {92, P::Antrag1, "txtBSchuleName", "L92 Schule"},
    {93, P::Antrag1, "txtBSchuleOrt", "L93 Ort"},
};
// clang-format on

QString shownValue(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    // QCheckBox derives from QAbstractButton, so it has to be tested before the generic button
    // branch. Otherwise a partially checked box would read only as "0" or "1". The mapping is
    // Checked gives 1, PartiallyChecked gives 2, anything else gives 0; chkBV3 in the table
    // expects "2".
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        return QString::number(box->checkState() == Qt::Checked            ? 1
                               : box->checkState() == Qt::PartiallyChecked ? 2
                                                                           : 0);
    // Option buttons and any other checkable button report only checked or not.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->isChecked() ? u"1"_s : u"0"_s;
    // No table value equals this text, so a control of an unexpected type fails its comparison,
    // and the failure message shows this text.
    return u"(kein Eingabefeld)"_s;
}

} // namespace

class tst_ContractLayout : public QObject {
    Q_OBJECT

private slots:
    // Fixes the clock so that anything load or save takes from today is the same on every run.
    void init() { setToday(QDate(2026, 7, 1)); }
    void cleanup() {
        setToday({});
        // Clears the hook so that a later test function does not get this test's canned file
        // paths.
        setFileDialogHook({});
    }

    // The hand-written table covers every line: each line but the reserved 88 names a control.
    void tableCoversEveryLine() {
        // This is a set, so compound lines named by several entries count once.
        QSet<int> lines;
        for (const Shown& entry : kLayout)
            lines.insert(entry.line);
        // Every line from 1 to 93 must be named, except 88, which must not be. A gap or a mistyped
        // line number in the table fails here.
        for (int line = 1; line <= 93; ++line)
            QCOMPARE(lines.contains(line), line != 88);
        const std::optional<QStringList> fixture = readLines(kFixture);
        QVERIFY(fixture);
        // The table and the fixture only line up if the file has exactly 93 lines.
        QCOMPARE(fixture->size(), 93);
    }

    void loadThroughThePagesAndSaveBack() {
        TempFolders folders(true);
        RecordingSink sink;
        const QString saved = folders.data() + u"/vertrag/wieder.lemo"_s;
        // One hook serves both dialogs. While saving is false it answers the load with the
        // fixture; after saving is set it answers the save dialog with the path under vertrag.
        bool saving = false;
        // The hook is installed before the program starts, so the first load request already gets
        // the fixture.
        setFileDialogHook(
            [&](const FileDialogRequest&) -> std::optional<QString> { return saving ? saved : kFixture; });
        Application app;
        QVERIFY(app.start(QSize(800, 600)));
        app.showMainMenu();
        press(app.mainMenu().button(u"cmdVertLaden"_s));
        // A clean load must leave no message in the sink.
        QCOMPARE(sink.texts(), QStringList{});

        const QStringList fileLines = *readLines(kFixture);
        for (const Shown& entry : kLayout) {
            // need looks the control up on the page the entry names, so a control with the same
            // name on another page is never taken by mistake.
            QWidget* widget = need(*app.shell().page(entry.page), QString::fromLatin1(entry.control));
            const QString where = u"line %1, %2"_s.arg(entry.line).arg(QLatin1String(entry.control));
            // A text box shows its line or, for a compound line, one part of it.
            if (qobject_cast<QLineEdit*>(widget))
                QVERIFY2(fileLines.at(entry.line - 1).split(u'|').contains(QString::fromLatin1(entry.value)),
                         qPrintable(where));
            // Every entry is compared through shownValue, check boxes and option buttons as well
            // as text boxes; the failure message adds what the control actually shows.
            QVERIFY2(shownValue(widget) == QString::fromLatin1(entry.value),
                     qPrintable(where + u" shows "_s + shownValue(widget)));
        }

        // Saved again from application page 2, as the user would.
        saving = true;
        // The save button is pressed on application page 2, so that page is shown first, as the
        // user would see it.
        app.shell().showPage(PageId::Antrag2);
        press(app.shell().page(PageId::Antrag2)->findChild<HoverButton*>(u"cmdVertragErst"_s));
        // An empty error message and no sink messages mean the save went through without
        // complaint.
        QCOMPARE(app.shell().errors().message(), QString());
        QCOMPARE(sink.texts(), QStringList{});
        // Byte for byte the same lines, then the additions: the sexes under their keys and the
        // state the save records (Windows-1252).
        const QByteArray written = readBytes(saved);
        // The written file must start with the fixture's bytes unchanged, CRLF line endings
        // included, followed at once by the additions section header.
        QVERIFY(written.startsWith(readBytes(kFixture) + QByteArray("[LEMO Zusatzangaben]\r\n")));
        // The literal byte is the Windows-1252 umlaut, so this check also confirms the file's
        // encoding.
        QVERIFY(written.endsWith(QByteArray("Status=vollst\xE4ndig\r\n")));
    }
};

// QTEST_MAIN creates the application and runs each private slot, calling init before and cleanup
// after every test function.
QTEST_MAIN(tst_ContractLayout)
#include "tst_ContractLayout.moc"
