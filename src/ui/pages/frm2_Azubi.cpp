#include "ui/pages/frm2_Azubi.h"

#include "core/ControlNames.h"
#include "core/rules/AzubiRules.h"
#include "refdata/Clock.h"
#include "refdata/Dates.h"
#include "ui/controls/CalendarPicker.h"
#include "ui/controls/ClickLabel.h"
#include "ui/pages/FormControls.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmHinweis.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace lemo {

namespace {
WizardPageDescription azubiDescription() {
    WizardPageDescription design;
    design.number = 2;
    design.objectName = QStringLiteral("frm2_Azubi");
    design.title = QStringLiteral("Daten zum Auszubildenden (Lehrling)");
    design.marker = QStringLiteral("2/6");
    design.forwardName = QStringLiteral("cmdWeiter");
    design.forwardPicture = QStringLiteral("weiter");
    design.forwardText = QStringLiteral("&Weiter");
    design.closeMarkName = QStringLiteral("Label12");
    return design;
}

constexpr int kCaptionWidth = 220;
constexpr int kPostcodeWidth = 70;
constexpr int kNumberWidth = 90;
constexpr int kDateWidth = 100;

// One piece of a row of fields: an optional caption before the widget, and its stretch.
struct RowPart {
    QString captionName; // empty: no caption
    QString caption;
    QWidget* widget;
    int stretch;
};
} // namespace

