// The apprentice page on its real widgets: the forward checks in the error window, the
// representative block following the typed birth date, the calendar, the hint, the town lookup,
// the birth place in the "ruva" mode and the keyboard order.
#include "core/rules/AzubiRules.h"
#include "refdata/Clock.h"
#include "refdata/Dates.h"
#include "refdata/Settings.h"
#include "support/Gui.h"
#include "support/PageFixture.h"
#include "support/TestSupport.h"
#include "ui/controls/CalendarPicker.h"
#include "ui/controls/ClickLabel.h"
#include "ui/controls/HoverButton.h"
#include "ui/pages/frm2_Azubi.h"
#include "ui/shell/Look.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmHinweis.h"
#include "ui/windows/frmMeld1.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTextBrowser>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// Every test uses this date as "today", set in init(). Against 15 March 2026, 16.03.2008 is 17 and
// turns 18 tomorrow, 15.03.2008 turns 18 today, and 15.03.2014 is 12.
const QDate kToday(2026, 3, 15);

// Builds the apprentice page inside a shell with the company and first contract pages, which the
// back and forward tests land on. It shows the apprentice page at once so that visibility checks
// see its widgets as a user would.
struct Fixture : PageFixture<frm2_Azubi> {
    Fixture() : PageFixture(PageId::Azubi, {PageId::Betrieb, PageId::Vertrag1}) {
        shell.showPage(PageId::Azubi);
    }
    // Shorthand lookups by object name. The const char* overloads go through s() so that tests can
    // pass plain literals.
    QLineEdit* edit(const QString& name) { return find<QLineEdit>(name); }
    QLineEdit* edit(const char* name) { return edit(s(name)); }
    QWidget* widget(const QString& name) { return find(name); }
    QRadioButton* option(const char* name) { return find<QRadioButton>(s(name)); }
    ClickLabel* picture(const char* name) { return find<ClickLabel>(s(name)); }
    // The whole block shown (true) or hidden (false); a half-shown block fails.
    bool blockShown() {
        // Counts the visible widgets of the representative block by the names AzubiRules lists, so
        // the test follows the same list the rules hold.
        int shown = 0;
        for (const QString& name : AzubiRules::representativeBlock()) {
            QWidget* w = widget(name);
            // A missing name aborts the whole run through qFatal rather than failing one
            // comparison, since every later visibility check would rest on it.
            if (!w)
                qFatal("missing %s", qPrintable(name));
            shown += w->isVisible() ? 1 : 0;
        }
        // Some but not all widgets visible means the block was toggled piecemeal. Any count
        // between none and all aborts.
        if (shown != 0 && shown != AzubiRules::representativeBlock().size())
            qFatal("representative block half shown");
        // Only zero and the full count get here, so one visible widget means the whole block is
        // shown.
        return shown != 0;
    }
};

// Fills every mandatory apprentice field except the birth date, which each test adds to set the
// age, and includes a telephone so the contact check passes. Entries are field=text, and a bare
// name such as optM is the gender option to select, which diversIsAGender removes to pick another.
const QStringList kApprentice = {
    u"txtAzubiName=Muster"_s, u"txtAzubiVorname=Max"_s, u"txtAzubiStr=Hauptstraße"_s, u"txtAzubiNr=5"_s,
    u"txtAzubiPLZ=01067"_s,   u"txtAzubiOrt=Dresden"_s, u"txtAzubiTel=0351 1"_s,      u"optM"_s,
};
// Fills the first representative's name, address and telephone so that a minor's page passes.
// Tests blank a single field by appending an entry such as txtAzubiGVTel= after it.
const QStringList kRepresentative = {
    u"txtAzubiGVName=Muster, Eva"_s, u"txtAzubiGVStr=Hauptstraße"_s, u"txtAzubiGVNr=5"_s,
    u"txtAzubiGVPLZ=01067"_s,        u"txtAzubiGVOrt=Dresden"_s,     u"txtAzubiGVTel=0351 123"_s,
};
// The exact lines forward gives for a minor whose representative block is empty, in the page's
// check order. The empty postcode yields both its missing line and the two-line invalid-postcode
// text.
const QString kRepLines =
    u"'Name, Vorname gesetzlicher Vertreter' fehlt\n'Straße gesetzlicher Vertreter' fehlt\n"
    "'Hausnr. gesetzlicher Vertreter' fehlt\n'PLZ' gesetzlicher Vertreter fehlt\n"
    "'Ort' gesetzlicher Vertreter fehlt\n"
    "gesetzlicher Vertreter - PLZ ungültig!\nPostleitzahl muss eine 5-stellige Zahl sein.\n"
    "'Telefon' oder 'E-Mail' gesetzliche(r) Vertreter/in 1 fehlt\n"_s;
