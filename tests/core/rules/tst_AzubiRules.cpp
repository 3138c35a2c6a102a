// The apprentice page's rules on plain values: forward checks with the representative's age
// rule, the date rewrite, the representative block's visibility and the town lookup.
#include "core/rules/AzubiRules.h"
#include "refdata/Dates.h"
#include "support/RulesFixture.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;

namespace {

const QDate kToday(2026, 3, 15);

struct Fixture : RulesFixture<AzubiRules> {
    explicit Fixture(const QString& mode = {}) : RulesFixture(makeAzubiRules, mode) { today = kToday; }
    bool blockVisible() {
        for (const QString& name : AzubiRules::representativeBlock()) {
            if (page().isVisible(name) != page().isVisible(AzubiRules::representativeBlock().first()))
                return false; // never half shown
        }
        return page().isVisible(s("txtAzubiGVName"));
    }
};

const QStringList kApprentice = {
    s("txtAzubiName=Muster"), s("txtAzubiVorname=Max"), s("txtAzubiStr=Hauptstraße"), s("txtAzubiNr=5"),
    s("txtAzubiPLZ=01067"),   s("txtAzubiOrt=Dresden"), s("txtAzubiGebD=15.03.2000"), s("optM=1"),
};
const QStringList kRepresentative = {
    s("txtAzubiGVName=Muster, Eva"), s("txtAzubiGVStr=Hauptstraße"), s("txtAzubiGVNr=5"),
    s("txtAzubiGVPLZ=01067"),        s("txtAzubiGVOrt=Dresden"),     s("txtAzubiGVTel=0351 123"),
};

const QString kApprenticePlz =
    s("Auszubildender - PLZ ungültig!\nPostleitzahl muss eine 5-stellige Zahl sein.");
const QString kRepName = s("'Name, Vorname gesetzlicher Vertreter' fehlt");
const QString kRepStreet = s("'Straße gesetzlicher Vertreter' fehlt");
const QString kRepNumber = s("'Hausnr. gesetzlicher Vertreter' fehlt");
const QString kRepPostcode = s("'PLZ' gesetzlicher Vertreter fehlt");
const QString kRepTown = s("'Ort' gesetzlicher Vertreter fehlt");
const QString kRepPhone = s("'Telefon' gesetzlicher Vertreter fehlt");
const QString kRepPlz =
    s("gesetzlicher Vertreter - PLZ ungültig!\nPostleitzahl muss eine 5-stellige Zahl sein.");
const QString kYear = s("'Geburtsdatum' Jahr korrekt?");
const QString kDateFormat =
    s("Datumsformat ungültig!\nDas Datumsfeld muss im Format tt.mm.jjjj ausgefüllt werden.");
const QStringList kAllRepLines = {kRepName, kRepStreet, kRepNumber, kRepPostcode,
                                  kRepTown, kRepPhone,  kRepPlz};

} // namespace

class tst_AzubiRules : public QObject {
    Q_OBJECT
private slots:
    void forwardChecks_data();
    void forwardChecks();
    void dateRewrite_data();
    void dateRewrite();
    void forwardAcceptedEmptiesAdultsRepresentative_data();
    void forwardAcceptedEmptiesAdultsRepresentative();
    void initialVisibility_data();
    void initialVisibility();
    void blockFollowsBirthDate();
    void activationUsesToday();
    void birthDateListener();
    void postcodeLeft_data();
    void postcodeLeft();
};

