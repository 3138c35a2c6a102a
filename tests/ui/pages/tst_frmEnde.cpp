// The closing page on the real widgets: the contact area from the settings, "Vertrag
// erstellen", "Neu" and back.
#include "ui/pages/frmEnde.h"

#include "core/ContractRecord.h"
#include "refdata/FailureMessages.h"
#include "refdata/Paths.h"
#include "refdata/Settings.h"
#include "support/Gui.h"
#include "support/PageFixture.h"
#include "support/TestSupport.h"
#include "ui/controls/HoverButton.h"
#include "ui/pages/frm5_Antrag1.h"
#include "ui/pages/frm6_Antrag2.h"
#include "ui/shell/Look.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;

namespace {

const QString kNoContact =
    s("Falls Sie noch Fragen zum Ausfüllen der Formulare haben, wenden Sie sich bitte an "
      "einen Ansprechpartner Ihrer zuständigen Handwerkskammer.");
const QString kOneContact =
    s("Falls Sie noch Fragen zum Ausfüllen der Formulare haben, können Sie sich gerne an "
      "den folgenden Ansprechpartner wenden:");
const QString kDesign =
    s("Falls Sie noch Fragen zum Ausfüllen der Formulare haben, wenden Sie sich bitte an einen "
      "der folgenden Ansprechpartner");

// Pages 1..4 are plain values here; 5 and 6 are the real pages.
struct Wizard : ProgramSandbox, ShellFixture {
    explicit Wizard(bool build = true) {
        addStandIn(PageId::Main);
        shell.addPage(PageId::Antrag1, &antrag1);
        shell.addPage(PageId::Antrag2, &antrag2);
        if (build)
            buildEnde();
    }
    void buildEnde() {
        ende = std::make_unique<frmEnde>(shell);
        shell.addPage(PageId::Ende, ende.get());
    }
    QLabel* label(const QString& name) { return need<QLabel>(*ende, name); }
    HoverButton* button(const char* name) { return ende->findChild<HoverButton*>(s(name)); }

    frm5_Antrag1 antrag1{shell};
    frm6_Antrag2 antrag2{shell};
    std::unique_ptr<frmEnde> ende;
};

void writePicture(const QString& path, const QSize& size, const char* format) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0x1F, 0x4E, 0x79), 3));
    painter.drawLine(2, size.height() - 4, size.width() - 2, 4);
    painter.end();
    QVERIFY(image.save(path, format));
}

// The smallest GIF there is: one white pixel.
const QByteArray kGif =
    QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001"
                        "000002024401003b");

} // namespace

class EndePageTest : public QObject {
    Q_OBJECT

private:
    Settings saved_;

private slots:
    void initTestCase() { applyLook(*qApp); }
    void init() {
        saved_ = settings();
        for (int line = 2; line <= 13; ++line)
            settings().IniDaten[line].clear();
    }
    void cleanup() { settings() = saved_; }

    void frameAndTexts() {
        Wizard wz;
        QCOMPARE(wz.ende->objectName(), s("frmEnde"));
        QCOMPARE(wz.ende->number(), 0);
        QVERIFY(!wz.ende->forwardButton());
        QVERIFY(!wz.ende->findChild<QLabel*>(s("lblSeite")));
        for (QLabel* l : wz.ende->findChildren<QLabel*>())
            QVERIFY2(l->text() != s("Pflichtfelder sind"), "no mandatory note on the closing page");
        QCOMPARE(wz.label(s("Label4"))->text(),
                 s("Folgende Schritte sind notwendig, um den Vorgang zu vervollständigen:"));
        QCOMPARE(wz.label(s("Label5"))->text(),
                 s("1. Klicken Sie die Schaltfläche \"Vertrag erstellen\" an - der "
                   "Vertrag öffnet sich in einem neuen Fenster."));
        QCOMPARE(wz.label(s("Label6"))->text(),
                 s("2. Überprüfen Sie nun alle Seiten des Vertrages und drucken diese aus."));
        QCOMPARE(
            wz.label(s("Label7"))->text(),
            s("3. Lassen Sie die Vertragspartner an den mit          markierten Stellen unterschreiben."));
        QCOMPARE(wz.label(s("Label8"))->text(),
                 s("4. Reichen Sie den vollständigen Ausdruck zur Eintragung bei der "
                   "zuständigen Stelle ein."));
        QCOMPARE(wz.button("cmdVertragErst")->accessibleName(), s("Vertrag erstellen"));
        QCOMPARE(wz.button("cmdNeuEin")->accessibleName(), s("Neu"));
        QVERIFY(wz.ende->backButton() && wz.ende->helpButton() && wz.ende->endButton());
        QVERIFY(wz.ende->findChild<QWidget*>(s("lblEndX")));
    }

