#include "ui/windows/SmallWindow.h"

#include "ui/controls/ClickLabel.h"
#include "ui/controls/HoverButton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lemo {

SmallWindow::SmallWindow(const QString& caption, const QString& closeMarkName, QWidget* parent,
                         Buttons buttons)
    : QWidget(parent, Qt::Tool) {
    setWindowTitle(caption);
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("Label1"));
    heading_->setProperty("role", QStringLiteral("heading"));
    closeMark_ = new ClickLabel(this);
    closeMark_->setObjectName(closeMarkName);
    closeMark_->setPictureOrText(QStringLiteral("gfx/schliessen.png"), QStringLiteral("×"));
    closeMark_->setAccessibleName(QStringLiteral("Schließen"));
    closeMark_->setToolTip(QStringLiteral("Schließen"));
    top->addWidget(heading_, 1);
    top->addWidget(closeMark_, 0, Qt::AlignTop);
    outer->addLayout(top);
    content_ = new QVBoxLayout;
    outer->addLayout(content_, 1);
    buttonRow_ = new QHBoxLayout;
    buttonRow_->addStretch(1);
    outer->addLayout(buttonRow_);
    if (buttons == Buttons::Ok) {
        ok_ = makePictureButton(this, QStringLiteral("cmdOk"), QStringLiteral("ok"), QStringLiteral("OK"));
        buttonRow_->addWidget(ok_);
        connect(ok_, &HoverButton::clicked, this, &SmallWindow::closeWindow);
    }
    connect(closeMark_, &ClickLabel::clicked, this, &SmallWindow::closeWindow);
}

void SmallWindow::closeWindow() {
    hide();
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
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(text);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    contentLayout()->addWidget(scroll);
    return text;
}

} // namespace lemo
