// The minimum allowance table as the program folder holds it, and the vacation minimum by age.
#include "core/TrainingLaw.h"
#include "refdata/Paths.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

using Euros = std::array<int, 4>;
// Registering the four-int array as a metatype is what lets addColumn<Euros> and QFETCH carry it
// through the data rows.
Q_DECLARE_METATYPE(Euros)

class tst_TrainingLaw : public QObject {
    Q_OBJECT

    static std::optional<Euros> euros(const MinimumAllowanceTable& table, int year) {
        // Folds the table's optional row into optional figures, so one QCOMPARE checks both
        // whether a row exists and what it holds.
        const std::optional<MinimumAllowanceRow> row = table.rowFor(year);
        return row ? std::optional<Euros>(row->euros) : std::nullopt;
    }

private slots:
    // The shipped file holds the statutory figures for 2020 to 2026.
    void shippedTable_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<Euros>("expected");
        QTest::newRow("2020") << 2020 << Euros{515, 608, 695, 721};
        QTest::newRow("2021") << 2021 << Euros{550, 649, 743, 770};
        QTest::newRow("2022") << 2022 << Euros{585, 690, 790, 819};
        QTest::newRow("2023") << 2023 << Euros{620, 732, 837, 868};
        QTest::newRow("2024") << 2024 << Euros{649, 766, 876, 909};
        QTest::newRow("2025") << 2025 << Euros{682, 805, 921, 955};
        QTest::newRow("2026") << 2026 << Euros{724, 854, 977, 1014};
        // A year past the last row gets the latest row's figures: rowFor gives the row with the
        // greatest year not after the one asked for.
        QTest::newRow("2040: the latest row") << 2040 << Euros{724, 854, 977, 1014};
    }
    void shippedTable() {
        QFETCH(int, year);
        QFETCH(Euros, expected);
        const MinimumAllowanceTable table = MinimumAllowanceTable::shipped();
        QCOMPARE(euros(table, year), std::optional<Euros>(expected));
        // A year before the earliest row finds no row at all, so there is nothing earlier to fall
        // back on.
        QVERIFY(!euros(table, 2019));
        // The bytes as every data file of the program folder: CR LF line ends.
        const QByteArray bytes = readBytes(programFile(u"mindestverguetung.txt"_s));
        QVERIFY(bytes.contains("\r\n2026;724;854;977;1014\r\n"));
        // Equal counts mean every LF is preceded by a CR, so no line ends in a bare LF.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    }

    void parsing() {
        // Comment and blank lines are skipped, blanks around fields are trimmed, and a line with
        // the wrong number of fields, a field that is no number, a negative figure or a year of
        // five digits is dropped; a later valid line for the same year replaces the earlier one.
        const MinimumAllowanceTable table = MinimumAllowanceTable::fromLines({
            u"# comment;1;2;3;4"_s, u""_s, u"2024;649;766;876;909"_s,
            u"2022 ; 585 ; 690 ; 790 ; 819 "_s, // out of order, blanks around
            u"2023;620;732;837"_s,              // a year short
            u"2023;620;732;837;868;900"_s,      // one too many
            u"2025;682;805;921;x"_s, u"2025;682;805;-921;955"_s, u"20250;682;805;921;955"_s,
            u"2024;650;767;877;910"_s, // corrects the earlier line
        });
        // 2021 lies before 2022, the earliest year that survived parsing.
        QVERIFY(!euros(table, 2021));
        QCOMPARE(euros(table, 2022), std::optional<Euros>(Euros{585, 690, 790, 819}));
        // Both 2023 lines are dropped for their field count, so 2023 falls back to 2022's figures.
        QCOMPARE(euros(table, 2023), std::optional<Euros>(Euros{585, 690, 790, 819}));
        QCOMPARE(euros(table, 2024), std::optional<Euros>(Euros{650, 767, 877, 910}));
        // All three 2025 lines are dropped, so 2099 falls back to the corrected 2024 row.
        QCOMPARE(euros(table, 2099), std::optional<Euros>(Euros{650, 767, 877, 910}));
    }

    void missingFileIsEmpty() {
        TempFolders folders;
        // A missing file gives an empty table rather than a failure.
        const MinimumAllowanceTable table = MinimumAllowanceTable::load(folders.program() + u"/fehlt.txt"_s);
        QVERIFY(table.isEmpty());
        QVERIFY(!euros(table, 2026));
        // Without the table, allowances get no hint, the rest still does.
        TrainingTerms terms;
        terms.start = QDate(2026, 8, 1);
        terms.end = QDate(2029, 7, 31);
        terms.allowances = {u"1"_s, u"2"_s, u"3"_s, u"4"_s};
        terms.vacation[1] = {u"2027"_s, u"10"_s, QString()};
        const QStringList hints = lawHints(terms, table);
        // 10 Werktage lies below 24, the lowest minimum in the vacationMinimum rows, so it is
        // hinted without the table; the allowances cannot be checked.
        QCOMPARE(hints.size(), 1);
        QVERIFY(hints.first().startsWith(u"Der Urlaub im Jahr 2027 von 10 Werktagen"_s));
    }

    // An update package may bring next year's row: the program folder's file is read each time.
    void updatedTableIsRead() {
        TempFolders folders;
        writeBytes(folders.program() + u"/mindestverguetung.txt"_s,
                   crlf({u"2026;724;854;977;1014"_s, u"2027;760;897;1026;1064"_s}));
        // shipped() reads from the program folder as set here. It is reset before the compare, so
        // a failing QCOMPARE leaves no redirected folder for later tests.
        setProgramFolder(folders.program());
        const std::optional<Euros> row = euros(MinimumAllowanceTable::shipped(), 2027);
        setProgramFolder(QString());
        QCOMPARE(row, std::optional<Euros>(Euros{760, 897, 1026, 1064}));
    }

    void vacationMinimum_data() {
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("werktage");
        // The minimum falls by age: 30 up to 15, 27 at 16, 25 at 17 and 24 from 18 on.
        QTest::newRow("14") << 14 << 30;
        QTest::newRow("15") << 15 << 30;
        QTest::newRow("16") << 16 << 27;
        QTest::newRow("17") << 17 << 25;
        QTest::newRow("18") << 18 << 24;
        QTest::newRow("40") << 40 << 24;
    }
    void vacationMinimum() {
        QFETCH(int, age);
        QFETCH(int, werktage);
        QCOMPARE(minimumVacationWerktage(age), werktage);
    }
    // An unknown age gets 24, the adult minimum and the lowest in the table.
    void vacationMinimumUnknownAge() { QCOMPARE(minimumVacationWerktage(std::nullopt), 24); }
};

QTEST_GUILESS_MAIN(tst_TrainingLaw)
#include "tst_TrainingLaw.moc"
