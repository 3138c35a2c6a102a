#include "core/PageFields.h"

#include <QList>

namespace lemo {

void MapPageFields::changed(const QString& name) {
    // Copy first: a reaction may register or trigger others.
    const QList<Reaction> reactions = reactions_.value(name);
    for (const Reaction& reaction : reactions)
        reaction();
}

void MapPageFields::setText(const QString& name, const QString& value) {
    if (texts_.value(name) == value)
        return;
    texts_.insert(name, value);
    changed(name);
}

void MapPageFields::setState(const QString& name, int value) {
    if (states_.value(name) == value)
        return;
    states_.insert(name, value);
    changed(name);
}

void MapPageFields::setEnabled(const QString& name, bool enabled) {
    if (enabled)
        disabled_.remove(name);
    else
        disabled_.insert(name);
}

void MapPageFields::setVisible(const QString& name, bool visible) {
    if (visible)
        hidden_.remove(name);
    else
        hidden_.insert(name);
}

MapWizardFields::MapWizardFields() {
    for (auto& page : pages_)
        page = std::make_unique<MapPageFields>();
}

PageFields& MapWizardFields::page(int number) {
    Q_ASSERT(number >= 1 && number <= 6);
    return *pages_[number - 1];
}

} // namespace lemo
