// The company page on its real widgets: typing, the forward checks in the error window, the
// town lookup, the back question, company templates, the carousel and the keyboard order.
#include "core/ContractFile.h"
#include "core/ContractRecord.h"
#include "core/RecordTransfer.h"
#include "refdata/FailureMessages.h"
#include "refdata/Paths.h"
#include "refdata/Settings.h"
#include "support/Gui.h"
#include "support/PageFixture.h"
#include "support/TestSupport.h"
#include "ui/controls/FileDialog.h"
#include "ui/controls/HoverButton.h"
#include "ui/pages/frm1_Betrieb.h"
#include "ui/pages/frm2_Azubi.h"
#include "ui/pages/frm5_Antrag1.h"
#include "ui/shell/Look.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmMeld1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// Builds the company page on a test shell, with the apprentice page beside it, and works it
// through its real line edits and buttons. It then reads back the shell's error window, the
// current page, the contract, the messages recorded by a RecordingSink and the files written by
// the template buttons. File dialogs are replaced by a hook that returns a chosen path or nothing.
// cleanup clears the mode setting and that hook after every function. kFieldOrder lists the page's
// thirteen line edits in the order Tab must visit them.
const QStringList kFieldOrder = {
    u"txtFirmaName"_s, u"txtFirmaAusb"_s,   u"txtFirmaStr"_s,   u"txtfirmaNr"_s,        u"txtFirmaPLZ"_s,
    u"txtFirmaOrt"_s,  u"txtFirmaTelFAX"_s, u"txtFirmaEMail"_s, u"txtBetriebsnummer"_s, u"txtKammerNr"_s,
    u"txtAusbstStr"_s, u"txtAusbstPLZ"_s,   u"txtAusbstOrt"_s,
};

// The apprentice page is added to the shell so a clean forward press has a page to go to. The
// company page is then shown so its widgets are visible to the checks.
struct Fixture : PageFixture<frm1_Betrieb> {
    Fixture() : PageFixture(PageId::Betrieb, {PageId::Main}) {
        shell.addPage(PageId::Azubi, &azubi);
        shell.showPage(PageId::Betrieb);
    }
    QLineEdit* edit(const QString& name) { return find<QLineEdit>(name); }
    QLineEdit* edit(const char* name) { return edit(s(name)); }
    HoverButton* button(const char* name) { return find<HoverButton>(s(name)); }

    // This member is initialised before the constructor body runs, so it already exists when the
    // constructor adds it to the shell.
    frm2_Azubi azubi{shell};
};

// These are name=value assignments for enter(). They fill the six mandatory fields and, through
// the e-mail, a contact, so a page with only these values passes the forward checks.
const QStringList kValid = {
    u"txtFirmaName=Bäckerei Groß"_s,
    u"txtFirmaAusb=Groß, Anna"_s,
    u"txtFirmaStr=Hauptstraße"_s,
    u"txtfirmaNr=5"_s,
    u"txtFirmaPLZ=01067"_s,
    u"txtFirmaOrt=Dresden"_s,
    u"txtFirmaEMail=info@baeckerei-gross.de"_s,
};
// A contract made today needs a way to reach the company.
const QString kNoContact = u"'Telefon / FAX' oder 'E-Mail' des Betriebs fehlt\n"_s;

} // namespace

