#include "ui/controls/HoverButton.h"
#include "ui/controls/ProgramPicture.h"

#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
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
const QColor kYellow(255, 255, 128);

// Everything the button raises, in order, as readable lines.
class Recorder {
public:
    explicit Recorder(HoverButton* button) {
        const auto mouse = [this](const char* name) {
            return [this, name](int b, int s, float x, float y) {
                events << u"%1 %2 %3 %4 %5"_s.arg(QLatin1String(name))
                              .arg(b)
                              .arg(s)
                              .arg(double(x))
                              .arg(double(y));
            };
        };
        connections_ << QObject::connect(button, &HoverButton::Click, button,
                                         [this] { events << u"Click"_s; });
        connections_ << QObject::connect(button, &HoverButton::DblClick, button,
                                         [this] { events << u"DblClick"_s; });
        connections_ << QObject::connect(button, &HoverButton::KeyDown, button, [this](int k, int s) {
            events << u"KeyDown %1 %2"_s.arg(k).arg(s);
        });
        connections_ << QObject::connect(button, &HoverButton::KeyPress, button,
                                         [this](int c) { events << u"KeyPress %1"_s.arg(c); });
        connections_ << QObject::connect(button, &HoverButton::KeyUp, button,
                                         [this](int k, int s) { events << u"KeyUp %1 %2"_s.arg(k).arg(s); });
        connections_ << QObject::connect(button, &HoverButton::StatusChanged, button,
                                         [this](int s) { events << u"Status %1"_s.arg(s); });
        connections_ << QObject::connect(button, &HoverButton::MouseDown, button, mouse("MouseDown"));
        connections_ << QObject::connect(button, &HoverButton::MouseMove, button, mouse("MouseMove"));
        connections_ << QObject::connect(button, &HoverButton::MouseUp, button, mouse("MouseUp"));
    }
    ~Recorder() {
        for (const auto& c : connections_)
            QObject::disconnect(c);
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The events other than MouseMove, which arrive whenever the pointer moves.
    QStringList withoutMoves() const {
        QStringList out;
        for (const QString& e : events)
            if (!e.startsWith(u"MouseMove"_s))
                out << e;
        return out;
    }
    QStringList events;

private:
    QList<QMetaObject::Connection> connections_;
};

// Key presses that reach the watched window, i.e. that the focused child passed on.
class KeyWatcher : public QObject {
public:
    explicit KeyWatcher(QWidget* watched) { watched->installEventFilter(this); }
    QList<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
};

QImage shot(QWidget* widget) {
    return widget->grab().toImage();
}

QColor pixelAt(QWidget* widget, QPoint p) {
    const QImage image = shot(widget);
    return image.pixelColor((QPointF(p) * image.devicePixelRatio()).toPoint());
}

// Pixels within a small distance of colour: how much of a caption in that colour is visible.
int pixelsNear(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                    qAbs(c.blue() - colour.blue()) <
                40)
                ++count;
        }
    return count;
}

