/*
 * Rules of the company page (page 1): its forward checks, the town lookup when a postcode box
 * loses the focus, and the transfer between its boxes and the stored company template, application
 * table and contract additions. The transfer functions hand the whole set of wizard pages to the
 * record-transfer helpers, so they can read and write boxes on other pages too. No change
 * reactions are connected; the page has no constructor work beyond its page number.
 */
#include "core/rules/BetriebRules.h"

#include "core/CompanyTemplate.h"
#include "core/ControlNames.h"
#include "core/RecordTransfer.h"
#include "refdata/PostcodeDirectory.h"
#include "refdata/TextUtils.h"

#include <algorithm>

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

namespace {
// The Bundesagentur für Arbeit's number of an establishment: eight digits.
bool isCompanyNumber(const QString& text) {
    // Exactly eight characters, each a digit per QChar::isDigit; "1234567" fails on length,
    // "1234567A" on the last character.
    return text.size() == 8 && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}
} // namespace

InputErrors BetriebRules::checkPage() {
    PageFields& f = fields();
    InputErrors errors;
    // Builds the entry text from the caption, e.g. "Straße" gives "'Straße' fehlt".
    const auto missing = [&](const QString& name, const QString& caption) {
        if (f.isEmpty(name))
            errors.append({u'\'' + caption + QStringLiteral("' fehlt"), {name}});
    };
    missing(kName, QStringLiteral("Firma / Betrieb"));
    missing(kStreet, QStringLiteral("Straße"));
    missing(kNumber, QStringLiteral("Hausnr."));
    missing(kPostcode, QStringLiteral("PLZ"));
    missing(kTown, QStringLiteral("Ort"));
    // The service version lets the chamber register contracts without a named trainer.
    if (settings().strictChecks())
        missing(kTrainer, QStringLiteral("verantwortlicher Ausbilder: Name, Vorname"));
    // An empty company postcode gets only the missing entry; the format is checked only once
    // something is typed.
    if (!f.isEmpty(kPostcode) && !isPLZ(f.text(kPostcode)))
        errors.append(
            {QStringLiteral("PLZ ungültig!\nPostleitzahl Firma / Betrieb muss eine 5-stellige Zahl sein."),
             {kPostcode}});
    // The training-site postcode is optional: only a filled-in one is checked.
    if (!f.isEmpty(kSitePostcode) && !isPLZ(f.text(kSitePostcode)))
        errors.append(
            {QStringLiteral("PLZ ungültig!\nPostleitzahl Ausbildungsstätte muss eine 5-stellige Zahl sein."),
             {kSitePostcode}});
    if (currentLaw() && fields().isEmpty(control::txtFirmaTelFAX) && fields().isEmpty(control::txtFirmaEMail))
        errors.append({QStringLiteral("'Telefon / FAX' oder 'E-Mail' des Betriebs fehlt"),
                       {control::txtFirmaTelFAX, control::txtFirmaEMail}});
    // The company number is optional and trimmed first, so surrounding blanks around eight digits
    // pass.
    const QString companyNumber = fields().text(control::txtBetriebsnummer).trimmed();
    if (!companyNumber.isEmpty() && !isCompanyNumber(companyNumber))
        errors.append(
            {QStringLiteral("'Betriebsnummer' muss aus 8 Ziffern bestehen"), {control::txtBetriebsnummer}});
    return errors;
}

void BetriebRules::postcodeLeft(const QString& postcodeField) {
    // Only the company and training-site postcode boxes have a town box; any other name writes
    // nothing.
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
    // Unlike the template, the application table is written back only into the company's slots
    // passed here.
    fieldsFromTable(RecordTable::Antrag, antrag, pages(), companyApplicationSlots());
}

ContractAdditions BetriebRules::companyAdditionsFromFields() {
    return additionsFromFields(companyAdditionKeys(), pages());
}

void BetriebRules::companyAdditionsToFields(const ContractAdditions& additions) {
    fieldsFromAdditions(additions, companyAdditionKeys(), pages());
}

QString BetriebRules::proposedTemplateName() {
    // The name goes through SoZeEntf, then "_", the training-site postcode and ".lemo"; an empty
    // site postcode leaves the name followed by "_.lemo".
    return SoZeEntf(fields().text(kName)) + u'_' + fields().text(kSitePostcode) + QStringLiteral(".lemo");
}

std::unique_ptr<PageRules> makeBetriebRules(const RulesContext& context) {
    return std::make_unique<BetriebRules>(context);
}

} // namespace lemo