// Comes last in a message whenever the apprentice has neither telephone nor e-mail.
const QString kNoContact = u"'Telefon' oder 'E-Mail' des Auszubildenden fehlt\n"_s;

// Clicks the day of the calendar's shown month.
void clickDay(CalendarPicker* calendar, int day) {
    // The day grid is found as the picker's QTableView child, and each cell's display text is
    // compared with the day number.
    auto* view = calendar->findChild<QTableView*>();
    QVERIFY(view);
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            // The first week holds no other month's day below 20, so the first hit is this month's.
            if (model->data(index).toString() == QString::number(day)) {
                // Mouse events for item views go to the viewport, so the click lands on the centre
                // of the cell's rectangle there.
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                return;
            }
        }
    }
    // Reached only when no cell's text matches, which records a failure.
    QFAIL("day not shown");
}

} // namespace

class tst_frm2_Azubi : public QObject {
    Q_OBJECT
private slots:
    // The shared look is applied once for the whole class, so the palette colours compared in
    // design() come from applyLook.
    void initTestCase() { applyLook(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
    // Each test starts from the fixed date. cleanup() clears it again, so a test that moves today,
    // such as blockOnActivation, cannot carry that date into the next test.
    void init() { setToday(kToday); }
    // The mode is a global setting. forwardListsErrors and birthPlace set it before building the
    // fixture, so it is cleared after every test.
    void cleanup() {
        setToday({});
        settings().mode.clear();
    }

    void design();
    void forwardListsErrors_data();
    void forwardListsErrors();
    void forwardAgainListsTheCurrentErrors();
    void adultForwardEmptiesRepresentative();
    void minorForwardKeepsRepresentative();
    void secondRepresentativeTakesApprenticeAddress();
    void diversIsAGender();
    void blockFollowsTyping();
    void blockOnActivation();
    void birthPlace_data();
    void birthPlace();
    void calendarPick();
    void calendarCloses_data();
    void calendarCloses();
    void calendarFollowsTypedDate();
    void hint();
    void hintFileMissing();
    void postcodeFillsTown();
    void backShowsCompanyPage();
    void tabOrder();
    void filledPageNeedsNoScrolling();
};

void tst_frm2_Azubi::design() {
    Fixture f;
    // The frame, the close mark Label12 included, is tested with all pages'.
    const QStringList mandatory = {u"txtAzubiName"_s, u"txtAzubiVorname"_s, u"txtAzubiStr"_s, u"txtAzubiNr"_s,
                                   u"txtAzubiPLZ"_s,  u"txtAzubiOrt"_s,     u"txtAzubiGebD"_s};
    const QStringList optional = {u"txtAzubiTel"_s, u"txtAzubiGebO"_s};
    // Every field, whether mandatory, optional or the representative's, must exist, have a name
    // for screen readers, and carry the expected mandatory flag and maximum length.
    for (const QString& name : mandatory + optional + AzubiRules::representativeFields()) {
        QLineEdit* e = f.edit(name);
        QVERIFY2(e, qPrintable(name));
        // Any name outside the optional list, the representative fields included, must be flagged
        // mandatory.
        QCOMPARE(e->property("mandatory").toBool(), !optional.contains(name));
        QVERIFY2(!e->accessibleName().isEmpty(), qPrintable(name));
        // Postcode fields, which all end in PLZ, take five digits. The birth date takes the ten
        // characters of tt.mm.jjjj, and every other field keeps QLineEdit's default of 32767.
        const int max = name.endsWith(u"PLZ"_s) ? 5 : name == u"txtAzubiGebD"_s ? 10 : 32767;
        QCOMPARE(e->maxLength(), max);
    }
    // Mandatory fields use the shared mandatory colour as their base, while optional ones stay
    // white.
    QCOMPARE(f.edit("txtAzubiName")->palette().color(QPalette::Base),
             QColor(QString::fromLatin1(kMandatoryColour)));
    QCOMPARE(f.edit("txtAzubiTel")->palette().color(QPalette::Base), QColor(Qt::white));
    auto* frame = f.page.findChild<QGroupBox*>(u"frameGenus"_s);
    QVERIFY(frame);
    QCOMPARE(frame->title(), u"Geschlecht *"_s);
    QVERIFY(frame->property("mandatory").toBool());
    QCOMPARE(f.option("optM")->text(), u"männlich"_s);
    QCOMPARE(f.option("optW")->text(), u"weiblich"_s);
    // The options sit inside the frame, so the frame's title and mandatory flag cover the gender
    // choice.
    QCOMPARE(f.option("optM")->parentWidget(), frame);

    const std::pair<const char*, const char*> labels[] = {
        {"Label8", "Name, Vorname *"},
        {"lblGV1", "Gesetzliche Vertreterin / gesetzlicher Vertreter 1 / 2 (Elternteil, Vormund)"},
        {"Label9", "Straße *"},
        {"Label15", "Hausnr. *"},
        {"Label10", "PLZ *"},
        {"Label19", "Ort *"},
        {"Label18", "Telefon *"},
        {"Label6", "Geburtsort"}};
    // Each caption is compared by object name, and a trailing " *" marks a mandatory field.
    for (const auto& [name, text] : labels)
        QCOMPARE(f.page.findChild<QLabel*>(s(name))->text(), s(text));

    // At first: block, birth place and calendar hidden.
    QVERIFY(!f.blockShown());
    QVERIFY(!f.edit("txtAzubiGebO")->isVisible());
    QVERIFY(!f.widget(u"Label6"_s)->isVisible());
    auto* calendar = f.page.findChild<CalendarPicker*>(u"Calendar1"_s);
    QVERIFY(calendar);
    QVERIFY(!calendar->isVisible());
}

// Each row gives the mode setting, the entries and the exact text the error window must show after
// forward. An empty message means the page moves on to the first contract page.
void tst_frm2_Azubi::forwardListsErrors_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("message");

    // With nothing entered, every apprentice check fires, and the postcode produces both its
    // missing line and the invalid-postcode text.
    QTest::newRow("nothing typed")
        << QString() << QStringList()
        << u"'Name' fehlt\n'Vorname' fehlt\n'Straße' fehlt\n'Hausnr.' fehlt\n'PLZ' fehlt\n"
           "Auszubildender - PLZ ungültig!\nPostleitzahl muss eine 5-stellige Zahl sein.\n'Ort' fehlt\n"
           "'Geburtsdatum' fehlt\n'Geschlecht' fehlt\n"_s +
               kNoContact;
    // Born 16.03.2008, one day short of 18, so the whole representative block is required and
    // reported as empty.
    QTest::newRow("17, nothing of the representative")
        << QString() << (kApprentice + QStringList{u"txtAzubiGebD=16.03.2008"_s}) << kRepLines;
    // Born 15.03.2014 makes the apprentice 12, which adds the year question after the
    // representative lines.
    QTest::newRow("12 years") << QString() << (kApprentice + QStringList{u"txtAzubiGebD=15.03.2014"_s})
                              << kRepLines + u"'Geburtsdatum' Jahr korrekt?\n"_s;
    // Expects the same line as the next row, so the intern mode does not relax the
    // representative's contact check. The emptied telephone leaves the representative with no
    // contact.
    QTest::newRow("17, intern, no telephone")
        << u"intern"_s
        << (kApprentice + QStringList{u"txtAzubiGebD=16.03.2008"_s} + kRepresentative +
            QStringList{u"txtAzubiGVTel="_s})
        << u"'Telefon' oder 'E-Mail' gesetzliche(r) Vertreter/in 1 fehlt\n"_s;
    QTest::newRow("17, no telephone") << QString()
                                      << (kApprentice + QStringList{u"txtAzubiGebD=16.03.2008"_s} +
                                          kRepresentative + QStringList{u"txtAzubiGVTel="_s})
                                      << u"'Telefon' oder 'E-Mail' gesetzliche(r) Vertreter/in 1 fehlt\n"_s;
    // 31 February does not exist. The format message is the only text, and with no readable date
    // no representative lines are added.
    QTest::newRow("31.02.1990")
        << QString() << (kApprentice + QStringList{u"txtAzubiGebD=31.02.1990"_s})
        << u"'Geburtsdatum': Datumsformat ungültig!\nDas Feld muss im Format tt.mm.jjjj ausgefüllt werden.\n"_s;
    // A four-digit postcode is present but invalid, so only the invalid text appears and not 'PLZ'
    // fehlt. 1.1.1990 makes an adult, and with no telephone the contact line ends the list.
    QTest::newRow("no gender, four-digit postcode")
        << QString() << QStringList{u"txtAzubiName=A"_s,       u"txtAzubiVorname=B"_s, u"txtAzubiStr=C"_s,
                                    u"txtAzubiNr=1"_s,         u"txtAzubiPLZ=0106"_s,  u"txtAzubiOrt=D"_s,
                                    u"txtAzubiGebD=1.1.1990"_s}
        << u"Auszubildender - PLZ ungültig!\nPostleitzahl muss eine 5-stellige Zahl sein.\n"
           "'Geschlecht' fehlt\n"_s +
               kNoContact;
}

void tst_frm2_Azubi::forwardListsErrors() {
    QFETCH(QString, mode);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    // The mode is set before the fixture is built, as in birthPlace.
    settings().mode = mode;
    Fixture f;
    f.enter(typed);
    press(f.page.forwardButton());
    QCOMPARE(f.shell.errors().message(), message);
    // The error window is shown exactly when there is something to report.
    QCOMPARE(f.shell.errors().isVisible(), !message.isEmpty());
    // A clean page moves on to Vertrag1, and any error keeps the apprentice page.
    QCOMPARE(f.shell.currentPage(), message.isEmpty() ? PageId::Vertrag1 : PageId::Azubi);
}

void tst_frm2_Azubi::forwardAgainListsTheCurrentErrors() {
    Fixture f;
    // The later txtAzubiOrt= entry empties the town again, so 'Ort' is the only error, as the
    // expected message shows.
    f.enter(kApprentice + QStringList{u"txtAzubiGebD=1.1.1990"_s, u"txtAzubiOrt="_s});
    press(f.page.forwardButton());
    // A second press must replace the list rather than append to it, so the line still appears
    // once.
    press(f.page.forwardButton());
    QCOMPARE(f.shell.errors().message(), u"'Ort' fehlt\n"_s);
    QCOMPARE(f.shell.currentPage(), PageId::Azubi);
    // Once the last error is corrected, forward hides the window and moves on.
    type(f.edit("txtAzubiOrt"), u"Dresden"_s);
    press(f.page.forwardButton());
    QVERIFY(!f.shell.errors().isVisible());
    QCOMPARE(f.shell.currentPage(), PageId::Vertrag1);
}

// Shows that the representative fields hidden by the age are emptied on forward rather than kept.
void tst_frm2_Azubi::adultForwardEmptiesRepresentative() {
    Fixture f;
    f.enter(kApprentice + QStringList{u"txtAzubiGebD=16.03.2008"_s});
    QVERIFY(f.blockShown());
    f.enter(kRepresentative);
    // Exactly 18 today: the block goes, and on forward its fields are emptied.
    retype(f.edit("txtAzubiGebD"), u"15.3.08"_s);
    // 15.3.08 is read with a two-digit year as 15.03.2008, and the block hides while the date is
    // typed, before any forward press.
    QVERIFY(!f.blockShown());
    press(f.page.forwardButton());
    QCOMPARE(f.shell.errors().message(), QString());
    QCOMPARE(f.shell.currentPage(), PageId::Vertrag1);
    // By now the short date has been rewritten as 15.03.2008.
    QCOMPARE(f.edit("txtAzubiGebD")->text(), u"15.03.2008"_s);
    // Every representative field is empty, while the apprentice's own entries stay.
    for (const QString& name : AzubiRules::representativeFields())
        QVERIFY2(f.edit(name)->text().isEmpty(), qPrintable(name));
    QCOMPARE(f.edit("txtAzubiName")->text(), u"Muster"_s);
}

void tst_frm2_Azubi::minorForwardKeepsRepresentative() {
    Fixture f;
    // 16.3.08 is 16.03.2008, a 17-year-old, so the representative data must survive forward
    // unchanged.
    f.enter(kApprentice + QStringList{u"txtAzubiGebD=16.3.08"_s} + kRepresentative);
    press(f.page.forwardButton());
    QCOMPARE(f.shell.errors().message(), QString());
    QCOMPARE(f.shell.currentPage(), PageId::Vertrag1);
    QCOMPARE(f.edit("txtAzubiGebD")->text(), u"16.03.2008"_s);
    QCOMPARE(f.edit("txtAzubiGVName")->text(), u"Muster, Eva"_s);
    QCOMPARE(f.edit("txtAzubiGVTel")->text(), u"0351 123"_s);
}

void tst_frm2_Azubi::secondRepresentativeTakesApprenticeAddress() {
    Fixture f;
    f.enter(kApprentice + QStringList{u"txtAzubiGebD=16.03.2008"_s} + kRepresentative);
    QVERIFY(f.blockShown());
    // The checkbox belongs to the second representative and takes over the apprentice's address.
    auto* same = f.find<QCheckBox>(u"chkGV2Anschrift"_s);
    QVERIFY(same);
    QCOMPARE(same->text(), u"Anschrift wie Auszubildende/r"_s);
    type(f.edit("txtAzubiGV2Name"), u"Muster, Jan"_s);
    // Clicked at its centre with the mouse, as a user would.
    QTest::mouseClick(same, Qt::LeftButton, {}, same->rect().center());
    QVERIFY(same->isChecked());
    QCOMPARE(f.edit("txtAzubiGV2Str")->text(), u"Hauptstraße"_s);
    QCOMPARE(f.edit("txtAzubiGV2PLZ")->text(), u"01067"_s);
    // The copied town field is locked while the box is checked.
    QVERIFY(!f.edit("txtAzubiGV2Ort")->isEnabled());
    // A later change to the apprentice's town is carried over to the second representative.
    retype(f.edit("txtAzubiOrt"), u"Pirna"_s);
    QCOMPARE(f.edit("txtAzubiGV2Ort")->text(), u"Pirna"_s);
    // A named second representative needs a way to be reached.
    press(f.page.forwardButton());
    QCOMPARE(f.shell.errors().message(), u"'Telefon' oder 'E-Mail' gesetzliche(r) Vertreter/in 2 fehlt\n"_s);
    // An e-mail address alone satisfies the contact check.
    type(f.edit("txtAzubiGV2EMail"), u"jan@example.de"_s);
    press(f.page.forwardButton());
    QCOMPARE(f.shell.errors().message(), QString());
    QCOMPARE(f.shell.currentPage(), PageId::Vertrag1);
}

void tst_frm2_Azubi::diversIsAGender() {
    Fixture f;
    // Removing optM leaves the gender unset, so that only the divers click chooses it.
    QStringList typed = kApprentice + QStringList{u"txtAzubiGebD=1.1.1990"_s};
    typed.removeAll(u"optM"_s);
    f.enter(typed);
    QCOMPARE(f.option("optD")->text(), u"divers"_s);
    QCOMPARE(f.option("optX")->text(), u"ohne Angabe"_s);
    // The click lands four pixels from the left edge at mid-height, next to the indicator rather
    // than on the middle of the text.
    QTest::mouseClick(f.option("optD"), Qt::LeftButton, {}, QPoint(4, f.option("optD")->height() / 2));
    QVERIFY(f.option("optD")->isChecked());
    QVERIFY(!f.option("optM")->isChecked());
    // Divers counts as a gender, so forward reports nothing.
    press(f.page.forwardButton());
    QCOMPARE(f.shell.errors().message(), QString());
    QCOMPARE(f.shell.currentPage(), PageId::Vertrag1);
}

// Shows that the block updates on each keystroke, not only when the field is left.
void tst_frm2_Azubi::blockFollowsTyping() {
    Fixture f;
    QLineEdit* date = f.edit("txtAzubiGebD");
    // The field gets focus first so that QTest::keyClick input reaches it as typing does.
    date->setFocus();
    // Typed one key at a time: "15.03.20" already reads as 2020.
    const std::pair<char, bool> keys[] = {{'1', false}, {'5', false}, {'.', false}, {'0', false},
                                          {'3', false}, {'.', false}, {'2', false}, {'0', true},
                                          {'0', true},  {'0', false}};
    // Each pair is the key and whether the block must be visible after it. At "15.03.200" the
    // state of the last readable date stays, and "15.03.2000", an adult of 26, hides the block.
    for (const auto& [key, shown] : keys) {
        QTest::keyClick(date, key);
        QVERIFY2(f.blockShown() == shown, qPrintable(date->text()));
    }
    QCOMPARE(date->text(), u"15.03.2000"_s);
    QTest::keyClick(date, Qt::Key_Backspace);
    QVERIFY(!f.blockShown()); // "15.03.200" is no date: unchanged
    QTest::keyClick(date, '8');
    QVERIFY(!f.blockShown()); // 18 today
    QTest::keyClick(date, Qt::Key_Backspace);
    QTest::keyClick(date, '9');
    QVERIFY(f.blockShown()); // 17
    retype(date, QString());
    QVERIFY(!f.blockShown()); // empty: hidden until a date makes the apprentice a minor
}

// Shows that the age is judged again when the page is shown, not only when the date is typed.
void tst_frm2_Azubi::blockOnActivation() {
    Fixture f;
    retype(f.edit("txtAzubiGebD"), u"16.03.2008"_s);
    QVERIFY(f.blockShown());
    f.shell.showPage(PageId::Betrieb);
    // One day later the apprentice born 16.03.2008 turns 18, so on return the block must hide
    // without any typing.
    setToday(QDate(2026, 3, 16));
    f.shell.showPage(PageId::Azubi);
    QVERIFY(!f.blockShown());
}

// Only the plain "ruva" mode shows the birth place. "intern" and the combined "ruvaintern" hide
// it, as the normal mode does.
void tst_frm2_Azubi::birthPlace_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("shown");
    QTest::newRow("normal") << QString() << false;
    QTest::newRow("ruva") << u"ruva"_s << true;
    QTest::newRow("intern") << u"intern"_s << false;
    QTest::newRow("ruvaintern") << u"ruvaintern"_s << false;
}

