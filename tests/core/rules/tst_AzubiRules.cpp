// The apprentice page's rules on plain values: forward checks with the representative's age
// rule, the date rewrite, the representative block's visibility and the town lookup.
#include "core/rules/AzubiRules.h"
#include "refdata/Dates.h"
#include "support/RulesFixture.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// Reference day that every age boundary in the rows is measured against. Rows that need another
// day pass their own, and forwardChecks copies it into the fixture after construction.
const QDate kToday(2026, 3, 15);

// Wraps RulesFixture for the apprentice rules, built by makeAzubiRules in the given mode. It pins
// today to kToday so age results never depend on the real clock.
struct Fixture : RulesFixture<AzubiRules> {
    explicit Fixture(const QString& mode = {}) : RulesFixture(makeAzubiRules, mode) { today = kToday; }
    // Reports whether the whole representative block is shown. It returns false as soon as any
    // name's visibility differs from that of the block's first name. Otherwise it returns the
    // visibility of txtAzubiGVName, which then stands for the whole block.
    bool blockVisible() {
        for (const QString& name : AzubiRules::representativeBlock()) {
            if (page().isVisible(name) != page().isVisible(AzubiRules::representativeBlock().first()))
                return false; // never half shown
        }
        // Only reached when every member of the block agrees, so this one name decides the result.
        return page().isVisible(u"txtAzubiGVName"_s);
    }
};

// A complete adult apprentice as "field=value" assignments for f.set. The birth date lies far more
// than eighteen years before kToday, and optM ticks a gender, so these assignments alone raise no
// lines under the older checks.
const QStringList kApprentice = {
    u"txtAzubiName=Muster"_s, u"txtAzubiVorname=Max"_s, u"txtAzubiStr=Hauptstraße"_s, u"txtAzubiNr=5"_s,
    u"txtAzubiPLZ=01067"_s,   u"txtAzubiOrt=Dresden"_s, u"txtAzubiGebD=15.03.2000"_s, u"optM=1"_s,
};
// A complete first legal representative. Rows add it when the birth date makes the apprentice a
// minor. Later rows override single entries, because a later assignment to the same field replaces
// an earlier one.
const QStringList kRepresentative = {
    u"txtAzubiGVName=Muster, Eva"_s, u"txtAzubiGVStr=Hauptstraße"_s, u"txtAzubiGVNr=5"_s,
    u"txtAzubiGVPLZ=01067"_s,        u"txtAzubiGVOrt=Dresden"_s,     u"txtAzubiGVTel=0351 123"_s,
};

// Expected message texts, compared verbatim with what forwardChecks returns. Any change of wording
// or line break in the rules has to be mirrored here.
const QString kApprenticePlz =
    u"Auszubildender - PLZ ungültig!\nPostleitzahl muss eine 5-stellige Zahl sein."_s;
const QString kRepName = u"'Name, Vorname gesetzlicher Vertreter' fehlt"_s;
const QString kRepStreet = u"'Straße gesetzlicher Vertreter' fehlt"_s;
const QString kRepNumber = u"'Hausnr. gesetzlicher Vertreter' fehlt"_s;
const QString kRepPostcode = u"'PLZ' gesetzlicher Vertreter fehlt"_s;
const QString kRepTown = u"'Ort' gesetzlicher Vertreter fehlt"_s;
const QString kRepPhone = u"'Telefon' gesetzlicher Vertreter fehlt"_s;
const QString kRepPlz =
    u"gesetzlicher Vertreter - PLZ ungültig!\nPostleitzahl muss eine 5-stellige Zahl sein."_s;
const QString kYear = u"'Geburtsdatum' Jahr korrekt?"_s;
const QString kDateFormat =
    u"'Geburtsdatum': Datumsformat ungültig!\nDas Feld muss im Format tt.mm.jjjj ausgefüllt werden."_s;
// The seven representative lines in the order they are reported for a minor whose representative
// fields are all empty, in the default mode.
const QStringList kAllRepLines = {kRepName, kRepStreet, kRepNumber, kRepPostcode,
                                  kRepTown, kRepPhone,  kRepPlz};

} // namespace

