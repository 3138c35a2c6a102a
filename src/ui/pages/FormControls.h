#pragma once
// Small factories for the pages' controls, so every page names, colours and labels its controls
// the same way: the object name is the control's name in the record and the checks, the caption
// becomes the accessible name, mandatory fields get the light red background.
#include <QList>
#include <QString>

class QCheckBox;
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
// A caption label; with buddy set, Alt+underlined letter and screen readers connect the two.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QWidget* buddy = nullptr);
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& text);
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

} // namespace lemo
