/*
 * Builds the first application-data page: addressee lines across the top, then two columns. The
 * trainer and company figures go on the left, and the apprentice's nationality, medical
 * examination and vocational school on the right. Each add member builds one section and returns
 * its input widgets in reading order, and the constructor joins them into the tab sequence.
 * addTrainer stores the birth-date box and calendar picture that buildCalendar needs, and
 * addMedicalExamination stores the frame and hint picture the constructor connects, so the
 * sections must be built before those two steps. The rules are installed last.
 */
#include "ui/pages/frm5_Antrag1.h"

#include "core/ControlNames.h"
#include "core/rules/Antrag1Rules.h"
#include "refdata/Dates.h"
#include "ui/controls/CalendarPicker.h"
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
#include <QVBoxLayout>

namespace lemo {

using namespace Qt::StringLiterals;

namespace {
// Fixed width of every staff-figure box.
constexpr int kNumberWidth = 56;

// Creates the frame's own layout with the margins and spacing shared by the page's group boxes.
QGridLayout* tightGrid(QWidget* frame) {
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(6);
    return grid;
}

// A staff figure: long caption on the left, a narrow number box on the right.
QLineEdit* addFigure(QGridLayout* grid, QWidget* parent, const QString& name, const QString& caption) {
    QLineEdit* box = makeTextBox(parent, name, caption, Mandatory::Yes);
    box->setFixedWidth(kNumberWidth);
    // The figure takes the row nextRow reports for the grid, so successive calls stack the figures
    // one below the other.
    const int row = nextRow(grid);
    // The label name is "lbl" plus the box name without its first three characters: a box named
    // txtJahr would get lblJahr.
    grid->addWidget(makeLabel(parent, QStringLiteral("lbl") + name.mid(3), caption, box), row, 0);
    // Top alignment keeps the box level with the first line when the long caption needs several
    // lines.
    grid->addWidget(box, row, 1, Qt::AlignTop);
    return box;
}

// A small note under an option button, indented to the option's text.
void addNote(QVBoxLayout* layout, QWidget* parent, const QString& name, const QString& text) {
    QLabel* note = makeLabel(parent, name, text);
    // The left margin of 22 indents the note to the option's text. The dynamic "role" property
    // lets a style sheet select notes with [role="note"].
    note->setContentsMargins(22, 0, 0, 2);
    note->setProperty("role", QStringLiteral("note"));
    layout->addWidget(note);
}
} // namespace

frm5_Antrag1::frm5_Antrag1(Shell& shell)
    : WizardPage(shell, inputPageDescription(5, QStringLiteral("frm5_Antrag1"),
                                             QStringLiteral("Antragsdaten - Seite 1"))) {
    auto* outer = new QVBoxLayout(body());
    // Only the right side gets a margin of 6; the other three stay at 0.
    outer->setContentsMargins(0, 0, 6, 0);
    outer->setSpacing(6);
    // Keyboard order as the form reads: addressee, trainer, company, apprentice.
    QList<QWidget*> keyboardOrder = addAddressee(outer);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(10);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->setSpacing(6);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    outer->addLayout(columns);
    // The stretch below the columns keeps both of them at the top of the page.
    outer->addStretch(1);
    // The left column holds the trainer above the company figures, and their fields follow the
    // addressee in the keyboard order.
    keyboardOrder << addTrainer(left) << addCompanyFigures(left);
    left->addStretch(1);
    keyboardOrder << addApprentice(right);
    right->addStretch(1);
    setTabSequence(keyboardOrder);

    // Needs birthDate_ and calendarPicture_, which addTrainer has set above.
    buildCalendar();
    // examHint_ and examFrame_ come from addMedicalExamination. F1 in the frame or a click on the
    // picture opens the exam hint.
    connectHint(examHint_, FieldHint::AerztlicheUntersuchung, {examFrame_});
    installRules(makeAntrag1Rules(rulesContext()));
}

// Two caption and box rows, "Handwerkskammer" then "Kreishandwerkerschaft", in a grid added at the
// top of the page. Each caption is its box's buddy.
QList<QWidget*> frm5_Antrag1::addAddressee(QVBoxLayout* outer) {
    auto* top = new QGridLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setVerticalSpacing(4);
    const struct {
        QString box;
        QString label;
        QString caption;
    } rows[] = {{control::txtHWK, u"lblHWK"_s, u"An die Handwerkskammer"_s},
                {control::txtKH, u"lblKH"_s, u"über die Kreishandwerkerschaft"_s}};
    QList<QWidget*> boxes;
    for (int row = 0; row < 2; ++row) {
        QLineEdit* box = makeTextBox(body(), rows[row].box, rows[row].caption);
        QLabel* label = makeLabel(body(), rows[row].label, rows[row].caption, box);
        label->setWordWrap(false);
        top->addWidget(label, row, 0);
        top->addWidget(box, row, 1);
        boxes << box;
    }
    // Column 1 stretches, so the boxes take all the width the captions leave.
    top->setColumnStretch(1, 1);
    outer->addLayout(top);
    return boxes;
}

// The sex frame sits beside birth date and birth name.
QList<QWidget*> frm5_Antrag1::addTrainer(QVBoxLayout* column) {
    QGroupBox* trainer = makeFrame(body(), u"fraAusbilder"_s, u"Ausbilder"_s);
    QGridLayout* grid = tightGrid(trainer);
    QLineEdit* name = makeTextBox(trainer, control::txtAusbNam, u"Name, Vorname"_s, Mandatory::Yes);
    grid->addWidget(makeLabel(trainer, u"lblAusbNam"_s, u"Name, Vorname"_s, name), 0, 0);
    grid->addWidget(name, 0, 1);
    birthDate_ = makeTextBox(trainer, {control::txtAusbGeb, u"geb. am"_s, Mandatory::Yes, 0, 96});
    // The placeholder shows the expected day.month.year form.
    birthDate_->setPlaceholderText(QStringLiteral("tt.mm.jjjj"));
    calendarPicture_ = makeCalendarPicture(trainer, u"imgKalender"_s);
    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(4);
    dateRow->addWidget(birthDate_);
    dateRow->addWidget(calendarPicture_);
    dateRow->addStretch(1);
    grid->addWidget(makeLabel(trainer, u"lblAusbGeb"_s, u"geb. am"_s, birthDate_), 1, 0);
    grid->addLayout(dateRow, 1, 1);
    QLineEdit* birthName = makeTextBox(trainer, control::txtAusbGebName, u"ggf. Geburtsname"_s);
    QLabel* birthNameLabel = makeLabel(trainer, u"lblAusbGebName"_s, u"ggf. Geburtsname"_s, birthName);
    birthNameLabel->setWordWrap(false);
    grid->addWidget(birthNameLabel, 2, 0);
    // Beside the birth name, without a caption of its own: the placeholder and accessible name say it.
    QLineEdit* qualification =
        makeTextBox(trainer, control::txtAusbQuali, u"Qualifikation (z. B. Meisterprüfung)"_s);
    qualification->setPlaceholderText(QStringLiteral("Qualifikation, z. B. Meisterprüfung"));
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(4);
    nameRow->addWidget(birthName, 1);
    nameRow->addWidget(qualification, 1);
    grid->addLayout(nameRow, 2, 1);
    // The gender frame stands in column 2 over rows 0 to 2, beside name, birth date and birth
    // name.
    QGroupBox* gender = makeFrame(trainer, u"frameGenus"_s, u"Geschlecht"_s, Mandatory::Yes);
    auto* options = new QVBoxLayout(gender);
    options->setContentsMargins(8, 0, 8, 2);
    options->setSpacing(0);
    QRadioButton* female = makeOption(gender, control::optW, u"weiblich"_s);
    QRadioButton* male = makeOption(gender, control::optM, u"männlich"_s);
    QRadioButton* diverse = makeOption(gender, control::optD, u"divers"_s);
    QRadioButton* unstated = makeOption(gender, control::optX, u"ohne Angabe"_s);
    // One below the other beside the three rows, as narrow as the longest answer.
    options->setContentsMargins(6, 0, 6, 0);
    for (QRadioButton* option : {female, male, diverse, unstated})
        options->addWidget(option, 0, Qt::AlignLeft);
    grid->addWidget(gender, 0, 2, 3, 1);
    grid->setColumnStretch(1, 1);
    column->addWidget(trainer);
    // The calendar picture is not returned, so it stays out of the tab order.
    return {name, birthDate_, birthName, qualification, female, male, diverse, unstated};
}

QList<QWidget*> frm5_Antrag1::addCompanyFigures(QVBoxLayout* column) {
    QGroupBox* company = makeFrame(body(), u"fraBetriebsdaten"_s, u"Betriebsdaten"_s);
    QGridLayout* grid = tightGrid(company);
    // Each pair is a box name and its caption. addFigure gives each one its own row, in this
    // order.
    const std::pair<QString, QString> figures[] = {
        {control::txtJahr, u"Jahr"_s},
        {control::txtAnzahlB, u"Anzahl der Beschäftigten einschl. Inhaber und Auszubildende"_s},
        {control::txtAnzahlFach, u"davon Fachkräfte im Ausbildungsberuf (einschl. Meister)"_s},
        {control::txtAnzahlAzubi, u"Zahl der vor diesem Vertragsabschluss bereits bestehenden "
                                  u"Ausbildungsverhältnisse im Ausbildungsberuf"_s},
    };
    QList<QWidget*> fields;
    for (const auto& [name, caption] : figures)
        fields << addFigure(grid, company, name, caption);
    QCheckBox* publicService =
        makeCheckBox(company, control::chkBOeffentl, u"Wir sind ein Betrieb des öffentlichen Dienstes"_s);
    // The check box goes into the row after the last figure, across both columns.
    grid->addWidget(publicService, nextRow(grid), 0, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(0, 1);
    column->addWidget(company);
    return fields << publicService;
}

QList<QWidget*> frm5_Antrag1::addApprentice(QVBoxLayout* column) {
    QGroupBox* apprentice = makeFrame(body(), u"fraLehrling"_s, u"Lehrling (Auszubildende/r)"_s);
    auto* layout = new QVBoxLayout(apprentice);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(6);
    // Nationality, medical examination and vocational school are stacked in this order, and their
    // fields follow one another in the keyboard order.
    QList<QWidget*> fields = addNationality(apprentice, layout);
    fields << addMedicalExamination(apprentice, layout);
    fields << addVocationalSchool(apprentice, layout);
    column->addWidget(apprentice);
    return fields;
}

QList<QWidget*> frm5_Antrag1::addNationality(QGroupBox* apprentice, QVBoxLayout* layout) {
    QGroupBox* nationality = makeFrame(apprentice, u"fraStaat"_s, u"Staatsangehörigkeit"_s, Mandatory::Yes);
    QGridLayout* grid = tightGrid(nationality);
    QCheckBox* german = makeCheckBox(nationality, control::chkStaatDeutsch, u"deutsch"_s);
    QCheckBox* unknown = makeCheckBox(nationality, control::chkStaatUnbek, u"unbekannt"_s);
    QLineEdit* other = makeTextBox(nationality, control::txtStaat, u"andere:"_s);
    grid->addWidget(german, 0, 0);
    grid->addWidget(unknown, 0, 1);
    grid->addWidget(makeLabel(nationality, u"lblStaat"_s, u"andere:"_s, other), 1, 0);
    // The "andere" box spans columns 1 and 2. Column 2 stretches so that box grows while the check
    // boxes keep their size.
    grid->addWidget(other, 1, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    layout->addWidget(nationality);
    return {german, unknown, other};
}

// Each answer with the note on when it applies; the hint picture stands in the first answer's row.
QList<QWidget*> frm5_Antrag1::addMedicalExamination(QGroupBox* apprentice, QVBoxLayout* layout) {
    examFrame_ = makeFrame(apprentice, u"Frame1"_s, u"Ärztliche Untersuchung beigefügt"_s, Mandatory::Yes);
    auto* answers = new QVBoxLayout(examFrame_);
    answers->setContentsMargins(8, 2, 8, 4);
    answers->setSpacing(0);
    const struct {
        QString option;
        QString text;
        QString noteName;
        QString note;
    } rows[] = {
        {control::optArztJa, u"ja"_s, u"lblArztJa"_s,
         u"(muss beigefügt sein, wenn noch nicht 18 Jahre alt)"_s},
        {control::optArztNein, u"nein"_s, u"lblArztNein"_s,
         u"(nicht beigefügt, da volljährig bei Beginn der Ausbildung)"_s},
    };
    QList<QWidget*> options;
    for (const auto& row : rows) {
        QRadioButton* option = makeOption(examFrame_, row.option, row.text);
        // The list is empty only for the first answer, which shares a row with the hint picture.
        // The stretch pushes the picture to the frame's right edge.
        if (options.isEmpty()) {
            examHint_ =
                makeHintPicture(examFrame_, u"imgFrage"_s, u"Hinweise zum Feld 'Ärztliche Untersuchung'"_s);
            auto* withHint = new QHBoxLayout;
            withHint->addWidget(option);
            withHint->addStretch(1);
            withHint->addWidget(examHint_);
            answers->addLayout(withHint);
        } else {
            answers->addWidget(option, 0, Qt::AlignLeft);
        }
        // Each answer is followed by its note, indented beneath it.
        addNote(answers, examFrame_, row.noteName, row.note);
        options << option;
    }
    layout->addWidget(examFrame_);
    return options;
}

QList<QWidget*> frm5_Antrag1::addVocationalSchool(QGroupBox* apprentice, QVBoxLayout* layout) {
    auto* school = new QGridLayout;
    school->setVerticalSpacing(4);
    school->addWidget(makeLabel(apprentice, u"lblBSchule"_s,
                                u"Der Lehrling (Auszubildende/r) besucht künftig die Berufsschule:"_s),
                      0, 0, 1, 2);
    const struct {
        QString box;
        QString accessibleName;
        QString label;
        QString caption;
    } rows[] = {{control::txtBSchuleName, u"Berufsschule Name"_s, u"lblBSchuleName"_s, u"Name"_s},
                {control::txtBSchuleOrt, u"Berufsschule Ort"_s, u"lblBSchuleOrt"_s, u"Ort"_s}};
    QList<QWidget*> boxes;
    // The boxes use grid rows 1 and 2 because row 0 holds the school caption across both columns.
    for (int row = 1; row <= 2; ++row) {
        const auto& design = rows[row - 1];
        QLineEdit* box = makeTextBox(apprentice, design.box, design.accessibleName);
        school->addWidget(makeLabel(apprentice, design.label, design.caption, box), row, 0);
        school->addWidget(box, row, 1);
        boxes << box;
    }
    school->setColumnStretch(1, 1);
    layout->addLayout(school);
    return boxes;
}

// The calendar floats over the page beside the birth date.
void frm5_Antrag1::buildCalendar() {
    // The picker is created with this page as parent and is given the birth-date box and the
    // calendar picture.
    calendar_ = new CalendarPicker(this, birthDate_, calendarPicture_);
    calendar_->setObjectName(QStringLiteral("calAusbGeb"));
    calendar_->setPresetDate(QDate(1970, 1, 1));
    // Each click on the picture shows or hides the calendar.
    connect(calendarPicture_, &ClickLabel::clicked, calendar_, &CalendarPicker::toggle);
    // A picked date is written into the box as formatted text. Focus then returns to the box and
    // the calendar closes.
    connect(calendar_, &CalendarPicker::picked, this, [this](const QDate& date) {
        birthDate_->setText(formatDate(date));
        birthDate_->setFocus(Qt::OtherFocusReason);
        calendar_->hide();
    });
}

} // namespace lemo
