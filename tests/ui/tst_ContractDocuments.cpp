// What the user does with the finished contract in the window after a print: the preview shows
// the PDF's pages, "Drucken…" prints them through the print dialog, "Per E-Mail senden" hands the
// PDF to the mail program or says that none answered; a PDF LEMO made loads like a contract file;
// the setting for the form-data hand-off writes it beside. On the real widgets, offscreen.
#include "support/Gui.h"
#include "support/TestSupport.h"

#include "core/ContractFile.h"
#include "core/ControlNames.h"
#include "refdata/Clock.h"
#include "ui/Application.h"
#include "ui/controls/FileDialog.h"
#include "ui/controls/HoverButton.h"
#include "ui/controls/WidgetFields.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/Shell.h"
#include "ui/windows/PrintedWindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;
using lemo::test::RecordingSink;
using lemo::test::TempFolders;

namespace {

const QString kPdfName = u"Ausbildungsvertrag_M\u00fcller_Lena_2026-08-01.pdf"_s;

// The program with the sample contract loaded from a folder of its own and printed.
struct Printed {
    TempFolders folders{true};
    RecordingSink sink;
    Application app;
    QStringList opened;
    QString contract;
    QString pdf;
    QString filter;

    explicit Printed(const QString& loadName = u"complete.lemo"_s, const QString& settingsLine = {}) {
        if (!settingsLine.isEmpty()) {
            QFile ini(folders.program() + u"/lemo.ini"_s);
            if (ini.open(QIODevice::Append))
                ini.write(settingsLine.toLatin1() + "\r\n");
        }
        app.setDocumentOpener([this](const QString& path) {
            opened.append(path);
            return true;
        });
        app.start(QSize(800, 600));
        app.showMainMenu();
        const QString folder = folders.dataRoot() + u"/post"_s;
        QDir().mkpath(folder);
        contract = folder + u"/complete.lemo"_s;
        QFile::copy(QStringLiteral(LEMO_TEST_DATA) + u"/contracts/complete.lemo"_s, contract);
        pdf = folder + u"/"_s + kPdfName;
        load(folder + u"/"_s + loadName);
    }
    ~Printed() { setFileDialogHook({}); }

    void load(const QString& file) {
        setFileDialogHook([this, file](const FileDialogRequest& request) -> std::optional<QString> {
            filter = request.filter;
            return file;
        });
        test::press(app.mainMenu().button(u"cmdVertLaden"_s));
    }
    void print() { test::press(app.mainMenu().button(u"cmdVertErst"_s)); }
    PrintedWindow& window() { return app.printedWindow(); }
    HoverButton* button(const QString& name) { return window().findChild<HoverButton*>(name); }
    QString viewerText() { return window().findChild<QLabel*>(u"lblProgramm"_s)->text(); }
};

} // namespace

class tst_ContractDocuments : public QObject {
    Q_OBJECT

private slots:
    // "Vorschau" shows the finished contract's pages, as many as the PDF has.
    void previewShowsThePdfsPages() {
        Printed printed;
        printed.print();
        QVERIFY(printed.window().isVisible());
        int previewPages = -1;
        QString title;
        test::WhenModal<QPrintPreviewDialog> preview([&](QPrintPreviewDialog& dialog) {
            auto* pages = dialog.findChild<QPrintPreviewWidget*>();
            previewPages = pages ? pages->pageCount() : -2;
            title = dialog.windowTitle();
            dialog.reject();
        });
        test::press(printed.button(u"cmdVorschau"_s));
        QVERIFY(preview.seen);
        QVERIFY(title.contains(u"Berufsausbildungsvertrag Lena M\u00fcller"_s));
        if (test::kPdfToolsRun)
            QCOMPARE(previewPages, test::pdfPageCount(printed.pdf));
        else
            QVERIFY(previewPages > 1);
        QVERIFY(printed.sink.messages.isEmpty());
    }

