#include "support/PageFixture.h"

#include "support/Gui.h"
#include "support/TestSupport.h"
#include "ui/shell/MainWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace lemo::test {

void enter(QWidget& page, const QStringList& assignments) {
    for (const QString& a : assignments) {
        if (a.startsWith(u"opt"_s)) {
            // Option entries carry no value: the whole entry is the radio button's object name.
            press(page.findChild<QRadioButton*>(a));
            continue;
        }
        const auto [name, value] = splitAssignment(a);
        QLineEdit* edit = page.findChild<QLineEdit*>(name);
        // A missing text box fails the test with the entry as message and leaves this helper, so
        // later entries are not typed.
        QVERIFY2(edit, qPrintable(a));
        retype(edit, value);
    }
}

QWidget* nextTabStop(QWidget* widget) {
    do
        widget = widget->nextInFocusChain();
    while (!(widget->focusPolicy() & Qt::TabFocus));
    return widget;
}

QStringList walkFocus(QWidget* start, qsizetype steps, Qt::Key key) {
    start->setFocus(Qt::TabFocusReason);
    // The list holds steps + 1 names: with steps 2, it holds the start and the two widgets the key
    // reached.
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        walked << QApplication::focusWidget()->objectName();
    }
    return walked;
}

void ShellFixture::addStandIn(PageId id) {
    shell.addPage(id, new ShellPage);
}

bool ShellFixture::activate() {
    shell.window().activateWindow();
    return QTest::qWaitForWindowActive(&shell.window());
}

} // namespace lemo::test