// Qt Test class. Each private slot is a test function, and a slot ending in _data supplies the
// rows that the slot of the same name without it runs once per row.
class tst_AzubiRules : public QObject {
    Q_OBJECT
private slots:
    void forwardChecks_data();
    void forwardChecks();
    void contactsUnderCurrentLaw_data();
    void contactsUnderCurrentLaw();
    void secondRepresentativeFollowsApprenticeAddress();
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

// Each row gives the mode, the day taken as today, "field=value" assignments and the exact,
// ordered list of messages forwardChecks must return.
void tst_AzubiRules::forwardChecks_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QStringList>("expected");

    // Every line an empty page yields, in report order. An empty postcode gives both the missing
    // line and the invalid-postcode line.
    const QStringList allEmpty = {u"'Name' fehlt"_s,    u"'Vorname' fehlt"_s,      u"'Straße' fehlt"_s,
                                  u"'Hausnr.' fehlt"_s, u"'PLZ' fehlt"_s,          kApprenticePlz,
                                  u"'Ort' fehlt"_s,     u"'Geburtsdatum' fehlt"_s, u"'Geschlecht' fehlt"_s};
    // Appends the extra assignments, so they override the base for the same field;
    // with(kApprentice, {"optM=0"}) unticks the gender.
    const auto with = [](QStringList base, const QStringList& more) { return base + more; };

    // Both rows expect the same nine lines, so the intern mode changes nothing about the
    // apprentice's own fields.
    QTest::newRow("all empty") << QString() << kToday << QStringList() << allEmpty;
    QTest::newRow("all empty, intern") << u"intern"_s << kToday << QStringList() << allEmpty;
    QTest::newRow("adult, complete") << QString() << kToday << kApprentice << QStringList();
    QTest::newRow("female") << QString() << kToday << with(kApprentice, {u"optM=0"_s, u"optW=1"_s})
                            << QStringList();
    QTest::newRow("no gender") << QString() << kToday << with(kApprentice, {u"optM=0"_s})
                               << QStringList{u"'Geschlecht' fehlt"_s};
    // A single blank counts as filled for the name and town fields, so nothing is trimmed before
    // the missing-field checks.
    QTest::newRow("blanks count as filled")
        << QString() << kToday
        << with(kApprentice, {u"txtAzubiName= "_s, u"txtAzubiVorname= "_s, u"txtAzubiOrt= "_s})
        << QStringList();
    // Emptiness and format are checked separately, and both lines come back in that order.
    QTest::newRow("empty postcode: missing and invalid")
        << QString() << kToday << with(kApprentice, {u"txtAzubiPLZ="_s})
        << QStringList{u"'PLZ' fehlt"_s, kApprenticePlz};
    QTest::newRow("postcode 4 digits")
        << QString() << kToday << with(kApprentice, {u"txtAzubiPLZ=0106"_s}) << QStringList{kApprenticePlz};

    // Age boundaries against today 15.03.2026.
    QTest::newRow("exactly 18: no representative")
        << QString() << kToday << with(kApprentice, {u"txtAzubiGebD=15.03.2008"_s}) << QStringList();
    // One day later than the eighteenth-birthday boundary, the apprentice is still seventeen on
    // kToday. All seven representative lines then follow the apprentice's (empty) list.
    QTest::newRow("one day later, 17: representative required")
        << QString() << kToday << with(kApprentice, {u"txtAzubiGebD=16.03.2008"_s}) << kAllRepLines;
    // With the representative complete, the minor raises nothing.
    QTest::newRow("17, representative complete")
        << QString() << kToday << with(kApprentice, with({u"txtAzubiGebD=16.03.2008"_s}, kRepresentative))
        << QStringList();
    // In ruva mode an empty representative phone is reported, overriding the phone from
    // kRepresentative.
    QTest::newRow("17, ruva: telephone required")
        << u"ruva"_s << kToday
        << with(kApprentice,
                with({u"txtAzubiGebD=16.03.2008"_s}, with(kRepresentative, {u"txtAzubiGVTel="_s})))
        << QStringList{kRepPhone};
    // The same empty phone raises nothing in intern mode.
    QTest::newRow("17, intern: telephone optional")
        << u"intern"_s << kToday
        << with(kApprentice,
                with({u"txtAzubiGebD=16.03.2008"_s}, with(kRepresentative, {u"txtAzubiGVTel="_s})))
        << QStringList();
    // In intern mode an empty representative block gives six lines: every representative line
    // except kRepPhone.
    QTest::newRow("17, intern, nothing entered")
        << u"intern"_s << kToday << with(kApprentice, {u"txtAzubiGebD=16.03.2008"_s})
        << QStringList{kRepName, kRepStreet, kRepNumber, kRepPostcode, kRepTown, kRepPlz};
    // With everything else filled, only the representative's postcode format fails.
    QTest::newRow("17, representative postcode 4 digits")
        << QString() << kToday
        << with(kApprentice,
                with({u"txtAzubiGebD=16.03.2008"_s}, with(kRepresentative, {u"txtAzubiGVPLZ=0106"_s})))
        << QStringList{kRepPlz};
    // For an adult the representative fields are not checked at all, even an invalid postcode in
    // them.
    QTest::newRow("adult, representative postcode invalid: not checked")
        << QString() << kToday << with(kApprentice, {u"txtAzubiGVPLZ=12"_s}) << QStringList();
    // For a leap-day birth date in a year whose February has no 29th, the eighteenth birthday
    // counts as reached on the 28th. The next row shows the day before that still counts as a
    // minor.
    QTest::newRow("29 February, turns 18 on 28 February")
        << QString() << QDate(2026, 2, 28) << with(kApprentice, {u"txtAzubiGebD=29.02.2008"_s})
        << QStringList();
    QTest::newRow("29 February, still 17 on 27 February")
        << QString() << QDate(2026, 2, 27) << with(kApprentice, {u"txtAzubiGebD=29.02.2008"_s})
        << kAllRepLines;

