#include "core/rules/AzubiRules.h"

#include "core/ControlNames.h"
#include "core/TrainingLaw.h"
#include "refdata/Dates.h"
#include "refdata/PostcodeDirectory.h"
#include "refdata/TextUtils.h"

namespace lemo {

namespace {
const QString kBirthDate = control::txtAzubiGebD;
const QString kPostcode = control::txtAzubiPLZ;
const QString kRepPostcode = control::txtAzubiGVPLZ;
const QString kPostcodeSentence = QStringLiteral("Postleitzahl muss eine 5-stellige Zahl sein.");
} // namespace

AzubiRules::AzubiRules(const RulesContext& context) : PageRules(context, 2) {
    PageFields& f = fields();
    for (const QString& name : representativeBlock())
        f.setVisible(name, false);
    const bool askBirthPlace = settings().mode == QStringLiteral("ruva");
    f.setVisible(control::txtAzubiGebO, askBirthPlace);
    f.setVisible(control::Label6, askBirthPlace);
    f.onChange(kBirthDate, [this] { updateRepresentative(); });
}

const QStringList& AzubiRules::representativeFields() {
    static const QStringList names = {
        control::txtAzubiGVName, control::txtAzubiGVStr, control::txtAzubiGVNr,
        control::txtAzubiGVPLZ,  control::txtAzubiGVOrt, control::txtAzubiGVTel,
    };
    return names;
}

const QStringList& AzubiRules::representativeBlock() {
    static const QStringList names =
        representativeFields() + QStringList{
                                     control::Label8,     control::Label9,  control::Label15,
                                     control::Label10,    control::Label19, control::Label18,
                                     control::imgHinweis,
                                 };
    return names;
}

std::optional<int> AzubiRules::age() {
    const std::optional<QDate> birth = parseDate(fields().text(kBirthDate));
    if (!birth)
        return std::nullopt;
    return AlterInJahren(*birth, today());
}

void AzubiRules::updateRepresentative() {
    const QString text = fields().text(kBirthDate);
    // No date yet (a new contract): nothing shows the apprentice to be a minor.
    if (text.trimmed().isEmpty()) {
        for (const QString& name : representativeBlock())
            fields().setVisible(name, false);
        return;
    }
    const std::optional<QDate> birth = parseDate(text);
    if (!birth)
        return;
    if (listener_)
        listener_(*birth);
    const bool minor = AlterInJahren(*birth, today()) < kAdultAge;
    for (const QString& name : representativeBlock())
        fields().setVisible(name, minor);
}

void AzubiRules::activated() {
    updateRepresentative();
}

void AzubiRules::postcodeLeft(const QString& postcodeField) {
    const QString town = postcodeField == kPostcode      ? control::txtAzubiOrt
                         : postcodeField == kRepPostcode ? control::txtAzubiGVOrt
                                                         : QString();
    if (!town.isEmpty())
        fields().setText(town, postcodes().OrtAusPLZ(fields().text(postcodeField)));
}

InputErrors AzubiRules::checkPage() {
    PageFields& f = fields();
    InputErrors errors;
    const auto missing = [&](const QString& name, const QString& message) {
        if (f.isEmpty(name))
            errors.append({message, {name}});
    };
    missing(control::txtAzubiName, QStringLiteral("'Name' fehlt"));
    missing(control::txtAzubiVorname, QStringLiteral("'Vorname' fehlt"));
    missing(control::txtAzubiStr, QStringLiteral("'Straße' fehlt"));
    missing(control::txtAzubiNr, QStringLiteral("'Hausnr.' fehlt"));
    missing(kPostcode, QStringLiteral("'PLZ' fehlt"));
    // Unlike the company page, an empty postcode is also an invalid one here.
    if (!isPLZ(f.text(kPostcode)))
        errors.append({QStringLiteral("Auszubildender - PLZ ungültig!\n") + kPostcodeSentence, {kPostcode}});
    missing(control::txtAzubiOrt, QStringLiteral("'Ort' fehlt"));
    missing(kBirthDate, QStringLiteral("'Geburtsdatum' fehlt"));
    if (!f.isOn(control::optM) && !f.isOn(control::optW))
        errors.append({QStringLiteral("'Geschlecht' fehlt"), {control::optW, control::optM}});

    if (!f.isEmpty(kBirthDate)) {
        const std::optional<QDate> birth = parseDate(f.text(kBirthDate));
        if (!birth) {
            errors.append({dateFormatError(QStringLiteral("Geburtsdatum")), {kBirthDate}});
            return errors;
        }
        f.setText(kBirthDate, formatDate(*birth));
        const int years = AlterInJahren(*birth, today());
        if (years < kAdultAge) {
            missing(control::txtAzubiGVName, QStringLiteral("'Name, Vorname gesetzlicher Vertreter' fehlt"));
            missing(control::txtAzubiGVStr, QStringLiteral("'Straße gesetzlicher Vertreter' fehlt"));
            missing(control::txtAzubiGVNr, QStringLiteral("'Hausnr. gesetzlicher Vertreter' fehlt"));
            missing(kRepPostcode, QStringLiteral("'PLZ' gesetzlicher Vertreter fehlt"));
            missing(control::txtAzubiGVOrt, QStringLiteral("'Ort' gesetzlicher Vertreter fehlt"));
            if (settings().strictChecks())
                missing(control::txtAzubiGVTel, QStringLiteral("'Telefon' gesetzlicher Vertreter fehlt"));
            if (!isPLZ(f.text(kRepPostcode)))
                errors.append({QStringLiteral("gesetzlicher Vertreter - PLZ ungültig!\n") + kPostcodeSentence,
                               {kRepPostcode}});
        }
        if (years > 110 || years < 13)
            errors.append({QStringLiteral("'Geburtsdatum' Jahr korrekt?"), {kBirthDate}});
    }
    return errors;
}

void AzubiRules::forwardAccepted() {
    // An adult needs no representative: nothing of an earlier minor's entry is carried along.
    const std::optional<int> years = age();
    if (years && *years >= kAdultAge) {
        for (const QString& name : representativeFields())
            fields().setText(name, QString());
    }
}

std::unique_ptr<PageRules> makeAzubiRules(const RulesContext& context) {
    return std::make_unique<AzubiRules>(context);
}

} // namespace lemo
