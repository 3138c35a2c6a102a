/*
 * Base of every wizard page. It builds the header, a scrolling body for the page's fields, the
 * notes line and the button row. Numbered pages (1 to 6) also get a Save button and a save note,
 * and register their WidgetPageFields with the shell. Number 0 marks a page without these, and
 * Ende and Back act through the shell accordingly. installRules attaches the page's checks once
 * the body is filled. Forward then clears old marks, runs checkPage, marks and lists each finding,
 * and stops on any error. Otherwise it may show law hints first, and goes on through goOn, which
 * tells the rules and moves to the next page. alive_ lets focus-loss reactions see that the page
 * is being destroyed.
 */
#include "ui/pages/WizardPage.h"

#include "core/rules/PageRules.h"
#include "refdata/Clock.h"
#include "refdata/PostcodeDirectory.h"
#include "refdata/Settings.h"
#include "refdata/Version.h"
#include "ui/controls/ClickLabel.h"
#include "ui/controls/FieldMarks.h"
#include "ui/controls/HoverButton.h"
#include "ui/controls/WidgetFields.h"
#include "ui/pages/FormControls.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmGesetzHinweise.h"
#include "ui/windows/frmHinweis.h"
#include "ui/windows/frmMeld1.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace lemo {

QString pageShortName(int number) {
    static const QString names[] = {QStringLiteral("Betrieb"),         QStringLiteral("Auszubildende/r"),
                                    QStringLiteral("Vertragsdaten 1"), QStringLiteral("Vertragsdaten 2"),
                                    QStringLiteral("Antragsdaten 1"),  QStringLiteral("Antragsdaten 2")};
    // Any number outside 1 to 6 (for example 0, the closing page) gives an empty name.
    return number >= 1 && number <= 6 ? names[number - 1] : QString();
}

WizardPageDescription inputPageDescription(int number, const QString& objectName, const QString& title) {
    WizardPageDescription design;
    design.number = number;
    design.objectName = objectName;
    design.title = title;
    // For example, number 3 gives the marker "3/6".
    design.marker = QStringLiteral("%1/6").arg(number);
    design.forwardName = QStringLiteral("cmdWeiter");
    design.forwardPicture = QStringLiteral("weiter");
    design.forwardText = QStringLiteral("&Weiter");
    return design;
}

namespace {
// What the "*" after a caption means, once per page.
QLabel* mandatoryNote(QWidget* page) {
    auto* note = new QLabel(QStringLiteral("* ") + mandatoryWord() +
                                QStringLiteral(": rot umrandet, solange es leer ist."),
                            page);
    note->setObjectName(QStringLiteral("lblPflicht"));
    note->setProperty("role", QStringLiteral("mandatoryNote"));
    return note;
}

// The caption that names a field: the label whose buddy it is, or the frame's own title.
QLabel* captionOf(QWidget* field, QWidget* body) {
    // Every call scans all labels under the body and returns the first whose buddy is the field,
    // or null. Frames carry their caption in their title, so setFieldMandatory handles them before
    // calling this.
    for (QLabel* label : body->findChildren<QLabel*>()) {
        if (label->buddy() == field)
            return label;
    }
    return nullptr;
}

// The leading space is part of the mark; setFieldMandatory strips it before adding it again.
const QString kStar = QStringLiteral(" *");
} // namespace

WizardPage::WizardPage(Shell& shell, const WizardPageDescription& design)
    : shell_(shell), description_(design), fields_(std::make_unique<WidgetPageFields>(this)) {
    // The short name falls back to the page's number; for number 0 it stays empty.
    if (description_.shortName.isEmpty())
        description_.shortName = pageShortName(design.number);
    setObjectName(design.objectName);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 10, 10, 10);
    outer->addLayout(buildHeader());
    outer->addWidget(buildScrollArea(), 1);
    auto* notes = new QHBoxLayout;
    if (design.mandatoryNote)
        notes->addWidget(mandatoryNote(this));
    notes->addStretch(1);
    // Only numbered pages show a save note; showSaveNote checks for null on the others.
    if (design.number) {
        saveNote_ = new QLabel(this);
        saveNote_->setObjectName(QStringLiteral("lblGespeichert"));
        saveNote_->setTextFormat(Qt::PlainText);
        saveNote_->setProperty("role", QStringLiteral("note"));
        notes->addWidget(saveNote_);
    }
    outer->addLayout(notes);
    outer->addLayout(buildButtonRow());
    connectButtons();

    // Registering comes last, after all the page's widgets exist.
    if (design.number)
        shell.fields().registerPage(design.number, fields_.get());
}