class tst_frm1_Betrieb : public QObject {
    Q_OBJECT
private slots:
    // Applies the program's look to the running QApplication, so palettes such as the mandatory
    // colour checked in design() are the ones users see.
    void initTestCase() { applyLook(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
    // The mode and the file dialog hook are global, so both are reset here to keep one function's
    // choices out of the next.
    void cleanup() {
        settings().mode.clear();
        setFileDialogHook({});
    }

    void design();
    void forwardListsErrors_data();
    void forwardListsErrors();
    void cleanPageGoesToApprentice();
    void forwardAgainListsTheCurrentErrors();
    void postcodeFillsTown();
    void backQuestionOk();
    void backQuestionCancel();
    void templateRoundTrip();
    void templateWithoutBarFillsStreetOnly();
    void templateDialogsCancelled();
    void templateSaveOnFullDiskKeepsEarlierTemplate();
    void templateCarriesCompanyApplicationData();
    void anyCompanyNameStaysWhereItIs();
    void tabOrder();
    void filledPageNeedsNoScrolling();
};

void tst_frm1_Betrieb::design() {
    Fixture f;
    // The frame (title, marker, close mark, back, help, end, forward) is tested with all pages'.
    for (const char* name : {"cmdBetriebLad", "cmdBetriebSp"})
        QVERIFY2(f.button(name) && f.button(name)->isVisible(), name);
    // These six fields must carry the mandatory property; the other seven fields in kFieldOrder
    // must not.
    const QStringList mandatory = {u"txtFirmaName"_s, u"txtFirmaAusb"_s, u"txtFirmaStr"_s,
                                   u"txtfirmaNr"_s,   u"txtFirmaPLZ"_s,  u"txtFirmaOrt"_s};
    for (const QString& name : kFieldOrder) {
        QLineEdit* e = f.edit(name);
        QVERIFY2(e && e->isVisible(), qPrintable(name));
        QCOMPARE(e->property("mandatory").toBool(), mandatory.contains(name));
        QVERIFY2(!e->accessibleName().isEmpty(), qPrintable(name));
        const bool postcode = name.endsWith(u"PLZ"_s);
        // Postcodes take 5 characters and the company number takes 8. Every other field keeps
        // QLineEdit's default maximum of 32767.
        QCOMPARE(e->maxLength(), postcode ? 5 : name == u"txtBetriebsnummer"_s ? 8 : 32767);
    }
    // The mandatory colour really reaches the field.
    QCOMPARE(f.edit("txtFirmaName")->palette().color(QPalette::Base),
             QColor(QString::fromLatin1(kMandatoryColour)));
    QCOMPARE(f.edit("txtFirmaTelFAX")->palette().color(QPalette::Base), QColor(Qt::white));
    // Captions as on the form.
    QStringList captions;
    // Collects every label text on the page so that captions can be checked without knowing which
    // widget holds them.
    for (QLabel* l : f.page.findChildren<QLabel*>())
        captions << l->text();
    // Mandatory fields' captions end with the star the page's note explains.
    for (const char* c : {"Firma / Betrieb *", "verantwortlicher Ausbilder: Name, Vorname *", "Straße *",
                          "Hausnr. *", "PLZ *", "Ort *", "Telefon / FAX", "E-Mail", "Straße, Hausnr.",
                          "Ausbildungsstätte, wenn vom Betriebssitz abweichend:"})
        QVERIFY2(captions.contains(s(c)), c);
}

// The mode is empty or "intern". In the message, each missing item gets its own line in a fixed
// order, and the trainer line comes after Ort even though the trainer's field is second on the
// page.
void tst_frm1_Betrieb::forwardListsErrors_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("nothing typed")
        << QString() << QStringList()
        << u"'Firma / Betrieb' fehlt\n'Straße' fehlt\n'Hausnr.' fehlt\n'PLZ' fehlt\n'Ort' fehlt\n"
           "'verantwortlicher Ausbilder: Name, Vorname' fehlt\n"_s +
               kNoContact;
    // In intern mode the trainer is not required, so the message has the same lines as the row
    // above minus the trainer line.
    QTest::newRow("nothing typed, intern") << u"intern"_s << QStringList()
                                           << u"'Firma / Betrieb' fehlt\n'Straße' fehlt\n'Hausnr.' fehlt\n"
                                              "'PLZ' fehlt\n'Ort' fehlt\n"_s +
                                                  kNoContact;
    // The later postcode assignments override kValid's. Each four-digit postcode then gives two
    // lines, one for the company and one for the training site, and no contact line appears
    // because the e-mail is set.
    QTest::newRow("four-digit postcodes")
        << QString() << (kValid + QStringList{u"txtFirmaPLZ=0106"_s, u"txtAusbstPLZ=8033"_s})
        << u"PLZ ungültig!\nPostleitzahl Firma / Betrieb muss eine 5-stellige Zahl sein.\n"
           "PLZ ungültig!\nPostleitzahl Ausbildungsstätte muss eine 5-stellige Zahl sein.\n"_s;
    // An empty trainer assignment following kValid's makes the trainer the only complaint.
    QTest::newRow("no trainer") << QString() << (kValid + QStringList{u"txtFirmaAusb="_s})
                                << u"'verantwortlicher Ausbilder: Name, Vorname' fehlt\n"_s;
}

// The mode is set before the fixture is built, so the page is created with it already in force.
void tst_frm1_Betrieb::forwardListsErrors() {
    QFETCH(QString, mode);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    settings().mode = mode;
    Fixture f;
    f.enter(typed);
    press(f.button("cmdWeiter"));
    QCOMPARE(f.shell.errors().message(), message);
    QVERIFY(f.shell.errors().isVisible());
    QCOMPARE(f.shell.currentPage(), PageId::Betrieb);
    // What was typed stays.
    const QMap<QString, QString> values = finalValues(typed);
    for (auto it = values.begin(); it != values.end(); ++it)
        QCOMPARE(f.edit(it.key())->text(), it.value());
}

// In intern mode an empty trainer passes. The press then clears the error window, switches the
// shell to the apprentice page and hides the company page.
void tst_frm1_Betrieb::cleanPageGoesToApprentice() {
    settings().mode = u"intern"_s;
    Fixture f;
    f.enter(kValid + QStringList{u"txtFirmaAusb="_s});
    press(f.button("cmdWeiter"));
    QCOMPARE(f.shell.errors().message(), QString());
    QVERIFY(!f.shell.errors().isVisible());
    QCOMPARE(f.shell.currentPage(), PageId::Azubi);
    QVERIFY(f.azubi.isVisible());
    QVERIFY(!f.page.isVisible());
}

// Each press shows the page's errors as they are now, never an earlier press's lines again; a
// page corrected while the window is still open goes on and the window goes.
void tst_frm1_Betrieb::forwardAgainListsTheCurrentErrors() {
    Fixture f;
    // Town and company name are both emptied after kValid, so the first press lists exactly those
    // two lines.
    f.enter(kValid + QStringList{u"txtFirmaOrt="_s, u"txtFirmaName="_s});
    press(f.button("cmdWeiter"));
    QCOMPARE(f.shell.errors().message(), u"'Firma / Betrieb' fehlt\n'Ort' fehlt\n"_s);
    // While the window is open, only the name is fixed; the second press must drop its line and
    // keep the town's.
    retype(f.edit("txtFirmaName"), u"Bäckerei Groß"_s);
    press(f.button("cmdWeiter"));
    QCOMPARE(f.shell.errors().message(), u"'Ort' fehlt\n"_s);
    QVERIFY(f.shell.errors().isVisible());
    QCOMPARE(f.shell.currentPage(), PageId::Betrieb);
    retype(f.edit("txtFirmaOrt"), u"Dresden"_s);
    press(f.button("cmdWeiter"));
    QCOMPARE(f.shell.errors().message(), QString());
    QVERIFY(!f.shell.errors().isVisible());
    QCOMPARE(f.shell.currentPage(), PageId::Azubi);
}

// Loads the shipped postcode data. The sink must stay empty, meaning the load reported nothing.
void tst_frm1_Betrieb::postcodeFillsTown() {
    ShippedPostcodes plz;
    QVERIFY2(plz.sink.messages.isEmpty(), qPrintable(plz.sink.texts().join(u'\n')));
    Fixture f;

    type(f.edit("txtFirmaPLZ"), u"01067"_s);
    QCOMPARE(f.edit("txtFirmaOrt")->text(), QString()); // only on leaving
    leave(f.edit("txtFirmaPLZ"));
    QCOMPARE(f.edit("txtFirmaOrt")->text(), u"Dresden"_s);
    QCOMPARE(f.edit("txtAusbstOrt")->text(), QString());

    // A town typed by hand is overwritten; four digits leave it empty.
    retype(f.edit("txtFirmaOrt"), u"Handort"_s);
    // Four digits find no town, so leaving the field empties the town typed by hand.
    retype(f.edit("txtFirmaPLZ"), u"0106"_s);
    leave(f.edit("txtFirmaPLZ"));
    QCOMPARE(f.edit("txtFirmaOrt")->text(), QString());

    // The postcode field takes five characters at most.
    retype(f.edit("txtAusbstPLZ"), u"803312"_s);
    QCOMPARE(f.edit("txtAusbstPLZ")->text(), u"80331"_s);
    leave(f.edit("txtAusbstPLZ"));
    QCOMPARE(f.edit("txtAusbstOrt")->text(), u"München"_s);
    QCOMPARE(f.edit("txtFirmaOrt")->text(), QString());
    QVERIFY(plz.sink.messages.isEmpty());
}

// Data is typed on both the company and the apprentice page before the back button is pressed, so
// the check proves the reset reaches both pages.
void tst_frm1_Betrieb::backQuestionOk() {
    RecordingSink sink;
    Fixture f;
    f.enter(kValid + QStringList{u"txtAusbstOrt=Pirna"_s});
    f.shell.showPage(PageId::Azubi);
    retype(f.azubi.findChild<QLineEdit*>(u"txtAzubiName"_s), u"Muster"_s);
    press(f.azubi.findChild<QRadioButton*>(u"optW"_s));
    f.shell.showPage(PageId::Betrieb);

    // The sink answers the single question with Ok. The test then checks the question's title,
    // text, icon and buttons, the return to the main page and the emptied fields on both pages.
    sink.answers = {MsgAnswer::Ok};
    press(f.page.backButton());
    QCOMPARE(sink.messages.size(), 1);
    QCOMPARE(sink.messages[0].icon, MsgIcon::None);
    QCOMPARE(sink.messages[0].title, u"Achtung!"_s);
    QCOMPARE(sink.messages[0].text, u"Alle Daten werden zurückgesetzt. Zurück zum Hauptmenü?"_s);
    QCOMPARE(sink.messages[0].buttons, MsgButtons::OkCancel);
    QCOMPARE(f.shell.currentPage(), PageId::Main);
    for (const QString& name : kFieldOrder)
        QVERIFY2(f.edit(name)->text().isEmpty(), qPrintable(name));
    QCOMPARE(f.azubi.findChild<QLineEdit*>(u"txtAzubiName"_s)->text(), QString());
    QVERIFY(!f.azubi.findChild<QRadioButton*>(u"optW"_s)->isChecked());
}

// Cancel keeps the company page in front and leaves every typed value as it was.
void tst_frm1_Betrieb::backQuestionCancel() {
    RecordingSink sink;
    Fixture f;
    f.enter(kValid);
    sink.answers = {MsgAnswer::Cancel};
    press(f.page.backButton());
    QCOMPARE(sink.messages.size(), 1);
    QCOMPARE(f.shell.currentPage(), PageId::Betrieb);
    QCOMPARE(f.edit("txtFirmaName")->text(), u"Bäckerei Groß"_s);
    QCOMPARE(f.edit("txtfirmaNr")->text(), u"5"_s);
}

void tst_frm1_Betrieb::templateRoundTrip() {
    TempFolders folders;
    QDir().mkpath(datenPfad() + u"/betrieb"_s);
    RecordingSink sink;
    Fixture f;
    // Later assignments replace kValid's house number and e-mail, and the rest adds the optional
    // fields. The 15 assignments therefore settle to 13 values, one per field.
    const QStringList boxes = kValid + QStringList{u"txtfirmaNr=12a"_s,
                                                   u"txtFirmaTelFAX=0351 1"_s,
                                                   u"txtFirmaEMail=a@b.de"_s,
                                                   u"txtAusbstStr=Werkweg 2"_s,
                                                   u"txtAusbstPLZ=01069"_s,
                                                   u"txtAusbstOrt=Dresden"_s,
                                                   u"txtBetriebsnummer=12345678"_s,
                                                   u"txtKammerNr=HWK-4711"_s};
    f.enter(boxes);

    const QString file = datenPfad() + u"/betrieb/vorlage.lemo"_s;
    QList<FileDialogRequest> requests;
    // The hook records each request and answers with the same path, so both the save and the load
    // use this file.
    setFileDialogHook([&](const FileDialogRequest& r) {
        requests << r;
        return std::optional<QString>(file);
    });
    press(f.page.saveTemplateButton());
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].mode, FileDialogRequest::Mode::Save);
    QCOMPARE(requests[0].initialFolder, datenPfad() + u"/betrieb"_s);
    QCOMPARE(requests[0].filter, u"LEMO-Dateien (*.lemo)|*.lemo"_s);
    // The proposed name is the company name with its space removed, an underscore and the
    // training-site postcode 01069, not the company's 01067.
    QCOMPARE(requests[0].proposedName, u"BäckereiGroß_01069.lemo"_s);
    QVERIFY(requests[0].overwritePrompt);
    QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.texts().join(u'\n')));
    const QByteArray bytes = readBytes(file);
    // The ten company lines, the company's application data (here: pages not built), then the
    // marker and the two company numbers.
    QCOMPARE(bytes.count("\r\n"), 10 + 9 + 3);
    QVERIFY(bytes.contains("Betrieb.Betriebsnummer=12345678\r\n"));
    // Street and house number share one line, split by '|'. The ß is written as the single byte
    // 0xDF. The literal is split after \xdf so that the following e is not read as part of the hex
    // escape.
    QVERIFY(bytes.contains("Hauptstra\xdf"
                           "e|12a\r\n"));

    // Everything cleared, then loaded back.
    for (const QString& name : kFieldOrder)
        f.edit(name)->clear();
    // All thirteen fields are cleared first, so each value checked afterwards can only have come
    // from the file.
    press(f.page.loadTemplateButton());
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[1].mode, FileDialogRequest::Mode::Open);
    QCOMPARE(requests[1].initialFolder, datenPfad() + u"/betrieb"_s);
    QCOMPARE(requests[1].filter, u"LEMO-Dateien (*.lemo)|*.lemo"_s);
    const QMap<QString, QString> values = finalValues(boxes);
    QCOMPARE(values.size(), kFieldOrder.size());
    for (auto it = values.begin(); it != values.end(); ++it)
        QCOMPARE(f.edit(it.key())->text(), it.value());
    // Templates go between the boxes and the file; the contract itself stays as it was.
    QCOMPARE(f.shell.contract(), ContractRecord());
    QVERIFY(sink.messages.isEmpty());
}

