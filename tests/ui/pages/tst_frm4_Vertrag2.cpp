// Contract page 2 on the real widgets, together with contract page 1 whose dates give the
// vacation years.
#include "refdata/Clock.h"
#include "refdata/Dates.h"
#include "refdata/FailureMessages.h"
#include "support/Gui.h"
#include "support/PageFixture.h"
#include "support/TestSupport.h"
#include "ui/controls/ClickLabel.h"
#include "ui/controls/HoverButton.h"
#include "ui/pages/frm3_Vertrag1.h"
#include "ui/pages/frm4_Vertrag2.h"
#include "ui/shell/Look.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmGesetzHinweise.h"
#include "ui/windows/frmHinweis.h"
#include "ui/windows/frmMeld1.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBrowser>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {
// Contract page 1 is real: its dates give the vacation years.
struct Fixture : PageFixture<frm4_Vertrag2> {
    // The PageFixture base is built before the page3 member, so the shell exists when page3 is
    // constructed from it. The body then registers page3 as the Vertrag1 page, so that going back
    // from page 4 and forward again runs through the real contract page 1.
    Fixture() : PageFixture(PageId::Vertrag2, {PageId::Antrag1}) { shell.addPage(PageId::Vertrag1, &page3); }
    frm3_Vertrag1 page3{shell};
};
} // namespace

class tst_frm4_Vertrag2 : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fixture;
    // These three pointers point into the fixture that init creates afresh for every test. They
    // are valid only until cleanup resets it.
    Shell* shell = nullptr;
    frm3_Vertrag1* page3 = nullptr;
    frm4_Vertrag2* page4 = nullptr;

    // Searches page 4 first and then page 3, so a name on both pages resolves to page 4's box. If
    // neither page has the name, it logs a warning and returns nullptr, and callers use the result
    // directly.
    QLineEdit* edit(const QString& name) {
        auto* e = page4->findChild<QLineEdit*>(name);
        if (!e)
            e = page3->findChild<QLineEdit*>(name);
        if (!e)
            qWarning("no text box %s", qPrintable(name));
        return e;
    }
    // Reads the computed year boxes txtuj1 to txtuj5 in row order. A row the training does not
    // reach gives an empty string, which is why expected lists end in QString() entries.
    QStringList years() {
        QStringList result;
        for (int row = 1; row <= 5; ++row)
            result << edit(u"txtuj"_s + QString::number(row))->text();
        return result;
    }
    // Page 3 filled and passed with the given duration option, for a listed occupation of that
    // standard duration (no hint stops the way).
    void throughPage3(const QString& durationOption, const QString& start = u"01.08.2007"_s) {
        shell->showPage(PageId::Vertrag1);
        // Picks the occupation from the option name. optV1Ad1 gives Klempner and optV1Ad3 gives
        // Verkäufer. Every other value, optV1Ad2 among them, falls through to Tischler.
        const QString occupation = durationOption == u"optV1Ad1"_s   ? u"Klempner/-in"_s
                                   : durationOption == u"optV1Ad3"_s ? s("Verkäufer/-in")
                                                                     : u"Tischler/-in"_s;
        type(edit(u"txtV1Ausb"_s), occupation);
        type(edit(u"txtV1von"_s), start);
        press(page3->findChild<QRadioButton*>(durationOption));
        press(page3->forwardButton());
        // On failure QCOMPARE returns only from this helper and marks the test failed; the calling
        // test goes on with its next step.
        QCOMPARE(shell->currentPage(), PageId::Vertrag2);
    }
    // Chooses the third probation option and types as many allowances as the list holds, so a
    // short list leaves the later years empty. Vacation days go only into rows that already show a
    // year, so this must run after page 3 has filled the years.
    void fillPage4(const QStringList& allowances = {u"480"_s, u"520"_s, u"580"_s},
                   const QString& days = u"25"_s) {
        press(page4->findChild<QRadioButton*>(u"optprobe3"_s));
        for (int n = 1; n <= allowances.size(); ++n)
            type(edit(u"txtAJ%1V"_s.arg(n)), allowances.at(n - 1));
        type(edit(u"txttaegl"_s), u"8"_s);
        type(edit(u"txtwoechentl"_s), u"40"_s);
        for (int row = 1; row <= 5; ++row)
            if (!edit(u"txtuj"_s + QString::number(row))->text().isEmpty())
                type(edit(u"txtuw"_s + QString::number(row)), days);
    }
    // A three-year contract from 01.08.2026 for an apprentice of 16, through page 3.
    void contract2026(const QStringList& allowances) {
        // The clock is set before page 3 is passed, so the 2026 start date and its hints are
        // judged against 2026.
        setToday(QDate(2026, 6, 15));
        // A birth date of 14.03.2010 makes the apprentice 16 on 01.08.2026, because the March
        // birthday has already passed by August.
        shell->fields().page(2).setText(u"txtAzubiGebD"_s, u"14.03.2010"_s);
        throughPage3(u"optV1Ad2"_s, u"01.08.2026"_s);
        // A 36-month contract from 01.08.2026 touches four calendar years, 2026 to 2029, so only
        // the fifth row stays empty.
        QCOMPARE(years(), (QStringList{u"2026"_s, u"2027"_s, u"2028"_s, u"2029"_s, QString()}));
        // Uses 30 vacation days in every filled row, not the default 25.
        fillPage4(allowances, u"30"_s);
    }