void tst_frm2_Azubi::birthPlace() {
    QFETCH(QString, mode);
    QFETCH(bool, shown);
    settings().mode = mode;
    Fixture f;
    // The birth place field and its caption appear or hide together.
    QCOMPARE(f.edit("txtAzubiGebO")->isVisible(), shown);
    QCOMPARE(f.widget(u"Label6"_s)->isVisible(), shown);
    if (shown) {
        // No check applies to it.
        f.enter(kApprentice + QStringList{u"txtAzubiGebD=1.1.1990"_s});
        press(f.page.forwardButton());
        QCOMPARE(f.shell.errors().message(), QString());
    }
}

void tst_frm2_Azubi::calendarPick() {
    Fixture f;
    // The window is activated first because the focus check after the pick needs an active window.
    QVERIFY(f.activate());
    auto* calendar = f.page.calendar();
    press(f.picture("imgCal"));
    QVERIFY(calendar->isVisible());
    // An empty field: sixteen years before today.
    QCOMPARE(calendar->selectedDate(), kToday.addYears(-16));
    // 15.03.2010 is sixteen years before 15.03.2026, so the grid opens on March 2010.
    QCOMPARE(calendar->yearShown(), 2010);
    QCOMPARE(calendar->monthShown(), 3);
    // Moves the shown month to May 2009 so that clickDay finds the 4th there.
    calendar->setCurrentPage(2009, 5);
    clickDay(calendar, 4);
    // Clicking a day writes it padded as tt.mm.jjjj, closes the calendar and returns focus to the
    // date field.
    QCOMPARE(f.edit("txtAzubiGebD")->text(), u"04.05.2009"_s);
    QVERIFY(!calendar->isVisible());
    QVERIFY(f.edit("txtAzubiGebD")->hasFocus());
    // 04.05.2009 is 16 on 15.03.2026, so a picked date shows the block just as a typed one does.
    QVERIFY(f.blockShown());

    // The picture toggles.
    press(f.picture("imgCal"));
    QVERIFY(calendar->isVisible());
    // Reopening selects the date now in the field.
    QCOMPARE(calendar->selectedDate(), QDate(2009, 5, 4));
    press(f.picture("imgCal"));
    QVERIFY(!calendar->isVisible());

    // An adult picked hides the block again.
    press(f.picture("imgCal"));
    // 20.07.1990 makes an adult of 35.
    calendar->setCurrentPage(1990, 7);
    clickDay(calendar, 20);
    QCOMPARE(f.edit("txtAzubiGebD")->text(), u"20.07.1990"_s);
    QVERIFY(!f.blockShown());
}