// A picture drawn at twice its size, as the shipped pictures are.
QPixmap picture2x(const QColor& colour, QSize logical = QSize(60, 20)) {
    QPixmap pixmap(logical * 2);
    pixmap.fill(colour);
    pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

QPixmap halvesPicture2x(const QColor& left, const QColor& right, QSize logical) {
    QPixmap pixmap(logical * 2);
    pixmap.fill(left);
    QPainter painter(&pixmap);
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

    void defaults();
    void captionFollowsObjectNameUntilSet();
    void pictureSwitchesModeAndCaption();
    void invalidButtonModeIsRefused_data();
    void invalidButtonModeIsRefused();
    void keysOnFocusedButton_data();
    void keysOnFocusedButton();
    void mouseButtons_data();
    void mouseButtons();
    void doubleClick();
    void pointerTogglesHotLookInColourMode();
    void pointerTogglesPictureInPictureMode_data();
    void pointerTogglesPictureInPictureMode();
    void focusedButtonStaysHot();
    void focusLossWithPointerInsideReentersHotState();
    void selBackColorWhileHotShowsAfterReentry();
    void hidingHotButtonLeavesHotStateOnce_data();
    void hidingHotButtonLeavesHotStateOnce();
    void disabledButtonIgnoresInput();
    void borderStyles_data();
    void borderStyles();
    void pictureFillsFace();
    void pictureIsCrispAtDoubleScale();
    void sizeHints();
    void accessibility();
    void virtualKeyCodes_data();
    void virtualKeyCodes();
    void makePictureButtonLoadsPictures_data();
    void makePictureButtonLoadsPictures();

private:
    void moveTo(QWidget* widget, QPoint p) {
        QTest::mouseMove(window_->windowHandle(), widget->mapTo(window_.get(), p));
    }
    void moveAway() { QTest::mouseMove(window_->windowHandle(), QPoint(290, 190)); }
    bool activate();

    std::unique_ptr<QWidget> window_;
    HoverButton* button_ = nullptr;
    QLineEdit* edit_ = nullptr;
};

void tst_HoverButton::init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(300, 200);
    button_ = new HoverButton(window_.get());
    button_->setObjectName(u"cmdWeiter"_s);
    button_->setGeometry(20, 20, 120, 40);
    QFont font = button_->font();
    font.setPixelSize(20);
    font.setBold(true);
    button_->setFont(font);
    button_->setBackColor(kWhite);
    button_->setForeColor(kRed);
    edit_ = new QLineEdit(window_.get());
    edit_->setGeometry(20, 120, 120, 24);
    // Otherwise the button, first in the tab order, takes the focus (and the hot look) on show.
    edit_->setFocus();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    moveAway();
}

void tst_HoverButton::cleanup() {
    window_.reset();
}

bool tst_HoverButton::activate() {
    window_->activateWindow();
    return QTest::qWaitForWindowActive(window_.get());
}

