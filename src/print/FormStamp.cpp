#include "print/FormStamp.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cmath>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

namespace lemo::print {

namespace {

using Obj = QPDFObjectHandle;

constexpr qreal kValueSize = 9;
constexpr qreal kSmallestOneLineSize = 6;
constexpr qreal kSizeStep = 0.25;
constexpr int kRadioFlag = 1 << 15;

// --- The fields of the form ----------------------------------------------------------------

QString pdfText(Obj string) {
    return QString::fromStdString(string.getUTF8Value());
}

// The on state of a box or button: its normal appearance other than /Off.
QString onState(Obj widget) {
    Obj normal = widget.getKey("/AP").getKey("/N");
    if (!normal.isDictionary())
        return {};
    for (const std::string& key : normal.getKeys()) {
        if (key != "/Off")
            return QString::fromStdString(key.substr(1));
    }
    return {};
}

void collectWidgets(QPDFPageObjectHelper& page, int index, QList<FormField>& fields) {
    const Obj::Rectangle box = page.getMediaBox().getArrayAsRectangle();
    for (QPDFAnnotationObjectHelper& annotation : page.getAnnotations("/Widget")) {
        Obj widget = annotation.getObjectHandle();
        // A radio button's name, type and flags are its group's.
        Obj field = widget.getKey("/T").isString() ? widget : widget.getKey("/Parent");
        if (!field.isDictionary() || !field.getKey("/T").isString() || !field.getKey("/FT").isName())
            continue;
        FormField f{pdfText(field.getKey("/T")), FieldKind::Text, {}, {}, index, {}};
        const std::string type = field.getKey("/FT").getName();
        if (type == "/Btn") {
            Obj flags = field.getKey("/Ff");
            const bool radio = flags.isInteger() && (flags.getIntValue() & kRadioFlag) != 0;
            f.kind = radio ? FieldKind::RadioButton : FieldKind::CheckBox;
            f.state = onState(widget);
        } else if (type != "/Tx") {
            continue;
        }
        const Obj::Rectangle r = annotation.getRect();
        f.rect = QRectF(std::min(r.llx, r.urx) - box.llx, box.ury - std::max(r.lly, r.ury),
                        std::abs(r.urx - r.llx), std::abs(r.ury - r.lly));
        fields.append(f);
    }
}

QList<FormField> fieldsOf(std::vector<QPDFPageObjectHelper>& pages) {
    QList<FormField> fields;
    for (size_t i = 0; i < pages.size(); ++i)
        collectWidgets(pages[i], int(i), fields);
    return fields;
}

// The pages of a form; a file without any is no form.
std::vector<QPDFPageObjectHelper> formPages(QPDF& pdf, const QByteArray& bytes) {
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("form", bytes.constData(), size_t(bytes.size()));
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (pages.empty())
        throw std::runtime_error("form without pages");
    return pages;
}

// --- The values, painted ---------------------------------------------------------------------

class ValuePainter {
public:
    explicit ValuePainter(QPdfWriter& writer)
        : writer_(writer), painter_(&writer), family_(formFontFamily()), scale_(writer.resolution() / 72.0) {
        painter_.setRenderHint(QPainter::Antialiasing);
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
        if (width(shown, size) > inner.width()) {
            flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
            while (size > kSizeStep && !fitsWrapped(shown, size, inner.size()))
                size -= kSizeStep;
        }
        painter_.setFont(formFont(family_, size));
        painter_.setPen(palette_.value);
        painter_.drawText(device(inner), flags, shown);
    }

    static qreal quarterPoints(qreal size) { return std::floor(size / kSizeStep) * kSizeStep; }

    // Whole words on as many lines as the box's height holds.
    bool fitsWrapped(const QString& text, qreal size, const QSizeF& box) const {
        const QRectF used = QFontMetricsF(formFont(family_, size), &writer_)
                                .boundingRect(QRectF(QPointF(), box * scale_), Qt::TextWordWrap, text);
        return used.width() <= box.width() * scale_ && used.height() <= box.height() * scale_;
    }

