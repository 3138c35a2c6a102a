#pragma once
// Widget page tests: a shell holding the page under test and plain stand-ins for the pages
// around it, controls found by object name, "name=value" lists typed in and the keyboard walk.
#include "ui/shell/Shell.h"
#include "ui/shell/ShellPage.h"

#include <initializer_list>
#include <QObject>
#include <QStringList>

class QWidget;

namespace lemo::test {

// The control of that object name below parent; nullptr, with a warning naming it, if none.
template <class T = QWidget> T* find(const QObject& parent, const QString& name) {
    T* control = parent.findChild<T*>(name);
    if (!control)
        qWarning("no control %s", qPrintable(name));
    return control;
}

// The same for helpers that cannot report a failure: a missing control ends the run.
template <class T = QWidget> T* need(const QObject& parent, const QString& name) {
    if (T* control = parent.findChild<T*>(name))
        return control;
    qFatal("no control %s", qPrintable(name));
}

// Types each "name=value" into the text box of that name below page, over what it held; an
// entry naming an option button ("opt…", no value) clicks it.
void enter(QWidget& page, const QStringList& assignments);

// The widget Tab moves to from widget.
QWidget* nextTabStop(QWidget* widget);
// Gives start the focus as Tab would, then presses key steps times: the object names of the
// widgets the focus was on, start first.
QStringList walkFocus(QWidget* start, qsizetype steps, Qt::Key key = Qt::Key_Tab);

// The shell and the test's helpers around it.
class ShellFixture {
public:
    ShellFixture() = default;
    ShellFixture(const ShellFixture&) = delete;
    ShellFixture& operator=(const ShellFixture&) = delete;

    // Adds a plain page under id (the main window owns it): a stand-in for a page the test only
    // navigates to.
    void addStandIn(PageId id);
    // Brings the main window to the front; focus and Tab need the active window. False when it
    // did not become active.
    bool activate();

    Shell shell;
};

// Page is built on the shell and added under id together with stand-ins for the pages it leads
// to or comes from, all in wizard order (the order of PageId).
template <class Page> class PageFixture : public ShellFixture {
public:
    PageFixture(PageId id, std::initializer_list<PageId> standIns) {
        bool added = false;
        for (const PageId other : standIns) {
            if (!added && id < other) {
                shell.addPage(id, &page);
                added = true;
            }
            addStandIn(other);
        }
        if (!added)
            shell.addPage(id, &page);
    }

    template <class T = QWidget> T* find(const QString& name) const { return test::find<T>(page, name); }
    template <class T = QWidget> T* need(const QString& name) const { return test::need<T>(page, name); }
    void enter(const QStringList& assignments) { test::enter(page, assignments); }

    Page page{shell};
};

} // namespace lemo::test
