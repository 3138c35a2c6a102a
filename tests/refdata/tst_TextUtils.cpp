// The string helpers every page and file routine relies on.
#include "refdata/TextUtils.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

class tst_TextUtils : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init and cleanup around every test function and every data row, so each row gets
    // its own RecordingSink and is checked on its own.
    void init() { sink_ = std::make_unique<RecordingSink>(); }
    void cleanup() {
        // None of the helpers has a failure path for ordinary text.
        QCOMPARE(sink_->messages, QList<RecordedMessage>{});
        sink_.reset();
    }

    void soZeEntf_data();
    void soZeEntf();
    void split_data();
    void split();
    void isPlz_data();
    void isPlz();
    void isTextAllowed_data();
    void isTextAllowed();
    void everyForbiddenCharacter_data();
    void everyForbiddenCharacter();
    void germanNumber_data();
    void germanNumber();
    void isGermanNumber_data();
    void isGermanNumber();

private:
    // Held by pointer so init can put in a new sink and cleanup can destroy it after the check.
    std::unique_ptr<RecordingSink> sink_;
};

// Blanks, &, points, slashes and pipes are removed, and each comma becomes an underscore. In the
// company-name row the blanks, & and / vanish, the point goes, and the comma turns into the one
// underscore.
void tst_TextUtils::soZeEntf_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("company name") << u"Müller & Co., Bau/Nord"_s << u"MüllerCo_BauNord"_s;
    QTest::newRow("pipe and points") << u"Hauptstr.|5"_s << u"Hauptstr5"_s;
    QTest::newRow("two commas") << u"a,,b"_s << u"a__b"_s;
    QTest::newRow("only removed characters") << u" &./|"_s << QString();
    // Tab, minus, underscore, brackets, apostrophe and backslash are not among the removed
    // characters and pass through.
    QTest::newRow("other characters stay") << u"a\tb-c_d(e)'f\\g"_s << u"a\tb-c_d(e)'f\\g"_s;
    QTest::newRow("empty") << QString() << QString();
}

void tst_TextUtils::soZeEntf() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(SoZeEntf(text), result);
}

// A delimiter at the end or next to another yields an empty part. Empty text and a limit of 0 give
// no parts, and an empty delimiter returns the whole text as one part. A positive limit n gives at
// most n parts, with the rest of the text in the last; any negative limit means no limit.
void tst_TextUtils::split_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("delimiter at the end")
        << u"a;b;"_s << u";"_s << -1 << 0 << QStringList{u"a"_s, u"b"_s, QString()};
    QTest::newRow("no delimiter") << u"Hauptstr."_s << u"|"_s << -1 << 0 << QStringList{u"Hauptstr."_s};
    QTest::newRow("only delimiters") << u"||"_s << u"|"_s << -1 << 0 << QStringList{{}, {}, {}};
    QTest::newRow("representative") << u"12345|Ort|"_s << u"|"_s << -1 << 0
                                    << QStringList{u"12345"_s, u"Ort"_s, QString()};
    QTest::newRow("empty text") << QString() << u"|"_s << -1 << 0 << QStringList{};
    QTest::newRow("limit 0") << u"a|b"_s << u"|"_s << 0 << 0 << QStringList{};
    QTest::newRow("empty delimiter") << u"a|b"_s << QString() << -1 << 0 << QStringList{u"a|b"_s};
    QTest::newRow("limit 1") << u"a|b|c"_s << u"|"_s << 1 << 0 << QStringList{u"a|b|c"_s};
    QTest::newRow("limit 2") << u"a|b|c"_s << u"|"_s << 2 << 0 << QStringList{u"a"_s, u"b|c"_s};
    QTest::newRow("limit above count") << u"a|b"_s << u"|"_s << 5 << 0 << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("other negative limit")
        << u"a|b|c"_s << u"|"_s << -7 << 0 << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("long delimiter") << u"a<>b<>"_s << u"<>"_s << -1 << 0
                                    << QStringList{u"a"_s, u"b"_s, QString()};
    // Mode 0 compares the delimiter exactly, so the upper-case X is no match; mode 1 ignores
    // letter case and splits at both.
    QTest::newRow("binary compare") << u"aXbxc"_s << u"x"_s << -1 << 0 << QStringList{u"aXb"_s, u"c"_s};
    QTest::newRow("text compare") << u"aXbxc"_s << u"x"_s << -1 << 1 << QStringList{u"a"_s, u"b"_s, u"c"_s};
    // Far more pieces than the initial storage estimate for a long text.
    QTest::newRow("many pieces") << QString(3000, u';') << u";"_s << -1 << 0 << QStringList(3001);
}

