#include "ui/windows/frmGesetzHinweise.h"

#include "ui/controls/ClickLabel.h"
#include "ui/controls/HoverButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace lemo {

frmGesetzHinweise::frmGesetzHinweise(QWidget* parent)
    : SmallWindow(QStringLiteral("Hinweis"), QStringLiteral("Label2"), parent, Buttons::Own) {
    setObjectName(QStringLiteral("frmGesetzHinweise"));
    setAlert(true);
    // Going on from here skips the page's entries being changed: nothing else may be touched.
    setWindowModality(Qt::ApplicationModal);
    heading()->setText(QStringLiteral("Hinweise zu gesetzlichen Regelungen:"));
    text_ = addScrollingText(QStringLiteral("lblHinweise"));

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
    pendingGoOn_ = std::move(goOn);
    // The title names the page the hints are about.
    const QString title =
        pageName.isEmpty() ? QStringLiteral("Hinweis") : QStringLiteral("Hinweis – ") + pageName;
    setWindowTitle(title);
    setAccessibleName(title);
    text_->setText(hints.join(QStringLiteral("\n\n")));
    setAccessibleDescription(text_->text());
    presentCentred(change_);
}

QString frmGesetzHinweise::text() const {
    return text_->text();
}

void frmGesetzHinweise::closeWindow() {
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