    // Plausibility of the year.
    QTest::newRow("12 years ago") << QString() << kToday << with(kApprentice, {u"txtAzubiGebD=15.03.2014"_s})
                                  << with(kAllRepLines, {kYear});
    // The year check runs independently of the representative. A twelve-year-old with a complete
    // representative still gets kYear, and without one kYear comes after the representative lines.
    QTest::newRow("12 years ago, representative complete")
        << QString() << kToday << with(kApprentice, with({u"txtAzubiGebD=15.03.2014"_s}, kRepresentative))
        << QStringList{kYear};
    // Turning thirteen exactly on kToday passes, so the lower bound of the year check lies between
    // twelve and thirteen.
    QTest::newRow("13 today") << QString() << kToday
                              << with(kApprentice, with({u"txtAzubiGebD=15.03.2013"_s}, kRepresentative))
                              << QStringList();
    // One day short of 111 years passes, while exactly 111 in the next row gets kYear.
    QTest::newRow("110 and 364 days")
        << QString() << kToday << with(kApprentice, {u"txtAzubiGebD=16.03.1915"_s}) << QStringList();
    QTest::newRow("111") << QString() << kToday << with(kApprentice, {u"txtAzubiGebD=15.03.1915"_s})
                         << QStringList{kYear};
    // A birth date after today fails the year check.
    QTest::newRow("born in the future")
        << QString() << kToday << with(kApprentice, with({u"txtAzubiGebD=01.01.2030"_s}, kRepresentative))
        << QStringList{kYear};

    // Unreadable dates: no representative or year checks.
    QTest::newRow("31.02.1990") << QString() << kToday << with(kApprentice, {u"txtAzubiGebD=31.02.1990"_s})
                                << QStringList{kDateFormat};
    // An impossible calendar date gives only kDateFormat. Since no date is read, neither the
    // age-dependent representative lines nor the year check run, even when the digits would
    // describe a minor.
    QTest::newRow("31.02.2014, would be a minor")
        << QString() << kToday << with(kApprentice, {u"txtAzubiGebD=31.02.2014"_s})
        << QStringList{kDateFormat};
    // Text that is no date at all is treated like an impossible date.
    QTest::newRow("text") << QString() << kToday << with(kApprentice, {u"txtAzubiGebD=gestern"_s})
                          << QStringList{kDateFormat};

    // Fixes the overall order: apprentice missing and postcode lines, then gender, then
    // representative lines, then kYear last. kRepName is absent because the representative's name
    // is set. The short date is read with a two-digit year in this century, which makes the
    // apprentice both a minor and too young.
    QTest::newRow("order of everything")
        << QString() << kToday
        << QStringList{u"txtAzubiVorname=Max"_s, u"txtAzubiStr=Weg"_s, u"txtAzubiNr=1"_s,
                       u"txtAzubiPLZ=123"_s,     u"txtAzubiOrt=Ort"_s, u"txtAzubiGebD=1.1.14"_s,
                       u"txtAzubiGVName=Eva"_s}
        << QStringList{u"'Name' fehlt"_s,
                       kApprenticePlz,
                       u"'Geschlecht' fehlt"_s,
                       kRepStreet,
                       kRepNumber,
                       kRepPostcode,
                       kRepTown,
                       kRepPhone,
                       kRepPlz,
                       kYear};
}

