/*
 * Rules of the apprentice page (page 2): the legal representative's boxes, labels and hint picture
 * are shown only while the birth date makes the apprentice a minor, and the second
 * representative's address can mirror the apprentice's. The constructor wires change reactions to
 * the page's fields, so visibility and the copied address stay current as the user types.
 * checkPage collects the forward errors, rewriting a readable birth date to tt.mm.jjjj on the way.
 * forwardAccepted clears the representative entries once the apprentice is an adult, so nothing
 * from an earlier minor's entry is carried along.
 */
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

// Page number 2; the whole representative block starts hidden and appears only when
// updateRepresentative finds a minor.
AzubiRules::AzubiRules(const RulesContext& context) : PageRules(context, 2) {
    PageFields& f = fields();
    for (const QString& name : representativeBlock())
        f.setVisible(name, false);
    // The birth place box and its label are shown only when the settings' mode is exactly "ruva".
    const bool askBirthPlace = settings().mode == QStringLiteral("ruva");
    f.setVisible(control::txtAzubiGebO, askBirthPlace);
    f.setVisible(control::Label6, askBirthPlace);
    f.onChange(kBirthDate, [this] { updateRepresentative(); });
    f.onChange(control::chkGV2Anschrift, [this] { followApprenticeAddress(); });
    // Each apprentice address box, not just the checkbox, triggers the copy, so an edit to the
    // apprentice's street or town reaches the ticked second address at once.
    for (const auto& [from, to] : addressPairs())
        f.onChange(from, [this] { followApprenticeAddress(); });
}

const QList<std::pair<QString, QString>>& AzubiRules::addressPairs() {
    // Built once on first use; each pair maps an apprentice address box to the second
    // representative's matching box.
    static const QList<std::pair<QString, QString>> pairs = {
        {control::txtAzubiStr, control::txtAzubiGV2Str},
        {control::txtAzubiNr, control::txtAzubiGV2Nr},
        {control::txtAzubiPLZ, control::txtAzubiGV2PLZ},
        {control::txtAzubiOrt, control::txtAzubiGV2Ort},
    };
    return pairs;
}

// While ticked, the second representative's address is the apprentice's and cannot be typed over.
void AzubiRules::followApprenticeAddress() {
    PageFields& f = fields();
    const bool same = f.isOn(control::chkGV2Anschrift);
    for (const auto& [from, to] : addressPairs()) {
        f.setEnabled(to, !same);
        // Only differing texts are written, so boxes that already match are left alone.
        if (same && f.text(to) != f.text(from))
            f.setText(to, f.text(from));
    }
}

const QStringList& AzubiRules::optionalRepresentativeFields() {
    static const QStringList names = {
        control::txtAzubiGVEMail, control::txtAzubiGV2Name,  control::txtAzubiGV2Str,
        control::txtAzubiGV2Nr,   control::txtAzubiGV2PLZ,   control::txtAzubiGV2Ort,
        control::txtAzubiGV2Tel,  control::txtAzubiGV2EMail,
    };
    return names;
}

const QStringList& AzubiRules::representativeFields() {
    static const QStringList names = {
        control::txtAzubiGVName, control::txtAzubiGVStr, control::txtAzubiGVNr,
        control::txtAzubiGVPLZ,  control::txtAzubiGVOrt, control::txtAzubiGVTel,
    };
    return names;
}

const QStringList& AzubiRules::representativeBlock() {
    // Built once on first use from the two box lists plus labels, the hint picture and the address
    // checkbox, so the checkbox hides together with the boxes.
    static const QStringList names =
        representativeFields() + optionalRepresentativeFields() +
        QStringList{
            control::Label8,   control::Label9,    control::Label15,    control::Label10,
            control::Label19,  control::Label18,   control::imgHinweis, control::lblGV1,
            control::lblGV2Nr, control::lblGV2Ort, control::lblGVEMail, control::chkGV2Anschrift,
        };
    return names;
}

std::optional<int> AzubiRules::age() {
    // Measured against today, not the training start that minorAtTrainingStart uses.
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
    // An unreadable text, e.g. a date half typed, returns here before the listener is called, so
    // visibility stays as it was.
    const std::optional<QDate> birth = parseDate(text);
    if (!birth)
        return;
    // The listener is optional; without one only visibility is updated.
    if (listener_)
        listener_(*birth);
    // A birth date giving, say, 17 completed years today with kAdultAge above that shows the
    // block; at or above kAdultAge it is hidden.
    const bool minor = AlterInJahren(*birth, today()) < kAdultAge;
    for (const QString& name : representativeBlock())
        fields().setVisible(name, minor);
}

void AzubiRules::activated() {
    updateRepresentative();
}

void AzubiRules::postcodeLeft(const QString& postcodeField) {
    // Each of the three postcode boxes maps to its own town box; any other field name gives an
    // empty town and nothing is written.
    const QString town = postcodeField == kPostcode                 ? control::txtAzubiOrt
                         : postcodeField == kRepPostcode            ? control::txtAzubiGVOrt
                         : postcodeField == control::txtAzubiGV2PLZ ? control::txtAzubiGV2Ort
                                                                    : QString();
    if (!town.isEmpty())
        fields().setText(town, postcodes().OrtAusPLZ(fields().text(postcodeField)));
}

