// The string helpers every page and file routine relies on.
#include "refdata/TextUtils.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;

class TstTextUtils : public QObject {
    Q_OBJECT

private slots:
    void init() { sink_ = std::make_unique<RecordingSink>(); }
    void cleanup() {
        // None of the helpers has a failure path for ordinary text.
        QCOMPARE(sink_->messages, QList<RecordedMessage>{});
        sink_.reset();
    }

    void replace_data();
    void replace();
    void soZeEntf_data();
    void soZeEntf();
    void split_data();
    void split();
    void instrRev_data();
    void instrRev();
    void isPlz_data();
    void isPlz();
    void isTextAllowed_data();
    void isTextAllowed();
    void everyForbiddenCharacter_data();
    void everyForbiddenCharacter();
    void getFileName_data();
    void getFileName();
    void leadingNumber_data();
    void leadingNumber();
    void germanNumber_data();
    void germanNumber();
    void isNumericGerman_data();
    void isNumericGerman();

private:
    std::unique_ptr<RecordingSink> sink_;
};

void TstTextUtils::replace_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    QTest::newRow("inserted text not searched again") << u"aXa"_qs << u"a"_qs << u"aa"_qs << u"aaXaa"_qs;
    QTest::newRow("every occurrence") << u"FName FName"_qs << u"FName"_qs << u"Bau"_qs << u"Bau Bau"_qs;
    QTest::newRow("left to right, no overlap") << u"aaa"_qs << u"aa"_qs << u"X"_qs << u"Xa"_qs;
    QTest::newRow("case-sensitive") << u"Key key KEY"_qs << u"key"_qs << u"v"_qs << u"Key v KEY"_qs;
    QTest::newRow("empty replacement removes") << u"(FName)"_qs << u"FName"_qs << QString() << u"()"_qs;
    QTest::newRow("not found") << u"abc"_qs << u"x"_qs << u"y"_qs << u"abc"_qs;
    QTest::newRow("find longer than text") << u"ab"_qs << u"abc"_qs << u"y"_qs << u"ab"_qs;
    QTest::newRow("empty text") << QString() << u"a"_qs << u"b"_qs << QString();
    QTest::newRow("at the end") << u"xa"_qs << u"a"_qs << u"bb"_qs << u"xbb"_qs;
    QTest::newRow("replacement holds find") << u"aa"_qs << u"a"_qs << u"ba"_qs << u"baba"_qs;
    QTest::newRow("umlauts") << u"Grüße"_qs << u"ü"_qs << u"ue"_qs << u"Grueße"_qs;
}

void TstTextUtils::replace() {
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    QCOMPARE(Replace(text, find, replacement), result);
}

void TstTextUtils::soZeEntf_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("company name") << u"Müller & Co., Bau/Nord"_qs << u"MüllerCo_BauNord"_qs;
    QTest::newRow("pipe and points") << u"Hauptstr.|5"_qs << u"Hauptstr5"_qs;
    QTest::newRow("two commas") << u"a,,b"_qs << u"a__b"_qs;
    QTest::newRow("only removed characters") << u" &./|"_qs << QString();
    QTest::newRow("other characters stay") << u"a\tb-c_d(e)'f\\g"_qs << u"a\tb-c_d(e)'f\\g"_qs;
    QTest::newRow("empty") << QString() << QString();
}

void TstTextUtils::soZeEntf() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(SoZeEntf(text), result);
}

void TstTextUtils::split_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("delimiter at the end")
        << u"a;b;"_qs << u";"_qs << -1 << 0 << QStringList{u"a"_qs, u"b"_qs, QString()};
    QTest::newRow("no delimiter") << u"Hauptstr."_qs << u"|"_qs << -1 << 0 << QStringList{u"Hauptstr."_qs};
    QTest::newRow("only delimiters") << u"||"_qs << u"|"_qs << -1 << 0 << QStringList{{}, {}, {}};
    QTest::newRow("representative") << u"12345|Ort|"_qs << u"|"_qs << -1 << 0
                                    << QStringList{u"12345"_qs, u"Ort"_qs, QString()};
    QTest::newRow("empty text") << QString() << u"|"_qs << -1 << 0 << QStringList{};
    QTest::newRow("limit 0") << u"a|b"_qs << u"|"_qs << 0 << 0 << QStringList{};
    QTest::newRow("empty delimiter") << u"a|b"_qs << QString() << -1 << 0 << QStringList{u"a|b"_qs};
    QTest::newRow("limit 1") << u"a|b|c"_qs << u"|"_qs << 1 << 0 << QStringList{u"a|b|c"_qs};
    QTest::newRow("limit 2") << u"a|b|c"_qs << u"|"_qs << 2 << 0 << QStringList{u"a"_qs, u"b|c"_qs};
    QTest::newRow("limit above count") << u"a|b"_qs << u"|"_qs << 5 << 0 << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("other negative limit")
        << u"a|b|c"_qs << u"|"_qs << -7 << 0 << QStringList{u"a"_qs, u"b"_qs, u"c"_qs};
    QTest::newRow("long delimiter") << u"a<>b<>"_qs << u"<>"_qs << -1 << 0
                                    << QStringList{u"a"_qs, u"b"_qs, QString()};
    QTest::newRow("binary compare") << u"aXbxc"_qs << u"x"_qs << -1 << 0 << QStringList{u"aXb"_qs, u"c"_qs};
    QTest::newRow("text compare") << u"aXbxc"_qs << u"x"_qs << -1 << 1
                                  << QStringList{u"a"_qs, u"b"_qs, u"c"_qs};
    // Far more pieces than the initial storage estimate for a long text.
    QTest::newRow("many pieces") << QString(3000, u';') << u";"_qs << -1 << 0 << QStringList(3001);
}

