/*
 * Builds the second application page as two columns of framed groups (school leaving,
 * pre-vocational measures, previous training, entry year, public funding, studies), each added by
 * a helper that places its controls and returns them in keyboard order. The constructor joins
 * those lists into one tab sequence, so the order of the helper calls, not the column a group
 * lands in, fixes the keyboard order. Long captions are separate word-wrapping labels that click
 * their button and follow its enabled state. The page's checks come from the Antrag2 rules, and
 * going forward saves the contract before the closing page is shown.
 */
#include "ui/pages/frm6_Antrag2.h"

#include "core/ContractRecord.h"
#include "core/ControlNames.h"
#include "core/rules/Antrag2Rules.h"
#include "ui/controls/MatchCompleter.h"
#include "ui/pages/FormControls.h"
#include "ui/shell/Shell.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lemo {

using namespace Qt::StringLiterals;

namespace {
// Check boxes and option buttons cannot wrap their text, and several captions here run over
// two or three lines: the button carries no text and this label beside it acts for it.
class Caption : public QLabel {
public:
    Caption(QWidget* parent, QAbstractButton* button, const QString& text)
        : QLabel(text, parent), button_(button) {
        // The name drops the button's first three characters, so a button named chkX1 gets a
        // caption named lblX1. The accessible name gives the textless button the caption's words
        // for screen readers.
        setObjectName(QStringLiteral("lbl") + button->objectName().mid(3));
        setWordWrap(true);
        setBuddy(button);
        setCursor(Qt::PointingHandCursor);
        button->setAccessibleName(text);
        // A disabled choice reads as one.
        button->installEventFilter(this);
    }

protected:
    // The click only fires if the release is still inside the label, so pressing on the caption
    // and dragging off cancels it, as on a real button; the base handler still runs either way.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            button_->click();
        QLabel::mouseReleaseEvent(event);
    }
    // Mirrors every EnabledChange of the button, so when the page's rules enable or disable a
    // choice its caption greys out with it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button_ && event->type() == QEvent::EnabledChange)
            setEnabled(button_->isEnabled());
        return QLabel::eventFilter(watched, event);
    }

private:
    // The button this caption clicks and follows; it is the label's buddy, not its parent, and
    // both share the button's parent widget.
    QAbstractButton* button_;
};

// A button with its wrapped caption in the next row of grid. extra goes to the right of the
// caption when it is a note, and below the caption, as wide as it, when it is a text box.
void addChoice(QGridLayout* grid, QAbstractButton* button, const QString& text, QWidget* extra = nullptr) {
    // The button goes into column 0 aligned to the top, so it lines up with the first line of a
    // caption that wraps to two or three lines; the caption always spans columns 1 and 2.
    const int row = nextRow(grid);
    grid->addWidget(button, row, 0, Qt::AlignTop);
    auto* caption = new Caption(button->parentWidget(), button, text);
    if (!extra) {
        grid->addWidget(caption, row, 1, 1, 2);
    } else if (qobject_cast<QLabel*>(extra)) {
        auto* line = new QHBoxLayout;
        line->addWidget(caption, 1);
        line->addWidget(extra, 0, Qt::AlignTop);
        grid->addLayout(line, row, 1, 1, 2);
    } else {
        grid->addWidget(caption, row, 1, 1, 2);
        grid->addWidget(extra, row + 1, 1, 1, 2);
    }
}

