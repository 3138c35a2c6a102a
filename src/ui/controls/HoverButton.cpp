#include "ui/controls/HoverButton.h"

#include "ui/controls/ProgramPicture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcut>

namespace lemo {

const QString HoverButton::kInvalidButtonModeText = QStringLiteral("Invalid ButtonMode value (0 or 1 only)");

namespace {

constexpr qreal kDisabledOpacity = 0.4;
constexpr int kBorderWidth = 2;
constexpr QSize kCaptionPadding{24, 12};

// Screen readers see a push button named after its caption that can be pressed.
class HoverButtonAccessible : public QAccessibleWidget {
public:
    explicit HoverButtonAccessible(HoverButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? button()->caption() : name;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.hotTracked = button()->isHot();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    HoverButton* button() const { return static_cast<HoverButton*>(widget()); }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(HoverButton::staticMetaObject.className()) && object->isWidgetType())
        return new HoverButtonAccessible(static_cast<HoverButton*>(object));
    return nullptr;
}

int mouseButtonBits(Qt::MouseButtons buttons) {
    int bits = 0;
    if (buttons & Qt::LeftButton)
        bits |= HoverButton::LeftButton;
    if (buttons & Qt::RightButton)
        bits |= HoverButton::RightButton;
    if (buttons & Qt::MiddleButton)
        bits |= HoverButton::MiddleButton;
    return bits;
}

// Visible and not on its way out: a window being hidden takes the focus away before its children
// are told they are hidden.
bool stillShown(const QWidget* widget) {
    if (!widget->isVisible())
        return false;
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->isHidden())
            return false;
    return true;
}

bool isEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

HoverButton::HoverButton(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &QObject::objectNameChanged, this, [this] {
        if (!captionSet_)
            captionChanged();
    });
}

HoverButton::~HoverButton() = default;

QString HoverButton::caption() const {
    return captionSet_ ? caption_ : objectName();
}

void HoverButton::setCaption(const QString& caption) {
    caption_ = caption;
    captionSet_ = true;
    captionChanged();
}