void tst_AzubiRules::forwardChecks_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QStringList>("expected");

    const QStringList allEmpty = {s("'Name' fehlt"),    s("'Vorname' fehlt"),      s("'Straße' fehlt"),
                                  s("'Hausnr.' fehlt"), s("'PLZ' fehlt"),          kApprenticePlz,
                                  s("'Ort' fehlt"),     s("'Geburtsdatum' fehlt"), s("'Geschlecht' fehlt")};
    const auto with = [](QStringList base, const QStringList& more) { return base + more; };

    QTest::newRow("all empty") << QString() << kToday << QStringList() << allEmpty;
    QTest::newRow("all empty, intern") << s("intern") << kToday << QStringList() << allEmpty;
    QTest::newRow("adult, complete") << QString() << kToday << kApprentice << QStringList();
    QTest::newRow("female") << QString() << kToday << with(kApprentice, {s("optM=0"), s("optW=1")})
                            << QStringList();
    QTest::newRow("no gender") << QString() << kToday << with(kApprentice, {s("optM=0")})
                               << QStringList{s("'Geschlecht' fehlt")};
    QTest::newRow("blanks count as filled")
        << QString() << kToday
        << with(kApprentice, {s("txtAzubiName= "), s("txtAzubiVorname= "), s("txtAzubiOrt= ")})
        << QStringList();
    QTest::newRow("empty postcode: missing and invalid")
        << QString() << kToday << with(kApprentice, {s("txtAzubiPLZ=")})
        << QStringList{s("'PLZ' fehlt"), kApprenticePlz};
    QTest::newRow("postcode 4 digits")
        << QString() << kToday << with(kApprentice, {s("txtAzubiPLZ=0106")}) << QStringList{kApprenticePlz};

    // Age boundaries against today 15.03.2026.
    QTest::newRow("exactly 18: no representative")
        << QString() << kToday << with(kApprentice, {s("txtAzubiGebD=15.03.2008")}) << QStringList();
    QTest::newRow("one day later, 17: representative required")
        << QString() << kToday << with(kApprentice, {s("txtAzubiGebD=16.03.2008")}) << kAllRepLines;
    QTest::newRow("17, representative complete")
        << QString() << kToday << with(kApprentice, with({s("txtAzubiGebD=16.03.2008")}, kRepresentative))
        << QStringList();
    QTest::newRow("17, ruva: telephone required")
        << s("ruva") << kToday
        << with(kApprentice,
                with({s("txtAzubiGebD=16.03.2008")}, with(kRepresentative, {s("txtAzubiGVTel=")})))
        << QStringList{kRepPhone};
    QTest::newRow("17, intern: telephone optional")
        << s("intern") << kToday
        << with(kApprentice,
                with({s("txtAzubiGebD=16.03.2008")}, with(kRepresentative, {s("txtAzubiGVTel=")})))
        << QStringList();
    QTest::newRow("17, intern, nothing entered")
        << s("intern") << kToday << with(kApprentice, {s("txtAzubiGebD=16.03.2008")})
        << QStringList{kRepName, kRepStreet, kRepNumber, kRepPostcode, kRepTown, kRepPlz};
    QTest::newRow("17, representative postcode 4 digits")
        << QString() << kToday
        << with(kApprentice,
                with({s("txtAzubiGebD=16.03.2008")}, with(kRepresentative, {s("txtAzubiGVPLZ=0106")})))
        << QStringList{kRepPlz};
    QTest::newRow("adult, representative postcode invalid: not checked")
        << QString() << kToday << with(kApprentice, {s("txtAzubiGVPLZ=12")}) << QStringList();
    QTest::newRow("29 February, turns 18 on 28 February")
        << QString() << QDate(2026, 2, 28) << with(kApprentice, {s("txtAzubiGebD=29.02.2008")})
        << QStringList();
    QTest::newRow("29 February, still 17 on 27 February")
        << QString() << QDate(2026, 2, 27) << with(kApprentice, {s("txtAzubiGebD=29.02.2008")})
        << kAllRepLines;

    // Plausibility of the year.
    QTest::newRow("12 years ago") << QString() << kToday << with(kApprentice, {s("txtAzubiGebD=15.03.2014")})
                                  << with(kAllRepLines, {kYear});
    QTest::newRow("12 years ago, representative complete")
        << QString() << kToday << with(kApprentice, with({s("txtAzubiGebD=15.03.2014")}, kRepresentative))
        << QStringList{kYear};
    QTest::newRow("13 today") << QString() << kToday
                              << with(kApprentice, with({s("txtAzubiGebD=15.03.2013")}, kRepresentative))
                              << QStringList();
    QTest::newRow("110 and 364 days")
        << QString() << kToday << with(kApprentice, {s("txtAzubiGebD=16.03.1915")}) << QStringList();
    QTest::newRow("111") << QString() << kToday << with(kApprentice, {s("txtAzubiGebD=15.03.1915")})
                         << QStringList{kYear};
    QTest::newRow("born in the future")
        << QString() << kToday << with(kApprentice, with({s("txtAzubiGebD=01.01.2030")}, kRepresentative))
        << QStringList{kYear};

    // Unreadable dates: no representative or year checks.
    QTest::newRow("31.02.1990") << QString() << kToday << with(kApprentice, {s("txtAzubiGebD=31.02.1990")})
                                << QStringList{kDateFormat};
    QTest::newRow("31.02.2014, would be a minor")
        << QString() << kToday << with(kApprentice, {s("txtAzubiGebD=31.02.2014")})
        << QStringList{kDateFormat};
    QTest::newRow("text") << QString() << kToday << with(kApprentice, {s("txtAzubiGebD=gestern")})
                          << QStringList{kDateFormat};

    QTest::newRow("order of everything")
        << QString() << kToday
        << QStringList{s("txtAzubiVorname=Max"), s("txtAzubiStr=Weg"), s("txtAzubiNr=1"),
                       s("txtAzubiPLZ=123"),     s("txtAzubiOrt=Ort"), s("txtAzubiGebD=1.1.14"),
                       s("txtAzubiGVName=Eva")}
        << QStringList{s("'Name' fehlt"),
                       kApprenticePlz,
                       s("'Geschlecht' fehlt"),
                       kRepStreet,
                       kRepNumber,
                       kRepPostcode,
                       kRepTown,
                       kRepPhone,
                       kRepPlz,
                       kYear};
}

