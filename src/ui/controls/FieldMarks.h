#pragma once
// What a field tells beyond its value, to the eye and to assistive technology. A mandatory field
// (a text box or an option frame with the property "mandatory") is marked while it holds no
// value; a failed check marks the field with its message until the field changes. Both reach
// screen readers through the field's description, together with the field's hint key.
#include <QString>

class QWidget;

namespace lemo {

// "Pflichtfeld", as the descriptions and the page's note say it.
QString mandatoryWord();

// Follows the field's value from now on: the property "awaiting" is true while a mandatory
// field is empty (a frame: none of its options chosen). Call once the field is built.
void followMandatory(QWidget* field);
// Marks the field as failing its check: the property "invalid", the message as tooltip and in
// the description. The mark goes when the field's value changes.
void markInvalid(QWidget* field, const QString& message);
void clearInvalid(QWidget* field);
bool isMarkedInvalid(const QWidget* field);
// The field's hint ("F1: …") as the last part of its description.
void setHintDescription(QWidget* field, const QString& hint);

// The widget that shows a field's marks: an option button or check box inside a frame is
// marked on its frame, anything else on itself.
QWidget* markedWidget(QWidget* field);

} // namespace lemo
