#include "core/rules/BetriebRules.h"

#include "refdata/PostcodeDirectory.h"
#include "refdata/TextUtils.h"

namespace lemo {

namespace {
const QString kName = QStringLiteral("txtFirmaName");
const QString kStreet = QStringLiteral("txtFirmaStr");
const QString kNumber = QStringLiteral("txtfirmaNr");
const QString kPostcode = QStringLiteral("txtFirmaPLZ");
const QString kTown = QStringLiteral("txtFirmaOrt");
const QString kTrainer = QStringLiteral("txtFirmaAusb");
const QString kSitePostcode = QStringLiteral("txtAusbstPLZ");
const QString kSiteTown = QStringLiteral("txtAusbstOrt");

// Template slots other than the street, in the order the boxes are filled from a template.
struct SlotBox {
    int slot;
    const char* box;
};
constexpr SlotBox kPlainSlots[] = {
    {0, "txtFirmaName"},   {2, "txtFirmaPLZ"},   {3, "txtFirmaOrt"},
    {4, "txtFirmaTelFAX"}, {5, "txtFirmaEMail"}, {6, "txtFirmaAusb"},
    {7, "txtAusbstStr"},   {8, "txtAusbstPLZ"},  {9, "txtAusbstOrt"},
};
} // namespace

BetriebRules::BetriebRules(RulesContext context) : PageRules(context, 1) {}

QStringList BetriebRules::forwardChecks() {
    PageFields& f = fields();
    QStringList errors;
    if (f.isEmpty(kName))
        errors << QStringLiteral("'Firma / Betrieb' fehlt");
    if (f.isEmpty(kStreet))
        errors << QStringLiteral("'Straße' fehlt");
    if (f.isEmpty(kNumber))
        errors << QStringLiteral("'Haus-Nr.' fehlt");
    if (f.isEmpty(kPostcode))
        errors << QStringLiteral("'PLZ' fehlt");
    if (f.isEmpty(kTown))
        errors << QStringLiteral("'Ort' fehlt");
    // The service version lets the chamber register contracts without a named trainer.
    if (settings().strictChecks() && f.isEmpty(kTrainer))
        errors << QStringLiteral("'verantwortlicher Ausbilder: Name, Vorname' fehlt");
    if (!f.isEmpty(kPostcode) && !isPLZ(f.text(kPostcode)))
        errors << QStringLiteral(
            "PLZ ungültig!\nPostleitzahl Firma / Betrieb muss eine 5-stellige Zahl sein.");
    if (!f.isEmpty(kSitePostcode) && !isPLZ(f.text(kSitePostcode)))
        errors << QStringLiteral(
            "PLZ ungültig!\nPostleitzahl Ausbildungsstätte muss eine 5-stellige Zahl sein.");
    return errors;
}

void BetriebRules::postcodeLeft(const QString& postcodeField) {
    const QString town = postcodeField == kPostcode       ? kTown
                         : postcodeField == kSitePostcode ? kSiteTown
                                                          : QString();
    if (!town.isEmpty())
        fields().setText(town, postcodes().OrtAusPLZ(fields().text(postcodeField)));
}

QStringList BetriebRules::templateFromFields() {
    PageFields& f = fields();
    QStringList betrieb(10);
    for (const SlotBox& s : kPlainSlots)
        betrieb[s.slot] = f.text(QString::fromLatin1(s.box));
    betrieb[1] = f.text(kStreet) + u'|' + f.text(kNumber);
    return betrieb;
}

void BetriebRules::fieldsFromTemplate(const QStringList& betrieb) {
    PageFields& f = fields();
    const auto slot = [&betrieb](int n) { return n < betrieb.size() ? betrieb.at(n) : QString(); };
    if (!slot(1).contains(u'|')) {
        f.setText(kStreet, slot(1));
    } else {
        const QStringList parts = Split(slot(1), QStringLiteral("|"));
        f.setText(kStreet, parts.value(0));
        f.setText(kNumber, parts.value(1));
    }
    for (const SlotBox& s : kPlainSlots)
        f.setText(QString::fromLatin1(s.box), slot(s.slot));
}

QString BetriebRules::proposedTemplateName() {
    return SoZeEntf(fields().text(kName)) + u'_' + fields().text(kSitePostcode) + QStringLiteral(".lemo");
}

bool BetriebRules::carouselRequested() {
    return fields().text(kName) == QStringLiteral("Karussell");
}

std::unique_ptr<PageRules> makeBetriebRules(RulesContext context) {
    return std::make_unique<BetriebRules>(context);
}

} // namespace lemo
