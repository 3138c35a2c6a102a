// The closing page on the real widgets: the contact area from the settings, "Vertrag
// erstellen", "Neu" and back.
#include "ui/pages/frmEnde.h"

#include "core/ContractRecord.h"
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
using namespace Qt::StringLiterals;

namespace {

// Contact names and telephone numbers in turn, as the settings file lists them.
void setContacts(const QStringList& namesAndPhones) {
    // Even indexes hold names and odd ones phones, and i / 2 picks the contact: index 4 is the
    // third contact's name, index 3 the second contact's phone.
    for (int i = 0; i < namesAndPhones.size(); ++i) {
        ContactPerson& contact = settings().contacts[size_t(i / 2)];
        (i % 2 == 0 ? contact.name : contact.phone) = namesAndPhones.at(i);
    }
}

// Heading shown when no contact has a name.
const QString kNoContact =
    u"Für diese Installation sind keine Ansprechpartner eingetragen. Falls Sie noch Fragen zum "
    "Ausfüllen der Formulare haben, wenden Sie sich bitte an Ihre zuständige Handwerkskammer."_s;
// Heading for exactly one named contact.
const QString kOneContact =
    u"Falls Sie noch Fragen zum Ausfüllen der Formulare haben, können Sie sich gerne an "
    "den folgenden Ansprechpartner wenden:"_s;
// Heading for two or more named contacts.
const QString kDesign =
    u"Falls Sie noch Fragen zum Ausfüllen der Formulare haben, wenden Sie sich bitte an einen "
    "der folgenden Ansprechpartner"_s;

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
    // findChild gives null if no button has that name.
    HoverButton* button(const char* name) { return ende->findChild<HoverButton*>(s(name)); }

    // Both pages are constructed with the shell before the constructor body runs, so their
    // addresses are ready for addPage. ende is declared last and is destroyed first.
    frm5_Antrag1 antrag1{shell};
    frm6_Antrag2 antrag2{shell};
    std::unique_ptr<frmEnde> ende;
};

// Creates the folder first, then a transparent picture with one diagonal line. QVERIFY in a void
// function fails the test and returns if the save fails.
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

class tst_frmEnde : public QObject {
    Q_OBJECT

private:
    // Copy of the global settings taken in init and put back in cleanup, so no test's changes
    // reach the next one.
    Settings saved_;

private slots:
    void initTestCase() { applyLook(*qApp); }
    // Each test starts without contacts, picture variant or mode.
    void init() {
        saved_ = settings();
        Settings& s = settings();
        s.contacts = {};
        s.pictureVariant.clear();
        s.mode.clear();
    }
    void cleanup() { settings() = saved_; }

    void frameAndTexts() {
        Wizard wz;
        // The closing page reports number 0.
        QCOMPARE(wz.ende->number(), 0);
        QCOMPARE(wz.label(u"Label4"_s)->text(),
                 u"Folgende Schritte sind notwendig, um den Vorgang zu vervollständigen:"_s);
        QCOMPARE(wz.label(u"Label5"_s)->text(),
                 u"1. Klicken Sie die Schaltfläche \"Vertrag erstellen\" an - der Vertrag wird als PDF-Datei "
                 "gespeichert und öffnet sich in Ihrem PDF-Programm; ein Hinweis nennt den Speicherort."_s);
        QCOMPARE(wz.label(u"Label6"_s)->text(),
                 u"2. Überprüfen Sie nun alle Seiten des Vertrages und drucken diese aus."_s);
        // The run of spaces in this text leaves room for the signature marker that a later test
        // places there.
        QCOMPARE(
            wz.label(u"Label7"_s)->text(),
            u"3. Lassen Sie die Vertragspartner an den mit          markierten Stellen unterschreiben."_s);
        QCOMPARE(wz.label(u"Label8"_s)->text(),
                 u"4. Reichen Sie den vollständigen Ausdruck zur Eintragung bei der "
                 "zuständigen Stelle ein."_s);
        QCOMPARE(wz.button("cmdVertragErst")->accessibleName(), u"Vertrag erstellen"_s);
        QCOMPARE(wz.button("cmdNeuEin")->accessibleName(), u"Neu"_s);
    }

