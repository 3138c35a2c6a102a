// The company page's rules on plain values: forward checks in every mode, the town lookup and
// the template transfer.
#include "core/rules/BetriebRules.h"
#include "support/RulesFixture.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// Company-page fixture built by makeBetriebRules in the given mode. Unlike the apprentice fixture,
// it does not pin today.
struct Fixture : RulesFixture<BetriebRules> {
    explicit Fixture(const QString& mode = {}) : RulesFixture(makeBetriebRules, mode) {}
};

// A company page that passes the older checks in every mode. The house-number field is spelled
// txtfirmaNr with a lower-case f, as in all the tests below.
const QStringList kValid = {
    u"txtFirmaName=Muster GmbH"_s, u"txtFirmaStr=Hauptstraße"_s, u"txtfirmaNr=5"_s,
    u"txtFirmaPLZ=01067"_s,        u"txtFirmaOrt=Dresden"_s,     u"txtFirmaAusb=Meier, Hans"_s,
};

// Expected message texts in report order, compared verbatim with what forwardChecks returns.
const QString kName = u"'Firma / Betrieb' fehlt"_s;
const QString kStreet = u"'Straße' fehlt"_s;
const QString kNumber = u"'Hausnr.' fehlt"_s;
const QString kPostcode = u"'PLZ' fehlt"_s;
const QString kTown = u"'Ort' fehlt"_s;
const QString kTrainer = u"'verantwortlicher Ausbilder: Name, Vorname' fehlt"_s;
const QString kCompanyPlz = u"PLZ ungültig!\nPostleitzahl Firma / Betrieb muss eine 5-stellige Zahl sein."_s;
const QString kSitePlz = u"PLZ ungültig!\nPostleitzahl Ausbildungsstätte muss eine 5-stellige Zahl sein."_s;

} // namespace

class tst_BetriebRules : public QObject {
    Q_OBJECT
private slots:
    void forwardChecks_data();
    void forwardChecks();
    void currentLawChecks_data();
    void currentLawChecks();
    void checksChangeNothing();
    void postcodeLeft_data();
    void postcodeLeft();
    void templateRoundTrip();
    void templateLoad_data();
    void templateLoad();
    void proposedTemplateName_data();
    void proposedTemplateName();
};

// Each row gives the mode, "field=value" assignments and the exact, ordered list of messages
// expected.
void tst_BetriebRules::forwardChecks_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QStringList>("expected");

    // The trainer is required only in the default mode and in ruva. intern, ruvaintern and any
    // other word, such as xyz, leave it out.
    const QStringList allSix = {kName, kStreet, kNumber, kPostcode, kTown, kTrainer};
    const QStringList allFive = {kName, kStreet, kNumber, kPostcode, kTown};
    QTest::newRow("all empty, normal mode") << QString() << QStringList() << allSix;
    QTest::newRow("all empty, ruva") << u"ruva"_s << QStringList() << allSix;
    QTest::newRow("all empty, intern") << u"intern"_s << QStringList() << allFive;
    QTest::newRow("all empty, ruvaintern") << u"ruvaintern"_s << QStringList() << allFive;
    QTest::newRow("all empty, other word") << u"xyz"_s << QStringList() << allFive;
    QTest::newRow("valid") << QString() << kValid << QStringList();
    QTest::newRow("intern without trainer")
        << u"intern"_s << (kValid + QStringList{u"txtFirmaAusb="_s}) << QStringList();
    QTest::newRow("ruva without trainer")
        << u"ruva"_s << (kValid + QStringList{u"txtFirmaAusb="_s}) << QStringList{kTrainer};
    // Blanks count as filled for the text fields. The company postcode stays valid here, because a
    // blank postcode fails (see the row for blank postcodes).
    QTest::newRow("blanks count as filled")
        << QString() << QStringList{u"txtFirmaName= "_s,    u"txtFirmaStr= "_s, u"txtfirmaNr= "_s,
                                    u"txtFirmaPLZ=01067"_s, u"txtFirmaOrt= "_s, u"txtFirmaAusb= "_s}
        << QStringList();
    QTest::newRow("company postcode 4 digits")
        << QString() << (kValid + QStringList{u"txtFirmaPLZ=0106"_s}) << QStringList{kCompanyPlz};
    // A letter in the company postcode fails.
    QTest::newRow("company postcode with letter")
        << QString() << (kValid + QStringList{u"txtFirmaPLZ=0106a"_s}) << QStringList{kCompanyPlz};
    // Five zeros fail as well, so digit count alone does not make a valid postcode.
    QTest::newRow("company postcode zero")
        << QString() << (kValid + QStringList{u"txtFirmaPLZ=00000"_s}) << QStringList{kCompanyPlz};
    // Five blanks fail.
    QTest::newRow("company postcode blanks")
        << QString() << (kValid + QStringList{u"txtFirmaPLZ=     "_s}) << QStringList{kCompanyPlz};
    // The site postcode is optional: empty passes, but when given it must be valid.
    QTest::newRow("site postcode empty")
        << QString() << (kValid + QStringList{u"txtAusbstPLZ="_s}) << QStringList();
    QTest::newRow("site postcode valid")
        << QString() << (kValid + QStringList{u"txtAusbstPLZ=80331"_s}) << QStringList();
    QTest::newRow("site postcode 4 digits")
        << QString() << (kValid + QStringList{u"txtAusbstPLZ=8033"_s}) << QStringList{kSitePlz};
    // Missing lines come first in field order, then the company postcode line, then the site
    // postcode line. A seven-digit site postcode fails like a four-digit one.
    QTest::newRow("order: missing lines before postcode lines")
        << u"intern"_s << QStringList{u"txtFirmaStr=Weg"_s, u"txtFirmaPLZ=123"_s, u"txtAusbstPLZ=1234567"_s}
        << QStringList{kName, kNumber, kTown, kCompanyPlz, kSitePlz};
    // The trainer line follows the other missing lines and comes before both postcode lines. The
    // text x fails the site postcode check.
    QTest::newRow("order: trainer before postcodes")
        << QString() << QStringList{u"txtFirmaName=A"_s, u"txtFirmaStr=B"_s, u"txtfirmaNr=1"_s,
                                    u"txtFirmaPLZ=1"_s,  u"txtFirmaOrt=C"_s, u"txtAusbstPLZ=x"_s}
        << QStringList{kTrainer, kCompanyPlz, kSitePlz};
}