// This file has ten lines plus one extra. Its street line has no '|', so only the street is filled
// and the house number typed earlier stays. The empty training-site line clears the town typed
// before, and the extra line raises no message.
void tst_frm1_Betrieb::templateWithoutBarFillsStreetOnly() {
    TempFolders folders;
    RecordingSink sink;
    Fixture f;
    const QString file = folders.data() + u"/betrieb/alt.lemo"_s;
    writeBytes(file, crlf({u"Alte Firma"_s, u"Lindenweg 7"_s, u"04109"_s, u"Leipzig"_s, u"0341"_s,
                           u"x@y.de"_s, u"Alt, Otto"_s, QString(), QString(), QString(), u"überzählig"_s}));
    retype(f.edit("txtfirmaNr"), u"99"_s);
    retype(f.edit("txtAusbstOrt"), u"vorher"_s);
    setFileDialogHook([&](const FileDialogRequest&) { return std::optional<QString>(file); });
    press(f.page.loadTemplateButton());
    QCOMPARE(f.edit("txtFirmaStr")->text(), u"Lindenweg 7"_s);
    QCOMPARE(f.edit("txtfirmaNr")->text(), u"99"_s);
    QCOMPARE(f.edit("txtFirmaName")->text(), u"Alte Firma"_s);
    QCOMPARE(f.edit("txtFirmaOrt")->text(), u"Leipzig"_s);
    QCOMPARE(f.edit("txtFirmaAusb")->text(), u"Alt, Otto"_s);
    QCOMPARE(f.edit("txtAusbstOrt")->text(), QString());
    QVERIFY(sink.messages.isEmpty());
}

