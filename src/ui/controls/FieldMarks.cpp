/*
 * Keeps each field's marks in dynamic properties on the widget itself: "awaiting" for an empty
 * mandatory field, and "invalid" with its message for a failed check, plus the saved plain tooltip
 * and the hint. follow connects a field's value changes only once, so that each later edit clears
 * the invalid mark and recomputes awaiting; restyle then reapplies the style sheet. describe
 * rebuilds the accessible description from the error, the mandatory word and the hint, in that
 * order. For a button inside a group box the frame carries the style marks, while the frame and
 * each of its options get the tooltip and description.
 */
#include "ui/controls/FieldMarks.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace lemo {

namespace {
// Names of the dynamic properties the functions below store on each widget, next to "invalid" and
// "awaiting".
const char* const kInvalidMessage = "invalidMessage";
const char* const kHint = "hintDescription";
const char* const kPlainToolTip = "plainToolTip";
const char* const kFollowed = "followedMarks";

void restyle(QWidget* widget) {
    // Style sheets read dynamic properties only when the style is applied again.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

bool holdsValue(const QWidget* field) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return !edit->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(field))
        return button->isChecked();
    // Anything else counts as an option frame. It holds a value once any button under it is
    // checked; a frame without buttons never does.
    const QList<QAbstractButton*> options = field->findChildren<QAbstractButton*>();
    return std::any_of(options.begin(), options.end(),
                       [](const QAbstractButton* b) { return b->isChecked(); });
}

// A mandatory field the user fills in; a computed, read-only one asks for nothing.
bool asksForValue(const QWidget* field) {
    if (!field->property("mandatory").toBool())
        return false;
    const auto* edit = qobject_cast<const QLineEdit*>(field);
    // A mandatory widget that is not a text box always asks; a text box asks only while it is
    // editable.
    return !edit || !edit->isReadOnly();
}

void describe(QWidget* field) {
    // Parts are joined with ". ". For example, the message "Datum fehlt" on a mandatory field
    // without a hint gives "Fehler: Datum fehlt. Pflichtfeld".
    QStringList parts;
    const QString message = field->property(kInvalidMessage).toString();
    if (!message.isEmpty())
        parts << QStringLiteral("Fehler: ") + message;
    if (asksForValue(field))
        parts << mandatoryWord();
    const QString hint = field->property(kHint).toString();
    if (!hint.isEmpty())
        parts << hint;
    const QString description = parts.join(QStringLiteral(". "));
    // Assigned only when different, so the frequent calls from value changes leave an equal
    // description untouched.
    if (field->accessibleDescription() != description)
        field->setAccessibleDescription(description);
}

void updateAwaiting(QWidget* field) {
    const bool awaiting = asksForValue(field) && field->isEnabled() && !holdsValue(field);
    // The isValid check makes the first call always set the property and restyle, even when the
    // result is false.
    if (field->property("awaiting").toBool() == awaiting && field->property("awaiting").isValid())
        return;
    field->setProperty("awaiting", awaiting);
    restyle(field);
}

// Runs reaction on every change of the field's value, once per field however often it is asked.
template <class Reaction> void onValueChange(QWidget* field, Reaction reaction) {
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        QObject::connect(edit, &QLineEdit::textChanged, field, reaction);
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(field)) {
        QObject::connect(button, &QAbstractButton::toggled, field, reaction);
        return;
    }
    // For an option frame, every child button is connected. Buttons added to the frame later are
    // not followed.
    for (QAbstractButton* option : field->findChildren<QAbstractButton*>())
        QObject::connect(option, &QAbstractButton::toggled, field, reaction);
}

void follow(QWidget* field) {
    // Guards against connecting the reaction twice, since markInvalid and followMandatory can both
    // call follow on the same widget.
    if (field->property(kFollowed).toBool())
        return;
    field->setProperty(kFollowed, true);
    onValueChange(field, [field] {
        // Any change drops the failed check's mark before awaiting is recomputed.
        clearInvalid(field);
        updateAwaiting(field);
    });
}
} // namespace

QString mandatoryWord() {
    return QStringLiteral("Pflichtfeld");
}

QWidget* markedWidget(QWidget* field) {
    // Only a button whose direct parent is a group box is redirected. Every other widget, a group
    // box included, is marked on itself.
    if (qobject_cast<QAbstractButton*>(field)) {
        if (auto* frame = qobject_cast<QGroupBox*>(field->parentWidget()))
            return frame;
    }
    return field;
}

void followMandatory(QWidget* field) {
    // follow first, so later edits are tracked. describe comes after the awaiting state, to
    // include the mandatory word.
    follow(field);
    updateAwaiting(field);
    describe(field);
}

namespace {
// The marked widget and, for a frame, its options: a screen reader reads the option that has
// the focus, not its frame.
QList<QWidget*> describedWidgets(QWidget* shown) {
    QList<QWidget*> widgets{shown};
    if (qobject_cast<QGroupBox*>(shown)) {
        for (QAbstractButton* option : shown->findChildren<QAbstractButton*>())
            widgets << option;
    }
    return widgets;
}
} // namespace

void markInvalid(QWidget* field, const QString& message) {
    QWidget* shown = markedWidget(field);
    follow(shown);
    for (QWidget* widget : describedWidgets(shown)) {
        QString said = message;
        if (widget->property("invalid").toBool()) {
            // A second failed check of the same field: both messages.
            const QString earlier = widget->property(kInvalidMessage).toString();
            // A message already contained in the earlier text leaves this widget unchanged.
            if (earlier.contains(message))
                continue;
            said = earlier + u'\n' + message;
        } else {
            // Only the first mark saves the tooltip, so clearInvalid restores the tooltip from
            // before any check rather than an error message.
            widget->setProperty(kPlainToolTip, widget->toolTip());
        }
        widget->setProperty(kInvalidMessage, said);
        widget->setProperty("invalid", true);
        widget->setToolTip(said);
        describe(widget);
    }
    restyle(shown);
}

void clearInvalid(QWidget* field) {
    QWidget* shown = markedWidget(field);
    // Checks the marked widget only: an unmarked field returns at once, leaving tooltips and
    // descriptions as they are.
    if (!shown->property("invalid").toBool())
        return;
    for (QWidget* widget : describedWidgets(shown)) {
        widget->setProperty("invalid", false);
        // An empty QVariant reads back as an empty string, so describe drops the error part.
        widget->setProperty(kInvalidMessage, QVariant());
        widget->setToolTip(widget->property(kPlainToolTip).toString());
        describe(widget);
    }
    restyle(shown);
}

bool isMarkedInvalid(const QWidget* field) {
    // markedWidget takes a non-const pointer; here only a property is read.
    return markedWidget(const_cast<QWidget*>(field))->property("invalid").toBool();
}

void setHintDescription(QWidget* field, const QString& hint) {
    // describe puts the hint last, after the error and the mandatory word.
    field->setProperty(kHint, hint);
    describe(field);
}

} // namespace lemo
