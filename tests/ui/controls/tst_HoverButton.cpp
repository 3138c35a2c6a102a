/*
 * Checks HoverButton, a button whose face shows either a picture or its caption, and which turns
 * hot while the pointer is over it or while it has the focus. init() builds a 300 x 200 window
 * with the button at 20,20 sized 120 x 40, with a white face and a large red bold caption, and a
 * line edit below it that takes the focus; the pointer is then moved away. Input goes through the
 * window's QWindow handle, so events take Qt's normal routing to the widget. Results are read from
 * clicked signals or from pixel colours of a grabbed image of the button.
 */
#include "ui/controls/HoverButton.h"
#include "ui/controls/ProgramPicture.h"

#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace lemo;
using namespace Qt::StringLiterals;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 160, 0);
const QColor kMagenta(200, 0, 200);
// The face colour of a hot button without a picture; tests read it at 3,3, away from the caption.
const QColor kYellow(255, 255, 128);

// Key presses that reach the watched window, i.e. that the focused child passed on.
class KeyWatcher : public QObject {
public:
    // Installed on the parent window, it sees key presses that the focused child ignored, because
    // an unaccepted key event propagates to the parent widget.
    explicit KeyWatcher(QWidget* watched) { watched->installEventFilter(this); }
    QList<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        // Returning false lets the event go on to the window unchanged.
        return false;
    }
};

QImage shot(QWidget* widget) {
    return widget->grab().toImage();
}

QColor pixelAt(QWidget* widget, QPoint p) {
    const QImage image = shot(widget);
    // grab() returns an image at the screen's device pixel ratio; scaling the logical point by
    // that ratio reads the same spot on a 1x or a 2x screen.
    return image.pixelColor((QPointF(p) * image.devicePixelRatio()).toPoint());
}

// Pixels within a small distance of colour: how much of a caption in that colour is visible.
int pixelsNear(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A colour counts as near when the channel differences sum to under 40. For example
            // (230,20,10) is 25+20+10 = 55 from red and is not counted, so only solid caption
            // pixels add up.
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                    qAbs(c.blue() - colour.blue()) <
                40)
                ++count;
        }
    return count;
}

// A picture drawn at twice its size, as the shipped pictures are.
QPixmap picture2x(const QColor& colour, QSize logical = QSize(60, 20)) {
    // 60 x 20 logical means 120 x 40 device pixels, the same count as the test button's logical
    // size.
    QPixmap pixmap(logical * 2);
    pixmap.fill(colour);
    pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

QPixmap halvesPicture2x(const QColor& left, const QColor& right, QSize logical) {
    QPixmap pixmap(logical * 2);
    pixmap.fill(left);
    QPainter painter(&pixmap);
    // Right half in device pixels: for a 60 x 20 logical picture it covers columns 60 to 119 of
    // 120.
    painter.fillRect(pixmap.width() / 2, 0, pixmap.width() / 2, pixmap.height(), right);
    painter.end();
    pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

} // namespace

class tst_HoverButton : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newButtonIsNotHot();
    void pictureOrCaption();
    void keysOnFocusedButton_data();
    void keysOnFocusedButton();
    void mouseButtons_data();
    void mouseButtons();
    void doubleClickPressesOnce();
    void pointerTogglesHotLookWithoutPicture();
    void pointerTogglesPicture_data();
    void pointerTogglesPicture();
    void focusedButtonStaysHot();
    void focusLossWithPointerInsideStaysHot();
    void hidingHotButtonLeavesHotState_data();
    void hidingHotButtonLeavesHotState();
    void disabledButtonIgnoresInput();
    void pictureFillsFace();
    void pictureIsCrispAtDoubleScale();
    void sizeHints();
    void accessibility();
    void mnemonicFocusesAndPresses_data();
    void mnemonicFocusesAndPresses();
    void makePictureButtonLoadsPictures_data();
    void makePictureButtonLoadsPictures();

private:
    void moveTo(QWidget* widget, QPoint p) {
        // mouseMove takes window coordinates, so the point in the widget is mapped into the window
        // first.
        QTest::mouseMove(window_->windowHandle(), widget->mapTo(window_.get(), p));
    }
    // 290,190 lies inside the 300 x 200 window but outside both the button and the edit.
    void moveAway() { QTest::mouseMove(window_->windowHandle(), QPoint(290, 190)); }
    bool activate();

    std::unique_ptr<QWidget> window_;
    HoverButton* button_ = nullptr;
    QLineEdit* edit_ = nullptr;
};