// A fresh Fixture per row.
void tst_BetriebRules::forwardChecks() {
    QFETCH(QString, mode);
    QFETCH(QStringList, assignments);
    QFETCH(QStringList, expected);
    Fixture f(mode);
    QVERIFY(f.rules);
    f.pages.page(3).setText(u"txtV1von"_s, u"01.08.2023"_s); // the checks before August 2024
    f.set(assignments);
    QCOMPARE(f.rules->forwardChecks(), expected);
    // The checks run again from scratch: nothing accumulates inside the rules.
    QCOMPARE(f.rules->forwardChecks(), expected);
}

// Each row puts a conclusion date into txtAbschluss and a contract start into txtV1von, both on
// page 3. When a conclusion date is given, it decides between the older and the current checks
// even when the start is later.
void tst_BetriebRules::currentLawChecks_data() {
    QTest::addColumn<QString>("concluded");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QStringList>("expected");
    // Either phone/fax or e-mail satisfies the contact check.
    const QString noContact = u"'Telefon / FAX' oder 'E-Mail' des Betriebs fehlt"_s;
    const QString badNumber = u"'Betriebsnummer' muss aus 8 Ziffern bestehen"_s;
    QTest::newRow("no phone, no e-mail") << ""
                                         << "01.08.2026" << kValid << QStringList{noContact};
    QTest::newRow("e-mail only") << ""
                                 << "01.08.2026" << (kValid + QStringList{u"txtFirmaEMail=a@b.de"_s})
                                 << QStringList();
    QTest::newRow("phone only") << ""
                                << "01.08.2026" << (kValid + QStringList{u"txtFirmaTelFAX=0351 1"_s})
                                << QStringList();
    QTest::newRow("concluded July 2024") << "31.07.2024"
                                         << "01.09.2024" << kValid << QStringList();
    QTest::newRow("concluded 1 August 2024") << "01.08.2024"
                                             << "01.09.2024" << kValid << QStringList{noContact};
    // The company number is optional, but when given it must be exactly eight digits.
    QTest::newRow("company number of 8 digits")
        << ""
        << "01.08.2026" << (kValid + QStringList{u"txtFirmaEMail=a@b.de"_s, u"txtBetriebsnummer=12345678"_s})
        << QStringList();
    QTest::newRow("company number of 7 digits")
        << ""
        << "01.08.2026" << (kValid + QStringList{u"txtFirmaEMail=a@b.de"_s, u"txtBetriebsnummer=1234567"_s})
        << QStringList{badNumber};
    QTest::newRow("company number with a letter")
        << ""
        << "01.08.2026" << (kValid + QStringList{u"txtFirmaEMail=a@b.de"_s, u"txtBetriebsnummer=1234567X"_s})
        << QStringList{badNumber};
}