QHBoxLayout* WizardPage::buildHeader() {
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(description_.title, this);
    title->setObjectName(QStringLiteral("lblTitel"));
    title->setProperty("role", QStringLiteral("title"));
    header->addWidget(title, 1);
    if (!description_.marker.isEmpty()) {
        auto* marker = new QLabel(description_.marker, this);
        marker->setObjectName(QStringLiteral("lblSeite"));
        marker->setProperty("role", QStringLiteral("marker"));
        marker->setAccessibleName(QStringLiteral("Seite ") + description_.marker);
        header->addWidget(marker);
    }
    closeMark_ = new ClickLabel(this);
    closeMark_->setObjectName(description_.closeMarkName);
    closeMark_->setPictureOrText(QStringLiteral("gfx/schliessen.png"), QStringLiteral("×"));
    closeMark_->setAccessibleName(QStringLiteral("Programm beenden"));
    closeMark_->setToolTip(QStringLiteral("Programm beenden"));
    header->addWidget(closeMark_, 0, Qt::AlignTop);
    return header;
}

QScrollArea* WizardPage::buildScrollArea() {
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The area itself is no stop for Tab: the fields inside it are.
    scroll_->setFocusPolicy(Qt::NoFocus);
    // The body is resized with the area, and scrolling starts only when its content needs more
    // room than the area has.
    scroll_->setWidgetResizable(true);
    body_ = new QWidget(scroll_);
    body_->setObjectName(QStringLiteral("body"));
    scroll_->setWidget(body_);
    return scroll_;
}

QHBoxLayout* WizardPage::buildButtonRow() {
    // The three buttons every page has. Member pointers let one loop both create each button and
    // store it in its field.
    const struct {
        HoverButton* WizardPage::*button;
        QString name;
        QString picture;
        QString text;
    } frameButtons[] = {
        {&WizardPage::back_, QStringLiteral("cmdZurueck"), QStringLiteral("zurueck"),
         QStringLiteral("&Zurück")},
        {&WizardPage::help_, QStringLiteral("cmdHilfe"), QStringLiteral("hilfe"), QStringLiteral("&Hilfe")},
        {&WizardPage::end_, QStringLiteral("cmdBeenden"), QStringLiteral("beenden"),
         QStringLiteral("&Beenden")},
    };
    auto* buttons = new QHBoxLayout;
    for (const auto& [button, name, picture, text] : frameButtons) {
        this->*button = makePictureButton(this, name, picture, text);
        buttons->addWidget(this->*button);
    }
    if (description_.number) {
        // Only numbered pages can save a draft.
        save_ = makePictureButton(this, QStringLiteral("cmdSpeichern"), QStringLiteral("entwurfspeichern"),
                                  QStringLiteral("S&peichern"));
        // The native text of the standard Save key, for example Ctrl+S on Windows, is appended to
        // the tooltip.
        save_->setToolTip(save_->toolTip() + QStringLiteral(", ") +
                          QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText));
        buttons->addWidget(save_);
    }
    buttons->addStretch(1);
    // inputPageDescription always sets a forward name. A design without one gets no forward
    // button, and forward_ stays null.
    if (!description_.forwardName.isEmpty()) {
        forward_ = makePictureButton(this, description_.forwardName, description_.forwardPicture,
                                     description_.forwardText);
        buttons->addWidget(forward_);
    }
    return buttons;
}

