// Writes the PDF forms lemo07.pdf and lemo07e.pdf and the form-data template lemo07.fdf into the
// program folder: the pages painted from the contract form's description, then the fields added
// as an AcroForm with qpdf.
//   formgen PROGRAM_FOLDER FONT_FOLDER
#include "print/ContractForm.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <map>
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSet>

using namespace lemo::print;
using Obj = QPDFObjectHandle;

namespace {

// Converts Qt text into the std::string that qpdf's object calls take.
std::string latin(const QString& text) {
    return text.toStdString();
}

// Writes a PDF real with two decimals, enough for point coordinates.
Obj number(qreal value) {
    return Obj::newReal(value, 2);
}

// The mark of a checked box: a cross, as the printed contract draws it.
std::string crossAppearance(qreal w, qreal h) {
    // The inset keeps the round stroke ends inside the box's edges.
    const qreal inset = 1.8;
    char buf[200];
    // Two strokes, lower-left to upper-right and lower-right to upper-left; q and Q keep the
    // colour, the 1.1 width and the round caps to this mark.
    std::snprintf(buf, sizeof buf,
                  "q 0.043 0.122 0.29 RG 1.1 w 1 J %.2f %.2f m %.2f %.2f l S %.2f %.2f m %.2f %.2f l S Q\n",
                  inset, inset, w - inset, h - inset, w - inset, inset, inset, h - inset);
    return buf;
}

// The mark of a chosen radio button: a dot.
std::string dotAppearance(qreal w, qreal h) {
    // The dot keeps 2 points from the smaller side: a 12 by 12 box gives radius 4 centred at (6,
    // 6).
    const qreal r = std::min(w, h) / 2 - 2;
    const qreal cx = w / 2;
    const qreal cy = h / 2;
    // Four cubic Bézier arcs approximate the circle; k is each control point's distance from its
    // arc's end point, and f fills the shape.
    const qreal k = r * 0.5523;
    char buf[400];
    std::snprintf(
        buf, sizeof buf,
        "q 0.043 0.122 0.29 rg %.2f %.2f m %.2f %.2f %.2f %.2f %.2f %.2f c %.2f %.2f %.2f %.2f %.2f %.2f c "
        "%.2f %.2f %.2f %.2f %.2f %.2f c %.2f %.2f %.2f %.2f %.2f %.2f c f Q\n",
        cx + r, cy, cx + r, cy + k, cx + k, cy + r, cx, cy + r, cx - k, cy + r, cx - r, cy + k, cx - r, cy,
        cx - r, cy - k, cx - k, cy - r, cx, cy - r, cx + k, cy - r, cx + r, cy - k, cx + r, cy);
    return buf;
}

// Wraps content as a Form XObject whose BBox (0, 0, w, h) matches the widget, so its drawing is
// relative to the widget's lower-left corner.
Obj appearance(QPDF& pdf, const std::string& content, qreal w, qreal h) {
    Obj stream = Obj::newStream(&pdf, content);
    Obj dict = stream.getDict();
    dict.replaceKey("/Type", Obj::newName("/XObject"));
    dict.replaceKey("/Subtype", Obj::newName("/Form"));
    dict.replaceKey("/BBox", Obj::newArray({number(0), number(0), number(w), number(h)}));
    return stream;
}

// Widget annotation for field on its page; pageHeight turns the top-down layout around.
Obj widget(QPDF& pdf, const FormField& field, const Obj& page, qreal pageHeight) {
    const QRectF& r = field.rect;
    Obj annot = Obj::newDictionary();
    annot.replaceKey("/Type", Obj::newName("/Annot"));
    annot.replaceKey("/Subtype", Obj::newName("/Widget"));
    // PDF counts y upward from the page's bottom: on a 842-point page, a field from top 100 to
    // bottom 120 spans y 722 to 742.
    annot.replaceKey("/Rect", Obj::newArray({number(r.left()), number(pageHeight - r.bottom()),
                                             number(r.right()), number(pageHeight - r.top())}));
    annot.replaceKey("/F", Obj::newInteger(4)); // print
    annot.replaceKey("/P", page);
    // Text widgets get no appearance stream; NeedAppearances in the AcroForm leaves drawing them
    // to the viewer.
    if (field.kind == FieldKind::Text)
        return annot;
    Obj normal = Obj::newDictionary();
    const std::string on = field.kind == FieldKind::CheckBox ? crossAppearance(r.width(), r.height())
                                                             : dotAppearance(r.width(), r.height());
    // The on state is named after field.state, so buttons in one radio group need different states
    // for the group's value to choose one; the empty /Off stream draws nothing.
    std::string onName("/");
    onName.append(latin(field.state));
    normal.replaceKey(onName, pdf.makeIndirectObject(appearance(pdf, on, r.width(), r.height())));
    normal.replaceKey("/Off", pdf.makeIndirectObject(appearance(pdf, "", r.width(), r.height())));
    Obj ap = Obj::newDictionary();
    ap.replaceKey("/N", normal);
    annot.replaceKey("/AP", ap);
    // Every button starts unchecked, matching the /Off value its field gets.
    annot.replaceKey("/AS", Obj::newName("/Off"));
    Obj mk = Obj::newDictionary();
    // /MK /CA is the caption character a viewer uses when it rebuilds the button's look.
    mk.replaceKey("/CA", Obj::newString(field.kind == FieldKind::CheckBox ? "8" : "l"));
    annot.replaceKey("/MK", mk);
    return annot;
}

// Attaches a widget for every field to its page and builds the AcroForm; returns false, leaving
// the document unfinished, when a field names a page the painted document lacks.
bool addFields(QPDF& pdf, const QList<FormField>& fields) {
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    // Helvetica with WinAnsi encoding is listed as /Helv in the form's resources; the /DA strings
    // use it with size 0, which leaves the text size to the viewer.
    Obj font = Obj::newDictionary();
    font.replaceKey("/Type", Obj::newName("/Font"));
    font.replaceKey("/Subtype", Obj::newName("/Type1"));
    font.replaceKey("/BaseFont", Obj::newName("/Helvetica"));
    font.replaceKey("/Encoding", Obj::newName("/WinAnsiEncoding"));
    const Obj helv = pdf.makeIndirectObject(font);

    Obj acroFields = Obj::newArray();
    std::map<int, Obj> annots;
    std::map<QString, Obj> groups;
    for (const FormField& field : fields) {
        if (field.page < 0 || size_t(field.page) >= pages.size())
            return false;
        const Obj page = pages.at(size_t(field.page)).getObjectHandle();
        // Item 3 of the MediaBox, its upper y, is taken as the page height for the flip in
        // widget().
        const qreal height = pages.at(size_t(field.page)).getMediaBox().getArrayItem(3).getNumericValue();
        Obj annot = widget(pdf, field, page, height);
        // Radio buttons sharing a name become kids of one parent field created on the name's first
        // use; only the parent goes into /Fields.
        if (field.kind == FieldKind::RadioButton) {
            auto group = groups.find(field.name);
            if (group == groups.end()) {
                Obj parent = Obj::newDictionary();
                parent.replaceKey("/FT", Obj::newName("/Btn"));
                parent.replaceKey("/Ff", Obj::newInteger(49152)); // radio, no toggle to off
                parent.replaceKey("/T", Obj::newUnicodeString(latin(field.name)));
                parent.replaceKey("/V", Obj::newName("/Off"));
                parent.replaceKey("/Kids", Obj::newArray());
                group = groups.emplace(field.name, pdf.makeIndirectObject(parent)).first;
                acroFields.appendItem(group->second);
            }
            annot.replaceKey("/Parent", group->second);
            // The kid becomes indirect only after /Parent is set, and that one handle is added
            // both to the group's /Kids and to its page's annotations.
            annot = pdf.makeIndirectObject(annot);
            group->second.getKey("/Kids").appendItem(annot);
        } else {
            // Every other field is merged with its widget: /T and /FT sit on the annotation
            // itself.
            annot.replaceKey("/T", Obj::newUnicodeString(latin(field.name)));
            if (field.kind == FieldKind::Text) {
                annot.replaceKey("/FT", Obj::newName("/Tx"));
                annot.replaceKey("/DA", Obj::newString("/Helv 0 Tf 0.043 0.122 0.29 rg"));
            } else {
                annot.replaceKey("/FT", Obj::newName("/Btn"));
                annot.replaceKey("/V", Obj::newName("/Off"));
            }
            annot = pdf.makeIndirectObject(annot);
            acroFields.appendItem(annot);
        }
        auto pageAnnots = annots.find(field.page);
        if (pageAnnots == annots.end())
            pageAnnots = annots.emplace(field.page, Obj::newArray()).first;
        pageAnnots->second.appendItem(annot);
    }
    // After the loop each used page gets its whole widget list at once, replacing any /Annots it
    // carried.
    for (auto& [index, list] : annots)
        pages.at(size_t(index)).getObjectHandle().replaceKey("/Annots", list);

    Obj fontResources = Obj::newDictionary();
    fontResources.replaceKey("/Helv", helv);
    Obj resources = Obj::newDictionary();
    resources.replaceKey("/Font", fontResources);
    Obj acroForm = Obj::newDictionary();
    acroForm.replaceKey("/Fields", acroFields);
    acroForm.replaceKey("/NeedAppearances", Obj::newBool(true));
    acroForm.replaceKey("/DA", Obj::newString("/Helv 0 Tf 0 g"));
    acroForm.replaceKey("/DR", resources);
    // The AcroForm must hang from the document root for viewers to see the fields.
    pdf.getRoot().replaceKey("/AcroForm", pdf.makeIndirectObject(acroForm));
    return true;
}

// Paints the variant into memory, hands its fields back through fields, adds them with qpdf and
// writes the form to folder; false after a printed message or a failed addFields.
bool writeForm(const QString& folder, FormVariant variant, QList<FormField>* fields) {
    QBuffer painted;
    painted.open(QIODevice::WriteOnly);
    const PaintedForm form = paintContractForm(painted, variant);
    // An overflowing layout stops before anything is written.
    if (!form.fitted) {
        std::fprintf(stderr, "formgen: %s: content runs over a page's bottom\n",
                     qPrintable(formFileName(variant)));
        return false;
    }
    *fields = form.fields;
    const QByteArray bytes = painted.data();
    const QString out = folder + u'/' + formFileName(variant);
    // qpdf reports read and write failures by throwing; they are caught here and printed with the
    // file name.
    try {
        QPDF pdf;
        pdf.processMemoryFile("painted form", bytes.constData(), size_t(bytes.size()));
        if (!addFields(pdf, form.fields))
            return false;
        QPDFWriter writer(pdf, QFile::encodeName(out).constData());
        writer.setStaticID(true); // the same form for the same description
        // Generated object streams and compressed streams keep the file small.
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.setCompressStreams(true);
        writer.write();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "formgen: %s: %s\n", qPrintable(out), e.what());
        return false;
    }
    return true;
}