void TstTextUtils::split() {
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(int, limit);
    QFETCH(int, mode);
    QFETCH(QStringList, parts);
    QCOMPARE(Split(text, delimiter, limit, CompareMode(mode)), parts);
}

void TstTextUtils::instrRev_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("position");
    QTest::newRow("rightmost") << u"abcabc"_qs << u"bc"_qs << -1 << 0 << 5;
    QTest::newRow("from 5") << u"abcabc"_qs << u"bc"_qs << 5 << 0 << 5;
    QTest::newRow("from 4") << u"abcabc"_qs << u"bc"_qs << 4 << 0 << 2;
    QTest::newRow("from 1") << u"abcabc"_qs << u"bc"_qs << 1 << 0 << 0;
    QTest::newRow("at the last character") << u"abcabc"_qs << u"c"_qs << 6 << 0 << 6;
    QTest::newRow("start 0") << u"abcabc"_qs << u"a"_qs << 0 << 0 << 0;
    QTest::newRow("start below -1") << u"abcabc"_qs << u"a"_qs << -2 << 0 << 0;
    QTest::newRow("start beyond the text") << u"abcabc"_qs << u"a"_qs << 7 << 0 << 0;
    QTest::newRow("find longer than text") << u"ab"_qs << u"abc"_qs << -1 << 0 << 0;
    QTest::newRow("not found") << u"abcabc"_qs << u"x"_qs << -1 << 0 << 0;
    QTest::newRow("binary is case-sensitive") << u"ABCabc"_qs << u"B"_qs << -1 << 0 << 2;
    QTest::newRow("text ignores case") << u"ABCabc"_qs << u"B"_qs << -1 << 1 << 5;
    QTest::newRow("backslash") << u"C:\\LEMO\\vertrag\\b.lemo"_qs << u"\\"_qs << -1 << 0 << 16;
    QTest::newRow("empty text") << QString() << u"a"_qs << -1 << 0 << 0;
}

void TstTextUtils::instrRev() {
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(int, start);
    QFETCH(int, mode);
    QFETCH(int, position);
    QCOMPARE(InstrRev(text, find, start, CompareMode(mode)), position);
}

void TstTextUtils::isPlz_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("five digits") << u"12345"_qs << true;
    QTest::newRow("leading zero") << u"01067"_qs << true;
    QTest::newRow("lowest") << u"00001"_qs << true;
    QTest::newRow("leading blank and four digits") << u" 1234"_qs << true;
    QTest::newRow("four digits") << u"1234"_qs << false;
    QTest::newRow("six digits") << u"123456"_qs << false;
    QTest::newRow("point between digits") << u"12.45"_qs << false;
    QTest::newRow("comma between digits") << u"12,45"_qs << false;
    QTest::newRow("five zeros") << u"00000"_qs << false;
    QTest::newRow("minus and four digits") << u"-1234"_qs << false;
    QTest::newRow("letters") << u"1234a"_qs << false;
    QTest::newRow("five blanks") << u"     "_qs << false;
    QTest::newRow("empty") << QString() << false;
}

void TstTextUtils::isPlz() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isPLZ(text), valid);
}

void TstTextUtils::isTextAllowed_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("double first name") << u"Anna-Lena"_qs << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("umlauts and blanks") << u"Bäcker Straße"_qs << true;
    QTest::newRow("punctuation that is allowed") << u"Kfz.-Mechatroniker (Pkw), \"x\" /y"_qs << true;
    QTest::newRow("digit") << u"Bäcker3"_qs << false;
    QTest::newRow("apostrophe") << u"O'Neil"_qs << false;
    QTest::newRow("tab") << u"a\tb"_qs << false;
    QTest::newRow("character 31") << u"a\u001Fb"_qs << false;
    QTest::newRow("character 127") << u"a\u007Fb"_qs << true;
}

void TstTextUtils::isTextAllowed() {
    QFETCH(QString, text);
    QFETCH(bool, allowed);
    QCOMPARE(isText(text), allowed);
}

void TstTextUtils::everyForbiddenCharacter_data() {
    QTest::addColumn<QChar>("character");
    const QString forbidden = u"!#$§%&'*+0123456789:;<>|?=@°^_´`~€"_qs;
    QCOMPARE(forbidden.size(), 34);
    for (const QChar c : forbidden)
        QTest::addRow("U+%04X", c.unicode()) << c;
    for (char16_t c = 1; c <= 31; ++c)
        QTest::addRow("control %d", int(c)) << QChar(c);
}