void tst_HoverButton::init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(300, 200);
    // Parented to the window, which deletes it when cleanup() resets window_.
    button_ = new HoverButton(window_.get());
    button_->setObjectName(u"cmdWeiter"_s);
    button_->setGeometry(20, 20, 120, 40);
    QFont font = button_->font();
    font.setPixelSize(20);
    font.setBold(true);
    // A 20-pixel bold caption gives pixelsNear well over 20 caption pixels to find.
    button_->setFont(font);
    QPalette palette = button_->palette();
    palette.setColor(QPalette::Button, kWhite);
    // Red caption on white, so caption pixels and face pixels are easy to tell apart by colour.
    palette.setColor(QPalette::ButtonText, kRed);
    button_->setPalette(palette);
    edit_ = new QLineEdit(window_.get());
    edit_->setGeometry(20, 120, 120, 24);
    // Otherwise the button, first in the tab order, takes the focus (and the hot look) on show.
    edit_->setFocus();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Each test starts with the pointer outside the button, so nothing is hot at first.
    moveAway();
}

void tst_HoverButton::cleanup() {
    window_.reset();
}

// Key focus needs an active window; returns false when the window is not activated in time, and
// callers wrap it in QVERIFY.
bool tst_HoverButton::activate() {
    window_->activateWindow();
    return QTest::qWaitForWindowActive(window_.get());
}

void tst_HoverButton::newButtonIsNotHot() {
    HoverButton button;
    // A freshly made button checks the defaults; button_ then shows that the shown button is not
    // hot either and paints its white face at 3,3.
    QVERIFY(!button.isHot());
    QVERIFY(button.isEnabled());
    QVERIFY(button.picture().isNull());
    QVERIFY(button.selPicture().isNull());
    QCOMPARE(button.focusPolicy(), Qt::StrongFocus);
    QVERIFY(!button_->isHot());
    QCOMPARE(pixelAt(button_, QPoint(3, 3)), kWhite);
}

void tst_HoverButton::pictureOrCaption() {
    button_->setText(u"Weiter"_s);
    // Without a picture the caption is drawn.
    QVERIFY(pixelsNear(shot(button_), kRed) > 20);

    button_->setPicture(picture2x(kGreen));
    QImage image = shot(button_);
    // With a picture the caption is not drawn at all; 60,20 is the centre of the 120 x 40 face.
    QCOMPARE(pixelsNear(image, kRed), 0);
    QCOMPARE(image.pixelColor(60, 20), kGreen);

    // An empty pixmap switches back to the caption and the plain face.
    button_->setPicture(QPixmap());
    image = shot(button_);
    QVERIFY(pixelsNear(image, kRed) > 20);
    QCOMPARE(image.pixelColor(3, 3), kWhite);
}

void tst_HoverButton::keysOnFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("presses");
    const Qt::KeyboardModifiers none;
    QTest::newRow("Return") << int(Qt::Key_Return) << u"\r"_s << none << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << u"\r"_s
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    // Return with an empty text still presses, so the key code alone decides and not the text that
    // comes with it.
    QTest::newRow("Enter without text") << int(Qt::Key_Return) << QString() << none << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << u" "_s << none << true;
    // Letters, umlauts, Escape and cursor keys must not press; they pass on to the window.
    QTest::newRow("letter") << int(Qt::Key_A) << u"a"_s << none << false;
    QTest::newRow("shifted letter") << int(Qt::Key_A) << u"A"_s << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                    << false;
    QTest::newRow("umlaut") << int(Qt::Key_Adiaeresis) << u"ä"_s << none << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << u"\x1b"_s << none << false;
    QTest::newRow("cursor down") << int(Qt::Key_Down) << QString() << none << false;
    QTest::newRow("ctrl cursor left")
        << int(Qt::Key_Left) << QString() << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
}

void tst_HoverButton::keysOnFocusedButton() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, presses);
    QVERIFY(activate());
    button_->setFocus();
    QTRY_VERIFY(button_->hasFocus());
    QSignalSpy clicks(button_, &HoverButton::clicked);
    KeyWatcher watcher(window_.get());
    // Through the window, so the key reaches the button only because it has the focus.
    QTest::sendKeyEvent(QTest::Click, window_->windowHandle(), Qt::Key(key), text, modifiers);
    // Exactly one press for Return, Enter or Space, with no second press from the key's release.
    QCOMPARE(clicks.count(), presses ? 1 : 0);
    // Keys that do not press the button reach the window; the focus stays where it was.
    QCOMPARE(watcher.keys.contains(key), !presses);
    // A key that does not press must not move the focus either, for instance cursor down acting
    // like Tab.
    QVERIFY(button_->hasFocus());
}