    void contacts_data() {
        QTest::addColumn<QStringList>("lines"); // settings lines 2..11
        QTest::addColumn<QStringList>("shown"); // name1..name5, empty = hidden
        QTest::addColumn<QString>("heading");
        const QString none;
        QTest::newRow("no contacts") << QStringList(10) << QStringList(5) << kNoContact;
        QStringList only6(10);
        only6[4] = s("Frau Drei");
        QTest::newRow("only line 6") << only6 << QStringList{none, none, s("Frau Drei"), none, none}
                                     << kOneContact;
        QStringList phoneOnly(10);
        phoneOnly[1] = s("0123 456");
        QTest::newRow("telephone without name") << phoneOnly << QStringList(5) << kNoContact;
        QStringList two(10);
        two[0] = s("Herr Eins");
        two[8] = s("Frau Fünf");
        QTest::newRow("two names") << two << QStringList{s("Herr Eins"), none, none, none, s("Frau Fünf")}
                                   << kDesign;
        QStringList all;
        QStringList expected;
        for (int i = 1; i <= 5; ++i) {
            all << s("Name %1").arg(i) << s("12%1").arg(i);
            expected << s("Name %1, Tel.: 12%1").arg(i);
        }
        QTest::newRow("names with telephones") << all << expected << kDesign;
        QStringList mixed(10);
        mixed[2] = s("Herr Zwei");
        mixed[3] = s("(0123) 45 67-101");
        mixed[7] = s("999");
        QTest::newRow("one name with telephone")
            << mixed << QStringList{none, s("Herr Zwei, Tel.: (0123) 45 67-101"), none, none, none}
            << kOneContact;
    }
    void contacts() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, shown);
        QFETCH(QString, heading);
        for (int i = 0; i < 10; ++i)
            settings().IniDaten[2 + i] = lines.at(i);
        Wizard wz;
        wz.shell.showPage(PageId::Ende);
        for (int i = 0; i < 5; ++i) {
            QLabel* name = wz.label(s("name%1").arg(i + 1));
            QCOMPARE(name->isVisible(), !shown.at(i).isEmpty());
            if (!shown.at(i).isEmpty())
                QCOMPARE(name->text(), shown.at(i));
        }
        QCOMPARE(wz.label(s("Label2"))->text(), heading);
        // Every activation builds the same area again.
        wz.shell.showPage(PageId::Antrag2);
        wz.shell.showPage(PageId::Ende);
        QCOMPARE(wz.label(s("Label2"))->text(), heading);
        QVERIFY(wz.sink.messages.isEmpty());
    }

    void backgroundPicture() {
        {
            settings().IniDaten[12] = s("fehlt");
            Wizard wz;
            wz.shell.showPage(PageId::Ende);
            QVERIFY(wz.label(s("Image2"))->pixmap().isNull());
            QVERIFY(wz.sink.messages.isEmpty());
        }
        settings().IniDaten[12] = s("hwk");
        Wizard wz(false);
        writeBytes(wz.folders.program() + s("/gfx/background-ansprechpartner-hwk.gif"), kGif);
        wz.buildEnde();
        QVERIFY(!wz.label(s("Image2"))->pixmap().isNull());
    }

    void signatureMarkerSitsInTheGap() {
        Wizard wz(false);
        writePicture(wz.folders.program() + s("/gfx/unterschrift.png"), QSize(60, 24), "PNG");
        wz.buildEnde();
        wz.shell.showPage(PageId::Ende);
        QLabel* label7 = wz.label(s("Label7"));
        auto* marker = label7->findChild<QLabel*>(s("imgUnterschrift"));
        QVERIFY(marker);
        QVERIFY(!marker->pixmap().isNull());
        const QFontMetrics metrics(label7->font());
        const int gapStart = label7->contentsRect().left() +
                             metrics.horizontalAdvance(s("3. Lassen Sie die Vertragspartner an den mit"));
        const int gapEnd = gapStart + metrics.horizontalAdvance(s("          "));
        QVERIFY2(marker->geometry().left() >= gapStart && marker->geometry().right() <= gapEnd,
                 qPrintable(s("%1..%2 not in %3..%4")
                                .arg(marker->geometry().left())
                                .arg(marker->geometry().right())
                                .arg(gapStart)
                                .arg(gapEnd)));
        QVERIFY(marker->width() > 0);
    }

    void noSignaturePictureNoMarker() {
        Wizard wz(false);
        QFile::remove(wz.folders.program() + s("/gfx/unterschrift.png"));
        wz.buildEnde();
        QVERIFY(!wz.label(s("Label7"))->findChild<QLabel*>(s("imgUnterschrift")));
    }

    void createContractTwice() {
        Wizard wz;
        const QByteArray fdf = crlf(
            {s("%FDF-1.2"), s("<< /F (lemo07.pdf) /Fields [ << /T (Name) /V (FName) >> ] >>"), s("%%EOF")});
        writeBytes(wz.folders.program() + s("/lemo07.fdf"), fdf);
        int printed = 0;
        QList<QByteArray> seenByPrintOut;
        wz.shell.printOut = [&] {
            ++printed;
            seenByPrintOut << readBytes(outputFdfPath());
            // The print-out fills the copy; the next press must start from the template again.
            writeBytes(outputFdfPath(), QByteArray("gefüllt"));
        };
        wz.shell.showPage(PageId::Ende);
        press(wz.button("cmdVertragErst"));
        QCOMPARE(printed, 1);
        QCOMPARE(seenByPrintOut.last(), fdf);
        QCOMPARE(wz.shell.currentPage(), PageId::Ende);
        press(wz.button("cmdVertragErst"));
        QCOMPARE(printed, 2);
        QCOMPARE(seenByPrintOut.last(), fdf);
        QCOMPARE(wz.shell.currentPage(), PageId::Ende);
        QVERIFY(wz.sink.messages.isEmpty());
    }

    void createWithoutTemplateStillPrints() {
        Wizard wz;
        QFile::remove(wz.folders.program() + s("/lemo07.fdf"));
        int printed = 0;
        wz.shell.printOut = [&] { ++printed; };
        wz.shell.showPage(PageId::Ende);
        press(wz.button("cmdVertragErst"));
        QCOMPARE(wz.sink.texts(), QStringList{failure::initLEMOFile});
        QCOMPARE(printed, 1);
        QVERIFY(!QFile::exists(outputFdfPath()));
    }

    void createWithoutPrintOutHookOnlyCopies() {
        Wizard wz;
        writeBytes(wz.folders.program() + s("/lemo07.fdf"), QByteArray("%FDF-1.2\r\n"));
        wz.shell.showPage(PageId::Ende);
        press(wz.button("cmdVertragErst"));
        QCOMPARE(readBytes(outputFdfPath()), QByteArray("%FDF-1.2\r\n"));
    }

    void newEntryEmptiesAllPages() {
        Wizard wz;
        for (int page = 1; page <= 4; ++page)
            QVERIFY(wz.shell.fields().page(page).isEmpty(s("txtFirmaName")));
        wz.shell.fields().page(1).setText(s("txtFirmaName"), s("Tischlerei"));
        wz.shell.fields().page(2).setText(s("txtAzubiName"), s("Muster"));
        wz.shell.fields().page(2).setState(s("optW"), 1);
        wz.shell.fields().page(3).setText(s("txtV1Ausb"), s("Tischler"));
        wz.shell.fields().page(4).setState(s("optprobe2"), 1);
        wz.shell.showPage(PageId::Antrag1);
        type(wz.antrag1.findChild<QLineEdit*>(s("txtKH")), s("KH Musterkreis"));
        press(wz.antrag1.findChild<QCheckBox*>(s("chkStaatDeutsch")));
        wz.shell.showPage(PageId::Antrag2);
        press(wz.antrag2.findChild<QRadioButton*>(s("optSch2")));
        press(wz.antrag2.findChild<QCheckBox*>(s("chkBV1")));
        wz.shell.contract().AzubiDaten[0] = s("Muster|Max");

        wz.shell.showPage(PageId::Ende);
        press(wz.button("cmdNeuEin"));
        QCOMPARE(wz.shell.currentPage(), PageId::Main);
        QCOMPARE(wz.shell.fields().page(1).text(s("txtFirmaName")), QString());
        QCOMPARE(wz.shell.fields().page(2).text(s("txtAzubiName")), QString());
        QCOMPARE(wz.shell.fields().page(2).state(s("optW")), 0);
        QCOMPARE(wz.shell.fields().page(3).text(s("txtV1Ausb")), QString());
        QCOMPARE(wz.shell.fields().page(4).state(s("optprobe2")), 0);
        QCOMPARE(wz.antrag1.findChild<QLineEdit*>(s("txtKH"))->text(), QString());
        QVERIFY(!wz.antrag1.findChild<QCheckBox*>(s("chkStaatDeutsch"))->isChecked());
        // Unchecking "deutsch" released the other answers again.
        QVERIFY(wz.antrag1.findChild<QLineEdit*>(s("txtStaat"))->isEnabled());
        QVERIFY(!wz.antrag2.findChild<QRadioButton*>(s("optSch2"))->isChecked());
        QVERIFY(!wz.antrag2.findChild<QCheckBox*>(s("chkBV1"))->isChecked());
        QVERIFY(wz.antrag2.findChild<QCheckBox*>(s("chkBV2"))->isEnabled());
        QCOMPARE(wz.shell.contract().AzubiDaten[0], s("Muster|Max")); // the record stays
        QVERIFY(wz.sink.messages.isEmpty());
    }

    void backShowsPage6WithItsValues() {
        Wizard wz;
        wz.shell.showPage(PageId::Antrag2);
        type(wz.antrag2.findChild<QLineEdit*>(s("txtAKlasse")), s("10b"));
        press(wz.antrag2.findChild<QRadioButton*>(s("optSch4")));
        wz.shell.showPage(PageId::Ende);
        press(wz.ende->backButton());
        QCOMPARE(wz.shell.currentPage(), PageId::Antrag2);
        QCOMPARE(wz.antrag2.findChild<QLineEdit*>(s("txtAKlasse"))->text(), s("10b"));
        QVERIFY(wz.antrag2.findChild<QRadioButton*>(s("optSch4"))->isChecked());
    }

    void screenshot() {
        const QStringList lines{s("Frau Anna Beispiel"), s("(0123) 45 67-100"),    s("Herr Jürgen Muster"),
                                s("(0123) 45 67-101"),   s("Frau Sabine Vorlage"), s("(0123) 45 67-102")};
        for (int i = 0; i < lines.size(); ++i)
            settings().IniDaten[2 + i] = lines.at(i);
        settings().IniDaten[12] = s("hwk");
        Wizard wz(false);
        writePicture(wz.folders.program() + s("/gfx/unterschrift.png"), QSize(60, 24), "PNG");
        // A stand-in for the installation's picture: a soft gradient (Qt writes no GIF, but reads
        // the picture by its content).
        QImage background(520, 200, QImage::Format_RGB32);
        QPainter painter(&background);
        QLinearGradient gradient(0, 0, 0, 200);
        gradient.setColorAt(0, QColor(0xEA, 0xF2, 0xF8));
        gradient.setColorAt(1, QColor(0xD4, 0xE6, 0xF1));
        painter.fillRect(background.rect(), gradient);
        painter.fillRect(QRect(0, 0, 5, 200), QColor(0x1F, 0x4E, 0x79));
        painter.end();
        QVERIFY(background.save(wz.folders.program() + s("/gfx/background-ansprechpartner-hwk.gif"), "PNG"));
        wz.buildEnde();
        wz.shell.showPage(PageId::Ende);
        QTest::qWait(20);
        QVERIFY(wz.saveScreenshot(s("ende.png")));
        QWidget* body = wz.ende->findChild<QWidget*>(s("body"));
        QCOMPARE(body->height(), body->parentWidget()->height());
        QCOMPARE(body->width(), body->parentWidget()->width());
    }
};

QTEST_MAIN(EndePageTest)
#include "tst_frmEnde.moc"