void TstTextUtils::everyForbiddenCharacter() {
    QFETCH(QChar, character);
    QVERIFY(!isText(QString(character)));
    QVERIFY(!isText(u"Maler"_qs + character + u"in"_qs));
}

void TstTextUtils::getFileName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("windows path") << u"C:\\Dokumente\\LEMO\\vertrag\\b.lemo"_qs << u"b.lemo"_qs;
    QTest::newRow("no separator") << u"b.lemo"_qs << u"b.lemo"_qs;
    QTest::newRow("separator at the end") << u"C:\\LEMO\\"_qs << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("forward slashes") << u"/home/a/.local/share/LEMO/vertrag/b.lemo"_qs << u"b.lemo"_qs;
}

void TstTextUtils::getFileName() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(GetFileName(path), name);
}

void TstTextUtils::leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("point is the decimal point") << u"1.200"_qs << 1.2;
    QTest::newRow("comma ends the number") << u"450,50"_qs << 450.0;
    QTest::newRow("no number") << u"abc"_qs << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("trailing text") << u"38,5 Std."_qs << 38.0;
    QTest::newRow("blanks ignored") << u" 1 2 "_qs << 12.0;
    QTest::newRow("negative") << u"-3.5x"_qs << -3.5;
    QTest::newRow("plus") << u"+7"_qs << 7.0;
    QTest::newRow("second point ends") << u"1.2.3"_qs << 1.2;
    QTest::newRow("point first") << u".5"_qs << 0.5;
    QTest::newRow("lone point") << u"."_qs << 0.0;
    QTest::newRow("lone minus") << u"-"_qs << 0.0;
    QTest::newRow("sign after digits ends") << u"5-3"_qs << 5.0;
}

void TstTextUtils::leadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(lemo::leadingNumber(text), value);
}

void TstTextUtils::germanNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::addColumn<double>("value");
    QTest::newRow("thousands group") << u"1.200"_qs << true << 1200.0;
    QTest::newRow("group and comma") << u"1.200,50"_qs << true << 1200.5;
    QTest::newRow("decimal comma") << u"450,50"_qs << true << 450.5;
    QTest::newRow("whole") << u"450"_qs << true << 450.0;
    QTest::newRow("point before one digit") << u"1.2"_qs << true << 1.2;
    QTest::newRow("point before two digits") << u"10.50"_qs << true << 10.5;
    QTest::newRow("point before four digits") << u"1.2345"_qs << true << 1.2345;
    QTest::newRow("hours with a point") << u"10.5"_qs << true << 10.5;
    QTest::newRow("hours with a comma") << u"38,5 Std."_qs << true << 38.5;
    QTest::newRow("two groups") << u"1.200.000"_qs << true << 1200000.0;
    QTest::newRow("group then decimal point") << u"1.200.5"_qs << true << 1200.5;
    QTest::newRow("no group before digits") << u".500"_qs << true << 0.5;
    QTest::newRow("comma first") << u",5"_qs << true << 0.5;
    QTest::newRow("second comma ends") << u"1,2,3"_qs << true << 1.2;
    QTest::newRow("point after comma ends") << u"1,200.5"_qs << true << 1.2;
    QTest::newRow("trailing comma") << u"1.014,"_qs << true << 1014.0;
    QTest::newRow("currency after") << u"1.014 €"_qs << true << 1014.0;
    QTest::newRow("blanks ignored") << u" 1 200 "_qs << true << 1200.0;
    QTest::newRow("negative") << u"-3,5"_qs << true << -3.5;
    QTest::newRow("text") << u"abc"_qs << false << 0.0;
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("lone comma") << u","_qs << false << 0.0;
    QTest::newRow("lone minus") << u"-"_qs << false << 0.0;
    QTest::newRow("currency first") << u"€ 500"_qs << false << 0.0;
}

void TstTextUtils::germanNumber() {
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(double, value);
    QCOMPARE(readGermanNumber(text).has_value(), number);
    QCOMPARE(lemo::germanNumber(text), value);
}

void TstTextUtils::isNumericGerman_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::newRow("decimal comma") << u"2,5"_qs << true;
    QTest::newRow("group point") << u"1.200"_qs << true;
    QTest::newRow("integer") << u"42"_qs << true;
    QTest::newRow("negative") << u"-3"_qs << true;
    QTest::newRow("blanks around") << u" 12 "_qs << true;
    QTest::newRow("comma first") << u",5"_qs << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blank") << u" "_qs << false;
    QTest::newRow("letter") << u"x"_qs << false;
    QTest::newRow("exponent") << u"1e5"_qs << false;
    QTest::newRow("two commas") << u"1,2,3"_qs << false;
    QTest::newRow("lone comma") << u","_qs << false;
    QTest::newRow("lone point") << u"."_qs << false;
    QTest::newRow("digits and letters") << u"12a"_qs << false;
    QTest::newRow("blank inside") << u"1 2"_qs << false;
}

void TstTextUtils::isNumericGerman() {
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(lemo::isNumericGerman(text), numeric);
}

QTEST_GUILESS_MAIN(TstTextUtils)
#include "tst_TextUtils.moc"
