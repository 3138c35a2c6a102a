#pragma once
// The input-error window: every forward press empties it, appends one entry per failed check
// and shows it; its text is the page's validation result.
#include "ui/windows/SmallWindow.h"

class QLabel;

namespace lemo {

class frmMeld1 : public SmallWindow {
    Q_OBJECT
public:
    explicit frmMeld1(QWidget* parent = nullptr);

    // Adds text and a line feed; a one-line message without its own line feed gets one first.
    void appendLine(const QString& text);
    // Empties the list (a forward press does so before its checks).
    void clearList();
    // The message becomes exactly text, whatever it held.
    void replaceMessage(const QString& text);
    bool anyErrors() const;
    QString message() const;
    // Shows the window without blocking the page below: centred over the window it belongs to
    // when it opens, raised, and with the keyboard focus so that Return or Escape closes it.
    void showWindow();

protected:
    void closeWindow() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setMessage(const QString& text);
    QString message_;
    QLabel* text_;
};

} // namespace lemo
