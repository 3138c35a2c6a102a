/*
 * Rules of the contract page (page 3): the end date follows the duration option, the start date
 * and the months of shortening, and the shortening reasons are usable only while there is a
 * shortening. The constructor connects those reactions; EndeBerechnen is the one place the end
 * date is computed, and checkPage calls it again after normalising the start date. The occupation
 * helpers look names up in the shipped occupation list and set the duration option to match.
 */
#include "core/rules/Vertrag1Rules.h"

#include "core/ControlNames.h"
#include "core/TrainingLaw.h"
#include "refdata/Dates.h"
#include "refdata/OccupationList.h"
#include "refdata/TextUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lemo {

namespace {
const QString kBeruf = control::txtV1Ausb;
const QString kFach = control::txtV1Fach;
const QString kVerkuerzung = control::txtV1Ausbdauer;
const QString kVon = control::txtV1von;
const QString kBis = control::txtV1bis;
// The three duration options in order; kDauerMonate holds the months of the option at the same
// index.
const QString kDauer[] = {control::optV1Ad1, control::optV1Ad2, control::optV1Ad3};
const int kDauerMonate[] = {42, 36, 24};
const QString kGruende[] = {control::txtV1Grund1, control::txtV1Grund2, control::txtV1Grund3};
} // namespace

// Changes to the shortening, the start date or any duration option recompute the end date.
Vertrag1Rules::Vertrag1Rules(const RulesContext& context) : PageRules(context, 3) {
    fields().onChange(kVerkuerzung, [this] { shorteningChanged(); });
    fields().onChange(kVon, [this] { startDateChanged(); });
    for (const QString& option : kDauer)
        fields().onChange(option, [this] { durationChanged(); });
}

// The first ticked option's months, or 0 when none is ticked, which checkPage reports as a missing
// duration.
int Vertrag1Rules::durationMonths() {
    for (int i = 0; i < 3; ++i)
        if (fields().isOn(kDauer[i]))
            return kDauerMonate[i];
    return 0;
}

long long Vertrag1Rules::shorteningMonths(const QString& text) {
    // The fraction is dropped towards zero: 6.7 gives 6, -2.5 gives -2.
    const double value = std::trunc(germanNumber(text));
    // Far beyond any date anyway; keeps the conversion defined.
    constexpr double limit = 1e12;
    return static_cast<long long>(std::clamp(value, -limit, limit));
}

void Vertrag1Rules::EndeBerechnen() {
    // An empty shortening is written as "0" before the end date is computed.
    if (fields().isEmpty(kVerkuerzung))
        fields().setText(kVerkuerzung, QStringLiteral("0"));
    // E.g. the 36-month option with a shortening of 6 gives 30 months from the start.
    const long long months = durationMonths() - shorteningMonths(fields().text(kVerkuerzung));
    const std::optional<QDate> start = parseDate(fields().text(kVon));
    // An unreadable start date leaves the end date box untouched.
    if (!start)
        return;
    std::optional<QDate> end;
    if (months >= std::numeric_limits<int>::min() && months <= std::numeric_limits<int>::max())
        end = endOfPeriod(*start, static_cast<int>(months));
    // An absurd shortening gives no end date rather than a wrong one.
    fields().setText(kBis, end ? formatDate(*end) : QString());
}

void Vertrag1Rules::applyReasonState() {
    // A positive shortening enables the three reason boxes; zero or negative disables and empties
    // them, so stale reasons are not kept.
    if (germanNumber(fields().text(kVerkuerzung)) > 0) {
        for (const QString& reason : kGruende)
            fields().setEnabled(reason, true);
        return;
    }
    for (const QString& reason : kGruende)
        fields().setEnabled(reason, false);
    for (const QString& reason : kGruende)
        fields().setText(reason, QString());
}

void Vertrag1Rules::shorteningChanged() {
    // With no start date only the reason boxes follow the shortening.
    if (!fields().isEmpty(kVon)) {
        // Half-typed numbers leave everything as it is until they are numbers again.
        if (!isGermanNumber(fields().text(kVerkuerzung)))
            return;
        // A start text that is no date skips the end date but still updates the reason boxes
        // below.
        if (isDate(fields().text(kVon)))
            EndeBerechnen();
    }
    applyReasonState();
}