    // "Drucken…" opens the print dialog; what it prints are the PDF's pages. Cancelled, nothing
    // is printed and nothing said.
    void printDialogPrintsThePages_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("printed") << true;
        QTest::newRow("cancelled") << false;
    }
    void printDialogPrintsThePages() {
        QFETCH(bool, accept);
        Printed printed;
        const QString paper = printed.folders.dataRoot() + u"/papier.pdf"_s;
        printed.app.setPrinterSetup([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(paper);
        });
        printed.print();
        test::WhenModal<QPrintDialog> dialog(
            [&](QPrintDialog& shown) { accept ? shown.accept() : shown.reject(); });
        test::press(printed.button(u"cmdDrucken"_s));
        QVERIFY(dialog.seen);
        QVERIFY(printed.sink.messages.isEmpty());
        QCOMPARE(QFile::exists(paper), accept);
        if (accept && test::kPdfToolsRun) {
            QVERIFY(test::pdfWords(paper).contains(u"Tischlerei Holzwurm GmbH"_s));
            QCOMPARE(test::pdfWords(paper), test::pdfWords(printed.pdf));
            QCOMPARE(test::pdfPageCount(paper), test::pdfPageCount(printed.pdf));
        }
    }

    // "Per E-Mail senden" hands the PDF with subject and recipients to the mail program; where
    // none answers the window says so and offers the folder.
    void sendByMail_data() {
        QTest::addColumn<bool>("answers");
        QTest::newRow("mail program answers") << true;
        QTest::newRow("no mail program") << false;
    }
    void sendByMail() {
        QFETCH(bool, answers);
        Printed printed;
        QList<MailRequest> sent;
        printed.app.setMailLauncher([&](const MailRequest& request) {
            sent.append(request);
            return answers;
        });
        PageFields& apprentice = printed.app.shell().fields().page(2);
        apprentice.setText(control::txtAzubiTel, u"0170 1234567 / lena.mueller@example.org"_s);
        apprentice.setText(control::txtAzubiGVTel, u"sabine@example.org"_s);
        printed.print();
        test::press(printed.button(u"cmdSenden"_s));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().attachment, printed.pdf);
        QCOMPARE(sent.first().subject, u"Berufsausbildungsvertrag Lena M\u00fcller"_s);
        QCOMPARE(sent.first().recipients,
                 (QStringList{u"lena.mueller@example.org"_s, u"sabine@example.org"_s}));
        if (answers) {
            QCOMPARE(printed.viewerText(), PrintedWindow::openedText());
        } else {
            QCOMPARE(printed.viewerText(), PrintedWindow::noMailText());
            QTRY_COMPARE(QApplication::focusWidget(), printed.button(u"cmdOrdnerOeffnen"_s));
            test::press(printed.button(u"cmdOrdnerOeffnen"_s));
            QCOMPARE(printed.opened.last(), QFileInfo(printed.pdf).absolutePath());
        }
        QVERIFY(printed.sink.messages.isEmpty());
    }

    // The contract file records the day of the print and the day it went to the mail program;
    // its 93 lines stay as they were.
    void stateInTheFile_data() {
        QTest::addColumn<bool>("mailAnswers");
        QTest::newRow("sent") << true;
        QTest::newRow("no mail program") << false;
    }
    void stateInTheFile() {
        QFETCH(bool, mailAnswers);
        setToday(QDate(2026, 7, 1));
        Printed printed;
        printed.app.setMailLauncher([&](const MailRequest&) { return mailAnswers; });
        const auto additions = [&] {
            const std::optional<QStringList> lines = readLemoLines(printed.contract, ContractRecord::kLines);
            const std::optional<ContractRecord> record = lines ? contractFromLines(*lines) : std::nullopt;
            return record ? record->additions : ContractAdditions();
        };
        const QStringList before = *readLemoLines(printed.contract, ContractRecord::kLines);
        QVERIFY(!additions().contains(u"Gedruckt"_s));
        printed.print();
        QCOMPARE(additions().value(u"Gedruckt"_s), u"2026-07-01"_s);
        QVERIFY(!additions().contains(u"Versendet"_s));
        setToday(QDate(2026, 7, 2));
        test::press(printed.button(u"cmdSenden"_s));
        QCOMPARE(additions().value(u"Versendet"_s), mailAnswers ? u"2026-07-02"_s : QString());
        QCOMPARE(additions().value(u"Gedruckt"_s), u"2026-07-01"_s);
        QCOMPARE(readLemoLines(printed.contract, ContractRecord::kLines)->mid(0, ContractRecord::kLines),
                 before.mid(0, ContractRecord::kLines));
        QCOMPARE(printed.app.shell().contract().additions.value(u"Versendet"_s),
                 mailAnswers ? u"2026-07-02"_s : QString());
        QVERIFY(printed.sink.messages.isEmpty());
        setToday({});
    }

    // Tab walks the buttons as they stand, the upper row first.
    void keyboardOrder() {
        Printed printed;
        printed.print();
        PrintedWindow& window = printed.window();
        QVERIFY(window.isVisible());
        const QStringList order{u"cmdVorschau"_s, u"cmdDrucken"_s, u"cmdSenden"_s, u"cmdPdfOeffnen"_s,
                                u"cmdOrdnerOeffnen"_s};
        printed.button(order.first())->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), printed.button(order.first()));
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), printed.button(order.at(i)));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.okButton()));
    }

    // "Vertrag laden" offers PDFs and takes one LEMO made: the pages show its contract, and
    // printing it again replaces that same PDF.
    void loadsAPdfLemoMade() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        QString pdf;
        {
            Printed first;
            first.print();
            pdf = first.pdf;
            QVERIFY(QFile::exists(pdf));
            QVERIFY(QFile::remove(first.contract));
            const QByteArray before = test::readBytes(pdf);
            first.app.printedWindow().close();
            first.app.shell().clearContract();
            first.load(pdf);
            QVERIFY(first.filter.contains(u"*.pdf"_s) && first.filter.contains(u"*.lemo"_s));
            QCOMPARE(first.app.shell().fields().page(1).text(control::txtFirmaName),
                     u"Tischlerei Holzwurm GmbH"_s);
            QVERIFY(first.sink.messages.isEmpty());
            // Changed on the pages, the contract prints and travels as it now is.
            first.app.shell().fields().page(1).setText(control::txtFirmaName, u"Tischlerei Astloch GmbH"_s);
            first.print();
            QCOMPARE(first.opened.last(), pdf);
            QCOMPARE(QDir(QFileInfo(pdf).absolutePath()).entryList(QDir::Files), QStringList{kPdfName});
            QVERIFY(test::readBytes(pdf) != before);
            QVERIFY(test::pdfWords(pdf).contains(u"Tischlerei Astloch GmbH"_s));
            const QString carried = test::runTool(u"qpdf"_s, {u"--show-attachment=complete.lemo"_s, pdf});
            QVERIFY2(carried.startsWith(u"Tischlerei Astloch GmbH\r\n"_s), qPrintable(carried.left(80)));
        }
    }

    // A PDF that is not LEMO's is no contract: the pages stay as they were, nothing to print.
    void refusesAnotherPdf() {
        Printed printed;
        const QString form = printed.folders.dataRoot() + u"/formular.pdf"_s;
        QVERIFY(QFile::copy(QStringLiteral(LEMO_BUILT_PROGRAM_FOLDER) + u"/lemo07.pdf"_s, form));
        printed.sink.messages.clear();
        printed.load(form);
        QCOMPARE(printed.sink.messages.size(), 1);
        QVERIFY2(printed.sink.messages.first().text.contains(u"keine Vertragsdatei"_s),
                 qPrintable(printed.sink.messages.first().text));
        QVERIFY(!printed.app.mainMenu().button(u"cmdVertErst"_s)->isVisibleTo(&printed.app.mainMenu()));
        QCOMPARE(printed.app.shell().fields().page(1).text(control::txtFirmaName),
                 u"Tischlerei Holzwurm GmbH"_s);
    }

    // The form data goes only where the setting asks for it.
    void formDataHandOff_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("written");
        QTest::newRow("not set") << QString() << false;
        QTest::newRow("ja") << u"FDFAusgabe=\"ja\""_s << true;
        QTest::newRow("JA, blanks around the key") << u"  fdfausgabe = JA"_s << true;
        QTest::newRow("nein") << u"FDFAusgabe=\"nein\""_s << false;
    }
    void formDataHandOff() {
        QFETCH(QString, setting);
        QFETCH(bool, written);
        Printed printed(u"complete.lemo"_s, setting);
        printed.print();
        QVERIFY(QFile::exists(printed.pdf));
        QCOMPARE(QFile::exists(printed.folders.data() + u"/Out_lemo07.fdf"_s), written);
        QCOMPARE(QFile::exists(printed.folders.data() + u"/lemo07.pdf"_s), written);
        QVERIFY(printed.sink.messages.isEmpty());
    }
};

QTEST_MAIN(tst_ContractDocuments)
#include "tst_ContractDocuments.moc"
