#include "ui/pages/FormControls.h"

#include "ui/controls/ClickLabel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>

namespace lemo {

void setMandatory(QWidget* widget, bool mandatory) {
    widget->setProperty("mandatory", mandatory);
    // Style sheets read dynamic properties only when the style is applied again.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QString& accessibleName,
                       Mandatory mandatory, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(accessibleName);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setProperty("mandatory", mandatory == Mandatory::Yes);
    return edit;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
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

void openHintWithF1(ClickLabel* picture, const QList<QWidget*>& fields) {
    for (QWidget* field : fields) {
        auto* key = new QShortcut(QKeySequence(Qt::Key_F1), field);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(key, &QShortcut::activated, picture, &ClickLabel::clicked);
        field->setAccessibleDescription(QStringLiteral("F1: ") + picture->accessibleName());
    }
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

} // namespace lemo
