/*
 * Builds page 1: the company and training-site boxes in a captioned grid, two buttons that load
 * and save company templates, and the company rules. The constructor's order matters. The boxes
 * exist before the layout steps place them. The tab sequence and the focus reactions name boxes
 * that must already exist. installRules comes after every control, as WizardPage asks. Every rule
 * call goes through betriebRules(), which casts the base class's PageRules back to the object
 * makeBetriebRules built. Loading a template starts from the current field values, lets the file
 * overwrite them, and writes the result back. Saving reads the fields and writes them to the
 * chosen file.
 */
#include "ui/pages/frm1_Betrieb.h"

#include "core/CompanyTemplate.h"
#include "core/ContractRecord.h"
#include "core/ControlNames.h"
#include "core/RecordTransfer.h"
#include "core/rules/BetriebRules.h"
#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "ui/controls/FileDialog.h"
#include "ui/controls/HoverButton.h"
#include "ui/pages/FormControls.h"
#include "ui/shell/Shell.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace lemo {

using namespace Qt::StringLiterals;

namespace {

// Widths in pixels. The caption width goes to CaptionedRows, and the other widths size the short
// boxes that hold postcodes and numbers.
constexpr int kCaptionWidth = 220;
constexpr int kPostcodeWidth = 70;
constexpr int kNumberWidth = 90;
constexpr int kCompanyNumberWidth = 100;
} // namespace

frm1_Betrieb::frm1_Betrieb(Shell& shell)
    : WizardPage(shell, inputPageDescription(1, QStringLiteral("frm1_Betrieb"),
                                             QStringLiteral("Daten zum Ausbildenden (Betrieb)"))) {
    CaptionedRows rows(body(), QMargins(4, 8, 8, 4), 8, kCaptionWidth);
    // Fills the member pointers that layOutCompany and layOutTrainingSite place, so it must run
    // before them.
    buildBoxes();
    layOutCompany(rows);
    layOutTrainingSite(rows);
    // An empty row with stretch 1 sits between the fields and the template buttons, so spare
    // height goes there instead of being spread among the fields.
    rows.grid()->setRowStretch(rows.takeRow(), 1);
    buildTemplateButtons(rows);
    // Holds the thirteen boxes only; the two template buttons are left out of this sequence.
    setTabSequence({name_, trainer_, street_, number_, postcode_, town_, phone_, mail_, companyNumber_,
                    chamberNumber_, siteStreet_, sitePostcode_, siteTown_});

    // load_ and save_ are only set by buildTemplateButtons, so these connections must follow it.
    connect(load_, &HoverButton::clicked, this, &frm1_Betrieb::loadTemplate);
    connect(save_, &HoverButton::clicked, this, &frm1_Betrieb::saveTemplate);

    installRules(makeBetriebRules(rulesContext()));
    connectRules();
}

void frm1_Betrieb::buildBoxes() {
    // Each entry ties a member pointer to the box's control name, its accessible caption and
    // whether it is mandatory. Some entries also give a maximum length and a width, such as five
    // characters at 70 pixels for each postcode.
    const std::initializer_list<BoxMember<frm1_Betrieb>> boxes = {
        {&frm1_Betrieb::name_, {control::txtFirmaName, u"Firma / Betrieb"_s, Mandatory::Yes}},
        {&frm1_Betrieb::trainer_,
         {control::txtFirmaAusb, u"verantwortlicher Ausbilder: Name, Vorname"_s, Mandatory::Yes}},
        {&frm1_Betrieb::street_, {control::txtFirmaStr, u"Straße"_s, Mandatory::Yes}},
        {&frm1_Betrieb::number_, {control::txtfirmaNr, u"Hausnr."_s, Mandatory::Yes, 0, kNumberWidth}},
        {&frm1_Betrieb::postcode_, {control::txtFirmaPLZ, u"PLZ"_s, Mandatory::Yes, 5, kPostcodeWidth}},
        {&frm1_Betrieb::town_, {control::txtFirmaOrt, u"Ort"_s, Mandatory::Yes}},
        {&frm1_Betrieb::phone_, {control::txtFirmaTelFAX, u"Telefon / FAX"_s}},
        {&frm1_Betrieb::mail_, {control::txtFirmaEMail, u"E-Mail"_s}},
        {&frm1_Betrieb::companyNumber_,
         {control::txtBetriebsnummer, u"Betriebsnummer (Bundesagentur für Arbeit)"_s, Mandatory::No, 8,
          kCompanyNumberWidth}},
        {&frm1_Betrieb::chamberNumber_, {control::txtKammerNr, u"Betriebsnummer bei der Kammer"_s}},
        {&frm1_Betrieb::siteStreet_, {control::txtAusbstStr, u"Ausbildungsstätte: Straße, Hausnr."_s}},
        {&frm1_Betrieb::sitePostcode_,
         {control::txtAusbstPLZ, u"Ausbildungsstätte: PLZ"_s, Mandatory::No, 5, kPostcodeWidth}},
        {&frm1_Betrieb::siteTown_, {control::txtAusbstOrt, u"Ausbildungsstätte: Ort"_s}},
    };
    // Creates every box on body() and stores it into this page through its member pointer.
    makeBoxes(*this, body(), boxes);
}

