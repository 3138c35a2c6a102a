// Field access on the real widgets: what the program writes into a text box arrives whole, while
// the box's maximum length still limits typing; a loaded contract is checked as the file holds it.
#include "core/ContractRecord.h"
#include "core/RecordTransfer.h"
#include "support/Gui.h"
#include "support/TestSupport.h"
#include "ui/controls/HoverButton.h"
#include "ui/controls/WidgetFields.h"
#include "ui/pages/FormControls.h"
#include "ui/pages/frm1_Betrieb.h"
#include "ui/pages/frm2_Azubi.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellPage.h"
#include "ui/windows/frmMeld1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

class tst_WidgetFields : public QObject {
    Q_OBJECT

private slots:
    void programWriteKeepsWholeText_data() {
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QStringList>("seen"); // texts the change reaction saw, in order
        QTest::newRow("fits") << QStringList{u"01067"_s} << QStringList{u"01067"_s};
        QTest::newRow("longer than the limit") << QStringList{u"010678"_s} << QStringList{u"010678"_s};
        QTest::newRow("long, then short")
            << QStringList{u"0106789"_s, u"12"_s} << QStringList{u"0106789"_s, u"12"_s};
        QTest::newRow("long, then longer")
            << QStringList{u"010678"_s, u"01067890"_s} << QStringList{u"010678"_s, u"01067890"_s};
        QTest::newRow("long, then empty")
            << QStringList{u"010678"_s, QString()} << QStringList{u"010678"_s, QString()};
    }
    void programWriteKeepsWholeText() {
        QFETCH(QStringList, writes);
        QFETCH(QStringList, seen);
        QWidget root;
        QLineEdit* edit = makeTextBox(&root, u"txtPLZ"_s, u"PLZ"_s, Mandatory::No, 5);
        WidgetPageFields fields(&root);
        QStringList reacted;
        fields.onChange(u"txtPLZ"_s, [&] { reacted << edit->text(); });
        for (const QString& value : writes)
            fields.setText(u"txtPLZ"_s, value);
        // Each write is one change with the whole text; nothing cut off in between.
        QCOMPARE(reacted, seen);
        QCOMPARE(fields.text(u"txtPLZ"_s), writes.last());
        if (writes.last().size() <= 5)
            QCOMPARE(edit->maxLength(), 5);
    }

    // A greyed "2" comes only from a file; once the program writes 0 or 1 (a cleared page, another
    // contract) the user's clicks go between the two states again.
    void checkBoxGreyOnlyWhileWritten_data() {
        QTest::addColumn<QList<int>>("writes");
        QTest::addColumn<QList<int>>("afterClicks"); // state after each of three clicks
        QTest::newRow("never grey") << QList<int>{0} << QList<int>{1, 0, 1};
        QTest::newRow("grey, then cleared") << QList<int>{2, 0} << QList<int>{1, 0, 1};
        QTest::newRow("grey, then checked") << QList<int>{2, 1} << QList<int>{0, 1, 0};
        QTest::newRow("grey, cleared, grey again") << QList<int>{2, 0, 2} << QList<int>{1, 0, 2};
    }
    void checkBoxGreyOnlyWhileWritten() {
        QFETCH(QList<int>, writes);
        QFETCH(QList<int>, afterClicks);
        QWidget root;
        QCheckBox* box = makeCheckBox(&root, u"chkBOeffentl"_s, u"öffentlicher Dienst"_s);
        root.show();
        WidgetPageFields fields(&root);
        for (int value : writes)
            fields.setState(u"chkBOeffentl"_s, value);
        QCOMPARE(fields.state(u"chkBOeffentl"_s), writes.last());
        QList<int> seen;
        for (int i = 0; i < afterClicks.size(); ++i) {
            QTest::mouseClick(box, Qt::LeftButton);
            seen << fields.state(u"chkBOeffentl"_s);
        }
        QCOMPARE(seen, afterClicks);
    }

