/*
 * Factories that create each page control with its object name, accessible name and "mandatory"
 * property set in one place, plus helpers for F1 hints, tab order and a two-column caption grid.
 * Text boxes and frames only get the "mandatory" property here; WizardPage::markMandatoryFields
 * later turns it into the look and the caption star through setMandatory. CaptionedRows owns a row
 * counter: each addRow places its caption and fields in the current row and then advances it, and
 * takeRow hands out rows for anything else. tabToChosenOptions must run after the option buttons
 * exist, since it groups them once by parent.
 */
#include "ui/pages/FormControls.h"

#include "ui/controls/ClickLabel.h"
#include "ui/controls/FieldMarks.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

namespace lemo {

// Storing the flag and restyling at once lets a field switch between mandatory and optional after
// the page is built.
void setMandatory(QWidget* widget, bool mandatory) {
    widget->setProperty("mandatory", mandatory);
    followMandatory(widget);
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& accessibleName,
                       Mandatory mandatory, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(accessibleName);
    // A maxLength of 0 or less keeps QLineEdit's own default limit.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    // Only the property is set; the look and the star come when the page marks its mandatory
    // fields.
    edit->setProperty("mandatory", mandatory == Mandatory::Yes);
    return edit;
}

QLineEdit* makeTextBox(QWidget* parent, const TextBoxDesign& design) {
    QLineEdit* edit =
        makeTextBox(parent, design.name, design.accessibleName, design.mandatory, design.maxLength);
    // With width 0 the layout decides the box's width.
    if (design.width > 0)
        edit->setFixedWidth(design.width);
    return edit;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Wrapping lets CaptionedRows cap a caption at the column width instead of widening the
    // column.
    label->setWordWrap(true);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& text) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(name);
    option->setAccessibleName(text);
    return option;
}

QList<QWidget*> addOptionRow(QGroupBox* frame, const QList<OptionDesign>& options, int spacing) {
    // The row becomes the frame's own layout, so each frame gets one call.
    auto* row = new QHBoxLayout(frame);
    // The default of -1 keeps the style's spacing.
    if (spacing >= 0)
        row->setSpacing(spacing);
    QList<QWidget*> keyboardOrder;
    for (const OptionDesign& design : options) {
        QRadioButton* option = makeOption(frame, design.name, design.text);
        row->addWidget(option);
        keyboardOrder << option;
    }
    // The trailing stretch keeps the options packed to the left.
    row->addStretch(1);
    return keyboardOrder;
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setAccessibleName(text);
    return box;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& title, Mandatory mandatory) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    frame->setAccessibleName(title);
    frame->setProperty("mandatory", mandatory == Mandatory::Yes);
    return frame;
}

ClickLabel* makeHintPicture(QWidget* parent, const QString& name, const QString& accessibleName) {
    auto* picture = new ClickLabel(parent);
    picture->setObjectName(name);
    picture->setPictureOrText(QStringLiteral("gfx/hinweis.png"), QStringLiteral("?"));
    picture->setAccessibleName(accessibleName);
    picture->setToolTip(accessibleName);
    return picture;
}

// Each field gets its own F1 shortcut, active only while focus is in that field or its children.
// Every shortcut emits the picture's clicked signal, so F1 takes the same path as a mouse click.
void openHintWithF1(ClickLabel* picture, const QList<QWidget*>& fields) {
    for (QWidget* field : fields) {
        auto* key = new QShortcut(QKeySequence(Qt::Key_F1), field);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(key, &QShortcut::activated, picture, &ClickLabel::clicked);
        setHintDescription(field, QStringLiteral("F1: ") + picture->accessibleName());
    }
    // The tooltip is built from the accessible name, not from the current tooltip, so a repeated
    // call gives the same text.
    picture->setToolTip(picture->accessibleName() + QStringLiteral(" (F1)"));
}

ClickLabel* makeCalendarPicture(QWidget* parent, const QString& name) {
    auto* picture = new ClickLabel(parent);
    picture->setObjectName(name);
    picture->setPictureOrText(QStringLiteral("gfx/kalender.png"), QStringLiteral("📅"));
    picture->setAccessibleName(QStringLiteral("Kalender"));
    picture->setToolTip(QStringLiteral("Kalender öffnen"));
    return picture;
}

