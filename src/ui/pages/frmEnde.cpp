/*
 * Builds the closing page: a plain-text list of the remaining steps, a row with the "Vertrag
 * erstellen" and "Neu" buttons, and a contact area over a background picture. The contact lines
 * are created empty and refilled from the settings on each activation, which also picks the
 * heading by how many contacts have a name. Step 3 contains a run of spaces; a SignatureMarker
 * places a picture in that gap and moves it whenever the label's size, visibility or font changes.
 * "Erstellen" calls the shell's printOut callback; "Neu" clears the contract and returns to the
 * main menu.
 */
#include "ui/pages/frmEnde.h"

#include "core/RecordTransfer.h"
#include "refdata/Paths.h"
#include "refdata/Settings.h"
#include "ui/controls/HoverButton.h"
#include "ui/pages/FormControls.h"
#include "ui/shell/Shell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace lemo {

using namespace Qt::StringLiterals;

namespace {
// Both strings are part of step 3's text and the marker is placed by measuring them, so editing
// either moves the marker with the text.
const QString kSignPrefix = QStringLiteral("3. Lassen Sie die Vertragspartner an den mit");
const QString kSignGap = QStringLiteral("          ");

// The contact area: the installation's background picture behind the heading and the names,
// scaled to cover the area without distortion (whatever overhangs is cut off).
class ContactArea : public QWidget {
public:
    explicit ContactArea(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("fraAnsprechpartner"));
        background_ = new QLabel(this);
        background_->setObjectName(QStringLiteral("Image2"));
        background_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A missing picture leaves the area plain; the variant is installation data.
        picture_ = QPixmap(programFile(QStringLiteral("gfx/background-ansprechpartner-") +
                                       settings().pictureVariant + QStringLiteral(".gif")));
        if (!picture_.isNull())
            background_->setPixmap(picture_);
        // Lowered beneath its siblings, so the heading and name labels that buildContacts adds
        // later are drawn over the picture.
        background_->lower();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        // The picture fills both dimensions and is cut at the right or bottom because the label is
        // top-left aligned: a 200x100 picture in a 300x120 area is scaled to 300x150 and its
        // lowest 30 pixels are not shown.
        background_->setGeometry(rect());
        if (!picture_.isNull() && !size().isEmpty())
            background_->setPixmap(
                picture_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        QWidget::resizeEvent(event);
    }

private:
    QLabel* background_;
    QPixmap picture_;
};

// Puts the signature marker into the gap that step 3's text leaves for it.
class SignatureMarker : public QObject {
public:
    // The marker is a child of the label, so it is drawn over the text; this filter object is
    // parented to the label too, and both are deleted with it. The first place() gives the marker
    // its geometry before any event arrives.
    SignatureMarker(QLabel* label, const QPixmap& picture) : QObject(label), label_(label) {
        marker_ = new QLabel(label);
        marker_->setObjectName(QStringLiteral("imgUnterschrift"));
        marker_->setPixmap(picture);
        marker_->setScaledContents(true);
        marker_->setAccessibleName(QStringLiteral("Unterschrift"));
        label->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                                  event->type() == QEvent::FontChange))
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    // Example: prefix 300 px wide, gap 40 px, line height 16 px, picture 100x50: the box 36x16
    // scales to 32x16, and the marker goes to x = left + 300 + (40 - 32) / 2 = left + 304, centred
    // vertically. std::max keeps the width at least 1 with very small fonts.
    void place() {
        // As large as a line of text allows, inside the gap, in the picture's proportions.
        const QFontMetrics metrics(label_->font());
        const int gapStart = metrics.horizontalAdvance(kSignPrefix);
        const int gap = metrics.horizontalAdvance(kSignGap);
        const QSizeF picture = marker_->pixmap().deviceIndependentSize();
        QSize size(std::max(1, gap - 4), metrics.height());
        if (!picture.isEmpty())
            size = picture.scaled(QSizeF(size), Qt::KeepAspectRatio).toSize();
        const QRect text = label_->contentsRect();
        marker_->setGeometry(text.left() + gapStart + (gap - size.width()) / 2,
                             text.top() + (text.height() - size.height()) / 2, size.width(), size.height());
    }

    QLabel* label_;
    QLabel* marker_;
};

QLabel* step(QWidget* parent, QVBoxLayout* layout, const QString& name, const QString& text) {
    QLabel* label = makeLabel(parent, name, text);
    // Plain text shows the quotes and the run of spaces literally; with automatic detection a step
    // could be taken for rich text.
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    return label;
}

// The heading and the remaining steps; step 3 leaves a gap for the signature marker.
void addSteps(QWidget* parent, QVBoxLayout* layout) {
    enum class Kind { Heading, Step, Signing };
    const struct {
        QString name;
        QString text;
        Kind kind;
    } steps[] = {
        {u"Label4"_s, u"Folgende Schritte sind notwendig, um den Vorgang zu vervollständigen:"_s,
         Kind::Heading},
        {u"Label5"_s,
         u"1. Klicken Sie die Schaltfläche \"Vertrag erstellen\" an - der Vertrag wird als PDF-Datei "
         u"gespeichert und öffnet sich in Ihrem PDF-Programm; ein Hinweis nennt den Speicherort."_s,
         Kind::Step},
        {u"Label6"_s, u"2. Überprüfen Sie nun alle Seiten des Vertrages und drucken diese aus."_s,
         Kind::Step},
        {u"Label7"_s, kSignPrefix + kSignGap + u"markierten Stellen unterschreiben."_s, Kind::Signing},
        {u"Label8"_s,
         u"4. Reichen Sie den vollständigen Ausdruck zur Eintragung bei der zuständigen Stelle ein."_s,
         Kind::Step},
    };
    for (const auto& [name, text, kind] : steps) {
        QLabel* label = step(parent, layout, name, text);
        if (kind == Kind::Heading)
            label->setProperty("role", QStringLiteral("heading"));
        if (kind == Kind::Signing) {
            // The marker has to sit in the gap, so this line must not wrap.
            label->setWordWrap(false);
            // Without the picture no marker is made and the gap stays as blank spaces.
            const QPixmap signature(programFile(QStringLiteral("gfx/unterschrift.png")));
            if (!signature.isNull())
                new SignatureMarker(label, signature);
        }
    }
}

