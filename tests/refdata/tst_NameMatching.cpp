// Finding listed names from typed text: case, word parts, umlaut spellings, female forms, search
// words, order of the matches and the closest names for a text that matches none.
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

// Names with the words people type for them, in the list's order.
const QList<SearchEntry> kEntries = {
    {s("Anlagenmechaniker/-in für Sanitär-, Heizungs- und Klimatechnik"), {u"SHK"_s, u"Installateur"_s}},
    {s("Bäcker/-in"), {}},
    {s("Bestattungsfachkraft"), {u"Bestatter"_s, u"Bestatterin"_s}},
    {s("Fachverkäufer/-in im Lebensmittelhandwerk"),
     {s("Bäckereifachverkäufer"), s("Metzgereifachverkäufer")}},
    {s("Fleischer/-in"), {u"Metzger"_s, u"Schlachter"_s}},
    {s("Friseur/-in"), {s("Frisör")}},
    {s("Kaufmann/-frau für Büromanagement"), {s("Kauffrau für Büromanagement")}},
    {s("Kraftfahrzeugmechatroniker/-in"), {u"Kfz"_s, u"Kfz-Mechatroniker"_s, u"Kfz-Mechaniker"_s}},
    {s("Medientechnologe/-technologin Druck"), {u"Drucker"_s}},
    {s("Tischler/-in"), {u"Schreiner"_s}},
    {s("Zimmerer/Zimmerin"), {u"Zimmermann"_s}},
};

QStringList rankedNames(const QString& typed) {
    QStringList names;
    for (const qsizetype at : rankEntries(kEntries, typed))
        names << kEntries.at(at).name;
    return names;
}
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

    // What people type, search words and female forms included, and what is offered, in order.
    void entries_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("female form") << s("Bäckerin")
                                     << QStringList{s("Bäcker/-in"),
                                                    s("Fachverkäufer/-in im Lebensmittelhandwerk")};
        QTest::newRow("female plural") << u"Tischlerinnen"_s << QStringList{s("Tischler/-in")};
        QTest::newRow("female form, upper case") << u"FRISEURIN"_s << QStringList{s("Friseur/-in")};
        QTest::newRow("female form, umlaut written out")
            << u"Fachverkaeuferin"_s << QStringList{s("Fachverkäufer/-in im Lebensmittelhandwerk")};
        QTest::newRow("female form being typed")
            << s("Bäckeri") << QStringList{s("Bäcker/-in"), s("Fachverkäufer/-in im Lebensmittelhandwerk")};
        QTest::newRow("female form of another stem")
            << u"Medientechnologin"_s << QStringList{s("Medientechnologe/-technologin Druck")};
        QTest::newRow("female form listed whole") << u"Zimmerin"_s << QStringList{s("Zimmerer/Zimmerin")};
        // The name has no female form "-in": only a search word finds it.
        QTest::newRow("female form only as search word")
            << u"Bestatterin"_s << QStringList{s("Bestattungsfachkraft")};
        QTest::newRow("no female ending for a name without one") << u"Kauffrauin"_s << QStringList();
        QTest::newRow("abbreviation")
            << u"shk"_s << QStringList{s("Anlagenmechaniker/-in für Sanitär-, Heizungs- und Klimatechnik")};
        // The whole search word "Kfz" before the names a search word merely begins with.
        QTest::newRow("abbreviation, then words beginning with it")
            << u"Kfz"_s << QStringList{s("Kraftfahrzeugmechatroniker/-in")};
        QTest::newRow("search word and female form")
            << u"Kfz-Mechatronikerin"_s << QStringList{s("Kraftfahrzeugmechatroniker/-in")};
        QTest::newRow("regional name") << u"Schreiner"_s << QStringList{s("Tischler/-in")};
        QTest::newRow("regional name, female form") << u"Schreinerin"_s << QStringList{s("Tischler/-in")};
        // "Metzger" is Fleischer/-in's search word whole, and only begins the shop assistant's.
        QTest::newRow("whole search word first")
            << u"metzger"_s
            << QStringList{s("Fleischer/-in"), s("Fachverkäufer/-in im Lebensmittelhandwerk")};
        QTest::newRow("whole name first")
            << s("bäcker") << QStringList{s("Bäcker/-in"), s("Fachverkäufer/-in im Lebensmittelhandwerk")};
        QTest::newRow("search word's umlaut written out") << u"Frisoerin"_s << QStringList{s("Friseur/-in")};
        QTest::newRow("words across name and search words")
            << s("Kauffrau Büro") << QStringList{s("Kaufmann/-frau für Büromanagement")};
        QTest::newRow("each word must be found") << u"Schreiner Kfz"_s << QStringList();
        QTest::newRow("part of a search word")
            << u"lateur"_s
            << QStringList{s("Anlagenmechaniker/-in für Sanitär-, Heizungs- und Klimatechnik")};
        // A stem of fewer than four letters would find nearly everything.
        QTest::newRow("short stem") << u"Kin"_s << QStringList();
    }
    void entries() {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QCOMPARE(rankedNames(typed), expected);
    }

    // A female form typed finds a name written with one, also through matchesTyped.
    void femaleFormMatches() {
        QVERIFY(matchesTyped(s("Bäcker/-in"), s("Bäckerin")));
        QVERIFY(matchesTyped(u"Zimmerer/Zimmerin"_s, u"Zimmererinnen"_s));
        QVERIFY(!matchesTyped(s("Kaufmann/-frau für Büromanagement"), u"Kaufmannin"_s));
        QVERIFY(!matchesTyped(u"Bestattungsfachkraft"_s, u"Bestattungsfachkraftin"_s));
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

    // An entry is as alike as its name or its most alike search word.
    void closestBySearchWord() {
        const QList<qsizetype> typo = closestEntries(kEntries, u"Schreinr"_s);
        QVERIFY(!typo.isEmpty());
        QCOMPARE(kEntries.at(typo.first()).name, s("Tischler/-in"));
        const QList<qsizetype> metzgerei = closestEntries(kEntries, u"Metzgerei"_s, 1);
        QCOMPARE(metzgerei.size(), 1);
        QCOMPARE(kEntries.at(metzgerei.first()).name, s("Fleischer/-in"));
        QCOMPARE(closestEntries(kEntries, u"Xylophon"_s), QList<qsizetype>());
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
