#include "ui/pages/WizardPage.h"

#include "core/rules/PageRules.h"
#include "refdata/Clock.h"
#include "refdata/PostcodeDirectory.h"
#include "refdata/Settings.h"
#include "ui/controls/ClickLabel.h"
#include "ui/controls/HoverButton.h"
#include "ui/controls/WidgetFields.h"
#include "ui/pages/FormControls.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmGesetzHinweise.h"
#include "ui/windows/frmHinweis.h"
#include "ui/windows/frmMeld1.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lemo {

WizardPage::WizardPage(Shell& shell, const WizardPageDescription& design)
    : shell_(shell), description_(design), fields_(std::make_unique<WidgetPageFields>(this)) {
    setObjectName(design.objectName);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 10, 10, 10);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(design.title, this);
    title->setObjectName(QStringLiteral("lblTitel"));
    title->setProperty("role", QStringLiteral("title"));
    header->addWidget(title, 1);
    if (!design.marker.isEmpty()) {
        auto* marker = new QLabel(design.marker, this);
        marker->setObjectName(QStringLiteral("lblSeite"));
        marker->setProperty("role", QStringLiteral("marker"));
        marker->setAccessibleName(QStringLiteral("Seite ") + design.marker);
        header->addWidget(marker);
    }
    closeMark_ = new ClickLabel(this);
    closeMark_->setObjectName(design.closeMarkName);
    closeMark_->setPictureOrText(QStringLiteral("gfx/schliessen.png"), QStringLiteral("×"));
    closeMark_->setAccessibleName(QStringLiteral("Programm beenden"));
    closeMark_->setToolTip(QStringLiteral("Programm beenden"));
    header->addWidget(closeMark_, 0, Qt::AlignTop);
    outer->addLayout(header);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The area itself is no stop for Tab: the fields inside it are.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    body_ = new QWidget(scroll_);
    body_->setObjectName(QStringLiteral("body"));
    scroll_->setWidget(body_);
    outer->addWidget(scroll_, 1);

    if (design.mandatoryNote) {
        // Three labels as on the paper form: "Pflichtfelder sind" "rot" "markiert."
        auto* note = new QHBoxLayout;
        note->setSpacing(4);
        auto* a = new QLabel(QStringLiteral("Pflichtfelder sind"), this);
        auto* b = new QLabel(QStringLiteral("rot"), this);
        b->setProperty("role", QStringLiteral("mandatoryWord"));
        auto* c = new QLabel(QStringLiteral("markiert."), this);
        note->addWidget(a);
        note->addWidget(b);
        note->addWidget(c);
        note->addStretch(1);
        outer->addLayout(note);
    }

    auto* buttons = new QHBoxLayout;
    back_ = makePictureButton(this, QStringLiteral("cmdZurueck"), QStringLiteral("zurueck"),
                              QStringLiteral("&Zurück"));
    help_ = makePictureButton(this, QStringLiteral("cmdHilfe"), QStringLiteral("hilfe"),
                              QStringLiteral("&Hilfe"));
    end_ = makePictureButton(this, QStringLiteral("cmdBeenden"), QStringLiteral("beenden"),
                             QStringLiteral("&Beenden"));
    buttons->addWidget(back_);
    buttons->addWidget(help_);
    buttons->addWidget(end_);
    buttons->addStretch(1);
    if (!design.forwardName.isEmpty()) {
        forward_ = makePictureButton(this, design.forwardName, design.forwardPicture, design.forwardText);
        buttons->addWidget(forward_);
        connect(forward_, &HoverButton::clicked, this, &WizardPage::forward);
    }
    outer->addLayout(buttons);

    connect(back_, &HoverButton::clicked, this, &WizardPage::back);
    connect(help_, &HoverButton::clicked, this, [this] { shell_.showHelp(); });
    auto end = [this] {
        if (description_.number)
            shell_.endFromPage(description_.number);
        else
            shell_.UnloadForms();
    };
    connect(end_, &HoverButton::clicked, this, end);
    connect(closeMark_, &ClickLabel::clicked, this, end);

    if (design.number)
        shell.fields().registerPage(design.number, fields_.get());
}

WizardPage::~WizardPage() {
    alive_.reset();
}

void WizardPage::installRules(std::unique_ptr<PageRules> rules) {
    rules_ = std::move(rules);
}

RulesContext WizardPage::rulesContext() {
    return RulesContext{shell_.fields(), settings(), postcodes(), [] { return today(); }};
}

void WizardPage::connectHint(ClickLabel* picture, FieldHint hint, const QList<QWidget*>& fields) {
    connect(picture, &ClickLabel::clicked, this, [this, hint] { shell_.hint().openHint(hint); });
    openHintWithF1(picture, fields);
}

namespace {
class FocusLossFilter : public QObject {
public:
    FocusLossFilter(QWidget* widget, std::weak_ptr<bool> pageAlive, std::function<void()> reaction)
        : QObject(widget), pageAlive_(std::move(pageAlive)), reaction_(std::move(reaction)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Switching to another window keeps the field's focus within its page: not a loss.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A page being destroyed still hands the focus on; its reactions are gone by then.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                !pageAlive_.expired())
                reaction_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::weak_ptr<bool> pageAlive_;
    std::function<void()> reaction_;
};
} // namespace

void WizardPage::onFocusLost(QWidget* widget, std::function<void()> reaction) {
    new FocusLossFilter(widget, alive_, std::move(reaction));
}

void WizardPage::activated() {
    if (rules_)
        rules_->activated();
    pageActivated();
}

void WizardPage::focusFirstField() {
    if (QWidget* first = firstTabStop(body_))
        first->setFocus(Qt::OtherFocusReason);
    else
        ShellPage::focusFirstField();
}

void WizardPage::forward() {
    frmMeld1& errors = shell_.errors();
    // The window shows this press's findings alone: a corrected page goes on.
    errors.clearList();
    if (rules_) {
        const QStringList lines = rules_->forwardChecks();
        for (const QString& line : lines)
            errors.appendLine(line);
    }
    if (errors.anyErrors()) {
        errors.showWindow();
        return;
    }
    errors.hide();
    const QStringList hints = rules_ ? rules_->forwardHints() : QStringList();
    if (hints.isEmpty()) {
        goOn();
        return;
    }
    QPointer<WizardPage> self(this);
    shell_.lawHints().showHints(hints, [self] {
        if (self)
            self->goOn();
    });
}

void WizardPage::goOn() {
    if (rules_)
        rules_->forwardAccepted();
    proceed();
}

void WizardPage::back() {
    if (description_.number > 1)
        shell_.showPage(inputPage(description_.number - 1));
}

void WizardPage::proceed() {
    if (description_.number >= 1 && description_.number < 6)
        shell_.showPage(inputPage(description_.number + 1));
}

} // namespace lemo
