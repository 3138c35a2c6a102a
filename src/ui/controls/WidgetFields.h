#pragma once
// PageFields over a page's real widgets, found by object name: QLineEdit for text boxes,
// QCheckBox and QRadioButton for check boxes and option buttons; any widget for enabled and
// visible.
#include "core/PageFields.h"

#include <QPointer>
#include <QWidget>

namespace lemo {

class WidgetPageFields : public PageFields {
public:
    explicit WidgetPageFields(QWidget* root) : root_(root) {}

    QString text(const QString& name) const override;
    void setText(const QString& name, const QString& value) override;
    int state(const QString& name) const override;
    void setState(const QString& name, int value) override;
    bool isEnabled(const QString& name) const override;
    void setEnabled(const QString& name, bool enabled) override;
    bool isVisible(const QString& name) const override;
    void setVisible(const QString& name, bool visible) override;
    void onChange(const QString& name, Reaction reaction) override;

    QWidget* widget(const QString& name) const;

private:
    QPointer<QWidget> root_;
};

// The six pages; a page not yet registered reads as empty values.
class WidgetWizardFields : public WizardFields {
public:
    void registerPage(int number, PageFields* fields);
    PageFields& page(int number) override;

private:
    PageFields* pages_[6] = {};
    MapPageFields unregistered_[6] = {MapPageFields(1), MapPageFields(2), MapPageFields(3),
                                      MapPageFields(4), MapPageFields(5), MapPageFields(6)};
};

} // namespace lemo