// The calendar goes away on Escape, on a click anywhere else on the page and when the page is
// left; the typed date stays as it was.
void tst_frm2_Azubi::calendarCloses_data() {
    // Each row names one way of closing, and the branches in calendarCloses carry it out.
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << u"Escape"_s;
    QTest::newRow("click on a field") << u"click field"_s;
    QTest::newRow("click on a caption") << u"click caption"_s;
    QTest::newRow("another page") << u"page"_s;
}
void tst_frm2_Azubi::calendarCloses() {
    QFETCH(QString, how);
    Fixture f;
    // Activated so that the Escape key reaches the focus widget.
    QVERIFY(f.activate());
    // An unpadded date, to show that closing without a pick neither formats the text nor changes
    // it.
    type(f.edit("txtAzubiGebD"), u"3.4.2009"_s);
    auto* calendar = f.page.calendar();
    press(f.picture("imgCal"));
    QVERIFY(calendar->isVisible());
    // The typed 3.4.2009 opens the grid on April.
    QCOMPARE(calendar->monthShown(), 4);
    // A click inside the calendar leaves it open.
    QTest::mouseClick(calendar, Qt::LeftButton, {}, QPoint(calendar->width() / 2, 1));
    QVERIFY(calendar->isVisible());
    // Escape goes to whatever holds focus while the calendar is open, as a user's key would.
    if (how == u"Escape"_s) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (how == u"click field"_s) {
        QTest::mouseClick(f.edit("txtAzubiName"), Qt::LeftButton);
    } else if (how == u"click caption"_s) {
        // The click goes to a caption, not an input field, and must still close the calendar.
        QTest::mouseClick(f.page.findChild<QLabel*>(u"lblAzubiName"_s), Qt::LeftButton);
    } else {
        // Hiding the page already hides the calendar, before the page is shown again.
        f.shell.showPage(PageId::Betrieb);
        QVERIFY(!calendar->isVisible());
        f.shell.showPage(PageId::Azubi);
    }
    QVERIFY(!calendar->isVisible());
    // isHidden means the calendar was hidden itself, not just made invisible by a hidden parent.
    // After the return to the page it must stay closed.
    QVERIFY(calendar->isHidden());
    // The text is exactly as typed, still unpadded.
    QCOMPARE(f.edit("txtAzubiGebD")->text(), u"3.4.2009"_s);
}

