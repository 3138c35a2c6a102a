// Finding listed names from typed text: case, word parts, umlaut spellings, order of the
// matches and the closest names for a text that matches none.
#include "refdata/NameMatching.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {
// A handful of real designations, umlauts and "ß" among them, in the list's order.
const QStringList kNames = {
    s("Bäcker/-in"),
    s("Böttcher/-in"),
    s("Dachdecker/-in"),
    s("Feinwerkmechaniker/-in"),
    s("Fleischer/-in"),
    s("Kaufmann/-frau für Büromanagement"),
    s("Kraftfahrzeugmechatroniker/-in"),
    s("Land- und Baumaschinenmechatroniker/-in"),
    s("Maßschneider/-in"),
    s("Mechatroniker/-in für Kältetechnik"),
    s("Tischler/-in"),
    s("Zweiradmechatroniker/-in"),
};
} // namespace

class tst_NameMatching : public QObject {
    Q_OBJECT

private slots:
    void folding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("upper case") << u"TISCHLER"_s << u"tischler"_s;
        QTest::newRow("umlauts written out") << s("Bäcker Böttcher Büro") << u"baecker boettcher buero"_s;
        QTest::newRow("capital umlauts") << s("ÄNDERUNG ÖL ÜBER") << u"aenderung oel ueber"_s;
        QTest::newRow("sharp s") << s("Maßschneider") << u"massschneider"_s;
        QTest::newRow("other accents dropped") << s("Façade Café") << u"facade cafe"_s;
        // An "ä" typed as "a" and a combining diaeresis (as some systems send it).
        QTest::newRow("decomposed umlaut") << QString(u"Ba\u0308cker"_s) << u"baecker"_s;
    }
    void folding() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldForMatching(text), folded);
    }

    // What the user types and the names it must find, in the order they are offered.
    void matches_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("exact") << s("Tischler/-in") << QStringList{s("Tischler/-in")};
        QTest::newRow("lower case") << u"tischler"_s << QStringList{s("Tischler/-in")};
        QTest::newRow("upper case") << u"TISCHLER"_s << QStringList{s("Tischler/-in")};
        QTest::newRow("part of a word, word starts first")
            << u"mechatron"_s
            << QStringList{s("Mechatroniker/-in für Kältetechnik"), s("Kraftfahrzeugmechatroniker/-in"),
                           s("Land- und Baumaschinenmechatroniker/-in"), s("Zweiradmechatroniker/-in")};
        QTest::newRow("middle of a word") << u"ischle"_s << QStringList{s("Tischler/-in")};
        QTest::newRow("umlaut typed") << s("bäck") << QStringList{s("Bäcker/-in")};
        QTest::newRow("ae for ä") << u"baeck"_s << QStringList{s("Bäcker/-in")};
        QTest::newRow("plain vowel for ä") << u"backer"_s << QStringList{s("Bäcker/-in")};
        QTest::newRow("oe for ö") << u"boettcher"_s << QStringList{s("Böttcher/-in")};
        QTest::newRow("ue for ü") << u"BUEROMANAGEMENT"_s
                                  << QStringList{s("Kaufmann/-frau für Büromanagement")};
        QTest::newRow("ss for ß") << u"massschn"_s << QStringList{s("Maßschneider/-in")};
        QTest::newRow("ß typed") << s("maß") << QStringList{s("Maßschneider/-in")};
        QTest::newRow("ue across words")
            << s("fuer kaelte") << QStringList{s("Mechatroniker/-in für Kältetechnik")};
        QTest::newRow("words in any order")
            << u"buero kaufmann"_s << QStringList{s("Kaufmann/-frau für Büromanagement")};
        QTest::newRow("blanks around") << u"  tischler  "_s << QStringList{s("Tischler/-in")};
        QTest::newRow("no match") << u"Kfz-Mechaniker"_s << QStringList();
        QTest::newRow("one word of two missing") << u"tischler holz"_s << QStringList();
        QTest::newRow("ae is no wildcard") << u"baek"_s << QStringList();
    }
    void matches() {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QCOMPARE(rankMatches(kNames, typed), expected);
        for (const QString& name : kNames)
            QCOMPARE(matchesTyped(name, typed), expected.contains(name));
    }

    void blankOffersEverything() {
        QCOMPARE(rankMatches(kNames, QString()), kNames);
        QCOMPARE(rankMatches(kNames, u"   "_s), kNames);
        QVERIFY(matchesTyped(s("Bäcker/-in"), QString()));
    }

    // Names that begin with the text come before those with a word beginning with it, and those
    // before the rest; within each group the list's order stays.
    void rankOrder() {
        const QStringList names = {u"Metallbauer/-in"_s, u"Anlagenmechaniker/-in"_s, u"Kfz-Mechaniker/-in"_s,
                                   u"Mechaniker/-in"_s, u"Zweiradmechaniker/-in"_s};
        QCOMPARE(rankMatches(names, u"mechan"_s),
                 (QStringList{u"Mechaniker/-in"_s, u"Kfz-Mechaniker/-in"_s, u"Anlagenmechaniker/-in"_s,
                              u"Zweiradmechaniker/-in"_s}));
    }

    void closest_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("gender form typed") << u"Tischlerin"_s << QStringList{s("Tischler/-in")};
        QTest::newRow("typo") << s("Bäker") << QStringList{s("Bäcker/-in")};
        QTest::newRow("written-out umlaut") << u"Baecker"_s << QStringList{s("Bäcker/-in")};
        QTest::newRow("word order") << s("Kauffrau für Büromanagement")
                                    << QStringList{s("Kaufmann/-frau für Büromanagement")};
        QTest::newRow("most alike first, at most three")
            << u"Kfz Mechatroniker"_s
            << QStringList{s("Mechatroniker/-in für Kältetechnik"), s("Zweiradmechatroniker/-in"),
                           s("Kraftfahrzeugmechatroniker/-in")};
        QTest::newRow("nothing alike") << u"Xylophon"_s << QStringList();
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("punctuation only") << u"/-,"_s << QStringList();
    }
    void closest() {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QCOMPARE(closestNames(kNames, typed), expected);
    }

    void similarityBounds() {
        QCOMPARE(nameSimilarity(s("Bäcker/-in"), u"BAECKER"_s), 1.0);
        QCOMPARE(nameSimilarity(u"Tischler"_s, u"Xylophon"_s), 0.0);
        const double typo = nameSimilarity(u"Tischler"_s, u"Tishler"_s);
        QVERIFY2(typo > 0.3 && typo < 1.0, qPrintable(QString::number(typo)));
        // Symmetric, so the order of the question plays no part.
        QCOMPARE(nameSimilarity(u"Tishler"_s, u"Tischler"_s), typo);
    }

    void countAndMinimum() {
        // Four of the names are mechatronics; asking for two gives the two best of them.
        const QStringList four = closestNames(kNames, u"mechatroniker"_s, 4);
        QCOMPARE(four.size(), 4);
        for (const QString& name : four)
            QVERIFY(name.contains(u"mechatroniker"_s, Qt::CaseInsensitive));
        QCOMPARE(closestNames(kNames, u"mechatroniker"_s, 2), four.mid(0, 2));
        QCOMPARE(closestNames(kNames, u"Tishler"_s, 3, 0.99), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_NameMatching)
#include "tst_NameMatching.moc"
