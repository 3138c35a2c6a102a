#pragma once
// A window of the wizard as the main window shows it: the main menu, an input page or the
// closing page. Only one is shown at a time; each lives from its first use to the end of the run and
// keeps its values.
#include <QWidget>

namespace lemo {

class ShellPage : public QWidget {
    Q_OBJECT
public:
    explicit ShellPage(QWidget* parent = nullptr) : QWidget(parent) {
        // Lets the style sheet paint the page background.
        setAttribute(Qt::WA_StyledBackground);
    }
    // Runs whenever the page becomes the active window: when it is shown, and again when the
    // program's window is reactivated while it is showing.
    virtual void activated() {}
    // The text the main window's title bar shows while this page is current.
    virtual QString windowCaption() const;
    // Puts the keyboard focus where typing should begin when the page appears: the first
    // control in its tab order, with nothing selected, so a key press never replaces a text
    // already there.
    virtual void focusFirstField();

protected:
    // The first control within container that Tab would reach, or nullptr.
    static QWidget* firstTabStop(QWidget* container);
};

} // namespace lemo