void tst_TextUtils::split() {
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(int, limit);
    QFETCH(int, mode);
    QFETCH(QStringList, parts);
    QCOMPARE(Split(text, delimiter, limit, CompareMode(mode)), parts);
}

// Only five characters pass, and a leading blank may stand in for a digit. A sign, point, comma,
// letter, all blanks or all zeros fail.
void tst_TextUtils::isPlz_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("five digits") << u"12345"_s << true;
    QTest::newRow("leading zero") << u"01067"_s << true;
    QTest::newRow("lowest") << u"00001"_s << true;
    QTest::newRow("leading blank and four digits") << u" 1234"_s << true;
    QTest::newRow("four digits") << u"1234"_s << false;
    QTest::newRow("six digits") << u"123456"_s << false;
    QTest::newRow("point between digits") << u"12.45"_s << false;
    QTest::newRow("comma between digits") << u"12,45"_s << false;
    QTest::newRow("five zeros") << u"00000"_s << false;
    QTest::newRow("minus and four digits") << u"-1234"_s << false;
    QTest::newRow("letters") << u"1234a"_s << false;
    QTest::newRow("five blanks") << u"     "_s << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_TextUtils::isPlz() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isPLZ(text), valid);
}

// Letters including umlauts and ß, blanks, and the punctuation - . ( ) , " / are allowed. Digits,
// the apostrophe and control characters up to 31 are not, while character 127 is accepted.
void tst_TextUtils::isTextAllowed_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("double first name") << u"Anna-Lena"_s << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("umlauts and blanks") << u"Bäcker Straße"_s << true;
    QTest::newRow("punctuation that is allowed") << u"Kfz.-Mechatroniker (Pkw), \"x\" /y"_s << true;
    QTest::newRow("digit") << u"Bäcker3"_s << false;
    QTest::newRow("apostrophe") << u"O'Neil"_s << false;
    QTest::newRow("tab") << u"a\tb"_s << false;
    QTest::newRow("character 31") << u"a\u001Fb"_s << false;
    QTest::newRow("character 127") << u"a\u007Fb"_s << true;
}

void tst_TextUtils::isTextAllowed() {
    QFETCH(QString, text);
    QFETCH(bool, allowed);
    QCOMPARE(isText(text), allowed);
}

void tst_TextUtils::everyForbiddenCharacter_data() {
    QTest::addColumn<QChar>("character");
    const QString forbidden = u"!#$§%&'*+0123456789:;<>|?=@°^_´`~€"_s;
    // The length check catches a character lost from the literal, so the rows cover exactly these
    // 34 characters plus the 31 control characters.
    QCOMPARE(forbidden.size(), 34);
    for (const QChar c : forbidden)
        QTest::addRow("U+%04X", c.unicode()) << c;
    for (char16_t c = 1; c <= 31; ++c)
        QTest::addRow("control %d", int(c)) << QChar(c);
}

void tst_TextUtils::everyForbiddenCharacter() {
    QFETCH(QChar, character);
    QVERIFY(!isText(QString(character)));
    // Each character must be rejected both alone and inside a word, so a check of only the first
    // or last character would not pass.
    QVERIFY(!isText(u"Maler"_s + character + u"in"_s));
}