void HoverButton::captionChanged() {
    updateGeometry();
    update();
    if (accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QColor HoverButton::backColor() const {
    return backColor_.isValid() ? backColor_ : palette().color(QPalette::Button);
}

void HoverButton::setBackColor(const QColor& colour) {
    backColor_ = colour;
    faceColor_ = colour;
    update();
}

QColor HoverButton::foreColor() const {
    return foreColor_.isValid() ? foreColor_ : palette().color(QPalette::WindowText);
}

void HoverButton::setForeColor(const QColor& colour) {
    foreColor_ = colour;
    captionColor_ = colour;
    update();
}

QColor HoverButton::borderHighLight() const {
    return borderHighLight_.isValid() ? borderHighLight_ : palette().color(QPalette::Light);
}

void HoverButton::setBorderHighLight(const QColor& colour) {
    borderHighLight_ = colour;
    redrawBorder();
}

QColor HoverButton::borderShadow() const {
    return borderShadow_.isValid() ? borderShadow_ : palette().color(QPalette::Shadow);
}

void HoverButton::setBorderShadow(const QColor& colour) {
    borderShadow_ = colour;
    redrawBorder();
}

void HoverButton::setBorderStyle(int style) {
    borderStyle_ = style;
    redrawBorder();
}

void HoverButton::redrawBorder() {
    switch (borderStyle_) {
    case 0:
        borderShown_ = false;
        break;
    case 1:
        borderShown_ = true;
        lowerEdges_ = borderShadow();
        upperEdges_ = borderHighLight();
        break;
    case 2:
        borderShown_ = true;
        lowerEdges_ = borderHighLight();
        upperEdges_ = borderShadow();
        break;
    default:
        return;
    }
    update();
}

bool HoverButton::setButtonMode(int mode) {
    if (mode != ColourMode && mode != PictureMode)
        return false;
    buttonMode_ = mode;
    updateGeometry();
    update();
    return true;
}

void HoverButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    facePicture_ = picture;
    setButtonMode(picture.isNull() ? ColourMode : PictureMode);
}

QColor HoverButton::currentFaceColor() const {
    return faceColor_.isValid() ? faceColor_ : palette().color(QPalette::Button);
}

QColor HoverButton::currentCaptionColor() const {
    return captionColor_.isValid() ? captionColor_ : palette().color(QPalette::WindowText);
}

void HoverButton::enterHot() {
    hot_ = true;
    if (buttonMode_ == PictureMode) {
        facePicture_ = selPicture_.isNull() ? picture_ : selPicture_;
    } else {
        faceColor_ = selBackColor_;
        captionColor_ = selFontColor_;
    }
    update();
    emit StatusChanged(1);
}

void HoverButton::leaveHot() {
    hot_ = false;
    // Everything goes back, so a mode switch while hot leaves nothing of the hot look behind.
    facePicture_ = picture_;
    faceColor_ = backColor_;
    captionColor_ = foreColor_;
    update();
    emit StatusChanged(0);
}

void HoverButton::click() {
    if (isEnabled())
        emit Click();
}

QSize HoverButton::sizeHint() const {
    if (buttonMode_ == PictureMode && !picture_.isNull())
        return picture_.deviceIndependentSize().toSize();
    return fontMetrics().size(0, caption()) + kCaptionPadding;
}

QSize HoverButton::minimumSizeHint() const {
    if (buttonMode_ == PictureMode)
        return {};
    return fontMetrics().size(0, caption()) + QSize(2 * kBorderWidth, 2 * kBorderWidth);
}

const QPixmap& HoverButton::scaledFacePicture(QSize target, qreal ratio) {
    if (facePicture_.size() == target)
        return facePicture_;
    if (scaledPicture_.isNull() || scaledPicture_.size() != target ||
        scaledPicture_.devicePixelRatio() != ratio || scaledFrom_ != facePicture_.cacheKey()) {
        scaledPicture_ = facePicture_.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaledPicture_.setDevicePixelRatio(ratio);
        scaledFrom_ = facePicture_.cacheKey();
    }
    return scaledPicture_;
}

void HoverButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, currentFaceColor());

    // Disabled buttons show their picture or caption faded into the face.
    if (!isEnabled())
        painter.setOpacity(kDisabledOpacity);
    if (buttonMode_ == PictureMode) {
        if (!facePicture_.isNull() && !face.isEmpty()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // Scaled to the pixels actually covered, which on a high-density screen (or when
            // rendered into a 2x image) are more than the logical size.
            const QSize target = painter.deviceTransform().mapRect(QRectF(face)).size().toSize();
            const qreal ratio = qreal(target.width()) / face.width();
            painter.drawPixmap(face, scaledFacePicture(target, ratio));
        }
    } else {
        painter.setPen(currentCaptionColor());
        painter.setFont(font());
        painter.drawText(face, Qt::AlignCenter, caption());
    }
    painter.setOpacity(1.0);

    if (borderShown_) {
        const int w = face.width();
        const int h = face.height();
        painter.fillRect(0, 0, w, kBorderWidth, upperEdges_);
        painter.fillRect(0, 0, kBorderWidth, h, upperEdges_);
        painter.fillRect(0, h - kBorderWidth, w, kBorderWidth, lowerEdges_);
        painter.fillRect(w - kBorderWidth, 0, kBorderWidth, h, lowerEdges_);
    }
}

void HoverButton::enterEvent(QEnterEvent* event) {
    pointerInside_ = true;
    if (!hot_ && isEnabled())
        enterHot();
    QWidget::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent* event) {
    pointerInside_ = false;
    if (hot_ && !hasFocus())
        leaveHot();
    QWidget::leaveEvent(event);
}

void HoverButton::focusInEvent(QFocusEvent* event) {
    if (!hot_)
        enterHot();
    QWidget::focusInEvent(event);
}

void HoverButton::focusOutEvent(QFocusEvent* event) {
    // As if hover tracking had been suspended while focused: leave, and come straight back when
    // the pointer is still over the button.
    if (hot_)
        leaveHot();
    if (pointerInside_ && isEnabled() && stillShown(this) && !hot_)
        enterHot();
    QWidget::focusOutEvent(event);
}

void HoverButton::hideEvent(QHideEvent* event) {
    pointerInside_ = false;
    leftPressed_ = false;
    if (hot_)
        leaveHot();
    QWidget::hideEvent(event);
}

