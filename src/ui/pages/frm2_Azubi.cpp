/*
 * Builds page 2: the apprentice's boxes, a gender frame, two columns for the legal
 * representatives, a calendar for the birth date and a hint picture, then the apprentice rules.
 * The build steps create widgets into members, and the layOut steps place them afterwards. The
 * layout therefore runs only after the builders and after the calendar and hint pictures exist.
 * The calendar and the rules are linked both ways. Picking a date writes the birth date box, and
 * the rules' birth-date listener presets the calendar. Only representative 1's boxes are
 * mandatory, apart from the e-mail.
 */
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
// The usual input-page description for page 2, with a different name for the close mark.
WizardPageDescription azubiDescription() {
    WizardPageDescription design = inputPageDescription(
        2, QStringLiteral("frm2_Azubi"), QStringLiteral("Daten zum Auszubildenden (Lehrling)"));
    design.closeMarkName = QStringLiteral("Label12");
    return design;
}

constexpr int kCaptionWidth = 220;
constexpr int kPostcodeWidth = 70;
constexpr int kNumberWidth = 90;
constexpr int kDateWidth = 100;
} // namespace

frm2_Azubi::frm2_Azubi(Shell& shell) : WizardPage(shell, azubiDescription()) {
    // The numbers give the margins, the row spacing and the caption column width.
    CaptionedRows rows(body(), QMargins(4, 6, 8, 4), 7, kCaptionWidth);
    buildApprenticeBoxes();
    buildGenderFrame();
    buildRepresentativeBoxes();
    // Both pictures must exist before layOutApprentice and layOutRepresentative, which place them
    // in rows.
    calendarPicture_ = makeCalendarPicture(body(), QStringLiteral("imgCal"));
    hint_ = makeHintPicture(body(), control::imgHinweis,
                            QStringLiteral("Hinweise zum Feld 'gesetzlicher Vertreter'"));
    // Fills gender_ with its options before layOutApprentice adds the frame as a row.
    layOutGender();
    layOutApprentice(rows);
    layOutRepresentative(rows);
    rows.grid()->setRowStretch(rows.takeRow(), 1);
    // The same-address check box sits in the heading row, but the tab order puts it right after
    // representative 2's name and before that column's street.
    setTabSequence({surname_,      firstName_, street_,          number_,     postcode_,
                    town_,         birthDate_, birthPlace_,      phone_,      email_,
                    male_,         female_,    diverse_,         unstated_,   repName_,
                    repStreet_,    repNumber_, repPostcode_,     repTown_,    repPhone_,
                    repEMail_,     rep2Name_,  rep2SameAddress_, rep2Street_, rep2Number_,
                    rep2Postcode_, rep2Town_,  rep2Phone_,       rep2EMail_});

    // Needs birthDate_ and calendarPicture_, so it runs after both exist.
    buildCalendar();
    // F1 in any of representative 1's boxes except the e-mail opens this hint. Representative 2's
    // boxes are not included.
    connectHint(hint_, FieldHint::GesetzlicherVertreter,
                {repName_, repStreet_, repNumber_, repPostcode_, repTown_, repPhone_});

    // The listener and focus reactions come after installRules, because azubiRules() dereferences
    // the installed rules.
    installRules(makeAzubiRules(rulesContext()));
    // Whenever the rules report a birth date, the calendar opens on that date next time.
    azubiRules().setBirthDateListener([this](const QDate& date) { calendar_->setPresetDate(date); });
    // Each postcode box passes its own control name, so the rules know which of the three
    // addresses was left.
    onFocusLost(postcode_, [this] { azubiRules().postcodeLeft(control::txtAzubiPLZ); });
    onFocusLost(repPostcode_, [this] { azubiRules().postcodeLeft(control::txtAzubiGVPLZ); });
    onFocusLost(rep2Postcode_, [this] { azubiRules().postcodeLeft(control::txtAzubiGV2PLZ); });
}

void frm2_Azubi::buildApprenticeBoxes() {
    // The birth date allows ten characters, the length of a day.month.year date with a four-digit
    // year.
    const std::initializer_list<BoxMember<frm2_Azubi>> boxes = {
        {&frm2_Azubi::surname_, {control::txtAzubiName, u"Name"_s, Mandatory::Yes}},
        {&frm2_Azubi::firstName_, {control::txtAzubiVorname, u"Vorname"_s, Mandatory::Yes}},
        {&frm2_Azubi::street_, {control::txtAzubiStr, u"Straße"_s, Mandatory::Yes}},
        {&frm2_Azubi::number_, {control::txtAzubiNr, u"Hausnr."_s, Mandatory::Yes, 0, kNumberWidth}},
        {&frm2_Azubi::postcode_, {control::txtAzubiPLZ, u"PLZ"_s, Mandatory::Yes, 5, kPostcodeWidth}},
        {&frm2_Azubi::town_, {control::txtAzubiOrt, u"Ort"_s, Mandatory::Yes}},
        {&frm2_Azubi::birthDate_, {control::txtAzubiGebD, u"Geburtsdatum"_s, Mandatory::Yes, 10, kDateWidth}},
        {&frm2_Azubi::birthPlace_, {control::txtAzubiGebO, u"Geburtsort"_s}},
        {&frm2_Azubi::phone_, {control::txtAzubiTel, u"Telefon"_s}},
        {&frm2_Azubi::email_, {control::txtAzubiEMail, u"E-Mail"_s}},
    };
    makeBoxes(*this, body(), boxes);
}