// For example, an empty grid gives row 0, and a grid with widgets in rows 0 to 2 gives row 3.
int nextRow(const QGridLayout* grid) {
    // QGridLayout::rowCount() is 1 for an empty grid.
    return grid->count() == 0 ? 0 : grid->rowCount();
}

void setTabSequence(const QList<QWidget*>& widgets) {
    // Each widget is chained after the one before it; a list of fewer than two widgets sets
    // nothing.
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets.at(i - 1), widgets.at(i));
}

namespace {
// The group is never empty when called from tabToChosenOptions, because each hash entry gets at
// least one option.
void passTabStop(const QList<QRadioButton*>& group) {
    const auto chosen =
        std::find_if(group.begin(), group.end(), [](QRadioButton* o) { return o->isChecked(); });
    QRadioButton* stop = chosen != group.end() ? *chosen : group.first();
    for (QRadioButton* option : group) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        // Only the TabFocus bit is toggled. For example, StrongFocus without TabFocus leaves
        // ClickFocus, so the mouse can still focus every option.
        option->setFocusPolicy(option == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}
} // namespace

void tabToChosenOptions(QWidget* container) {
    // Options are grouped by parent widget, the same way auto-exclusive buttons form their groups;
    // options that are not auto-exclusive are left alone.
    QHash<QWidget*, QList<QRadioButton*>> groups;
    for (QRadioButton* option : container->findChildren<QRadioButton*>()) {
        if (option->autoExclusive())
            groups[option->parentWidget()] << option;
    }
    for (const QList<QRadioButton*>& group : std::as_const(groups)) {
        passTabStop(group);
        for (QRadioButton* option : group)
            QObject::connect(option, &QRadioButton::toggled, option, [group] { passTabStop(group); });
    }
}

// The grid becomes the page's layout. Column 0 is held at least captionWidth wide, and column 1
// takes all extra width.
CaptionedRows::CaptionedRows(QWidget* page, const QMargins& margins, int verticalSpacing, int captionWidth)
    : page_(page), grid_(new QGridLayout(page)), captionWidth_(captionWidth) {
    grid_->setContentsMargins(margins);
    grid_->setHorizontalSpacing(10);
    grid_->setVerticalSpacing(verticalSpacing);
    grid_->setColumnMinimumWidth(0, captionWidth);
    grid_->setColumnStretch(1, 1);
}

void CaptionedRows::addCaption(const QString& name, const QString& text, QWidget* buddy) {
    QLabel* label = makeLabel(page_, name, text, buddy);
    label->setMaximumWidth(captionWidth_);
    // The caption does not advance row_; the caller's takeRow does that after placing the field,
    // so caption and field share one row.
    grid_->addWidget(label, row_, 0, Qt::AlignVCenter);
}

void CaptionedRows::addRow(const QString& captionName, const QString& caption, QWidget* field) {
    addCaption(captionName, caption, field);
    grid_->addWidget(field, takeRow(), 1);
}

void CaptionedRows::addRow(const QString& captionName, const QString& caption,
                           std::initializer_list<RowPart> parts, End end) {
    // When a caption is given, parts must hold at least one part, because its buddy is the first
    // part's widget.
    if (!captionName.isEmpty())
        addCaption(captionName, caption, parts.begin()->widget);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    for (const RowPart& part : parts) {
        // An inline caption sits just before its part and is that part's buddy.
        if (!part.captionName.isEmpty())
            line->addWidget(makeLabel(page_, part.captionName, part.caption, part.widget));
        line->addWidget(part.widget, part.stretch);
    }
    // With factor 0 the stretch yields to parts that have their own stretch while those parts are
    // visible.
    if (end == End::Stretch)
        line->addStretch(0);
    // The whole row of parts fills one grid row in column 1.
    grid_->addLayout(line, takeRow(), 1);
}

} // namespace lemo
