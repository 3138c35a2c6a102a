// The company page's rules on plain values: forward checks in every mode, the town lookup and
// the template transfer.
#include "core/rules/BetriebRules.h"
#include "support/RulesFixture.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;

namespace {

struct Fixture : RulesFixture<BetriebRules> {
    explicit Fixture(const QString& mode = {}) : RulesFixture(makeBetriebRules, mode) {}
};

const QStringList kValid = {
    QStringLiteral("txtFirmaName=Muster GmbH"),
    QStringLiteral("txtFirmaStr=Hauptstraße"),
    QStringLiteral("txtfirmaNr=5"),
    QStringLiteral("txtFirmaPLZ=01067"),
    QStringLiteral("txtFirmaOrt=Dresden"),
    QStringLiteral("txtFirmaAusb=Meier, Hans"),
};

const QString kName = QStringLiteral("'Firma / Betrieb' fehlt");
const QString kStreet = QStringLiteral("'Straße' fehlt");
const QString kNumber = QStringLiteral("'Haus-Nr.' fehlt");
const QString kPostcode = QStringLiteral("'PLZ' fehlt");
const QString kTown = QStringLiteral("'Ort' fehlt");
const QString kTrainer = QStringLiteral("'verantwortlicher Ausbilder: Name, Vorname' fehlt");
const QString kCompanyPlz =
    QStringLiteral("PLZ ungültig!\nPostleitzahl Firma / Betrieb muss eine 5-stellige Zahl sein.");
const QString kSitePlz =
    QStringLiteral("PLZ ungültig!\nPostleitzahl Ausbildungsstätte muss eine 5-stellige Zahl sein.");

} // namespace

class tst_BetriebRules : public QObject {
    Q_OBJECT
private slots:
    void forwardChecks_data();
    void forwardChecks();
    void checksChangeNothing();
    void postcodeLeft_data();
    void postcodeLeft();
    void templateRoundTrip();
    void templateLoad_data();
    void templateLoad();
    void proposedTemplateName_data();
    void proposedTemplateName();
    void carouselWord_data();
    void carouselWord();
};

void tst_BetriebRules::forwardChecks_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QStringList>("expected");

    const QStringList allSix = {kName, kStreet, kNumber, kPostcode, kTown, kTrainer};
    const QStringList allFive = {kName, kStreet, kNumber, kPostcode, kTown};
    QTest::newRow("all empty, normal mode") << QString() << QStringList() << allSix;
    QTest::newRow("all empty, ruva") << s("ruva") << QStringList() << allSix;
    QTest::newRow("all empty, intern") << s("intern") << QStringList() << allFive;
    QTest::newRow("all empty, ruvaintern") << s("ruvaintern") << QStringList() << allFive;
    QTest::newRow("all empty, other word") << s("xyz") << QStringList() << allFive;
    QTest::newRow("valid") << QString() << kValid << QStringList();
    QTest::newRow("intern without trainer")
        << s("intern") << (kValid + QStringList{s("txtFirmaAusb=")}) << QStringList();
    QTest::newRow("ruva without trainer")
        << s("ruva") << (kValid + QStringList{s("txtFirmaAusb=")}) << QStringList{kTrainer};
    QTest::newRow("blanks count as filled")
        << QString() << QStringList{s("txtFirmaName= "),    s("txtFirmaStr= "), s("txtfirmaNr= "),
                                    s("txtFirmaPLZ=01067"), s("txtFirmaOrt= "), s("txtFirmaAusb= ")}
        << QStringList();
    QTest::newRow("company postcode 4 digits")
        << QString() << (kValid + QStringList{s("txtFirmaPLZ=0106")}) << QStringList{kCompanyPlz};
    QTest::newRow("company postcode with letter")
        << QString() << (kValid + QStringList{s("txtFirmaPLZ=0106a")}) << QStringList{kCompanyPlz};
    QTest::newRow("company postcode zero")
        << QString() << (kValid + QStringList{s("txtFirmaPLZ=00000")}) << QStringList{kCompanyPlz};
    QTest::newRow("company postcode blanks")
        << QString() << (kValid + QStringList{s("txtFirmaPLZ=     ")}) << QStringList{kCompanyPlz};
    QTest::newRow("site postcode empty")
        << QString() << (kValid + QStringList{s("txtAusbstPLZ=")}) << QStringList();
    QTest::newRow("site postcode valid")
        << QString() << (kValid + QStringList{s("txtAusbstPLZ=80331")}) << QStringList();
    QTest::newRow("site postcode 4 digits")
        << QString() << (kValid + QStringList{s("txtAusbstPLZ=8033")}) << QStringList{kSitePlz};
    QTest::newRow("order: missing lines before postcode lines")
        << s("intern") << QStringList{s("txtFirmaStr=Weg"), s("txtFirmaPLZ=123"), s("txtAusbstPLZ=1234567")}
        << QStringList{kName, kNumber, kTown, kCompanyPlz, kSitePlz};
    QTest::newRow("order: trainer before postcodes")
        << QString() << QStringList{s("txtFirmaName=A"), s("txtFirmaStr=B"), s("txtfirmaNr=1"),
                                    s("txtFirmaPLZ=1"),  s("txtFirmaOrt=C"), s("txtAusbstPLZ=x")}
        << QStringList{kTrainer, kCompanyPlz, kSitePlz};
}