void tst_HoverButton::defaults() {
    HoverButton button;
    const QPalette palette = button.palette();
    QCOMPARE(button.buttonMode(), 0);
    QCOMPARE(button.borderStyle(), 0);
    QCOMPARE(button.backColor(), palette.color(QPalette::Button));
    QCOMPARE(button.foreColor(), palette.color(QPalette::WindowText));
    QCOMPARE(button.selBackColor(), QColor(255, 255, 128));
    QCOMPARE(button.selFontColor(), QColor(Qt::black));
    QCOMPARE(button.borderHighLight(), palette.color(QPalette::Light));
    QCOMPARE(button.borderShadow(), palette.color(QPalette::Shadow));
    QVERIFY(button.picture().isNull());
    QVERIFY(button.selPicture().isNull());
    QVERIFY(button.isEnabled());
    QVERIFY(!button.isHot());
    QVERIFY(button.captionVisible());
    QCOMPARE(button.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(button.currentFaceColor(), palette.color(QPalette::Button));
}

void tst_HoverButton::captionFollowsObjectNameUntilSet() {
    HoverButton button;
    QCOMPARE(button.caption(), QString());
    button.setObjectName(u"cmdZurueck"_s);
    QCOMPARE(button.caption(), u"cmdZurueck"_s);
    button.setCaption(u"Zurück"_s);
    button.setObjectName(u"cmdAnders"_s);
    QCOMPARE(button.caption(), u"Zurück"_s);
    // An explicitly empty caption stays empty.
    button.setCaption(QString());
    QCOMPARE(button.caption(), QString());
}

void tst_HoverButton::pictureSwitchesModeAndCaption() {
    button_->setCaption(u"Weiter"_s);
    QVERIFY(pixelsNear(shot(button_), kRed) > 20);

    button_->setPicture(picture2x(kGreen));
    QCOMPARE(button_->buttonMode(), 1);
    QVERIFY(!button_->captionVisible());
    QImage image = shot(button_);
    QCOMPARE(pixelsNear(image, kRed), 0);
    QCOMPARE(image.pixelColor(60, 20), kGreen);

    button_->setPicture(QPixmap());
    QCOMPARE(button_->buttonMode(), 0);
    QVERIFY(button_->captionVisible());
    image = shot(button_);
    QVERIFY(pixelsNear(image, kRed) > 20);
    QCOMPARE(image.pixelColor(3, 3), kWhite);
}

void tst_HoverButton::invalidButtonModeIsRefused_data() {
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<int>("value");
    QTest::newRow("colour mode, 2") << false << 2;
    QTest::newRow("colour mode, -1") << false << -1;
    QTest::newRow("picture mode, 2") << true << 2;
    QTest::newRow("picture mode, 256") << true << 256;
}

void tst_HoverButton::invalidButtonModeIsRefused() {
    QFETCH(bool, withPicture);
    QFETCH(int, value);
    button_->setCaption(u"Weiter"_s);
    if (withPicture)
        button_->setPicture(picture2x(kGreen));
    const int modeBefore = button_->buttonMode();
    const QImage before = shot(button_);

    QVERIFY(!button_->setButtonMode(value));
    QCOMPARE(HoverButton::kInvalidButtonModeText, u"Invalid ButtonMode value (0 or 1 only)"_s);
    QCOMPARE(button_->buttonMode(), modeBefore);
    QCOMPARE(button_->captionVisible(), !withPicture);
    QCOMPARE(shot(button_), before);

    // The valid values still work afterwards.
    QVERIFY(button_->setButtonMode(1 - modeBefore));
    QCOMPARE(button_->buttonMode(), 1 - modeBefore);
}

void tst_HoverButton::keysOnFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("passedOn");
    const Qt::KeyboardModifiers none;
    QTest::newRow("Return") << int(Qt::Key_Return) << u"\r"_s << none
                            << QStringList{u"KeyDown 13 0"_s, u"Click"_s, u"KeyPress 13"_s, u"KeyUp 13 0"_s}
                            << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << u"\r"_s
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << QStringList{u"KeyDown 13 0"_s, u"Click"_s, u"KeyPress 13"_s,
                                                 u"KeyUp 13 0"_s}
                                  << false;
    QTest::newRow("Enter without text")
        << int(Qt::Key_Return) << QString() << none
        << QStringList{u"KeyDown 13 0"_s, u"Click"_s, u"KeyPress 13"_s, u"KeyUp 13 0"_s} << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << u" "_s << none
                           << QStringList{u"KeyDown 32 0"_s, u"Click"_s, u"KeyPress 32"_s, u"KeyUp 32 0"_s}
                           << false;
    QTest::newRow("letter") << int(Qt::Key_A) << u"a"_s << none
                            << QStringList{u"KeyDown 65 0"_s, u"KeyPress 97"_s, u"KeyUp 65 0"_s} << true;
    // The modifier key itself comes first and last, as on a real keyboard.
    QTest::newRow("shifted letter") << int(Qt::Key_A) << u"A"_s << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                    << QStringList{u"KeyDown 16 1"_s, u"KeyDown 65 1"_s, u"KeyPress 65"_s,
                                                   u"KeyUp 65 1"_s, u"KeyUp 16 0"_s}
                                    << true;
    QTest::newRow("umlaut") << int(Qt::Key_Adiaeresis) << u"ä"_s << none
                            << QStringList{u"KeyDown 0 0"_s, u"KeyPress 228"_s, u"KeyUp 0 0"_s} << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << u"\x1b"_s << none
                            << QStringList{u"KeyDown 27 0"_s, u"KeyPress 27"_s, u"KeyUp 27 0"_s} << true;
    QTest::newRow("ctrl cursor key") << int(Qt::Key_Left) << QString()
                                     << Qt::KeyboardModifiers(Qt::ControlModifier)
                                     << QStringList{u"KeyDown 17 2"_s, u"KeyDown 37 2"_s, u"KeyUp 37 2"_s,
                                                    u"KeyUp 17 0"_s}
                                     << true;
}

void tst_HoverButton::keysOnFocusedButton() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, expected);
    QFETCH(bool, passedOn);
    QVERIFY(activate());
    button_->setFocus();
    QTRY_VERIFY(button_->hasFocus());
    Recorder recorder(button_);
    KeyWatcher watcher(window_.get());
    // Through the window, so the key reaches the button only because it has the focus.
    QTest::sendKeyEvent(QTest::Click, window_->windowHandle(), Qt::Key(key), text, modifiers);
    QCOMPARE(recorder.events, expected);
    QCOMPARE(watcher.keys.contains(key), passedOn);
}