InputErrors AzubiRules::checkPage() {
    PageFields& f = fields();
    InputErrors errors;
    // Appends the given message with the one field when that field is empty; used for every
    // mandatory box below.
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
    if (!isGenderChosen(f))
        errors.append({QStringLiteral("'Geschlecht' fehlt"), {control::optW, control::optM}});
    // Under the current law the apprentice needs a phone number or an e-mail address; one entry
    // names both boxes.
    if (currentLaw() && f.isEmpty(control::txtAzubiTel) && f.isEmpty(control::txtAzubiEMail))
        errors.append({QStringLiteral("'Telefon' oder 'E-Mail' des Auszubildenden fehlt"),
                       {control::txtAzubiTel, control::txtAzubiEMail}});

    if (!f.isEmpty(kBirthDate)) {
        const std::optional<QDate> birth = parseDate(f.text(kBirthDate));
        // An unreadable birth date ends the check here: the representative and plausibility checks
        // need the date, and the entries gathered so far are returned.
        if (!birth) {
            errors.append({dateFormatError(QStringLiteral("Geburtsdatum")), {kBirthDate}});
            return errors;
        }
        // A readable date is stored back in tt.mm.jjjj form, which is why checkPage may change the
        // page.
        f.setText(kBirthDate, formatDate(*birth));
        const int years = AlterInJahren(*birth, today());
        if (years < kAdultAge) {
            missing(control::txtAzubiGVName, QStringLiteral("'Name, Vorname gesetzlicher Vertreter' fehlt"));
            missing(control::txtAzubiGVStr, QStringLiteral("'Straße gesetzlicher Vertreter' fehlt"));
            missing(control::txtAzubiGVNr, QStringLiteral("'Hausnr. gesetzlicher Vertreter' fehlt"));
            missing(kRepPostcode, QStringLiteral("'PLZ' gesetzlicher Vertreter fehlt"));
            missing(control::txtAzubiGVOrt, QStringLiteral("'Ort' gesetzlicher Vertreter fehlt"));
            // The representative's phone is mandatory only with strict checks and under the
            // earlier law; under the current law checkRepresentativesReachable asks for phone or
            // e-mail instead.
            if (settings().strictChecks() && !currentLaw())
                missing(control::txtAzubiGVTel, QStringLiteral("'Telefon' gesetzlicher Vertreter fehlt"));
            if (!isPLZ(f.text(kRepPostcode)))
                errors.append({QStringLiteral("gesetzlicher Vertreter - PLZ ungültig!\n") + kPostcodeSentence,
                               {kRepPostcode}});
        }
        if (years < kAdultAge && currentLaw())
            checkRepresentativesReachable(errors);
        // A plausibility entry rather than a format one: 111 or more, or fewer than 13 completed
        // years, suggests a mistyped year.
        if (years > 110 || years < 13)
            errors.append({QStringLiteral("'Geburtsdatum' Jahr korrekt?"), {kBirthDate}});
    }
    return errors;
}

// The register needs a way to reach each representative; a second one, once named, needs an
// address as complete as the first one's.
void AzubiRules::checkRepresentativesReachable(InputErrors& errors) {
    PageFields& f = fields();
    // Representative 1 needs a phone number or e-mail; one entry names both boxes.
    if (f.isEmpty(control::txtAzubiGVTel) && f.isEmpty(control::txtAzubiGVEMail))
        errors.append({QStringLiteral("'Telefon' oder 'E-Mail' gesetzliche(r) Vertreter/in 1 fehlt"),
                       {control::txtAzubiGVTel, control::txtAzubiGVEMail}});
    const QStringList second = {control::txtAzubiGV2Str, control::txtAzubiGV2Nr, control::txtAzubiGV2PLZ,
                                control::txtAzubiGV2Ort};
    // The second representative counts as named once any of the name, the four address boxes,
    // phone or e-mail holds text; with all seven empty no entry about representative 2 is made.
    bool named = !f.isEmpty(control::txtAzubiGV2Name);
    for (const QString& name : second + QStringList{control::txtAzubiGV2Tel, control::txtAzubiGV2EMail})
        named = named || !f.isEmpty(name);
    if (!named)
        return;
    if (f.isEmpty(control::txtAzubiGV2Name))
        errors.append({QStringLiteral("'Name, Vorname' gesetzliche(r) Vertreter/in 2 fehlt"),
                       {control::txtAzubiGV2Name}});
    QStringList missingAddress;
    for (const QString& name : second)
        if (f.isEmpty(name))
            missingAddress << name;
    // The postcode's format is checked only once all four address boxes are filled, so an
    // incomplete address yields one entry, not two.
    if (!missingAddress.isEmpty())
        errors.append(
            {QStringLiteral("Anschrift gesetzliche(r) Vertreter/in 2 unvollständig"), missingAddress});
    else if (!isPLZ(f.text(control::txtAzubiGV2PLZ)))
        errors.append({QStringLiteral("gesetzliche(r) Vertreter/in 2 - PLZ ungültig!\n") + kPostcodeSentence,
                       {control::txtAzubiGV2PLZ}});
    if (f.isEmpty(control::txtAzubiGV2Tel) && f.isEmpty(control::txtAzubiGV2EMail))
        errors.append({QStringLiteral("'Telefon' oder 'E-Mail' gesetzliche(r) Vertreter/in 2 fehlt"),
                       {control::txtAzubiGV2Tel, control::txtAzubiGV2EMail}});
}

void AzubiRules::forwardAccepted() {
    // An adult needs no representative: nothing of an earlier minor's entry is carried along.
    const std::optional<int> years = age();
    // A minor or an unreadable birth date leaves every representative entry as it is.
    if (years && *years >= kAdultAge) {
        for (const QString& name : representativeFields() + optionalRepresentativeFields())
            fields().setText(name, QString());
        // Unticked so the second address no longer mirrors the apprentice's.
        fields().setState(control::chkGV2Anschrift, 0);
    }
}

std::unique_ptr<PageRules> makeAzubiRules(const RulesContext& context) {
    return std::make_unique<AzubiRules>(context);
}

} // namespace lemo
