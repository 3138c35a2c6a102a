// Contract page 1 on the real widgets: typing, clicking, leaving fields, the calendar, the hint
// and the forward button as the user sees them.
#include "refdata/Clock.h"
#include "refdata/Dates.h"
#include "refdata/OccupationList.h"
#include "support/Gui.h"
#include "support/PageFixture.h"
#include "support/TestSupport.h"
#include "ui/controls/CalendarPicker.h"
#include "ui/controls/ClickLabel.h"
#include "ui/controls/HoverButton.h"
#include "ui/pages/frm3_Vertrag1.h"
#include "ui/shell/Look.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmGesetzHinweise.h"
#include "ui/windows/frmHinweis.h"
#include "ui/windows/frmMeld1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextBrowser>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {
// The text shown when the shortening field holds no whole number, an empty field included.
const QString kShorteningMessage = u"Monate Verkürzung muss ein ganzzahliger Wert sein!"_s;

// Reads the colour actually painted at the centre of the field, away from its frame, whatever sets
// that colour.
QColor backgroundOf(QWidget* field) {
    const QImage image = field->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The popup of names a text box offers while typing.
QAbstractItemView* popupOf(QLineEdit* box) {
    // Null when the box has no completer.
    return box->completer() ? box->completer()->popup() : nullptr;
}
// The listed names holding part in the name or a search word, found without the program's
// matching.
QStringList listedWith(const QString& part) {
    // Works out the expected popup contents from the shipped list on its own, by a
    // case-insensitive substring search over each occupation's name and search words. It does not
    // fold ä into ae, so callers pass the list's spelling such as "bäcker" while the popup is
    // typed "baecker".
    QStringList names;
    const OccupationList list = OccupationList::shipped();
    for (const Occupation& row : list.all()) {
        const QStringList texts = QStringList{row.name} + row.searchWords;
        // An occupation is added once as soon as any one of its texts contains the part, so it is
        // never listed twice.
        if (std::any_of(texts.begin(), texts.end(),
                        [&part](const QString& text) { return text.contains(part, Qt::CaseInsensitive); }))
            names << row.name;
    }
    return names;
}

// Builds the first contract page with the apprentice page and the second contract page as
// neighbours, which back and forward land on, and shows it.
struct Fixture : PageFixture<frm3_Vertrag1> {
    Fixture() : PageFixture(PageId::Vertrag1, {PageId::Azubi, PageId::Vertrag2}) {
        shell.showPage(PageId::Vertrag1);
    }
};
} // namespace

class tst_frm3_Vertrag1 : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fixture;
    // Raw pointers into the current fixture. They are set in init() and are valid only until
    // cleanup() resets it.
    Shell* shell = nullptr;
    frm3_Vertrag1* page = nullptr;

    // Looks widgets up by object name through the fixture, typed as the caller needs.
    template <class T = QWidget> T* w(const QString& name) { return fixture->find<T>(name); }
    QLineEdit* edit(const QString& name) { return w<QLineEdit>(name); }
    QRadioButton* option(const QString& name) { return w<QRadioButton>(name); }
    ClickLabel* picture(const QString& name) { return w<ClickLabel>(name); }
    // The least a clean forward press needs: a listed occupation, the three-year option and a
    // start date. cleanPageGoesToPage4 shows the start date padded to 01.08.2007 afterwards.
    void fillValid() {
        type(edit(u"txtV1Ausb"_s), u"Tischler/-in"_s);
        press(option(u"optV1Ad2"_s));
        type(edit(u"txtV1von"_s), u"1.8.2007"_s);
    }