// readGermanNumber reads from the start as far as the text forms a number, ignoring blanks. A
// point between digits followed by exactly three digits is a thousands group; any other point, or
// the first comma, starts the decimals, and a later separator or sign ends the number. For
// 1.200,50 the point before 200 is a group, giving 1200, and ,50 adds 0.5.
void tst_TextUtils::germanNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::addColumn<double>("value");
    QTest::newRow("thousands group") << u"1.200"_s << true << 1200.0;
    QTest::newRow("group and comma") << u"1.200,50"_s << true << 1200.5;
    QTest::newRow("decimal comma") << u"450,50"_s << true << 450.5;
    QTest::newRow("whole") << u"450"_s << true << 450.0;
    QTest::newRow("point before one digit") << u"1.2"_s << true << 1.2;
    QTest::newRow("point before two digits") << u"10.50"_s << true << 10.5;
    QTest::newRow("point before four digits") << u"1.2345"_s << true << 1.2345;
    QTest::newRow("hours with a point") << u"10.5"_s << true << 10.5;
    QTest::newRow("hours with a comma") << u"38,5 Std."_s << true << 38.5;
    QTest::newRow("two groups") << u"1.200.000"_s << true << 1200000.0;
    QTest::newRow("group then decimal point") << u"1.200.5"_s << true << 1200.5;
    QTest::newRow("no group before digits") << u".500"_s << true << 0.5;
    QTest::newRow("comma first") << u",5"_s << true << 0.5;
    QTest::newRow("second comma ends") << u"1,2,3"_s << true << 1.2;
    QTest::newRow("point after comma ends") << u"1,200.5"_s << true << 1.2;
    QTest::newRow("trailing comma") << u"1.014,"_s << true << 1014.0;
    QTest::newRow("currency after") << u"1.014 €"_s << true << 1014.0;
    QTest::newRow("blanks ignored") << u" 1 200 "_s << true << 1200.0;
    QTest::newRow("negative") << u"-3,5"_s << true << -3.5;
    QTest::newRow("text") << u"abc"_s << false << 0.0;
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("lone comma") << u","_s << false << 0.0;
    QTest::newRow("lone minus") << u"-"_s << false << 0.0;
    // The number must come first: a leading € gives none, while trailing text such as Std. only
    // ends it.
    QTest::newRow("currency first") << u"€ 500"_s << false << 0.0;
    QTest::newRow("trailing text") << u"38 Std."_s << true << 38.0;
    QTest::newRow("plus") << u"+7"_s << true << 7.0;
    QTest::newRow("sign after digits ends") << u"5-3"_s << true << 5.0;
    QTest::newRow("point first") << u".5"_s << true << 0.5;
    QTest::newRow("lone point") << u"."_s << false << 0.0;
    QTest::newRow("second point ends") << u"1.2.3"_s << true << 1.2;
}

void tst_TextUtils::germanNumber() {
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(double, value);
    QCOMPARE(readGermanNumber(text).has_value(), number);
    // germanNumber gives 0 whenever readGermanNumber has no value, so the value column is 0.0 in
    // those rows.
    QCOMPARE(lemo::germanNumber(text), value);
}

// isGermanNumber is stricter than readGermanNumber. Blanks are allowed only around the number, and
// text after it, a second comma or decimal point, or an exponent makes the text non-numeric, so 38
// Std. and 1.2.3 fail here although a number can be read from them.
void tst_TextUtils::isGermanNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::newRow("decimal comma") << u"2,5"_s << true;
    QTest::newRow("group point") << u"1.200"_s << true;
    QTest::newRow("integer") << u"42"_s << true;
    QTest::newRow("negative") << u"-3"_s << true;
    QTest::newRow("blanks around") << u" 12 "_s << true;
    QTest::newRow("comma first") << u",5"_s << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blank") << u" "_s << false;
    QTest::newRow("letter") << u"x"_s << false;
    QTest::newRow("exponent") << u"1e5"_s << false;
    QTest::newRow("two commas") << u"1,2,3"_s << false;
    QTest::newRow("lone comma") << u","_s << false;
    QTest::newRow("lone point") << u"."_s << false;
    QTest::newRow("digits and letters") << u"12a"_s << false;
    QTest::newRow("blank inside") << u"1 2"_s << false;
    QTest::newRow("grouped amount with cents") << u" 1.200,50 "_s << true;
    QTest::newRow("two decimal points") << u"1.2.3"_s << false;
    QTest::newRow("unit after") << u"38 Std."_s << false;
}

void tst_TextUtils::isGermanNumber() {
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(lemo::isGermanNumber(text), numeric);
}

QTEST_GUILESS_MAIN(tst_TextUtils)
#include "tst_TextUtils.moc"
