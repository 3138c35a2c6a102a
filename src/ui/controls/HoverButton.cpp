#include "ui/controls/HoverButton.h"

#include "ui/controls/ProgramPicture.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QRegularExpression>
#include <QShortcutEvent>
#include <QStyle>
#include <utility>

namespace lemo {

namespace {

constexpr qreal kDisabledOpacity = 0.4;
constexpr QSize kCaptionPadding{24, 12};
constexpr QSize kCaptionMinimumPadding{4, 4};
// The hot look of a button without picture: light yellow face, black caption.
const QColor kHotFace{255, 255, 128};
const QColor kHotCaption{Qt::black};
// Dark blue: at least 3:1 against the window, the white and the light yellow faces.
const QColor kFocusFrame{0x1F, 0x4E, 0x79};

} // namespace

HoverButton::HoverButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HoverButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    updateGeometry();
    update();
}

void HoverButton::setSelPicture(const QPixmap& picture) {
    selSource_ = nullptr;
    selPicture_ = picture;
    update();
}

void HoverButton::setSelPictureSource(std::function<QPixmap()> source) {
    selPicture_ = QPixmap();
    selSource_ = std::move(source);
    update();
}

QPixmap HoverButton::selPicture() const {
    if (const std::function<QPixmap()> source = std::exchange(selSource_, nullptr))
        selPicture_ = source();
    return selPicture_;
}

bool HoverButton::isHot() const {
    return isEnabled() && (hasFocus() || underMouse());
}

QSize HoverButton::sizeHint() const {
    if (!picture_.isNull())
        return picture_.deviceIndependentSize().toSize();
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + kCaptionPadding;
}

QSize HoverButton::minimumSizeHint() const {
    if (!picture_.isNull())
        return {};
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + kCaptionMinimumPadding;
}

bool HoverButton::event(QEvent* event) {
    // Alt and the marked letter: the button takes the focus first, as a mouse press would, so the
    // field being left reacts before the press.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
    return QAbstractButton::event(event);
}

const QPixmap& HoverButton::scaledFacePicture(const QPixmap& face, QSize target, qreal ratio) {
    if (face.size() == target)
        return face;
    if (scaledPicture_.isNull() || scaledPicture_.size() != target ||
        scaledPicture_.devicePixelRatio() != ratio || scaledFrom_ != face.cacheKey()) {
        scaledPicture_ = face.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaledPicture_.setDevicePixelRatio(ratio);
        scaledFrom_ = face.cacheKey();
    }
    return scaledPicture_;
}

void HoverButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect face = rect();
    const bool hot = isHot();
    painter.fillRect(face, hot && picture_.isNull() ? kHotFace : palette().color(QPalette::Button));

    // Disabled buttons show their picture or caption faded into the face.
    if (!isEnabled())
        painter.setOpacity(kDisabledOpacity);
    if (!picture_.isNull()) {
        const QPixmap hotPicture = hot ? selPicture() : QPixmap();
        const QPixmap& shown = !hotPicture.isNull() ? hotPicture : picture_;
        if (!face.isEmpty()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // Scaled to the pixels actually covered, which on a high-density screen (or when
            // rendered into a 2x image) are more than the logical size.
            const QSize target = painter.deviceTransform().mapRect(QRectF(face)).size().toSize();
            const qreal ratio = qreal(target.width()) / face.width();
            painter.drawPixmap(face, scaledFacePicture(shown, target, ratio));
        }
    } else {
        const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)
                                 ? Qt::TextShowMnemonic
                                 : Qt::TextHideMnemonic;
        painter.setPen(hot ? kHotCaption : palette().color(QPalette::ButtonText));
        painter.drawText(face, Qt::AlignCenter | mnemonic, text());
    }
    if (hasFocus()) {
        // A frame the keyboard's position is seen by, whatever the picture's colours.
        painter.setOpacity(1.0);
        painter.setPen(QPen(kFocusFrame, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(face).adjusted(1, 1, -1, -1));
    }
}

void HoverButton::enterEvent(QEnterEvent* event) {
    update();
    QAbstractButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent* event) {
    update();
    QAbstractButton::leaveEvent(event);
}

void HoverButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        break;
    case Qt::Key_Space:
        QAbstractButton::keyPressEvent(event);
        break;
    default:
        // Cursor keys too: they belong to the window, not to a walk between buttons.
        event->ignore();
    }
}

void HoverButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click presses nothing.
    event->accept();
}

HoverButton* makePictureButton(QWidget* parent, const QString& objectName, const QString& pictureId,
                               const QString& text) {
    auto* button = new HoverButton(parent);
    button->setObjectName(objectName);
    button->setText(text);
    const QString plain = QString(text).remove(QRegularExpression(QStringLiteral("&(?!&)")));
    button->setAccessibleName(plain);
    // The picture's caption cannot show the marked letter to everybody: the tooltip names it.
    const QKeySequence key = QKeySequence::mnemonic(text);
    button->setToolTip(
        key.isEmpty() ? plain : plain + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + u')');
    const QString base = QStringLiteral("gfx/buttons/") + pictureId;
    // Most buttons are never hot in a run: their hot picture waits until one is.
    button->setSelPictureSource([hot = base + QStringLiteral("-hot.png")] { return programPicture(hot); });
    button->setPicture(programPicture(base + QStringLiteral(".png")));
    return button;
}

} // namespace lemo