// The hook answers every dialog with an empty optional, meaning it was cancelled. A marker value
// is placed in the contract to show that neither press touched it.
void tst_frm1_Betrieb::templateDialogsCancelled() {
    TempFolders folders;
    QDir().mkpath(datenPfad() + u"/betrieb"_s);
    RecordingSink sink;
    Fixture f;
    f.enter(kValid);
    f.shell.contract().BetriebDaten[0] = u"unberührt"_s;
    int asked = 0;
    setFileDialogHook([&](const FileDialogRequest&) {
        ++asked;
        return std::optional<QString>();
    });
    press(f.page.saveTemplateButton());
    press(f.page.loadTemplateButton());
    QCOMPARE(asked, 2);
    QCOMPARE(f.shell.contract().BetriebDaten[0], u"unberührt"_s);
    QCOMPARE(f.edit("txtFirmaName")->text(), u"Bäckerei Groß"_s);
    // A cancelled save writes nothing to the template folder.
    QVERIFY(QDir(datenPfad() + u"/betrieb"_s).entryList(QDir::Files).isEmpty());
    QVERIFY(sink.messages.isEmpty());
}

// A template is a few hundred bytes: on a nearly full disk only the commit fails, and the user
// must hear of it while the earlier template stays.
void tst_frm1_Betrieb::templateSaveOnFullDiskKeepsEarlierTemplate() {
    // The test is skipped when no small disk can be mounted here; the reason is reported.
    SmallDisk disk;
    if (!disk.mounted())
        QSKIP(qPrintable(disk.reason()));
    TempFolders folders;
    RecordingSink sink;
    Fixture f;
    f.enter(kValid);
    const QString file = disk.filePath(u"vorlage.lemo"_s);
    // This earlier template is written before the disk is filled, so its bytes are what must
    // survive the failed save.
    const QByteArray earlier =
        crlf({u"Alte Firma"_s, u"Weg|1"_s, u"01067"_s, u"Dresden"_s, {}, {}, {}, {}, {}, {}});
    writeBytes(file, earlier);
    QVERIFY(disk.fill());
    setFileDialogHook([&](const FileDialogRequest&) { return std::optional<QString>(file); });
    press(f.page.saveTemplateButton());
    // Exactly one message is expected: the failure box for saving a company template.
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(failure::BetriebVorlageSp)});
    QCOMPARE(readBytes(file), earlier);
    // Only the filler and the earlier template remain on the disk, so the failed save left no
    // other file behind.
    QCOMPARE(entries(disk.path()), (QStringList{u"filler"_s, u"vorlage.lemo"_s}));
}

