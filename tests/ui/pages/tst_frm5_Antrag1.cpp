// Application page 1 on the real widgets: activation, the nationality interlock, the calendar,
// the hint and the forward button.
#include "refdata/Clock.h"
#include "ui/pages/frm5_Antrag1.h"

#include "refdata/Dates.h"
#include "refdata/Settings.h"
#include "support/Gui.h"
#include "support/PageFixture.h"
#include "support/TestSupport.h"
#include "ui/controls/CalendarPicker.h"
#include "ui/controls/ClickLabel.h"
#include "ui/controls/HoverButton.h"
#include "ui/shell/Look.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmHinweis.h"
#include "ui/windows/frmMeld1.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTextBrowser>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// The base classes are built in the listed order, ProgramSandbox first.
struct Wizard : ProgramSandbox, PageFixture<frm5_Antrag1> {
    Wizard() : PageFixture(PageId::Antrag1, {PageId::Vertrag2, PageId::Antrag2}) {}
    // Looks up a required child through need, as a QLineEdit unless another type is given. box and
    // option are the same lookup typed for check boxes and radio buttons.
    template <typename T = QLineEdit> T* w(const char* name) { return need<T>(s(name)); }
    QCheckBox* box(const char* name) { return w<QCheckBox>(name); }
    QRadioButton* option(const char* name) { return w<QRadioButton>(name); }

    // This set of entries passes the forward check. cleanForward shows that the date 1.2.1970
    // comes back padded as 01.02.1970.
    void fillValid() {
        type(w("txtAusbNam"), u"Meister, Max"_s);
        type(w("txtAusbGeb"), u"1.2.1970"_s);
        press(option("optM"));
        type(w("txtAnzahlB"), u"12"_s);
        type(w("txtAnzahlFach"), u"4"_s);
        type(w("txtAnzahlAzubi"), u"2"_s);
        press(option("optArztJa"));
        press(box("chkStaatDeutsch"));
    }
};

} // namespace

class tst_frm5_Antrag1 : public QObject {
    Q_OBJECT

private:
    // A copy of the settings is taken in init and written back in cleanup, because tests change
    // the chamber and the mode.
    Settings saved_;

private slots:
    void initTestCase() { applyLook(*qApp); }
    void init() {
        saved_ = settings();
        // The chamber is set before any Wizard is built, so activating the page finds it.
        settings().chamber = u"Handwerkskammer Musterstadt"_s;
        setToday(QDate(2008, 8, 1));
    }
    void cleanup() {
        settings() = saved_;
        setToday({});
    }

    // Each listed text box must carry a non-empty accessible name.
    void controlsCarryTheirNames() {
        Wizard wz;
        for (const char* name :
             {"txtHWK", "txtKH", "txtAusbNam", "txtAusbGeb", "txtAusbGebName", "txtJahr", "txtAnzahlB",
              "txtAnzahlFach", "txtAnzahlAzubi", "txtStaat", "txtBSchuleName", "txtBSchuleOrt"})
            QVERIFY2(!wz.w(name)->accessibleName().isEmpty(), name);
        for (const char* name : {"chkBOeffentl", "chkStaatDeutsch", "chkStaatUnbek"})
            QVERIFY(wz.box(name));
        for (const char* name : {"optW", "optM", "optArztJa", "optArztNein"})
            QVERIFY(wz.option(name));
        QCOMPARE(wz.option("optW")->text(), u"weiblich"_s);
        QCOMPARE(wz.option("optM")->text(), u"männlich"_s);
        QVERIFY(wz.page.findChild<QWidget*>(u"frameGenus"_s));
        QVERIFY(wz.page.findChild<QWidget*>(u"Frame1"_s));
        QVERIFY(wz.page.findChild<ClickLabel*>(u"imgKalender"_s));
        QVERIFY(wz.page.findChild<ClickLabel*>(u"imgFrage"_s));
        QVERIFY(wz.page.findChild<CalendarPicker*>(u"calAusbGeb"_s));
    }