void frm1_Betrieb::layOutCompany(CaptionedRows& rows) {
    rows.addRow(u"lblFirmaName"_s, u"Firma / Betrieb"_s, name_);
    rows.addRow(u"lblFirmaAusb"_s, u"verantwortlicher Ausbilder: Name, Vorname"_s, trainer_);
    // The street box gets stretch 1 and the house number 0, so the number keeps its fixed width
    // and the street takes the rest of the row.
    rows.addRow(u"lblFirmaStr"_s, u"Straße"_s, {{street_, 1}, {u"lblFirmaNr"_s, u"Hausnr."_s, number_, 0}});
    rows.addRow(u"lblFirmaPLZ"_s, u"PLZ"_s, {{postcode_, 0}, {u"lblFirmaOrt"_s, u"Ort"_s, town_, 1}});
    rows.addRow(u"lblFirmaTelFAX"_s, u"Telefon / FAX"_s,
                {{phone_, 1}, {u"lblFirmaEMail"_s, u"E-Mail"_s, mail_, 1}});
    // The inline caption is shorter than the box's accessible name, "Betriebsnummer bei der
    // Kammer", which assistive technology still reads.
    rows.addRow(u"lblBetriebsnummer"_s, u"Betriebsnummer (Bundesagentur für Arbeit)"_s,
                {{companyNumber_, 0}, {u"lblKammerNr"_s, u"Nr. bei der Kammer"_s, chamberNumber_, 1}});
}

void frm1_Betrieb::layOutTrainingSite(CaptionedRows& rows) {
    auto* heading = makeLabel(body(), QStringLiteral("lblAusbst"),
                              QStringLiteral("Ausbildungsstätte, wenn vom Betriebssitz abweichend:"));
    heading->setProperty("role", QStringLiteral("heading"));
    // The heading spans both the caption and field columns of its own row and sits at the bottom
    // of that row, next to the rows it introduces.
    rows.grid()->addWidget(heading, rows.takeRow(), 0, 1, 2, Qt::AlignBottom);
    rows.addRow(u"lblAusbstStr"_s, u"Straße, Hausnr."_s, siteStreet_);
    rows.addRow(u"lblAusbstPLZ"_s, u"PLZ"_s,
                {{sitePostcode_, 0}, {u"lblAusbstOrt"_s, u"Ort"_s, siteTown_, 1}});
}

void frm1_Betrieb::buildTemplateButtons(CaptionedRows& rows) {
    // The ampersands make Alt+L and Alt+S the mnemonics of the two buttons.
    load_ = makePictureButton(body(), QStringLiteral("cmdBetriebLad"), QStringLiteral("vorlageladen"),
                              QStringLiteral("Vorlage &laden"));
    save_ = makePictureButton(body(), QStringLiteral("cmdBetriebSp"), QStringLiteral("vorlagespeichern"),
                              QStringLiteral("Vorlage &speichern"));
    auto* templates = new QHBoxLayout;
    // The stretch pushes both buttons to the right edge of their row.
    templates->addStretch(1);
    templates->addWidget(load_);
    templates->addWidget(save_);
    rows.grid()->addLayout(templates, rows.takeRow(), 0, 1, 2);
}

void frm1_Betrieb::connectRules() {
    // Each postcode box passes its own control name, so the rules can tell the company postcode
    // from the training-site postcode.
    onFocusLost(postcode_, [this] { betriebRules().postcodeLeft(control::txtFirmaPLZ); });
    onFocusLost(sitePostcode_, [this] { betriebRules().postcodeLeft(control::txtAusbstPLZ); });
}

frm1_Betrieb::~frm1_Betrieb() = default;

BetriebRules& frm1_Betrieb::betriebRules() const {
    // Unchecked cast; it holds because the constructor installs the rules made by
    // makeBetriebRules.
    return *static_cast<BetriebRules*>(rules());
}

void frm1_Betrieb::back() {
    // Any answer but Ok, including closing the box, leaves the page and its data as they are.
    if (showMessage(MsgIcon::None, QStringLiteral("Achtung!"),
                    QStringLiteral("Alle Daten werden zurückgesetzt. Zurück zum Hauptmenü?"),
                    MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    // The contract is cleared before the main menu shows, so the menu never appears with the old
    // data still in place.
    shell().clearContract();
    shell().showPage(PageId::Main);
}

void frm1_Betrieb::loadTemplate() {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.initialFolder = datenPfad() + QStringLiteral("/betrieb");
    const std::optional<QString> path = runFileDialog(this, request);
    // An empty optional means no file was chosen, and the fields stay unchanged.
    if (path)
        loadTemplateFrom(*path);
}

void frm1_Betrieb::loadTemplateFrom(const QString& path) {
    // A failed read has reported itself; the slots read so far still go into the boxes and the
    // others keep what the boxes show.
    QStringList betrieb = betriebRules().templateFromFields();
    QStringList antrag = betriebRules().applicationFromFields();
    ContractAdditions additions;
    // The call fills betrieb in place. The application list is written back only when the call
    // returns true, and the additions only when it collected any.
    const bool withApplication = BetriebVorlageLa(path, betrieb, &antrag, &additions);
    betriebRules().fieldsFromTemplate(betrieb);
    if (withApplication)
        betriebRules().companyApplicationToFields(antrag);
    if (!additions.isEmpty())
        betriebRules().companyAdditionsToFields(additions);
}

void frm1_Betrieb::saveTemplate() {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.initialFolder = datenPfad() + QStringLiteral("/betrieb");
    // The proposed name comes from what the fields hold now, passed through safeFileName before
    // the dialog shows it.
    request.proposedName = safeFileName(betriebRules().proposedTemplateName());
    request.overwritePrompt = true;
    const std::optional<QString> path = runFileDialog(this, request);
    if (!path)
        return;
    // All three parts are read from the fields at the moment of saving, so the file matches what
    // the page shows.
    BetriebVorlageSp(betriebRules().templateFromFields(), *path, betriebRules().applicationFromFields(),
                     betriebRules().companyAdditionsFromFields());
}

} // namespace lemo
