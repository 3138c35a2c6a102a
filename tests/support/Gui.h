#pragma once
// Driving the real widgets as a user would.
#include <functional>
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;
class QAbstractButton;
class QLineEdit;

namespace lemo {
class HoverButton;
class ClickLabel;
} // namespace lemo

namespace lemo::test {

// Clicks a hover button with the mouse.
void press(HoverButton* button);
// Clicks a picture label (calendar, hint, close mark).
void press(ClickLabel* label);
// Closes the window as the close button in its title bar does: the window system's request.
void closeFromTitleBar(QWidget* window);
// Clicks a check box or option button with the mouse.
void press(QAbstractButton* button);
// Gives the widget the focus and types text character by character (umlauts included).
void type(QWidget* widget, const QString& text);
// Selects all of a text box's text and types text over it (empty text: deletes it).
void retype(QWidget* widget, const QString& text);
// Moves the focus away from the widget as Tab would (the focus-loss reactions run).
void leave(QWidget* widget);
// The names the text box's completion popup shows, top to bottom; empty when it is not shown.
QStringList offeredNames(QLineEdit* box);
// Takes the name from the text box's completion popup with the arrow keys and Enter.
void choose(QLineEdit* box, const QString& name);
// Lays out every widget whose layout waits for the event loop, at once: size checks then see
// the final geometry without waiting.
void settleLayouts();
// Renders the widget into build/screenshots/<name>.png and, as on a screen at 200 %, into
// <name>@2x.png; why it failed (nothing painted, not written), empty when it worked.
QString writeScreenshot(QWidget& widget, const QString& name);

// Runs inspect on the first modal dialog of type Dialog once a click has the event loop in that
// dialog's exec(); inspect must close it. Watched by the event loop, never by time.
template <typename Dialog> class WhenModal : public QObject {
public:
    explicit WhenModal(std::function<void(Dialog&)> inspect) : inspect_(std::move(inspect)) {
        connect(&poll_, &QTimer::timeout, this, [this] {
            if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                poll_.stop();
                seen = true;
                inspect_(*dialog);
            }
        });
        poll_.start(10);
    }
    bool seen = false;

private:
    std::function<void(Dialog&)> inspect_;
    QTimer poll_;
};

} // namespace lemo::test
