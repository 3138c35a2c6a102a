/*
 * Keeps each input page's control values in hashes and sets keyed by control name, and runs the
 * reactions registered for a name. Every accessor first passes the name through accepts, which
 * asserts in a debug build and otherwise turns an unknown name into a no-op or a neutral answer.
 * Only setText and setState run reactions, and only when the stored value really changes; enabling
 * and hiding never run them. MapWizardFields owns one such page for each number 1 to 6.
 */
#include "core/PageFields.h"

#include "core/ControlNames.h"

#include <QList>

namespace lemo {

// Stores the address of the name set that control::pageControlNames returns by reference, not a
// copy of it.
MapPageFields::MapPageFields(int page) : known_(&control::pageControlNames(page)) {}

bool MapPageFields::accepts(const QString& name) const {
    Q_ASSERT_X(knows(name), "MapPageFields", qPrintable(QStringLiteral("no control named ") + name));
    return knows(name);
}

QString MapPageFields::text(const QString& name) const {
    return accepts(name) ? texts_.value(name) : QString();
}

int MapPageFields::state(const QString& name) const {
    // A control never set reads as state 0, the same answer an unknown name gets.
    return accepts(name) ? states_.value(name) : 0;
}

bool MapPageFields::isEnabled(const QString& name) const {
    return !accepts(name) || !disabled_.contains(name);
}

bool MapPageFields::isVisible(const QString& name) const {
    return !accepts(name) || !hidden_.contains(name);
}

void MapPageFields::onChange(const QString& name, Reaction reaction) {
    if (accepts(name))
        reactions_[name].append(std::move(reaction));
}

void MapPageFields::changed(const QString& name) {
    // Copy first: a reaction may register or trigger others.
    const QList<Reaction> reactions = reactions_.value(name);
    for (const Reaction& reaction : reactions)
        reaction();
}

void MapPageFields::setText(const QString& name, const QString& value) {
    // Writing the value already held, such as an empty text into an untouched box, returns here
    // before changed, so reactions run only on real changes.
    if (!accepts(name) || texts_.value(name) == value)
        return;
    texts_.insert(name, value);
    changed(name);
}

void MapPageFields::setState(const QString& name, int value) {
    if (!accepts(name) || states_.value(name) == value)
        return;
    states_.insert(name, value);
    changed(name);
}

void MapPageFields::setEnabled(const QString& name, bool enabled) {
    if (!accepts(name))
        return;
    if (enabled)
        disabled_.remove(name);
    else
        disabled_.insert(name);
}

void MapPageFields::setVisible(const QString& name, bool visible) {
    if (!accepts(name))
        return;
    if (visible)
        hidden_.remove(name);
    else
        hidden_.insert(name);
}

MapWizardFields::MapWizardFields() {
    for (int number = 1; number <= 6; ++number)
        pages_[number - 1] = std::make_unique<MapPageFields>(number);
}

PageFields& MapWizardFields::page(int number) {
    Q_ASSERT(number >= 1 && number <= 6);
    return *pages_[number - 1];
}

} // namespace lemo