void tst_HoverButton::mouseButtons_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    // The press is always at 30,12 inside the button; only the mouse button, the modifiers and the
    // release point vary.
    QTest::newRow("left click") << int(Qt::LeftButton) << Qt::KeyboardModifiers() << QPoint(30, 12) << 1;
    QTest::newRow("shift left click")
        << int(Qt::LeftButton) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(30, 12) << 1;
    QTest::newRow("right click") << int(Qt::RightButton) << Qt::KeyboardModifiers() << QPoint(30, 12) << 0;
    QTest::newRow("middle click") << int(Qt::MiddleButton) << Qt::KeyboardModifiers() << QPoint(30, 12) << 0;
    // x 150 is past the button's width of 120, so the release lies outside and the click is
    // cancelled.
    QTest::newRow("released outside")
        << int(Qt::LeftButton) << Qt::KeyboardModifiers() << QPoint(150, 12) << 0;
}

void tst_HoverButton::mouseButtons() {
    QFETCH(int, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    QSignalSpy spy(button_, &HoverButton::clicked);
    QWindow* window = window_->windowHandle();
    QTest::mousePress(window, Qt::MouseButton(button), modifiers,
                      button_->mapTo(window_.get(), QPoint(30, 12)));
    QTest::mouseRelease(window, Qt::MouseButton(button), modifiers, button_->mapTo(window_.get(), releaseAt));
    QCOMPARE(spy.count(), clicks);
}

void tst_HoverButton::doubleClickPressesOnce() {
    QSignalSpy clicks(button_, &HoverButton::clicked);
    // A double click delivers press, release, double-click and release; only one click may come of
    // it.
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {},
                       button_->mapTo(window_.get(), QPoint(5, 6)));
    QCOMPARE(clicks.count(), 1);
    // The next single click counts again.
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                      button_->mapTo(window_.get(), QPoint(5, 6)));
    QCOMPARE(clicks.count(), 2);
}

void tst_HoverButton::pointerTogglesHotLookWithoutPicture() {
    button_->setText(u"Weiter"_s);

    moveTo(button_, QPoint(60, 20));
    QVERIFY(button_->isHot());
    QImage image = shot(button_);
    // The hot face is yellow, and the caption turns black, so no red caption pixels remain.
    QCOMPARE(image.pixelColor(3, 3), kYellow);
    QVERIFY(pixelsNear(image, Qt::black) > 20);
    QCOMPARE(pixelsNear(image, kRed), 0);

    // Moving about inside changes nothing.
    moveTo(button_, QPoint(100, 30));
    QVERIFY(button_->isHot());

    moveAway();
    // Leaving the button ends the hot state, and both face and caption return to their normal
    // colours.
    QVERIFY(!button_->isHot());
    image = shot(button_);
    QCOMPARE(image.pixelColor(3, 3), kWhite);
    QVERIFY(pixelsNear(image, kRed) > 20);
}

void tst_HoverButton::pointerTogglesPicture_data() {
    QTest::addColumn<bool>("withSelPicture");
    QTest::addColumn<QColor>("hotColour");
    QTest::newRow("with hot picture") << true << kMagenta;
    // Without a hot picture, the normal picture stays on show while the pointer is over the
    // button.
    QTest::newRow("without hot picture") << false << kGreen;
}

void tst_HoverButton::pointerTogglesPicture() {
    QFETCH(bool, withSelPicture);
    QFETCH(QColor, hotColour);
    button_->setPicture(picture2x(kGreen));
    if (withSelPicture)
        button_->setSelPicture(picture2x(kMagenta));

    moveTo(button_, QPoint(60, 20));
    QVERIFY(button_->isHot());
    QCOMPARE(pixelAt(button_, QPoint(60, 20)), hotColour);

    moveAway();
    QVERIFY(!button_->isHot());
    QCOMPARE(pixelAt(button_, QPoint(60, 20)), kGreen);
}

