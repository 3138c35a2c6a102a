#pragma once
// The one push button of the program. It shows either a caption on a coloured face (colour mode)
// or a picture (picture mode) and takes a "hot" look while the pointer is over it or while it has
// the keyboard focus. Everything the user does with it is forwarded to the holding window as
// signals named like the events the windows react to (Click, KeyPress, StatusChanged, ...).
//
// Hot state: entering it (pointer arrives, or focus in) raises StatusChanged(1), leaving it
// (pointer leaves while unfocused, focus out, disabled, hidden) raises StatusChanged(0). A focused
// button stays hot whatever the pointer does. When the focus goes while the pointer is still over
// the button, it leaves the hot state and enters it again at once, so the holder sees
// StatusChanged(0) followed by StatusChanged(1) and the Sel* values in force at that moment.
// A new button starts not hot; no StatusChanged is raised from the constructor since nothing can
// be connected yet.
//
// Input: a left click (press and release on the face) raises Click, a double click DblClick
// (Qt's order: MouseDown, MouseUp, Click, DblClick, MouseUp). Keys raise KeyDown, KeyPress (for
// keys that produce a character) and KeyUp; Return, keypad Enter and Space also press the button:
// Click comes first, then KeyPress(13 or 32). Keys that do not press the button are passed on to
// the window as well, so its own key handling (e.g. Escape in a dialog) keeps working.
//
// The face colour, caption colour and face picture are switched on each change of the hot state:
// SelBackColor, SelFontColor and SelPicture take effect at the next change, whereas setting
// BackColor, ForeColor or Picture changes the face at once, hot or not.
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace lemo {

class HoverButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor selBackColor READ selBackColor WRITE setSelBackColor)
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QColor selFontColor READ selFontColor WRITE setSelFontColor)
    Q_PROPERTY(int borderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(QColor borderHighLight READ borderHighLight WRITE setBorderHighLight)
    Q_PROPERTY(QColor borderShadow READ borderShadow WRITE setBorderShadow)
    Q_PROPERTY(int buttonMode READ buttonMode WRITE setButtonMode)
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)
    Q_PROPERTY(QPixmap selPicture READ selPicture WRITE setSelPicture)
    Q_PROPERTY(bool hot READ isHot)

public:
    enum Mode { ColourMode = 0, PictureMode = 1 };
    // Shift state bits of the key and mouse signals.
    enum Shift { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };
    // Button bits of the mouse signals.
    enum Button { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

    // Why setButtonMode() refused a value.
    static const QString kInvalidButtonModeText; // "Invalid ButtonMode value (0 or 1 only)"
    static constexpr quint32 kInvalidButtonModeError = 0x80047D71;

    explicit HoverButton(QWidget* parent = nullptr);
    ~HoverButton() override;

    // The caption follows the objectName until it is set explicitly.
    QString caption() const;
    void setCaption(const QString& caption);

    // Colours left at their defaults follow the palette (Button, WindowText, Light, Shadow).
    QColor backColor() const;
    void setBackColor(const QColor& colour);
    QColor selBackColor() const { return selBackColor_; }
    void setSelBackColor(const QColor& colour) { selBackColor_ = colour; }
    QColor foreColor() const;
    void setForeColor(const QColor& colour);
    QColor selFontColor() const { return selFontColor_; }
    void setSelFontColor(const QColor& colour) { selFontColor_ = colour; }

    // 0 none, 1 raised (shadow along bottom and right, highlight along top and left), 2 sunken.
    // Other values are stored but leave the border as it was drawn last.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    QColor borderHighLight() const;
    void setBorderHighLight(const QColor& colour);
    QColor borderShadow() const;
    void setBorderShadow(const QColor& colour);

    // 0 colour mode (caption shown), 1 picture mode (caption hidden). Any other value is refused:
    // returns false, kInvalidButtonModeText says why, and nothing changes.
    int buttonMode() const { return buttonMode_; }
    bool setButtonMode(int mode);

    // A null pixmap means no picture. Setting Picture also switches to picture mode, or to colour
    // mode for a null pixmap. Pictures are scaled to the button's size and may carry a
    // devicePixelRatio (2 for the shipped pictures).
    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    // The hot picture; while it is null the hot button keeps the normal picture.
    QPixmap selPicture() const { return selPicture_; }
    void setSelPicture(const QPixmap& picture) { selPicture_ = picture; }

    bool isHot() const { return hot_; }
    // The caption is shown in colour mode only.
    bool captionVisible() const { return buttonMode_ == ColourMode; }

    // What the face shows right now.
    QColor currentFaceColor() const;
    QColor currentCaptionColor() const;
    QPixmap currentPicture() const { return facePicture_; }

    // Raises Click as a mouse click would; nothing when disabled.
    void click();
    void refresh() { update(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Windows virtual-key code for a Qt key: letters and digits as their upper-case ASCII
    // code, Return/Enter 13, Escape 27, Space 32, Tab 9, Backspace 8, cursor, paging, editing,
    // modifier and function keys as their VK_ codes; 0 for anything else.
    static int virtualKeyCode(int qtKey);
    static int shiftState(Qt::KeyboardModifiers modifiers);

signals:
    void Click();
    void DblClick();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int charCode);
    void KeyUp(int keyCode, int shift);
    void StatusChanged(int status);
    // button: the Button bit(s) concerned, shift: Shift bits, x/y in the button's own pixels.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void enterHot();
    void leaveHot();
    void redrawBorder();
    void captionChanged();
    // The face picture scaled to target device pixels.
    const QPixmap& scaledFacePicture(QSize target, qreal ratio);

    QString caption_;
    bool captionSet_ = false;
    bool hot_ = false;
    bool pointerInside_ = false;
    bool leftPressed_ = false;
    int buttonMode_ = ColourMode;
    int borderStyle_ = 0;

    // Invalid colours stand for the palette role of the default.
    QColor backColor_;
    QColor selBackColor_{255, 255, 128};
    QColor foreColor_;
    QColor selFontColor_{Qt::black};
    QColor borderHighLight_;
    QColor borderShadow_;
    QPixmap picture_;
    QPixmap selPicture_;

    // The face as it is currently shown.
    QColor faceColor_;
    QColor captionColor_;
    QPixmap facePicture_;
    QPixmap scaledPicture_;
    qint64 scaledFrom_ = 0;

    // The border as it was drawn last: 0 none, otherwise the colours of the bottom/right and
    // the top/left edges.
    bool borderShown_ = false;
    QColor lowerEdges_;
    QColor upperEdges_;
};

// A picture button as the windows use it: gfx/buttons/<pictureId>.png and <pictureId>-hot.png
// from the program folder (drawn at twice the size, devicePixelRatio 2), with accessibleText as
// caption, accessible name and tooltip. Without the pictures it shows the caption instead. An "&"
// in accessibleText marks the letter that presses the button together with Alt.
HoverButton* makePictureButton(QWidget* parent, const QString& objectName, const QString& pictureId,
                               const QString& accessibleText);

} // namespace lemo