void tst_HoverButton::mouseButtons_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("left click") << int(Qt::LeftButton) << Qt::KeyboardModifiers() << QPoint(30, 12)
                                << QStringList{u"MouseDown 1 0 30 12"_s, u"MouseUp 1 0 30 12"_s, u"Click"_s};
    QTest::newRow("shift left click")
        << int(Qt::LeftButton) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(30, 12)
        << QStringList{u"MouseDown 1 1 30 12"_s, u"MouseUp 1 1 30 12"_s, u"Click"_s};
    QTest::newRow("right click") << int(Qt::RightButton) << Qt::KeyboardModifiers() << QPoint(30, 12)
                                 << QStringList{u"MouseDown 2 0 30 12"_s, u"MouseUp 2 0 30 12"_s};
    QTest::newRow("released outside") << int(Qt::LeftButton) << Qt::KeyboardModifiers() << QPoint(150, 12)
                                      << QStringList{u"MouseDown 1 0 30 12"_s, u"MouseUp 1 0 150 12"_s};
}

void tst_HoverButton::mouseButtons() {
    QFETCH(int, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, releaseAt);
    QFETCH(QStringList, expected);
    Recorder recorder(button_);
    QWindow* window = window_->windowHandle();
    QTest::mousePress(window, Qt::MouseButton(button), modifiers,
                      button_->mapTo(window_.get(), QPoint(30, 12)));
    QTest::mouseRelease(window, Qt::MouseButton(button), modifiers, button_->mapTo(window_.get(), releaseAt));
    QCOMPARE(recorder.withoutMoves().filter(QRegularExpression(u"^(Mouse|Click)"_s)), expected);
}

void tst_HoverButton::doubleClick() {
    Recorder recorder(button_);
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {},
                       button_->mapTo(window_.get(), QPoint(5, 6)));
    const QStringList expected{u"MouseDown 1 0 5 6"_s, u"MouseUp 1 0 5 6"_s, u"Click"_s, u"DblClick"_s,
                               u"MouseUp 1 0 5 6"_s};
    QCOMPARE(recorder.withoutMoves().filter(QRegularExpression(u"^(Mouse|Click|DblClick)"_s)), expected);
}

void tst_HoverButton::pointerTogglesHotLookInColourMode() {
    button_->setCaption(u"Weiter"_s);
    button_->setSelFontColor(kBlue);
    QSignalSpy status(button_, &HoverButton::StatusChanged);

    moveTo(button_, QPoint(60, 20));
    QVERIFY(button_->isHot());
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), 1);
    QImage image = shot(button_);
    QCOMPARE(image.pixelColor(3, 3), kYellow);
    QVERIFY(pixelsNear(image, kBlue) > 20);
    QCOMPARE(pixelsNear(image, kRed), 0);

    // Moving about inside changes nothing.
    moveTo(button_, QPoint(100, 30));
    QCOMPARE(status.count(), 1);

    moveAway();
    QVERIFY(!button_->isHot());
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(1).at(0).toInt(), 0);
    image = shot(button_);
    QCOMPARE(image.pixelColor(3, 3), kWhite);
    QVERIFY(pixelsNear(image, kRed) > 20);
    QCOMPARE(pixelsNear(image, kBlue), 0);
}

void tst_HoverButton::pointerTogglesPictureInPictureMode_data() {
    QTest::addColumn<bool>("withSelPicture");
    QTest::addColumn<QColor>("hotColour");
    QTest::newRow("with hot picture") << true << kMagenta;
    QTest::newRow("without hot picture") << false << kGreen;
}

void tst_HoverButton::pointerTogglesPictureInPictureMode() {
    QFETCH(bool, withSelPicture);
    QFETCH(QColor, hotColour);
    button_->setPicture(picture2x(kGreen));
    if (withSelPicture)
        button_->setSelPicture(picture2x(kMagenta));
    QSignalSpy status(button_, &HoverButton::StatusChanged);

    moveTo(button_, QPoint(60, 20));
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), 1);
    QCOMPARE(pixelAt(button_, QPoint(60, 20)), hotColour);

    moveAway();
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(1).at(0).toInt(), 0);
    QCOMPARE(pixelAt(button_, QPoint(60, 20)), kGreen);
}