frm2_Azubi::frm2_Azubi(Shell& shell) : WizardPage(shell, azubiDescription()) {
    QWidget* b = body();
    auto* grid = new QGridLayout(b);
    grid->setContentsMargins(4, 6, 8, 4);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(7);
    grid->setColumnMinimumWidth(0, kCaptionWidth);
    grid->setColumnStretch(1, 1);

    const auto box = [b](const QString& name, const QString& caption, Mandatory mandatory,
                         int maxLength = 0) { return makeTextBox(b, name, caption, mandatory, maxLength); };
    auto* surname = box(control::txtAzubiName, QStringLiteral("Name"), Mandatory::Yes);
    auto* firstName = box(control::txtAzubiVorname, QStringLiteral("Vorname"), Mandatory::Yes);
    auto* street = box(control::txtAzubiStr, QStringLiteral("Straße"), Mandatory::Yes);
    auto* number = box(control::txtAzubiNr, QStringLiteral("Hausnr."), Mandatory::Yes);
    auto* postcode = box(control::txtAzubiPLZ, QStringLiteral("PLZ"), Mandatory::Yes, 5);
    auto* town = box(control::txtAzubiOrt, QStringLiteral("Ort"), Mandatory::Yes);
    birthDate_ = box(control::txtAzubiGebD, QStringLiteral("Geburtsdatum"), Mandatory::Yes, 10);
    auto* birthPlace = box(control::txtAzubiGebO, QStringLiteral("Geburtsort"), Mandatory::No);
    auto* phone = box(control::txtAzubiTel, QStringLiteral("Telefon / Fax / E-Mail"), Mandatory::No);
    auto* gender = makeFrame(b, QStringLiteral("frameGenus"), QStringLiteral("Geschlecht"), Mandatory::Yes);
    auto* male = makeOption(gender, control::optM, QStringLiteral("männlich"));
    auto* female = makeOption(gender, control::optW, QStringLiteral("weiblich"));
    auto* repName =
        box(control::txtAzubiGVName,
            QStringLiteral("gesetzliche(r) Vertreter (Eltern / Betreuer): Name, Vorname"), Mandatory::Yes);
    auto* repStreet =
        box(control::txtAzubiGVStr, QStringLiteral("gesetzlicher Vertreter: Straße"), Mandatory::Yes);
    auto* repNumber =
        box(control::txtAzubiGVNr, QStringLiteral("gesetzlicher Vertreter: Hausnr."), Mandatory::Yes);
    auto* repPostcode =
        box(control::txtAzubiGVPLZ, QStringLiteral("gesetzlicher Vertreter: PLZ"), Mandatory::Yes, 5);
    auto* repTown =
        box(control::txtAzubiGVOrt, QStringLiteral("gesetzlicher Vertreter: Ort"), Mandatory::Yes);
    auto* repPhone =
        box(control::txtAzubiGVTel, QStringLiteral("gesetzlicher Vertreter: Telefon"), Mandatory::Yes);
    auto* calendarPicture = makeCalendarPicture(b, QStringLiteral("imgCal"));
    auto* hint =
        makeHintPicture(b, control::imgHinweis, QStringLiteral("Hinweise zum Feld 'gesetzlicher Vertreter'"));
    for (QLineEdit* e : {postcode, repPostcode})
        e->setFixedWidth(kPostcodeWidth);
    for (QLineEdit* e : {number, repNumber})
        e->setFixedWidth(kNumberWidth);
    birthDate_->setFixedWidth(kDateWidth);

    auto* genderRow = new QHBoxLayout(gender);
    genderRow->setContentsMargins(8, 2, 8, 2);
    genderRow->addWidget(male);
    genderRow->addSpacing(24);
    genderRow->addWidget(female);
    genderRow->addStretch(1);

    int row = 0;
    const auto caption = [&](const QString& name, const QString& text, QWidget* buddy) {
        QLabel* label = makeLabel(b, name, text, buddy);
        label->setMaximumWidth(kCaptionWidth); // long captions wrap instead of widening the column
        grid->addWidget(label, row, 0, Qt::AlignVCenter);
    };
    // The first part of a row carries no caption of its own: the row's caption stands left.
    const auto line = [&](std::initializer_list<RowPart> parts, bool trailingStretch = false) {
        auto* h = new QHBoxLayout;
        h->setSpacing(8);
        for (const RowPart& part : parts) {
            if (!part.captionName.isEmpty())
                h->addWidget(makeLabel(b, part.captionName, part.caption, part.widget));
            h->addWidget(part.widget, part.stretch);
        }
        if (trailingStretch)
            h->addStretch(0); // takes the room of a hidden stretching field
        grid->addLayout(h, row++, 1);
    };

    caption(QStringLiteral("lblAzubiName"), QStringLiteral("Name"), surname);
    line(
        {{{}, {}, surname, 1}, {QStringLiteral("lblAzubiVorname"), QStringLiteral("Vorname"), firstName, 1}});
    caption(QStringLiteral("lblAzubiStr"), QStringLiteral("Straße"), street);
    line({{{}, {}, street, 1}, {QStringLiteral("lblAzubiNr"), QStringLiteral("Hausnr."), number, 0}});
    caption(QStringLiteral("lblAzubiPLZ"), QStringLiteral("PLZ"), postcode);
    line({{{}, {}, postcode, 0}, {QStringLiteral("lblAzubiOrt"), QStringLiteral("Ort"), town, 1}});
    caption(QStringLiteral("lblAzubiGebD"), QStringLiteral("Geburtsdatum"), birthDate_);
    line({{{}, {}, birthDate_, 0},
          {{}, {}, calendarPicture, 0},
          {control::Label6, QStringLiteral("Geburtsort"), birthPlace, 1}},
         true);
    caption(QStringLiteral("lblAzubiTel"), QStringLiteral("Telefon / Fax / E-Mail"), phone);
    line({{{}, {}, phone, 1}});
    line({{{}, {}, gender, 0}}, true);

    grid->setRowMinimumHeight(row++, 6);
    caption(control::Label8, QStringLiteral("gesetzliche(r) Vertreter (Eltern / Betreuer): Name, Vorname"),
            repName);
    line({{{}, {}, repName, 1}, {{}, {}, hint, 0}});
    caption(control::Label9, QStringLiteral("Straße"), repStreet);
    line({{{}, {}, repStreet, 1}, {control::Label15, QStringLiteral("Hausnr."), repNumber, 0}});
    caption(control::Label10, QStringLiteral("PLZ"), repPostcode);
    line({{{}, {}, repPostcode, 0}, {control::Label19, QStringLiteral("Ort"), repTown, 1}});
    caption(control::Label18, QStringLiteral("Telefon"), repPhone);
    line({{{}, {}, repPhone, 1}});
    grid->setRowStretch(row, 1);

    QWidget* order[] = {surname,    firstName,  street,      number,  postcode, town,
                        birthDate_, birthPlace, phone,       male,    female,   repName,
                        repStreet,  repNumber,  repPostcode, repTown, repPhone};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The calendar floats over the page beside the birth date.
    calendar_ = new CalendarPicker(this, birthDate_, calendarPicture);
    calendar_->setObjectName(QStringLiteral("Calendar1"));
    // Most apprentices start at about sixteen.
    calendar_->setDefaultDate([] { return today().addYears(-16); });
    connect(calendarPicture, &ClickLabel::clicked, calendar_, &CalendarPicker::toggle);
    connect(calendar_, &CalendarPicker::picked, this, [this](const QDate& date) {
        birthDate_->setText(formatDate(date));
        birthDate_->setFocus(Qt::OtherFocusReason);
        calendar_->hide();
    });
    connect(hint, &ClickLabel::clicked, this,
            [this] { this->shell().hint().openHint(FieldHint::GesetzlicherVertreter); });
    openHintWithF1(hint, {repName, repStreet, repNumber, repPostcode, repTown, repPhone});

    installRules(makeAzubiRules(rulesContext()));
    azubiRules().setBirthDateListener([this](const QDate& date) { calendar_->setPresetDate(date); });

    onFocusLost(postcode, [this] { azubiRules().postcodeLeft(control::txtAzubiPLZ); });
    onFocusLost(repPostcode, [this] { azubiRules().postcodeLeft(control::txtAzubiGVPLZ); });
}

frm2_Azubi::~frm2_Azubi() = default;

AzubiRules& frm2_Azubi::azubiRules() const {
    return *static_cast<AzubiRules*>(rules());
}

} // namespace lemo