void tst_frm2_Azubi::calendarFollowsTypedDate() {
    Fixture f;
    // The calendar takes up a typed date at once, before it is opened: 3.4.05 is 3 April 2005.
    type(f.edit("txtAzubiGebD"), u"3.4.05"_s);
    QCOMPARE(f.page.calendar()->selectedDate(), QDate(2005, 4, 3));
    press(f.picture("imgCal"));
    QCOMPARE(f.page.calendar()->yearShown(), 2005);
    QCOMPARE(f.page.calendar()->monthShown(), 4);
    press(f.picture("imgCal"));
    // No date in the field: sixteen years before today again.
    retype(f.edit("txtAzubiGebD"), u"31.02.2005"_s);
    press(f.picture("imgCal"));
    // 31.02.2005 is not a date, so the default 15.03.2010 returns rather than the earlier 3 April
    // 2005.
    QCOMPARE(f.page.calendar()->selectedDate(), kToday.addYears(-16));
    QCOMPARE(f.page.calendar()->yearShown(), 2010);
    QCOMPARE(f.page.calendar()->monthShown(), 3);
}

void tst_frm2_Azubi::hint() {
    // Temporary folders, whose program folder receives hinweise/g_vert.rtf, the file the
    // missing-file message names.
    TempFolders folders(true);
    writeBytes(folders.program() + u"/hinweise/g_vert.rtf"_s,
               QByteArray("{\\rtf1\\ansi Eltern vertreten gemeinsam.}"));
    // Collects message boxes so that any error raised while the hint opens fails the test.
    RecordingSink sink;
    Fixture f;
    // 1.1.2010 is 16 on the fixed today, so the representative block is shown when the picture is
    // pressed.
    retype(f.edit("txtAzubiGebD"), u"1.1.2010"_s);
    QVERIFY(f.blockShown());
    press(f.picture("imgHinweis"));
    QVERIFY(f.shell.hint().isVisible());
    QCOMPARE(f.shell.hint().heading()->text(), u"Hinweise zum Feld 'gesetzlicher Vertreter'"_s);
    QVERIFY(f.shell.hint().textView()->toPlainText().contains(u"Eltern vertreten gemeinsam."_s));
    // On failure the message lists every recorded text.
    QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.texts().join(u'\n')));
}

