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

namespace {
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
                                       settings().pictureVariant() + QStringLiteral(".gif")));
        if (!picture_.isNull())
            background_->setPixmap(picture_);
        background_->lower();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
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
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    return label;
}
} // namespace

QString frmEnde::designHeading() {
    return QStringLiteral("Falls Sie noch Fragen zum Ausfüllen der Formulare haben, wenden Sie sich bitte an "
                          "einen der folgenden Ansprechpartner");
}

frmEnde::frmEnde(Shell& shell)
    : WizardPage(shell, [] {
          WizardPageDescription design;
          design.number = 0;
          design.objectName = QStringLiteral("frmEnde");
          design.title = QStringLiteral("Vertrag gespeichert");
          design.mandatoryNote = false;
          return design;
      }()) {
    QWidget* b = body();
    auto* outer = new QVBoxLayout(b);
    outer->setContentsMargins(0, 0, 6, 0);
    outer->setSpacing(6);

    QLabel* Label4 =
        step(b, outer, QStringLiteral("Label4"),
             QStringLiteral("Folgende Schritte sind notwendig, um den Vorgang zu vervollständigen:"));
    Label4->setProperty("role", QStringLiteral("heading"));
    step(b, outer, QStringLiteral("Label5"),
         QStringLiteral(
             "1. Klicken Sie die Schaltfläche \"Vertrag erstellen\" an - der Vertrag wird als PDF-Datei "
             "gespeichert und öffnet sich in Ihrem PDF-Programm; ein Hinweis nennt den Speicherort."));
    step(b, outer, QStringLiteral("Label6"),
         QStringLiteral("2. Überprüfen Sie nun alle Seiten des Vertrages und drucken diese aus."));
    QLabel* Label7 = step(b, outer, QStringLiteral("Label7"),
                          kSignPrefix + kSignGap + QStringLiteral("markierten Stellen unterschreiben."));
    // The marker has to sit in the gap, so this line must not wrap.
    Label7->setWordWrap(false);
    const QPixmap signature(programFile(QStringLiteral("gfx/unterschrift.png")));
    if (!signature.isNull())
        new SignatureMarker(Label7, signature);
    step(b, outer, QStringLiteral("Label8"),
         QStringLiteral(
             "4. Reichen Sie den vollständigen Ausdruck zur Eintragung bei der zuständigen Stelle ein."));

    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(0, 8, 0, 8);
    cmdVertragErst_ = makePictureButton(b, QStringLiteral("cmdVertragErst"), QStringLiteral("erstellen"),
                                        QStringLiteral("Vertrag &erstellen"));
    HoverButton* cmdNeuEin =
        makePictureButton(b, QStringLiteral("cmdNeuEin"), QStringLiteral("neu"), QStringLiteral("&Neu"));
    actions->addWidget(cmdVertragErst_);
    actions->addSpacing(16);
    actions->addWidget(cmdNeuEin);
    actions->addStretch(1);
    outer->addLayout(actions);
    connect(cmdVertragErst_, &HoverButton::clicked, this, &frmEnde::cmdVertragErst_Click);
    connect(cmdNeuEin, &HoverButton::clicked, this, &frmEnde::cmdNeuEin_Click);

    auto* contacts = new ContactArea(b);
    auto* cl = new QVBoxLayout(contacts);
    cl->setContentsMargins(18, 12, 18, 14);
    cl->setSpacing(4);
    Label2_ = makeLabel(contacts, QStringLiteral("Label2"), designHeading());
    Label2_->setProperty("role", QStringLiteral("heading"));
    cl->addWidget(Label2_);
    for (int i = 0; i < 5; ++i) {
        names_[i] = makeLabel(contacts, QStringLiteral("name%1").arg(i + 1), QString());
        names_[i]->setTextFormat(Qt::PlainText);
        names_[i]->setContentsMargins(12, 0, 0, 0);
        cl->addWidget(names_[i]);
    }
    outer->addWidget(contacts);
    outer->addStretch(1);
}

void frmEnde::pageActivated() {
    const Settings& s = settings();
    int shown = 0;
    for (int i = 0; i < 5; ++i) {
        const QString name = s.line(2 * (i + 1));
        const QString phone = s.line(2 * (i + 1) + 1);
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
    shell().showPage(PageId::Antrag2);
}

void frmEnde::cmdVertragErst_Click() {
    if (shell().printOut)
        shell().printOut();
    // The page stays: the button can be pressed again once the message after the print is closed.
    cmdVertragErst_->setFocus(Qt::OtherFocusReason);
}

void frmEnde::cmdNeuEin_Click() {
    shell().clearContract();
    shell().showPage(PageId::Main);
}

} // namespace lemo
