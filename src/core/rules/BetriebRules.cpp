#include "core/rules/BetriebRules.h"

#include "core/CompanyTemplate.h"
#include "core/ControlNames.h"
#include "core/RecordTransfer.h"
#include "refdata/PostcodeDirectory.h"
#include "refdata/TextUtils.h"

namespace lemo {

namespace {
const QString kName = control::txtFirmaName;
const QString kStreet = control::txtFirmaStr;
const QString kNumber = control::txtfirmaNr;
const QString kPostcode = control::txtFirmaPLZ;
const QString kTown = control::txtFirmaOrt;
const QString kTrainer = control::txtFirmaAusb;
const QString kSitePostcode = control::txtAusbstPLZ;
const QString kSiteTown = control::txtAusbstOrt;

} // namespace

BetriebRules::BetriebRules(const RulesContext& context) : PageRules(context, 1) {}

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
    return tableFromFields(RecordTable::Betrieb, pages());
}

void BetriebRules::fieldsFromTemplate(const QStringList& betrieb) {
    fieldsFromTable(RecordTable::Betrieb, betrieb, pages());
}

QStringList BetriebRules::applicationFromFields() {
    return tableFromFields(RecordTable::Antrag, pages());
}

void BetriebRules::companyApplicationToFields(const QStringList& antrag) {
    fieldsFromTable(RecordTable::Antrag, antrag, pages(), companyApplicationSlots());
}

QString BetriebRules::proposedTemplateName() {
    return SoZeEntf(fields().text(kName)) + u'_' + fields().text(kSitePostcode) + QStringLiteral(".lemo");
}

std::unique_ptr<PageRules> makeBetriebRules(const RulesContext& context) {
    return std::make_unique<BetriebRules>(context);
}

} // namespace lemo
