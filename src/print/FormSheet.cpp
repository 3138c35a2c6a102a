/*
 * Lays out the contract form from top to bottom with a cursor y_ in points, painting captions,
 * field boxes and buttons through one painter and recording each field's name, key, state, 0-based
 * page and rectangle in fields_. Points become device units only when drawn, through scale_
 * (logical DPI / 72). Every block checks its height against the bottom margin with checkRoom
 * first, which only clears fitted_ and warns, never breaks the page. page() must run before each
 * page's content, the first included, because fields take page_ - 1 as their page; the pageDone_
 * callback then runs for each page as the next one starts and for the last in the destructor.
 */
#include "print/FormSheet.h"

#include <algorithm>
#include <cmath>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

namespace lemo::print {

namespace {

// Type sizes are in points; kCellGap is the space between the cells of row().
constexpr qreal kBodySize = 7.6;
constexpr qreal kCaptionSize = 5.8;
constexpr qreal kCellGap = 8;
constexpr int kResolution = 720; // ten device units per point

// Cache for loadFormFonts: empty until it first runs, then returned as it is by every later call,
// whatever folder that call names.
QString loadedFamily;

} // namespace

Piece words(const QString& text, qreal width) {
    return Piece{Piece::Text, text, {}, width};
}

Piece field(const QString& name, const QString& key, qreal width) {
    return Piece{Piece::Field, name, key, width};
}

Piece gap(qreal width) {
    return Piece{Piece::Gap, {}, {}, width};
}

// The family comes from the first file that registers and reports one, so the bold file only names
// it when the regular file fails; both files are still registered.
QString loadFormFonts(const QString& folder) {
    if (!loadedFamily.isEmpty())
        return loadedFamily;
    for (const auto& file : {QStringLiteral("DejaVuSans.ttf"), QStringLiteral("DejaVuSans-Bold.ttf")}) {
        const int id = QFontDatabase::addApplicationFont(folder + u'/' + file);
        // A negative id means the file could not be loaded as a font.
        if (id >= 0 && loadedFamily.isEmpty() && !QFontDatabase::applicationFontFamilies(id).isEmpty())
            loadedFamily = QFontDatabase::applicationFontFamilies(id).constFirst();
    }
    // The fallback is cached too, so a later call returns it at once without trying the folder
    // again.
    if (loadedFamily.isEmpty())
        loadedFamily = QStringLiteral("DejaVu Sans");
    return loadedFamily;
}

QString formFontFamily() {
    return loadedFamily.isEmpty() ? QStringLiteral("DejaVu Sans") : loadedFamily;
}

// With a QPdfWriter the logical DPI is this resolution, so a FormSheet painting on it gets scale_
// 720 / 72 = 10.
void prepareWriter(QPdfWriter& writer, const QString& title) {
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(kResolution);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("LEMO"));
}

// The painter begins on the device at once and is owned by the sheet; scale_ is 10 on a writer set
// up by prepareWriter and 300 / 72 ≈ 4.17 on a 300-dpi printer.
FormSheet::FormSheet(QPagedPaintDevice& device)
    : device_(device), painter_(new QPainter(&device)), family_(formFontFamily()),
      scale_(device.logicalDpiY() / 72.0) {
    painter_->setRenderHint(QPainter::Antialiasing);
}

// The last page gets its callback only when page() ever ran; ending the painter finishes the
// device's document.
FormSheet::~FormSheet() {
    if (pageDone_ && page_ > 0)
        pageDone_(*painter_, page_ - 1);
    painter_->end();
    delete painter_;
}

QFont FormSheet::font(qreal points, bool bold) const {
    return formFont(family_, points, bold);
}

QFont formFont(const QString& family, qreal points, bool bold) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    // Any letter spacing turns ligatures off: "fl" stays two letters when the text is copied or searched.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return f;
}

// Scales origin and size alike: the rectangle (48, 46, 100, 13) at scale 10 becomes (480, 460,
// 1000, 130).
QRectF FormSheet::device(const QRectF& points) const {
    return QRectF(points.x() * scale_, points.y() * scale_, points.width() * scale_,
                  points.height() * scale_);
}