void frm2_Azubi::buildGenderFrame() {
    // The frame itself carries the mandatory mark, because no single option is required.
    gender_ = makeFrame(body(), QStringLiteral("frameGenus"), QStringLiteral("Geschlecht"), Mandatory::Yes);
    // All four options share the parent gender_, so as radio buttons only one of them can be
    // checked at a time.
    male_ = makeOption(gender_, control::optM, QStringLiteral("männlich"));
    female_ = makeOption(gender_, control::optW, QStringLiteral("weiblich"));
    diverse_ = makeOption(gender_, control::optD, QStringLiteral("divers"));
    unstated_ = makeOption(gender_, control::optX, QStringLiteral("ohne Angabe"));
}

void frm2_Azubi::buildRepresentativeBoxes() {
    const std::initializer_list<BoxMember<frm2_Azubi>> boxes = {
        {&frm2_Azubi::repName_,
         {control::txtAzubiGVName, u"Vertreter/in 1: Name, Vorname"_s, Mandatory::Yes}},
        {&frm2_Azubi::repStreet_, {control::txtAzubiGVStr, u"Vertreter/in 1: Straße"_s, Mandatory::Yes}},
        {&frm2_Azubi::repNumber_,
         {control::txtAzubiGVNr, u"Vertreter/in 1: Hausnr."_s, Mandatory::Yes, 0, kNumberWidth}},
        {&frm2_Azubi::repPostcode_,
         {control::txtAzubiGVPLZ, u"Vertreter/in 1: PLZ"_s, Mandatory::Yes, 5, kPostcodeWidth}},
        {&frm2_Azubi::repTown_, {control::txtAzubiGVOrt, u"Vertreter/in 1: Ort"_s, Mandatory::Yes}},
        {&frm2_Azubi::repPhone_, {control::txtAzubiGVTel, u"Vertreter/in 1: Telefon"_s, Mandatory::Yes}},
        {&frm2_Azubi::repEMail_, {control::txtAzubiGVEMail, u"Vertreter/in 1: E-Mail"_s}},
        {&frm2_Azubi::rep2Name_, {control::txtAzubiGV2Name, u"Vertreter/in 2: Name, Vorname"_s}},
        {&frm2_Azubi::rep2Street_, {control::txtAzubiGV2Str, u"Vertreter/in 2: Straße"_s}},
        {&frm2_Azubi::rep2Number_,
         {control::txtAzubiGV2Nr, u"Vertreter/in 2: Hausnr."_s, {}, 0, kNumberWidth}},
        {&frm2_Azubi::rep2Postcode_,
         {control::txtAzubiGV2PLZ, u"Vertreter/in 2: PLZ"_s, {}, 5, kPostcodeWidth}},
        {&frm2_Azubi::rep2Town_, {control::txtAzubiGV2Ort, u"Vertreter/in 2: Ort"_s}},
        {&frm2_Azubi::rep2Phone_, {control::txtAzubiGV2Tel, u"Vertreter/in 2: Telefon"_s}},
        {&frm2_Azubi::rep2EMail_, {control::txtAzubiGV2EMail, u"Vertreter/in 2: E-Mail"_s}},
    };
    makeBoxes(*this, body(), boxes);
    // Created apart from the boxes, because layOutRepresentative puts it in the heading row, not
    // in a field row.
    rep2SameAddress_ = makeCheckBox(body(), control::chkGV2Anschrift, u"Anschrift wie Auszubildende/r"_s);
}

void frm2_Azubi::layOutGender() {
    // The layout is installed on the frame itself. The gaps are 24 pixels, and the final stretch
    // keeps the options packed to the left.
    auto* genderRow = new QHBoxLayout(gender_);
    genderRow->setContentsMargins(8, 2, 8, 2);
    genderRow->addWidget(male_);
    genderRow->addSpacing(24);
    genderRow->addWidget(female_);
    genderRow->addSpacing(24);
    genderRow->addWidget(diverse_);
    genderRow->addSpacing(24);
    genderRow->addWidget(unstated_);
    genderRow->addStretch(1);
}