void tst_AzubiRules::forwardChecks() {
    QFETCH(QString, mode);
    QFETCH(QDate, today);
    QFETCH(QStringList, assignments);
    QFETCH(QStringList, expected);
    Fixture f(mode);
    f.today = today;
    QVERIFY(f.rules);
    f.set(assignments);
    QCOMPARE(f.rules->forwardChecks(), expected);
    QCOMPARE(f.rules->forwardChecks(), expected);
}

void tst_AzubiRules::dateRewrite_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short year of the last century") << s("1.2.90") << s("01.02.1990");
    QTest::newRow("short year of this century") << s("5.6.07") << s("05.06.2007");
    QTest::newRow("four-digit year") << s("1.2.1990") << s("01.02.1990");
    QTest::newRow("blanks around") << s(" 01.02.1990 ") << s("01.02.1990");
    QTest::newRow("already in form") << s("24.12.1999") << s("24.12.1999");
    QTest::newRow("no date: kept") << s("31.02.1990") << s("31.02.1990");
    QTest::newRow("empty: kept") << QString() << QString();
}

void tst_AzubiRules::dateRewrite() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Fixture f;
    f.set(kApprentice);
    f.page().setText(s("txtAzubiGebD"), typed);
    f.rules->forwardChecks();
    QCOMPARE(f.page().text(s("txtAzubiGebD")), shown);
}

void tst_AzubiRules::forwardAcceptedEmptiesAdultsRepresentative_data() {
    QTest::addColumn<QString>("birthDate");
    QTest::addColumn<bool>("kept");
    QTest::newRow("exactly 18") << s("15.03.2008") << false;
    QTest::newRow("adult, short form") << s("1.2.90") << false;
    QTest::newRow("17") << s("16.03.2008") << true;
}

void tst_AzubiRules::forwardAcceptedEmptiesAdultsRepresentative() {
    QFETCH(QString, birthDate);
    QFETCH(bool, kept);
    Fixture f;
    f.set(kApprentice + kRepresentative);
    f.page().setText(s("txtAzubiGebD"), birthDate);
    QCOMPARE(f.rules->forwardChecks(), QStringList());
    f.rules->forwardAccepted();
    for (const QString& a : kRepresentative) {
        const auto [name, value] = splitAssignment(a);
        QCOMPARE(f.page().text(name), kept ? value : QString());
    }
    // The apprentice's own fields stay.
    QCOMPARE(f.page().text(s("txtAzubiName")), s("Muster"));
    QCOMPARE(f.page().text(s("txtAzubiStr")), s("Hauptstraße"));
}

void tst_AzubiRules::initialVisibility_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("birthPlace");
    QTest::newRow("normal") << QString() << false;
    QTest::newRow("ruva") << s("ruva") << true;
    QTest::newRow("intern") << s("intern") << false;
    QTest::newRow("ruvaintern") << s("ruvaintern") << false;
}