void WizardPage::connectButtons() {
    // forward_ is the only frame button that may be missing.
    if (forward_)
        connect(forward_, &HoverButton::clicked, this, &WizardPage::forward);
    connect(back_, &HoverButton::clicked, this, &WizardPage::back);
    connect(help_, &HoverButton::clicked, this, [this] { shell_.showHelp(); });
    // Ending from a numbered page goes through endFromPage with its number; other pages unload the
    // forms directly.
    auto end = [this] {
        if (description_.number)
            shell_.endFromPage(description_.number);
        else
            shell_.UnloadForms();
    };
    connect(end_, &HoverButton::clicked, this, end);
    connect(closeMark_, &ClickLabel::clicked, this, end);
    if (save_) {
        connect(save_, &HoverButton::clicked, this, &WizardPage::saveDraft);
        // The shortcut fires only while focus is inside this page, so a save key press reaches
        // just the page in use.
        auto* shortcut = new QShortcut(QKeySequence::Save, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &WizardPage::saveDraft);
        // Whenever the shell emits contractSaved, from whichever page, this page refreshes its own
        // note.
        connect(&shell_, &Shell::contractSaved, this, &WizardPage::showSaveNote);
    }
}

void WizardPage::saveDraft() {
    shell_.saveContract(Shell::SaveKind::Draft, this);
}

void WizardPage::showSaveNote() {
    if (saveNote_)
        saveNote_->setText(shell_.saveNote());
}

WizardPage::~WizardPage() {
    // Dropping alive_ in the destructor body expires the filters' weak pointers before the child
    // widgets are deleted. A focus-out during that teardown then skips its reaction.
    alive_.reset();
}

void WizardPage::installRules(std::unique_ptr<PageRules> rules) {
    // The order matters: the rules are stored first, then the mandatory fields are marked and the
    // tab stops set, all over the fields already in the body. So this must be called after the
    // body is filled.
    rules_ = std::move(rules);
    markMandatoryFields();
    tabToChosenOptions(body_);
}

void WizardPage::markMandatoryFields() {
    QList<QWidget*> mandatory;
    // Read-only text boxes are skipped even when they carry the mandatory flag.
    for (QWidget* w : body_->findChildren<QWidget*>()) {
        const auto* edit = qobject_cast<QLineEdit*>(w);
        // A computed field (the end date) asks for nothing: no star.
        if (w->property("mandatory").toBool() && !(edit && edit->isReadOnly()))
            mandatory << w;
    }
    for (QWidget* field : mandatory)
        setFieldMandatory(field, true);
}

void WizardPage::setFieldMandatory(QWidget* field, bool mandatory) {
    setMandatory(field, mandatory);
    const auto starred = [mandatory](const QString& text) {
        // For example, "Name *" becomes "Name", which gives back "Name *" when mandatory and
        // "Name" when not. Repeated calls therefore never add a second star.
        const QString plain = text.endsWith(kStar) ? text.chopped(kStar.size()) : text;
        return mandatory ? plain + kStar : plain;
    };
    if (auto* frame = qobject_cast<QGroupBox*>(field)) {
        frame->setTitle(starred(frame->title()));
        return;
    }
    if (QLabel* caption = captionOf(field, body_)) {
        // The accessible name always gets the caption without the star, whether the field is
        // mandatory or not.
        caption->setAccessibleName(starred(caption->text()).remove(kStar));
        caption->setText(starred(caption->text()));
    }
}

void WizardPage::clearMarks() {
    // A marked widget may have been deleted since it was marked; the QPointer then reads null and
    // the widget is skipped.
    for (const QPointer<QWidget>& field : std::as_const(marked_)) {
        if (field)
            clearInvalid(field);
    }
    marked_.clear();
}

RulesContext WizardPage::rulesContext() {
    // today is wrapped in a lambda, so the rules read the date when they check, not when the
    // context is built.
    return RulesContext{shell_.fields(), settings(), postcodes(), [] { return today(); }};
}