// Each row runs on a fresh Fixture. Setting today after construction replaces the constructor's
// kToday for this row.
void tst_AzubiRules::forwardChecks() {
    QFETCH(QString, mode);
    QFETCH(QDate, today);
    QFETCH(QStringList, assignments);
    QFETCH(QStringList, expected);
    Fixture f(mode);
    f.today = today;
    // Stops early if makeAzubiRules produced no rules object for this mode.
    QVERIFY(f.rules);
    // A contract that started before August 2024 keeps the checks it had.
    f.pages.page(3).setText(u"txtV1von"_s, u"01.08.2023"_s);
    f.set(assignments);
    // The first call may also rewrite the birth-date field (see dateRewrite).
    QCOMPARE(f.rules->forwardChecks(), expected);
    // A second call must return the same list, so no messages accumulate between calls and the
    // rewritten date still reads the same.
    QCOMPARE(f.rules->forwardChecks(), expected);
}

// Each row puts a contract start into txtV1von on page 3. Starts under the current law add contact
// checks for the apprentice and the representatives.
void tst_AzubiRules::contactsUnderCurrentLaw_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QStringList>("expected");
    const QString noContact = u"'Telefon' oder 'E-Mail' des Auszubildenden fehlt"_s;
    const QString rep1 = u"'Telefon' oder 'E-Mail' gesetzliche(r) Vertreter/in 1 fehlt"_s;
    const QString rep2Name = u"'Name, Vorname' gesetzliche(r) Vertreter/in 2 fehlt"_s;
    const QString rep2Address = u"Anschrift gesetzliche(r) Vertreter/in 2 unvollständig"_s;
    const QString rep2Contact = u"'Telefon' oder 'E-Mail' gesetzliche(r) Vertreter/in 2 fehlt"_s;
    const QStringList adult = kApprentice;
    // A minor with a phone, so the apprentice's own contact check passes and only the
    // representative rules matter.
    const QStringList minor =
        kApprentice + QStringList{u"txtAzubiGebD=16.03.2008"_s, u"txtAzubiTel=0351 1"_s};
    // A complete second representative whose only contact is an e-mail address.
    const QStringList second = {
        u"txtAzubiGV2Name=Muster, Jan"_s, u"txtAzubiGV2Str=Nebenweg"_s, u"txtAzubiGV2Nr=2"_s,
        u"txtAzubiGV2PLZ=01069"_s,        u"txtAzubiGV2Ort=Dresden"_s,  u"txtAzubiGV2EMail=jan@example.de"_s};
    QTest::newRow("adult without phone or e-mail")
        << QString() << "01.08.2026" << adult << QStringList{noContact};
    QTest::newRow("adult with e-mail only")
        << QString() << "01.08.2026" << (adult + QStringList{u"txtAzubiEMail=max@example.de"_s})
        << QStringList();
    QTest::newRow("adult with phone only")
        << QString() << "01.08.2026" << (adult + QStringList{u"txtAzubiTel=0351 1"_s}) << QStringList();
    // With the older start, an adult without phone or e-mail raises nothing.
    QTest::newRow("started 2023: not asked") << QString() << "01.08.2023" << adult << QStringList();
    // An empty start is taken as a contract made today, so the current checks apply.
    QTest::newRow("no start: a contract made today") << QString() << "" << adult << QStringList{noContact};
    QTest::newRow("minor, representative with phone")
        << QString() << "01.08.2026" << (minor + kRepresentative) << QStringList();
    // An e-mail address replaces the phone as the representative's contact.
    QTest::newRow("minor, representative with e-mail instead of phone")
        << QString() << "01.08.2026"
        << (minor + kRepresentative + QStringList{u"txtAzubiGVTel="_s, u"txtAzubiGVEMail=eva@example.de"_s})
        << QStringList();
    QTest::newRow("minor, representative unreachable")
        << QString() << "01.08.2026" << (minor + kRepresentative + QStringList{u"txtAzubiGVTel="_s})
        << QStringList{rep1};
    // Unlike the phone under the older checks, intern mode still requires a contact here.
    QTest::newRow("minor, representative unreachable, intern mode")
        << u"intern"_s << "01.08.2026" << (minor + kRepresentative + QStringList{u"txtAzubiGVTel="_s})
        << QStringList{rep1};
    QTest::newRow("minor, second representative complete")
        << QString() << "01.08.2026" << (minor + kRepresentative + second) << QStringList();
    // Naming the second representative is enough to bring in the checks on its address and
    // contact. A second representative who is left out entirely raises nothing.
    QTest::newRow("minor, second representative named only")
        << QString() << "01.08.2026"
        << (minor + kRepresentative + QStringList{u"txtAzubiGV2Name=Muster, Jan"_s})
        << QStringList{rep2Address, rep2Contact};
    // With the name emptied and everything else filled, only the name line comes back.
    QTest::newRow("minor, second representative without name")
        << QString() << "01.08.2026"
        << (minor + kRepresentative + second + QStringList{u"txtAzubiGV2Name="_s}) << QStringList{rep2Name};
    // The second representative's postcode is checked for format with its own message.
    QTest::newRow("minor, second representative's postcode")
        << QString() << "01.08.2026"
        << (minor + kRepresentative + second + QStringList{u"txtAzubiGV2PLZ=1069"_s})
        << QStringList{
               u"gesetzliche(r) Vertreter/in 2 - PLZ ungültig!\nPostleitzahl muss eine 5-stellige Zahl "
               u"sein."_s};
}

