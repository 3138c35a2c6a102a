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
#include <QTimer>

namespace lemo {

namespace {
WizardPageDescription betriebDescription() {
    WizardPageDescription design;
    design.number = 1;
    design.objectName = QStringLiteral("frm1_Betrieb");
    design.title = QStringLiteral("Daten zum Ausbildenden (Betrieb)");
    design.marker = QStringLiteral("1/6");
    design.forwardName = QStringLiteral("cmdWeiter");
    design.forwardPicture = QStringLiteral("weiter");
    design.forwardText = QStringLiteral("&Weiter");
    return design;
}

constexpr int kCaptionWidth = 220;
constexpr int kPostcodeWidth = 70;
constexpr int kNumberWidth = 90;
constexpr int kCarouselInterval = 50; // ms
constexpr int kCarouselStep = 10;     // px per tick
constexpr int kCarouselEnd = 750;     // the company field's left edge that ends the ride

// One piece of a row of fields: an optional caption before the field, and the field's stretch.
struct RowPart {
    const char* captionName;
    QString caption;
    QWidget* field;
    int stretch;
};
} // namespace

frm1_Betrieb::frm1_Betrieb(Shell& shell) : WizardPage(shell, betriebDescription()) {
    QWidget* b = body();
    auto* grid = new QGridLayout(b);
    grid->setContentsMargins(4, 8, 8, 4);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->setColumnMinimumWidth(0, kCaptionWidth);
    grid->setColumnStretch(1, 1);

    const auto box = [b](const QString& name, const QString& caption, Mandatory mandatory,
                         int maxLength = 0) { return makeTextBox(b, name, caption, mandatory, maxLength); };
    name_ = box(control::txtFirmaName, QStringLiteral("Firma / Betrieb"), Mandatory::Yes);
    auto* trainer = box(control::txtFirmaAusb, QStringLiteral("verantwortlicher Ausbilder: Name, Vorname"),
                        Mandatory::Yes);
    street_ = box(control::txtFirmaStr, QStringLiteral("Straße"), Mandatory::Yes);
    number_ = box(control::txtfirmaNr, QStringLiteral("Hausnr."), Mandatory::Yes);
    postcode_ = box(control::txtFirmaPLZ, QStringLiteral("PLZ"), Mandatory::Yes, 5);
    town_ = box(control::txtFirmaOrt, QStringLiteral("Ort"), Mandatory::Yes);
    auto* phone = box(control::txtFirmaTelFAX, QStringLiteral("Telefon / FAX"), Mandatory::No);
    auto* mail = box(control::txtFirmaEMail, QStringLiteral("E-Mail"), Mandatory::No);
    auto* siteStreet =
        box(control::txtAusbstStr, QStringLiteral("Ausbildungsstätte: Straße, Hausnr."), Mandatory::No);
    auto* sitePostcode =
        box(control::txtAusbstPLZ, QStringLiteral("Ausbildungsstätte: PLZ"), Mandatory::No, 5);
    auto* siteTown = box(control::txtAusbstOrt, QStringLiteral("Ausbildungsstätte: Ort"), Mandatory::No);
    postcode_->setFixedWidth(kPostcodeWidth);
    sitePostcode->setFixedWidth(kPostcodeWidth);
    number_->setFixedWidth(kNumberWidth);

    int row = 0;
    const auto caption = [&](const char* name, const QString& text, QWidget* buddy) {
        QLabel* label = makeLabel(b, QString::fromLatin1(name), text, buddy);
        label->setMaximumWidth(kCaptionWidth); // long captions wrap instead of widening the column
        grid->addWidget(label, row, 0, Qt::AlignVCenter);
    };
    const auto line = [&](std::initializer_list<RowPart> parts) {
        auto* h = new QHBoxLayout;
        h->setSpacing(8);
        for (const RowPart& part : parts) {
            if (part.captionName)
                h->addWidget(makeLabel(b, QString::fromLatin1(part.captionName), part.caption, part.field));
            h->addWidget(part.field, part.stretch);
        }
        grid->addLayout(h, row++, 1);
    };

    caption("lblFirmaName", QStringLiteral("Firma / Betrieb"), name_);
    grid->addWidget(name_, row++, 1);
    caption("lblFirmaAusb", QStringLiteral("verantwortlicher Ausbilder: Name, Vorname"), trainer);
    grid->addWidget(trainer, row++, 1);
    caption("lblFirmaStr", QStringLiteral("Straße"), street_);
    line({{nullptr, {}, street_, 1}, {"lblFirmaNr", QStringLiteral("Hausnr."), number_, 0}});
    caption("lblFirmaPLZ", QStringLiteral("PLZ"), postcode_);
    line({{nullptr, {}, postcode_, 0}, {"lblFirmaOrt", QStringLiteral("Ort"), town_, 1}});
    caption("lblFirmaTelFAX", QStringLiteral("Telefon / FAX"), phone);
    line({{nullptr, {}, phone, 1}, {"lblFirmaEMail", QStringLiteral("E-Mail"), mail, 1}});

    auto* site = makeLabel(b, QStringLiteral("lblAusbst"),
                           QStringLiteral("Ausbildungsstätte, wenn vom Betriebssitz abweichend:"));
    site->setProperty("role", QStringLiteral("heading"));
    grid->addWidget(site, row++, 0, 1, 2, Qt::AlignBottom);
    caption("lblAusbstStr", QStringLiteral("Straße, Hausnr."), siteStreet);
    grid->addWidget(siteStreet, row++, 1);
    caption("lblAusbstPLZ", QStringLiteral("PLZ"), sitePostcode);
    line({{nullptr, {}, sitePostcode, 0}, {"lblAusbstOrt", QStringLiteral("Ort"), siteTown, 1}});

    grid->setRowStretch(row++, 1);
    load_ = makePictureButton(b, QStringLiteral("cmdBetriebLad"), QStringLiteral("vorlageladen"),
                              QStringLiteral("Vorlage &laden"));
    save_ = makePictureButton(b, QStringLiteral("cmdBetriebSp"), QStringLiteral("vorlagespeichern"),
                              QStringLiteral("Vorlage &speichern"));
    auto* templates = new QHBoxLayout;
    templates->addStretch(1);
    templates->addWidget(load_);
    templates->addWidget(save_);
    grid->addLayout(templates, row++, 0, 1, 2);

    QWidget* order[] = {name_, trainer, street_,    number_,      postcode_, town_,
                        phone, mail,    siteStreet, sitePostcode, siteTown};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(kCarouselInterval);
    connect(timer_, &QTimer::timeout, this, &frm1_Betrieb::carouselTick);

    connect(load_, &HoverButton::clicked, this, &frm1_Betrieb::loadTemplate);
    connect(save_, &HoverButton::clicked, this, &frm1_Betrieb::saveTemplate);

    installRules(makeBetriebRules(rulesContext()));

    onFocusLost(postcode_, [this] { betriebRules().postcodeLeft(control::txtFirmaPLZ); });
    onFocusLost(sitePostcode, [this] { betriebRules().postcodeLeft(control::txtAusbstPLZ); });
    onFocusLost(name_, [this] {
        if (betriebRules().carouselRequested())
            startCarousel();
    });
}

frm1_Betrieb::~frm1_Betrieb() = default;

BetriebRules& frm1_Betrieb::betriebRules() const {
    return *static_cast<BetriebRules*>(rules());
}

void frm1_Betrieb::back() {
    if (showMessage(MsgIcon::None, QStringLiteral("Achtung!"),
                    QStringLiteral("Alle Daten werden zurückgesetzt. Zurück zum Hauptmenü?"),
                    MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    shell().clearContract();
    shell().showPage(PageId::Main);
}

void frm1_Betrieb::loadTemplate() {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.initialFolder = datenPfad() + QStringLiteral("/betrieb");
    const std::optional<QString> path = runFileDialog(this, request);
    if (path)
        loadTemplateFrom(*path);
}

void frm1_Betrieb::loadTemplateFrom(const QString& path) {
    // A failed read has reported itself; the slots read so far still go into the boxes and the
    // others keep what the boxes show.
    QStringList betrieb = betriebRules().templateFromFields();
    QStringList antrag = betriebRules().applicationFromFields();
    const bool withApplication = BetriebVorlageLa(path, betrieb, &antrag);
    betriebRules().fieldsFromTemplate(betrieb);
    if (withApplication)
        betriebRules().companyApplicationToFields(antrag);
}

void frm1_Betrieb::saveTemplate() {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.initialFolder = datenPfad() + QStringLiteral("/betrieb");
    request.proposedName = safeFileName(betriebRules().proposedTemplateName());
    request.overwritePrompt = true;
    const std::optional<QString> path = runFileDialog(this, request);
    if (!path)
        return;
    BetriebVorlageSp(betriebRules().templateFromFields(), *path, betriebRules().applicationFromFields());
}

void frm1_Betrieb::startCarousel() {
    if (timer_->isActive())
        return;
    QLayout* layout = body()->layout();
    const QPoint right(kCarouselStep, 0), down(0, kCarouselStep);
    riders_ = {{name_, nullptr, right},
               {street_, nullptr, down},
               {number_, nullptr, down},
               {postcode_, nullptr, -right},
               {town_, nullptr, -down}};
    for (Rider& r : riders_) {
        const QRect place = r.field->geometry();
        r.standIn = new QWidget(body());
        r.standIn->setFixedSize(place.size());
        delete layout->replaceWidget(r.field, r.standIn);
        r.field->setGeometry(place);
        r.field->raise();
    }
    timer_->start();
}

void frm1_Betrieb::carouselTick() {
    for (const Rider& r : riders_)
        r.field->move(r.field->pos() + r.step);
    // The end is measured in the page's own pixels, whatever the scroll area shifts.
    if (name_->mapTo(this, QPoint(0, 0)).x() > kCarouselEnd)
        stopCarousel();
}

void frm1_Betrieb::stopCarousel() {
    timer_->stop();
    QLayout* layout = body()->layout();
    for (const Rider& r : riders_) {
        delete layout->replaceWidget(r.standIn, r.field);
        delete r.standIn;
    }
    riders_.clear();
    layout->activate();
    name_->clear();
    name_->setFocus(Qt::OtherFocusReason);
}

} // namespace lemo
