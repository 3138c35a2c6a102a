#pragma once
// The input-error window: every forward button appends one entry per failed check and shows
// it; its text is the page's validation result, cleared only by the window's own buttons.
#include "ui/windows/SmallWindow.h"

class QLabel;

namespace lemo {

class frmMeld1 : public SmallWindow {
    Q_OBJECT
public:
    explicit frmMeld1(QWidget* parent = nullptr);

    // Adds text and a line feed.
    void appendLine(const QString& text);
    // The message becomes exactly text, whatever it held.
    void replaceMessage(const QString& text);
    bool anyErrors() const;
    QString message() const;
    // Shows the window without blocking the page below.
    void showWindow();

protected:
    void closeWindow() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setMessage(const QString& text);
    QString message_;
    QLabel* text_;
};

} // namespace lemo
