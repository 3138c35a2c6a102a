#pragma once
// Access to the input pages' controls by their names, so that the record transfer, the page
// rules and their checks work the same on the real widgets and on plain values (command line,
// tests). A control is a text box (text), a check box (state 0, 1 or 2 = greyed) or an option
// button (state 0 or 1).
#include <functional>
#include <memory>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace lemo {

class PageFields {
public:
    using Reaction = std::function<void()>;
    virtual ~PageFields() = default;

    virtual QString text(const QString& name) const = 0;
    virtual void setText(const QString& name, const QString& value) = 0;
    virtual int state(const QString& name) const = 0;
    // Clearing an option button leaves the other options of its group as they are.
    virtual void setState(const QString& name, int value) = 0;
    virtual bool isEnabled(const QString& name) const = 0;
    virtual void setEnabled(const QString& name, bool enabled) = 0;
    virtual bool isVisible(const QString& name) const = 0;
    virtual void setVisible(const QString& name, bool visible) = 0;
    // reaction runs after every change of the control's text or state, typed or set.
    virtual void onChange(const QString& name, Reaction reaction) = 0;

    bool isOn(const QString& name) const { return state(name) != 0; }
    bool isEmpty(const QString& name) const { return text(name).isEmpty(); }
};

// Plain values for the controls of one input page. A name the page does not have is a fault
// of the caller: it stops a debug build (so a misspelt name fails its test) and in a release
// build reads as empty, enabled and visible and takes no value.
class MapPageFields : public PageFields {
public:
    // page: 1..6, whose control names (control::pageControlNames) are accepted.
    explicit MapPageFields(int page);

    bool knows(const QString& name) const { return known_->contains(name); }

    QString text(const QString& name) const override;
    void setText(const QString& name, const QString& value) override;
    int state(const QString& name) const override;
    void setState(const QString& name, int value) override;
    bool isEnabled(const QString& name) const override;
    void setEnabled(const QString& name, bool enabled) override;
    bool isVisible(const QString& name) const override;
    void setVisible(const QString& name, bool visible) override;
    void onChange(const QString& name, Reaction reaction) override;

private:
    void changed(const QString& name);
    bool accepts(const QString& name) const;
    const QSet<QString>* known_;
    QHash<QString, QString> texts_;
    QHash<QString, int> states_;
    QSet<QString> disabled_;
    QSet<QString> hidden_;
    QHash<QString, QList<Reaction>> reactions_;
};

// The six input pages, numbered 1 to 6 as the wizard shows them.
class WizardFields {
public:
    virtual ~WizardFields() = default;
    virtual PageFields& page(int number) = 0;
};

class MapWizardFields : public WizardFields {
public:
    MapWizardFields();
    PageFields& page(int number) override;

private:
    std::unique_ptr<MapPageFields> pages_[6];
};

} // namespace lemo