// The form-data template: every field once, its value or state the placeholder key.
QByteArray fdfTemplate(const QList<FormField>& fields) {
    QByteArray out = "%FDF-1.2\r\n1 0 obj\r\n<< /FDF << /F (lemo07.pdf) /Fields [\r\n";
    QSet<QString> done;
    for (const FormField& field : fields) {
        if (done.contains(field.name))
            continue;
        done.insert(field.name);
        const QByteArray value =
            field.kind == FieldKind::Text ? '(' + field.key.toLatin1() + ')' : '/' + field.key.toLatin1();
        out += "<< /T (" + field.name.toLatin1() + ") /V " + value + " >>\r\n";
    }
    out += "] >> >>\r\nendobj\r\ntrailer\r\n<< /Root 1 0 R >>\r\n%%EOF\r\n";
    return out;
}

} // namespace

int main(int argc, char** argv) {
    // QGuiApplication is needed before fonts can be loaded and text painted.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: formgen PROGRAM_FOLDER FONT_FOLDER\n");
        return 2;
    }
    loadFormFonts(args.at(2));
    QList<FormField> standard;
    QList<FormField> withBirthPlace;
    // If the standard form fails, the second form is not attempted.
    if (!writeForm(args.at(1), FormVariant::Standard, &standard) ||
        !writeForm(args.at(1), FormVariant::WithBirthPlace, &withBirthPlace))
        return 1;
    // The place-of-birth form has every field of the other one and more: its fields make the template.
    QSaveFile fdf(args.at(1) + QStringLiteral("/lemo07.fdf"));
    // QSaveFile replaces lemo07.fdf only on commit, so a failed open, write or commit leaves any
    // earlier template untouched.
    if (!fdf.open(QIODevice::WriteOnly) || fdf.write(fdfTemplate(withBirthPlace)) < 0 || !fdf.commit()) {
        std::fprintf(stderr, "formgen: cannot write lemo07.fdf\n");
        return 1;
    }
    return 0;
}