    void dot(const QRectF& rect) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(palette_.value);
        painter_.drawEllipse(device(rect.adjusted(2, 2, -2, -2)));
        painter_.setBrush(Qt::NoBrush);
    }

    void cross(const QRectF& rect) {
        painter_.setPen(QPen(palette_.value, 1.1 * scale_, Qt::SolidLine, Qt::RoundCap));
        const QRectF m = rect.adjusted(1.8, 1.8, -1.8, -1.8);
        painter_.drawLine(device(m.topLeft()), device(m.bottomRight()));
        painter_.drawLine(device(m.topRight()), device(m.bottomLeft()));
    }

    qreal width(const QString& text, qreal size) const {
        return QFontMetricsF(formFont(family_, size), &writer_).horizontalAdvance(text) / scale_;
    }
    QRectF device(const QRectF& points) const {
        return QRectF(points.topLeft() * scale_, points.size() * scale_);
    }
    QPointF device(const QPointF& points) const { return points * scale_; }

    QPdfWriter& writer_;
    QPainter painter_;
    QString family_;
    Palette palette_;
    qreal scale_;
};

// One page per form page with nothing but the values.
QByteArray paintValues(const QList<FormField>& fields, const FieldValues& values, int pageCount) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&out);
        prepareWriter(writer, QString());
        ValuePainter painter(writer);
        for (int page = 0; page < pageCount; ++page) {
            if (page > 0)
                writer.newPage();
            for (const FormField& field : fields) {
                if (field.page == page)
                    painter.paint(field, values.value(field.name));
            }
        }
    }
    return out.data();
}

// --- The values onto the form ----------------------------------------------------------------

// Puts the values page over the form page, as the topmost layer.
void placeOver(QPDF& form, QPDFPageObjectHelper& page, QPDFPageObjectHelper& values) {
    Obj drawing = form.copyForeignObject(values.getFormXObjectForPage());
    Obj resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary()) {
        resources = Obj::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
    }
    if (!resources.getKey("/XObject").isDictionary())
        resources.replaceKey("/XObject", Obj::newDictionary());
    int suffix = 0;
    const std::string name = resources.getUniqueResourceName("/Fx", suffix);
    resources.getKey("/XObject").replaceKey(name, drawing);
    const std::string placed = page.placeFormXObject(drawing, name, page.getMediaBox().getArrayAsRectangle());
    // The form's own drawing may leave its graphics state changed: it is enclosed first.
    page.addPageContents(Obj::newStream(&form, "q\n"), true);
    page.addPageContents(Obj::newStream(&form, "\nQ\n" + placed), false);
}

} // namespace

std::optional<QList<FormField>> readFormFields(const QByteArray& form) {
    try {
        QPDF pdf;
        std::vector<QPDFPageObjectHelper> pages = formPages(pdf, form);
        return fieldsOf(pages);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<QByteArray> stampForm(const QByteArray& form, const FieldValues& values) {
    try {
        QPDF pdf;
        std::vector<QPDFPageObjectHelper> pages = formPages(pdf, form);
        const QByteArray painted = paintValues(fieldsOf(pages), values, int(pages.size()));
        QPDF valuePdf;
        valuePdf.processMemoryFile("values", painted.constData(), size_t(painted.size()));
        std::vector<QPDFPageObjectHelper> valuePages = QPDFPageDocumentHelper(valuePdf).getAllPages();
        if (valuePages.size() != pages.size())
            return std::nullopt;
        for (size_t i = 0; i < pages.size(); ++i) {
            placeOver(pdf, pages[i], valuePages[i]);
            // The values are part of the page now: no field may cover them.
            pages[i].getObjectHandle().removeKey("/Annots");
        }
        pdf.getRoot().removeKey("/AcroForm");
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.setCompressStreams(true);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace lemo::print