// A template also keeps what the application pages ask about the company (chamber, guild,
// trainer, figures), not what they ask about the apprentice; a contract file loaded as a
// template brings the same from its application lines.
void tst_frm1_Betrieb::templateCarriesCompanyApplicationData() {
    TempFolders folders;
    QDir().mkpath(datenPfad() + u"/betrieb"_s);
    RecordingSink sink;
    Fixture f;
    // The first application page is added so its company fields exist and can go into and come out
    // of the template.
    frm5_Antrag1 antrag1(f.shell);
    f.shell.addPage(PageId::Antrag1, &antrag1);
    // Company fields must come back from a template; the apprentice fields in the next list must
    // stay empty after a load.
    const QStringList company = {u"txtHWK=Handwerkskammer Dresden"_s,
                                 u"txtKH=KH Elbtal"_s,
                                 u"txtAusbGeb=03.04.1970"_s,
                                 u"txtAusbGebName=Klein"_s,
                                 u"txtAnzahlB=12"_s,
                                 u"txtAnzahlFach=4"_s,
                                 u"txtAnzahlAzubi=2"_s};
    const QStringList apprentice = {u"txtBSchuleName=BSZ Bau"_s, u"txtStaat=polnisch"_s};
    f.enter(kValid);
    f.shell.showPage(PageId::Antrag1);
    enter(antrag1, company + apprentice);
    // The radio button and the checkbox are set too, and loadsBack expects both to be checked
    // again after a load.
    press(antrag1.findChild<QRadioButton*>(u"optW"_s));
    press(antrag1.findChild<QAbstractButton*>(u"chkBOeffentl"_s));
    f.shell.showPage(PageId::Betrieb);

    const QString file = datenPfad() + u"/betrieb/vorlage.lemo"_s;
    setFileDialogHook([&](const FileDialogRequest&) { return std::optional<QString>(file); });
    press(f.page.saveTemplateButton());
    // First clears the contract and checks that the application fields really are empty. Then it
    // loads from the given file and checks the company values, the empty apprentice fields and
    // both buttons.
    const auto loadsBack = [&](const QString& from) {
        f.shell.clearContract();
        for (const QString& a : company + apprentice)
            QCOMPARE(find<QLineEdit>(antrag1, splitAssignment(a).name)->text(), QString());
        // The path is captured by copy because the hook stays installed after this call returns,
        // until cleanup clears it.
        setFileDialogHook([from](const FileDialogRequest&) { return std::optional<QString>(from); });
        press(f.page.loadTemplateButton());
        QCOMPARE(f.edit("txtFirmaName")->text(), u"Bäckerei Groß"_s);
        for (const QString& a : company) {
            const auto [name, value] = splitAssignment(a);
            QCOMPARE(find<QLineEdit>(antrag1, name)->text(), value);
        }
        for (const QString& a : apprentice)
            QCOMPARE(find<QLineEdit>(antrag1, splitAssignment(a).name)->text(), QString());
        QVERIFY(antrag1.findChild<QRadioButton*>(u"optW"_s)->isChecked());
        QVERIFY(antrag1.findChild<QAbstractButton*>(u"chkBOeffentl"_s)->isChecked());
    };
    loadsBack(file);

    // The same pages saved as a contract file, loaded as a template.
    f.shell.showPage(PageId::Antrag1);
    // The apprentice fields are filled again after the previous load, so the contract file written
    // next contains apprentice data that a template load must leave out.
    enter(antrag1, apprentice);
    f.shell.showPage(PageId::Betrieb);
    ContractRecord record;
    // Collects the page fields into a contract record, and VertragSpeichern writes that record as
    // a contract file, which is then loaded as a template.
    inVarSpeichern(f.shell.fields(), record);
    const QString contract = datenPfad() + u"/vertrag.lemo"_s;
    QVERIFY(VertragSpeichern(record, contract));
    loadsBack(contract);
    QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.texts().join(u'\n')));
}