QPointF FormSheet::device(const QPointF& points) const {
    return points * scale_;
}

// Measured with the device's own metrics, so the width matches what text() draws there, then
// converted back to points.
qreal FormSheet::textWidth(const QString& text, const QFont& f) const {
    return QFontMetricsF(f, &device_).horizontalAdvance(text) / scale_;
}

// The height of 1e7 device units acts as unlimited, so the bounding rectangle's height is that of
// the whole wrapped text.
qreal FormSheet::wrappedHeight(const QString& text, const QFont& f, qreal width) const {
    const QRectF bounds =
        QFontMetricsF(f, &device_)
            .boundingRect(QRectF(0, 0, width * scale_, 1e7), Qt::TextWordWrap | Qt::AlignLeft, text);
    return bounds.height() / scale_;
}

// The returned height is that of the rectangle the text actually used, which callers add to y_ for
// wrapped headings.
qreal FormSheet::text(const QRectF& rect, const QString& words, const QFont& f, const QColor& colour,
                      int flags) {
    painter_->setFont(f);
    painter_->setPen(colour);
    QRectF used;
    painter_->drawText(device(rect), flags, words, &used);
    return used.height() / scale_;
}

// The 0.5-point tolerance lets a block end just below the margin: at y_ 780 a block of 12.5 ends
// at 792.5, past kBottom + 0.5 ≈ 792.39, and marks the sheet as not fitted.
void FormSheet::checkRoom(qreal needed) {
    if (y_ + needed > kBottom + 0.5) {
        fitted_ = false;
        qWarning("form page %d runs over the bottom margin", page_);
    }
}

// The previous page's callback runs before newPage, so its values are painted on the page they
// belong to; the first call only decorates the page the device already has. page_ counts from 1
// here while fields store page_ - 1.
void FormSheet::page(const QString& runningTitle, int pageCount) {
    if (page_ > 0) {
        if (pageDone_)
            pageDone_(*painter_, page_ - 1);
        device_.newPage();
    }
    ++page_;
    y_ = kTop;
    const QFont small = font(6.2);
    text(QRectF(kLeft, kTop - 22, kRight - kLeft, 10), runningTitle, small, palette_.quiet,
         Qt::AlignLeft | Qt::AlignVCenter);
    text(QRectF(kLeft, kTop - 22, kRight - kLeft, 10), QStringLiteral("LEMO"), font(6.2, true),
         palette_.heading, Qt::AlignRight | Qt::AlignVCenter);
    painter_->setPen(QPen(palette_.rule, 0.6 * scale_));
    painter_->drawLine(device(QPointF(kLeft, kTop - 10)), device(QPointF(kRight, kTop - 10)));
    painter_->drawLine(device(QPointF(kLeft, kBottom + 14)), device(QPointF(kRight, kBottom + 14)));
    text(QRectF(kLeft, kBottom + 17, kRight - kLeft, 10),
         QStringLiteral("Seite %1 von %2").arg(page_).arg(pageCount), small, palette_.quiet,
         Qt::AlignRight | Qt::AlignVCenter);
}

