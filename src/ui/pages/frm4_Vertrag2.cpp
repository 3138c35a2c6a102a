/*
 * Builds the second contract-data page of the wizard: probation options on top, allowances and
 * hours in a left column, vacation rows in a right column, then two lines of other agreements and
 * the terms section across the page. Helpers in the anonymous namespace each place their widgets
 * in a grid and return the fields in keyboard order. The constructor joins these lists into one
 * tab sequence and links each section's hint picture to its fields. The allowance fields and the
 * vacation day pairs are kept in members, so pageActivated can switch which of them are mandatory
 * from what the installed Vertrag2Rules reports.
 */
#include "ui/pages/frm4_Vertrag2.h"

#include "core/ControlNames.h"
#include "core/rules/Vertrag2Rules.h"
#include "ui/controls/ClickLabel.h"
#include "ui/pages/FormControls.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmHinweis.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace lemo {

using namespace Qt::StringLiterals;

namespace {

// Section captions in bold at the body's size: the page is full enough without larger type.
QLabel* heading(QWidget* parent, const QString& name, const QString& text) {
    QLabel* label = makeLabel(parent, name, text);
    // Word wrap is switched off so the heading keeps to one line and its grid cell widens for it.
    label->setWordWrap(false);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A caption that stays on one line (the grid gives it its width).
QLabel* caption(QWidget* parent, const QString& name, const QString& text, QWidget* buddy = nullptr) {
    QLabel* label = makeLabel(parent, name, text, buddy);
    label->setWordWrap(false);
    return label;
}

// A section heading with the picture that opens its hint beside it.
QHBoxLayout* headingRow(QLabel* heading, ClickLabel* hint) {
    auto* row = new QHBoxLayout;
    row->addWidget(heading);
    // The trailing stretch keeps heading and picture packed at the left instead of spreading them
    // over the row.
    row->addSpacing(6);
    row->addWidget(hint);
    row->addStretch(1);
    return row;
}

// Puts the caption and a mandatory frame of four radio options into page row 0, spanning both page
// columns. The options are returned because they open the page's keyboard order.
QList<QWidget*> addProbation(QWidget* b, QGridLayout* page) {
    auto* probeRow = new QHBoxLayout;
    probeRow->addWidget(caption(b, u"Label22"_s, u"Probezeit"_s));
    probeRow->addSpacing(8);
    QGroupBox* frame = makeFrame(b, u"Frame1"_s, u"Probezeit:"_s, Mandatory::Yes);
    const QList<QWidget*> options = addOptionRow(frame,
                                                 {{control::numbered(control::optprobe, 1), u"1 Monat"_s},
                                                  {control::numbered(control::optprobe, 2), u"2 Monate"_s},
                                                  {control::numbered(control::optprobe, 3), u"3 Monate"_s},
                                                  {control::numbered(control::optprobe, 4), u"4 Monate"_s}},
                                                 18);
    probeRow->addWidget(frame, 1);
    page->addLayout(probeRow, 0, 0, 1, 2);
    return options;
}

// The fields of a section and the picture that opens the section's hint (F1 in them opens it too).
struct HintedFields {
    // Picture that opens the section's hint.
    ClickLabel* hint;
    // The section's input fields in keyboard order, also the fields that are linked to the hint.
    QList<QWidget*> fields;
};

// The monthly allowance per training year, in rows 0 to 4 of the left column, which it starts.
HintedFields addAllowances(QWidget* b, QGridLayout* left) {
    left->setHorizontalSpacing(6);
    left->setVerticalSpacing(6);
    left->addWidget(heading(b, u"Label5"_s, u"monatl. Ausbildungsvergütung brutto (§ 5) :"_s), 0, 0, 1, 4);
    HintedFields allowances{makeHintPicture(b, u"Image7"_s, u"Hinweise zum Feld 'Ausbildungsvergütung'"_s),
                            {}};
    // The hint picture fills column 0 over rows 1 to 4, top-aligned, beside all four year rows.
    left->addWidget(allowances.hint, 1, 0, 4, 1, Qt::AlignTop);
    const struct {
        QString label;
        QString euro;
        QString text;
    } years[] = {
        {u"Label6"_s, u"Label23"_s, u"1. Ausbildungsjahr"_s},
        {u"Label9"_s, u"Label24"_s, u"2. Ausbildungsjahr"_s},
        {u"Label8"_s, u"Label25"_s, u"3. Ausbildungsjahr"_s},
        {u"Label7"_s, u"Label26"_s, u"4. Ausbildungsjahr"_s},
    };
    // Year n goes into grid row n: caption (buddy of the box) in column 1, box in column 2, euro
    // sign in column 3. The box name comes from control::txtAJV(n), and years[n - 1] supplies the
    // label names and text.
    for (int n = 1; n <= 4; ++n) {
        const auto& year = years[n - 1];
        QLineEdit* field = makeTextBox(
            b, {control::txtAJV(n), u"Ausbildungsvergütung "_s + year.text, Mandatory::Yes, 0, 80});
        left->addWidget(caption(b, year.label, year.text, field), n, 1);
        left->addWidget(field, n, 2);
        left->addWidget(caption(b, year.euro, u"€"_s), n, 3);
        allowances.fields << field;
    }
    return allowances;
}

// The regular daily and weekly hours, below the allowances.
QList<QWidget*> addHours(QWidget* b, QGridLayout* left) {
    const struct {
        TextBoxDesign box;
        QString label;
        QString unit;
    } hours[] = {
        {{control::txttaegl, u"regelmäßige tägl. Ausbildungszeit"_s, Mandatory::No, 5, 50},
         u"Label3"_s,
         u"Label1"_s},
        {{control::txtwoechentl, u"regelmäßige wöchentl. Ausbildungszeit"_s, Mandatory::Yes, 5, 50},
         u"Label4"_s,
         u"Label2"_s},
    };
    // Row 5 stays empty with a minimum height of 10 to separate the allowances from the hours in
    // rows 6 and 7.
    left->setRowMinimumHeight(5, 10);
    QList<QWidget*> fields;
    for (int i = 0; i < 2; ++i) {
        QLineEdit* field = makeTextBox(b, hours[i].box);
        // The caption spans columns 0 and 1 because the hour captions are longer than the year
        // captions. Its text reuses the box's accessible name.
        left->addWidget(caption(b, hours[i].label, hours[i].box.accessibleName, field), 6 + i, 0, 1, 2);
        left->addWidget(field, 6 + i, 2);
        left->addWidget(caption(b, hours[i].unit, u"Std."_s), 6 + i, 3);
        fields << field;
    }
    // Column 0 holds the hint picture in rows 1 to 4 and the start of the hour captions. The
    // minimum width keeps it from collapsing.
    left->setColumnMinimumWidth(0, 22);
    // The year captions take what the long hour captions leave.
    left->setColumnStretch(1, 1);
    // Row 8 takes any extra height, so the rows above stay packed at the top.
    left->setRowStretch(8, 1);
    return fields;
}

// Vacation per calendar year of the training, in the right column. Each row reads "im Jahre
// 2027: 25 Werk- oder 20 Arbeitstage"; the page fills the year.
HintedFields addVacation(QWidget* b, QGridLayout* page) {
    // Own grid for the vacation table, placed in page row 1, column 1 beside the left column.
    auto* right = new QGridLayout;
    right->setHorizontalSpacing(4);
    right->setVerticalSpacing(6);
    QLabel* title = heading(b, u"Label12"_s, u"Urlaubsdauer:"_s);
    HintedFields vacation{makeHintPicture(b, u"Image4"_s, u"Hinweise zum Feld 'Urlaubsdauer'"_s), {}};
    right->addLayout(headingRow(title, vacation.hint), 0, 0, 1, 6);
    const struct {
        QString werk;
        QString arbeit;
    } labels[] = {{u"Label10"_s, u"Label11"_s},
                  {u"Label13"_s, u"Label14"_s},
                  {u"Label15"_s, u"Label16"_s},
                  {u"Label17"_s, u"Label18"_s},
                  {u"Label19"_s, u"Label20"_s}};
    // Each of the five rows holds a year box, a Werktage box and an Arbeitstage box, whose names
    // are numbered by row.
    for (int n = 1; n <= 5; ++n) {
        const QString row = u" (Zeile %1)"_s.arg(n);
        auto* jahr = makeTextBox(
            b, {control::numbered(control::txtuj, n), u"Urlaub im Jahre"_s + row, Mandatory::Yes, 4, 52});
        auto* werk = makeTextBox(
            b, {control::numbered(control::txtuw, n), u"Urlaub Werktage"_s + row, Mandatory::Yes, 0, 40});
        auto* arbeit = makeTextBox(
            b, {control::numbered(control::txtua, n), u"Urlaub Arbeitstage"_s + row, Mandatory::Yes, 0, 40});
        // The year box is neither focusable nor returned in the fields, so it stays out of the tab
        // order and the hint link.
        jahr->setReadOnly(true);
        jahr->setFocusPolicy(Qt::NoFocus);
        right->addWidget(caption(b, u"lblJahr%1"_s.arg(n), u"im Jahre"_s, jahr), n, 0);
        right->addWidget(jahr, n, 1);
        right->addWidget(werk, n, 2);
        right->addWidget(caption(b, labels[n - 1].werk, u"Werk- oder"_s), n, 3);
        right->addWidget(arbeit, n, 4);
        right->addWidget(caption(b, labels[n - 1].arbeit, u"Arbeitstage"_s), n, 5);
        // Werktage before Arbeitstage: pageActivated reads index 2n-2 and 2n-1 as row n's pair, so
        // this order must hold.
        vacation.fields << werk << arbeit;
    }
    // Empty column 6 and row 6 absorb extra space, keeping the table at the top left of its cell.
    right->setColumnStretch(6, 1);
    right->setRowStretch(6, 1);
    page->addLayout(right, 1, 1);
    return vacation;
}

// Two free lines across the page.
HintedFields addOtherAgreements(QWidget* b, QGridLayout* page) {
    QLabel* title = heading(b, u"Label21"_s, u"sonstige Vereinbarungen:"_s);
    HintedFields others{makeHintPicture(b, u"Image5"_s, u"Hinweise zum Feld 'sonstige Vereinbarungen'"_s),
                        {}};
    page->addLayout(headingRow(title, others.hint), 2, 0, 1, 2);
    for (int n = 1; n <= 2; ++n) {
        QLineEdit* line = makeTextBox(b, n == 1 ? control::txtSV1 : control::txtSV2,
                                      u"sonstige Vereinbarungen Zeile %1"_s.arg(n));
        page->addWidget(line, 2 + n, 0, 1, 2);
        others.fields << line;
    }
    return others;
}
// The training record's form, mobile training and the collective agreement, below everything.
QList<QWidget*> addTerms(QWidget* b, QGridLayout* page) {
    // Grid for the record form, mobile training and collective agreement, placed in page row 5
    // across both columns.
    auto* terms = new QGridLayout;
    terms->setHorizontalSpacing(8);
    terms->setVerticalSpacing(4);
    QGroupBox* record = makeFrame(b, u"frameNachweis"_s, u"Ausbildungsnachweis"_s);
    QList<QWidget*> order = addOptionRow(record, {{control::optNachweisPapier, u"schriftlich"_s},
                                                  {control::optNachweisElektr, u"elektronisch"_s}});
    terms->addWidget(caption(b, u"lblNachweis"_s, u"Ausbildungsnachweis"_s), 0, 0);
    terms->addWidget(record, 0, 1);
    QCheckBox* mobile = makeCheckBox(b, control::chkMobil, u"digitale mobile Ausbildung vereinbart"_s);
    QLineEdit* extent = makeTextBox(b, control::txtMobilUmfang, u"Umfang der mobilen Ausbildung"_s);
    terms->addWidget(mobile, 1, 0);
    terms->addWidget(extent, 1, 1);
    QCheckBox* bound = makeCheckBox(b, control::chkTarif, u"tarifgebunden"_s);
    QLineEdit* agreement = makeTextBox(b, control::txtTarifName, u"Tarifvertrag (Name)"_s);
    agreement->setPlaceholderText(QStringLiteral("Tarifvertrag"));
    terms->addWidget(bound, 2, 0);
    terms->addWidget(agreement, 2, 1);
    terms->setColumnStretch(1, 1);
    page->addLayout(terms, 5, 0, 1, 2);
    // Keyboard order is the record options, then each check box followed by its text box.
    return order << mobile << extent << bound << agreement;
}
} // namespace

// Page rows: 0 probation, 1 left and right columns, 2 to 4 other agreements, 5 terms, 6 empty
// stretch.
frm4_Vertrag2::frm4_Vertrag2(Shell& shell)
    : WizardPage(shell, inputPageDescription(4, QStringLiteral("frm4_Vertrag2"),
                                             QStringLiteral("Vertragsdaten - Seite 2"))) {
    QWidget* b = body();
    auto* page = new QGridLayout(b);
    page->setContentsMargins(4, 4, 4, 4);
    page->setHorizontalSpacing(16);
    page->setVerticalSpacing(6);
    // The probation options start the keyboard order. Every other section's list is appended
    // behind them further down.
    QList<QWidget*> keyboardOrder = addProbation(b, page);

    auto* left = new QGridLayout;
    const HintedFields allowances = addAllowances(b, left);
    const QList<QWidget*> hours = addHours(b, left);
    page->addLayout(left, 1, 0);
    const HintedFields vacation = addVacation(b, page);
    const HintedFields others = addOtherAgreements(b, page);
    const QList<QWidget*> terms = addTerms(b, page);
    // Empty row 6 takes the extra height so the sections stay at the top. The two equal column
    // stretches split the width evenly.
    page->setRowStretch(6, 1);
    page->setColumnStretch(0, 1);
    page->setColumnStretch(1, 1);

    // The hint pictures and the read-only year boxes are not in this list, so the tab key passes
    // over them.
    keyboardOrder << allowances.fields << hours << vacation.fields << others.fields << terms;
    setTabSequence(keyboardOrder);
    connectHint(vacation.hint, FieldHint::Urlaubsdauer, vacation.fields);
    connectHint(others.hint, FieldHint::SonstigeVereinbarungen, others.fields);
    connectHint(allowances.hint, FieldHint::Ausbildungsverguetung, allowances.fields);

    // Kept for pageActivated, which depends on both lists keeping the order built above.
    allowances_ = allowances.fields;
    vacationDays_ = vacation.fields;
    // The rules are installed last, once every control of the page exists.
    installRules(makeVertrag2Rules(rulesContext()));
}

// When trainingYears() is empty, every allowance year is mandatory. Otherwise only years up to it
// are: with 3 years, years 1 to 3 are mandatory and year 4 is not. Vacation row n (1 to 5 for 10
// fields) makes both of its boxes mandatory exactly when vacationRowUsed(n) holds.
void frm4_Vertrag2::pageActivated() {
    // The cast relies on the rules installed by the constructor being Vertrag2Rules.
    auto& rules = *static_cast<Vertrag2Rules*>(this->rules());
    const std::optional<int> years = rules.trainingYears();
    for (int year = 1; year <= allowances_.size(); ++year)
        setFieldMandatory(allowances_.at(year - 1), !years || year <= *years);
    for (int n = 1; 2 * n <= vacationDays_.size(); ++n) {
        const bool used = rules.vacationRowUsed(n);
        setFieldMandatory(vacationDays_.at(2 * n - 2), used);
        setFieldMandatory(vacationDays_.at(2 * n - 1), used);
    }
}

} // namespace lemo