    void keyboardOrderFollowsTheForm() {
        Wizard wz;
        // A group of options is one stop (its first option while none is chosen); the arrow keys
        // reach the others.
        const char* names[] = {"txtHWK",          "txtKH",         "txtAusbNam",     "txtAusbGeb",
                               "txtAusbGebName",  "txtAusbQuali",  "optW",           "txtJahr",
                               "txtAnzahlB",      "txtAnzahlFach", "txtAnzahlAzubi", "chkBOeffentl",
                               "chkStaatDeutsch", "chkStaatUnbek", "txtStaat",       "optArztJa",
                               "txtBSchuleName",  "txtBSchuleOrt"};
        // Each name's next tab stop must be the following name. Only optW stands for the gender
        // options and only optArztJa for the medical options, as long as none is chosen.
        for (size_t i = 1; i < std::size(names); ++i)
            QCOMPARE(nextTabStop(wz.w<QWidget>(names[i - 1]))->objectName(), s(names[i]));
    }

    void activationFillsChamberTrainerAndYear() {
        Wizard wz;
        // The trainer's name comes from page 1's field txtFirmaAusb.
        wz.shell.fields().page(1).setText(u"txtFirmaAusb"_s, u"Beispiel, Berta"_s);
        wz.shell.showPage(PageId::Antrag1);
        QCOMPARE(wz.w("txtHWK")->text(), u"Handwerkskammer Musterstadt"_s);
        QCOMPARE(wz.w("txtAusbNam")->text(), u"Beispiel, Berta"_s);
        // The year is taken from the clock, which init set to 2008.
        QCOMPARE(wz.w("txtJahr")->text(), u"2008"_s);

        retype(wz.w("txtHWK"), u"HWK Anderswo"_s);
        retype(wz.w("txtAusbNam"), u"Geändert, Gabi"_s);
        retype(wz.w("txtJahr"), u"1999"_s);
        // After leaving the page and returning, the chamber keeps the typed value. The trainer's
        // name and the year are filled again from page 1 and the clock.
        press(wz.page.backButton());
        QCOMPARE(wz.shell.currentPage(), PageId::Vertrag2);
        wz.shell.showPage(PageId::Antrag1);
        QCOMPARE(wz.w("txtHWK")->text(), u"HWK Anderswo"_s);
        QCOMPARE(wz.w("txtAusbNam")->text(), u"Beispiel, Berta"_s);
        QCOMPARE(wz.w("txtJahr")->text(), u"2008"_s);

        // An emptied chamber is filled again.
        retype(wz.w("txtHWK"), QString());
        wz.shell.showPage(PageId::Antrag1);
        QCOMPARE(wz.w("txtHWK")->text(), u"Handwerkskammer Musterstadt"_s);
    }