void tst_HoverButton::focusedButtonStaysHot() {
    button_->setPicture(picture2x(kGreen));
    button_->setSelPicture(picture2x(kMagenta));
    QVERIFY(activate());
    button_->setFocus();
    QTRY_VERIFY(button_->hasFocus());
    // The focus alone makes the button hot, without the pointer ever touching it.
    QVERIFY(button_->isHot());
    QCOMPARE(pixelAt(button_, QPoint(60, 20)), kMagenta);

    moveTo(button_, QPoint(60, 20));
    // Moving the pointer in and out again does not end the hot state while the button has the
    // focus.
    moveAway();
    QVERIFY(button_->isHot());
    QCOMPARE(pixelAt(button_, QPoint(60, 20)), kMagenta);

    edit_->setFocus();
    QTRY_VERIFY(edit_->hasFocus());
    // Losing the focus with the pointer outside ends the hot state and brings back the normal
    // picture.
    QVERIFY(!button_->isHot());
    QCOMPARE(pixelAt(button_, QPoint(60, 20)), kGreen);

    // Tabbing onto the button is a focus change like any other.
    QTest::keyClick(window_->windowHandle(), Qt::Key_Tab);
    QTRY_VERIFY(button_->hasFocus());
    QVERIFY(button_->isHot());
    QCOMPARE(pixelAt(button_, QPoint(60, 20)), kMagenta);
}

void tst_HoverButton::focusLossWithPointerInsideStaysHot() {
    QVERIFY(activate());
    button_->setFocus();
    QTRY_VERIFY(button_->hasFocus());
    moveTo(button_, QPoint(60, 20));

    edit_->setFocus();
    QTRY_VERIFY(edit_->hasFocus());
    // Losing the focus while the pointer is still inside keeps the button hot, because of the
    // hover.
    QVERIFY(button_->isHot());
    QCOMPARE(pixelAt(button_, QPoint(3, 3)), kYellow);

    moveAway();
    QVERIFY(!button_->isHot());
    QCOMPARE(pixelAt(button_, QPoint(3, 3)), kWhite);
}

void tst_HoverButton::hidingHotButtonLeavesHotState_data() {
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("wholeWindow");
    QTest::newRow("button hidden") << false << false;
    QTest::newRow("window hidden") << false << true;
    QTest::newRow("focused button hidden") << true << false;
    QTest::newRow("focused button's window hidden") << true << true;
}

void tst_HoverButton::hidingHotButtonLeavesHotState() {
    QFETCH(bool, focused);
    QFETCH(bool, wholeWindow);
    if (focused) {
        QVERIFY(activate());
        button_->setFocus();
        QTRY_VERIFY(button_->hasFocus());
    }
    moveTo(button_, QPoint(60, 20));
    QVERIFY(button_->isHot());
    if (wholeWindow)
        window_->hide();
    else
        button_->hide();
    // Hiding clears the hot state at once, whether the button alone or its whole window is hidden,
    // and whether or not it had the focus.
    QVERIFY(!button_->isHot());
    // Shown again away from the pointer and without the focus, it looks normal.
    moveAway();
    if (wholeWindow)
        window_->show();
    else
        button_->show();
    edit_->setFocus();
    QCOMPARE(pixelAt(button_, QPoint(3, 3)), kWhite);
}

void tst_HoverButton::disabledButtonIgnoresInput() {
    button_->setPicture(picture2x(kGreen));
    QVERIFY(activate());
    button_->setFocus();
    QTRY_VERIFY(button_->isHot());

    button_->setEnabled(false);
    // Disabling ends the hot state even though the button still has the focus.
    QVERIFY(!button_->isHot());
    // Faded into the white face.
    const QColor faded = pixelAt(button_, QPoint(60, 20));
    // Blending green (0,160,0) towards white raises red and blue above 100, while the unfaded
    // picture has 0 in both.
    QVERIFY2(faded.red() > 100 && faded.blue() > 100, qPrintable(faded.name()));

    QSignalSpy clicks(button_, &HoverButton::clicked);
    QWindow* window = window_->windowHandle();
    moveTo(button_, QPoint(60, 20));
    // A click, a double click, Return and click() would each press an enabled button; none may
    // count while it is disabled.
    QTest::mouseClick(window, Qt::LeftButton, {}, button_->mapTo(window_.get(), QPoint(60, 20)));
    QTest::mouseDClick(window, Qt::LeftButton, {}, button_->mapTo(window_.get(), QPoint(60, 20)));
    QTest::keyClick(window, Qt::Key_Return);
    button_->click();
    QVERIFY(!button_->isHot());
    QCOMPARE(clicks.count(), 0);

    // Enabled again under the pointer: hot at once, and clickable.
    button_->setEnabled(true);
    // Hot at once because the pointer is still inside, without a new enter event.
    QVERIFY(button_->isHot());
    // Green and not magenta: no hot picture is set in this test.
    QCOMPARE(pixelAt(button_, QPoint(60, 20)), kGreen);
    QTest::mouseClick(window, Qt::LeftButton, {}, button_->mapTo(window_.get(), QPoint(60, 20)));
    QCOMPARE(clicks.count(), 1);
}

