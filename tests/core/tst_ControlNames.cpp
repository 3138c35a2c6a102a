// The one table of control names: the record transfer uses only names a page has, and the
// plain field store refuses the rest, so a misspelt name cannot read as an empty box.
#include "core/ControlNames.h"
#include "core/PageFields.h"
#include "core/RecordTransfer.h"

#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;

class tst_ControlNames : public QObject {
    Q_OBJECT

private slots:
    // Every control name in every record slot must be one of its page's names. QVERIFY2 prints the
    // name that is missing.
    void everyRecordControlIsOnItsPage() {
        for (const SlotLayout& entry : recordSlots()) {
            for (const QString& name : entry.controls)
                QVERIFY2(control::pageControlNames(entry.page).contains(name), qPrintable(name));
        }
    }

    void familiesAreSpeltOut_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        // Numbered families are checked at single members, so each member of a family has to be
        // present in the table by name.
        QTest::newRow("probation 4") << 4 << u"optprobe4"_s;
        QTest::newRow("allowance year 3") << 4 << u"txtAJ3V"_s;
        QTest::newRow("vacation row 5") << 4 << u"txtuj5"_s;
        QTest::newRow("school 5") << 6 << u"optSch5"_s;
        QTest::newRow("measure 7") << 6 << u"chkBV7"_s;
        QTest::newRow("funding 3") << 6 << u"chkOeffFoe3"_s;
        QTest::newRow("representative caption") << 2 << u"Label19"_s;
    }

    void familiesAreSpeltOut() {
        QFETCH(int, page);
        QFETCH(QString, name);
        QVERIFY(control::pageControlNames(page).contains(name));
    }

    void storeKnowsOnlyItsPagesNames_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::newRow("own box") << 1 << u"txtFirmaName"_s << true;
        // Names are matched by exact spelling, so a name that differs only in letter case is
        // unknown.
        QTest::newRow("case differs") << 1 << u"txtFirmaNr"_s << false;
        QTest::newRow("other page's box") << 2 << u"txtFirmaName"_s << false;
        // The same option name is known on both pages that have it, each on its own.
        QTest::newRow("shared option name, page 2") << 2 << u"optM"_s << true;
        QTest::newRow("shared option name, page 5") << 5 << u"optM"_s << true;
        // A number past the last member of a family is unknown.
        QTest::newRow("family beyond its end") << 6 << u"chkBV8"_s << false;
        // The stem of a family, with no number, is not a name in its own right.
        QTest::newRow("family stem alone") << 4 << u"txtuw"_s << false;
        QTest::newRow("empty") << 3 << QString() << false;
    }

    void storeKnowsOnlyItsPagesNames() {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(bool, known);
        MapWizardFields pages;
        // page() returns a PageFields reference. The static_cast reaches knows(), which relies on
        // the pages of a MapWizardFields being MapPageFields.
        QCOMPARE(static_cast<MapPageFields&>(pages.page(page)).knows(name), known);
    }

    void knownNamesKeepTheirValues() {
        MapWizardFields pages;
        PageFields& page = pages.page(5);
        page.setText(control::txtStaat, u"österreichisch"_s);
        page.setState(control::chkStaatDeutsch, 2);
        // Disabling a box leaves it visible. The later check on txtStaat shows that enabled and
        // visible are kept apart.
        page.setEnabled(control::txtStaat, false);
        page.setVisible(control::chkStaatUnbek, false);
        QCOMPARE(page.text(control::txtStaat), u"österreichisch"_s);
        QCOMPARE(page.state(control::chkStaatDeutsch), 2);
        QVERIFY(!page.isEnabled(control::txtStaat));
        QVERIFY(!page.isVisible(control::chkStaatUnbek));
        // A control that was never hidden reads as visible.
        QVERIFY(page.isVisible(control::txtStaat));
    }
};

QTEST_GUILESS_MAIN(tst_ControlNames)
#include "tst_ControlNames.moc"
