/*
 * Rules for application page 1. The constructor ties the three nationality controls together so
 * that choosing one disables the others. activated fills the chamber, the trainer's name and the
 * current year. checkPage collects errors, and some of them are only raised when the settings ask
 * for strict checks. The page also reads the company page and the apprentice's dates from other
 * pages through page(n), both for the trainer's name and to tell whether the apprentice is a
 * minor.
 */
#include "core/rules/Antrag1Rules.h"

#include "core/ControlNames.h"
#include "core/TrainingLaw.h"
#include "refdata/Dates.h"
#include "refdata/TextUtils.h"

namespace lemo {

namespace {
const QString kDeutsch = control::chkStaatDeutsch;
const QString kUnbekannt = control::chkStaatUnbek;
const QString kAndere = control::txtStaat;
} // namespace

// Each of the three controls registers the same handler and passes its own name, so the handler
// knows which one changed.
Antrag1Rules::Antrag1Rules(const RulesContext& context) : PageRules(context, 5) {
    // The three nationality answers exclude each other. The reactions only enable and disable
    // (a disabled text box shows grey); they never change another control's value.
    for (const QString& name : {kDeutsch, kUnbekannt, kAndere})
        fields().onChange(name, [this, name] { nationalityInterlock(name); });
}

// Checking "deutsch" disables "unbekannt" and the free-text box, and unchecking enables them
// again. Typing into the free-text box disables both check boxes, and emptying it enables them.
// Values are never reset, so a choice made before stays set.
void Antrag1Rules::nationalityInterlock(const QString& changed) {
    PageFields& f = fields();
    if (changed == kAndere) {
        const bool free = f.isEmpty(kAndere);
        f.setEnabled(kDeutsch, free);
        f.setEnabled(kUnbekannt, free);
        return;
    }
    const QString& other = changed == kDeutsch ? kUnbekannt : kDeutsch;
    const bool free = !f.isOn(changed);
    f.setEnabled(other, free);
    f.setEnabled(kAndere, free);
}

// The chamber is only filled when empty, so a typed chamber is kept. The trainer's name and the
// year are overwritten on every activation.
void Antrag1Rules::activated() {
    PageFields& f = fields();
    if (f.isEmpty(control::txtHWK))
        f.setText(control::txtHWK, settings().chamber);
    f.setText(control::txtAusbNam, page(1).text(control::txtFirmaAusb));
    // The year is zero-padded to four digits.
    f.setText(control::txtJahr, QStringLiteral("%1").arg(today().year(), 4, 10, QLatin1Char('0')));
}

// A typed birth date is always checked and reformatted; missing-field and staff-figure errors are
// only raised in strict mode.
InputErrors Antrag1Rules::checkPage() {
    PageFields& f = fields();
    const bool strict = settings().strictChecks();
    InputErrors errors;

    if (strict && f.isEmpty(control::txtAusbNam))
        errors.append({QStringLiteral("'Name, Vorname' fehlt"), {control::txtAusbNam}});
    if (strict && f.isEmpty(control::txtAusbGeb))
        errors.append({QStringLiteral("'Ausbilder: geb. am' fehlt"), {control::txtAusbGeb}});
    if (!f.isEmpty(control::txtAusbGeb)) {
        if (const std::optional<QDate> born = parseDate(f.text(control::txtAusbGeb))) {
            f.setText(control::txtAusbGeb, formatDate(*born));
            const int age = AlterInJahren(*born, today());
            // A trainer younger than 13 or older than 110 today is taken as a mistyped year.
            if (age < 13 || age > 110)
                errors.append({QStringLiteral("'Ausbilder: geb. am' Jahr korrekt?"), {control::txtAusbGeb}});
        } else {
            errors.append({dateFormatError(QStringLiteral("Ausbilder: geb. am")), {control::txtAusbGeb}});
        }
    }
    if (strict && !isGenderChosen(f))
        errors.append({QStringLiteral("'Geschlecht' fehlt"), {control::optW, control::optM}});
    if (strict) {
        const QString year = f.text(control::txtJahr);
        const QString staff = f.text(control::txtAnzahlB);
        const QString skilled = f.text(control::txtAnzahlFach);
        const QString trainees = f.text(control::txtAnzahlAzubi);
        const QStringList figures = {control::txtJahr, control::txtAnzahlB, control::txtAnzahlFach,
                                     control::txtAnzahlAzubi};
        // If any of the four figures is missing, one error names only the empty fields. Otherwise
        // the figures are checked for consistency: with a staff of 10, 12 skilled workers or 11
        // apprentices is "unstimmig".
        if (year.isEmpty() || staff.isEmpty() || skilled.isEmpty() || trainees.isEmpty()) {
            QStringList empty;
            for (const QString& name : figures)
                if (f.isEmpty(name))
                    empty << name;
            errors.append({QStringLiteral("'Betriebsdaten' fehlen oder nicht vollständig"), empty});
        } else if (germanNumber(skilled) > germanNumber(staff) ||
                   germanNumber(trainees) > germanNumber(staff)) {
            errors.append({QStringLiteral("'Betriebsdaten' unstimmig!"),
                           {control::txtAnzahlB, control::txtAnzahlFach, control::txtAnzahlAzubi}});
        }
    }
    const QStringList exam = {control::optArztJa, control::optArztNein};
    if (!f.isOn(control::optArztJa) && !f.isOn(control::optArztNein))
        errors.append({QStringLiteral("'Ärztliche Untersuchung beigefügt' fehlt"), exam});
    // Only applies when both the apprentice's birth date and the start of training are readable.
    if (f.isOn(control::optArztNein) && minorAtStart())
        errors.append({QStringLiteral("'Ärztliche Untersuchung beigefügt' muss \"ja\" sein: Der Lehrling ist "
                                      "bei Beginn der Ausbildung noch nicht 18 Jahre alt (§ 32 JArbSchG)."),
                       exam});
    // Any one of the three answers is enough, including a nationality typed as text.
    if (!f.isOn(kDeutsch) && f.isEmpty(kAndere) && !f.isOn(kUnbekannt))
        errors.append({QStringLiteral("'Staatsangehörigkeit' fehlt"), {kDeutsch, kAndere, kUnbekannt}});
    return errors;
}

// Gives false when either date is missing or unreadable, so no minor error is raised then.
bool Antrag1Rules::minorAtStart() {
    const std::optional<QDate> birth = parseDate(page(2).text(control::txtAzubiGebD));
    const std::optional<QDate> start = parseDate(page(3).text(control::txtV1von));
    return birth && start && AlterInJahren(*birth, *start) < kAdultAge;
}

std::unique_ptr<PageRules> makeAntrag1Rules(const RulesContext& context) {
    return std::make_unique<Antrag1Rules>(context);
}

} // namespace lemo