private slots:
    // The look is applied once to the application for the whole run, before any fixture builds its
    // widgets.
    void initTestCase() { applyLook(*qApp); }
    // Each test starts on 15.06.2007 with a new fixture, so no field values or open windows carry
    // over from an earlier test.
    void init() {
        setToday(QDate(2007, 6, 15));
        fixture = std::make_unique<Fixture>();
        shell = &fixture->shell;
        page3 = &fixture->page3;
        page4 = &fixture->page;
    }

    // Only the training years and vacation rows the dates reach are asked for: a three-year
    // training leaves the 4th year's allowance and the 5th vacation row unmarked.
    void mandatoryOnlyWhereTheTrainingReaches_data() {
        // The column "years" is the number of allowance boxes that must be marked. The column
        // "rows" is the number of vacation rows that must be marked.
        QTest::addColumn<QString>("duration");
        QTest::addColumn<int>("years");
        QTest::addColumn<int>("rows");
        // 42 months from 01.08.2007 run into 2011, so four training years and the five calendar
        // rows 2007 to 2011 are marked.
        QTest::newRow("42 months") << u"optV1Ad1"_s << 4 << 5;
        QTest::newRow("36 months") << u"optV1Ad2"_s << 3 << 4;
        // 24 months from 01.08.2007 end on 31.07.2009, which touches 2007, 2008 and 2009: two
        // training years and three rows.
        QTest::newRow("24 months") << u"optV1Ad3"_s << 2 << 3;
    }
    void mandatoryOnlyWhereTheTrainingReaches() {
        QFETCH(QString, duration);
        QFETCH(int, years);
        QFETCH(int, rows);
        throughPage3(duration);
        for (int year = 1; year <= 4; ++year) {
            QLineEdit* allowance = edit(u"txtAJ%1V"_s.arg(year));
            // The "mandatory" and "awaiting" properties must both follow the training length, year
            // by year.
            QCOMPARE(allowance->property("mandatory").toBool(), year <= years);
            QCOMPARE(allowance->property("awaiting").toBool(), year <= years);
            // The caption is found as the label whose buddy is the allowance box. Its visible text
            // ends in " *" only while the box is mandatory, but its accessible name never carries
            // the star.
            const QList<QLabel*> captions = page4->findChildren<QLabel*>();
            const auto caption = std::find_if(captions.begin(), captions.end(),
                                              [&](QLabel* l) { return l->buddy() == allowance; });
            QVERIFY(caption != captions.end());
            QCOMPARE((*caption)->text().endsWith(u" *"_s), year <= years);
            QCOMPARE((*caption)->accessibleName(), u"%1. Ausbildungsjahr"_s.arg(year));
        }
        // Both the Werktage box (txtuw) and the Arbeitstage box (txtua) of a row follow the same
        // limit.
        for (int row = 1; row <= 5; ++row)
            for (const QString& stem : {u"txtuw"_s, u"txtua"_s})
                QCOMPARE(edit(stem + QString::number(row))->property("mandatory").toBool(), row <= rows);

        // Back to page 3 and a longer training: the marks follow the new dates.
        if (years < 4) {
            // Only the shorter trainings go back; the 42-month row already has every mark set.
            press(page4->findChild<HoverButton*>(u"cmdZurueck"_s));
            press(page3->findChild<QRadioButton*>(u"optV1Ad1"_s));
            // The occupation is replaced by the one whose standard length is 42 months, so no law
            // hint stops the way forward.
            edit(u"txtV1Ausb"_s)->clear();
            type(edit(u"txtV1Ausb"_s), u"Klempner/-in"_s);
            press(page3->forwardButton());
            QCOMPARE(shell->currentPage(), PageId::Vertrag2);
            // After the way back and forward again, the fourth allowance and the fifth vacation
            // row are marked.
            QVERIFY(edit(u"txtAJ4V"_s)->property("mandatory").toBool());
            QVERIFY(edit(u"txtuw5"_s)->property("mandatory").toBool());
        }
    }
    // The fixture is destroyed first and then the clock override is cleared, so no widget outlives
    // the date the test set.
    void cleanup() {
        fixture.reset();
        setToday({});
    }

    // Each row is named after the label's object name and holds the exact caption, star included,
    // that the label must show.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const QList<std::pair<const char*, QString>> labels = {
            {"Label1", u"Std."_s},
            {"Label2", u"Std."_s},
            {"Label3", u"regelmäßige tägl. Ausbildungszeit"_s},
            {"Label4", u"regelmäßige wöchentl. Ausbildungszeit *"_s},
            {"Label5", u"monatl. Ausbildungsvergütung brutto (§ 5) :"_s},
            {"Label6", u"1. Ausbildungsjahr *"_s},
            {"Label9", u"2. Ausbildungsjahr *"_s},
            {"Label8", u"3. Ausbildungsjahr *"_s},
            {"Label7", u"4. Ausbildungsjahr *"_s},
            {"Label23", u"€"_s},
            {"Label26", u"€"_s},
            {"Label12", u"Urlaubsdauer:"_s},
            {"Label10", u"Werk- oder"_s},
            {"Label19", u"Werk- oder"_s},
            {"Label11", u"Arbeitstage"_s},
            {"Label20", u"Arbeitstage"_s},
            {"lblJahr1", u"im Jahre"_s},
            {"lblJahr5", u"im Jahre"_s},
            {"Label21", u"sonstige Vereinbarungen:"_s},
            {"Label22", u"Probezeit"_s},
        };
        // QTest::newRow takes the const char* name directly as the row tag; the same name is then
        // converted to a QString for the data column.
        for (const auto& [name, text] : labels)
            QTest::newRow(name) << QString::fromLatin1(name) << text;
    }
    // The label is looked up on page 4 only and compared by its full text.
    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto* label = page4->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
    }

    // Checks the page as built, before page 3 has been passed. At this point all four allowance
    // boxes and all five vacation rows carry the mandatory mark, unlike after a shorter training.
    void designState() {
        QCOMPARE(page4->findChild<QGroupBox*>(u"Frame1"_s)->title(), u"Probezeit: *"_s);
        QVERIFY(page4->findChild<QGroupBox*>(u"Frame1"_s)->property("mandatory").toBool());
        const QStringList captions{u"1 Monat"_s, u"2 Monate"_s, u"3 Monate"_s, u"4 Monate"_s};
        for (int n = 1; n <= 4; ++n) {
            auto* option = page4->findChild<QRadioButton*>(u"optprobe"_s + QString::number(n));
            QCOMPARE(option->text(), captions[n - 1]);
            QVERIFY(!option->isChecked());
        }
        // The computed year boxes txtuj1 to txtuj5 are also expected to be mandatory in this
        // state.
        QStringList mandatory{u"txtAJ1V"_s, u"txtAJ2V"_s, u"txtAJ3V"_s, u"txtAJ4V"_s, u"txtwoechentl"_s};
        for (int row = 1; row <= 5; ++row)
            for (const char* prefix : {"txtuw", "txtua", "txtuj"})
                mandatory << QLatin1String(prefix) + QString::number(row);
        for (const QString& name : mandatory)
            QVERIFY2(edit(name)->property("mandatory").toBool(), qPrintable(name));
        // The daily hours and the two "sonstige Vereinbarungen" boxes are the only text boxes
        // checked here as optional.
        for (const char* name : {"txttaegl", "txtSV1", "txtSV2"})
            QVERIFY2(!edit(QLatin1String(name))->property("mandatory").toBool(), name);
        QCOMPARE(edit(u"txttaegl"_s)->maxLength(), 5);
        QCOMPARE(edit(u"txtwoechentl"_s)->maxLength(), 5);
        QCOMPARE(edit(u"txtuj3"_s)->maxLength(), 4);
        // The object named cmdWeiter must be the very button that forwardButton() returns.
        QCOMPARE(page4->findChild<HoverButton*>(u"cmdWeiter"_s), page4->forwardButton());
    }

    void yearsFollowPage3() {
        throughPage3(u"optV1Ad2"_s);
        // 36 months from 01.08.2007 touch 2007 to 2010.
        QCOMPARE(years(), (QStringList{u"2007"_s, u"2008"_s, u"2009"_s, u"2010"_s, QString()}));
        // The years are computed: typing leaves them as they are, and they look it.
        for (int row = 1; row <= 5; ++row)
            QVERIFY(edit(u"txtuj"_s + QString::number(row))->isReadOnly());
        // One pixel, 4 px in from the right edge at mid-height, is sampled on a year box and on a
        // days box. The two colours must differ, so the read-only boxes look different from the
        // boxes a user types into.
        const QImage year = edit(u"txtuj1"_s)->grab().toImage();
        const QImage days = edit(u"txtuw1"_s)->grab().toImage();
        QVERIFY(year.pixelColor(year.width() - 4, year.height() / 2) !=
                days.pixelColor(days.width() - 4, days.height() / 2));
        // Typing and Backspace in a read-only box leave the computed year unchanged.
        type(edit(u"txtuj1"_s), u"1999"_s);
        QTest::keyClick(edit(u"txtuj1"_s), Qt::Key_Backspace);
        QCOMPARE(edit(u"txtuj1"_s)->text(), u"2007"_s);
        // This fills 25 days into the four rows that show a year.
        fillPage4();
        press(page4->backButton());
        QCOMPARE(shell->currentPage(), PageId::Vertrag1);
        // Switching page 3 to 24 months recomputes the end date before page 3 is left.
        press(page3->findChild<QRadioButton*>(u"optV1Ad3"_s));
        QCOMPARE(edit(u"txtV1bis"_s)->text(), u"31.07.2009"_s);
        // A Tischler's standard length is not two years, so the law hint window opens; "Trotzdem
        // weiter" goes on to page 4.
        press(page3->forwardButton());
        // Two years are not the carpenter's standard: the hint, and on all the same.
        QVERIFY(shell->lawHints().isVisible());
        press(shell->lawHints().goOnButton());
        QCOMPARE(shell->currentPage(), PageId::Vertrag2);
        // The year the training no longer touches leaves with its days: nothing asks for it.
        QCOMPARE(years(), (QStringList{u"2007"_s, u"2008"_s, u"2009"_s, QString(), QString()}));
        // Row 4 loses its 25 days together with its year, while row 3 keeps its days. This leaves
        // no missing vacation error, so the forward press below goes straight to Antrag1.
        QCOMPARE(edit(u"txtuw4"_s)->text(), QString());
        QCOMPARE(edit(u"txtuw3"_s)->text(), u"25"_s);
        press(page4->forwardButton());
        QCOMPARE(shell->errors().message(), QString());
        QCOMPARE(shell->currentPage(), PageId::Antrag1);
    }

    // Page 4 is shown directly, without page 3 having been passed. The sink records the message
    // that appears on showing, which must be exactly the Jahreszahlen failure text with a critical
    // icon.
    void emptyEndDateShowsError24() {
        RecordingSink sink;
        shell->showPage(PageId::Vertrag2);
        QCOMPARE(sink.texts(), QStringList{failure::Jahreszahlen});
        QCOMPARE(sink.messages.first().icon, MsgIcon::Critical);
        // No start date: the current year.
        QCOMPARE(years(), (QStringList{u"2007"_s, QString(), QString(), QString(), QString()}));
    }

    // Each press lists the page's errors as they are now: never the earlier press's lines again.
    void forwardWithErrorsListsEachPressOnce() {
        // 24 months give the years 2007 to 2009, hence three "Urlaubsdauer" lines below.
        throughPage3(u"optV1Ad3"_s);
        // The lines follow the page's field order. An empty weekly hours box gives both the
        // "fehlt" line and the "Zahl" line.
        const QString lines = u"'Probezeit' fehlt\n"
                              "'regelmäßige wöchentl. Ausbildungszeit' fehlt\n"
                              "'regelmäßige wöchentl. Ausbildungszeit' muss eine Zahl sein\n"
                              "'Urlaubsdauer' 2007 fehlt\n"
                              "'Urlaubsdauer' 2008 fehlt\n"
                              "'Urlaubsdauer' 2009 fehlt\n"_s;
        press(page4->forwardButton());
        QCOMPARE(shell->errors().message(), lines);
        QVERIFY(shell->errors().isVisible());
        // The second press, while the window is still open, must produce the same text and not the
        // lines doubled.
        press(page4->forwardButton());
        QCOMPARE(shell->errors().message(), lines);
        QCOMPARE(shell->currentPage(), PageId::Vertrag2);
        // Fixed with the window still open: the next press goes on and the window goes.
        fillPage4();
        // The window stays open while the entries are corrected; only the next press checks them
        // again and closes it.
        QVERIFY(shell->errors().isVisible());
        press(page4->forwardButton());
        QCOMPARE(shell->errors().message(), QString());
        QVERIFY(!shell->errors().isVisible());
        QCOMPARE(shell->currentPage(), PageId::Antrag1);
    }

    void forwardAllowanceAndHours() {
        throughPage3(u"optV1Ad3"_s);
        fillPage4();
        // retype replaces the values fillPage4 has typed.
        retype(edit(u"txtAJ1V"_s), u"1.200"_s);
        retype(edit(u"txtAJ2V"_s), u"1300"_s);
        retype(edit(u"txtAJ3V"_s), u"1250"_s);
        // 10.5 daily hours are reported as too high.
        retype(edit(u"txttaegl"_s), u"10.5"_s);
        press(page4->forwardButton());
        // 1.200 is twelve hundred: in range, but not below 1300 and 1250.
        QCOMPARE(shell->errors().message(),
                 u"'regelmäßige tägl. Ausbildungszeit' zu hoch!\n"
                 "'monatl. Ausbildungsvergütung' muss im folgenden Ausbildungsjahr höher sein, als im "
                 "vorherigen.\n"_s);
        // With errors on the page, the law hint window does not open.
        QVERIFY(!shell->lawHints().isVisible());
    }

    void lawfulContractGoesOnWithoutHints() {
        // These allowances, read as 1014, 1100 and 1200, bring no law hint for a start in 2026.
        contract2026({u"1.014"_s, u"1.100"_s, u"1.200"_s});
        press(page4->forwardButton());
        QCOMPARE(shell->errors().message(), QString());
        QVERIFY(!shell->lawHints().isVisible());
        QCOMPARE(shell->currentPage(), PageId::Antrag1);
    }

    // The hint window: "Eingaben ändern", its title bar's close button and Escape stay on the page, and the
    // hints come again at the next press; "Trotzdem weiter" goes on.
    void hintWindowButtons() {
        contract2026({u"700"_s, u"900"_s, u"1.000"_s});
        frmGesetzHinweise& window = shell->lawHints();
        // The placeholders are %1 the training year, %2 the amount typed and %3 the minimum for a
        // start in 2026.
        const QString sentence = u"Die Ausbildungsvergütung im %1. Ausbildungsjahr von %2 € liegt unter der "
                                 "Mindestvergütung nach § 17 BBiG von %3 € bei Ausbildungsbeginn im Jahr "
                                 "2026; nur ein Tarifvertrag kann eine niedrigere Vergütung vorsehen."_s;
        // Only year 1 is reported: 700 is below 724, while the 900 for year 2 brings no sentence
        // of its own.
        const QString hint = sentence.arg(u"1"_s, u"700"_s, u"724"_s);
        // There are four ways to leave the window. Each one runs in its own pass of the loop
        // below, after a fresh forward press.
        const std::function<void()> stays[] = {
            [&] { press(window.changeButton()); },
            [&] { closeFromTitleBar(&window); },
            [&] { QTest::keyClick(&window, Qt::Key_Escape); },
            // The underlined letter of "Eingaben ändern".
            [&] {
                // The Alt shortcut only reaches the window once it is the active window, so the
                // test waits for that first.
                QVERIFY(QTest::qWaitForWindowActive(&window));
                QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
            },
        };
        for (const auto& stay : stays) {
            press(page4->forwardButton());
            QCOMPARE(shell->errors().message(), QString());
            QVERIFY(!shell->errors().isVisible());
            QVERIFY(window.isVisible());
            QVERIFY(window.isModal());
            // Its title names the page; screen readers meet it as an alert.
            QCOMPARE(window.windowTitle(), u"Hinweis – Vertragsdaten 2"_s);
            QCOMPARE(window.text(), hint);
            QCOMPARE(window.changeButton()->text(), u"&Eingaben ändern"_s);
            QCOMPARE(window.goOnButton()->text(), u"&Trotzdem weiter"_s);
            QCOMPARE(shell->currentPage(), PageId::Vertrag2);
            // After each way of leaving, the window is hidden and the shell is still on page 4, so
            // the next pass can press forward again.
            stay();
            QVERIFY(!window.isVisible());
            QCOMPARE(shell->currentPage(), PageId::Vertrag2);
        }

        // Changed entries are checked afresh: the corrected amount has no hint left.
        retype(edit(u"txtAJ1V"_s), u"724"_s);
        // 724 equals the year 1 minimum and is no longer reported. 800 is now below the 854 for
        // year 2, so year 2's sentence is the only one shown.
        retype(edit(u"txtAJ2V"_s), u"800"_s);
        press(page4->forwardButton());
        QVERIFY(window.isVisible());
        QCOMPARE(window.text(), sentence.arg(u"2"_s, u"800"_s, u"854"_s));
        // "Trotzdem weiter" closes the window and goes on to Antrag1 without an error message.
        press(window.goOnButton());
        QVERIFY(!window.isVisible());
        QCOMPARE(shell->currentPage(), PageId::Antrag1);
        QCOMPARE(shell->errors().message(), QString());
    }

    void cleanPageGoesToPage5() {
        // A 24-month training with the default entries is the shortest way to a page with no
        // errors and no hints.
        throughPage3(u"optV1Ad3"_s);
        fillPage4();
        press(page4->forwardButton());
        QCOMPARE(shell->errors().message(), QString());
        QCOMPARE(shell->currentPage(), PageId::Antrag1);
        QVERIFY(!shell->errors().isVisible());
    }

    // Pay below the minimum, a long day for a minor and a short vacation: three hints in one window.
    void threeHintsInOneWindow() {
        contract2026({u"700"_s, u"900"_s, u"1.000"_s});
        // The daily hours are given with a decimal comma.
        retype(edit(u"txttaegl"_s), u"8,5"_s);
        // Row 2's Werktage are emptied and 20 Arbeitstage are typed instead.
        retype(edit(u"txtuw2"_s), QString());
        type(edit(u"txtua2"_s), u"20"_s);
        press(page4->forwardButton());
        frmGesetzHinweise& window = shell->lawHints();
        QVERIFY(window.isVisible());
        // The three hints are joined by blank lines, so three hints contain two "\n\n" separators.
        QCOMPARE(window.text().count(u"\n\n"_s), 2);
    }

    void backGoesToPage3() {
        throughPage3(u"optV1Ad2"_s);
        press(page4->backButton());
        QCOMPARE(shell->currentPage(), PageId::Vertrag1);
        // Going back keeps page 3's entries, here the occupation that throughPage3 chose for
        // optV1Ad2.
        QCOMPARE(edit(u"txtV1Ausb"_s)->text(), u"Tischler/-in"_s);
    }

    // "picture" is the object name of the ClickLabel that opens the hint. "file" is the RTF file
    // looked for under hinweise in the program folder. "error" is the full message expected when
    // that file is gone.
    void hints_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("Urlaubsdauer")
            << u"Image4"_s << u"Hinweise zum Feld 'Urlaubsdauer'"_s << u"urlaub.rtf"_s
            << u"(Fehler 33) Der Hinweis kann nicht angezeigt werden: Die Datei 'hinweise/urlaub.rtf' im "
               "Programmverzeichnis fehlt oder kann nicht gelesen werden.\n"
               "Falls diese Datei fehlt, bitte LEMO neu installieren."_s;
        QTest::newRow("sonstige Vereinbarungen")
            << u"Image5"_s << u"Hinweise zum Feld 'sonstige Vereinbarungen'"_s << u"sonst.rtf"_s
            << u"(Fehler 34) Der Hinweis kann nicht angezeigt werden: Die Datei 'hinweise/sonst.rtf' im "
               "Programmverzeichnis fehlt oder kann nicht gelesen werden.\n"
               "Falls diese Datei fehlt, bitte LEMO neu installieren."_s;
        QTest::newRow("Ausbildungsvergütung")
            << u"Image7"_s << u"Hinweise zum Feld 'Ausbildungsvergütung'"_s << u"averg.rtf"_s
            << u"(Fehler 35) Der Hinweis kann nicht angezeigt werden: Die Datei 'hinweise/averg.rtf' im "
               "Programmverzeichnis fehlt oder kann nicht gelesen werden.\n"
               "Falls diese Datei fehlt, bitte LEMO neu installieren."_s;
    }
    void hints() {
        QFETCH(QString, picture);
        QFETCH(QString, title);
        QFETCH(QString, file);
        QFETCH(QString, error);
        // The temporary folders provide the program folder in which the hinweise directory is
        // created.
        TempFolders folders;
        QDir().mkpath(folders.program() + u"/hinweise"_s);
        writeBytes(folders.program() + u"/hinweise/"_s + file, "{\\rtf1\\ansi Text " + file.toLatin1() + "}");
        // Only page 3's end date is set in the shared fields, without passing page 3.
        shell->fields().page(3).setText(u"txtV1bis"_s, u"31.07.2009"_s);
        shell->showPage(PageId::Vertrag2);
        auto* label = page4->findChild<ClickLabel*>(picture);
        QVERIFY(label);
        {
            // This sink lives only for the block, so the sink created later records only the press
            // made after the file has been removed.
            RecordingSink sink;
            press(label);
            QCOMPARE(sink.texts(), QStringList());
            QVERIFY(shell->hint().isVisible());
            QCOMPARE(shell->hint().heading()->text(), title);
            QVERIFY(shell->hint().textView()->toPlainText().contains(u"Text "_s + file));
        }
        press(shell->hint().okButton());
        QVERIFY(!shell->hint().isVisible());
        // Once the file is removed, the same press must report the error with the title "Fehler"
        // and a critical icon. The hint window still opens with its heading.
        QFile::remove(folders.program() + u"/hinweise/"_s + file);
        RecordingSink sink;
        press(label);
        QCOMPARE(sink.texts(), QStringList{error});
        QCOMPARE(sink.messages.first().title, u"Fehler"_s);
        QCOMPARE(sink.messages.first().icon, MsgIcon::Critical);
        QVERIFY(shell->hint().isVisible());
        QCOMPARE(shell->hint().heading()->text(), title);
    }

    // The probation options are one tab stop, as option groups are; the arrow keys move inside.
    void tabOrder() {
        throughPage3(u"optV1Ad2"_s);
        // The fixture's window must be active before keyboard focus can move between its widgets.
        QVERIFY(fixture->activate());
        // The probation group counts as a single stop, its first option.
        QStringList expected{u"optprobe1"_s, u"txtAJ1V"_s,  u"txtAJ2V"_s,     u"txtAJ3V"_s,
                             u"txtAJ4V"_s,   u"txttaegl"_s, u"txtwoechentl"_s};
        // Each row as it reads: the computed year is no stop, then Werktage, then Arbeitstage.
        for (int row = 1; row <= 5; ++row)
            for (const char* prefix : {"txtuw", "txtua"})
                expected << QLatin1String(prefix) + QString::number(row);
        expected << u"txtSV1"_s << u"txtSV2"_s;
        // For each row, the year box lies left of Werktage and Werktage lies left of Arbeitstage.
        for (int row = 1; row <= 5; ++row) {
            QWidget* year = edit(u"txtuj"_s + QString::number(row));
            QVERIFY(year->x() < edit(u"txtuw"_s + QString::number(row))->x());
            QVERIFY(edit(u"txtuw"_s + QString::number(row))->x() <
                    edit(u"txtua"_s + QString::number(row))->x());
        }
        // The walk starts at optprobe1 and takes one step fewer than the list is long, since the
        // starting widget is the first entry.
        QCOMPARE(walkFocus(page4->findChild<QWidget*>(u"optprobe1"_s), expected.size() - 1), expected);

        // Three presses of the Right arrow move through the four probation options.
        QCOMPARE(walkFocus(page4->findChild<QWidget*>(u"optprobe1"_s), 3, Qt::Key_Right),
                 (QStringList{u"optprobe1"_s, u"optprobe2"_s, u"optprobe3"_s, u"optprobe4"_s}));
        // Tab from the last option, optprobe4, leaves the group for the first allowance box, just
        // as it would from optprobe1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"txtAJ1V"_s);
    }
};

// QTEST_MAIN creates the application object and runs the private slots in order, with init and
// cleanup around each test.
QTEST_MAIN(tst_frm4_Vertrag2)
#include "tst_frm4_Vertrag2.moc"
