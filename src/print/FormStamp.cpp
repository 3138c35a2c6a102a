/*
 * Flattens a filled form PDF: qpdf reads the form's widgets as fields, paintFieldValues paints the
 * values into a second PDF with one page per form page, and each values page is placed over its
 * form page as a form XObject. The widgets and the AcroForm are then removed, so nothing stays
 * fillable, and the document information is set before writing. Any exception from reading or
 * writing becomes an empty result.
 */
#include "print/FormStamp.h"

#include "print/ContractPdf.h"
#include "print/FormValues.h"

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

// Bit 16 of a button field's /Ff flags marks it as a radio group.
constexpr int kRadioFlag = 1 << 15;

// --- The fields of the form ----------------------------------------------------------------

QString pdfText(Obj string) {
    return QString::fromStdString(string.getUTF8Value());
}

// The on state of a box or button: its normal appearance other than /Off.
QString onState(Obj widget) {
    // The first key of the normal appearance dictionary other than /Off, without its slash (/Yes
    // gives "Yes"); empty when there is no such dictionary or it holds only /Off.
    Obj normal = widget.getKey("/AP").getKey("/N");
    if (!normal.isDictionary())
        return {};
    for (const std::string& key : normal.getKeys()) {
        if (key != "/Off")
            return QString::fromStdString(key.substr(1));
    }
    return {};
}

// Rectangles go from PDF coordinates, bottom-up, to top-down points from the media box's corner,
// corners taken in either order: with media box 0 0 595 842, the rect 100 700 200 713 becomes
// (100, 129, 100, 13). Fields of other types, such as choice fields, are skipped, and keys are
// left empty.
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

// Pages are numbered from 0 in document order.
QList<FormField> fieldsOf(std::vector<QPDFPageObjectHelper>& pages) {
    QList<FormField> fields;
    for (size_t i = 0; i < pages.size(); ++i)
        collectWidgets(pages[i], int(i), fields);
    return fields;
}

// The pages of a form; a file without any is no form.
std::vector<QPDFPageObjectHelper> formPages(QPDF& pdf, const QByteArray& bytes) {
    // processMemoryFile throws on input it cannot read; every caller catches that.
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("form", bytes.constData(), size_t(bytes.size()));
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (pages.empty())
        throw std::runtime_error("form without pages");
    return pages;
}

// One page per form page with nothing but the values.
QByteArray paintValues(const QList<FormField>& fields, const FieldValues& values, int pageCount) {
    // Writer and painter live in the inner block so the PDF is finished, the painter ending before
    // the writer, before the buffer is read.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&out);
        prepareWriter(writer, QString());
        QPainter painter(&writer);
        for (int page = 0; page < pageCount; ++page) {
            if (page > 0)
                writer.newPage();
            paintFieldValues(painter, writer, fields, values, page);
        }
    }
    return out.data();
}

// --- The values onto the form ----------------------------------------------------------------

// Puts the values page over the form page, as the topmost layer.
void placeOver(QPDF& form, QPDFPageObjectHelper& page, QPDFPageObjectHelper& values) {
    // The values page becomes a form XObject under a fresh /Fx name in the page's XObject
    // resources, created when missing; placeFormXObject returns the operators that draw it into
    // the media box.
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

std::optional<QByteArray> stampForm(const QByteArray& form, const FieldValues& values,
                                    const DocumentInfo& info,
                                    const std::optional<EmbeddedContract>& contract) {
    try {
        QPDF pdf;
        std::vector<QPDFPageObjectHelper> pages = formPages(pdf, form);
        const QByteArray painted = paintValues(fieldsOf(pages), values, int(pages.size()));
        QPDF valuePdf;
        valuePdf.processMemoryFile("values", painted.constData(), size_t(painted.size()));
        std::vector<QPDFPageObjectHelper> valuePages = QPDFPageDocumentHelper(valuePdf).getAllPages();
        // A page count other than the form's means the values cannot be matched to pages.
        if (valuePages.size() != pages.size())
            return std::nullopt;
        for (size_t i = 0; i < pages.size(); ++i) {
            placeOver(pdf, pages[i], valuePages[i]);
            // The values are part of the page now: no field may cover them.
            pages[i].getObjectHandle().removeKey("/Annots");
        }
        // With every widget gone the form dictionary is dropped as well.
        pdf.getRoot().removeKey("/AcroForm");
        describeDocument(pdf, info, contract);
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // Objects go into generated object streams and streams are compressed; the memory buffer
        // is copied into the returned bytes.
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
