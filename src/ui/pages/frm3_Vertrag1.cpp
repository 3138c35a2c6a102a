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
#include "ui/windows/frmHinweis.h"
#include "ui/windows/frmMeld1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <iterator>

namespace lemo {

namespace {
WizardPageDescription vertrag1Description() {
    WizardPageDescription design;
    design.number = 3;
    design.objectName = QStringLiteral("frm3_Vertrag1");
    design.title = QStringLiteral("Vertragsdaten - Seite 1");
    design.marker = QStringLiteral("3/6");
    design.forwardName = QStringLiteral("cmdWeiter");
    design.forwardPicture = QStringLiteral("weiter");
    design.forwardText = QStringLiteral("&Weiter");
    return design;
}
} // namespace

frm3_Vertrag1::frm3_Vertrag1(Shell& shell) : WizardPage(shell, vertrag1Description()) {
    QWidget* b = body();
    auto* grid = new QGridLayout(b);
    grid->setContentsMargins(4, 8, 4, 4);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->setColumnMinimumWidth(0, 220);
    grid->setColumnStretch(1, 1);

    auto* beruf = makeTextBox(b, control::txtV1Ausb, QStringLiteral("Ausbildungsberuf"), Mandatory::Yes);
    grid->addWidget(makeLabel(b, QStringLiteral("Label2"), QStringLiteral("Ausbildungsberuf"), beruf), 0, 0);
    grid->addWidget(beruf, 0, 1);

    auto* fach = makeTextBox(b, control::txtV1Fach, QStringLiteral("Fachrichtung"));
    grid->addWidget(makeLabel(b, QStringLiteral("Label3"), QStringLiteral("Fachrichtung"), fach), 1, 0);
    grid->addWidget(fach, 1, 1);

    auto* frame = makeFrame(b, QStringLiteral("Frame1"), QStringLiteral("Ausbildungsdauer"), Mandatory::Yes);
    auto* options = new QHBoxLayout(frame);
    auto* dauer42 = makeOption(frame, control::optV1Ad1, QStringLiteral("3 1/2 Jahre"));
    auto* dauer36 = makeOption(frame, control::optV1Ad2, QStringLiteral("3 Jahre"));
    auto* dauer24 = makeOption(frame, control::optV1Ad3, QStringLiteral("2 Jahre"));
    options->addWidget(dauer42);
    options->addWidget(dauer36);
    options->addWidget(dauer24);
    options->addStretch(1);
    auto* dauerLabel = makeLabel(b, QStringLiteral("Label1"), QStringLiteral("Ausbildungsdauer"));
    grid->addWidget(dauerLabel, 2, 0, Qt::AlignVCenter);
    grid->addWidget(frame, 2, 1);

    auto* verkuerzung =
        makeTextBox(b, control::txtV1Ausbdauer, QStringLiteral("Verkürzung um Monate"), Mandatory::No, 5);
    verkuerzung->setFixedWidth(60);
    grid->addWidget(makeLabel(b, QStringLiteral("Label5"), QStringLiteral("Verkürzung um "), verkuerzung), 3,
                    0);
    auto* verkuerzungRow = new QHBoxLayout;
    verkuerzungRow->addWidget(verkuerzung);
    verkuerzungRow->addWidget(makeLabel(b, QStringLiteral("Label6"), QStringLiteral("Monate.")));
    auto* hint =
        makeHintPicture(b, QStringLiteral("Image4"), QStringLiteral("Hinweise zum Feld 'Verkürzung'"));
    verkuerzungRow->addSpacing(6);
    verkuerzungRow->addWidget(hint);
    verkuerzungRow->addStretch(1);
    grid->addLayout(verkuerzungRow, 3, 1);

    auto* grundHeading = makeLabel(b, QStringLiteral("Label7"), QStringLiteral("Verkürzungsgrund:"));
    grundHeading->setProperty("role", QStringLiteral("heading"));
    grid->addWidget(grundHeading, 4, 0, 1, 2);
    const struct {
        QString field;
        const char* label;
        QString caption;
    } reasons[] = {
        {control::txtV1Grund1, "Label8", QStringLiteral("vorherige Berufsausbildung als:")},
        {control::txtV1Grund2, "Label9", QStringLiteral("berufliche Vorbildung in:")},
        {control::txtV1Grund3, "Label10", QStringLiteral("Schulabschluss:")},
    };
    QLineEdit* grund[3];
    for (int i = 0; i < 3; ++i) {
        grund[i] = makeTextBox(b, reasons[i].field, reasons[i].caption);
        // Only a shortening opens them.
        grund[i]->setEnabled(false);
        grid->addWidget(makeLabel(b, QLatin1String(reasons[i].label), reasons[i].caption, grund[i]), 5 + i,
                        0);
        grid->addWidget(grund[i], 5 + i, 1);
    }

    auto* von = makeTextBox(b, control::txtV1von, QStringLiteral("Ausbildungsdauer von"), Mandatory::Yes, 10);
    auto* bis = makeTextBox(b, control::txtV1bis, QStringLiteral("Ausbildungsdauer bis"), Mandatory::Yes, 10);
    von->setFixedWidth(110);
    bis->setFixedWidth(110);
    bis->setReadOnly(true);
    von->setPlaceholderText(QStringLiteral("tt.mm.jjjj"));
    grid->addWidget(makeLabel(b, QStringLiteral("Label11"), QStringLiteral("Ausbildungsdauer:")), 8, 0);
    auto* period = new QHBoxLayout;
    period->addWidget(makeLabel(b, QStringLiteral("Label12"), QStringLiteral("von"), von));
    period->addWidget(von);
    auto* calendarPicture = makeCalendarPicture(b, QStringLiteral("Image6"));
    period->addWidget(calendarPicture);
    period->addSpacing(16);
    period->addWidget(makeLabel(b, QStringLiteral("Label13"), QStringLiteral("bis"), bis));
    period->addWidget(bis);
    period->addStretch(1);
    grid->addLayout(period, 8, 1);
    grid->setRowStretch(9, 1);

    // Above the page's controls, beside the start date.
    calendar_ = new CalendarPicker(this, von, calendarPicture);
    calendar_->setObjectName(QStringLiteral("calV1von"));
    calendar_->setAccessibleName(QStringLiteral("Kalender Ausbildungsbeginn"));
    // Training years begin on 1 August.
    calendar_->setDefaultDate([] {
        const QDate firstOfAugust(today().year(), 8, 1);
        return today() <= firstOfAugust ? firstOfAugust : firstOfAugust.addYears(1);
    });

    QWidget* order[] = {beruf,    fach,     dauer42,  dauer36, dauer24, verkuerzung,
                        grund[0], grund[1], grund[2], von,     bis};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(calendarPicture, &ClickLabel::clicked, calendar_, &CalendarPicker::toggle);
    connect(calendar_, &CalendarPicker::picked, this, &frm3_Vertrag1::pickDate);
    connect(hint, &ClickLabel::clicked, this,
            [this] { this->shell().hint().openHint(FieldHint::Verkuerzung); });
    openHintWithF1(hint, {verkuerzung, grund[0], grund[1], grund[2]});
    onFocusLost(verkuerzung, [this] { leftShortening(); });
    onFocusLost(von, [this] { leftStartDate(); });

    // The occupation from the list brings its standard duration and offers its specialisations;
    // the previous training is an occupation as well.
    connect(offerOccupations(beruf), &MatchCompleter::chosen, this,
            [this](const QString& name) { vertrag1_->chooseOccupation(name); });
    new MatchCompleter(
        fach, [this] { return vertrag1_->specialisations(); }, MatchCompleter::WhenEmpty::OfferAll);
    offerOccupations(grund[0]);

    auto rules = std::make_unique<Vertrag1Rules>(rulesContext());
    vertrag1_ = rules.get();
    installRules(std::move(rules));
}

void frm3_Vertrag1::pickDate(const QDate& date) {
    auto* von = findChild<QLineEdit*>(control::txtV1von);
    von->setText(formatDate(date));
    von->setFocus(Qt::OtherFocusReason);
    calendar_->hide();
    vertrag1_->EndeBerechnen();
}

void frm3_Vertrag1::replaceErrors(const QString& message) {
    shell().errors().replaceMessage(message);
    shell().errors().showWindow();
}

void frm3_Vertrag1::leftShortening() {
    const QString message = Vertrag1Rules::shorteningLeftMessage(fields().text(control::txtV1Ausbdauer));
    if (!message.isEmpty())
        replaceErrors(message);
}

void frm3_Vertrag1::leftStartDate() {
    const QString message = Vertrag1Rules::startDateLeftMessage(fields().text(control::txtV1von));
    if (!message.isEmpty())
        replaceErrors(message);
}

} // namespace lemo