    // lines holds the ten settings entries in name and phone pairs; shown holds the expected text
    // of each of the five name labels.
    void contacts_data() {
        QTest::addColumn<QStringList>("lines"); // settings lines 2..11
        QTest::addColumn<QStringList>("shown"); // name1..name5, empty = hidden
        QTest::addColumn<QString>("heading");
        const QString none;
        // QStringList(10) gives ten empty strings: no contact at all.
        QTest::newRow("no contacts") << QStringList(10) << QStringList(5) << kNoContact;
        QStringList only6(10);
        // Index 4 is the third contact's name, so only the third label shows.
        only6[4] = u"Frau Drei"_s;
        QTest::newRow("only line 6") << only6 << QStringList{none, none, u"Frau Drei"_s, none, none}
                                     << kOneContact;
        QStringList phoneOnly(10);
        // A phone without a name counts for nothing: every label stays hidden and the no-contact
        // heading shows.
        phoneOnly[1] = u"0123 456"_s;
        QTest::newRow("telephone without name") << phoneOnly << QStringList(5) << kNoContact;
        QStringList two(10);
        two[0] = u"Herr Eins"_s;
        // Index 8 is the fifth contact's name.
        two[8] = u"Frau Fünf"_s;
        QTest::newRow("two names") << two << QStringList{u"Herr Eins"_s, none, none, none, u"Frau Fünf"_s}
                                   << kDesign;
        QStringList all;
        QStringList expected;
        for (int i = 1; i <= 5; ++i) {
            // Each contact gets a name and a phone, shown as "Name i, Tel.: 12i".
            all << u"Name %1"_s.arg(i) << u"12%1"_s.arg(i);
            expected << u"Name %1, Tel.: 12%1"_s.arg(i);
        }
        QTest::newRow("names with telephones") << all << expected << kDesign;
        QStringList mixed(10);
        mixed[2] = u"Herr Zwei"_s;
        // Indexes 2 and 3 form the second contact. Index 7 is the fourth contact's phone with no
        // name, so that label stays hidden and the heading counts one contact.
        mixed[3] = u"(0123) 45 67-101"_s;
        mixed[7] = u"999"_s;
        QTest::newRow("one name with telephone")
            << mixed << QStringList{none, u"Herr Zwei, Tel.: (0123) 45 67-101"_s, none, none, none}
            << kOneContact;
    }
    void contacts() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, shown);
        QFETCH(QString, heading);
        // The settings are filled before the page is built and shown.
        setContacts(lines);
        Wizard wz;
        wz.shell.showPage(PageId::Ende);
        for (int i = 0; i < 5; ++i) {
            QLabel* name = wz.label(u"name%1"_s.arg(i + 1));
            // A label is visible exactly when its expected text is not empty.
            QCOMPARE(name->isVisible(), !shown.at(i).isEmpty());
            if (!shown.at(i).isEmpty())
                QCOMPARE(name->text(), shown.at(i));
        }
        QCOMPARE(wz.label(u"Label2"_s)->text(), heading);
        // Every activation builds the same area again.
        wz.shell.showPage(PageId::Antrag2);
        wz.shell.showPage(PageId::Ende);
        QCOMPARE(wz.label(u"Label2"_s)->text(), heading);
        QVERIFY(wz.sink.messages.isEmpty());
    }

    void backgroundPicture() {
        {
            // A variant with no picture file leaves the image empty and reports nothing to the
            // user.
            settings().pictureVariant = u"fehlt"_s;
            Wizard wz;
            wz.shell.showPage(PageId::Ende);
            QVERIFY(wz.label(u"Image2"_s)->pixmap().isNull());
            QVERIFY(wz.sink.messages.isEmpty());
        }
        settings().pictureVariant = u"hwk"_s;
        // The GIF goes into the program folder before the page is built, under a name that ends
        // with the variant: "hwk" gives background-ansprechpartner-hwk.gif.
        Wizard wz(false);
        writeBytes(wz.folders.program() + u"/gfx/background-ansprechpartner-hwk.gif"_s, kGif);
        wz.buildEnde();
        // The picture is loaded when the page is built, without the page being shown.
        QVERIFY(!wz.label(u"Image2"_s)->pixmap().isNull());
    }

    void signatureMarkerSitsInTheGap() {
        Wizard wz(false);
        // The signature picture must exist before the page is built, or no marker is made.
        writePicture(wz.folders.program() + u"/gfx/unterschrift.png"_s, QSize(60, 24), "PNG");
        wz.buildEnde();
        wz.shell.showPage(PageId::Ende);
        QLabel* label7 = wz.label(u"Label7"_s);
        auto* marker = label7->findChild<QLabel*>(u"imgUnterschrift"_s);
        QVERIFY(marker);
        QVERIFY(!marker->pixmap().isNull());
        const QFontMetrics metrics(label7->font());
        // The gap starts after the text before the spaces and spans the width of the ten spaces;
        // the marker must lie wholly inside it.
        const int gapStart = label7->contentsRect().left() +
                             metrics.horizontalAdvance(u"3. Lassen Sie die Vertragspartner an den mit"_s);
        const int gapEnd = gapStart + metrics.horizontalAdvance(u"          "_s);
        QVERIFY2(marker->geometry().left() >= gapStart && marker->geometry().right() <= gapEnd,
                 qPrintable(u"%1..%2 not in %3..%4"_s.arg(marker->geometry().left())
                                .arg(marker->geometry().right())
                                .arg(gapStart)
                                .arg(gapEnd)));
        QVERIFY(marker->width() > 0);
    }

    void noSignaturePictureNoMarker() {
        Wizard wz(false);
        // Removes any signature picture, so the page is built without one.
        QFile::remove(wz.folders.program() + u"/gfx/unterschrift.png"_s);
        wz.buildEnde();
        QVERIFY(!wz.label(u"Label7"_s)->findChild<QLabel*>(u"imgUnterschrift"_s));
    }

    // The page stays after each print and the focus stays on its button, so it can be pressed again.
    void createContractTwice() {
        Wizard wz;
        int printed = 0;
        // Counts the print requests in place of printing.
        wz.shell.printOut = [&] { ++printed; };
        wz.shell.showPage(PageId::Ende);
        HoverButton* create = wz.button("cmdVertragErst");
        for (int round = 1; round <= 2; ++round) {
            press(create);
            QCOMPARE(printed, round);
            QCOMPARE(wz.shell.currentPage(), PageId::Ende);
            QCOMPARE(wz.shell.window().focusWidget(), create);
        }
        QVERIFY(wz.sink.messages.isEmpty());
    }

    void newEntryEmptiesAllPages() {
        Wizard wz;
        // Every store starts empty, so the values set below are the ones "Neu" must remove.
        QVERIFY(wz.shell.fields().page(1).isEmpty(u"txtFirmaName"_s));
        QVERIFY(wz.shell.fields().page(2).isEmpty(u"txtAzubiName"_s));
        QVERIFY(wz.shell.fields().page(3).isEmpty(u"txtV1Ausb"_s));
        QCOMPARE(wz.shell.fields().page(4).state(u"optprobe2"_s), 0);
        wz.shell.fields().page(1).setText(u"txtFirmaName"_s, u"Tischlerei"_s);
        wz.shell.fields().page(2).setText(u"txtAzubiName"_s, u"Muster"_s);
        wz.shell.fields().page(2).setState(u"optW"_s, 1);
        wz.shell.fields().page(3).setText(u"txtV1Ausb"_s, u"Tischler"_s);
        wz.shell.fields().page(4).setState(u"optprobe2"_s, 1);
        wz.shell.showPage(PageId::Antrag1);
        type(wz.antrag1.findChild<QLineEdit*>(u"txtKH"_s), u"KH Musterkreis"_s);
        press(wz.antrag1.findChild<QCheckBox*>(u"chkStaatDeutsch"_s));
        wz.shell.showPage(PageId::Antrag2);
        press(wz.antrag2.findChild<QRadioButton*>(u"optSch2"_s));
        press(wz.antrag2.findChild<QCheckBox*>(u"chkBV1"_s));
        // Writes straight into the contract record, so the test can check below that "Neu" keeps
        // it.
        wz.shell.contract().AzubiDaten[0] = u"Muster|Max"_s;

        wz.shell.showPage(PageId::Ende);
        press(wz.button("cmdNeuEin"));
        // "Neu" leads to the main page.
        QCOMPARE(wz.shell.currentPage(), PageId::Main);
        QCOMPARE(wz.shell.fields().page(1).text(u"txtFirmaName"_s), QString());
        QCOMPARE(wz.shell.fields().page(2).text(u"txtAzubiName"_s), QString());
        QCOMPARE(wz.shell.fields().page(2).state(u"optW"_s), 0);
        QCOMPARE(wz.shell.fields().page(3).text(u"txtV1Ausb"_s), QString());
        QCOMPARE(wz.shell.fields().page(4).state(u"optprobe2"_s), 0);
        QCOMPARE(wz.antrag1.findChild<QLineEdit*>(u"txtKH"_s)->text(), QString());
        QVERIFY(!wz.antrag1.findChild<QCheckBox*>(u"chkStaatDeutsch"_s)->isChecked());
        // Unchecking "deutsch" released the other answers again.
        QVERIFY(wz.antrag1.findChild<QLineEdit*>(u"txtStaat"_s)->isEnabled());
        QVERIFY(!wz.antrag2.findChild<QRadioButton*>(u"optSch2"_s)->isChecked());
        QVERIFY(!wz.antrag2.findChild<QCheckBox*>(u"chkBV1"_s)->isChecked());
        // With chkBV1 cleared, the other measures are enabled again.
        QVERIFY(wz.antrag2.findChild<QCheckBox*>(u"chkBV2"_s)->isEnabled());
        QCOMPARE(wz.shell.contract().AzubiDaten[0], u"Muster|Max"_s); // the record stays
        QVERIFY(wz.sink.messages.isEmpty());
    }

    void backShowsPage6WithItsValues() {
        Wizard wz;
        // The values are entered on page 6 before going on to the closing page.
        wz.shell.showPage(PageId::Antrag2);
        type(wz.antrag2.findChild<QLineEdit*>(u"txtAKlasse"_s), u"10b"_s);
        press(wz.antrag2.findChild<QRadioButton*>(u"optSch4"_s));
        wz.shell.showPage(PageId::Ende);
        press(wz.ende->backButton());
        // Back shows page 6 again with its typed class and its chosen school option.
        QCOMPARE(wz.shell.currentPage(), PageId::Antrag2);
        QCOMPARE(wz.antrag2.findChild<QLineEdit*>(u"txtAKlasse"_s)->text(), u"10b"_s);
        QVERIFY(wz.antrag2.findChild<QRadioButton*>(u"optSch4"_s)->isChecked());
    }

    // With the contacts, the signature and the background picture everything fits the window.
    void filledPageFitsWithoutScrolling() {
        const QStringList lines{u"Frau Anna Beispiel"_s, u"(0123) 45 67-100"_s,    u"Herr Jürgen Muster"_s,
                                u"(0123) 45 67-101"_s,   u"Frau Sabine Vorlage"_s, u"(0123) 45 67-102"_s};
        // Three contacts, each with a phone, take up the contact area.
        setContacts(lines);
        settings().pictureVariant = u"hwk"_s;
        Wizard wz(false);
        writePicture(wz.folders.program() + u"/gfx/unterschrift.png"_s, QSize(60, 24), "PNG");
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
        // The picture is saved under the file name the "hwk" variant looks for.
        QVERIFY(background.save(wz.folders.program() + u"/gfx/background-ansprechpartner-hwk.gif"_s, "PNG"));
        wz.buildEnde();
        wz.shell.showPage(PageId::Ende);
        QWidget* body = wz.ende->findChild<QWidget*>(u"body"_s);
        settleLayouts();
        // A body the size of its parent in both directions means nothing needs scrolling.
        QCOMPARE(body->height(), body->parentWidget()->height());
        QCOMPARE(body->width(), body->parentWidget()->width());
    }
};

// Creates the application object and runs every private slot in order.
QTEST_MAIN(tst_frmEnde)
#include "tst_frmEnde.moc"