void WizardPage::connectHint(ClickLabel* picture, FieldHint hint, const QList<QWidget*>& fields) {
    // F1 in the fields emits the same clicked signal, so both open the hint through this
    // connection.
    connect(picture, &ClickLabel::clicked, this, [this, hint] { shell_.hint().openHint(hint); });
    openHintWithF1(picture, fields);
}

namespace {
class FocusLossFilter : public QObject {
public:
    // The filter is parented to the watched widget and is deleted together with it.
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
        // The event is always passed on; the filter only watches it.
        return QObject::eventFilter(watched, event);
    }

private:
    std::weak_ptr<bool> pageAlive_;
    std::function<void()> reaction_;
};
} // namespace

void WizardPage::onFocusLost(QWidget* widget, std::function<void()> reaction) {
    // The filter is not kept anywhere, because its parent widget owns it.
    new FocusLossFilter(widget, alive_, std::move(reaction));
}

void WizardPage::activated() {
    // The save note is refreshed first, then the rules are told, then the page's own hook runs.
    showSaveNote();
    if (rules_)
        rules_->activated();
    pageActivated();
}

void WizardPage::focusFirstField() {
    // When the body has no tab stop, the base class chooses the focus.
    if (QWidget* first = firstTabStop(body_))
        first->setFocus(Qt::OtherFocusReason);
    else
        ShellPage::focusFirstField();
}

QString WizardPage::windowCaption() const {
    // Number 0 uses the base caption. For example, page 2 gives the product name followed by " –
    // Seite 2 von 6: Auszubildende/r".
    if (description_.number < 1)
        return ShellPage::windowCaption();
    return productName() + QStringLiteral(" – Seite %1 von 6: ").arg(description_.number) +
           description_.shortName;
}

void WizardPage::forward() {
    frmMeld1& errors = shell_.errors();
    // The window shows this press's findings alone: a corrected page goes on.
    errors.clearList();
    errors.setPageName(description_.shortName);
    clearMarks();
    if (rules_) {
        // Each finding marks every named field that is visible in this page and pairs its message
        // line with the first of them. A finding whose fields are all hidden is still listed, with
        // a null field.
        const InputErrors found = rules_->checkPage();
        for (const InputError& error : found) {
            QWidget* first = nullptr;
            for (const QString& name : error.fields) {
                QWidget* field = fields_->widget(name);
                if (!field || !field->isVisibleTo(this))
                    continue;
                if (!first)
                    first = field;
                // The message names its field; the mark shows it there until it changes.
                markInvalid(field, error.text);
                // marked_ keeps the marked widgets so that the next press of Forward can clear
                // them.
                marked_ << markedWidget(field);
            }
            errors.appendLine(error.text, first);
        }
    }
    // Any error keeps the user on this page.
    if (errors.anyErrors()) {
        errors.showWindow();
        return;
    }
    errors.hide();
    // A page without rules has no hints and goes straight on.
    const QStringList hints = rules_ ? rules_->forwardHints() : QStringList();
    if (hints.isEmpty()) {
        goOn();
        return;
    }
    // The hints callback may run after this page is gone; the QPointer then turns it into a no-op.
    QPointer<WizardPage> self(this);
    shell_.lawHints().showHints(
        hints,
        [self] {
            if (self)
                self->goOn();
        },
        description_.shortName);
    // hintsShown runs right after the hints open; goOn comes later, only if the hints' callback
    // fires.
    hintsShown();
}

void WizardPage::goOn() {
    // The rules hear of the accepted page before the next page is shown.
    if (rules_)
        rules_->forwardAccepted();
    proceed();
}

void WizardPage::back() {
    // Page 1 and the closing page (number 0) have no earlier page, so Back does nothing on them.
    if (description_.number > 1)
        shell_.showPage(inputPage(description_.number - 1));
}

void WizardPage::proceed() {
    // Only pages 1 to 5 move on from here; on page 6 and on the closing page this does nothing.
    if (description_.number >= 1 && description_.number < 6)
        shell_.showPage(inputPage(description_.number + 1));
}

} // namespace lemo
