// The main menu's contract list on the real widgets: the contracts of vertrag/ and those kept
// elsewhere, newest first with their state; Enter or a double-click opens one through the menu's
// load; typing filters; a saved draft appears in it.
#include "support/Gui.h"
#include "support/PageFixture.h"
#include "support/TestSupport.h"

#include "core/ContractFile.h"
#include "core/ContractList.h"
#include "core/ControlNames.h"
#include "refdata/Clock.h"
#include "ui/Application.h"
#include "ui/controls/FileDialog.h"
#include "ui/controls/HoverButton.h"
#include "ui/pages/WizardPage.h"
#include "ui/shell/ContractListPanel.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;
using lemo::test::RecordingSink;
using lemo::test::TempFolders;

namespace {

struct Contract {
    QString file;
    QString name; // "Name|Vorname"
    QString occupation;
    QString start;
    QList<std::pair<QString, QString>> additions;
    int daysOld;
};

// A whole contract (every page loads it) with the entry's own name, occupation and start.
void writeContract(const QString& path, const Contract& c) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    ContractRecord record;
    {
        RecordingSink quiet;
        QVERIFY(VertragLaden(QStringLiteral(LEMO_TEST_DATA "/contracts/complete.lemo"), record));
    }
    record.additions = {};
    record.AzubiDaten[0] = c.name;
    record.VertragDaten[0] = c.occupation;
    record.VertragDaten[7] = c.start;
    for (const auto& [key, value] : c.additions)
        record.additions.set(key, value);
    QVERIFY(writeContractLines(record, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-c.daysOld),
                             QFileDevice::FileModificationTime));
}

struct Menu {
    TempFolders folders{true};
    RecordingSink sink;
    Application app;
    bool ok = false;
    QString vertrag() const { return folders.data() + u"/vertrag"_s; }
    ContractListPanel& list() const { return *app.mainMenu().contractList(); }
    // Starts the program with the main menu and waits for the list's first filling.
    void start() {
        ok = app.start(QSize(1024, 768));
        app.showMainMenu();
        ok = ok && QTest::qWaitFor([this] { return list().isFilled(); }, 20000);
    }
    // The texts of each shown row, columns joined by " ; ".
    QStringList rows() const {
        QStringList shown;
        QAbstractItemModel* model = list().view()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data().toString();
            shown << cells.join(u" ; "_s);
        }
        return shown;
    }
    void choose(int row) const {
        QTreeView* view = list().view();
        view->setFocus(Qt::OtherFocusReason);
        view->setCurrentIndex(view->model()->index(row, 0));
    }
};

const QList<Contract> kContracts = {
    {u"mueller.lemo"_s,
     u"Müller|Lena"_s,
     u"Tischler/-in"_s,
     u"01.08.2026"_s,
     {{u"Status"_s, u"Entwurf"_s}},
     3},
    {u"schmidt.lemo"_s,
     u"Schmidt|Jörg"_s,
     u"Bäcker/-in"_s,
     u"01.09.2026"_s,
     {{u"Status"_s, u"vollständig"_s}, {u"Gedruckt"_s, u"2026-06-30"_s}},
     1},
    {u"yilmaz.lemo"_s,
     u"Yılmaz|Ayşe"_s,
     u"Friseur/-in"_s,
     u"15.08.2026"_s,
     {{u"Status"_s, u"vollständig"_s}},
     2},
};

} // namespace

class tst_ContractList : public QObject {
    Q_OBJECT

private slots:
    void init() { setToday(QDate(2026, 7, 1)); }
    void cleanup() {
        setToday({});
        setFileDialogHook({});
    }

    // Newest first, with apprentice, occupation, start and state; a contract kept elsewhere (in
    // the recent list) among them; a company template in vertrag/ is not.
    void showsContractsNewestFirst() {
        Menu menu;
        for (const Contract& c : kContracts)
            writeContract(menu.vertrag() + u'/' + c.file, c);
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(u"anderswo.lemo"_s);
        writeContract(outside, {{}, u"Weber|Tom"_s, u"Maler/-in"_s, u"01.10.2026"_s, {}, 0});
        QVERIFY(rememberContract(menu.folders.data() + u"/zuletzt.txt"_s, outside));
        test::writeBytes(menu.vertrag() + u"/vorlage.lemo"_s, QByteArray("Firma\r\n").repeated(10));
        menu.start();
        QVERIFY(menu.ok);
        QCOMPARE(menu.rows(), (QStringList{
                                  u"Tom Weber ; Maler/-in ; 01.10.2026 ; "_s,
                                  u"Jörg Schmidt ; Bäcker/-in ; 01.09.2026 ; gedruckt am 30.06.2026"_s,
                                  u"Ayşe Yılmaz ; Friseur/-in ; 15.08.2026 ; vollständig"_s,
                                  u"Lena Müller ; Tischler/-in ; 01.08.2026 ; Entwurf"_s,
                              }));
        QTreeView* view = menu.list().view();
        QCOMPARE(view->accessibleName(), u"Verträge"_s);
        QCOMPARE(view->model()->headerData(3, Qt::Horizontal).toString(), u"Stand"_s);
        QVERIFY(view->isVisibleTo(&menu.app.mainMenu()));
    }

