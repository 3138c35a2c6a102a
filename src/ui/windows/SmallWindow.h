#pragma once
// The common frame of the error, hint and help windows: a heading, the window's content, an
// OK button and a small close mark in the top-right corner. Closing hides the window; it keeps
// its contents for the next time.
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace lemo {

class ClickLabel;
class HoverButton;

class SmallWindow : public QWidget {
    Q_OBJECT
public:
    // closeMarkName: the close mark's object name ("Label4" on the error window, else "Label2").
    SmallWindow(const QString& caption, const QString& closeMarkName, QWidget* parent = nullptr);

    QLabel* heading() const { return heading_; }
    HoverButton* okButton() const { return ok_; }
    ClickLabel* closeMark() const { return closeMark_; }

protected:
    QVBoxLayout* contentLayout() const { return content_; }
    // What OK and the close mark do; hides the window by default.
    virtual void closeWindow();
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* heading_;
    QVBoxLayout* content_;
    HoverButton* ok_;
    ClickLabel* closeMark_;
};

} // namespace lemo