void tst_frm2_Azubi::hintFileMissing() {
    // No file is written, so the hint text cannot be found.
    TempFolders folders;
    RecordingSink sink;
    Fixture f;
    retype(f.edit("txtAzubiGebD"), u"1.1.2010"_s);
    press(f.picture("imgHinweis"));
    // The hint window still opens with its heading even though its text could not be loaded.
    QVERIFY(f.shell.hint().isVisible());
    QCOMPARE(f.shell.hint().heading()->text(), u"Hinweise zum Feld 'gesetzlicher Vertreter'"_s);
    // Exactly one message, a critical error titled Fehler.
    QCOMPARE(sink.messages.size(), 1);
    QCOMPARE(sink.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(sink.messages[0].title, u"Fehler"_s);
    QCOMPARE(sink.messages[0].text,
             u"(Fehler 31) Der Hinweis kann nicht angezeigt werden: Die Datei 'hinweise/g_vert.rtf' im "
             "Programmverzeichnis fehlt oder kann nicht gelesen werden.\n"
             "Falls diese Datei fehlt, bitte LEMO neu installieren."_s);
}

void tst_frm2_Azubi::postcodeFillsTown() {
    // Loads the postcode list shipped with the program, and any message raised while loading fails
    // the test at once.
    ShippedPostcodes plz;
    QVERIFY2(plz.sink.messages.isEmpty(), qPrintable(plz.sink.texts().join(u'\n')));
    Fixture f;
    // Shows the representative fields so that the second half can type into them.
    retype(f.edit("txtAzubiGebD"), u"1.1.2010"_s);

    // Leaving the apprentice postcode looks up its town and fills only the apprentice's town
    // field.
    type(f.edit("txtAzubiPLZ"), u"01067"_s);
    leave(f.edit("txtAzubiPLZ"));
    QCOMPARE(f.edit("txtAzubiOrt")->text(), u"Dresden"_s);
    QCOMPARE(f.edit("txtAzubiGVOrt")->text(), QString());
    // A four-digit postcode finds no town and empties the field again.
    retype(f.edit("txtAzubiPLZ"), u"0106"_s);
    leave(f.edit("txtAzubiPLZ"));
    QCOMPARE(f.edit("txtAzubiOrt")->text(), QString());

    // The representative's town is typed by hand first. A known postcode replaces it with the
    // looked-up town, and the apprentice's town stays untouched.
    retype(f.edit("txtAzubiGVOrt"), u"Handort"_s);
    type(f.edit("txtAzubiGVPLZ"), u"80331"_s);
    leave(f.edit("txtAzubiGVPLZ"));
    QCOMPARE(f.edit("txtAzubiGVOrt")->text(), u"München"_s);
    QCOMPARE(f.edit("txtAzubiOrt")->text(), QString());
    QVERIFY(plz.sink.messages.isEmpty());
}

// Going back runs no checks, so no message appears and the entries are kept for the next visit.
void tst_frm2_Azubi::backShowsCompanyPage() {
    RecordingSink sink;
    Fixture f;
    f.enter(kApprentice);
    // The entries are still there after leaving the page.
    press(f.page.backButton());
    QCOMPARE(f.shell.currentPage(), PageId::Betrieb);
    QVERIFY(sink.messages.isEmpty());
    QCOMPARE(f.edit("txtAzubiName")->text(), u"Muster"_s);
    QVERIFY(f.option("optM")->isChecked());
}

// Walks Tab through the whole page with the block shown and checks each stop by object name.
void tst_frm2_Azubi::tabOrder() {
    Fixture f;
    QVERIFY(f.activate());
    // 1.1.2010 makes a minor, so the representative rows join the tab chain.
    retype(f.edit("txtAzubiGebD"), u"1.1.2010"_s);
    // The gender options form one tab stop, as option groups do.
    const QStringList order = {u"txtAzubiName"_s,    u"txtAzubiVorname"_s,
                               u"txtAzubiStr"_s,     u"txtAzubiNr"_s,
                               u"txtAzubiPLZ"_s,     u"txtAzubiOrt"_s,
                               u"txtAzubiGebD"_s,    u"txtAzubiTel"_s,
                               u"txtAzubiEMail"_s,   u"optM"_s,
                               u"txtAzubiGVName"_s,  u"txtAzubiGVStr"_s,
                               u"txtAzubiGVNr"_s,    u"txtAzubiGVPLZ"_s,
                               u"txtAzubiGVOrt"_s,   u"txtAzubiGVTel"_s,
                               u"txtAzubiGVEMail"_s, u"txtAzubiGV2Name"_s,
                               u"chkGV2Anschrift"_s, u"txtAzubiGV2Str"_s,
                               u"txtAzubiGV2Nr"_s,   u"txtAzubiGV2PLZ"_s,
                               u"txtAzubiGV2Ort"_s,  u"txtAzubiGV2Tel"_s,
                               u"txtAzubiGV2EMail"_s};
    // TabFocusReason makes the focus look as if it arrived by keyboard, and QTRY_COMPARE waits
    // until the event loop has moved the focus.
    f.edit("txtAzubiName")->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), f.edit("txtAzubiName"));
    // Starts at index 1 because the first stop was set above, and each Tab must land on the next
    // name.
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
    // The two options are one stop; the arrow keys move between them.
    f.option("optM")->setFocus(Qt::TabFocusReason);
    // The right arrow moves focus within the exclusive group from männlich to weiblich.
    QTest::keyClick(f.option("optM"), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), f.option("optW"));
    // An option chosen without the keyboard (a loaded contract): Tab and Shift+Tab land on it.
    f.option("optM")->setChecked(true);
    // Starts from the e-mail field, the stop just before the options.
    f.edit("txtAzubiEMail")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.option("optM"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.edit("txtAzubiGVName"));
    // Checking weiblich moves the group's stop to it, so Shift+Tab from the representative's name
    // lands there.
    f.option("optW")->setChecked(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.option("optW"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.edit("txtAzubiEMail"));
}

// Fills both the apprentice and the representative so the page is at its tallest.
void tst_frm2_Azubi::filledPageNeedsNoScrolling() {
    Fixture f;
    f.enter(kApprentice + QStringList{u"txtAzubiGebD=12.05.2009"_s, u"txtAzubiTel=0351 7654321"_s} +
            kRepresentative);
    QVERIFY(f.blockShown());
    // With the representative's block shown, the page still fills the visible area exactly.
    QScrollArea* scroll = f.page.findChild<QScrollArea*>();
    QVERIFY(scroll);
    // Lets pending layout requests run before the sizes are compared.
    settleLayouts();
    // The content widget must match the viewport's size, so neither direction needs scrolling.
    QCOMPARE(scroll->widget()->size(), scroll->viewport()->size());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
}

QTEST_MAIN(tst_frm2_Azubi)
#include "tst_frm2_Azubi.moc"
