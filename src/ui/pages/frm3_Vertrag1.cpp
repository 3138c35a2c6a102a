/*
 * Builds page 3 on a plain grid with fixed rows. In order: occupation and specialisation,
 * duration, shortening, the three reasons, the training period, contract form, conclusion date and
 * part time, with row 12 stretching. Each build step returns its widgets in keyboard order, and
 * the constructor joins them into the tab sequence. The rules belong to the base class after
 * installRules, while vertrag1_ keeps a raw pointer that the page's own calls use. Completers
 * offer occupations and specialisations, and the calendar fills the start date and triggers the
 * end calculation. After the forward hints, the law hint window offers occupations to take over.
 */
#include "ui/pages/frm3_Vertrag1.h"

#include "core/ControlNames.h"
#include "core/rules/Vertrag1Rules.h"
#include "refdata/Clock.h"
#include "refdata/Dates.h"
#include "ui/controls/CalendarPicker.h"
#include "ui/controls/ClickLabel.h"
#include "ui/controls/MatchCompleter.h"
#include "ui/pages/FormControls.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmGesetzHinweise.h"
#include "ui/windows/frmHinweis.h"
#include "ui/windows/frmMeld1.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

namespace lemo {

using namespace Qt::StringLiterals;

frm3_Vertrag1::frm3_Vertrag1(Shell& shell)
    : WizardPage(shell, inputPageDescription(3, QStringLiteral("frm3_Vertrag1"),
                                             QStringLiteral("Vertragsdaten - Seite 1"))) {
    auto* grid = new QGridLayout(body());
    grid->setContentsMargins(4, 8, 4, 4);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // The caption column is 220 pixels, the same caption width the other pages pass to
    // CaptionedRows.
    grid->setColumnMinimumWidth(0, 220);
    grid->setColumnStretch(1, 1);
    QList<QWidget*> keyboardOrder = buildOccupationRows(grid);
    keyboardOrder << buildDurationRow(grid);
    keyboardOrder << buildShorteningRows(grid);
    keyboardOrder << buildPeriodRow(grid);
    keyboardOrder << buildFormRows(grid);
    // Rows 0 to 11 hold the fields, so the empty row 12 takes any spare height.
    grid->setRowStretch(12, 1);

    // Uses start_ and calendarPicture_, so it must follow buildPeriodRow.
    buildCalendar();
    setTabSequence(keyboardOrder);
    // Needs calendar_, so it follows buildCalendar. Its lambdas reach vertrag1_ only when they
    // run, after it has been set below.
    connectFields();

    auto rules = std::make_unique<Vertrag1Rules>(rulesContext());
    // The raw pointer is taken before std::move, which leaves rules empty.
    vertrag1_ = rules.get();
    installRules(std::move(rules));
}

// A box in the right column of row, its caption (the box's accessible name) on the left.
QLineEdit* frm3_Vertrag1::addCaptionedBox(QGridLayout* grid, int row, const TextBoxDesign& design,
                                          const QString& captionName) {
    QLineEdit* box = makeTextBox(body(), design);
    // The caption label is made with the box, so the label is tied to the box it names.
    grid->addWidget(makeLabel(body(), captionName, design.accessibleName, box), row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

QList<QWidget*> frm3_Vertrag1::buildOccupationRows(QGridLayout* grid) {
    // Occupation goes in row 0 and specialisation in row 1.
    occupation_ =
        addCaptionedBox(grid, 0, {control::txtV1Ausb, u"Ausbildungsberuf"_s, Mandatory::Yes}, u"Label2"_s);
    specialisation_ = addCaptionedBox(grid, 1, {control::txtV1Fach, u"Fachrichtung"_s}, u"Label3"_s);
    return {occupation_, specialisation_};
}

QList<QWidget*> frm3_Vertrag1::buildDurationRow(QGridLayout* grid) {
    QGroupBox* frame = makeFrame(body(), u"Frame1"_s, u"Ausbildungsdauer"_s, Mandatory::Yes);
    const QList<QWidget*> options = addOptionRow(frame, {{control::optV1Ad1, u"3 1/2 Jahre"_s},
                                                         {control::optV1Ad2, u"3 Jahre"_s},
                                                         {control::optV1Ad3, u"2 Jahre"_s}});
    // The caption is vertically centred against the taller option frame in row 2.
    grid->addWidget(makeLabel(body(), u"Label1"_s, u"Ausbildungsdauer"_s), 2, 0, Qt::AlignVCenter);
    grid->addWidget(frame, 2, 1);
    return options;
}

// The months of shortening with their hint, then the reasons, which only a shortening opens.
QList<QWidget*> frm3_Vertrag1::buildShorteningRows(QGridLayout* grid) {
    shortening_ =
        makeTextBox(body(), {control::txtV1Ausbdauer, u"Verkürzung um Monate"_s, Mandatory::No, 5, 60});
    grid->addWidget(makeLabel(body(), u"Label5"_s, u"Verkürzung um "_s, shortening_), 3, 0);
    auto* months = new QHBoxLayout;
    months->addWidget(shortening_);
    months->addWidget(makeLabel(body(), u"Label6"_s, u"Monate."_s));
    shorteningHint_ = makeHintPicture(body(), u"Image4"_s, u"Hinweise zum Feld 'Verkürzung'"_s);
    months->addSpacing(6);
    months->addWidget(shorteningHint_);
    months->addStretch(1);
    grid->addLayout(months, 3, 1);

    QLabel* heading = makeLabel(body(), u"Label7"_s, u"Verkürzungsgrund:"_s);
    heading->setProperty("role", QStringLiteral("heading"));
    grid->addWidget(heading, 4, 0, 1, 2);
    const struct {
        QString field;
        QString label;
        QString caption;
    } reasons[] = {
        {control::txtV1Grund1, u"Label8"_s, u"vorherige Berufsausbildung als:"_s},
        {control::txtV1Grund2, u"Label9"_s, u"berufliche Vorbildung in:"_s},
        {control::txtV1Grund3, u"Label10"_s, u"Schulabschluss:"_s},
    };
    // Reason i goes into grid row 5 + i, so the reasons fill rows 5 to 7. All three start
    // disabled.
    for (int i = 0; i < 3; ++i) {
        reasons_[i] = addCaptionedBox(grid, 5 + i, {reasons[i].field, reasons[i].caption}, reasons[i].label);
        reasons_[i]->setEnabled(false);
    }
    return {shortening_, reasons_[0], reasons_[1], reasons_[2]};
}

QList<QWidget*> frm3_Vertrag1::buildPeriodRow(QGridLayout* grid) {
    start_ = makeTextBox(body(), {control::txtV1von, u"Ausbildungsdauer von"_s, Mandatory::Yes, 10, 110});
    auto* end = makeTextBox(body(), {control::txtV1bis, u"Ausbildungsdauer bis"_s, Mandatory::Yes, 10, 110});
    // Read-only, so only the rules fill the end date, but it still has a place in the tab
    // sequence.
    end->setReadOnly(true);
    start_->setPlaceholderText(QStringLiteral("tt.mm.jjjj"));
    // Row 8; row 4 holds the reason heading and rows 5 to 7 the reasons.
    grid->addWidget(makeLabel(body(), u"Label11"_s, u"Ausbildungsdauer:"_s), 8, 0);
    auto* period = new QHBoxLayout;
    period->addWidget(makeLabel(body(), u"Label12"_s, u"von"_s, start_));
    period->addWidget(start_);
    calendarPicture_ = makeCalendarPicture(body(), u"Image6"_s);
    period->addWidget(calendarPicture_);
    period->addSpacing(16);
    period->addWidget(makeLabel(body(), u"Label13"_s, u"bis"_s, end));
    period->addWidget(end);
    period->addStretch(1);
    grid->addLayout(period, 8, 1);
    return {start_, end};
}

// How and when the contract is made, and a part-time training with the end it leads to.
QList<QWidget*> frm3_Vertrag1::buildFormRows(QGridLayout* grid) {
    // Unlike the duration frame, the contract form is not marked mandatory.
    QGroupBox* frame = makeFrame(body(), u"frameVertragsform"_s, u"Vertragsform"_s);
    const QList<QWidget*> options =
        addOptionRow(frame, {{control::optFormPapier, u"schriftlich (Papier)"_s},
                             {control::optFormText, u"elektronisch in Textform"_s}});
    grid->addWidget(makeLabel(body(), u"lblVertragsform"_s, u"Vertragsform"_s), 9, 0, Qt::AlignVCenter);
    grid->addWidget(frame, 9, 1);

    QLineEdit* concluded =
        makeTextBox(body(), {control::txtAbschluss, u"Vertragsabschluss am"_s, Mandatory::No, 10, 110});
    concluded->setPlaceholderText(QStringLiteral("tt.mm.jjjj"));
    grid->addWidget(makeLabel(body(), u"lblAbschluss"_s, u"Vertragsabschluss am"_s, concluded), 10, 0);
    auto* concludedRow = new QHBoxLayout;
    concludedRow->addWidget(concluded);
    concludedRow->addStretch(1);
    grid->addLayout(concludedRow, 10, 1);

    QCheckBox* partTime = makeCheckBox(body(), control::chkTeilzeit, u"Teilzeitberufsausbildung"_s);
    QLineEdit* percent =
        makeTextBox(body(), {control::txtTeilzeitProzent,
                             u"Teilzeit: Verkürzung der Ausbildungszeit in Prozent"_s, Mandatory::No, 3, 50});
    QLineEdit* partTimeEnd = makeTextBox(
        body(), {control::txtTeilzeitBis, u"Teilzeit: Ausbildung endet am"_s, Mandatory::No, 10, 110});
    partTimeEnd->setPlaceholderText(QStringLiteral("tt.mm.jjjj"));
    grid->addWidget(makeLabel(body(), u"lblTeilzeit"_s, u"Teilzeit (§ 7a BBiG)"_s), 11, 0);
    auto* partTimeRow = new QHBoxLayout;
    partTimeRow->addWidget(partTime);
    partTimeRow->addSpacing(10);
    partTimeRow->addWidget(makeLabel(body(), u"lblTeilzeitProzent"_s, u"Verkürzung um"_s, percent));
    partTimeRow->addWidget(percent);
    partTimeRow->addWidget(makeLabel(body(), u"lblProzent"_s, u"%, endet am"_s, partTimeEnd));
    partTimeRow->addWidget(partTimeEnd);
    partTimeRow->addStretch(1);
    grid->addLayout(partTimeRow, 11, 1);
    // Copies the options, then adds the remaining boxes in keyboard order.
    return QList<QWidget*>(options) << concluded << partTime << percent << partTimeEnd;
}

// Above the page's controls, beside the start date.
void frm3_Vertrag1::buildCalendar() {
    calendar_ = new CalendarPicker(this, start_, calendarPicture_);
    calendar_->setObjectName(QStringLiteral("calV1von"));
    calendar_->setAccessibleName(QStringLiteral("Kalender Ausbildungsbeginn"));
    // Training years begin on 1 August.
    calendar_->setDefaultDate([] {
        // On or before the first of August, this year's first of August is proposed. From the day
        // after, for example any day in September, it is the next year's.
        const QDate firstOfAugust(today().year(), 8, 1);
        return today() <= firstOfAugust ? firstOfAugust : firstOfAugust.addYears(1);
    });
}

void frm3_Vertrag1::connectFields() {
    // A click on the picture opens the calendar or closes it.
    connect(calendarPicture_, &ClickLabel::clicked, calendar_, &CalendarPicker::toggle);
    connect(calendar_, &CalendarPicker::picked, this, &frm3_Vertrag1::pickDate);
    connectHint(shorteningHint_, FieldHint::Verkuerzung,
                {shortening_, reasons_[0], reasons_[1], reasons_[2]});
    // Leaving the shortening box checks its value at once, without waiting for the forward button.
    onFocusLost(shortening_, [this] { leftShortening(); });

    // The occupation from the list brings its standard duration and offers its specialisations;
    // the previous training is an occupation as well.
    connect(offerOccupations(occupation_), &MatchCompleter::chosen, this,
            [this](const QString& name) { vertrag1_->chooseOccupation(name); });
    // The list is asked for each time the completer opens, so it follows the occupation chosen
    // last. An empty box offers every specialisation.
    new MatchCompleter(
        specialisation_, [this] { return vertrag1_->specialisations(); },
        MatchCompleter::WhenEmpty::OfferAll);
    // The previous-training box only gets the list; choosing from it is not passed to the rules.
    offerOccupations(reasons_[0]);
}

void frm3_Vertrag1::hintsShown() {
    // The choice callback can run after the page is gone, and the QPointer then turns null.
    QPointer<frm3_Vertrag1> self(this);
    shell().lawHints().offerChoices(QStringLiteral("Als Ausbildungsberuf übernehmen:"),
                                    vertrag1_->suggestedOccupations(), [self](const QString& name) {
                                        // When takeOccupation refuses the name, focus stays where
                                        // it is.
                                        if (!self || !self->vertrag1_->takeOccupation(name))
                                            return;
                                        self->occupation_->setFocus(Qt::OtherFocusReason);
                                    });
}

void frm3_Vertrag1::pickDate(const QDate& date) {
    start_->setText(formatDate(date));
    start_->setFocus(Qt::OtherFocusReason);
    calendar_->hide();
    // Runs after the start box has the new text, so the end calculation uses the picked date.
    vertrag1_->EndeBerechnen();
}

void frm3_Vertrag1::replaceErrors(const QString& message) {
    // Puts this message in place of what the error window holds, then shows the window.
    shell().errors().replaceMessage(message);
    shell().errors().showWindow();
}

void frm3_Vertrag1::leftShortening() {
    const QString message = Vertrag1Rules::shorteningLeftMessage(fields().text(control::txtV1Ausbdauer));
    // An empty message means the value is acceptable, and the error window is not touched.
    if (!message.isEmpty())
        replaceErrors(message);
}

} // namespace lemo