// Default mode throughout.
void tst_BetriebRules::currentLawChecks() {
    QFETCH(QString, concluded);
    QFETCH(QString, start);
    QFETCH(QStringList, assignments);
    QFETCH(QStringList, expected);
    Fixture f;
    f.pages.page(3).setText(u"txtAbschluss"_s, concluded);
    f.pages.page(3).setText(u"txtV1von"_s, start);
    f.set(assignments);
    QCOMPARE(f.rules->forwardChecks(), expected);
}

// forwardChecks leaves every field as it is, including an invalid site postcode, unlike the
// apprentice page's date rewrite.
void tst_BetriebRules::checksChangeNothing() {
    Fixture f;
    f.set(kValid + QStringList{u"txtAusbstPLZ=123"_s, u"txtFirmaTelFAX=0351 1234"_s});
    f.rules->forwardChecks();
    QCOMPARE(f.page().text(u"txtFirmaPLZ"_s), u"01067"_s);
    QCOMPARE(f.page().text(u"txtAusbstPLZ"_s), u"123"_s);
    QCOMPARE(f.page().text(u"txtFirmaOrt"_s), u"Dresden"_s);
}

// Columns: the postcode field left, its town field, the postcode typed and the town expected
// afterwards.
void tst_BetriebRules::postcodeLeft_data() {
    QTest::addColumn<QString>("postcodeField");
    QTest::addColumn<QString>("townField");
    QTest::addColumn<QString>("postcode");
    QTest::addColumn<QString>("town");

    QTest::newRow("company, known") << u"txtFirmaPLZ"_s << u"txtFirmaOrt"_s << u"01067"_s << u"Dresden"_s;
    QTest::newRow("company, 4 digits") << u"txtFirmaPLZ"_s << u"txtFirmaOrt"_s << u"0106"_s << QString();
    // A trailing blank makes the lookup find nothing, because the postcode is not trimmed first.
    QTest::newRow("company, with blank") << u"txtFirmaPLZ"_s << u"txtFirmaOrt"_s << u"01067 "_s << QString();
    QTest::newRow("company, empty") << u"txtFirmaPLZ"_s << u"txtFirmaOrt"_s << QString() << QString();
    QTest::newRow("site, known") << u"txtAusbstPLZ"_s << u"txtAusbstOrt"_s << u"80331"_s << u"München"_s;
    // A well-formed but unknown postcode also empties the town.
    QTest::newRow("site, unknown") << u"txtAusbstPLZ"_s << u"txtAusbstOrt"_s << u"00001"_s << QString();
}

// Only the tested town field is pre-filled, so overwriting it is visible.
void tst_BetriebRules::postcodeLeft() {
    QFETCH(QString, postcodeField);
    QFETCH(QString, townField);
    QFETCH(QString, postcode);
    QFETCH(QString, town);
    ShippedPostcodes plz;
    QVERIFY2(plz.sink.messages.isEmpty(), qPrintable(plz.sink.texts().join(u'\n')));

    Fixture f;
    f.page().setText(townField, u"vorher"_s);
    f.page().setText(postcodeField, postcode);
    f.rules->postcodeLeft(postcodeField);
    // Always overwritten, also with nothing.
    QCOMPARE(f.page().text(townField), town);
    // The other town field is not touched.
    const QString other = townField == u"txtFirmaOrt"_s ? u"txtAusbstOrt"_s : u"txtFirmaOrt"_s;
    // The other town field stays as empty as the Fixture left it.
    QCOMPARE(f.page().text(other), QString());
}

// templateFromFields packs eleven fields into ten slots, joining street and number into one slot
// with "|". fieldsFromTemplate on a fresh fixture must then restore every field exactly.
void tst_BetriebRules::templateRoundTrip() {
    Fixture f;
    const QStringList boxes = {u"txtFirmaName=Bäckerei Groß & Söhne"_s,
                               u"txtFirmaStr=Lindenallee"_s,
                               u"txtfirmaNr=12a"_s,
                               u"txtFirmaPLZ=01067"_s,
                               u"txtFirmaOrt=Dresden"_s,
                               u"txtFirmaTelFAX=0351 123 / 0351 124"_s,
                               u"txtFirmaEMail=info@example.de"_s,
                               u"txtFirmaAusb=Groß, Anna"_s,
                               u"txtAusbstStr=Werkstraße 3"_s,
                               u"txtAusbstPLZ=01069"_s,
                               u"txtAusbstOrt=Dresden-Süd"_s};
    f.set(boxes);
    const QStringList slots_ = f.rules->templateFromFields();
    QCOMPARE(slots_, (QStringList{u"Bäckerei Groß & Söhne"_s, u"Lindenallee|12a"_s, u"01067"_s, u"Dresden"_s,
                                  u"0351 123 / 0351 124"_s, u"info@example.de"_s, u"Groß, Anna"_s,
                                  u"Werkstraße 3"_s, u"01069"_s, u"Dresden-Süd"_s}));

    Fixture g;
    g.rules->fieldsFromTemplate(slots_);
    for (const QString& a : boxes) {
        const auto [name, value] = splitAssignment(a);
        QCOMPARE(g.page().text(name), value);
    }
}