void Vertrag1Rules::startDateChanged() {
    if (isDate(fields().text(kVon)))
        EndeBerechnen();
}

void Vertrag1Rules::durationChanged() {
    // The emptiness test comes first, so an empty start text never reaches isDate.
    if (!fields().isEmpty(kVon) && isDate(fields().text(kVon)))
        EndeBerechnen();
}

void Vertrag1Rules::activated() {
    // The page opens with "0" in an empty shortening box and the reason boxes matching it.
    if (fields().isEmpty(kVerkuerzung))
        fields().setText(kVerkuerzung, QStringLiteral("0"));
    applyReasonState();
}

QString Vertrag1Rules::shorteningLeftMessage(const QString& text) {
    // An empty string means the text is accepted; otherwise the caller shows the sentence.
    return isGermanNumber(text) ? QString()
                                : QStringLiteral("Monate Verkürzung muss ein ganzzahliger Wert sein!");
}

InputErrors Vertrag1Rules::checkPage() {
    InputErrors errors;
    const QStringList durations(std::begin(kDauer), std::end(kDauer));
    if (fields().isEmpty(kBeruf))
        errors.append({QStringLiteral("'Ausbildungsberuf' fehlt"), {kBeruf}});
    if (durationMonths() == 0)
        errors.append({QStringLiteral("'Ausbildungsdauer' fehlt"), durations});
    if (fields().isEmpty(kVon)) {
        errors.append({QStringLiteral("'Ausbildungsdauer von' fehlt"), {kVon}});
    } else if (const std::optional<QDate> start = parseDate(fields().text(kVon)); !start) {
        errors.append({dateFormatError(QStringLiteral("Ausbildungsdauer von")), {kVon}});
    } else {
        fields().setText(kVon, formatDate(*start));
        // The rewrite only reacts when the text changed; the end date must follow regardless.
        EndeBerechnen();
        // Calendar years only: a start whose year is four or more away from today's year, either
        // way, gets the entry.
        const int years = today().year() - start->year();
        if (years > 3 || years < -3)
            errors.append({QStringLiteral("'Ausbildungsdauer von' Jahr korrekt?"), {kVon}});
    }
    if (!isText(fields().text(kBeruf)))
        errors.append({QStringLiteral("'Ausbildungsberuf' ungültig!"), {kBeruf}});
    // Checked on the end date just computed: a shortening as long as the duration would print a
    // contract ending before it starts.
    const std::optional<QDate> start = parseDate(fields().text(kVon));
    // With no duration ticked the missing-duration entry already covers it, so no second entry is
    // added.
    if (start && durationMonths() > 0) {
        const std::optional<QDate> end = parseDate(fields().text(kBis));
        // An end box left empty, e.g. cleared by an absurd shortening, also counts as ending too
        // early; a 24-month option shortened by 24 months is the plain case.
        if (!end || *end <= *start)
            errors.append(
                {QStringLiteral("'Verkürzung' zu hoch: Die Ausbildung würde nicht nach ihrem Beginn enden."),
                 {kVerkuerzung}});
    }
    checkCurrentTerms(errors);
    return errors;
}