// No today is set, so kToday from the constructor applies.
void tst_AzubiRules::contactsUnderCurrentLaw() {
    QFETCH(QString, mode);
    QFETCH(QString, start);
    QFETCH(QStringList, assignments);
    QFETCH(QStringList, expected);
    Fixture f(mode);
    f.pages.page(3).setText(u"txtV1von"_s, start);
    f.set(assignments);
    QCOMPARE(f.rules->forwardChecks(), expected);
}

// Ticked, the second representative's address is the apprentice's and follows it.
void tst_AzubiRules::secondRepresentativeFollowsApprenticeAddress() {
    // Default mode, today pinned to kToday.
    Fixture f;
    f.set(kApprentice);
    // Pre-fills a different street, to prove that ticking overwrites it rather than filling an
    // empty field.
    f.page().setText(u"txtAzubiGV2Str"_s, u"Alt"_s);
    // Ticking copies street, number, postcode and town from the apprentice, and disables the
    // street field.
    f.page().setState(u"chkGV2Anschrift"_s, 1);
    QCOMPARE(f.page().text(u"txtAzubiGV2Str"_s), u"Hauptstraße"_s);
    QCOMPARE(f.page().text(u"txtAzubiGV2Nr"_s), u"5"_s);
    QCOMPARE(f.page().text(u"txtAzubiGV2PLZ"_s), u"01067"_s);
    QCOMPARE(f.page().text(u"txtAzubiGV2Ort"_s), u"Dresden"_s);
    QVERIFY(!f.page().isEnabled(u"txtAzubiGV2Str"_s));
    // While ticked, a change to the apprentice's town is mirrored at once.
    f.page().setText(u"txtAzubiOrt"_s, u"Pirna"_s);
    QCOMPARE(f.page().text(u"txtAzubiGV2Ort"_s), u"Pirna"_s);
    // Unticking re-enables the field and stops the mirroring, but keeps the copied values.
    f.page().setState(u"chkGV2Anschrift"_s, 0);
    QVERIFY(f.page().isEnabled(u"txtAzubiGV2Str"_s));
    f.page().setText(u"txtAzubiOrt"_s, u"Meißen"_s);
    QCOMPARE(f.page().text(u"txtAzubiGV2Ort"_s), u"Pirna"_s); // no longer in step
}

// What the birth-date field shows after forwardChecks, for each typed text. Short forms are
// padded, and two-digit years fall into either century (90 gives 1990, 07 gives 2007). Surrounding
// blanks are trimmed, while an impossible date or empty text stays as typed.
void tst_AzubiRules::dateRewrite_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short year of the last century") << u"1.2.90"_s << u"01.02.1990"_s;
    QTest::newRow("short year of this century") << u"5.6.07"_s << u"05.06.2007"_s;
    QTest::newRow("four-digit year") << u"1.2.1990"_s << u"01.02.1990"_s;
    QTest::newRow("blanks around") << u" 01.02.1990 "_s << u"01.02.1990"_s;
    QTest::newRow("already in form") << u"24.12.1999"_s << u"24.12.1999"_s;
    QTest::newRow("no date: kept") << u"31.02.1990"_s << u"31.02.1990"_s;
    QTest::newRow("empty: kept") << QString() << QString();
}

