#pragma once
// Small factories for the pages' controls, so every page names, colours and labels its controls
// the same way: the object name is the control's name in the record and the checks, the caption
// becomes the accessible name, mandatory fields get the light red background.
#include <QList>
#include <QMargins>
#include <QString>

#include <initializer_list>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace lemo {

class ClickLabel;

enum class Mandatory { No, Yes };

QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& accessibleName,
                       Mandatory mandatory = Mandatory::No, int maxLength = 0);
// A text box as one row of a page's table of boxes.
struct TextBoxDesign {
    QString name;
    QString accessibleName;
    Mandatory mandatory = Mandatory::No;
    int maxLength = 0;
    int width = 0; // fixed width in pixels; 0: as wide as the layout makes it
};
QLineEdit* makeTextBox(QWidget* parent, const TextBoxDesign& design);
// A row of a page's table of text boxes: the page's member that keeps the box, and the box.
template <class Page> struct BoxMember {
    QLineEdit* Page::*box;
    TextBoxDesign design;
};
template <class Page>
void makeBoxes(Page& page, QWidget* parent, std::initializer_list<BoxMember<Page>> boxes) {
    for (const BoxMember<Page>& row : boxes)
        page.*(row.box) = makeTextBox(parent, row.design);
}
// A caption label; with buddy set, Alt+underlined letter and screen readers connect the two.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QWidget* buddy = nullptr);
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& text);
struct OptionDesign {
    QString name;
    QString text;
};
// The frame's options side by side, the room left over after them; returns them in keyboard order.
QList<QWidget*> addOptionRow(QGroupBox* frame, const QList<OptionDesign>& options, int spacing = -1);
QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& text);
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& title,
                     Mandatory mandatory = Mandatory::No);
// The question-mark picture beside a field that opens its hint.
ClickLabel* makeHintPicture(QWidget* parent, const QString& name, const QString& accessibleName);
// F1 in any of the fields (or their children) opens the hint as a click on its picture does.
void openHintWithF1(ClickLabel* picture, const QList<QWidget*>& fields);
// The calendar picture beside a date field.
ClickLabel* makeCalendarPicture(QWidget* parent, const QString& name);

// Marks a text box or frame as mandatory (light red) or not; the look reads the property.
void setMandatory(QWidget* widget, bool mandatory);

// The first row below everything in the grid.
int nextRow(const QGridLayout* grid);

// Tab and Shift+Tab go through the widgets in this order.
void setTabSequence(const QList<QWidget*>& widgets);
// Each group of option buttons below container (the options of one parent) is one stop for Tab,
// and Tab lands on the chosen option, also one chosen by a loaded contract; without a choice, on
// the first. The arrow keys move within the group.
void tabToChosenOptions(QWidget* container);

// One piece of a row of fields: an optional caption before the widget, and the widget's stretch.
struct RowPart {
    RowPart(QWidget* partWidget, int partStretch) : widget(partWidget), stretch(partStretch) {}
    RowPart(const QString& name, const QString& text, QWidget* partWidget, int partStretch)
        : captionName(name), caption(text), widget(partWidget), stretch(partStretch) {}
    QString captionName; // empty: no caption
    QString caption;
    QWidget* widget;
    int stretch;
};

// A page laid out as rows: the row's caption in the left column, its fields to the right. Long
// captions wrap at the column's width instead of widening it.
class CaptionedRows {
public:
    CaptionedRows(QWidget* page, const QMargins& margins, int verticalSpacing, int captionWidth);

    // The caption's buddy is the field; the field stands alone in the right column.
    void addRow(const QString& captionName, const QString& caption, QWidget* field);
    // The caption's buddy is the first part; an empty captionName leaves the left column empty.
    // A trailing stretch takes the room of a hidden stretching part.
    enum class End { Plain, Stretch };
    void addRow(const QString& captionName, const QString& caption, std::initializer_list<RowPart> parts,
                End end = End::Plain);

    QGridLayout* grid() const { return grid_; }
    // The next row for anything else than a captioned row.
    int takeRow() { return row_++; }

private:
    void addCaption(const QString& name, const QString& text, QWidget* buddy);

    QWidget* page_;
    QGridLayout* grid_;
    int captionWidth_;
    int row_ = 0;
};

} // namespace lemo