private slots:
    void initTestCase() { applyLook(*qApp); }
    // Each test gets a fresh page. On 15 June 2007 the next 1 August is 1 August 2007, the date
    // the calendar preselects.
    void init() {
        setToday(QDate(2007, 6, 15));
        fixture = std::make_unique<Fixture>();
        shell = &fixture->shell;
        page = &fixture->page;
    }
    // The fixture is destroyed before the date is cleared.
    void cleanup() {
        fixture.reset();
        setToday({});
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Each row is a caption and its exact text, trailing spaces included, as in Label5.
        QTest::newRow("Label1") << u"Label1"_s << u"Ausbildungsdauer"_s;
        // Mandatory fields' captions end with "*"; the computed end date asks for nothing.
        QTest::newRow("Label2") << u"Label2"_s << u"Ausbildungsberuf *"_s;
        QTest::newRow("Label3") << u"Label3"_s << u"Fachrichtung"_s;
        QTest::newRow("Label5") << u"Label5"_s << u"Verkürzung um "_s;
        QTest::newRow("Label6") << u"Label6"_s << u"Monate."_s;
        QTest::newRow("Label7") << u"Label7"_s << u"Verkürzungsgrund:"_s;
        QTest::newRow("Label8") << u"Label8"_s << u"vorherige Berufsausbildung als:"_s;
        QTest::newRow("Label9") << u"Label9"_s << u"berufliche Vorbildung in:"_s;
        QTest::newRow("Label10") << u"Label10"_s << u"Schulabschluss:"_s;
        QTest::newRow("Label11") << u"Label11"_s << u"Ausbildungsdauer:"_s;
        QTest::newRow("Label12") << u"Label12"_s << u"von *"_s;
        QTest::newRow("Label13") << u"Label13"_s << u"bis"_s;
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(w<QLabel>(name)->text(), text);
    }

    void designState() {
        // The duration frame carries the mandatory star, since its three options do not.
        QCOMPARE(w<QGroupBox>(u"Frame1"_s)->title(), u"Ausbildungsdauer *"_s);
        const QStringList options{u"optV1Ad1"_s, u"optV1Ad2"_s, u"optV1Ad3"_s};
        const QStringList captions{u"3 1/2 Jahre"_s, u"3 Jahre"_s, u"2 Jahre"_s};
        // Captions in order: optV1Ad1 is 3 1/2 years or 42 months, optV1Ad2 is 36 months and
        // optV1Ad3 is 24. None is preset.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(option(options[i])->text(), captions[i]);
            QVERIFY(!option(options[i])->isChecked());
        }
        // The shortening field takes up to five characters, and each date the ten of tt.mm.jjjj.
        QCOMPARE(edit(u"txtV1Ausbdauer"_s)->maxLength(), 5);
        QCOMPARE(edit(u"txtV1von"_s)->maxLength(), 10);
        QCOMPARE(edit(u"txtV1bis"_s)->maxLength(), 10);
        // The end date is computed, never typed.
        QVERIFY(edit(u"txtV1bis"_s)->isReadOnly());
        // Frame1 is a group box, so w() is called with its QWidget default.
        for (const char* name : {"txtV1Ausb", "txtV1von", "txtV1bis", "Frame1"})
            QVERIFY2(w(QLatin1String(name))->property("mandatory").toBool(), name);
        QVERIFY(!edit(u"txtV1Fach"_s)->property("mandatory").toBool());
        QVERIFY(edit(u"txtV1Ausb"_s)->property("mandatory").toBool());
        // Compared on the painted pixel rather than the palette, so the check covers what is
        // actually drawn.
        QCOMPARE(backgroundOf(edit(u"txtV1Ausb"_s)), QColor(QString::fromLatin1(kMandatoryColour)));
        // The reasons stay disabled while the shortening is zero.
        for (const char* name : {"txtV1Grund1", "txtV1Grund2", "txtV1Grund3"})
            QVERIFY2(!w(QLatin1String(name))->isEnabled(), name);
        QVERIFY(w(u"calV1von"_s)->isHidden());
        QCOMPARE(w<HoverButton>(u"cmdWeiter"_s), page->forwardButton());
        // Activation put a 0 into the empty shortening.
        QCOMPARE(edit(u"txtV1Ausbdauer"_s)->text(), u"0"_s);
    }

    void durationOptionsChangeEndDateAtOnce() {
        // Each option recomputes the end at once from 01.08.2007. 24 months end on 31.07.2009, 36
        // on 31.07.2010 and 42 on 31.01.2011, and a 6-month shortening of 42 leaves 36 and
        // 31.07.2010.
        type(edit(u"txtV1von"_s), u"01.08.2007"_s);
        press(option(u"optV1Ad3"_s));
        QCOMPARE(edit(u"txtV1bis"_s)->text(), u"31.07.2009"_s);
        press(option(u"optV1Ad2"_s));
        QCOMPARE(edit(u"txtV1bis"_s)->text(), u"31.07.2010"_s);
        press(option(u"optV1Ad1"_s));
        QCOMPARE(edit(u"txtV1bis"_s)->text(), u"31.01.2011"_s);
        retype(edit(u"txtV1Ausbdauer"_s), u"6"_s);
        QCOMPARE(edit(u"txtV1bis"_s)->text(), u"31.07.2010"_s);
    }

    void endDateCannotBeTyped() {
        // A real end date is set first, so the read-only field has text that typing must not
        // change.
        type(edit(u"txtV1von"_s), u"01.08.2007"_s);
        press(option(u"optV1Ad2"_s));
        type(edit(u"txtV1bis"_s), u"1"_s);
        QTest::keyClick(edit(u"txtV1bis"_s), Qt::Key_Backspace);
        QCOMPARE(edit(u"txtV1bis"_s)->text(), u"31.07.2010"_s);
    }

    void shorteningSwitchesReasons() {
        // Disabled reasons are painted in this grey.
        const QStringList reasons{u"txtV1Grund1"_s, u"txtV1Grund2"_s, u"txtV1Grund3"_s};
        for (const QString& name : reasons)
            QCOMPARE(backgroundOf(edit(name)), QColor(0xE0, 0xE0, 0xE0));
        // A non-zero shortening enables all three reasons and paints them white.
        retype(edit(u"txtV1Ausbdauer"_s), u"6"_s);
        for (const QString& name : reasons) {
            QVERIFY2(edit(name)->isEnabled(), qPrintable(name));
            QCOMPARE(backgroundOf(edit(name)), QColor(Qt::white));
        }
        type(edit(u"txtV1Grund1"_s), u"Schreiner"_s);
        type(edit(u"txtV1Grund3"_s), u"Abitur"_s);
        QCOMPARE(edit(u"txtV1Grund1"_s)->text(), u"Schreiner"_s);
        // Back at 0, the reasons are disabled, emptied and grey again, so the typed reasons are
        // lost.
        retype(edit(u"txtV1Ausbdauer"_s), u"0"_s);
        for (const QString& name : reasons) {
            QVERIFY2(!edit(name)->isEnabled(), qPrintable(name));
            QCOMPARE(edit(name)->text(), QString());
            QCOMPARE(backgroundOf(edit(name)), QColor(0xE0, 0xE0, 0xE0));
        }
    }

    // Each row leaves one field with some text. An empty message means the error list keeps its
    // earlier lines and stays hidden.
    void leaveField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // A date is checked on the forward press, not each time the field is left.
        QTest::newRow("empty start date") << u"txtV1von"_s << QString() << QString();
        QTest::newRow("letters as start date") << u"txtV1von"_s << u"morgen"_s << QString();
        QTest::newRow("no such day") << u"txtV1von"_s << u"30.02.2007"_s << QString();
        QTest::newRow("good start date") << u"txtV1von"_s << u"1.8.2007"_s << QString();
        QTest::newRow("letters as shortening") << u"txtV1Ausbdauer"_s << u"sechs"_s << kShorteningMessage;
        QTest::newRow("empty shortening") << u"txtV1Ausbdauer"_s << QString() << kShorteningMessage;
        // "2,5" passes the leave check without a message.
        QTest::newRow("comma fraction is numeric") << u"txtV1Ausbdauer"_s << u"2,5"_s << QString();
        QTest::newRow("whole shortening") << u"txtV1Ausbdauer"_s << u"12"_s << QString();
    }
    void leaveField() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // Two lines are put into the error window first, so the test can tell whether leaving the
        // field keeps the list or replaces it.
        frmMeld1& errors = shell->errors();
        errors.appendLine(u"'Ausbildungsberuf' fehlt"_s);
        errors.appendLine(u"'Ausbildungsdauer' fehlt"_s);
        // The check runs when focus leaves the field, after the text has been retyped.
        retype(edit(field), text);
        leave(edit(field));
        if (message.isEmpty()) {
            QCOMPARE(errors.message(), u"'Ausbildungsberuf' fehlt\n'Ausbildungsdauer' fehlt\n"_s);
            QVERIFY(!errors.isVisible());
        } else {
            // The list is replaced, without a line feed.
            QCOMPARE(errors.message(), message);
            QVERIFY(errors.isVisible());
        }
    }

    // Shows that emptying the shortening is not read as zero.
    void emptyingShorteningKeepsEndDateAndReasons() {
        type(edit(u"txtV1von"_s), u"01.08.2007"_s);
        press(option(u"optV1Ad1"_s));
        retype(edit(u"txtV1Ausbdauer"_s), u"6"_s);
        type(edit(u"txtV1Grund2"_s), u"Praktikum"_s);
        retype(edit(u"txtV1Ausbdauer"_s), QString());
        // 42 months less the earlier 6 still gives 31.07.2010, and the reason stays enabled with
        // its text.
        QCOMPARE(edit(u"txtV1bis"_s)->text(), u"31.07.2010"_s);
        QVERIFY(edit(u"txtV1Grund2"_s)->isEnabled());
        QCOMPARE(edit(u"txtV1Grund2"_s)->text(), u"Praktikum"_s);
        // The complaint comes only when the field is left.
        leave(edit(u"txtV1Ausbdauer"_s));
        QCOMPARE(shell->errors().message(), kShorteningMessage);
    }

    void calendarPick() {
        // A duration is set first, so that the picked date yields an end date.
        press(option(u"optV1Ad2"_s));
        auto* calendar = w<CalendarPicker>(u"calV1von"_s);
        QVERIFY(calendar);
        // The calendar starts hidden, and Image6 toggles it.
        QVERIFY(calendar->isHidden());
        press(picture(u"Image6"_s));
        QVERIFY(calendar->isVisible());
        // With the field empty on 15 June 2007, the calendar preselects the next 1 August.
        QCOMPARE(calendar->selectedDate(), QDate(2007, 8, 1));
        press(picture(u"Image6"_s));
        QVERIFY(calendar->isHidden());
        press(picture(u"Image6"_s));
        QVERIFY(calendar->isVisible());
        // Move to a day and take it with Enter, as with the keyboard.
        auto* view = calendar->findChild<QTableView*>();
        QVERIFY(view);
        // A date selected in code and taken with Return on the grid is entered just as with the
        // keyboard.
        calendar->setSelectedDate(QDate(2008, 9, 1));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(edit(u"txtV1von"_s)->text(), u"01.09.2008"_s);
        // 01.09.2008 plus 36 months less a day is 31.08.2011.
        QCOMPARE(edit(u"txtV1bis"_s)->text(), u"31.08.2011"_s);
        QVERIFY(calendar->isHidden());
        // After the pick, focus goes back to the start date field.
        QCOMPARE(shell->window().focusWidget(), edit(u"txtV1von"_s));
    }

    // The start-date calendar opens at the date in the field, else at the next 1 August.
    void calendarStartMonth_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("shown");
        // Before 1 August the calendar offers that year's date, on 1 August the day itself and
        // after it the next year's. "15.9." cannot be read and falls back to the August date.
        QTest::newRow("spring: this August") << QDate(2026, 3, 15) << QString() << QDate(2026, 8, 1);
        QTest::newRow("on 1 August") << QDate(2026, 8, 1) << QString() << QDate(2026, 8, 1);
        QTest::newRow("after 1 August: next year") << QDate(2026, 8, 2) << QString() << QDate(2027, 8, 1);
        QTest::newRow("December") << QDate(2026, 12, 13) << QString() << QDate(2027, 8, 1);
        QTest::newRow("typed date") << QDate(2026, 3, 15) << u"15.09.2026"_s << QDate(2026, 9, 15);
        QTest::newRow("unreadable date") << QDate(2026, 3, 15) << u"15.9."_s << QDate(2026, 8, 1);
    }
    // setText writes the field directly without keystrokes, and the calendar reads the field when
    // it opens.
    void calendarStartMonth() {
        QFETCH(QDate, today);
        QFETCH(QString, typed);
        QFETCH(QDate, shown);
        setToday(today);
        auto* von = edit(u"txtV1von"_s);
        von->setText(typed);
        auto* calendar = w<CalendarPicker>(u"calV1von"_s);
        press(picture(u"Image6"_s));
        QVERIFY(calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), shown);
        QCOMPARE(calendar->yearShown(), shown.year());
        QCOMPARE(calendar->monthShown(), shown.month());
        // Escape closes it; the field keeps its text.
        QVERIFY(fixture->activate());
        // The key is sent to the window handle so that it travels the normal delivery path to the
        // focus widget.
        QTest::keyClick(shell->window().windowHandle(), Qt::Key_Escape);
        QVERIFY(calendar->isHidden());
        QCOMPARE(von->text(), typed);
    }

    void calendarPickByMouse() {
        press(picture(u"Image6"_s));
        auto* calendar = w<CalendarPicker>(u"calV1von"_s);
        auto* view = calendar->findChild<QTableView*>();
        QVERIFY(view);
        // The cell of the selected (preset) day, found through the view's own selection.
        const QModelIndexList selected = view->selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 1);
        const QModelIndex next = view->model()->index(selected.first().row(), selected.first().column() + 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(next).center());
        // The next cell is 2 August, padded as usual.
        QCOMPARE(edit(u"txtV1von"_s)->text(), u"02.08.2007"_s);
        QVERIFY(calendar->isHidden());
        // No duration yet: start plus 0 months minus a day.
        QCOMPARE(edit(u"txtV1bis"_s)->text(), u"01.08.2007"_s);
    }

    void forwardWithErrorsListsEachPressOnce() {
        // With nothing entered, these three lines are expected in this order.
        const QString lines =
            u"'Ausbildungsberuf' fehlt\n'Ausbildungsdauer' fehlt\n'Ausbildungsdauer von' fehlt\n"_s;
        press(page->forwardButton());
        QCOMPARE(shell->errors().message(), lines);
        QVERIFY(shell->errors().isVisible());
        QCOMPARE(shell->currentPage(), PageId::Vertrag1);
        // A second press gives the same three lines, not six.
        press(page->forwardButton());
        QCOMPARE(shell->errors().message(), lines);
        QCOMPARE(shell->currentPage(), PageId::Vertrag1);
    }

    // Leaving a date field with a wrong date says nothing yet; the forward press names it.
    void dateMessageThenForward() {
        // Leaving the start date with "bald" in it says nothing.
        type(edit(u"txtV1von"_s), u"bald"_s);
        leave(edit(u"txtV1von"_s));
        QCOMPARE(shell->errors().message(), QString());
        QVERIFY(!shell->errors().isVisible());
        press(page->forwardButton());
        QVERIFY(shell->errors().message().contains(u"'Ausbildungsdauer von': Datumsformat ungültig!"_s));
        // The forward press also flags the field through its "invalid" property.
        QVERIFY(edit(u"txtV1von"_s)->property("invalid").toBool());
        // Once the field is emptied, the format complaint gives way to the plain missing line.
        retype(edit(u"txtV1von"_s), QString());
        press(page->forwardButton());
        QCOMPARE(shell->errors().message(),
                 u"'Ausbildungsberuf' fehlt\n'Ausbildungsdauer' fehlt\n'Ausbildungsdauer von' fehlt\n"_s);
    }

    void forwardListsBadDateAndProfession() {
        // "Maler 2" is not a listed occupation, and "1.13.2007" names month 13.
        type(edit(u"txtV1Ausb"_s), u"Maler 2"_s);
        press(option(u"optV1Ad3"_s));
        type(edit(u"txtV1von"_s), u"1.13.2007"_s);
        press(page->forwardButton());
        // The date line comes before the occupation line.
        QCOMPARE(shell->errors().message(), u"'Ausbildungsdauer von': Datumsformat ungültig!\nDas Feld muss "
                                            u"im Format tt.mm.jjjj ausgefüllt werden.\n"
                                            "'Ausbildungsberuf' ungültig!\n"_s);
    }

    void yearCheckAgainstToday() {
        // Today moves to 31.12.2007. A start exactly four years earlier, 31.12.2003, draws the
        // year question, while one day later, 01.01.2004, passes.
        setToday(QDate(2007, 12, 31));
        type(edit(u"txtV1Ausb"_s), u"Tischler/-in"_s);
        press(option(u"optV1Ad2"_s));
        type(edit(u"txtV1von"_s), u"31.12.2003"_s);
        press(page->forwardButton());
        QCOMPARE(shell->errors().message(), u"'Ausbildungsdauer von' Jahr korrekt?\n"_s);
        // OK closes the error window before the retry.
        press(shell->errors().okButton());
        retype(edit(u"txtV1von"_s), u"01.01.2004"_s);
        press(page->forwardButton());
        QCOMPARE(shell->errors().message(), QString());
        QCOMPARE(shell->currentPage(), PageId::Vertrag2);
    }

    // A valid page goes straight to the second contract page, with the start padded and the end 36
    // months on.
    void cleanPageGoesToPage4() {
        fillValid();
        press(page->forwardButton());
        QCOMPARE(shell->errors().message(), QString());
        QVERIFY(!shell->errors().isVisible());
        QCOMPARE(shell->currentPage(), PageId::Vertrag2);
        QCOMPARE(edit(u"txtV1von"_s)->text(), u"01.08.2007"_s);
        QCOMPARE(edit(u"txtV1bis"_s)->text(), u"31.07.2010"_s);
    }

    // Going back runs no checks and shows the apprentice page.
    void backGoesToPage2() {
        press(page->backButton());
        QCOMPARE(shell->currentPage(), PageId::Azubi);
    }

    // What the record transfer does on loading: values written by the program react as typed.
    void programWrittenValuesReact() {
        // Writes through the shell's field store rather than the keyboard, as loading a record
        // does.
        PageFields& fields = shell->fields().page(3);
        fields.setText(u"txtV1von"_s, u"01.08.2007"_s);
        fields.setState(u"optV1Ad1"_s, 1);
        fields.setText(u"txtV1Ausbdauer"_s, u"6"_s);
        // 42 months less 6 from 01.08.2007 gives 31.07.2010, and the shortening enables the
        // reasons.
        QCOMPARE(edit(u"txtV1bis"_s)->text(), u"31.07.2010"_s);
        QVERIFY(edit(u"txtV1Grund1"_s)->isEnabled());
        // Switching the stored state to the 24-month option leaves 18 months after the shortening,
        // so the end becomes 31.01.2009.
        fields.setState(u"optV1Ad1"_s, 0);
        fields.setState(u"optV1Ad3"_s, 1);
        QCOMPARE(edit(u"txtV1bis"_s)->text(), u"31.01.2009"_s);
    }

    void hint() {
        TempFolders folders;
        // The hint folder is created before the file is written into it.
        QDir().mkpath(folders.program() + u"/hinweise"_s);
        writeBytes(folders.program() + u"/hinweise/verk.rtf"_s,
                   "{\\rtf1\\ansi Verkuerzung der Ausbildungszeit}");
        // Collects message boxes, and none may appear.
        RecordingSink sink;
        // Image4 opens the hint on the shortening.
        press(picture(u"Image4"_s));
        QVERIFY(shell->hint().isVisible());
        QCOMPARE(shell->hint().heading()->text(), u"Hinweise zum Feld 'Verkürzung'"_s);
        QVERIFY(shell->hint().textView()->toPlainText().contains(u"Verkuerzung der Ausbildungszeit"_s));
        QCOMPARE(sink.texts(), QStringList());
    }

    void hintFileMissing() {
        TempFolders folders;
        RecordingSink sink;
        press(picture(u"Image4"_s));
        QCOMPARE(sink.texts(),
                 QStringList{
                     u"(Fehler 32) Der Hinweis kann nicht angezeigt werden: Die Datei 'hinweise/verk.rtf' im "
                     "Programmverzeichnis fehlt oder kann nicht gelesen werden.\n"
                     "Falls diese Datei fehlt, bitte LEMO neu installieren."_s});
        // A single critical error titled Fehler is raised, and the hint window still opens with
        // its heading.
        QCOMPARE(sink.messages.first().title, u"Fehler"_s);
        QCOMPARE(sink.messages.first().icon, MsgIcon::Critical);
        QVERIFY(shell->hint().isVisible());
        QCOMPARE(shell->hint().heading()->text(), u"Hinweise zum Feld 'Verkürzung'"_s);
    }

    // The duration options are one tab stop, as option groups are; the arrow keys move inside.
    void tabOrder() {
        // The window is active, so Tab moves focus.
        QVERIFY(fixture->activate());
        // Reasons open and a good start date, so that every stop is enabled and leaving is quiet.
        retype(edit(u"txtV1Ausbdauer"_s), u"6"_s);
        type(edit(u"txtV1von"_s), u"01.08.2007"_s);
        // The 42-month option is selected, so it is the group's stop.
        press(option(u"optV1Ad1"_s));
        const QStringList expected{u"txtV1Ausb"_s,      u"txtV1Fach"_s,   u"optV1Ad1"_s,
                                   u"txtV1Ausbdauer"_s, u"txtV1Grund1"_s, u"txtV1Grund2"_s,
                                   u"txtV1Grund3"_s,    u"txtV1von"_s,    u"txtV1bis"_s};
        // Compared against all nine names, so the walk's result starts with the starting field.
        QCOMPARE(walkFocus(edit(u"txtV1Ausb"_s), expected.size() - 1), expected);
        // Every stop was passed without raising an error.
        QVERIFY(!shell->errors().isVisible());

        // Two right arrows lead from optV1Ad1 to optV1Ad3.
        QCOMPARE(walkFocus(option(u"optV1Ad1"_s), 2, Qt::Key_Right),
                 (QStringList{u"optV1Ad1"_s, u"optV1Ad2"_s, u"optV1Ad3"_s}));
        // From a selected option the arrows select as they move, and the end date follows.
        QVERIFY(option(u"optV1Ad3"_s)->isChecked());
        // optV1Ad3 with the 6-month shortening leaves 18 months from 01.08.2007, ending on
        // 31.01.2009.
        QCOMPARE(edit(u"txtV1bis"_s)->text(), u"31.01.2009"_s);
        // From the group, Tab leads to the shortening field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"txtV1Ausbdauer"_s);
        // Back into the group lands on the selected option.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"optV1Ad3"_s);
    }

    // Tab and Shift+Tab pass the empty start date without a word; "Weiter" names it.
    void tabbingThroughEmptyStartDate() {
        QVERIFY(fixture->activate());
        // TabFocusReason makes the focus look as if it arrived by keyboard.
        edit(u"txtV1von"_s)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit(u"txtV1von"_s), Qt::Key_Tab);
        QVERIFY(!shell->errors().isVisible());
        // Focus moved on despite the empty mandatory field.
        QVERIFY(QApplication::focusWidget() != edit(u"txtV1von"_s));
        edit(u"txtV1von"_s)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit(u"txtV1von"_s), Qt::Key_Backtab);
        QVERIFY(!shell->errors().isVisible());
        QCOMPARE(shell->errors().message(), QString());
        // Only the forward press reports the missing start date.
        press(page->forwardButton());
        QVERIFY(shell->errors().isVisible());
        QVERIFY(shell->errors().message().contains(u"'Ausbildungsdauer von' fehlt"_s));
    }

    // The list from the program folder while typing: case, word parts and umlauts written out.
    void occupationPopup_data() {
        // Each row gives the typed text and the part that listedWith must find, in lower case with
        // ä and ß as the list spells them. The popup must therefore match across case, ae and ss,
        // and an empty part means no names at all.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("part");
        QTest::newRow("word part") << u"mechatron"_s << u"mechatroniker"_s;
        QTest::newRow("upper case") << u"MECHATRON"_s << u"mechatroniker"_s;
        QTest::newRow("ae for ä") << u"baecker"_s << s("bäcker");
        QTest::newRow("umlaut typed") << s("BÄCKER") << s("bäcker");
        QTest::newRow("ss for ß") << u"massschneider"_s << s("maßschneider");
        QTest::newRow("search word") << u"metzger"_s << u"metzger"_s;
        QTest::newRow("no match") << u"Drohnenpilot"_s << QString();
    }
    void occupationPopup() {
        QFETCH(QString, typed);
        QFETCH(QString, part);
        QVERIFY(fixture->activate());
        // The typed text stays as it is, and no completion is written into the box.
        type(edit(u"txtV1Ausb"_s), typed);
        QCOMPARE(edit(u"txtV1Ausb"_s)->text(), typed);
        const QStringList shown = offeredNames(edit(u"txtV1Ausb"_s));
        if (part.isEmpty()) {
            QCOMPARE(shown, QStringList());
            return;
        }
        QVERIFY2(!shown.isEmpty(), qPrintable(typed));
        const QStringList listed = listedWith(part);
        // Compared as sets, so the popup's order is ignored here and checked in
        // occupationWordsOffered.
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()), QSet<QString>(listed.begin(), listed.end()));
    }

    // The words people type offer the occupation they mean first; taking it selects its duration.
    void occupationWordsOffered_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("option");
        // Each row gives the words people type, the name that must lead the popup and the option
        // for its standard duration. 42-month occupations select optV1Ad1 and 36-month ones
        // optV1Ad2.
        QTest::newRow("Bäckerin") << s("Bäckerin") << s("Bäcker/-in") << u"optV1Ad2"_s;
        QTest::newRow("Tischlerin") << u"Tischlerin"_s << s("Tischler/-in") << u"optV1Ad2"_s;
        QTest::newRow("Friseurin") << u"Friseurin"_s << s("Friseur/-in") << u"optV1Ad2"_s;
        QTest::newRow("Fachverkaeuferin")
            << u"Fachverkaeuferin"_s << s("Fachverkäufer/-in im Lebensmittelhandwerk") << u"optV1Ad2"_s;
        QTest::newRow("Kfz") << u"Kfz"_s << s("Kraftfahrzeugmechatroniker/-in") << u"optV1Ad1"_s;
        QTest::newRow("Kfz-Mechatronikerin")
            << u"Kfz-Mechatronikerin"_s << s("Kraftfahrzeugmechatroniker/-in") << u"optV1Ad1"_s;
        QTest::newRow("Schreiner") << u"Schreiner"_s << s("Tischler/-in") << u"optV1Ad2"_s;
        QTest::newRow("Metzger") << u"Metzger"_s << s("Fleischer/-in") << u"optV1Ad2"_s;
        QTest::newRow("SHK") << u"SHK"_s
                             << s("Anlagenmechaniker/-in für Sanitär-, Heizungs- und Klimatechnik")
                             << u"optV1Ad1"_s;
    }
    void occupationWordsOffered() {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        QFETCH(QString, option);
        QVERIFY(fixture->activate());
        QLineEdit* box = edit(u"txtV1Ausb"_s);
        type(box, typed);
        const QStringList shown = offeredNames(box);
        QVERIFY2(!shown.isEmpty(), qPrintable(typed));
        QCOMPARE(shown.first(), first);
        // The first offer is one key press away.
        QTest::keyClick(popupOf(box), Qt::Key_Down);
        QTest::keyClick(popupOf(box), Qt::Key_Return);
        QCOMPARE(box->text(), first);
        // Taking the name also selects its duration option.
        QVERIFY(this->option(option)->isChecked());
    }

    // Choosing a listed occupation selects its standard duration; the end date follows.
    void choosingSelectsDuration_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("end");
        // Rows are named by the standard months. From 01.08.2007, 42 months end on 31.01.2011, 36
        // on 31.07.2010 and 24 on 31.07.2009.
        QTest::newRow("42") << u"bootsb"_s << s("Bootsbauer/-in") << u"optV1Ad1"_s << u"31.01.2011"_s;
        QTest::newRow("36") << u"baeck"_s << s("Bäcker/-in") << u"optV1Ad2"_s << u"31.07.2010"_s;
        QTest::newRow("24") << u"aenderungsschn"_s << s("Änderungsschneider/-in") << u"optV1Ad3"_s
                            << u"31.07.2009"_s;
    }
    void choosingSelectsDuration() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, option);
        QFETCH(QString, end);
        // Names are offered to the box the user types in, in the active window.
        QVERIFY(fixture->activate());
        type(edit(u"txtV1von"_s), u"01.08.2007"_s);
        // An earlier choice gives way.
        const QString other = option == u"optV1Ad2"_s ? u"optV1Ad3"_s : u"optV1Ad2"_s;
        press(this->option(other));
        type(edit(u"txtV1Ausb"_s), typed);
        // Typing alone leaves the duration as it was.
        QVERIFY(!this->option(option)->isChecked());
        choose(edit(u"txtV1Ausb"_s), name);
        QCOMPARE(edit(u"txtV1Ausb"_s)->text(), name);
        QVERIFY(this->option(option)->isChecked());
        QVERIFY(!this->option(other)->isChecked());
        QCOMPARE(edit(u"txtV1bis"_s)->text(), end);
        // The popup closes after the choice.
        QVERIFY(!popupOf(edit(u"txtV1Ausb"_s))->isVisible());
    }

    // A loaded contract keeps its duration: only the user's choice selects the standard one.
    void loadedOccupationKeepsDuration() {
        QVERIFY(fixture->activate());
        // The stored record holds the 42-month option for an occupation whose standard is 36.
        PageFields& fields = shell->fields().page(3);
        fields.setState(u"optV1Ad1"_s, 1);
        fields.setText(u"txtV1Ausb"_s, s("Bäcker/-in"));
        // The name written by the program leaves the stored option in place.
        QVERIFY(option(u"optV1Ad1"_s)->isChecked());
        // Text written by the program opens no popup.
        QCOMPARE(offeredNames(edit(u"txtV1Ausb"_s)), QStringList());
    }

    // Typing alone, even a listed name, chooses nothing; Enter keeps what was typed.
    void typingChoosesNothing() {
        QVERIFY(fixture->activate());
        type(edit(u"txtV1Ausb"_s), u"Maler"_s);
        QVERIFY(!offeredNames(edit(u"txtV1Ausb"_s)).isEmpty());
        // Return in the popup with nothing highlighted keeps "Maler" and sets no duration.
        QTest::keyClick(popupOf(edit(u"txtV1Ausb"_s)), Qt::Key_Return);
        QCOMPARE(edit(u"txtV1Ausb"_s)->text(), u"Maler"_s);
        for (const char* name : {"optV1Ad1", "optV1Ad2", "optV1Ad3"})
            QVERIFY2(!option(QLatin1String(name))->isChecked(), name);
    }

    // The specialisations of the occupation are offered in "Fachrichtung" as soon as it gets the
    // focus empty; typing narrows them; any other text stays allowed.
    void specialisationsOffered() {
        QVERIFY(fixture->activate());
        type(edit(u"txtV1Ausb"_s), u"kraftfahrzeug"_s);
        choose(edit(u"txtV1Ausb"_s), s("Kraftfahrzeugmechatroniker/-in"));
        // The chosen occupation's full specialisation list, read from the shipped list, must hold
        // more than one entry for the narrowing check below to mean anything.
        const QStringList all =
            OccupationList::shipped().find(s("Kraftfahrzeugmechatroniker/-in"))->specialisations;
        QVERIFY(all.size() > 1);
        QLineEdit* fach = edit(u"txtV1Fach"_s);
        // Tab from the occupation moves into the empty Fachrichtung field, whose popup must offer
        // every specialisation in list order.
        QTest::keyClick(edit(u"txtV1Ausb"_s), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fach);
        QCOMPARE(offeredNames(fach), all);
        // Tab goes on without taking any of them.
        QTest::keyClick(popupOf(fach), Qt::Key_Tab);
        QCOMPARE(fach->text(), QString());
        QVERIFY(!popupOf(fach)->isVisible());

        // "hochvolt" narrows the popup to the one matching specialisation.
        type(fach, u"hochvolt"_s);
        QCOMPARE(offeredNames(fach), QStringList{s("System- und Hochvolttechnik")});
        choose(fach, s("System- und Hochvolttechnik"));
        QCOMPARE(fach->text(), s("System- und Hochvolttechnik"));

        // Text outside the list shows no popup and is kept.
        retype(fach, u"Oldtimer"_s);
        QCOMPARE(offeredNames(fach), QStringList());
        QCOMPARE(fach->text(), u"Oldtimer"_s);
    }

    void noSpecialisationsNoPopup() {
        QVERIFY(fixture->activate());
        type(edit(u"txtV1Ausb"_s), u"baecker"_s);
        // Bäcker/-in has no specialisations, so Fachrichtung offers nothing.
        choose(edit(u"txtV1Ausb"_s), s("Bäcker/-in"));
        QTest::keyClick(edit(u"txtV1Ausb"_s), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edit(u"txtV1Fach"_s));
        QCOMPARE(offeredNames(edit(u"txtV1Fach"_s)), QStringList());
    }

    // The previous training is an occupation too.
    void previousTrainingOffersOccupations() {
        QVERIFY(fixture->activate());
        // A shortening of 12 enables the reasons, so Grund1 takes typing.
        retype(edit(u"txtV1Ausbdauer"_s), u"12"_s);
        type(edit(u"txtV1Grund1"_s), u"zweirad"_s);
        QCOMPARE(offeredNames(edit(u"txtV1Grund1"_s)), listedWith(u"zweirad"_s));
        // The list must contain a match, otherwise the comparison above would pass on two empty
        // lists.
        QVERIFY(!listedWith(u"zweirad"_s).isEmpty());
    }

    // An update or a chamber replaces the list in the program folder: the next time the field
    // gets the focus, the popup offers the new list.
    void replacedListWithoutRebuilding() {
        TempFolders folders(true);
        QVERIFY(fixture->activate());
        type(edit(u"txtV1Ausb"_s), u"drohne"_s);
        // The shipped list does not yet hold such a name.
        QCOMPARE(offeredNames(edit(u"txtV1Ausb"_s)), QStringList());
        retype(edit(u"txtV1Ausb"_s), QString());
        // Replaces the shipped file with a tab-separated list holding one occupation of 24 months.
        writeBytes(OccupationList::shippedFile(), "name\tmonths\nDrohnenpilot/-in\t24\n");
        // Focus moves away, so the occupation field gets the focus anew when typed into.
        edit(u"txtV1Fach"_s)->setFocus(Qt::TabFocusReason);
        type(edit(u"txtV1Ausb"_s), u"drohne"_s);
        QCOMPARE(offeredNames(edit(u"txtV1Ausb"_s)), QStringList{u"Drohnenpilot/-in"_s});
        choose(edit(u"txtV1Ausb"_s), u"Drohnenpilot/-in"_s);
        // 24 months selects optV1Ad3.
        QVERIFY(option(u"optV1Ad3"_s)->isChecked());
    }

    // The forward button: a shortening as long as the duration is an error of the page; one
    // month less passes the checks and is pointed out in the hint window.
    void shorteningLeavingNoTime() {
        fillValid();
        // With the 36-month option this shortening leaves zero months, so forward stays on the
        // page without opening the law hints.
        retype(edit(u"txtV1Ausbdauer"_s), u"36"_s);
        type(edit(u"txtV1Grund3"_s), u"Abitur"_s);
        press(page->forwardButton());
        QCOMPARE(shell->errors().message(),
                 u"'Verkürzung' zu hoch: Die Ausbildung würde nicht nach ihrem Beginn enden.\n"_s);
        QVERIFY(!shell->lawHints().isVisible());
        QCOMPARE(shell->currentPage(), PageId::Vertrag1);
        press(shell->errors().okButton());

        // 35 leaves one month, so 01.08.2007 plus one month less a day is 31.08.2007. The reason
        // typed earlier is kept.
        retype(edit(u"txtV1Ausbdauer"_s), u"35"_s);
        QCOMPARE(edit(u"txtV1Grund3"_s)->text(), u"Abitur"_s);
        QCOMPARE(edit(u"txtV1bis"_s)->text(), u"31.08.2007"_s);
        press(page->forwardButton());
        QCOMPARE(shell->errors().message(), QString());
        // The checks now pass, but the law hints window opens and the page waits for the user's
        // decision.
        QVERIFY(shell->lawHints().isVisible());
        QVERIFY2(shell->lawHints().text().contains(u"nur noch 1 Monat;"_s),
                 qPrintable(shell->lawHints().text()));
        QCOMPARE(shell->currentPage(), PageId::Vertrag1);
    }

    // A baker's contract over three and a half years: the hint names the occupation and its
    // standard duration; "Eingaben ändern" stays, the corrected duration goes on without hints.
    void durationHintInHintWindow() {
        QVERIFY(fixture->activate());
        type(edit(u"txtV1Ausb"_s), u"baeck"_s);
        choose(edit(u"txtV1Ausb"_s), s("Bäcker/-in"));
        // The 42-month option against the baker's standard 36 months raises the duration hint.
        press(option(u"optV1Ad1"_s));
        type(edit(u"txtV1von"_s), u"01.08.2007"_s);
        press(page->forwardButton());
        frmGesetzHinweise& window = shell->lawHints();
        QVERIFY(window.isVisible());
        QVERIFY2(window.text().contains(s("„Bäcker/-in“ von 36 Monaten")), qPrintable(window.text()));
        // "Eingaben ändern" keeps the page.
        press(window.changeButton());
        QCOMPARE(shell->currentPage(), PageId::Vertrag1);
        // With the standard 36 months there is no hint, and forward moves on.
        press(option(u"optV1Ad2"_s));
        press(page->forwardButton());
        QVERIFY(!window.isVisible());
        QCOMPARE(shell->currentPage(), PageId::Vertrag2);
    }

    // The names the hint suggests for an unlisted occupation are buttons: one click closes the
    // window and puts the name into the field with its standard duration; the page stays.
    void suggestionButtons_data() {
        // Each row gives the typed text, the suggested name, and the option and end date of that
        // name's standard duration from 01.08.2007.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("end");
        QTest::newRow("regional name")
            << u"Schreinerin"_s << s("Tischler/-in") << u"optV1Ad2"_s << u"31.07.2010"_s;
        QTest::newRow("regional name, 42 months")
            << u"Spenglerin"_s << s("Klempner/-in") << u"optV1Ad1"_s << u"31.01.2011"_s;
        QTest::newRow("typo") << u"Tishler"_s << s("Tischler/-in") << u"optV1Ad2"_s << u"31.07.2010"_s;
        QTest::newRow("common name") << u"Bestatter"_s << u"Bestattungsfachkraft"_s << u"optV1Ad2"_s
                                     << u"31.07.2010"_s;
    }
    void suggestionButtons() {
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        QFETCH(QString, option);
        QFETCH(QString, end);
        type(edit(u"txtV1Ausb"_s), typed);
        // optV1Ad3 is selected first, so the suggestion's own duration must replace it.
        press(this->option(u"optV1Ad3"_s));
        type(edit(u"txtV1von"_s), u"01.08.2007"_s);
        press(page->forwardButton());
        frmGesetzHinweise& window = shell->lawHints();
        QVERIFY(window.isVisible());
        QVERIFY2(window.text().contains(s("vielleicht: „%1“").arg(taken)), qPrintable(window.text()));
        const QList<QPushButton*> buttons = window.choiceButtons();
        QVERIFY(!buttons.isEmpty());
        QPushButton* button = buttons.first();
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), taken);
        QVERIFY(!button->accessibleDescription().isEmpty());
        // Reached with the keyboard, just before the window's own buttons.
        window.changeButton()->setFocus();
        // From the change button, one Shift+Tab per suggestion button reaches the first
        // suggestion.
        for (qsizetype i = 0; i < buttons.size(); ++i)
            QTest::keyClick(window.focusWidget(), Qt::Key_Backtab);
        QCOMPARE(window.focusWidget(), button);

        // The click closes the window, fills in the name, selects its duration and returns focus
        // to the occupation field.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(shell->currentPage(), PageId::Vertrag1);
        QCOMPARE(edit(u"txtV1Ausb"_s)->text(), taken);
        QVERIFY(this->option(option)->isChecked());
        QVERIFY(!this->option(u"optV1Ad3"_s)->isChecked());
        QCOMPARE(edit(u"txtV1bis"_s)->text(), end);
        QCOMPARE(page->window()->focusWidget(), edit(u"txtV1Ausb"_s));
        // The listed name with its own duration raises no hint: forward goes on.
        press(page->forwardButton());
        QVERIFY(!window.isVisible());
        QCOMPARE(shell->currentPage(), PageId::Vertrag2);
    }

    // Hints without suggested names offer no buttons, also after hints that had some.
    void noSuggestionButtonsForOtherHints() {
        // Schreinerin first raises a hint with suggestions.
        type(edit(u"txtV1Ausb"_s), u"Schreinerin"_s);
        press(option(u"optV1Ad2"_s));
        type(edit(u"txtV1von"_s), u"01.08.2007"_s);
        press(page->forwardButton());
        frmGesetzHinweise& window = shell->lawHints();
        QVERIFY(window.isVisible());
        QVERIFY(!window.choiceButtons().isEmpty());
        press(window.changeButton());
        QCOMPARE(edit(u"txtV1Ausb"_s)->text(), u"Schreinerin"_s);
        // Tischler/-in with 42 months raises a duration hint, which has no suggestions.
        retype(edit(u"txtV1Ausb"_s), u"Tischler/-in"_s);
        press(option(u"optV1Ad1"_s));
        press(page->forwardButton());
        QVERIFY(window.isVisible());
        QVERIFY2(window.text().contains(s("„Tischler/-in“ von 36 Monaten")), qPrintable(window.text()));
        // The earlier suggestion buttons are gone, and no QPushButton in the window is left
        // visible.
        QVERIFY(window.choiceButtons().isEmpty());
        for (const QPushButton* left : window.findChildren<QPushButton*>())
            QVERIFY(!left->isVisible());
    }

    // Any other occupation stays allowed: the hint suggests the listed name, "Trotzdem weiter"
    // keeps the text as typed.
    void otherOccupationAllowed() {
        // Tischlerin is not listed and gets Tischler/-in as its suggestion.
        type(edit(u"txtV1Ausb"_s), u"Tischlerin"_s);
        press(option(u"optV1Ad2"_s));
        type(edit(u"txtV1von"_s), u"01.08.2007"_s);
        press(page->forwardButton());
        QCOMPARE(shell->errors().message(), QString());
        frmGesetzHinweise& window = shell->lawHints();
        QVERIFY(window.isVisible());
        QVERIFY2(window.text().contains(s("vielleicht: „Tischler/-in“")), qPrintable(window.text()));
        // "Trotzdem weiter" moves on and keeps the typed text.
        press(window.goOnButton());
        QCOMPARE(shell->currentPage(), PageId::Vertrag2);
        QCOMPARE(edit(u"txtV1Ausb"_s)->text(), u"Tischlerin"_s);
    }
};

QTEST_MAIN(tst_frm3_Vertrag1)
#include "tst_frm3_Vertrag1.moc"