void tst_frm1_Betrieb::anyCompanyNameStaysWhereItIs() {
    // No word typed into the company field sets the fields in motion or clears what was typed.
    Fixture f;
    // The window must be active so that focus and Tab presses reach the fields.
    QVERIFY(f.activate());
    QList<QRect> before;
    for (const QString& name : kFieldOrder)
        before << f.edit(name)->geometry();
    QLineEdit* name = f.edit("txtFirmaName");
    // One word is typed and Tab is pressed. The text must stay, focus must move to the trainer
    // field and no field may change its geometry.
    type(name, u"Karussell"_s);
    QTest::keyClick(name, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCOMPARE(name->text(), u"Karussell"_s);
    QVERIFY(f.edit("txtFirmaAusb")->hasFocus());
    for (int i = 0; i < kFieldOrder.size(); ++i)
        QCOMPARE(f.edit(kFieldOrder.at(i))->geometry(), before.at(i));
}

void tst_frm1_Betrieb::tabOrder() {
    Fixture f;
    QVERIFY(f.activate());
    // Focus is set on the first field, and QTRY waits until the application reports it there
    // before any Tab is sent.
    f.edit(kFieldOrder.first())->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), f.edit(kFieldOrder.first()));
    // Each Tab is sent to whichever widget has focus, and must land on the next name in
    // kFieldOrder.
    for (int i = 1; i < kFieldOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), kFieldOrder[i]);
    }
}

void tst_frm1_Betrieb::filledPageNeedsNoScrolling() {
    Fixture f;
    // Long optional values are added to kValid, so the page is checked at its fullest.
    f.enter(kValid + QStringList{u"txtFirmaTelFAX=0351 4567890 / 0351 4567891"_s,
                                 u"txtFirmaEMail=info@baeckerei-gross.de"_s, u"txtAusbstStr=Werkstraße 12"_s,
                                 u"txtAusbstPLZ=01069"_s, u"txtAusbstOrt=Dresden"_s});
    // Nothing of the page needs scrolling: the page fills the visible area exactly.
    QScrollArea* scroll = f.page.findChild<QScrollArea*>();
    QVERIFY(scroll);
    // Layouts are settled first, so the sizes compared next are the final ones.
    settleLayouts();
    QCOMPARE(scroll->widget()->size(), scroll->viewport()->size());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
}

// The .moc include that follows supplies the Q_OBJECT code for the test class declared in this
// .cpp file.
QTEST_MAIN(tst_frm1_Betrieb)
#include "tst_frm1_Betrieb.moc"