void tst_BetriebRules::forwardChecks() {
    QFETCH(QString, mode);
    QFETCH(QStringList, assignments);
    QFETCH(QStringList, expected);
    Fixture f(mode);
    QVERIFY(f.rules);
    f.set(assignments);
    QCOMPARE(f.rules->forwardChecks(), expected);
    // The checks run again from scratch: nothing accumulates inside the rules.
    QCOMPARE(f.rules->forwardChecks(), expected);
}

void tst_BetriebRules::checksChangeNothing() {
    Fixture f;
    f.set(kValid + QStringList{s("txtAusbstPLZ=123"), s("txtFirmaTelFAX=0351 1234")});
    f.rules->forwardChecks();
    QCOMPARE(f.page().text(QStringLiteral("txtFirmaPLZ")), QStringLiteral("01067"));
    QCOMPARE(f.page().text(QStringLiteral("txtAusbstPLZ")), QStringLiteral("123"));
    QCOMPARE(f.page().text(QStringLiteral("txtFirmaOrt")), QStringLiteral("Dresden"));
}

void tst_BetriebRules::postcodeLeft_data() {
    QTest::addColumn<QString>("postcodeField");
    QTest::addColumn<QString>("townField");
    QTest::addColumn<QString>("postcode");
    QTest::addColumn<QString>("town");

    QTest::newRow("company, known") << s("txtFirmaPLZ") << s("txtFirmaOrt") << s("01067") << s("Dresden");
    QTest::newRow("company, 4 digits") << s("txtFirmaPLZ") << s("txtFirmaOrt") << s("0106") << QString();
    QTest::newRow("company, with blank") << s("txtFirmaPLZ") << s("txtFirmaOrt") << s("01067 ") << QString();
    QTest::newRow("company, empty") << s("txtFirmaPLZ") << s("txtFirmaOrt") << QString() << QString();
    QTest::newRow("site, known") << s("txtAusbstPLZ") << s("txtAusbstOrt") << s("80331") << s("München");
    QTest::newRow("site, unknown") << s("txtAusbstPLZ") << s("txtAusbstOrt") << s("00001") << QString();
}

void tst_BetriebRules::postcodeLeft() {
    QFETCH(QString, postcodeField);
    QFETCH(QString, townField);
    QFETCH(QString, postcode);
    QFETCH(QString, town);
    ShippedPostcodes plz;
    QVERIFY2(plz.sink.messages.isEmpty(), qPrintable(plz.sink.texts().join(u'\n')));

    Fixture f;
    f.page().setText(townField, QStringLiteral("vorher"));
    f.page().setText(postcodeField, postcode);
    f.rules->postcodeLeft(postcodeField);
    // Always overwritten, also with nothing.
    QCOMPARE(f.page().text(townField), town);
    // The other town field is not touched.
    const QString other = townField == QStringLiteral("txtFirmaOrt") ? s("txtAusbstOrt") : s("txtFirmaOrt");
    QCOMPARE(f.page().text(other), QString());
}

void tst_BetriebRules::templateRoundTrip() {
    Fixture f;
    const QStringList boxes = {s("txtFirmaName=Bäckerei Groß & Söhne"),
                               s("txtFirmaStr=Lindenallee"),
                               s("txtfirmaNr=12a"),
                               s("txtFirmaPLZ=01067"),
                               s("txtFirmaOrt=Dresden"),
                               s("txtFirmaTelFAX=0351 123 / 0351 124"),
                               s("txtFirmaEMail=info@example.de"),
                               s("txtFirmaAusb=Groß, Anna"),
                               s("txtAusbstStr=Werkstraße 3"),
                               s("txtAusbstPLZ=01069"),
                               s("txtAusbstOrt=Dresden-Süd")};
    f.set(boxes);
    const QStringList slots_ = f.rules->templateFromFields();
    QCOMPARE(slots_, (QStringList{s("Bäckerei Groß & Söhne"), s("Lindenallee|12a"), s("01067"), s("Dresden"),
                                  s("0351 123 / 0351 124"), s("info@example.de"), s("Groß, Anna"),
                                  s("Werkstraße 3"), s("01069"), s("Dresden-Süd")}));

    Fixture g;
    g.rules->fieldsFromTemplate(slots_);
    for (const QString& a : boxes) {
        const auto [name, value] = splitAssignment(a);
        QCOMPARE(g.page().text(name), value);
    }
}