// Column 1 gets the stretch, so captions take the free width while column 0 stays as narrow as the
// buttons; the small vertical spacing keeps groups of up to seven choices compact.
QGroupBox* makeGroup(QWidget* parent, const QString& name, const QString& title) {
    QGroupBox* frame = makeFrame(parent, name, title, Mandatory::Yes);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(8, 2, 8, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    grid->setColumnStretch(1, 1);
    return frame;
}

// The second part of a group's heading, "(Mehrfachnennungen möglich)" and the like.
QLabel* makeNote(QGroupBox* frame, const QString& note) {
    // The note is folded into the frame's accessible name, so "Vorausgegangene Berufsausbildung"
    // is announced as "Vorausgegangene Berufsausbildung (Mehrfachnennungen möglich)". Wrapping is
    // off so the note stays on one line beside its caption.
    frame->setAccessibleName(frame->title() + u' ' + note);
    QLabel* label = makeLabel(frame, frame->objectName() + QStringLiteral("Zusatz"), note);
    label->setWordWrap(false);
    label->setProperty("role", QStringLiteral("note"));
    return label;
}

QGridLayout* grid(QGroupBox* frame) {
    // Only valid for frames built by makeGroup, whose layout is a QGridLayout; the static_cast
    // does not check this.
    return static_cast<QGridLayout*>(frame->layout());
}

QCheckBox* box(QWidget* parent, const QString& name) {
    // No text of its own: addChoice adds the Caption that carries it.
    return makeCheckBox(parent, name, QString());
}

QRadioButton* option(QWidget* parent, const QString& name) {
    return makeOption(parent, name, QString());
}

// A numbered family of choices (stem1, stem2 …), one for each text, in the next rows of grid;
// a note, if any, stands beside the first.
enum class Choice { Option, Check };
// Buttons are numbered from 1, one for each text, so three texts give three buttons of the same
// stem. All buttons take frame as parent; option buttons sharing a parent are auto-exclusive in
// Qt, which makes an Option family a single choice.
QList<QWidget*> addChoices(QGridLayout* grid, QWidget* frame, Choice kind, const QString& stem,
                           const QStringList& texts, QLabel* firstNote = nullptr) {
    QList<QWidget*> buttons;
    for (int i = 0; i < texts.size(); ++i) {
        const QString name = control::numbered(stem, i + 1);
        QAbstractButton* button =
            kind == Choice::Option ? static_cast<QAbstractButton*>(option(frame, name)) : box(frame, name);
        addChoice(grid, button, texts.at(i), i == 0 ? firstNote : nullptr);
        buttons << button;
    }
    return buttons;
}

// Five options, exactly one of which can be checked, then the optional leaving-class box; the box
// is appended last so it follows the options in keyboard order.
QList<QWidget*> addSchoolLeaving(QWidget* b, QVBoxLayout* column) {
    QGroupBox* Frame3 = makeGroup(b, u"Frame3"_s, u"Höchster allgemeinbildender Schulabschluss"_s);
    QGridLayout* sg = grid(Frame3);
    QList<QWidget*> fields = addChoices(
        sg, Frame3, Choice::Option, control::optSch,
        {
            u"ohne Schulabschluss"_s,
            u"Hauptschulabschluss"_s,
            u"Realschulabschluss oder vergleichbarer Abschluss (\"Mittlerer Bildungsabschluss\")"_s,
            u"Fachhochschul-/Hochschulreife (Abitur/Fachabitur)"_s,
            u"Sonstiger bzw. im Ausland erworbener Abschluss, der den o.g. Abschlüssen nicht zuzuordnen ist"_s,
        });
    QLineEdit* txtAKlasse =
        makeTextBox(Frame3, {control::txtAKlasse, u"Abgangsklasse"_s, Mandatory::No, 0, 80});
    auto* klasse = new QHBoxLayout;
    klasse->addWidget(makeLabel(Frame3, u"lblAKlasse"_s, u"Abgangsklasse"_s, txtAKlasse));
    klasse->addWidget(txtAKlasse);
    klasse->addStretch(1);
    // Columns 1 and 2 line the class field up with the captions rather than the buttons.
    sg->addLayout(klasse, nextRow(sg), 1, 1, 2);
    column->addWidget(Frame3);
    return fields << txtAKlasse;
}

// Seven independent check boxes; the note stands beside the first, "keine Teilnahme".
QList<QWidget*> addPreVocational(QWidget* b, QVBoxLayout* column) {
    QGroupBox* measures =
        makeGroup(b, u"fraBerufsvorbereitung"_s, u"Berufsvorbereitung, berufl. Grundbildung"_s);
    QLabel* measuresNote = makeNote(measures, u"(Mehrfachnennungen möglich)"_s);
    QGridLayout* mg = grid(measures);
    const QList<QWidget*> fields = addChoices(
        mg, measures, Choice::Check, control::chkBV,
        {
            u"keine Teilnahme"_s,
            u"betriebl. Qualifizierungsmaßnahme (mind. 6 Monate z.B. EQ § 54a SGB III, Qualifizierungsbausteine)"_s,
            u"Berufsvorbereitungsmaßnahme nach SGB III (Maßnahme der Bundesagentur für Arbeit)"_s,
            u"schulisches Berufsvorbereitungsjahr (BVJ) (Zeugnis beifügen)"_s,
            u"schulisches Berufsgrundbildungsjahr (BGJ) (Zeugnis beifügen)"_s,
            u"Berufsfachschule ohne voll qualifizierenden Berufsabschluss"_s,
            u"sonstige berufliche Schule (z.B. Handelsschule, Fachoberschule)"_s,
        },
        measuresNote);
    column->addWidget(measures);
    return fields;
}

// "keine", then each kind of previous training with the box for its occupation below it.
QList<QWidget*> addPreviousTraining(QWidget* b, QVBoxLayout* column) {
    QGroupBox* previous = makeGroup(b, u"fraVorausbildung"_s, u"Vorausgegangene Berufsausbildung"_s);
    QGridLayout* pg = grid(previous);
    // Box 1, "keine", is made on its own because it carries the note and no occupation box; boxes
    // 2 to 4 come from the table below.
    QCheckBox* chkVorBA1 = box(previous, control::numbered(control::chkVorBA, 1));
    addChoice(pg, chkVorBA1, u"keine"_s, makeNote(previous, u"(Mehrfachnennungen möglich)"_s));
    QList<QWidget*> fields{chkVorBA1};
    const struct {
        int box;
        QString text;
        QString asWhat;
    } previousItems[] = {
        {2, u"abgeschlossene betriebliche Berufsausbildung als"_s, control::txtAbgschlBAb},
        {3, u"abgebrochene betriebliche Berufsausbildung als"_s, control::txtAbgebrBAb},
        {4, u"abgeschlossene Berufsausbildung in schulischer Form mit Abschluss als"_s,
         control::txtAbgschlBAs},
    };
    for (const auto& p : previousItems) {
        QCheckBox* c = box(previous, control::numbered(control::chkVorBA, p.box));
        // Each occupation box comes right after its check box in keyboard order: box 1, box 2, its
        // text box, box 3, its text box, box 4, its text box.
        QLineEdit* asWhat = makeTextBox(previous, p.asWhat, p.text, Mandatory::Yes);
        // Showing and hiding the box must not make the rows below jump.
        QSizePolicy policy = asWhat->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        asWhat->setSizePolicy(policy);
        addChoice(pg, c, p.text, asWhat);
        offerOccupations(asWhat);
        fields << c << asWhat;
    }
    column->addWidget(previous);
    return fields;
}

// The number box sits inside the sentence, so the row reads "Eintritt ins 2. Ausbildungsjahr"; the
// first label is its buddy, the second only completes the text.
QList<QWidget*> addEntryYear(QWidget* b, QVBoxLayout* column) {
    auto* entry = new QHBoxLayout;
    entry->setContentsMargins(4, 4, 0, 0);
    QLineEdit* txtAJ =
        makeTextBox(b, {control::txtAJ, u"Eintritt ins Ausbildungsjahr"_s, Mandatory::Yes, 0, 32});
    txtAJ->setAlignment(Qt::AlignCenter);
    entry->addWidget(makeLabel(b, u"lblAJ"_s, u"Eintritt ins"_s, txtAJ));
    entry->addWidget(txtAJ);
    entry->addWidget(makeLabel(b, u"lblAJ2"_s, u". Ausbildungsjahr"_s));
    entry->addStretch(1);
    column->addLayout(entry);
    return {txtAJ};
}

QList<QWidget*> addPublicFunding(QWidget* b, QVBoxLayout* column) {
    QGroupBox* Frame4 = makeGroup(b, u"Frame4"_s, u"Öffentliche Förderung des Ausbildungsverhältnisses"_s);
    QGridLayout* fg = grid(Frame4);
    // Unlike the other groups the note takes row 0 across all three columns, above the choices,
    // since it qualifies the whole question.
    fg->addWidget(makeNote(Frame4, u"(monatlich, regelmäßig, > 50 % der Kosten)"_s), 0, 0, 1, 3);
    QRadioButton* optOeffFoeN = option(Frame4, control::optOeffFoeN);
    addChoice(fg, optOeffFoeN, u"keine, da überwiegend betriebliche Finanzierung"_s);
    QRadioButton* optOeffFoeJ = option(Frame4, control::optOeffFoeJ);
    addChoice(fg, optOeffFoeJ, u"ja, und zwar durch:"_s);
    QList<QWidget*> fields{optOeffFoeN, optOeffFoeJ};
    // The funding bodies belong to "ja": indented under it.
    auto* bodies = new QGridLayout;
    bodies->setContentsMargins(0, 0, 0, 0);
    bodies->setHorizontalSpacing(4);
    bodies->setVerticalSpacing(1);
    bodies->setColumnStretch(1, 1);
    fields << addChoices(bodies, Frame4, Choice::Check, control::chkOeffFoe,
                         {
                             u"Sonderprogramme des/der Bundes/Landes/Kommunen"_s,
                             u"außerbetriebliche Berufsausbildung nach § 76 SGB III (i.d.R. von der "
                             u"Bundesagentur für Arbeit geförderte Maßnahmen)"_s,
                             u"außerbetriebliche Berufsausbildung für Menschen mit Behinderung "
                             u"(Rehabilitation nach SGB IX)"_s,
                         });
    fg->addLayout(bodies, nextRow(fg), 1, 1, 2);
    column->addWidget(Frame4);
    return fields;
}
// Studies before the training, a follow-on contract and a dual study programme.
QList<QWidget*> addStudies(QWidget* b, QVBoxLayout* column) {
    // Built with makeFrame directly and without Mandatory::Yes; its check boxes keep their own
    // text because these captions fit on one line.
    QGroupBox* frame = makeFrame(b, u"fraStudium"_s, u"Studium und Anschlussvertrag"_s);
    auto* sg = new QGridLayout(frame);
    sg->setContentsMargins(8, 2, 8, 4);
    sg->setVerticalSpacing(2);
    QLineEdit* studies = makeTextBox(frame, control::txtStudium, u"vorheriges Studium (Fach, Abschluss)"_s);
    sg->addWidget(makeLabel(frame, u"lblStudium"_s, u"vorheriges Studium:"_s, studies), 0, 0);
    sg->addWidget(studies, 0, 1);
    QCheckBox* followOn =
        makeCheckBox(frame, control::chkAnschluss, u"Anschlussvertrag (Fortsetzung einer Ausbildung)"_s);
    QCheckBox* dual = makeCheckBox(frame, control::chkDualStudium, u"Teil eines dualen Studiums"_s);
    sg->addWidget(followOn, 1, 0, 1, 2);
    sg->addWidget(dual, 2, 0, 1, 2);
    sg->setColumnStretch(1, 1);
    column->addWidget(frame);
    return {studies, followOn, dual};
}
} // namespace