// The rewrite happens inside forwardChecks, whose messages are ignored here. kApprentice is set
// first so the other fields are filled.
void tst_AzubiRules::dateRewrite() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Fixture f;
    f.set(kApprentice);
    f.page().setText(u"txtAzubiGebD"_s, typed);
    f.rules->forwardChecks();
    QCOMPARE(f.page().text(u"txtAzubiGebD"_s), shown);
}

// kept says whether the representative's entries survive forwardAccepted. They do only when the
// birth date makes the apprentice a minor on kToday.
void tst_AzubiRules::forwardAcceptedEmptiesAdultsRepresentative_data() {
    QTest::addColumn<QString>("birthDate");
    QTest::addColumn<bool>("kept");
    QTest::newRow("exactly 18") << u"15.03.2008"_s << false;
    QTest::newRow("adult, short form") << u"1.2.90"_s << false;
    QTest::newRow("17") << u"16.03.2008"_s << true;
}

// The checks must pass first; the apprentice e-mail satisfies the contact check that an empty
// start brings in. More representative fields are filled after the checks, to show that
// forwardAccepted clears those too, including the second representative's phone.
void tst_AzubiRules::forwardAcceptedEmptiesAdultsRepresentative() {
    QFETCH(QString, birthDate);
    QFETCH(bool, kept);
    Fixture f;
    f.set(kApprentice + kRepresentative + QStringList{u"txtAzubiEMail=max@example.de"_s});
    f.page().setText(u"txtAzubiGebD"_s, birthDate);
    QCOMPARE(f.rules->forwardChecks(), QStringList());
    f.page().setText(u"txtAzubiGVEMail"_s, u"eva@example.de"_s);
    f.page().setText(u"txtAzubiGV2Tel"_s, u"0351 2"_s);
    f.rules->forwardAccepted();
    for (const QString& a : kRepresentative) {
        // Splits a "name=value" assignment into field name and value, in the form f.set takes.
        const auto [name, value] = splitAssignment(a);
        QCOMPARE(f.page().text(name), kept ? value : QString());
    }
    QCOMPARE(f.page().text(u"txtAzubiGVEMail"_s), kept ? u"eva@example.de"_s : QString());
    QCOMPARE(f.page().text(u"txtAzubiGV2Tel"_s), kept ? u"0351 2"_s : QString());
    // The apprentice's own fields stay.
    QCOMPARE(f.page().text(u"txtAzubiName"_s), u"Muster"_s);
    QCOMPARE(f.page().text(u"txtAzubiStr"_s), u"Hauptstraße"_s);
}

// birthPlace says whether the birth-place field and its label start visible. Only plain ruva shows
// them; ruvaintern does not.
void tst_AzubiRules::initialVisibility_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("birthPlace");
    QTest::newRow("normal") << QString() << false;
    QTest::newRow("ruva") << u"ruva"_s << true;
    QTest::newRow("intern") << u"intern"_s << false;
    QTest::newRow("ruvaintern") << u"ruvaintern"_s << false;
}

// Right after construction, with no birth date, every name in the representative block is hidden.
// The test expects exactly 26 names in the block.
void tst_AzubiRules::initialVisibility() {
    QFETCH(QString, mode);
    QFETCH(bool, birthPlace);
    Fixture f(mode);
    QCOMPARE(AzubiRules::representativeBlock().size(), 26);
    for (const QString& name : AzubiRules::representativeBlock())
        QVERIFY2(!f.page().isVisible(name), qPrintable(name));
    QCOMPARE(f.page().isVisible(u"txtAzubiGebO"_s), birthPlace);
    QCOMPARE(f.page().isVisible(u"Label6"_s), birthPlace);
}

