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

namespace {

struct Wizard : ProgramSandbox, PageFixture<frm5_Antrag1> {
    Wizard() : PageFixture(PageId::Antrag1, {PageId::Vertrag2, PageId::Antrag2}) {}
    template <typename T = QLineEdit> T* w(const char* name) { return need<T>(s(name)); }
    QCheckBox* box(const char* name) { return w<QCheckBox>(name); }
    QRadioButton* option(const char* name) { return w<QRadioButton>(name); }

    void fillValid() {
        type(w("txtAusbNam"), s("Meister, Max"));
        type(w("txtAusbGeb"), s("1.2.1970"));
        press(option("optM"));
        type(w("txtAnzahlB"), s("12"));
        type(w("txtAnzahlFach"), s("4"));
        type(w("txtAnzahlAzubi"), s("2"));
        press(option("optArztJa"));
        press(box("chkStaatDeutsch"));
    }
};

} // namespace

class Antrag1PageTest : public QObject {
    Q_OBJECT

private:
    Settings saved_;

private slots:
    void initTestCase() { applyLook(*qApp); }
    void init() {
        saved_ = settings();
        settings().IniDaten[1] = s("Handwerkskammer Musterstadt");
        setToday(QDate(2008, 8, 1));
    }
    void cleanup() {
        settings() = saved_;
        setToday({});
    }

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
        QCOMPARE(wz.option("optW")->text(), s("weiblich"));
        QCOMPARE(wz.option("optM")->text(), s("männlich"));
        QVERIFY(wz.page.findChild<QWidget*>(s("frameGenus")));
        QVERIFY(wz.page.findChild<QWidget*>(s("Frame1")));
        QVERIFY(wz.page.findChild<ClickLabel*>(s("imgKalender")));
        QVERIFY(wz.page.findChild<ClickLabel*>(s("imgFrage")));
        QVERIFY(wz.page.findChild<CalendarPicker*>(s("calAusbGeb")));
        QVERIFY(wz.page.findChild<HoverButton*>(s("cmdWeiter")));
        QCOMPARE(wz.page.findChild<QLabel*>(s("lblTitel"))->text(), s("Antragsdaten - Seite 1"));
        QCOMPARE(wz.page.findChild<QLabel*>(s("lblSeite"))->text(), s("5/6"));
    }

    void keyboardOrderFollowsTheForm() {
        Wizard wz;
        const char* names[] = {"txtHWK",          "txtKH",          "txtAusbNam",     "txtAusbGeb",
                               "txtAusbGebName",  "optW",           "optM",           "txtJahr",
                               "txtAnzahlB",      "txtAnzahlFach",  "txtAnzahlAzubi", "chkBOeffentl",
                               "chkStaatDeutsch", "chkStaatUnbek",  "txtStaat",       "optArztJa",
                               "optArztNein",     "txtBSchuleName", "txtBSchuleOrt"};
        for (size_t i = 1; i < std::size(names); ++i)
            QCOMPARE(nextTabStop(wz.w<QWidget>(names[i - 1]))->objectName(), s(names[i]));
    }

    void activationFillsChamberTrainerAndYear() {
        Wizard wz;
        wz.shell.fields().page(1).setText(s("txtFirmaAusb"), s("Beispiel, Berta"));
        wz.shell.showPage(PageId::Antrag1);
        QCOMPARE(wz.w("txtHWK")->text(), s("Handwerkskammer Musterstadt"));
        QCOMPARE(wz.w("txtAusbNam")->text(), s("Beispiel, Berta"));
        QCOMPARE(wz.w("txtJahr")->text(), s("2008"));

        retype(wz.w("txtHWK"), s("HWK Anderswo"));
        retype(wz.w("txtAusbNam"), s("Geändert, Gabi"));
        retype(wz.w("txtJahr"), s("1999"));
        press(wz.page.backButton());
        QCOMPARE(wz.shell.currentPage(), PageId::Vertrag2);
        wz.shell.showPage(PageId::Antrag1);
        QCOMPARE(wz.w("txtHWK")->text(), s("HWK Anderswo"));
        QCOMPARE(wz.w("txtAusbNam")->text(), s("Beispiel, Berta"));
        QCOMPARE(wz.w("txtJahr")->text(), s("2008"));

        // An emptied chamber is filled again.
        retype(wz.w("txtHWK"), QString());
        wz.shell.showPage(PageId::Antrag1);
        QCOMPARE(wz.w("txtHWK")->text(), s("Handwerkskammer Musterstadt"));
    }

    void nationalityInterlockByClicking() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag1);
        QCheckBox* deutsch = wz.box("chkStaatDeutsch");
        QCheckBox* unbek = wz.box("chkStaatUnbek");
        QLineEdit* andere = wz.w("txtStaat");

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

        type(andere, s("türkisch"));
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
        PageFields& f = wz.shell.fields().page(5);
        f.setState(s("chkStaatUnbek"), 1);
        QVERIFY(!wz.box("chkStaatDeutsch")->isEnabled());
        QVERIFY(!wz.w("txtStaat")->isEnabled());
        f.setState(s("chkStaatUnbek"), 0);
        f.setText(s("txtStaat"), s("französisch"));
        QVERIFY(!wz.box("chkStaatDeutsch")->isEnabled());
        QVERIFY(!wz.box("chkStaatUnbek")->isEnabled());
    }

    void calendarPick() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag1);
        wz.shell.window().activateWindow();
        CalendarPicker* cal = wz.page.calendar();
        QVERIFY(cal->isHidden());
        QCOMPARE(cal->selectedDate(), QDate(1970, 1, 1));
        press(wz.page.findChild<ClickLabel*>(s("imgKalender")));
        QVERIFY(cal->isVisible());
        press(wz.page.findChild<ClickLabel*>(s("imgKalender")));
        QVERIFY(cal->isHidden());

        press(wz.page.findChild<ClickLabel*>(s("imgKalender")));
        cal->setSelectedDate(QDate(1965, 3, 15));
        auto* view = cal->findChild<QTableView*>();
        QVERIFY(view);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(wz.w("txtAusbGeb")->text(), s("15.03.1965"));
        QVERIFY(cal->isHidden());
        QTRY_VERIFY(wz.w("txtAusbGeb")->hasFocus());
    }

    void hintWithoutFile() {
        Wizard wz;
        QVERIFY(QFile::remove(wz.folders.program() + s("/hinweise/arzt.rtf")));
        wz.shell.showPage(PageId::Antrag1);
        press(wz.page.findChild<ClickLabel*>(s("imgFrage")));
        QVERIFY(wz.shell.hint().isVisible());
        QCOMPARE(wz.shell.hint().heading()->text(), s("Hinweise zum Feld 'Ärztliche Untersuchung'"));
        QCOMPARE(wz.sink.texts(), QStringList{s("(Fehler 36) Fehler beim Einlesen der Hinweisdatei!")});
    }

    void hintWithFile() {
        Wizard wz;
        writeBytes(wz.folders.program() + s("/hinweise/arzt.rtf"),
                   QByteArray(R"({\rtf1\ansi Bescheinigung nach dem Jugendarbeitsschutzgesetz.\par})"));
        wz.shell.showPage(PageId::Antrag1);
        press(wz.page.findChild<ClickLabel*>(s("imgFrage")));
        QVERIFY(wz.sink.messages.isEmpty());
        QVERIFY(wz.shell.hint().textView()->toPlainText().contains(s("Jugendarbeitsschutzgesetz")));
    }

    void forwardWithErrors() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag1);
        type(wz.w("txtAusbGeb"), s("32.13.1970"));
        type(wz.w("txtAnzahlB"), s("3"));
        type(wz.w("txtAnzahlFach"), s("4"));
        type(wz.w("txtAnzahlAzubi"), s("0"));
        press(wz.page.forwardButton());
        QCOMPARE(wz.shell.currentPage(), PageId::Antrag1);
        QVERIFY(wz.shell.errors().isVisible());
        const QString expected = s("'Name, Vorname' fehlt\n"
                                   "Datumsformat ungültig!\n"
                                   "Das Datumsfeld muss im Format tt.mm.jjjj ausgefüllt werden.\n"
                                   "'Geschlecht' fehlt\n"
                                   "'Betriebsdaten' unstimmig!\n"
                                   "'Ärztliche Untersuchung beigefügt' fehlt\n"
                                   "'Staatsangehörigkeit' fehlt\n");
        QCOMPARE(wz.shell.errors().message(), expected);
        // A second press with the window still open appends the lines again.
        press(wz.page.forwardButton());
        QCOMPARE(wz.shell.errors().message(), expected + expected);
    }

    void serviceVersionForward() {
        settings().IniDaten[13] = s("intern");
        Wizard wz;
        wz.shell.showPage(PageId::Antrag1);
        press(wz.page.forwardButton());
        QCOMPARE(wz.shell.errors().message(),
                 s("'Ärztliche Untersuchung beigefügt' fehlt\n'Staatsangehörigkeit' fehlt\n"));
        press(wz.shell.errors().okButton());
        press(wz.option("optArztNein"));
        type(wz.w("txtStaat"), s("italienisch"));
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
        QCOMPARE(wz.w("txtAusbGeb")->text(), s("01.02.1970"));
        QVERIFY(wz.sink.messages.isEmpty());
    }

    void screenshot() {
        Wizard wz;
        wz.shell.fields().page(1).setText(s("txtFirmaAusb"), s("Schreiner, Karl"));
        wz.shell.showPage(PageId::Antrag1);
        type(wz.w("txtKH"), s("Kreishandwerkerschaft Musterkreis"));
        type(wz.w("txtAusbGeb"), s("14.05.1962"));
        type(wz.w("txtAusbGebName"), s("Holzer"));
        press(wz.option("optM"));
        type(wz.w("txtAnzahlB"), s("14"));
        type(wz.w("txtAnzahlFach"), s("6"));
        type(wz.w("txtAnzahlAzubi"), s("2"));
        press(wz.box("chkStaatDeutsch"));
        press(wz.option("optArztJa"));
        type(wz.w("txtBSchuleName"), s("Berufsbildende Schulen II"));
        type(wz.w("txtBSchuleOrt"), s("Musterstadt"));
        // Let the scroll area settle on the page's final size.
        QTest::qWait(20);
        QVERIFY(wz.saveScreenshot(s("page5.png")));
        // Everything fits without scrolling.
        QCOMPARE(wz.page.findChild<QWidget*>(s("body"))->height(),
                 wz.page.findChild<QWidget*>(s("body"))->parentWidget()->height());
    }
};

QTEST_MAIN(Antrag1PageTest)
#include "tst_frm5_Antrag1.moc"
