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

namespace {
constexpr int kNumberWidth = 56;

// QGridLayout::rowCount() is 1 for an empty grid.
int nextRow(const QGridLayout* grid) {
    return grid->count() == 0 ? 0 : grid->rowCount();
}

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
    const int row = nextRow(grid);
    grid->addWidget(makeLabel(parent, QStringLiteral("lbl") + name.mid(3), caption, box), row, 0);
    grid->addWidget(box, row, 1, Qt::AlignTop);
    return box;
}

// A small note under an option button, indented to the option's text.
void addNote(QVBoxLayout* layout, QWidget* parent, const QString& name, const QString& text) {
    QLabel* note = makeLabel(parent, name, text);
    note->setContentsMargins(22, 0, 0, 2);
    note->setProperty("role", QStringLiteral("note"));
    layout->addWidget(note);
}
} // namespace

frm5_Antrag1::frm5_Antrag1(Shell& shell)
    : WizardPage(shell, WizardPageDescription{5, QStringLiteral("frm5_Antrag1"),
                                              QStringLiteral("Antragsdaten - Seite 1"), QStringLiteral("5/6"),
                                              QStringLiteral("cmdWeiter"), QStringLiteral("weiter"),
                                              QStringLiteral("&Weiter")}) {
    QWidget* b = body();
    auto* outer = new QVBoxLayout(b);
    outer->setContentsMargins(0, 0, 6, 0);
    outer->setSpacing(6);

    // Addressee.
    auto* top = new QGridLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setVerticalSpacing(4);
    QLineEdit* txtHWK = makeTextBox(b, control::txtHWK, QStringLiteral("An die Handwerkskammer"));
    QLineEdit* txtKH = makeTextBox(b, control::txtKH, QStringLiteral("über die Kreishandwerkerschaft"));
    QLabel* lblHWK = makeLabel(b, QStringLiteral("lblHWK"), QStringLiteral("An die Handwerkskammer"), txtHWK);
    QLabel* lblKH =
        makeLabel(b, QStringLiteral("lblKH"), QStringLiteral("über die Kreishandwerkerschaft"), txtKH);
    lblHWK->setWordWrap(false);
    lblKH->setWordWrap(false);
    top->addWidget(lblHWK, 0, 0);
    top->addWidget(txtHWK, 0, 1);
    top->addWidget(lblKH, 1, 0);
    top->addWidget(txtKH, 1, 1);
    top->setColumnStretch(1, 1);
    outer->addLayout(top);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(10);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->setSpacing(6);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    outer->addLayout(columns);
    outer->addStretch(1);

    // Trainer: the sex frame sits beside birth date and birth name.
    QGroupBox* trainer = makeFrame(b, QStringLiteral("fraAusbilder"), QStringLiteral("Ausbilder"));
    QGridLayout* tg = tightGrid(trainer);
    QLineEdit* txtAusbNam =
        makeTextBox(trainer, control::txtAusbNam, QStringLiteral("Name, Vorname"), Mandatory::Yes);
    tg->addWidget(
        makeLabel(trainer, QStringLiteral("lblAusbNam"), QStringLiteral("Name, Vorname"), txtAusbNam), 0, 0);
    tg->addWidget(txtAusbNam, 0, 1, 1, 2);
    QLineEdit* txtAusbGeb =
        makeTextBox(trainer, control::txtAusbGeb, QStringLiteral("geb. am"), Mandatory::Yes);
    txtAusbGeb->setPlaceholderText(QStringLiteral("tt.mm.jjjj"));
    txtAusbGeb->setFixedWidth(96);
    ClickLabel* imgKalender = makeCalendarPicture(trainer, QStringLiteral("imgKalender"));
    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(4);
    dateRow->addWidget(txtAusbGeb);
    dateRow->addWidget(imgKalender);
    dateRow->addStretch(1);
    tg->addWidget(makeLabel(trainer, QStringLiteral("lblAusbGeb"), QStringLiteral("geb. am"), txtAusbGeb), 1,
                  0);
    tg->addLayout(dateRow, 1, 1);
    QLineEdit* txtAusbGebName =
        makeTextBox(trainer, control::txtAusbGebName, QStringLiteral("ggf. Geburtsname"));
    QLabel* lblAusbGebName = makeLabel(trainer, QStringLiteral("lblAusbGebName"),
                                       QStringLiteral("ggf. Geburtsname"), txtAusbGebName);
    lblAusbGebName->setWordWrap(false);
    tg->addWidget(lblAusbGebName, 2, 0);
    tg->addWidget(txtAusbGebName, 2, 1);
    QGroupBox* frameGenus =
        makeFrame(trainer, QStringLiteral("frameGenus"), QStringLiteral("Geschlecht"), Mandatory::Yes);
    auto* genus = new QVBoxLayout(frameGenus);
    genus->setContentsMargins(8, 0, 8, 2);
    genus->setSpacing(0);
    QRadioButton* optW = makeOption(frameGenus, control::optW, QStringLiteral("weiblich"));
    QRadioButton* optM = makeOption(frameGenus, control::optM, QStringLiteral("männlich"));
    genus->addWidget(optW, 0, Qt::AlignLeft);
    genus->addWidget(optM, 0, Qt::AlignLeft);
    tg->addWidget(frameGenus, 1, 2, 2, 1);
    tg->setColumnStretch(1, 1);
    left->addWidget(trainer);

    // Company figures.
    QGroupBox* company = makeFrame(b, QStringLiteral("fraBetriebsdaten"), QStringLiteral("Betriebsdaten"));
    QGridLayout* cg = tightGrid(company);
    QLineEdit* txtJahr = addFigure(cg, company, control::txtJahr, QStringLiteral("Jahr"));
    QLineEdit* txtAnzahlB =
        addFigure(cg, company, control::txtAnzahlB,
                  QStringLiteral("Anzahl der Beschäftigten einschl. Inhaber und Auszubildende"));
    QLineEdit* txtAnzahlFach =
        addFigure(cg, company, control::txtAnzahlFach,
                  QStringLiteral("davon Fachkräfte im Ausbildungsberuf (einschl. Meister)"));
    QLineEdit* txtAnzahlAzubi = addFigure(
        cg, company, control::txtAnzahlAzubi,
        QStringLiteral("Zahl der vor diesem Vertragsabschluss bereits bestehenden Ausbildungsverhältnisse im "
                       "Ausbildungsberuf"));
    QCheckBox* chkBOeffentl = makeCheckBox(company, control::chkBOeffentl,
                                           QStringLiteral("Wir sind ein Betrieb des öffentlichen Dienstes"));
    cg->addWidget(chkBOeffentl, nextRow(cg), 0, 1, 2, Qt::AlignLeft);
    cg->setColumnStretch(0, 1);
    left->addWidget(company);
    left->addStretch(1);

    // Apprentice.
    QGroupBox* apprentice =
        makeFrame(b, QStringLiteral("fraLehrling"), QStringLiteral("Lehrling (Auszubildende/r)"));
    auto* ag = new QVBoxLayout(apprentice);
    ag->setContentsMargins(8, 4, 8, 6);
    ag->setSpacing(6);
    QGroupBox* nationality = makeFrame(apprentice, QStringLiteral("fraStaat"),
                                       QStringLiteral("Staatsangehörigkeit"), Mandatory::Yes);
    QGridLayout* ng = tightGrid(nationality);
    QCheckBox* chkStaatDeutsch =
        makeCheckBox(nationality, control::chkStaatDeutsch, QStringLiteral("deutsch"));
    QCheckBox* chkStaatUnbek = makeCheckBox(nationality, control::chkStaatUnbek, QStringLiteral("unbekannt"));
    QLineEdit* txtStaat = makeTextBox(nationality, control::txtStaat, QStringLiteral("andere:"));
    ng->addWidget(chkStaatDeutsch, 0, 0);
    ng->addWidget(chkStaatUnbek, 0, 1);
    ng->addWidget(makeLabel(nationality, QStringLiteral("lblStaat"), QStringLiteral("andere:"), txtStaat), 1,
                  0);
    ng->addWidget(txtStaat, 1, 1, 1, 2);
    ng->setColumnStretch(2, 1);
    ag->addWidget(nationality);

    QGroupBox* Frame1 = makeFrame(apprentice, QStringLiteral("Frame1"),
                                  QStringLiteral("Ärztliche Untersuchung beigefügt"), Mandatory::Yes);
    auto* fg = new QVBoxLayout(Frame1);
    fg->setContentsMargins(8, 2, 8, 4);
    fg->setSpacing(0);
    QRadioButton* optArztJa = makeOption(Frame1, control::optArztJa, QStringLiteral("ja"));
    ClickLabel* imgFrage = makeHintPicture(Frame1, QStringLiteral("imgFrage"),
                                           QStringLiteral("Hinweise zum Feld 'Ärztliche Untersuchung'"));
    auto* jaRow = new QHBoxLayout;
    jaRow->addWidget(optArztJa);
    jaRow->addStretch(1);
    jaRow->addWidget(imgFrage);
    fg->addLayout(jaRow);
    addNote(fg, Frame1, QStringLiteral("lblArztJa"),
            QStringLiteral("(muss beigefügt sein, wenn noch nicht 18 Jahre alt)"));
    QRadioButton* optArztNein = makeOption(Frame1, control::optArztNein, QStringLiteral("nein"));
    fg->addWidget(optArztNein, 0, Qt::AlignLeft);
    addNote(fg, Frame1, QStringLiteral("lblArztNein"),
            QStringLiteral("(nicht beigefügt, da volljährig bei Beginn der Ausbildung)"));
    ag->addWidget(Frame1);

    auto* school = new QGridLayout;
    school->setVerticalSpacing(4);
    school->addWidget(
        makeLabel(apprentice, QStringLiteral("lblBSchule"),
                  QStringLiteral("Der Lehrling (Auszubildende/r) besucht künftig die Berufsschule:")),
        0, 0, 1, 2);
    QLineEdit* txtBSchuleName =
        makeTextBox(apprentice, control::txtBSchuleName, QStringLiteral("Berufsschule Name"));
    QLineEdit* txtBSchuleOrt =
        makeTextBox(apprentice, control::txtBSchuleOrt, QStringLiteral("Berufsschule Ort"));
    school->addWidget(
        makeLabel(apprentice, QStringLiteral("lblBSchuleName"), QStringLiteral("Name"), txtBSchuleName), 1,
        0);
    school->addWidget(txtBSchuleName, 1, 1);
    school->addWidget(
        makeLabel(apprentice, QStringLiteral("lblBSchuleOrt"), QStringLiteral("Ort"), txtBSchuleOrt), 2, 0);
    school->addWidget(txtBSchuleOrt, 2, 1);
    school->setColumnStretch(1, 1);
    ag->addLayout(school);
    right->addWidget(apprentice);
    right->addStretch(1);

    // Keyboard order as the form reads: addressee, trainer, company, apprentice.
    QWidget* order[] = {txtHWK,         txtKH,        txtAusbNam,      txtAusbGeb,    txtAusbGebName,
                        optW,           optM,         txtJahr,         txtAnzahlB,    txtAnzahlFach,
                        txtAnzahlAzubi, chkBOeffentl, chkStaatDeutsch, chkStaatUnbek, txtStaat,
                        optArztJa,      optArztNein,  txtBSchuleName,  txtBSchuleOrt};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // The calendar floats over the page beside the birth date.
    calAusbGeb_ = new CalendarPicker(this, txtAusbGeb, imgKalender);
    calAusbGeb_->setObjectName(QStringLiteral("calAusbGeb"));
    calAusbGeb_->setPresetDate(QDate(1970, 1, 1));
    connect(imgKalender, &ClickLabel::clicked, calAusbGeb_, &CalendarPicker::toggle);
    connect(calAusbGeb_, &CalendarPicker::picked, this, [this, txtAusbGeb](const QDate& date) {
        txtAusbGeb->setText(formatDate(date));
        txtAusbGeb->setFocus(Qt::OtherFocusReason);
        calAusbGeb_->hide();
    });

    connect(imgFrage, &ClickLabel::clicked, this,
            [this] { this->shell().hint().openHint(FieldHint::AerztlicheUntersuchung); });
    openHintWithF1(imgFrage, {Frame1});

    installRules(makeAntrag1Rules(rulesContext()));
}

} // namespace lemo
