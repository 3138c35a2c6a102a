/*
 * Builds the shared frame of the small windows: a heading label, a content layout that takes all
 * spare height, and a bottom button row whose leading stretch pushes its buttons to the right. OK,
 * Escape and the title bar's close button all lead to the virtual closeWindow, which subclasses
 * override. The close event itself is refused while the window is visible, so the widget is only
 * hidden. An accessibility factory, installed once, gives screen readers a dialog or alert role
 * according to the "alert" property that setAlert writes.
 */
#include "ui/windows/SmallWindow.h"

#include "ui/controls/HoverButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lemo {

namespace {
// A small window is a dialog to screen readers, or an alert; as a plain widget it would be read
// as a "filler" with a title and a button.
class SmallWindowAccessible : public QAccessibleWidget {
public:
    // The role is chosen from the "alert" property once, when the interface is made, so setAlert
    // has to run before Qt first builds the interface for the window.
    explicit SmallWindowAccessible(QWidget* window)
        : QAccessibleWidget(window, window->property("alert").toBool() ? QAccessible::AlertMessage
                                                                       : QAccessible::Dialog) {}
};

// Qt asks the factories with each class name up an object's hierarchy, so subclasses also reach
// this name. Other classes get null, and Qt uses its own interfaces for them.
QAccessibleInterface* smallWindowFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("lemo::SmallWindow") && object && object->isWidgetType())
        return new SmallWindowAccessible(static_cast<QWidget*>(object));
    return nullptr;
}
} // namespace

SmallWindow::SmallWindow(const QString& caption, QWidget* parent, Buttons buttons)
    : QWidget(parent, Qt::Tool) {
    // A function-local static is initialised once per process, so the factory is installed on the
    // first construction only.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(smallWindowFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setWindowTitle(caption);
    auto* outer = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("Label1"));
    heading_->setProperty("role", QStringLiteral("heading"));
    outer->addWidget(heading_);
    content_ = new QVBoxLayout;
    outer->addLayout(content_, 1);
    buttonRow_ = new QHBoxLayout;
    buttonRow_->addStretch(1);
    outer->addLayout(buttonRow_);
    // With Buttons::Own no OK button is made and ok_ stays null.
    if (buttons == Buttons::Ok) {
        ok_ = makePictureButton(this, QStringLiteral("cmdOk"), QStringLiteral("ok"), QStringLiteral("OK"));
        buttonRow_->addWidget(ok_);
        connect(ok_, &HoverButton::clicked, this, &SmallWindow::closeWindow);
    }
}

void SmallWindow::setAlert(bool alert) {
    setProperty("alert", alert);
}

void SmallWindow::presentCentred(QWidget* focus) {
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    // Only an opening window is centred; one that is already shown keeps the place the user gave
    // it.
    if (!isVisible() && owner && owner->isVisible()) {
        // A window never sized by hand takes its layout's size before it is centred.
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        // The frame, title bar included, is centred over the owner's frame, so the visible window
        // sits in the middle and not just its client area.
        QRect frame = frameGeometry();
        frame.moveCenter(owner->frameGeometry().center());
        move(frame.topLeft());
    }
    show();
    raise();
    activateWindow();
    if (focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void SmallWindow::closeWindow() {
    hide();
}

void SmallWindow::closeEvent(QCloseEvent* event) {
    // A hidden window is closed along with the program; only the user's close is an answer.
    if (!isVisible()) {
        event->accept();
        return;
    }
    // Ignoring keeps the widget alive, and closeWindow lets each subclass's override run for the
    // title bar's close as well.
    event->ignore();
    closeWindow();
}

void SmallWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        closeWindow();
        return;
    }
    QWidget::keyPressEvent(event);
}

QLabel* SmallWindow::addScrollingText(const QString& objectName) {
    auto* text = new QLabel(this);
    text->setObjectName(objectName);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // widgetResizable makes the label take the viewport's width, so long lines wrap and only the
    // height scrolls.
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(text);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    contentLayout()->addWidget(scroll);
    return text;
}

} // namespace lemo
