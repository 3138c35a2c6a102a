/*
 * Paints form field values, given in points, onto any paint device by scaling points with the
 * device's vertical resolution over 72. paintFieldValues hands each field of the requested page to
 * a ValuePainter, which writes text for text fields and draws a cross or a dot for a chosen box or
 * option. Text is measured with the device's own font metrics, so each device fits the value at
 * its own resolution. The caller's painter state is saved before the page and restored after it.
 */
#include "print/FormValues.h"

#include <algorithm>
#include <cmath>
#include <QFontMetricsF>
#include <QPainter>

namespace lemo::print {

namespace {

// Sizes in points: the starting size, the smallest size before wrapping, and the step by which
// sizes shrink, so every chosen size is a whole number of quarter points.
constexpr qreal kValueSize = 9;
constexpr qreal kSmallestOneLineSize = 6;
constexpr qreal kSizeStep = 0.25;

class ValuePainter {
public:
    // scale_ turns points into device units: at 300 dpi one point is 300/72 ≈ 4.17 units, and at
    // 72 dpi it is exactly one.
    ValuePainter(QPainter& painter, QPaintDevice& device)
        : device_(device), painter_(painter), family_(formFontFamily()), scale_(device.logicalDpiY() / 72.0) {
    }

    void paint(const FormField& field, const QString& value) {
        if (field.kind == FieldKind::Text) {
            if (!value.isEmpty())
                text(field.rect, value);
        } else if (!value.isEmpty() && value == field.state && value != QStringLiteral("Off")) {
            if (field.kind == FieldKind::RadioButton)
                dot(field.rect);
            else
                cross(field.rect);
        }
    }

private:
    void text(const QRectF& rect, const QString& value) {
        // Line breaks typed into a one-line field print as blanks.
        QString shown = value;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
        // Inset 2.5 points on the left and right and 0.5 points at the bottom, so the text keeps
        // clear of the field's border.
        const QRectF inner = rect.adjusted(2.5, 0, -2.5, -0.5);
        // A value is never cut: it shrinks to the smallest readable size on one line, then wraps
        // onto two lines at the size that lets both fit the box.
        qreal size = kValueSize;
        const qreal fullWidth = width(shown, kValueSize);
        if (fullWidth > inner.width()) // text width grows with the size: one step near the size that fits
            size = std::max(kSmallestOneLineSize, quarterPoints(kValueSize * inner.width() / fullWidth));
        while (size > kSmallestOneLineSize && width(shown, size) > inner.width())
            size -= kSizeStep;
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        // Still too wide at 6 points: the text wraps, and the size keeps shrinking below 6 until
        // the wrapped block fits both the width and the height. The loop stops above one step, so
        // the size never reaches zero.
        if (width(shown, size) > inner.width()) {
            flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
            while (size > kSizeStep && !fitsWrapped(shown, size, inner.size()))
                size -= kSizeStep;
        }
        painter_.setFont(formFont(family_, size));
        painter_.setPen(palette_.value);
        painter_.drawText(device(inner), flags, shown);
    }

    // Rounds down, so the estimate never starts above the quotient: 6.9 becomes 6.75.
    static qreal quarterPoints(qreal size) { return std::floor(size / kSizeStep) * kSizeStep; }

    // Whole words on as many lines as the box's height holds.
    bool fitsWrapped(const QString& text, qreal size, const QSizeF& box) const {
        // The metrics belong to the device, so the box is scaled up to device units before it is
        // compared.
        const QRectF used = QFontMetricsF(formFont(family_, size), &device_)
                                .boundingRect(QRectF(QPointF(), box * scale_), Qt::TextWordWrap, text);
        return used.width() <= box.width() * scale_ && used.height() <= box.height() * scale_;
    }

    void dot(const QRectF& rect) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(palette_.value);
        painter_.drawEllipse(device(rect.adjusted(2, 2, -2, -2)));
        // The brush is reset so that later text and crosses are not filled.
        painter_.setBrush(Qt::NoBrush);
    }

    void cross(const QRectF& rect) {
        painter_.setPen(QPen(palette_.value, 1.1 * scale_, Qt::SolidLine, Qt::RoundCap));
        const QRectF m = rect.adjusted(1.8, 1.8, -1.8, -1.8);
        painter_.drawLine(device(m.topLeft()), device(m.bottomRight()));
        painter_.drawLine(device(m.topRight()), device(m.bottomLeft()));
    }

    qreal width(const QString& text, qreal size) const {
        // Measured in device units so the device's own metrics apply, then divided back into
        // points to compare with the field rectangles.
        return QFontMetricsF(formFont(family_, size), &device_).horizontalAdvance(text) / scale_;
    }
    QRectF device(const QRectF& points) const {
        return QRectF(points.topLeft() * scale_, points.size() * scale_);
    }
    QPointF device(const QPointF& points) const { return points * scale_; }

    QPaintDevice& device_;
    QPainter& painter_;
    QString family_;
    Palette palette_;
    qreal scale_;
};

} // namespace

void paintFieldValues(QPainter& painter, QPaintDevice& device, const QList<FormField>& fields,
                      const FieldValues& values, int page) {
    // save and restore keep the render hint, font, pen and brush set for these fields out of the
    // caller's later painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    ValuePainter shown(painter, device);
    for (const FormField& field : fields) {
        if (field.page == page)
            shown.paint(field, values.value(field.name));
    }
    painter.restore();
}

} // namespace lemo::print