// Only number, name, title and the mandatory-note flag are set; every other field keeps
// WizardPageDescription's default.
WizardPageDescription closingDescription() {
    WizardPageDescription design;
    design.number = 0;
    design.objectName = QStringLiteral("frmEnde");
    design.title = QStringLiteral("Vertrag gespeichert");
    design.mandatoryNote = false;
    return design;
}
} // namespace

// Used when the page is built and again by pageActivated whenever two or more contacts have a
// name.
QString frmEnde::designHeading() {
    return QStringLiteral("Falls Sie noch Fragen zum Ausfüllen der Formulare haben, wenden Sie sich bitte an "
                          "einen der folgenden Ansprechpartner");
}

frmEnde::frmEnde(Shell& shell) : WizardPage(shell, closingDescription()) {
    auto* outer = new QVBoxLayout(body());
    outer->setContentsMargins(0, 0, 6, 0);
    outer->setSpacing(6);
    addSteps(body(), outer);
    outer->addLayout(buildActions());
    outer->addWidget(buildContacts());
    outer->addStretch(1);
}

QHBoxLayout* frmEnde::buildActions() {
    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(0, 8, 0, 8);
    // Kept as a member so cmdVertragErst_Click can return the focus to it after the print-out.
    cmdVertragErst_ = makePictureButton(body(), QStringLiteral("cmdVertragErst"), QStringLiteral("erstellen"),
                                        QStringLiteral("Vertrag &erstellen"));
    HoverButton* cmdNeuEin =
        makePictureButton(body(), QStringLiteral("cmdNeuEin"), QStringLiteral("neu"), QStringLiteral("&Neu"));
    actions->addWidget(cmdVertragErst_);
    actions->addSpacing(16);
    actions->addWidget(cmdNeuEin);
    actions->addStretch(1);
    connect(cmdVertragErst_, &HoverButton::clicked, this, &frmEnde::cmdVertragErst_Click);
    connect(cmdNeuEin, &HoverButton::clicked, this, &frmEnde::cmdNeuEin_Click);
    return actions;
}

// The heading and five name lines that pageActivated() fills from the settings.
QWidget* frmEnde::buildContacts() {
    auto* contacts = new ContactArea(body());
    auto* layout = new QVBoxLayout(contacts);
    layout->setContentsMargins(18, 12, 18, 14);
    layout->setSpacing(4);
    Label2_ = makeLabel(contacts, QStringLiteral("Label2"), designHeading());
    Label2_->setProperty("role", QStringLiteral("heading"));
    layout->addWidget(Label2_);
    // Five fixed slots, matching names_ and the five contact entries pageActivated reads; plain
    // text so names and numbers show exactly as stored.
    for (int i = 0; i < 5; ++i) {
        names_[i] = makeLabel(contacts, QStringLiteral("name%1").arg(i + 1), QString());
        names_[i]->setTextFormat(Qt::PlainText);
        names_[i]->setContentsMargins(12, 0, 0, 0);
        layout->addWidget(names_[i]);
    }
    return contacts;
}

// Runs on every activation, so settings changed since the last visit are shown. Example: contact 1
// name A, phone 1; contact 2 no name; contact 3 name C, no phone: lines "A, Tel.: 1", hidden, "C";
// shown is 2, so the general heading is used.
void frmEnde::pageActivated() {
    const Settings& s = settings();
    int shown = 0;
    for (int i = 0; i < 5; ++i) {
        const QString& name = s.contacts[size_t(i)].name;
        const QString& phone = s.contacts[size_t(i)].phone;
        // A contact without a name is hidden even if it has a phone number; hidden labels take no
        // room, so filled lines close up.
        if (name.isEmpty()) {
            names_[i]->setVisible(false);
            continue;
        }
        ++shown;
        names_[i]->setText(phone.isEmpty() ? name : name + QStringLiteral(", Tel.: ") + phone);
        names_[i]->setVisible(true);
    }
    if (shown == 0)
        Label2_->setText(
            QStringLiteral("Für diese Installation sind keine Ansprechpartner eingetragen. Falls Sie noch "
                           "Fragen zum Ausfüllen der Formulare haben, wenden Sie sich bitte an Ihre "
                           "zuständige Handwerkskammer."));
    else if (shown == 1)
        Label2_->setText(
            QStringLiteral("Falls Sie noch Fragen zum Ausfüllen der Formulare haben, können Sie sich "
                           "gerne an den folgenden Ansprechpartner wenden:"));
    else
        Label2_->setText(designHeading());
}

void frmEnde::back() {
    // Going back always leads to the second application page.
    shell().showPage(PageId::Antrag2);
}

void frmEnde::cmdVertragErst_Click() {
    // printOut is a callback that may be unset; the button then only takes the focus back.
    if (shell().printOut)
        shell().printOut();
    // The page stays: the button can be pressed again once the message after the print is closed.
    cmdVertragErst_->setFocus(Qt::OtherFocusReason);
}

void frmEnde::cmdNeuEin_Click() {
    // The contract is cleared before the main menu is shown.
    shell().clearContract();
    shell().showPage(PageId::Main);
}

} // namespace lemo
