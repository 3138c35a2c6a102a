/*
 * Rules for application page 2. The constructor matches the visibility of the "… als" text boxes
 * to their loaded check boxes and then hooks change handlers. Box 1 of the preparation group and
 * box 1 of the previous-training group each clear and disable the rest of their group, each
 * previous-training box shows its text box, and the funding yes/no choice enables the funding
 * sources. activated syncs the funding sources and defaults the training year, and checkPage
 * requires an answer in every group.
 */
#include "core/rules/Antrag2Rules.h"

#include "core/ControlNames.h"
#include "refdata/TextUtils.h"

namespace lemo {

namespace {
using control::numbered;

// The previous-training boxes 2..4 and the text box each one opens.
struct PreviousTraining {
    // The check box; its number 1 is the "none" box handled apart, so this table holds 2..4.
    QString box;
    QString asWhat;
    // A plain C string, converted with fromUtf8 when an error is built.
    const char* caption; // as the error list names the text box
};
const PreviousTraining kPrevious[] = {
    {numbered(control::chkVorBA, 2), control::txtAbgschlBAb,
     "'abgeschloss. betriebl. Berufsausbilddung als'"},
    {numbered(control::chkVorBA, 3), control::txtAbgebrBAb, "'abgebr. betriebl. Berufsausbilddung als'"},
    {numbered(control::chkVorBA, 4), control::txtAbgschlBAs,
     "'abgeschloss. Berufsausbildung in schulicher Form mit Abschluss als'"},
};

// The bounds are inclusive, so first and last are both checked.
bool anyOn(const PageFields& f, const QString& stem, int first, int last) {
    for (int i = first; i <= last; ++i) {
        if (f.isOn(numbered(stem, i)))
            return true;
    }
    return false;
}

// The names an error highlights, with both bounds inclusive.
QStringList group(const QString& stem, int first, int last) {
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << numbered(stem, i);
    return names;
}
} // namespace

// Visibility is set before the handlers are hooked, so it reflects the loaded values.
Antrag2Rules::Antrag2Rules(const RulesContext& context) : PageRules(context, 6) {
    PageFields& f = fields();
    // A text box for "... als" is only shown while its box is checked.
    for (const PreviousTraining& p : kPrevious)
        f.setVisible(p.asWhat, f.isOn(p.box));

    f.onChange(numbered(control::chkBV, 1), [this] { noMeasures(); });
    f.onChange(numbered(control::chkVorBA, 1), [this] { noPreviousTraining(); });
    for (const PreviousTraining& p : kPrevious) {
        const QString& box = p.box;
        const QString& asWhat = p.asWhat;
        // box and asWhat are captured as copies, so each handler keeps its own pair from the
        // table.
        f.onChange(box, [this, box, asWhat] { previousTraining(box, asWhat); });
    }
    // Each handler acts only when its option turns on, so switching between yes and no runs
    // fundingChosen once.
    f.onChange(control::optOeffFoeJ, [this] {
        if (fields().isOn(control::optOeffFoeJ))
            fundingChosen(true);
    });
    f.onChange(control::optOeffFoeN, [this] {
        if (fields().isOn(control::optOeffFoeN))
            fundingChosen(false);
    });
}

// Checking box 1 clears and disables boxes 2..7. Unchecking it enables them again, but their
// states are not restored.
void Antrag2Rules::noMeasures() {
    PageFields& f = fields();
    const bool none = f.isOn(numbered(control::chkBV, 1));
    for (int i = 2; i <= 7; ++i) {
        if (none)
            f.setState(numbered(control::chkBV, i), 0);
        f.setEnabled(numbered(control::chkBV, i), !none);
    }
}

// Choosing "none" also empties and hides each "… als" text box. Unchecking "none" re-enables the
// boxes but leaves the text boxes hidden until a box is checked.
void Antrag2Rules::noPreviousTraining() {
    PageFields& f = fields();
    const bool none = f.isOn(numbered(control::chkVorBA, 1));
    for (const PreviousTraining& p : kPrevious) {
        const QString& box = p.box;
        const QString& asWhat = p.asWhat;
        if (none) {
            f.setState(box, 0);
            f.setText(asWhat, QString());
            f.setVisible(asWhat, false);
        }
        f.setEnabled(box, !none);
    }
}

// Any change empties the text, so unchecking a box drops what was typed, and checking it shows an
// empty box.
void Antrag2Rules::previousTraining(const QString& box, const QString& asWhat) {
    PageFields& f = fields();
    f.setText(asWhat, QString());
    f.setVisible(asWhat, f.isOn(box));
}

// "Nein" clears sources 1..3 and disables them; "ja" only enables them.
void Antrag2Rules::fundingChosen(bool funded) {
    PageFields& f = fields();
    for (int i = 1; i <= 3; ++i) {
        if (!funded)
            f.setState(numbered(control::chkOeffFoe, i), 0);
        f.setEnabled(numbered(control::chkOeffFoe, i), funded);
    }
}

void Antrag2Rules::activated() {
    PageFields& f = fields();
    // With neither option chosen, this call clears and disables the funding sources.
    fundingChosen(f.isOn(control::optOeffFoeJ));
    // The default year is set only when the field is empty, so a typed year survives each
    // activation.
    if (f.isEmpty(control::txtAJ))
        f.setText(control::txtAJ, QStringLiteral("1"));
}

InputErrors Antrag2Rules::checkPage() {
    const PageFields& f = fields();
    InputErrors errors;
    if (!anyOn(f, control::optSch, 1, 5))
        errors.append({QStringLiteral("'Schulabschluss' fehlt"), group(control::optSch, 1, 5)});
    if (!anyOn(f, control::chkBV, 1, 7))
        errors.append({QStringLiteral("'Berufsvorbereitung' fehlt"), group(control::chkBV, 1, 7)});
    if (!anyOn(f, control::chkVorBA, 1, 4))
        errors.append(
            {QStringLiteral("'Vorangegangene Berufsausbildung' fehlt"), group(control::chkVorBA, 1, 4)});
    // The text is checked for validity even while its box is off, so text that cannot be cleared
    // by a handler is still reported.
    for (const PreviousTraining& p : kPrevious) {
        const QString asWhat = f.text(p.asWhat);
        const QString caption = QString::fromUtf8(p.caption);
        if (f.isOn(p.box) && asWhat.isEmpty())
            errors.append({caption + QStringLiteral(" fehlt"), {p.asWhat}});
        if (!asWhat.isEmpty() && !isText(asWhat))
            errors.append({caption + QStringLiteral(" ungültig!"), {p.asWhat}});
    }
    const QString year = f.text(control::txtAJ);
    if (year.isEmpty())
        errors.append({QStringLiteral("'Eintritt ins Ausbildungsjahr' fehlt"), {control::txtAJ}});
    // An empty year fails this test as well, so an empty field raises both errors. A value of "5"
    // or "0" raises only this one.
    if (!isGermanNumber(year) || germanNumber(year) > 4 || germanNumber(year) < 1)
        errors.append({QStringLiteral("'Eintritt ins Ausbildungsjahr' kann nur 1, 2, 3 oder 4 sein."),
                       {control::txtAJ}});
    const bool funded = f.isOn(control::optOeffFoeJ);
    if (!f.isOn(control::optOeffFoeN) && !funded)
        errors.append(
            {QStringLiteral("'Öffentliche Förderung' fehlt"), {control::optOeffFoeJ, control::optOeffFoeN}});
    // The funding sources are required only when "ja" is chosen.
    if (funded && !anyOn(f, control::chkOeffFoe, 1, 3))
        errors.append(
            {QStringLiteral("'Öffentliche Förderung durch' fehlt"), group(control::chkOeffFoe, 1, 3)});
    return errors;
}

std::unique_ptr<PageRules> makeAntrag2Rules(const RulesContext& context) {
    return std::make_unique<Antrag2Rules>(context);
}

} // namespace lemo