void HoverButton::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::EnabledChange:
        leftPressed_ = false;
        if (!isEnabled() && hot_)
            leaveHot();
        else if (isEnabled() && !hot_ && (pointerInside_ || hasFocus()))
            enterHot();
        update();
        break;
    case QEvent::PaletteChange:
        redrawBorder();
        update();
        break;
    case QEvent::FontChange:
        updateGeometry();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

int HoverButton::shiftState(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= ShiftMask;
    if (modifiers & Qt::ControlModifier)
        bits |= CtrlMask;
    if (modifiers & Qt::AltModifier)
        bits |= AltMask;
    return bits;
}

int HoverButton::virtualKeyCode(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 0x70 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Shift:
        return 0x10;
    case Qt::Key_Control:
        return 0x11;
    case Qt::Key_Alt:
        return 0x12;
    case Qt::Key_Pause:
        return 0x13;
    case Qt::Key_CapsLock:
        return 0x14;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Print:
        return 0x2C;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    case Qt::Key_Menu:
        return 0x5D;
    default:
        return 0;
    }
}

void HoverButton::keyPressEvent(QKeyEvent* event) {
    const QPointer<HoverButton> self(this);
    emit KeyDown(virtualKeyCode(event->key()), shiftState(event->modifiers()));
    if (!self)
        return;

    const bool enter = isEnterKey(event->key());
    const bool presses = enter || event->key() == Qt::Key_Space;
    int charCode = 0;
    if (enter)
        charCode = 13;
    else if (!event->text().isEmpty())
        charCode = static_cast<int>(event->text().toUcs4().value(0));

    if (presses) {
        event->accept();
        emit Click();
        if (!self)
            return;
    }
    if (charCode != 0)
        emit KeyPress(charCode);
    // Keys the button does not press with stay available to the window (e.g. Escape in a dialog).
    if (!presses && self)
        event->ignore();
}

void HoverButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    const bool presses = isEnterKey(event->key()) || event->key() == Qt::Key_Space;
    emit KeyUp(virtualKeyCode(event->key()), shiftState(event->modifiers()));
    event->setAccepted(presses);
}

void HoverButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    const QPointF pos = event->position();
    emit MouseDown(mouseButtonBits(event->button()), shiftState(event->modifiers()), float(pos.x()),
                   float(pos.y()));
}

void HoverButton::mouseMoveEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    emit MouseMove(mouseButtonBits(event->buttons()), shiftState(event->modifiers()), float(pos.x()),
                   float(pos.y()));
}

void HoverButton::mouseReleaseEvent(QMouseEvent* event) {
    const QPointer<HoverButton> self(this);
    const QPointF pos = event->position();
    const bool clicked = event->button() == Qt::LeftButton && leftPressed_ && rect().contains(pos.toPoint());
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    emit MouseUp(mouseButtonBits(event->button()), shiftState(event->modifiers()), float(pos.x()),
                 float(pos.y()));
    if (clicked && self)
        emit Click();
}

void HoverButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is the double click itself: its release is no Click.
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = false;
        emit DblClick();
    } else {
        mousePressEvent(event);
    }
}

namespace {
// The text without its mnemonic marks ("&&" stands for one "&").
QString withoutMnemonic(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        plain += text.at(i);
    }
    return plain;
}
} // namespace

HoverButton* makePictureButton(QWidget* parent, const QString& objectName, const QString& pictureId,
                               const QString& accessibleText) {
    auto* button = new HoverButton(parent);
    button->setObjectName(objectName);
    const QString text = withoutMnemonic(accessibleText);
    button->setCaption(text);
    button->setAccessibleName(text);
    button->setToolTip(text);
    // Alt and the marked letter press the button; the shortcut only counts while the button is
    // visible, so each page's buttons answer on their own page alone. The button takes the focus
    // first, as a mouse press would, so the field being left reacts before the press.
    const QKeySequence mnemonic = QKeySequence::mnemonic(accessibleText);
    if (!mnemonic.isEmpty()) {
        auto* shortcut = new QShortcut(mnemonic, button);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        });
    }
    const QString base = QStringLiteral("gfx/buttons/") + pictureId;
    button->setSelPicture(programPicture(base + QStringLiteral("-hot.png")));
    button->setPicture(programPicture(base + QStringLiteral(".png")));
    return button;
}

} // namespace lemo