void tst_HoverButton::pictureFillsFace() {
    // 60 x 20 picture on a 120 x 40 button: stretched over the whole face.
    button_->setPicture(halvesPicture2x(kRed, kBlue, QSize(60, 20)));
    const QImage image = shot(button_);
    // The picture's split at 60 logical pixels lands at x 60 of the 120-wide face, so x 50 must be
    // red and x 70 blue, in both the top and the bottom row.
    QCOMPARE(image.pixelColor(0, 0), kRed);
    QCOMPARE(image.pixelColor(50, 39), kRed);
    QCOMPARE(image.pixelColor(70, 0), kBlue);
    QCOMPARE(image.pixelColor(119, 39), kBlue);
}

void tst_HoverButton::pictureIsCrispAtDoubleScale() {
    // One-device-pixel stripes survive only when the 2x picture is drawn 1:1 on a 2x surface.
    QPixmap stripes(240, 80);
    stripes.fill(kWhite);
    QPainter painter(&stripes);
    // Black on even device columns, white on odd ones, which is 120 x 40 in logical pixels at
    // ratio 2.
    for (int x = 0; x < stripes.width(); x += 2)
        painter.fillRect(x, 0, 1, stripes.height(), Qt::black);
    painter.end();
    stripes.setDevicePixelRatio(2.0);
    button_->setPicture(stripes);

    // A 2x surface of the same 240 x 80 device pixels: any scaling or smoothing of the picture
    // would blur neighbouring stripes into grey.
    QImage surface(240, 80, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(2.0);
    surface.fill(Qt::gray);
    button_->render(&surface);
    // Row 40 is the middle row in device pixels; columns from both edges and the middle are
    // checked.
    for (int x : {0, 2, 100, 238})
        QCOMPARE(surface.pixelColor(x, 40), QColor(Qt::black));
    for (int x : {1, 3, 101, 239})
        QCOMPARE(surface.pixelColor(x, 40), kWhite);
}

void tst_HoverButton::sizeHints() {
    button_->setText(u"Vertrag erstellen"_s);
    // The size of the text alone; the hint must add padding both across and down.
    const QSize textSize = button_->fontMetrics().size(0, button_->text());
    const QSize captionHint = button_->sizeHint();
    QVERIFY(captionHint.width() > textSize.width());
    QVERIFY(captionHint.height() > textSize.height());

    button_->setText(u"Vertrag erstellen und drucken"_s);
    // A longer caption must give a wider hint.
    QVERIFY(button_->sizeHint().width() > captionHint.width());

    button_->setPicture(picture2x(kGreen, QSize(100, 30)));
    // With a picture the hint is its logical size: 200 x 60 device pixels at ratio 2 give 100 x
    // 30, regardless of the caption.
    QCOMPARE(button_->sizeHint(), QSize(100, 30));
}

void tst_HoverButton::accessibility() {
    button_->setText(u"&Weiter"_s);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button_);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    // The accessible name is the caption without its mnemonic mark.
    QCOMPARE(iface->text(QAccessible::Name), u"Weiter"_s);
    button_->setAccessibleName(u"Zur nächsten Seite"_s);
    // An accessible name that has been set takes the place of the caption.
    QCOMPARE(iface->text(QAccessible::Name), u"Zur nächsten Seite"_s);
    QVERIFY(iface->state().focusable);

    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicks(button_, &HoverButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_COMPARE keeps running the event loop, in case the press is delivered through it.
    QTRY_COMPARE(clicks.count(), 1);
}

void tst_HoverButton::mnemonicFocusesAndPresses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("presses");
    QTest::newRow("marked letter") << u"&Weiter"_s << int(Qt::Key_W) << true << true;
    QTest::newRow("marked letter inside") << u"Vorlage &laden"_s << int(Qt::Key_L) << true << true;
    QTest::newRow("other letter") << u"&Weiter"_s << int(Qt::Key_E) << true << false;
    // A hidden button must not react to its Alt letter.
    QTest::newRow("hidden button") << u"&Weiter"_s << int(Qt::Key_W) << false << false;
    // "&&" stands for one literal ampersand, so B is not marked and Alt+B presses nothing.
    QTest::newRow("doubled mark is no mark") << u"A&&B"_s << int(Qt::Key_B) << true << false;
}