frm6_Antrag2::frm6_Antrag2(Shell& shell)
    : WizardPage(shell, WizardPageDescription{6, QStringLiteral("frm6_Antrag2"),
                                              QStringLiteral("Antragsdaten - Seite 2"), QStringLiteral("6/6"),
                                              QStringLiteral("cmdVertragErst"), QStringLiteral("speichern"),
                                              QStringLiteral("Vertrag &speichern")}) {
    QWidget* b = body();
    auto* columns = new QHBoxLayout(b);
    columns->setContentsMargins(0, 0, 6, 0);
    columns->setSpacing(10);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->setSpacing(6);
    right->setSpacing(6);
    // The right column holds the longer texts.
    columns->addLayout(left, 9);
    columns->addLayout(right, 11);

    // The calls alternate between columns: left, right, left, left, right, right. The tab sequence
    // follows this call order, so moving a call changes keyboard order even if the group stays in
    // its column.
    QList<QWidget*> keyboardOrder = addSchoolLeaving(b, left);
    keyboardOrder << addPreVocational(b, right);
    keyboardOrder << addPreviousTraining(b, left);
    keyboardOrder << addEntryYear(b, left);
    // Each column's stretch comes after its last group, pushing the groups to the top.
    left->addStretch(1);
    keyboardOrder << addPublicFunding(b, right);
    keyboardOrder << addStudies(b, right);
    right->addStretch(1);
    setTabSequence(keyboardOrder);

    // Installed last, once every control the rules look up by name exists.
    installRules(makeAntrag2Rules(rulesContext()));
}

void frm6_Antrag2::proceed() {
    // Every page's checks have passed on the way here: the contract is complete. A cancelled or
    // failed save stays here; the closing page would claim a saved contract.
    if (!shell().saveContract(Shell::SaveKind::Complete, this))
        return;
    // Only reached after saveContract reported success.
    shell().showPage(PageId::Ende);
}

} // namespace lemo