void tst_HoverButton::focusedButtonStaysHot() {
    QVERIFY(activate());
    QSignalSpy status(button_, &HoverButton::StatusChanged);
    button_->setFocus();
    QTRY_VERIFY(button_->hasFocus());
    QVERIFY(button_->isHot());
    QCOMPARE(status.count(), 1);
    QCOMPARE(pixelAt(button_, QPoint(3, 3)), kYellow);

    moveTo(button_, QPoint(60, 20));
    moveAway();
    QVERIFY(button_->isHot());
    QCOMPARE(status.count(), 1);
    QCOMPARE(pixelAt(button_, QPoint(3, 3)), kYellow);

    edit_->setFocus();
    QTRY_VERIFY(edit_->hasFocus());
    QVERIFY(!button_->isHot());
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(1).at(0).toInt(), 0);
    QCOMPARE(pixelAt(button_, QPoint(3, 3)), kWhite);

    // Tabbing onto the button is a focus change like any other.
    QTest::keyClick(window_->windowHandle(), Qt::Key_Tab);
    QTRY_VERIFY(button_->hasFocus());
    QVERIFY(button_->isHot());
    QCOMPARE(status.count(), 3);
}

void tst_HoverButton::focusLossWithPointerInsideReentersHotState() {
    QVERIFY(activate());
    button_->setFocus();
    QTRY_VERIFY(button_->hasFocus());
    moveTo(button_, QPoint(60, 20));
    button_->setSelBackColor(kGreen);
    QCOMPARE(pixelAt(button_, QPoint(3, 3)), kYellow);

    Recorder recorder(button_);
    edit_->setFocus();
    QTRY_VERIFY(edit_->hasFocus());
    QCOMPARE(recorder.events, (QStringList{u"Status 0"_s, u"Status 1"_s}));
    QVERIFY(button_->isHot());
    QCOMPARE(pixelAt(button_, QPoint(3, 3)), kGreen);

    moveAway();
    QVERIFY(!button_->isHot());
    QCOMPARE(recorder.events.last(), u"Status 0"_s);
}

void tst_HoverButton::selBackColorWhileHotShowsAfterReentry() {
    moveTo(button_, QPoint(60, 20));
    QCOMPARE(pixelAt(button_, QPoint(3, 3)), kYellow);
    button_->setSelBackColor(kGreen);
    QCOMPARE(button_->selBackColor(), kGreen);
    QCOMPARE(pixelAt(button_, QPoint(3, 3)), kYellow);
    moveAway();
    QCOMPARE(pixelAt(button_, QPoint(3, 3)), kWhite);
    moveTo(button_, QPoint(60, 20));
    QCOMPARE(pixelAt(button_, QPoint(3, 3)), kGreen);
}

void tst_HoverButton::hidingHotButtonLeavesHotStateOnce_data() {
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("wholeWindow");
    QTest::newRow("button hidden") << false << false;
    QTest::newRow("window hidden") << false << true;
    QTest::newRow("focused button hidden") << true << false;
    QTest::newRow("focused button's window hidden") << true << true;
}

void tst_HoverButton::hidingHotButtonLeavesHotStateOnce() {
    QFETCH(bool, focused);
    QFETCH(bool, wholeWindow);
    if (focused) {
        QVERIFY(activate());
        button_->setFocus();
        QTRY_VERIFY(button_->hasFocus());
    }
    moveTo(button_, QPoint(60, 20));
    QVERIFY(button_->isHot());
    QSignalSpy status(button_, &HoverButton::StatusChanged);
    if (wholeWindow)
        window_->hide();
    else
        button_->hide();
    QCoreApplication::processEvents();
    QVERIFY(!button_->isHot());
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), 0);
}