// How the second slot is split. Without a bar, the street gets the whole text and the number keeps
// its old value. With two bars, the street gets the text before the first bar and the number gets
// the text up to the second, so the rest appears in neither field.
void tst_BetriebRules::templateLoad_data() {
    QTest::addColumn<QString>("slot1");
    QTest::addColumn<QString>("street");
    QTest::addColumn<QString>("number");

    QTest::newRow("no bar: street only, number kept") << u"Hauptstr. 5"_s << u"Hauptstr. 5"_s << u"alt"_s;
    QTest::newRow("street and number") << u"Hauptstr.|5"_s << u"Hauptstr."_s << u"5"_s;
    QTest::newRow("both empty") << u"|"_s << QString() << QString();
    QTest::newRow("bar typed in street") << u"A|B|5"_s << u"A"_s << u"B"_s;
    QTest::newRow("empty slot") << QString() << QString() << u"alt"_s;
}

void tst_BetriebRules::templateLoad() {
    QFETCH(QString, slot1);
    QFETCH(QString, street);
    QFETCH(QString, number);
    Fixture f;
    f.set({u"txtFirmaStr=alt"_s, u"txtfirmaNr=alt"_s, u"txtFirmaName=alt"_s});
    // The slots in the order templateFromFields produces them; slot1 sits second.
    QStringList betrieb = {u"Firma"_s, slot1,          u"12345"_s, u"Ort"_s,   u"Tel"_s,
                           u"Mail"_s,  u"Ausbilder"_s, u"Site"_s,  u"54321"_s, u"SiteOrt"_s};
    f.rules->fieldsFromTemplate(betrieb);
    QCOMPARE(f.page().text(u"txtFirmaStr"_s), street);
    QCOMPARE(f.page().text(u"txtfirmaNr"_s), number);
    QCOMPARE(f.page().text(u"txtFirmaName"_s), u"Firma"_s);
    QCOMPARE(f.page().text(u"txtFirmaPLZ"_s), u"12345"_s);
    QCOMPARE(f.page().text(u"txtFirmaOrt"_s), u"Ort"_s);
    QCOMPARE(f.page().text(u"txtFirmaTelFAX"_s), u"Tel"_s);
    QCOMPARE(f.page().text(u"txtFirmaEMail"_s), u"Mail"_s);
    QCOMPARE(f.page().text(u"txtFirmaAusb"_s), u"Ausbilder"_s);
    QCOMPARE(f.page().text(u"txtAusbstStr"_s), u"Site"_s);
    QCOMPARE(f.page().text(u"txtAusbstPLZ"_s), u"54321"_s);
    QCOMPARE(f.page().text(u"txtAusbstOrt"_s), u"SiteOrt"_s);
}

// The expected name is the company name with blanks and the characters & . / | removed and the
// comma turned into an underscore, then an underscore, the site postcode and .lemo. The company
// postcode is never used.
void tst_BetriebRules::proposedTemplateName_data() {
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("companyPostcode");
    QTest::addColumn<QString>("sitePostcode");
    QTest::addColumn<QString>("expected");

    QTest::newRow("site postcode, not the company's")
        << u"Muster GmbH"_s << u"01067"_s << u"80331"_s << u"MusterGmbH_80331.lemo"_s;
    QTest::newRow("no site postcode: ends in underscore")
        << u"Muster GmbH"_s << u"01067"_s << QString() << u"MusterGmbH_.lemo"_s;
    QTest::newRow("special characters")
        << u"Groß & Co. KG, Nord/Süd|1"_s << QString() << u"01067"_s << u"GroßCoKG_NordSüd1_01067.lemo"_s;
}

void tst_BetriebRules::proposedTemplateName() {
    QFETCH(QString, company);
    QFETCH(QString, companyPostcode);
    QFETCH(QString, sitePostcode);
    QFETCH(QString, expected);
    Fixture f;
    f.page().setText(u"txtFirmaName"_s, company);
    f.page().setText(u"txtFirmaPLZ"_s, companyPostcode);
    f.page().setText(u"txtAusbstPLZ"_s, sitePostcode);
    QCOMPARE(f.rules->proposedTemplateName(), expected);
}

// QTEST_GUILESS_MAIN provides a main based on QCoreApplication.
QTEST_GUILESS_MAIN(tst_BetriebRules)
#include "tst_BetriebRules.moc"
