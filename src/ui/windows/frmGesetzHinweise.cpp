/*
 * Shows a page's legal hints with two answers of its own. showHints stores the continuation, fills
 * the text and opens the window. "Trotzdem weiter" takes that continuation and runs it after
 * hiding; every other way out (Eingaben ändern, Escape, the close button) drops it in closeWindow.
 * offerChoices can add name buttons under the hints, so it must come after showHints, which clears
 * them.
 */
#include "ui/windows/frmGesetzHinweise.h"

#include "ui/controls/HoverButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace lemo {

frmGesetzHinweise::frmGesetzHinweise(QWidget* parent)
    : SmallWindow(QStringLiteral("Hinweis"), parent, Buttons::Own) {
    setObjectName(QStringLiteral("frmGesetzHinweise"));
    // Set before any accessible interface exists, so screen readers get the alert role and read
    // the hints as the window opens.
    setAlert(true);
    // Going on from here skips the page's entries being changed: nothing else may be touched.
    setWindowModality(Qt::ApplicationModal);
    heading()->setText(QStringLiteral("Hinweise zu gesetzlichen Regelungen:"));
    text_ = addScrollingText(QStringLiteral("lblHinweise"));
    choices_ = new QWidget(this);
    choices_->setObjectName(QStringLiteral("fraVorschlaege"));
    auto* choiceLayout = new QVBoxLayout(choices_);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    choiceCaption_ = new QLabel(choices_);
    choiceCaption_->setObjectName(QStringLiteral("lblVorschlaege"));
    choiceLayout->addWidget(choiceCaption_);
    choices_->hide();
    contentLayout()->addWidget(choices_);

    change_ = makePictureButton(this, QStringLiteral("cmdAendern"), QStringLiteral("aendern"),
                                QStringLiteral("&Eingaben ändern"));
    goOn_ = makePictureButton(this, QStringLiteral("cmdTrotzdemWeiter"), QStringLiteral("trotzdemweiter"),
                              QStringLiteral("&Trotzdem weiter"));
    buttonRow()->addWidget(change_);
    buttonRow()->addWidget(goOn_);
    connect(change_, &HoverButton::clicked, this, &frmGesetzHinweise::closeWindow);
    connect(goOn_, &HoverButton::clicked, this, &frmGesetzHinweise::goOnAnyway);
    resize(520, 340);
}

void frmGesetzHinweise::showHints(const QStringList& hints, std::function<void()> goOn,
                                  const QString& pageName) {
    // A continuation still pending from an unanswered earlier call is replaced; only the latest
    // one can run.
    pendingGoOn_ = std::move(goOn);
    clearChoices();
    // The title names the page the hints are about.
    const QString title =
        pageName.isEmpty() ? QStringLiteral("Hinweis") : QStringLiteral("Hinweis – ") + pageName;
    setWindowTitle(title);
    setAccessibleName(title);
    // Hints are separated by an empty line, e.g. {"A", "B"} gives "A\n\nB". The description
    // repeats the whole text so that it is read out with the alert.
    text_->setText(hints.join(QStringLiteral("\n\n")));
    setAccessibleDescription(text_->text());
    // The keyboard starts on "Eingaben ändern", the answer that stays on the page.
    presentCentred(change_);
}

void frmGesetzHinweise::offerChoices(const QString& caption, const QStringList& names,
                                     std::function<void(const QString&)> choose) {
    clearChoices();
    choiceCaption_->setText(caption);
    QWidget* previous = nullptr;
    for (const QString& name : names) {
        // Button captions treat '&' as a mnemonic mark, so it is doubled: "Müller & Sohn" shows
        // one '&'. The accessible name keeps the raw name.
        auto* button = new QPushButton(QString(name).replace(u'&', QStringLiteral("&&")), choices_);
        button->setAccessibleName(name);
        button->setAccessibleDescription(caption);
        choices_->layout()->addWidget(button);
        choices_->layout()->setAlignment(button, Qt::AlignLeft);
        // closeWindow clears the pending continuation first, so choosing a name never goes on as
        // well. The window is hidden before choose runs.
        connect(button, &QPushButton::clicked, this, [this, name, choose] {
            closeWindow();
            choose(name);
        });
        // Before the window's own buttons, in the order shown.
        if (previous)
            setTabOrder(previous, button);
        previous = button;
        choiceButtons_ << button;
    }
    // With no names, no buttons are made and the choice area stays hidden; only the caption text
    // changes.
    if (previous) {
        setTabOrder(previous, change_);
        setTabOrder(change_, goOn_);
        choices_->show();
    }
}

void frmGesetzHinweise::clearChoices() {
    // Later: the button whose click got here may still be running it.
    for (QPushButton* button : std::exchange(choiceButtons_, {})) {
        button->hide();
        button->deleteLater();
    }
    choices_->hide();
}

QString frmGesetzHinweise::text() const {
    return text_->text();
}

void frmGesetzHinweise::closeWindow() {
    // With the continuation gone, nothing goes on until the next showHints.
    pendingGoOn_ = nullptr;
    hide();
}

void frmGesetzHinweise::goOnAnyway() {
    // Hidden first: going on shows the next page, which must not sit behind a modal window.
    const std::function<void()> goOn = std::exchange(pendingGoOn_, nullptr);
    hide();
    if (goOn)
        goOn();
}

} // namespace lemo