void tst_AzubiRules::initialVisibility() {
    QFETCH(QString, mode);
    QFETCH(bool, birthPlace);
    Fixture f(mode);
    QCOMPARE(AzubiRules::representativeBlock().size(), 13);
    for (const QString& name : AzubiRules::representativeBlock())
        QVERIFY2(!f.page().isVisible(name), qPrintable(name));
    QCOMPARE(f.page().isVisible(s("txtAzubiGebO")), birthPlace);
    QCOMPARE(f.page().isVisible(s("Label6")), birthPlace);
}

void tst_AzubiRules::blockFollowsBirthDate() {
    Fixture f;
    const auto typeDate = [&f](const char* text) { f.page().setText(s("txtAzubiGebD"), s(text)); };
    typeDate("16.03.2008");
    QVERIFY(f.blockVisible());
    typeDate("15.03.2008");
    QVERIFY(!f.blockVisible());
    typeDate("1.1.10");
    QVERIFY(f.blockVisible());
    // Half-typed or unreadable dates leave the block as it is.
    typeDate("1.1.");
    QVERIFY(f.blockVisible());
    typeDate("31.02.1990");
    QVERIFY(f.blockVisible());
    typeDate("");
    QVERIFY(f.blockVisible());
    typeDate("1.1.1990");
    QVERIFY(!f.blockVisible());
    typeDate("xx");
    QVERIFY(!f.blockVisible());
}

void tst_AzubiRules::activationUsesToday() {
    Fixture f;
    f.page().setText(s("txtAzubiGebD"), s("16.03.2008"));
    QVERIFY(f.blockVisible());
    f.today = QDate(2026, 3, 16); // the 18th birthday
    QVERIFY(f.blockVisible());
    f.rules->activated();
    QVERIFY(!f.blockVisible());
    f.today = QDate(2026, 3, 15);
    f.rules->activated();
    QVERIFY(f.blockVisible());
}

void tst_AzubiRules::birthDateListener() {
    Fixture f;
    QList<QDate> seen;
    f.rules->setBirthDateListener([&seen](const QDate& d) { seen.append(d); });
    f.page().setText(s("txtAzubiGebD"), s("3.4.05"));
    f.page().setText(s("txtAzubiGebD"), s("31.02.2005"));
    f.page().setText(s("txtAzubiGebD"), QString());
    f.rules->activated();
    f.page().setText(s("txtAzubiGebD"), s("01.01.1980"));
    QCOMPARE(seen, (QList<QDate>{QDate(2005, 4, 3), QDate(1980, 1, 1)}));
}

void tst_AzubiRules::postcodeLeft_data() {
    QTest::addColumn<QString>("postcodeField");
    QTest::addColumn<QString>("townField");
    QTest::addColumn<QString>("postcode");
    QTest::addColumn<QString>("town");
    QTest::newRow("apprentice, known") << s("txtAzubiPLZ") << s("txtAzubiOrt") << s("01067") << s("Dresden");
    QTest::newRow("apprentice, 4 digits") << s("txtAzubiPLZ") << s("txtAzubiOrt") << s("0106") << QString();
    QTest::newRow("representative, known")
        << s("txtAzubiGVPLZ") << s("txtAzubiGVOrt") << s("80331") << s("München");
    QTest::newRow("representative, empty")
        << s("txtAzubiGVPLZ") << s("txtAzubiGVOrt") << QString() << QString();
}

void tst_AzubiRules::postcodeLeft() {
    QFETCH(QString, postcodeField);
    QFETCH(QString, townField);
    QFETCH(QString, postcode);
    QFETCH(QString, town);
    ShippedPostcodes plz;
    QVERIFY2(plz.sink.messages.isEmpty(), qPrintable(plz.sink.texts().join(u'\n')));

    Fixture f;
    f.page().setText(s("txtAzubiOrt"), s("vorher"));
    f.page().setText(s("txtAzubiGVOrt"), s("vorher"));
    f.page().setText(postcodeField, postcode);
    f.rules->postcodeLeft(postcodeField);
    QCOMPARE(f.page().text(townField), town);
    const QString other = townField == s("txtAzubiOrt") ? s("txtAzubiGVOrt") : s("txtAzubiOrt");
    QCOMPARE(f.page().text(other), s("vorher"));
}

QTEST_GUILESS_MAIN(tst_AzubiRules)
#include "tst_AzubiRules.moc"