// Visibility follows edits of the birth-date field alone, without any call to forwardChecks.
void tst_AzubiRules::blockFollowsBirthDate() {
    Fixture f;
    const auto typeDate = [&f](const char* text) { f.page().setText(u"txtAzubiGebD"_s, s(text)); };
    typeDate("16.03.2008");
    QVERIFY(f.blockVisible());
    typeDate("15.03.2008");
    QVERIFY(!f.blockVisible());
    // A two-digit year that makes the apprentice a minor shows the block again.
    typeDate("1.1.10");
    QVERIFY(f.blockVisible());
    // Half-typed or unreadable dates leave the block as it is.
    typeDate("1.1.");
    QVERIFY(f.blockVisible());
    typeDate("31.02.1990");
    QVERIFY(f.blockVisible());
    // An emptied date (a new contract) hides it until a date makes the apprentice a minor.
    typeDate("");
    QVERIFY(!f.blockVisible());
    // After emptying, a half-typed date keeps the block hidden.
    typeDate("1.1.");
    QVERIFY(!f.blockVisible());
    typeDate("1.1.10");
    QVERIFY(f.blockVisible());
    // A readable adult date hides it.
    typeDate("1.1.1990");
    QVERIFY(!f.blockVisible());
    // Unreadable text then leaves it hidden, as it was.
    typeDate("xx");
    QVERIFY(!f.blockVisible());
}

// Changing today alone moves nothing. Visibility is recomputed against the fixture's today only
// when activated() runs, and it changes both ways.
void tst_AzubiRules::activationUsesToday() {
    Fixture f;
    f.page().setText(u"txtAzubiGebD"_s, u"16.03.2008"_s);
    QVERIFY(f.blockVisible());
    f.today = QDate(2026, 3, 16); // the 18th birthday
    QVERIFY(f.blockVisible());
    f.rules->activated();
    QVERIFY(!f.blockVisible());
    f.today = QDate(2026, 3, 15);
    f.rules->activated();
    QVERIFY(f.blockVisible());
}

// The listener is called only with readable dates, short forms already expanded. The impossible
// date, the empty text and activated() on an empty field add no calls.
void tst_AzubiRules::birthDateListener() {
    Fixture f;
    QList<QDate> seen;
    f.rules->setBirthDateListener([&seen](const QDate& d) { seen.append(d); });
    f.page().setText(u"txtAzubiGebD"_s, u"3.4.05"_s);
    f.page().setText(u"txtAzubiGebD"_s, u"31.02.2005"_s);
    f.page().setText(u"txtAzubiGebD"_s, QString());
    f.rules->activated();
    f.page().setText(u"txtAzubiGebD"_s, u"01.01.1980"_s);
    QCOMPARE(seen, (QList<QDate>{QDate(2005, 4, 3), QDate(1980, 1, 1)}));
}

// Columns: the postcode field left, its town field, the postcode typed and the town expected
// afterwards.
void tst_AzubiRules::postcodeLeft_data() {
    QTest::addColumn<QString>("postcodeField");
    QTest::addColumn<QString>("townField");
    QTest::addColumn<QString>("postcode");
    QTest::addColumn<QString>("town");
    QTest::newRow("apprentice, known") << u"txtAzubiPLZ"_s << u"txtAzubiOrt"_s << u"01067"_s << u"Dresden"_s;
    QTest::newRow("apprentice, 4 digits") << u"txtAzubiPLZ"_s << u"txtAzubiOrt"_s << u"0106"_s << QString();
    QTest::newRow("representative, known")
        << u"txtAzubiGVPLZ"_s << u"txtAzubiGVOrt"_s << u"80331"_s << u"München"_s;
    QTest::newRow("representative, empty")
        << u"txtAzubiGVPLZ"_s << u"txtAzubiGVOrt"_s << QString() << QString();
}

// The lookup must not run unless plz recorded no messages in its sink. On failure the messages are
// printed.
void tst_AzubiRules::postcodeLeft() {
    QFETCH(QString, postcodeField);
    QFETCH(QString, townField);
    QFETCH(QString, postcode);
    QFETCH(QString, town);
    ShippedPostcodes plz;
    QVERIFY2(plz.sink.messages.isEmpty(), qPrintable(plz.sink.texts().join(u'\n')));

    Fixture f;
    // Both town fields are pre-filled. The test then sees the looked-up town, or nothing, replace
    // the text in one field while the other field keeps it.
    f.page().setText(u"txtAzubiOrt"_s, u"vorher"_s);
    f.page().setText(u"txtAzubiGVOrt"_s, u"vorher"_s);
    f.page().setText(postcodeField, postcode);
    f.rules->postcodeLeft(postcodeField);
    QCOMPARE(f.page().text(townField), town);
    const QString other = townField == u"txtAzubiOrt"_s ? u"txtAzubiGVOrt"_s : u"txtAzubiOrt"_s;
    QCOMPARE(f.page().text(other), u"vorher"_s);
}

// QTEST_GUILESS_MAIN provides a main based on QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(tst_AzubiRules)
#include "tst_AzubiRules.moc"
