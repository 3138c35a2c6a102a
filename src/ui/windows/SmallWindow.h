#pragma once
// The common frame of the error, hint and help windows: a heading, the window's content and an
// OK button (or the window's own buttons). The title bar's close button is the only close mark
// and does what OK does. Closing hides the window; it keeps its contents for the next time.
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace lemo {

class HoverButton;

class SmallWindow : public QWidget {
    Q_OBJECT
public:
    enum class Buttons { Ok, Own };
    // With Buttons::Own the window puts its buttons into buttonRow() instead of OK.
    SmallWindow(const QString& caption, QWidget* parent = nullptr, Buttons buttons = Buttons::Ok);

    QLabel* heading() const { return heading_; }
    // nullptr with Buttons::Own.
    HoverButton* okButton() const { return ok_; }

protected:
    // Screen readers meet the window as an alert (read out with its description as it opens)
    // instead of a dialog.
    void setAlert(bool alert);
    // Shows the window centred over the window it belongs to when it opens, raised and active,
    // with the keyboard focus on focus.
    void presentCentred(QWidget* focus);
    QVBoxLayout* contentLayout() const { return content_; }
    // A plain, selectable, word-wrapped text that scrolls when it is long, added to the content.
    QLabel* addScrollingText(const QString& objectName);
    // The row at the bottom right that holds OK.
    QHBoxLayout* buttonRow() const { return buttonRow_; }
    // What OK and the title bar's close button do; hides the window by default.
    virtual void closeWindow();
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* heading_;
    QVBoxLayout* content_;
    QHBoxLayout* buttonRow_;
    HoverButton* ok_ = nullptr;
};

} // namespace lemo
