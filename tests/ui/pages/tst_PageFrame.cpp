// The frame every wizard page shares: title, page marker, close mark, the back, help and end
// buttons, the forward button and the note on mandatory fields; and below it, every control name
// the program's logic uses for the page is a control of the page.
#include "support/TestSupport.h"

#include "core/ControlNames.h"
#include "refdata/Clock.h"
#include "ui/Application.h"
#include "ui/controls/ClickLabel.h"
#include "ui/controls/HoverButton.h"
#include "ui/pages/WizardPage.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellPage.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

// Drives one Application, started once for the whole run, through its shell to every page and
// checks three things: the frame the wizard pages share, that no page is too wide for a 1024 x 600
// window, and that each control name the logic knows for a form page exists on that page. The
// temporary folders, the recording sink and the application are created in that order in
// initTestCase and destroyed in reverse. cleanup runs after every test function and hands the
// clock a default date. Each data-driven function passes pages as PageId, which QTest can carry in
// a data column only because of the metatype declaration here.
Q_DECLARE_METATYPE(lemo::PageId)

class tst_PageFrame : public QObject {
    Q_OBJECT

private slots:
    // The three objects are built in this order so each one outlives those created after it. The
    // start with 800 x 600 must succeed, or every later function would run without a window.
    void initTestCase() {
        folders_ = std::make_unique<TempFolders>(true);
        sink_ = std::make_unique<RecordingSink>();
        app_ = std::make_unique<Application>();
        QVERIFY(app_->start(QSize(800, 600)));
    }
    // Runs after each test function and passes setToday a default QDate, so the fixed date that
    // noSidewaysScrollingAt1024x600 sets does not reach the next function.
    void cleanup() { setToday({}); }
    // Releases the objects in reverse order of creation, so the application goes first and the
    // folders last.
    void cleanupTestCase() {
        app_.reset();
        sink_.reset();
        folders_.reset();
    }

    // Each row names a page, its object name and the texts and names of its frame parts. An empty
    // marker or forward name means the page must not have that part. Only the closing row expects
    // neither, and only that row expects no mandatory-field note.
    void frame_data() {
        QTest::addColumn<PageId>("id");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("marker"); // empty: none
        QTest::addColumn<QString>("closeMark");
        QTest::addColumn<QString>("forward"); // empty: none
        QTest::addColumn<QString>("forwardText");
        QTest::addColumn<bool>("mandatoryNote");
        QTest::newRow("company") << PageId::Betrieb << u"frm1_Betrieb"_s
                                 << u"Daten zum Ausbildenden (Betrieb)"_s << u"1/6"_s << u"lblEndX"_s
                                 << u"cmdWeiter"_s << u"Weiter"_s << true;
        // The apprentice page is the only row whose close mark is named Label12 instead of
        // lblEndX; frame() also checks that the other name is absent.
        QTest::newRow("apprentice") << PageId::Azubi << u"frm2_Azubi"_s
                                    << u"Daten zum Auszubildenden (Lehrling)"_s << u"2/6"_s << u"Label12"_s
                                    << u"cmdWeiter"_s << u"Weiter"_s << true;
        QTest::newRow("contract 1") << PageId::Vertrag1 << u"frm3_Vertrag1"_s << u"Vertragsdaten - Seite 1"_s
                                    << u"3/6"_s << u"lblEndX"_s << u"cmdWeiter"_s << u"Weiter"_s << true;
        QTest::newRow("contract 2") << PageId::Vertrag2 << u"frm4_Vertrag2"_s << u"Vertragsdaten - Seite 2"_s
                                    << u"4/6"_s << u"lblEndX"_s << u"cmdWeiter"_s << u"Weiter"_s << true;
        QTest::newRow("application 1") << PageId::Antrag1 << u"frm5_Antrag1"_s << u"Antragsdaten - Seite 1"_s
                                       << u"5/6"_s << u"lblEndX"_s << u"cmdWeiter"_s << u"Weiter"_s << true;
        // The last form page has cmdVertragErst in place of cmdWeiter, and its accessible name is
        // the save text rather than Weiter.
        QTest::newRow("application 2")
            << PageId::Antrag2 << u"frm6_Antrag2"_s << u"Antragsdaten - Seite 2"_s << u"6/6"_s << u"lblEndX"_s
            << u"cmdVertragErst"_s << u"Vertrag speichern"_s << true;
        // The closing page has no page marker, no forward button and no mandatory note. It still
        // has the close mark and the back, help and end buttons.
        QTest::newRow("closing") << PageId::Ende << u"frmEnde"_s << u"Vertrag gespeichert"_s << QString()
                                 << u"lblEndX"_s << QString() << QString() << false;
    }