// The heading may wrap within 60 points; y_ advances by the height it took, the subtitle's if any,
// and 7 points of space.
void FormSheet::title(const QString& heading, const QString& subtitle) {
    const qreal h = text(QRectF(kLeft, y_, kRight - kLeft, 60), heading, font(16, true), palette_.heading,
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    y_ += h + 1;
    if (!subtitle.isEmpty())
        y_ += text(QRectF(kLeft, y_, kRight - kLeft, 40), subtitle, font(7.4), palette_.quiet,
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    y_ += 6;
}

// The 16 points checked are the 12.5 of the heading plus the 3.5 below its rule.
void FormSheet::section(const QString& heading) {
    y_ += 5;
    checkRoom(16);
    text(QRectF(kLeft, y_, kRight - kLeft, 12), heading, font(8.8, true), palette_.heading,
         Qt::AlignLeft | Qt::AlignVCenter);
    y_ += 12.5;
    painter_->setPen(QPen(palette_.rule, 0.6 * scale_));
    painter_->drawLine(device(QPointF(kLeft, y_)), device(QPointF(kRight, y_)));
    y_ += 3.5;
}

// The text is measured before checkRoom, so the check covers the wrapped height and y_ advances by
// exactly that plus 2.5.
void FormSheet::paragraph(const QString& words, qreal indent) {
    const QFont f = font(kBodySize);
    const qreal width = kRight - kLeft - indent;
    const qreal h = wrappedHeight(words, f, width);
    checkRoom(h);
    text(QRectF(kLeft + indent, y_, width, h + 2), words, f, palette_.text,
         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    y_ += h + 2.5;
}

// One unwrapped line of 10 points; longer text is not moved onto a second line.
void FormSheet::lead(const QString& words) {
    checkRoom(10);
    text(QRectF(kLeft, y_, kRight - kLeft, 10), words, font(kBodySize, true), palette_.text,
         Qt::AlignLeft | Qt::AlignVCenter);
    y_ += 11;
}

// The field is recorded before drawing, on the current page; the fill is drawn without a pen and
// the underline along the bottom edge only.
void FormSheet::textField(const QString& name, const QString& key, const QRectF& rect) {
    fields_.append(FormField{name, FieldKind::Text, key, {}, page_ - 1, rect});
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(palette_.fieldFill);
    painter_->drawRect(device(rect));
    painter_->setBrush(Qt::NoBrush);
    painter_->setPen(QPen(palette_.fieldLine, 0.5 * scale_));
    painter_->drawLine(device(rect.bottomLeft()), device(rect.bottomRight()));
}

// A radio button is a circle, a check box a square; the brush is cleared afterwards so later
// shapes are not filled.
void FormSheet::button(FieldKind kind, const QString& name, const QString& key, const QString& state,
                       const QRectF& rect) {
    fields_.append(FormField{name, kind, key, state, page_ - 1, rect});
    painter_->setBrush(Qt::white);
    painter_->setPen(QPen(palette_.fieldLine, 0.7 * scale_));
    if (kind == FieldKind::RadioButton)
        painter_->drawEllipse(device(rect));
    else
        painter_->drawRect(device(rect));
    painter_->setBrush(Qt::NoBrush);
}

// Widths follow the shares after the gaps are taken out: two cells with shares 1 and 2 and no
// indent split 499.28 - 8 = 491.28 points into about 163.76 and 327.52. Each row advances y_ by 8
// + 13 + 4 = 25.
void FormSheet::row(const QList<Cell>& cells, qreal indent) {
    const qreal captionHeight = 8;
    checkRoom(captionHeight + kFieldHeight);
    qreal shares = 0;
    for (const Cell& cell : cells)
        shares += cell.share;
    const qreal width = kRight - kLeft - indent - kCellGap * (cells.size() - 1);
    qreal x = kLeft + indent;
    for (const Cell& cell : cells) {
        const qreal w = width * cell.share / shares;
        // A free cell still takes its width and the gap after it.
        if (cell.name.isEmpty()) { // room left free
            x += w + kCellGap;
            continue;
        }
        text(QRectF(x, y_, w, captionHeight), cell.caption, font(kCaptionSize), palette_.quiet,
             Qt::AlignLeft | Qt::AlignVCenter);
        textField(cell.name, cell.key, QRectF(x, y_ + captionHeight, w, kFieldHeight));
        x += w + kCellGap;
    }
    y_ += captionHeight + kFieldHeight + 4;
}

// A given Text width includes the 3-point gap that follows: the words get width - 3 and x moves by
// width. A Field of width 0 reaches to kRight from where it starts.
void FormSheet::line(const QList<Piece>& pieces, qreal indent) {
    checkRoom(kFieldHeight);
    const QFont f = font(kBodySize);
    qreal x = kLeft + indent;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces.at(i);
        switch (piece.kind) {
        case Piece::Text: {
            const qreal w = piece.width > 0 ? piece.width - 3 : textWidth(piece.text, f);
            text(QRectF(x, y_, w + 1, kFieldHeight), piece.text, f, palette_.text,
                 Qt::AlignLeft | Qt::AlignVCenter);
            x += w + 3;
            break;
        }
        case Piece::Field: {
            const qreal w = piece.width > 0 ? piece.width : kRight - x;
            textField(piece.text, piece.key, QRectF(x, y_, w, kFieldHeight));
            x += w + 3;
            break;
        }
        case Piece::Gap:
            x += piece.width;
            break;
        }
    }
    // The tolerance of 3.5 covers the 3-point gap added after the last piece.
    if (x > kRight + 3.5)
        qWarning("form line runs over the right margin: %s", qPrintable(pieces.constFirst().text));
    y_ += kFieldHeight + 4;
}

// With columns > 0 the caption takes its own line and the buttons sit 10 points in, in equal
// columns, each row as high as its tallest label; with columns 0 the caption stays on the line and
// the buttons flow after it, wrapping onto new lines. Every button belongs to the group field and
// carries its choice's state.
void FormSheet::radios(const QString& caption, const QString& group, const QString& key,
                       const QList<Choice>& choices, int columns, qreal indent) {
    const QFont f = font(kBodySize);
    qreal x = kLeft + indent;
    if (!caption.isEmpty()) {
        checkRoom(12);
        const qreal w = textWidth(caption, f);
        text(QRectF(x, y_ + 1.2, w + 1, 12), caption, f, palette_.text, Qt::AlignLeft | Qt::AlignTop);
        if (columns > 0) {
            y_ += 12;
        } else {
            x += w + 8;
        }
    }
    const qreal left = columns > 0 ? kLeft + indent + 10 : kLeft + indent;
    if (columns > 0)
        x = left;
    const qreal columnWidth = columns > 0 ? (kRight - left) / columns : 0;
    qreal rowHeight = 12;
    int column = 0;
    for (const Choice& choice : choices) {
        const qreal labelWidth = columns > 0 ? columnWidth - kBoxSize - 10
                                             : std::min(textWidth(choice.label, f) + 1, kRight - x - 12);
        const qreal itemWidth = kBoxSize + 4 + labelWidth + 12;
        // x > left keeps the first item of a line on it, even when it is wider than the line
        // allows.
        if (columns == 0 && x + itemWidth > kRight + 12 && x > left) {
            y_ += rowHeight;
            x = left;
        }
        // At least 12 points, so a short label keeps the line height.
        const qreal h = std::max<qreal>(12, wrappedHeight(choice.label, f, labelWidth) + 3);
        checkRoom(h);
        button(FieldKind::RadioButton, group, key, choice.state, QRectF(x, y_ + 2, kBoxSize, kBoxSize));
        text(QRectF(x + kBoxSize + 4, y_ + 1.2, labelWidth, h), choice.label, f, palette_.text,
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        rowHeight = std::max(rowHeight, h);
        if (columns > 0) {
            if (++column == columns) {
                column = 0;
                x = left;
                y_ += rowHeight;
                rowHeight = 12;
            } else {
                x += columnWidth;
            }
        } else {
            x += itemWidth;
        }
    }
    // In column mode a full last row has already advanced y_.
    if (columns == 0 || column != 0)
        y_ += rowHeight;
    y_ += 2;
}

// With a trailing field the label stays on one line at its measured width and the field fills the
// rest up to kRight; otherwise the label wraps up to the right margin. The box's on state is also
// its key.
void FormSheet::checkBox(const Choice& box, qreal indent, const Piece& trailing) {
    const QFont f = font(kBodySize);
    const qreal x = kLeft + indent;
    const qreal labelLeft = x + kBoxSize + 5;
    const bool withField = trailing.kind == Piece::Field;
    const qreal labelWidth = withField ? textWidth(box.label, f) + 1 : kRight - labelLeft;
    const qreal h =
        std::max<qreal>(withField ? kFieldHeight : 11, wrappedHeight(box.label, f, labelWidth) + 2);
    checkRoom(h);
    // Beside a field the box is centred on it: (13 - 8) / 2 = 2.5 points below y_.
    const qreal top = withField ? y_ + (kFieldHeight - kBoxSize) / 2 : y_ + 2;
    button(FieldKind::CheckBox, box.name, box.state, box.state, QRectF(x, top, kBoxSize, kBoxSize));
    text(QRectF(labelLeft, withField ? y_ : y_ + 0.5, labelWidth, withField ? kFieldHeight : h), box.label, f,
         palette_.text, (withField ? Qt::AlignVCenter : Qt::AlignTop) | Qt::AlignLeft | Qt::TextWordWrap);
    if (withField) {
        const qreal fx = labelLeft + labelWidth + 4;
        textField(trailing.text, trailing.key, QRectF(fx, y_, kRight - fx, kFieldHeight));
    }
    y_ += h + 2;
}

// Draws a cross over a 6-point square whose top left is at.
void FormSheet::marker(const QPointF& at) {
    painter_->setPen(QPen(palette_.marker, 1.3 * scale_, Qt::SolidLine, Qt::RoundCap));
    painter_->drawLine(device(at), device(at + QPointF(6, 6)));
    painter_->drawLine(device(at + QPointF(6, 0)), device(at + QPointF(0, 6)));
}

void FormSheet::signatures(const QStringList& captions) {
    const qreal columnWidth = (kRight - kLeft - 24) / 2;
    const qreal blockHeight = 46;
    QStringList cells{QStringLiteral("Ort, Datum")};
    cells << captions;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const int column = int(i % 2);
        if (column == 0)
            checkRoom(blockHeight);
        const qreal x = kLeft + column * (columnWidth + 24);
        const qreal lineY = y_ + 30;
        painter_->setPen(QPen(palette_.text, 0.6 * scale_));
        painter_->drawLine(device(QPointF(x, lineY)), device(QPointF(x + columnWidth, lineY)));
        if (i > 0)
            marker(QPointF(x + 1, lineY - 8));
        text(QRectF(x, lineY + 1.5, columnWidth, 10), cells.at(i), font(kCaptionSize), palette_.quiet,
             Qt::AlignLeft | Qt::AlignTop);
        if (column == 1 || i + 1 == cells.size())
            y_ += blockHeight;
    }
}

// The whole table is checked at once: 11 points of header plus 16 per row. Each header and each
// row's cells index widths by position, so none may outnumber widths. Here, unlike row(), a cell
// without a name is drawn as text from its caption.
void FormSheet::table(const QStringList& headers, const QList<qreal>& widths,
                      const QList<QList<Cell>>& rows) {
    const qreal headerHeight = 11;
    checkRoom(headerHeight + rows.size() * (kFieldHeight + 3));
    qreal x = kLeft;
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(palette_.fieldFill);
    qreal total = 0;
    // Each column counts its width plus a 6-point gap; the header band leaves out the last gap.
    for (const qreal w : widths)
        total += w + 6;
    painter_->drawRect(device(QRectF(kLeft, y_, total - 6, headerHeight)));
    painter_->setBrush(Qt::NoBrush);
    for (qsizetype i = 0; i < headers.size(); ++i) {
        text(QRectF(x + 2, y_, widths.at(i) - 2, headerHeight), headers.at(i), font(kCaptionSize + 0.4, true),
             palette_.heading, Qt::AlignLeft | Qt::AlignVCenter);
        x += widths.at(i) + 6;
    }
    y_ += headerHeight + 3;
    for (const QList<Cell>& cells : rows) {
        x = kLeft;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const Cell& cell = cells.at(i);
            if (cell.name.isEmpty())
                text(QRectF(x + 2, y_, widths.at(i) - 2, kFieldHeight), cell.caption, font(kBodySize),
                     palette_.text, Qt::AlignLeft | Qt::AlignVCenter);
            else
                textField(cell.name, cell.key, QRectF(x, y_, widths.at(i), kFieldHeight));
            x += widths.at(i) + 6;
        }
        y_ += kFieldHeight + 3;
    }
    y_ += 2;
}

} // namespace lemo::print
