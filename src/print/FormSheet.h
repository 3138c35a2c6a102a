#pragma once
// Paints the contract forms page by page onto a PDF writer, laying out the content from top to
// bottom; the form generator adds the fields on top. Lengths are in points on A4 portrait,
// measured from the page's top left corner.
#include <functional>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;
class QPagedPaintDevice;
class QPdfWriter;

namespace lemo::print {

enum class FieldKind { Text, CheckBox, RadioButton };

// One field of the form. A radio group is one field with one button per state.
struct FormField {
    QString name; // the form's field name (for a radio button: its group's)
    FieldKind kind;
    QString key;   // the template's placeholder: the text field's value, the box's or group's state
    QString state; // check box: its on state; radio button: this button's state
    int page = 0;  // 0-based
    QRectF rect;
};

// Field name -> value as the filled form data holds it (text, or the state of a box or group).
using FieldValues = QHash<QString, QString>;

// One piece of a line of text and fields (see FormSheet::line).
struct Piece {
    enum Kind { Text, Field, Gap } kind;
    QString text;    // Text: the words; Field: the field name
    QString key;     // Field: the placeholder
    qreal width = 0; // width in points; Text: 0 = as wide as the words; Field: 0 = the rest of the line
};
Piece words(const QString& text, qreal width = 0);
Piece field(const QString& name, const QString& key, qreal width = 0);
Piece gap(qreal width);

// A field box under a caption (see FormSheet::row); an empty name leaves its share free.
struct Cell {
    QString caption;
    QString name;
    QString key;
    qreal share = 1; // part of the row's width, relative to the other cells
};

// A choice of a radio group or a check box with its label.
struct Choice {
    QString label;
    QString state;     // radio: the button's state; check box: its on state (the key)
    QString name = {}; // check box: its field name (radio buttons take the group's)
};

struct Palette {
    QColor text{0x1B, 0x25, 0x30};
    QColor heading{0x1F, 0x4E, 0x79};
    QColor quiet{0x5A, 0x67, 0x72};
    QColor rule{0xB8, 0xC3, 0xCE};
    QColor fieldFill{0xEE, 0xF3, 0xF8};
    QColor fieldLine{0x7D, 0x8B, 0x99};
    QColor value{0x0B, 0x1F, 0x4A};
    QColor marker{0xC9, 0x7E, 0x0E};
};

class FormSheet {
public:
    static constexpr qreal kPageWidth = 595.2756;
    static constexpr qreal kPageHeight = 841.8898;
    static constexpr qreal kLeft = 48;
    static constexpr qreal kRight = kPageWidth - 48;
    static constexpr qreal kTop = 46;
    static constexpr qreal kBottom = kPageHeight - 50;
    static constexpr qreal kFieldHeight = 13;
    static constexpr qreal kBoxSize = 8;

    // device: a PDF writer (the form generator) or a printer and its preview, laid out as A4
    // portrait without margins.
    explicit FormSheet(QPagedPaintDevice& device);
    ~FormSheet();
    FormSheet(const FormSheet&) = delete;
    FormSheet& operator=(const FormSheet&) = delete;

    // Starts a page (the first one is already there): running title at the top, page number of
    // pageCount at the bottom.
    void page(const QString& runningTitle, int pageCount);
    void title(const QString& text, const QString& subtitle);
    void section(const QString& text);
    void paragraph(const QString& text, qreal indent = 0);
    // Small lead text over the next rows.
    void lead(const QString& text);
    void space(qreal points) { y_ += points; }
    // A row of captioned field boxes across the width (from x = indent).
    void row(const QList<Cell>& cells, qreal indent = 0);
    // Text and fields on one line, left to right.
    void line(const QList<Piece>& pieces, qreal indent = 0);
    // A radio group: caption, then the buttons side by side (columns > 0: that many per line).
    void radios(const QString& caption, const QString& group, const QString& key,
                const QList<Choice>& choices, int columns = 0, qreal indent = 0);
    // A check box with its label wrapped beside it, or, when trailing is a field, the label on
    // one line and the field filling the rest of it.
    void checkBox(const Choice& box, qreal indent = 0, const Piece& trailing = Piece{Piece::Gap, {}, {}, 0});
    // Signature lines side by side, each with the signature marker and its caption below.
    void signatures(const QStringList& captions);
    // The vacation table: header and rows of fields.
    void table(const QStringList& headers, const QList<qreal>& widths, const QList<QList<Cell>>& rows);

    qreal y() const { return y_; }
    // The fields laid out so far.
    const QList<FormField>& fields() const { return fields_; }
    // False when something ran over the bottom margin.
    bool fitted() const { return fitted_; }
    // Runs when a page is complete (before the next one starts, and for the last page when the
    // sheet ends), with the sheet's painter and the page's 0-based number: the values go on top.
    void onPageDone(std::function<void(QPainter& painter, int page)> done) { pageDone_ = std::move(done); }

private:
    QFont font(qreal points, bool bold = false) const;
    // Draws text in rect (points); returns the height used.
    qreal text(const QRectF& rect, const QString& text, const QFont& font, const QColor& colour, int flags);
    qreal textWidth(const QString& text, const QFont& font) const;
    qreal wrappedHeight(const QString& text, const QFont& font, qreal width) const;
    void textField(const QString& name, const QString& key, const QRectF& rect);
    void button(FieldKind kind, const QString& name, const QString& key, const QString& state,
                const QRectF& rect);
    void marker(const QPointF& at);
    void checkRoom(qreal needed);
    QRectF device(const QRectF& points) const;
    QPointF device(const QPointF& points) const;

    QPagedPaintDevice& device_;
    QPainter* painter_;
    std::function<void(QPainter&, int)> pageDone_;
    QString family_;
    Palette palette_;
    QList<FormField> fields_;
    qreal y_ = kTop;
    int page_ = 0;
    bool fitted_ = true;
    qreal scale_;
};

// Loads DejaVu Sans (regular and bold) from folder so that every form looks the same wherever it
// is made; returns the family, the system's "DejaVu Sans" when the files are missing. Once per run.
QString loadFormFonts(const QString& folder);
// The family loadFormFonts chose ("DejaVu Sans" before it ran).
QString formFontFamily();
// A4 portrait, no margins, the sheet's resolution; the document's title.
void prepareWriter(QPdfWriter& writer, const QString& title);
// The forms' typeface at a size: no hinting, kerning, no ligatures.
QFont formFont(const QString& family, qreal points, bool bold = false);

} // namespace lemo::print