void tst_HoverButton::disabledButtonIgnoresInput() {
    button_->setPicture(picture2x(kGreen));
    QVERIFY(activate());
    button_->setFocus();
    QTRY_VERIFY(button_->isHot());

    QSignalSpy status(button_, &HoverButton::StatusChanged);
    button_->setEnabled(false);
    QVERIFY(!button_->isHot());
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), 0);
    // Faded into the white face.
    const QColor faded = pixelAt(button_, QPoint(60, 20));
    QVERIFY2(faded.red() > 100 && faded.blue() > 100, qPrintable(faded.name()));

    Recorder recorder(button_);
    QWindow* window = window_->windowHandle();
    moveTo(button_, QPoint(60, 20));
    QTest::mouseClick(window, Qt::LeftButton, {}, button_->mapTo(window_.get(), QPoint(60, 20)));
    QTest::mouseDClick(window, Qt::LeftButton, {}, button_->mapTo(window_.get(), QPoint(60, 20)));
    QTest::keyClick(window, Qt::Key_Return);
    button_->click();
    QVERIFY(!button_->isHot());
    QCOMPARE(recorder.events, QStringList());

    // Enabled again under the pointer: hot at once, and clickable.
    button_->setEnabled(true);
    QVERIFY(button_->isHot());
    QTest::mouseClick(window, Qt::LeftButton, {}, button_->mapTo(window_.get(), QPoint(60, 20)));
    QVERIFY(recorder.events.contains(u"Click"_s));
}

void tst_HoverButton::borderStyles_data() {
    QTest::addColumn<QList<int>>("styles");
    QTest::addColumn<QColor>("upper"); // top and left edges
    QTest::addColumn<QColor>("lower"); // bottom and right edges
    QTest::newRow("none") << QList<int>{0} << kWhite << kWhite;
    QTest::newRow("1") << QList<int>{1} << kGreen << kBlue;
    QTest::newRow("2") << QList<int>{2} << kBlue << kGreen;
    QTest::newRow("1 then 0") << QList<int>{1, 0} << kWhite << kWhite;
    QTest::newRow("2 then 7 keeps 2") << QList<int>{2, 7} << kBlue << kGreen;
    QTest::newRow("0 then -1 keeps 0") << QList<int>{0, -1} << kWhite << kWhite;
}

void tst_HoverButton::borderStyles() {
    QFETCH(QList<int>, styles);
    QFETCH(QColor, upper);
    QFETCH(QColor, lower);
    button_->setCaption(QString());
    button_->setBorderHighLight(kGreen);
    button_->setBorderShadow(kBlue);
    for (int style : styles)
        button_->setBorderStyle(style);
    QCOMPARE(button_->borderStyle(), styles.last());

    const QImage image = shot(button_);
    const int w = image.width();
    const int h = image.height();
    QCOMPARE(image.pixelColor(w / 2, 0), upper);
    QCOMPARE(image.pixelColor(w / 2, 1), upper);
    QCOMPARE(image.pixelColor(0, h / 2), upper);
    QCOMPARE(image.pixelColor(1, h / 2), upper);
    QCOMPARE(image.pixelColor(w / 2, h - 1), lower);
    QCOMPARE(image.pixelColor(w / 2, h - 2), lower);
    QCOMPARE(image.pixelColor(w - 1, h / 2), lower);
    QCOMPARE(image.pixelColor(w - 2, h / 2), lower);
    // Two pixels wide, the face inside.
    QCOMPARE(image.pixelColor(w / 2, 2), kWhite);
    QCOMPARE(image.pixelColor(w - 3, h / 2), kWhite);
}