void tst_HoverButton::mnemonicFocusesAndPresses() {
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(bool, shown);
    QFETCH(bool, presses);
    button_->setText(text);
    button_->setVisible(shown);
    QVERIFY(activate());
    QTRY_VERIFY(edit_->hasFocus());
    QSignalSpy clicks(button_, &HoverButton::clicked);
    // The field being left has lost the focus by the time the press arrives.
    bool editFocusedAtPress = true;
    // Records whether the edit still had the focus at the moment clicked is emitted.
    connect(button_, &HoverButton::clicked, this, [&] { editFocusedAtPress = edit_->hasFocus(); });
    // Alt plus the letter, sent through the window while the edit holds the focus.
    QTest::keyClick(window_->windowHandle(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(clicks.count(), presses ? 1 : 0);
    if (presses) {
        QVERIFY(!editFocusedAtPress);
        QVERIFY(button_->hasFocus());
    }
}

void tst_HoverButton::makePictureButtonLoadsPictures_data() {
    QTest::addColumn<bool>("normal");
    QTest::addColumn<bool>("hot");
    QTest::newRow("both") << true << true;
    QTest::newRow("normal only") << true << false;
    QTest::newRow("hot only") << false << true;
    QTest::newRow("none") << false << false;
}

void tst_HoverButton::makePictureButtonLoadsPictures() {
    QFETCH(bool, normal);
    QFETCH(bool, hot);
    test::TempFolders folders;
    QVERIFY(QDir().mkpath(folders.program() + u"/gfx/buttons"_s));
    const QString base = folders.program() + u"/gfx/buttons/weiter"_s;
    // Painted at 2x and marked so, as the build's button pictures are.
    const auto save = [](const QColor& colour, const QString& path) {
        // 160 x 60 pixels marked as 2x, which gives an 80 x 30 logical picture.
        QImage image(160, 60, QImage::Format_RGB32);
        image.fill(colour);
        QImageWriter writer(path, "PNG");
        // This text key in the PNG carries the picture's scale to the loader.
        writer.setText(QString::fromLatin1(kPictureScaleKey), QString::fromLatin1(kPictureScaleDouble));
        return writer.write(image);
    };
    if (normal)
        QVERIFY(save(kGreen, base + u".png"_s));
    if (hot)
        QVERIFY(save(kMagenta, base + u"-hot.png"_s));

    // Arguments: parent, object name, base name of the pictures under gfx/buttons, and the
    // caption.
    HoverButton* button = makePictureButton(window_.get(), u"cmdWeiter2"_s, u"weiter"_s, u"&Weiter"_s);
    QCOMPARE(button->parentWidget(), window_.get());
    QCOMPARE(button->objectName(), u"cmdWeiter2"_s);
    QCOMPARE(button->text(), u"&Weiter"_s);
    // The accessible name is the caption without its '&'.
    QCOMPARE(button->accessibleName(), u"Weiter"_s);
    // The tooltip names the Alt letter the picture cannot show to everybody.
    QCOMPARE(button->toolTip(), u"Weiter (Alt+W)"_s);
    // A hot picture is set only when its file exists.
    QCOMPARE(button->selPicture().isNull(), !hot);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, kWhite);
    palette.setColor(QPalette::ButtonText, kRed);
    button->setPalette(palette);
    QFont font = button->font();
    font.setPixelSize(20);
    font.setBold(true);
    button->setFont(font);
    // The geometry equals the picture's logical size, so 40,15 is the centre of the face.
    button->setGeometry(150, 20, 80, 30);
    button->show();

    const QImage image = shot(button);
    if (normal) {
        QCOMPARE(button->picture().devicePixelRatio(), 2.0);
        // The hint comes from the loaded picture: 160 x 60 at ratio 2.
        QCOMPARE(button->sizeHint(), QSize(80, 30));
        QCOMPARE(image.pixelColor(40, 15), kGreen);
        QCOMPARE(pixelsNear(image, kRed), 0);
    } else {
        // Never an invisible button: the caption stands in for the picture.
        QVERIFY(button->picture().isNull());
        QVERIFY(pixelsNear(image, kRed) > 20);
    }
}

QTEST_MAIN(tst_HoverButton)
#include "tst_HoverButton.moc"