// How and when the contract is made, and the part-time limits.
void Vertrag1Rules::checkCurrentTerms(InputErrors& errors) {
    PageFields& f = fields();
    const std::optional<QDate> start = parseDate(f.text(kVon));
    std::optional<QDate> concluded;
    // The conclusion date is optional; a filled-in one must be readable and is rewritten to
    // tt.mm.jjjj.
    if (!f.isEmpty(control::txtAbschluss)) {
        concluded = parseDate(f.text(control::txtAbschluss));
        if (!concluded)
            errors.append({dateFormatError(QStringLiteral("Vertragsabschluss am")), {control::txtAbschluss}});
        else
            f.setText(control::txtAbschluss, formatDate(*concluded));
    }
    if (concluded && start && *concluded > *start)
        errors.append({QStringLiteral("'Vertragsabschluss' liegt nach dem Ausbildungsbeginn"),
                       {control::txtAbschluss}});
    // currentLaw reads the conclusion date from this page after the rewrite above; a contract in
    // text form under that law needs the apprentice's e-mail from page 2.
    if (currentLaw() && f.isOn(control::optFormText) && page(2).isEmpty(control::txtAzubiEMail))
        errors.append({QStringLiteral("Vertrag in Textform: 'E-Mail' des Auszubildenden fehlt (Seite 2)"),
                       {control::optFormText}});
    // The part-time checks below apply only while part-time is ticked.
    if (!f.isOn(control::chkTeilzeit))
        return;
    const QString percentText = f.text(control::txtTeilzeitProzent).trimmed();
    bool ok = false;
    // toInt takes whole numbers only, so "12,5" or "50%" is rejected like any value outside
    // 1..kPartTimeMaxPercent.
    const int percent = percentText.toInt(&ok);
    if (!ok || percent <= 0 || percent > kPartTimeMaxPercent)
        errors.append({QStringLiteral("Teilzeit: Verkürzung der Ausbildungszeit um 1 bis %1 Prozent angeben")
                           .arg(kPartTimeMaxPercent),
                       {control::txtTeilzeitProzent}});
    const std::optional<QDate> end = parseDate(f.text(control::txtTeilzeitBis));
    // Without a readable part-time end date the stretch limit cannot be checked, so the check ends
    // here.
    if (!end) {
        errors.append({dateFormatError(QStringLiteral("Teilzeit: endet am")), {control::txtTeilzeitBis}});
        return;
    }
    f.setText(control::txtTeilzeitBis, formatDate(*end));
    const int months = durationMonths();
    // If kPartTimeMaxStretch is 1.5, as the message says, a 36-month duration allows an end up to
    // the day before 54 months after the start; later ends get the entry.
    if (start && months > 0 && *end > start->addMonths(int(months * kPartTimeMaxStretch)).addDays(-1))
        errors.append({QStringLiteral("Teilzeit: Die Ausbildung darf höchstens das 1,5-fache der "
                                      "Regelausbildungsdauer dauern (%1 Monate).")
                           .arg(int(months * kPartTimeMaxStretch)),
                       {control::txtTeilzeitBis}});
}

QStringList Vertrag1Rules::forwardHints() {
    OccupationTerms terms;
    terms.occupation = fields().text(kBeruf);
    terms.specialisation = fields().text(kFach);
    terms.durationMonths = durationMonths();
    terms.shorteningMonths = shorteningMonths(fields().text(kVerkuerzung));
    // A reason counts as given once any of the three boxes holds more than blanks.
    terms.shorteningReasonGiven =
        std::any_of(std::begin(kGruende), std::end(kGruende),
                    [this](const QString& reason) { return !fields().text(reason).trimmed().isEmpty(); });
    return occupationHints(terms, OccupationList::shipped());
}

bool Vertrag1Rules::chooseOccupation(const QString& name) {
    const OccupationList occupations = OccupationList::shipped();
    const Occupation* chosen = occupations.find(name);
    if (!chosen)
        return false;
    // The listed occupation's months are matched against the three options; a value none of them
    // offers leaves the options unchanged but still reports the occupation as found.
    const int* months = std::find(std::begin(kDauerMonate), std::end(kDauerMonate), chosen->months);
    if (months == std::end(kDauerMonate))
        return true;
    // The index into kDauerMonate picks the option at the same index, e.g. 36 months selects the
    // second option.
    const QString& option = kDauer[months - std::begin(kDauerMonate)];
    fields().setState(option, 1);
    // Plain values know no option groups: the others are cleared by hand.
    for (const QString& other : kDauer)
        if (other != option)
            fields().setState(other, 0);
    return true;
}

QStringList Vertrag1Rules::suggestedOccupations() {
    return lemo::suggestedOccupations(fields().text(kBeruf), OccupationList::shipped());
}

bool Vertrag1Rules::takeOccupation(const QString& name) {
    // The occupation box is written only for a listed name, after its duration option has been
    // set.
    if (!chooseOccupation(name))
        return false;
    fields().setText(kBeruf, name);
    return true;
}

QStringList Vertrag1Rules::specialisations() {
    const OccupationList occupations = OccupationList::shipped();
    // Looked up by the exact text in the occupation box; an unlisted text gives no
    // specialisations.
    const Occupation* listed = occupations.find(fields().text(kBeruf));
    return listed ? listed->specialisations : QStringList();
}

std::unique_ptr<PageRules> makeVertrag1Rules(const RulesContext& context) {
    return std::make_unique<Vertrag1Rules>(context);
}

} // namespace lemo