    void typingStaysLimited() {
        QWidget root;
        QLineEdit* edit = makeTextBox(&root, u"txtPLZ"_s, u"PLZ"_s, Mandatory::No, 5);
        root.show();
        WidgetPageFields fields(&root);
        fields.setText(u"txtPLZ"_s, u"010678"_s);
        // No character can be added to an over-long text.
        edit->setFocus();
        edit->end(false);
        QTest::keyClick(edit, '9');
        QCOMPARE(edit->text(), u"010678"_s);
        // Cut down to the limit, the limit holds again and the cursor stays where the user is.
        edit->setCursorPosition(2);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), u"01678"_s);
        QCOMPARE(edit->maxLength(), 5);
        QCOMPARE(edit->cursorPosition(), 2);
        QTest::keyClick(edit, '0');
        QCOMPARE(edit->text(), u"01678"_s);
        // A fresh box typed into directly is limited as designed.
        retype(edit, u"8033123"_s);
        QCOMPARE(edit->text(), u"80331"_s);
    }

    // A hand-edited contract with a six-digit postcode and an over-long birth date: the pages
    // show them whole and the forward checks report them, instead of passing a cut-off value.
    void loadedOverlongValuesAreChecked() {
        test::RecordingSink sink;
        Shell shell;
        ShellPage menu;
        ShellPage vertrag;
        auto* betrieb = new frm1_Betrieb(shell);
        auto* azubi = new frm2_Azubi(shell);
        shell.addPage(PageId::Main, &menu);
        shell.addPage(PageId::Betrieb, betrieb);
        shell.addPage(PageId::Azubi, azubi);
        shell.addPage(PageId::Vertrag1, &vertrag);
        ContractRecord record;
        for (const SlotLayout& entry : recordSlots()) {
            if (entry.encoding == SlotEncoding::CheckBox && entry.table != RecordTable::Additions)
                table(record, entry.table)[entry.slot] = u"0"_s;
        }
        record.BetriebDaten = QStringList{u"Firma"_s, u"Weg|1"_s,     u"010678"_s, u"Dresden"_s, u"0351 1"_s,
                                          {},         u"Ausbilder"_s, {},          {},           {}};
        record.AzubiDaten[0] = u"Muster|Max"_s;
        record.AzubiDaten[1] = u"Weg|2"_s;
        record.AzubiDaten[2] = u"01067"_s;
        record.AzubiDaten[3] = u"Dresden"_s;
        record.AzubiDaten[4] = u"0170 1"_s;
        record.AzubiDaten[5] = u"01.01.19900"_s;
        record.AzubiDaten[7] = u"genus_m"_s;
        auslesen(record, shell.fields());
        QVERIFY(sink.messages.isEmpty());
        QCOMPARE(betrieb->findChild<QLineEdit*>(u"txtFirmaPLZ"_s)->text(), u"010678"_s);
        QCOMPARE(azubi->findChild<QLineEdit*>(u"txtAzubiGebD"_s)->text(), u"01.01.19900"_s);

        shell.showPage(PageId::Betrieb);
        press(betrieb->forwardButton());
        QCOMPARE(shell.errors().message(),
                 u"PLZ ungültig!\nPostleitzahl Firma / Betrieb muss eine 5-stellige Zahl sein.\n"_s);
        QCOMPARE(shell.currentPage(), PageId::Betrieb);
        press(shell.errors().okButton());

        shell.showPage(PageId::Azubi);
        press(azubi->forwardButton());
        QCOMPARE(
            shell.errors().message(),
            u"'Geburtsdatum': Datumsformat ungültig!\nDas Feld muss im Format tt.mm.jjjj ausgefüllt werden.\n"_s);
        QCOMPARE(shell.currentPage(), PageId::Azubi);
    }
};

QTEST_MAIN(tst_WidgetFields)
#include "tst_WidgetFields.moc"