    // Enter on a row, or a double-click, opens that contract as "Vertrag laden" does: the pages
    // hold it, the menu names it and offers to print it.
    void opensTheChosenContract_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Enter") << false;
        QTest::newRow("double-click") << true;
    }
    void opensTheChosenContract() {
        QFETCH(bool, doubleClick);
        Menu menu;
        for (const Contract& c : kContracts)
            writeContract(menu.vertrag() + u'/' + c.file, c);
        menu.start();
        QVERIFY(menu.ok);
        menu.choose(1); // Ayşe Yılmaz
        QTreeView* view = menu.list().view();
        if (doubleClick) {
            const QRect cell = view->visualRect(view->currentIndex());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        } else {
            QTest::keyClick(view, Qt::Key_Return);
        }
        QCOMPARE(menu.app.shell().loadedContract, menu.vertrag() + u"/yilmaz.lemo"_s);
        QVERIFY(menu.sink.messages.isEmpty());
        QVERIFY(menu.app.mainMenu().loadedLabel()->text().contains(u"Ayşe Yılmaz"_s));
        QVERIFY(menu.app.mainMenu().button("cmdVertErst")->isVisibleTo(&menu.app.mainMenu()));
        QCOMPARE(menu.app.shell().fields().page(3).text(control::txtV1Ausb), u"Friseur/-in"_s);
    }

    // Typing in the list goes to the search box and leaves the rows whose columns hold every
    // word typed; Enter in the box opens the one left.
    void typingFilters() {
        Menu menu;
        for (const Contract& c : kContracts)
            writeContract(menu.vertrag() + u'/' + c.file, c);
        menu.start();
        QVERIFY(menu.ok);
        menu.choose(0);
        QTreeView* view = menu.list().view();
        QLineEdit* search = menu.list().filterBox();
        // "bä" typed into the list, the umlaut as its own key event.
        QTest::keyClick(view, Qt::Key_B);
        QCOMPARE(QApplication::focusWidget(), search);
        QTest::sendKeyEvent(QTest::KeyAction::Click, search, Qt::Key_unknown, u"ä"_s, {});
        QCOMPARE(search->text(), u"bä"_s);
        QCOMPARE(menu.list().shownPaths(), QStringList{menu.vertrag() + u"/schmidt.lemo"_s});
        test::retype(search, u"08.2026"_s);
        QCOMPARE(menu.list().shownPaths(),
                 (QStringList{menu.vertrag() + u"/yilmaz.lemo"_s, menu.vertrag() + u"/mueller.lemo"_s}));
        test::retype(search, u"entwurf"_s);
        QCOMPARE(menu.list().shownPaths(), QStringList{menu.vertrag() + u"/mueller.lemo"_s});
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(menu.app.shell().loadedContract, menu.vertrag() + u"/mueller.lemo"_s);
        test::retype(search, u"niemand"_s);
        QCOMPARE(menu.list().shownPaths(), QStringList());
        test::retype(search, QString());
        QCOMPARE(menu.list().shownPaths().size(), kContracts.size());
    }

    // A draft saved on a page is in the list when the main menu shows again, with its state; one
    // saved outside vertrag/ too.
    void savedDraftAppears_data() {
        QTest::addColumn<bool>("outside");
        QTest::newRow("in vertrag/") << false;
        QTest::newRow("elsewhere") << true;
    }
    void savedDraftAppears() {
        QFETCH(bool, outside);
        Menu menu;
        menu.start();
        QVERIFY(menu.ok);
        QCOMPARE(menu.rows(), QStringList());
        QTemporaryDir elsewhere;
        const QString path =
            outside ? elsewhere.filePath(u"entwurf.lemo"_s) : menu.vertrag() + u"/entwurf.lemo"_s;
        setFileDialogHook([&](const FileDialogRequest&) { return std::optional<QString>(path); });
        test::press(menu.app.mainMenu().button("cmdStart"));
        menu.app.shell().showPage(PageId::Azubi);
        auto& page = *static_cast<WizardPage*>(menu.app.shell().page(PageId::Azubi));
        test::enter(page, {u"txtAzubiName=Groß"_s, u"txtAzubiVorname=Anna"_s});
        test::press(page.saveButton());
        QVERIFY(QFile::exists(path));
        QSignalSpy filled(&menu.list(), &ContractListPanel::filled);
        menu.app.shell().showPage(PageId::Main);
        QVERIFY(filled.wait(20000));
        QCOMPARE(menu.rows(), QStringList{u"Anna Groß ;  ;  ; Entwurf"_s});
        QCOMPARE(menu.list().shownPaths(), QStringList{path});
    }
};

QTEST_MAIN(tst_ContractList)
#include "tst_ContractList.moc"
