/*
 * Sets page fields from name=value lists for rules tests: an option name takes the value's integer
 * as its state, so "optA=1" sets state 1, and any other name takes the value as text.
 */
#include "support/RulesFixture.h"

#include "support/TestSupport.h"

using namespace Qt::StringLiterals;

namespace lemo::test {

void assign(PageFields& page, const QStringList& assignments) {
    for (const QString& a : assignments) {
        const auto [name, value] = splitAssignment(a);
        if (name.startsWith(u"opt"_s))
            page.setState(name, value.toInt());
        else
            page.setText(name, value);
    }
}

} // namespace lemo::test