void tst_HoverButton::pictureFillsFace() {
    // 60 x 20 picture on a 120 x 40 button: stretched over the whole face.
    button_->setPicture(halvesPicture2x(kRed, kBlue, QSize(60, 20)));
    const QImage image = shot(button_);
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
    for (int x = 0; x < stripes.width(); x += 2)
        painter.fillRect(x, 0, 1, stripes.height(), Qt::black);
    painter.end();
    stripes.setDevicePixelRatio(2.0);
    button_->setPicture(stripes);

    QImage surface(240, 80, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(2.0);
    surface.fill(Qt::gray);
    button_->render(&surface);
    for (int x : {0, 2, 100, 238})
        QCOMPARE(surface.pixelColor(x, 40), QColor(Qt::black));
    for (int x : {1, 3, 101, 239})
        QCOMPARE(surface.pixelColor(x, 40), kWhite);
}

void tst_HoverButton::sizeHints() {
    button_->setCaption(u"Vertrag erstellen"_s);
    const QSize textSize = button_->fontMetrics().size(0, button_->caption());
    const QSize colourHint = button_->sizeHint();
    QVERIFY(colourHint.width() > textSize.width());
    QVERIFY(colourHint.height() > textSize.height());

    button_->setCaption(u"Vertrag erstellen und drucken"_s);
    QVERIFY(button_->sizeHint().width() > colourHint.width());

    button_->setPicture(picture2x(kGreen, QSize(100, 30)));
    QCOMPARE(button_->sizeHint(), QSize(100, 30));
}

void tst_HoverButton::accessibility() {
    button_->setCaption(u"Weiter"_s);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button_);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), u"Weiter"_s);
    button_->setAccessibleName(u"Zur nächsten Seite"_s);
    QCOMPARE(iface->text(QAccessible::Name), u"Zur nächsten Seite"_s);
    QVERIFY(iface->state().focusable);

    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicks(button_, &HoverButton::Click);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 1);
}

void tst_HoverButton::virtualKeyCodes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::newRow("A") << int(Qt::Key_A) << 65;
    QTest::newRow("Z") << int(Qt::Key_Z) << 90;
    QTest::newRow("0") << int(Qt::Key_0) << 48;
    QTest::newRow("9") << int(Qt::Key_9) << 57;
    QTest::newRow("Return") << int(Qt::Key_Return) << 13;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 13;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 27;
    QTest::newRow("Space") << int(Qt::Key_Space) << 32;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 9;
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << 9;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 8;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 46;
    QTest::newRow("Down") << int(Qt::Key_Down) << 40;
    QTest::newRow("F1") << int(Qt::Key_F1) << 112;
    QTest::newRow("F12") << int(Qt::Key_F12) << 123;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << 16;
    QTest::newRow("umlaut") << int(Qt::Key_Adiaeresis) << 0;
    QTest::newRow("comma") << int(Qt::Key_Comma) << 0;
}

void tst_HoverButton::virtualKeyCodes() {
    QFETCH(int, key);
    QFETCH(int, code);
    QCOMPARE(HoverButton::virtualKeyCode(key), code);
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
        QImage image(160, 60, QImage::Format_RGB32);
        image.fill(colour);
        QImageWriter writer(path, "PNG");
        writer.setText(QString::fromLatin1(kPictureScaleKey), QString::fromLatin1(kPictureScaleDouble));
        return writer.write(image);
    };
    if (normal)
        QVERIFY(save(kGreen, base + u".png"_s));
    if (hot)
        QVERIFY(save(kMagenta, base + u"-hot.png"_s));

    HoverButton* button = makePictureButton(window_.get(), u"cmdWeiter2"_s, u"weiter"_s, u"Weiter"_s);
    QCOMPARE(button->parentWidget(), window_.get());
    QCOMPARE(button->objectName(), u"cmdWeiter2"_s);
    QCOMPARE(button->caption(), u"Weiter"_s);
    QCOMPARE(button->accessibleName(), u"Weiter"_s);
    QCOMPARE(button->toolTip(), u"Weiter"_s);
    QCOMPARE(button->selPicture().isNull(), !hot);
    button->setForeColor(kRed);
    button->setBackColor(kWhite);
    QFont font = button->font();
    font.setPixelSize(20);
    font.setBold(true);
    button->setFont(font);
    button->setGeometry(150, 20, 80, 30);
    button->show();

    const QImage image = shot(button);
    if (normal) {
        QCOMPARE(button->buttonMode(), 1);
        QCOMPARE(button->picture().devicePixelRatio(), 2.0);
        QCOMPARE(button->sizeHint(), QSize(80, 30));
        QCOMPARE(image.pixelColor(40, 15), kGreen);
        QCOMPARE(pixelsNear(image, kRed), 0);
    } else {
        // Never an invisible button: the caption stands in for the picture.
        QCOMPARE(button->buttonMode(), 0);
        QVERIFY(button->captionVisible());
        QVERIFY(pixelsNear(image, kRed) > 20);
    }
}

QTEST_MAIN(tst_HoverButton)
#include "tst_HoverButton.moc"
