// German date texts and completed years.
#include "refdata/Clock.h"
#include "refdata/Dates.h"

#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;

class tst_Dates : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void format();
    void formatParsedDateGivesLongForm();
    void ageInYears_data();
    void ageInYears();
    void todayCanBeSet();
};

// Two-digit years pivot at 30: 00 to 29 map to 2000–2029 and 30 to 99 map to 1930–1999. So
// "1.2.29" is 2029 but "1.2.30" is 1930.
void tst_Dates::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date"); // invalid: no date
    QTest::newRow("tt.mm.jjjj") << u"01.02.1990"_s << QDate(1990, 2, 1);
    QTest::newRow("t.m.jjjj") << u"1.2.1990"_s << QDate(1990, 2, 1);
    QTest::newRow("two-digit year 90") << u"1.2.90"_s << QDate(1990, 2, 1);
    QTest::newRow("two-digit year 00") << u"15.08.00"_s << QDate(2000, 8, 15);
    QTest::newRow("two-digit year 29") << u"1.2.29"_s << QDate(2029, 2, 1);
    QTest::newRow("two-digit year 30") << u"1.2.30"_s << QDate(1930, 2, 1);
    QTest::newRow("two-digit year 99") << u"31.12.99"_s << QDate(1999, 12, 31);
    QTest::newRow("blanks around") << u" 01.08.2024 "_s << QDate(2024, 8, 1);
    QTest::newRow("leap day") << u"29.02.2000"_s << QDate(2000, 2, 29);
    // Impossible days are refused rather than rolled over. 31 February gives no date, and neither
    // does 29 February in 1900 or 2001, while 29.02.2000 is valid because 2000 is divisible by
    // 400.
    QTest::newRow("31 February") << u"31.02.1990"_s << QDate();
    QTest::newRow("29 February 1900") << u"29.02.1900"_s << QDate();
    QTest::newRow("29 February 2001") << u"29.02.2001"_s << QDate();
    QTest::newRow("day 0") << u"00.01.1990"_s << QDate();
    QTest::newRow("day 32") << u"32.01.1990"_s << QDate();
    QTest::newRow("month 13") << u"01.13.1990"_s << QDate();
    // Day and month take one or two digits and the year two or four; three digits in any place
    // fail.
    QTest::newRow("three-digit year") << u"1.2.990"_s << QDate();
    QTest::newRow("three-digit day") << u"001.02.1990"_s << QDate();
    QTest::newRow("other separator") << u"01-02-1990"_s << QDate();
    QTest::newRow("missing year") << u"01.02."_s << QDate();
    QTest::newRow("trailing text") << u"01.02.1990x"_s << QDate();
    QTest::newRow("empty") << QString() << QDate();
    QTest::newRow("year before 100") << u"01.01.0099"_s << QDate();
    // Only ASCII digits count; the same date written in another script's digits yields nothing.
    QTest::newRow("other digits") << u"١.٢.١٩٩٠"_s << QDate();
}

// parseDate and isDate are checked against the same row, so both must accept exactly the same
// texts.
void tst_Dates::parse() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const std::optional<QDate> parsed = parseDate(text);
    QCOMPARE(parsed.has_value(), date.isValid());
    if (parsed)
        QCOMPARE(*parsed, date);
    QCOMPARE(isDate(text), date.isValid());
}

void tst_Dates::format() {
    QCOMPARE(formatDate(QDate(1990, 2, 1)), u"01.02.1990"_s);
    QCOMPARE(formatDate(QDate(2024, 12, 31)), u"31.12.2024"_s);
}

// Short input is normalised on output: "1.2.90" parses to 1 February 1990 and formats as
// "01.02.1990".
void tst_Dates::formatParsedDateGivesLongForm() {
    QCOMPARE(formatDate(*parseDate(u"1.2.90"_s)), u"01.02.1990"_s);
}

// Counts completed years. A birth on 29 February completes the year on 28 February in a non-leap
// year: born 2000-02-29, on 2018-02-28 gives 18. A birth on 1 March waits until 1 March, and a
// reference date before the birth gives -1.
void tst_Dates::ageInYears_data() {
    QTest::addColumn<QDate>("born");
    QTest::addColumn<QDate>("on");
    QTest::addColumn<int>("years");
    QTest::newRow("leap-day birth on 28 February") << QDate(2000, 2, 29) << QDate(2018, 2, 28) << 18;
    QTest::newRow("1 March birth on 28 February") << QDate(2000, 3, 1) << QDate(2018, 2, 28) << 17;
    QTest::newRow("leap-day birth on 27 February") << QDate(2000, 2, 29) << QDate(2018, 2, 27) << 17;
    QTest::newRow("leap-day reference") << QDate(2000, 3, 1) << QDate(2020, 2, 29) << 19;
    QTest::newRow("both leap days") << QDate(2000, 2, 29) << QDate(2020, 2, 29) << 20;
    QTest::newRow("birthday") << QDate(2006, 8, 1) << QDate(2024, 8, 1) << 18;
    QTest::newRow("day before birthday") << QDate(2006, 8, 1) << QDate(2024, 7, 31) << 17;
    QTest::newRow("same day") << QDate(2024, 8, 1) << QDate(2024, 8, 1) << 0;
    QTest::newRow("reference earlier") << QDate(2024, 8, 1) << QDate(2023, 8, 2) << -1;
}

void tst_Dates::ageInYears() {
    QFETCH(QDate, born);
    QFETCH(QDate, on);
    QFETCH(int, years);
    QCOMPARE(AlterInJahren(born, on), years);
}

// Resetting with an invalid QDate makes today() follow the system date again, so no fixed date
// stays behind in the process.
void tst_Dates::todayCanBeSet() {
    setToday(QDate(2024, 8, 1));
    QCOMPARE(today(), QDate(2024, 8, 1));
    setToday(QDate());
    QCOMPARE(today(), QDate::currentDate());
}

QTEST_GUILESS_MAIN(tst_Dates)
#include "tst_Dates.moc"
