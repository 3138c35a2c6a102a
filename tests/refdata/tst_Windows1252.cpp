// The hand-written Windows-1252 table against the code page as ICU knows it.
#include "refdata/Windows1252.h"

#include <QStringDecoder>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;

class tst_Windows1252 : public QObject {
    Q_OBJECT

private slots:
    // Decoding all 256 byte values must give exactly one UTF-16 unit per byte, and encoding that
    // text must give the same bytes back, so no two bytes share a character.
    void everyByteRoundTrips() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = fromWindows1252(all);
        QCOMPARE(text.size(), 256);
        const std::optional<QByteArray> back = toWindows1252(text);
        QVERIFY(back);
        QCOMPARE(*back, all);
    }

    void agreesWithIcu() {
        QStringDecoder icu("windows-1252");
        // isValid() is false when this Qt build cannot resolve the codec name, so the comparison
        // is skipped instead of failed.
        if (!icu.isValid())
            QSKIP("this Qt has no ICU codec to compare with");
        for (int b = 0; b < 256; ++b) {
            // Each byte is decoded on its own, which covers windows1252Char for every value from 0
            // to 255.
            const QString expected = icu.decode(QByteArray(1, char(b)));
            QCOMPARE(QString(QChar(windows1252Char(uchar(b)))), expected);
        }
    }

    void knownCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Each row is checked in both directions, so encoding and decoding must agree on these
        // bytes.
        QTest::newRow("euro") << u"€"_s << QByteArray("\x80");
        QTest::newRow("umlauts") << u"äöüßÄÖÜ"_s << QByteArray("\xE4\xF6\xFC\xDF\xC4\xD6\xDC");
        QTest::newRow("quotes") << u"„“"_s << QByteArray("\x84\x93");
        QTest::newRow("paragraph sign") << u"§"_s << QByteArray("\xA7");
    }
    void knownCharacters() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toWindows1252(text), std::optional<QByteArray>(bytes));
        QCOMPARE(fromWindows1252(bytes), text);
    }

    void charactersOutsideHaveNoBytes_data() {
        QTest::addColumn<QString>("text");
        // Each row mixes characters that fit with at least one that does not; toWindows1252 must
        // then return no value at all.
        QTest::newRow("turkish") << u"Şahin Yılmaz"_s;
        QTest::newRow("polish") << u"Łukasz"_s;
        QTest::newRow("cyrillic") << u"Иван"_s;
    }
    void charactersOutsideHaveNoBytes() {
        QFETCH(QString, text);
        QVERIFY(!toWindows1252(text).has_value());
    }
};

QTEST_GUILESS_MAIN(tst_Windows1252)
#include "tst_Windows1252.moc"