    // Shows the page through the shell and then reads its frame parts by object name, so a renamed
    // widget fails here even if it still looks right.
    void frame() {
        QFETCH(PageId, id);
        QFETCH(QString, objectName);
        QFETCH(QString, title);
        QFETCH(QString, marker);
        QFETCH(QString, closeMark);
        QFETCH(QString, forward);
        QFETCH(QString, forwardText);
        QFETCH(bool, mandatoryNote);
        app_->shell().showPage(id);
        ShellPage* page = app_->shell().page(id);
        QVERIFY(page && page->isVisible());
        QCOMPARE(page->objectName(), objectName);
        QCOMPARE(page->findChild<QLabel*>(u"lblTitel"_s)->text(), title);
        auto* markerLabel = page->findChild<QLabel*>(u"lblSeite"_s);
        // A missing lblSeite compares as an empty QString, which matches the empty marker the
        // closing row asks for. A marker that is present must match its text exactly.
        QCOMPARE(markerLabel ? markerLabel->text() : QString(), marker);
        // The accessible name is "Seite " plus the marker, for example "Seite 3/6" on the first
        // contract page.
        if (markerLabel)
            QCOMPARE(markerLabel->accessibleName(), u"Seite "_s + marker);
        auto* close = page->findChild<ClickLabel*>(closeMark);
        QVERIFY(close && close->isVisible());
        QCOMPARE(close->accessibleName(), u"Programm beenden"_s);
        // Only the apprentice page names its close mark differently; never both.
        QCOMPARE(
            page->findChildren<ClickLabel*>(closeMark == u"lblEndX"_s ? u"Label12"_s : u"lblEndX"_s).size(),
            0);
        // The back, help and end buttons must be on every row's page, the closing page included.
        for (const char* name : {"cmdZurueck", "cmdHilfe", "cmdBeenden"}) {
            auto* button = page->findChild<HoverButton*>(QLatin1String(name));
            QVERIFY2(button && button->isVisible(), name);
        }
        // The forward button comes from the page itself, not from a name lookup. A null button
        // compares as an empty name, which matches the closing row.
        auto* forwardButton = static_cast<WizardPage*>(page)->forwardButton();
        QCOMPARE(forwardButton ? forwardButton->objectName() : QString(), forward);
        if (forwardButton) {
            QVERIFY(forwardButton->isVisible());
            QCOMPARE(forwardButton->accessibleName(), forwardText);
        }
        // findChildren searches all descendants by default, so labels nested in inner layouts and
        // scroll areas are counted too.
        QStringList texts;
        for (const QLabel* label : page->findChildren<QLabel*>())
            texts << label->text();
        // The note explains the "*" after the mandatory fields' captions, once per page.
        QCOMPARE(texts.count(u"* Pflichtfeld: rot umrandet, solange es leer ist."_s), mandatoryNote ? 1 : 0);
    }

    // In a window of 1024 x 600 no page needs scrolling sideways, the representative block of a
    // minor shown; vertical scrolling is allowed.
    void noSidewaysScrollingAt1024x600_data() {
        // Besides the six form pages and the closing page, this list also covers the main page.
        QTest::addColumn<PageId>("id");
        // The row tag is the page's integer value, so a failure names the page by its number.
        for (const PageId id : {PageId::Main, PageId::Betrieb, PageId::Azubi, PageId::Vertrag1,
                                PageId::Vertrag2, PageId::Antrag1, PageId::Antrag2, PageId::Ende})
            QTest::addRow("%d", int(id)) << id;
    }
    // Sizes the window first, shows the page, and then checks every visible scroll area's
    // horizontal bar and the page's minimum width.
    void noSidewaysScrollingAt1024x600() {
        QFETCH(PageId, id);
        MainWindow& window = app_->shell().window();
        // Someone born on 01.01.2012 is 14 on 01.07.2026. With that birth date on page 2, the
        // pages show the minor's block, which is the widest layout this check must cover.
        setToday(QDate(2026, 7, 1));
        app_->shell().fields().page(2).setText(control::txtAzubiGebD, u"01.01.2012"_s);
        window.resize(1024, 600);
        app_->shell().showPage(id);
        // The window manager may apply the resize only after the window is exposed, so the size is
        // polled with QTRY_COMPARE rather than read once.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.size(), QSize(1024, 600));
        ShellPage* page = app_->shell().page(id);
        // Lets pending layout requests run, so the scroll bars report ranges for the final
        // 1024-pixel width.
        QApplication::processEvents();
        for (QScrollArea* area : page->findChildren<QScrollArea*>()) {
            // A hidden scroll area cannot make the user scroll, so only visible areas are checked.
            if (!area->isVisible())
                continue;
            QScrollBar* sideways = area->horizontalScrollBar();
            // The bar must be hidden and its maximum must be 0. The message gives the maximum,
            // which is how many pixels the content is too wide.
            QVERIFY2(!sideways->isVisible() && sideways->maximum() == 0,
                     qPrintable(u"%1: %2 px too wide"_s.arg(area->objectName()).arg(sideways->maximum())));
        }
        // Nothing of the page lies beyond the window's right edge either.
        QVERIFY2(page->minimumSizeHint().width() <= 1024,
                 qPrintable(QString::number(page->minimumSizeHint().width())));
    }

    // Form pages are numbered 1 to 6 in wizard order, and each row pairs a number with
    // pages[number - 1]. For example, number 3 gives Vertrag1.
    void everyKnownNameIsAControl_data() {
        QTest::addColumn<PageId>("id");
        QTest::addColumn<int>("number");
        const PageId pages[] = {PageId::Betrieb,  PageId::Azubi,   PageId::Vertrag1,
                                PageId::Vertrag2, PageId::Antrag1, PageId::Antrag2};
        for (int number = 1; number <= 6; ++number)
            QTest::addRow("page %d", number) << pages[number - 1] << number;
    }

    // Every name that pageControlNames returns for the page's number must exist as a descendant
    // widget of any type. A failure prints the missing name.
    void everyKnownNameIsAControl() {
        QFETCH(PageId, id);
        QFETCH(int, number);
        ShellPage* page = app_->shell().page(id);
        for (const QString& name : control::pageControlNames(number))
            QVERIFY2(page->findChild<QWidget*>(name), qPrintable(name));
    }

private:
    // These are held by unique_ptr so that initTestCase and cleanupTestCase decide when each is
    // created and destroyed.
    std::unique_ptr<TempFolders> folders_;
    std::unique_ptr<RecordingSink> sink_;
    std::unique_ptr<Application> app_;
};

// The .moc include that follows supplies the Q_OBJECT code for the test class declared in this
// .cpp file.
QTEST_MAIN(tst_PageFrame)
#include "tst_PageFrame.moc"