    void nationalityInterlockByClicking() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag1);
        QCheckBox* deutsch = wz.box("chkStaatDeutsch");
        QCheckBox* unbek = wz.box("chkStaatUnbek");
        QLineEdit* andere = wz.w("txtStaat");

        // Each of the three nationality entries disables the other two while it is set.
        press(deutsch);
        QVERIFY(deutsch->isChecked());
        QVERIFY(!unbek->isEnabled());
        QVERIFY(!andere->isEnabled());
        press(unbek); // disabled: nothing happens
        QVERIFY(!unbek->isChecked());
        press(deutsch);
        QVERIFY(unbek->isEnabled());
        QVERIFY(andere->isEnabled());

        press(unbek);
        QVERIFY(!deutsch->isEnabled());
        QVERIFY(!andere->isEnabled());
        press(unbek);
        QVERIFY(deutsch->isEnabled());
        QVERIFY(andere->isEnabled());

        // Typing a nationality locks both check boxes, and emptying the text unlocks them.
        type(andere, u"türkisch"_s);
        QVERIFY(!deutsch->isEnabled());
        QVERIFY(!unbek->isEnabled());
        retype(andere, QString());
        QVERIFY(deutsch->isEnabled());
        QVERIFY(unbek->isEnabled());
    }

    // A loaded contract goes through the same interlock as clicks do.
    void loadedNationalityLocksTheOthers() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag1);
        // States are set through page 5's shared fields, not through the widgets.
        PageFields& f = wz.shell.fields().page(5);
        f.setState(u"chkStaatUnbek"_s, 1);
        QVERIFY(!wz.box("chkStaatDeutsch")->isEnabled());
        QVERIFY(!wz.w("txtStaat")->isEnabled());
        // Once chkStaatUnbek is cleared, setting the text on its own locks both check boxes.
        f.setState(u"chkStaatUnbek"_s, 0);
        f.setText(u"txtStaat"_s, u"französisch"_s);
        QVERIFY(!wz.box("chkStaatDeutsch")->isEnabled());
        QVERIFY(!wz.box("chkStaatUnbek")->isEnabled());
    }

    void calendarPick() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag1);
        // The window is activated first so that focus can return to the date box after the pick.
        wz.shell.window().activateWindow();
        CalendarPicker* cal = wz.page.calendar();
        QVERIFY(cal->isHidden());
        // Before anything is picked, the calendar's selected date is 01.01.1970.
        QCOMPARE(cal->selectedDate(), QDate(1970, 1, 1));
        // Each press on the calendar picture toggles the calendar between shown and hidden.
        press(wz.page.findChild<ClickLabel*>(u"imgKalender"_s));
        QVERIFY(cal->isVisible());
        press(wz.page.findChild<ClickLabel*>(u"imgKalender"_s));
        QVERIFY(cal->isHidden());

        press(wz.page.findChild<ClickLabel*>(u"imgKalender"_s));
        cal->setSelectedDate(QDate(1965, 3, 15));
        auto* view = cal->findChild<QTableView*>();
        QVERIFY(view);
        // Return in the calendar's table view takes the date into txtAusbGeb as tt.mm.jjjj and
        // hides the calendar. QTRY_VERIFY waits, because focus may return later.
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(wz.w("txtAusbGeb")->text(), u"15.03.1965"_s);
        QVERIFY(cal->isHidden());
        QTRY_VERIFY(wz.w("txtAusbGeb")->hasFocus());
    }

    void hintWithoutFile() {
        Wizard wz;
        // The remove must succeed, so the file exists in the sandbox's program folder beforehand.
        QVERIFY(QFile::remove(wz.folders.program() + u"/hinweise/arzt.rtf"_s));
        wz.shell.showPage(PageId::Antrag1);
        press(wz.page.findChild<ClickLabel*>(u"imgFrage"_s));
        QVERIFY(wz.shell.hint().isVisible());
        QCOMPARE(wz.shell.hint().heading()->text(), u"Hinweise zum Feld 'Ärztliche Untersuchung'"_s);
        // The hint window still opens with its heading, and the missing file is reported as one
        // message.
        QCOMPARE(wz.sink.texts(),
                 QStringList{
                     u"(Fehler 36) Der Hinweis kann nicht angezeigt werden: Die Datei 'hinweise/arzt.rtf' im "
                     "Programmverzeichnis fehlt oder kann nicht gelesen werden.\n"
                     "Falls diese Datei fehlt, bitte LEMO neu installieren."_s});
    }

    void hintWithFile() {
        Wizard wz;
        writeBytes(wz.folders.program() + u"/hinweise/arzt.rtf"_s,
                   QByteArray(R"({\rtf1\ansi Bescheinigung nach dem Jugendarbeitsschutzgesetz.\par})"));
        wz.shell.showPage(PageId::Antrag1);
        press(wz.page.findChild<ClickLabel*>(u"imgFrage"_s));
        // With a readable file, no message is recorded.
        QVERIFY(wz.sink.messages.isEmpty());
        QVERIFY(wz.shell.hint().textView()->toPlainText().contains(u"Jugendarbeitsschutzgesetz"_s));
    }

    void forwardWithErrors() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag1);
        // 32.13.1970 is no valid date. The counts 3, 4 and 0 give the "Betriebsdaten unstimmig"
        // line.
        type(wz.w("txtAusbGeb"), u"32.13.1970"_s);
        type(wz.w("txtAnzahlB"), u"3"_s);
        type(wz.w("txtAnzahlFach"), u"4"_s);
        type(wz.w("txtAnzahlAzubi"), u"0"_s);
        press(wz.page.forwardButton());
        QCOMPARE(wz.shell.currentPage(), PageId::Antrag1);
        QVERIFY(wz.shell.errors().isVisible());
        const QString expected = u"'Name, Vorname' fehlt\n"
                                 "'Ausbilder: geb. am': Datumsformat ungültig!\n"
                                 "Das Feld muss im Format tt.mm.jjjj ausgefüllt werden.\n"
                                 "'Geschlecht' fehlt\n"
                                 "'Betriebsdaten' unstimmig!\n"
                                 "'Ärztliche Untersuchung beigefügt' fehlt\n"
                                 "'Staatsangehörigkeit' fehlt\n"_s;
        QCOMPARE(wz.shell.errors().message(), expected);
        // A second press with the window still open shows the same lines once.
        press(wz.page.forwardButton());
        QCOMPARE(wz.shell.errors().message(), expected);
    }

    void serviceVersionForward() {
        // The mode is changed before the Wizard is built. In this mode an empty page brings only
        // the medical line and the nationality line.
        settings().mode = u"intern"_s;
        Wizard wz;
        wz.shell.showPage(PageId::Antrag1);
        press(wz.page.forwardButton());
        QCOMPARE(wz.shell.errors().message(),
                 u"'Ärztliche Untersuchung beigefügt' fehlt\n'Staatsangehörigkeit' fehlt\n"_s);
        // The error window is closed before the two missing entries are given.
        press(wz.shell.errors().okButton());
        press(wz.option("optArztNein"));
        type(wz.w("txtStaat"), u"italienisch"_s);
        press(wz.page.forwardButton());
        QCOMPARE(wz.shell.errors().message(), QString());
        QCOMPARE(wz.shell.currentPage(), PageId::Antrag2);
    }

    void cleanForward() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag1);
        wz.fillValid();
        press(wz.page.forwardButton());
        QCOMPARE(wz.shell.errors().message(), QString());
        QVERIFY(!wz.shell.errors().isVisible());
        QCOMPARE(wz.shell.currentPage(), PageId::Antrag2);
        // After the forward press, the date typed as 1.2.1970 reads 01.02.1970.
        QCOMPARE(wz.w("txtAusbGeb")->text(), u"01.02.1970"_s);
        QVERIFY(wz.sink.messages.isEmpty());
    }

    void filledPageFitsWithoutScrolling() {
        Wizard wz;
        wz.shell.fields().page(1).setText(u"txtFirmaAusb"_s, u"Schreiner, Karl"_s);
        wz.shell.showPage(PageId::Antrag1);
        type(wz.w("txtKH"), u"Kreishandwerkerschaft Musterkreis"_s);
        type(wz.w("txtAusbGeb"), u"14.05.1962"_s);
        type(wz.w("txtAusbGebName"), u"Holzer"_s);
        press(wz.option("optM"));
        type(wz.w("txtAnzahlB"), u"14"_s);
        type(wz.w("txtAnzahlFach"), u"6"_s);
        type(wz.w("txtAnzahlAzubi"), u"2"_s);
        press(wz.box("chkStaatDeutsch"));
        press(wz.option("optArztJa"));
        type(wz.w("txtBSchuleName"), u"Berufsbildende Schulen II"_s);
        type(wz.w("txtBSchuleOrt"), u"Musterstadt"_s);
        // Everything fits without scrolling.
        settleLayouts();
        // The body being exactly as tall as its parent means the filled page needs no scrolling.
        QCOMPARE(wz.page.findChild<QWidget*>(u"body"_s)->height(),
                 wz.page.findChild<QWidget*>(u"body"_s)->parentWidget()->height());
    }
};

QTEST_MAIN(tst_frm5_Antrag1)
#include "tst_frm5_Antrag1.moc"