void tst_BetriebRules::templateLoad_data() {
    QTest::addColumn<QString>("slot1");
    QTest::addColumn<QString>("street");
    QTest::addColumn<QString>("number");

    QTest::newRow("no bar: street only, number kept") << s("Hauptstr. 5") << s("Hauptstr. 5") << s("alt");
    QTest::newRow("street and number") << s("Hauptstr.|5") << s("Hauptstr.") << s("5");
    QTest::newRow("both empty") << s("|") << QString() << QString();
    QTest::newRow("bar typed in street") << s("A|B|5") << s("A") << s("B");
    QTest::newRow("empty slot") << QString() << QString() << s("alt");
}

void tst_BetriebRules::templateLoad() {
    QFETCH(QString, slot1);
    QFETCH(QString, street);
    QFETCH(QString, number);
    Fixture f;
    f.set({s("txtFirmaStr=alt"), s("txtfirmaNr=alt"), s("txtFirmaName=alt")});
    QStringList betrieb = {s("Firma"), slot1,          s("12345"), s("Ort"),   s("Tel"),
                           s("Mail"),  s("Ausbilder"), s("Site"),  s("54321"), s("SiteOrt")};
    f.rules->fieldsFromTemplate(betrieb);
    QCOMPARE(f.page().text(s("txtFirmaStr")), street);
    QCOMPARE(f.page().text(s("txtfirmaNr")), number);
    QCOMPARE(f.page().text(s("txtFirmaName")), s("Firma"));
    QCOMPARE(f.page().text(s("txtFirmaPLZ")), s("12345"));
    QCOMPARE(f.page().text(s("txtFirmaOrt")), s("Ort"));
    QCOMPARE(f.page().text(s("txtFirmaTelFAX")), s("Tel"));
    QCOMPARE(f.page().text(s("txtFirmaEMail")), s("Mail"));
    QCOMPARE(f.page().text(s("txtFirmaAusb")), s("Ausbilder"));
    QCOMPARE(f.page().text(s("txtAusbstStr")), s("Site"));
    QCOMPARE(f.page().text(s("txtAusbstPLZ")), s("54321"));
    QCOMPARE(f.page().text(s("txtAusbstOrt")), s("SiteOrt"));
}

void tst_BetriebRules::proposedTemplateName_data() {
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("companyPostcode");
    QTest::addColumn<QString>("sitePostcode");
    QTest::addColumn<QString>("expected");

    QTest::newRow("site postcode, not the company's")
        << s("Muster GmbH") << s("01067") << s("80331") << s("MusterGmbH_80331.lemo");
    QTest::newRow("no site postcode: ends in underscore")
        << s("Muster GmbH") << s("01067") << QString() << s("MusterGmbH_.lemo");
    QTest::newRow("special characters")
        << s("Groß & Co. KG, Nord/Süd|1") << QString() << s("01067") << s("GroßCoKG_NordSüd1_01067.lemo");
}

void tst_BetriebRules::proposedTemplateName() {
    QFETCH(QString, company);
    QFETCH(QString, companyPostcode);
    QFETCH(QString, sitePostcode);
    QFETCH(QString, expected);
    Fixture f;
    f.page().setText(s("txtFirmaName"), company);
    f.page().setText(s("txtFirmaPLZ"), companyPostcode);
    f.page().setText(s("txtAusbstPLZ"), sitePostcode);
    QCOMPARE(f.rules->proposedTemplateName(), expected);
}

void tst_BetriebRules::carouselWord_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("starts");
    QTest::newRow("exact") << s("Karussell") << true;
    QTest::newRow("lower case") << s("karussell") << false;
    QTest::newRow("trailing blank") << s("Karussell ") << false;
    QTest::newRow("other") << s("Muster GmbH") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_BetriebRules::carouselWord() {
    QFETCH(QString, text);
    QFETCH(bool, starts);
    Fixture f;
    f.page().setText(s("txtFirmaName"), text);
    QCOMPARE(f.rules->carouselRequested(), starts);
}

QTEST_GUILESS_MAIN(tst_BetriebRules)
#include "tst_BetriebRules.moc"
