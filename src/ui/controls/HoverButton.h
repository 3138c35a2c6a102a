#pragma once
// The one push button of the program: a picture (or, without one, its caption on a plain face)
// that takes a "hot" look while the pointer is over it or while it has the keyboard focus, so the
// user always sees which button Return would press.
//
// A mouse click, Return, keypad Enter and Space press it (clicked()); a double click presses it
// once, so a hurried double click on "Weiter" never skips a page. Other keys go on to the window
// (Escape in a dialog keeps working). An "&" in the text marks the letter that presses it with Alt.
#include <functional>
#include <QAbstractButton>
#include <QPixmap>

namespace lemo {

class HoverButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit HoverButton(QWidget* parent = nullptr);

    // The face picture; a null pixmap shows the caption instead. Pictures are stretched over the
    // face and may carry a devicePixelRatio (2 for the shipped pictures).
    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    // The hot picture; while it is null the hot button keeps the normal picture.
    QPixmap selPicture() const;
    void setSelPicture(const QPixmap& picture);
    // The hot picture read when it is first needed (shown or asked for), not before.
    void setSelPictureSource(std::function<QPixmap()> source);

    // Under the pointer or focused, and enabled.
    bool isHot() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The face picture scaled to target device pixels.
    const QPixmap& scaledFacePicture(const QPixmap& face, QSize target, qreal ratio);

    QPixmap picture_;
    mutable QPixmap selPicture_;
    mutable std::function<QPixmap()> selSource_;
    QPixmap scaledPicture_;
    qint64 scaledFrom_ = 0;
};

// A picture button as the windows use it: gfx/buttons/<pictureId>.png and <pictureId>-hot.png
// from the program folder (drawn at twice the size, devicePixelRatio 2), with text as caption,
// accessible name and tooltip. Without the pictures it shows the caption instead. An "&" in text
// marks the letter that presses the button together with Alt.
HoverButton* makePictureButton(QWidget* parent, const QString& objectName, const QString& pictureId,
                               const QString& text);

} // namespace lemo