void frm2_Azubi::layOutApprentice(CaptionedRows& rows) {
    using End = CaptionedRows::End;
    rows.addRow(u"lblAzubiName"_s, u"Name"_s,
                {{surname_, 1}, {u"lblAzubiVorname"_s, u"Vorname"_s, firstName_, 1}});
    rows.addRow(u"lblAzubiStr"_s, u"Straße"_s, {{street_, 1}, {u"lblAzubiNr"_s, u"Hausnr."_s, number_, 0}});
    rows.addRow(u"lblAzubiPLZ"_s, u"PLZ"_s, {{postcode_, 0}, {u"lblAzubiOrt"_s, u"Ort"_s, town_, 1}});
    // The calendar picture sits between the birth date and the birth place, so it opens right
    // beside the box it fills.
    rows.addRow(u"lblAzubiGebD"_s, u"Geburtsdatum"_s,
                {{birthDate_, 0}, {calendarPicture_, 0}, {control::Label6, u"Geburtsort"_s, birthPlace_, 1}},
                End::Stretch);
    rows.addRow(u"lblAzubiTel"_s, u"Telefon"_s, {{phone_, 1}, {u"lblAzubiEMail"_s, u"E-Mail"_s, email_, 1}});
    // No caption name or text here, because the frame shows its own title.
    rows.addRow({}, {}, {{gender_, 0}}, End::Stretch);
}

// The two representatives side by side under one heading, so the page keeps to one screen at
// 800x600; the name boxes say which column is which.
void frm2_Azubi::layOutRepresentative(CaptionedRows& rows) {
    QLabel* heading =
        makeLabel(body(), control::lblGV1,
                  u"Gesetzliche Vertreterin / gesetzlicher Vertreter 1 / 2 (Elternteil, Vormund)"_s);
    heading->setProperty("role", QStringLiteral("heading"));
    auto* top = new QHBoxLayout;
    top->addWidget(heading);
    top->addWidget(hint_);
    top->addStretch(1);
    // The stretch pushes the same-address check box to the right end of the heading row.
    top->addWidget(rep2SameAddress_);
    rows.grid()->addLayout(top, rows.takeRow(), 0, 1, 2);
    repName_->setPlaceholderText(QStringLiteral("Vertreter/in 1"));
    rep2Name_->setPlaceholderText(QStringLiteral("Vertreter/in 2"));
    // One caption serves both columns. Representative 2's boxes get no caption of their own, and
    // their accessible names say which representative they belong to.
    rows.addRow(control::Label8, u"Name, Vorname"_s, {{repName_, 1}, {rep2Name_, 1}});
    // Each column repeats its own house-number caption, so both boxes keep a visible label.
    rows.addRow(control::Label9, u"Straße"_s,
                {{repStreet_, 1},
                 {control::Label15, u"Hausnr."_s, repNumber_, 0},
                 {rep2Street_, 1},
                 {control::lblGV2Nr, u"Hausnr."_s, rep2Number_, 0}});
    rows.addRow(control::Label10, u"PLZ"_s,
                {{repPostcode_, 0},
                 {control::Label19, u"Ort"_s, repTown_, 1},
                 {rep2Postcode_, 0},
                 {control::lblGV2Ort, u"Ort"_s, rep2Town_, 1}});
    rows.addRow(control::Label18, u"Telefon"_s, {{repPhone_, 1}, {rep2Phone_, 1}});
    rows.addRow(control::lblGVEMail, u"E-Mail"_s, {{repEMail_, 1}, {rep2EMail_, 1}});
}

// The calendar floats over the page beside the birth date.
void frm2_Azubi::buildCalendar() {
    // The picker is parented to the page and bound to the birth date box and its picture.
    calendar_ = new CalendarPicker(this, birthDate_, calendarPicture_);
    calendar_->setObjectName(QStringLiteral("Calendar1"));
    // Most apprentices start at about sixteen.
    calendar_->setDefaultDate([] { return today().addYears(-16); });
    connect(calendarPicture_, &ClickLabel::clicked, calendar_, &CalendarPicker::toggle);
    // After a pick, focus goes back to the birth date box so typing can go on there, and the
    // calendar closes.
    connect(calendar_, &CalendarPicker::picked, this, [this](const QDate& date) {
        birthDate_->setText(formatDate(date));
        birthDate_->setFocus(Qt::OtherFocusReason);
        calendar_->hide();
    });
}

frm2_Azubi::~frm2_Azubi() = default;

AzubiRules& frm2_Azubi::azubiRules() const {
    // Unchecked cast; it holds because the constructor installs the rules from makeAzubiRules.
    return *static_cast<AzubiRules*>(rules());
}

} // namespace lemo
