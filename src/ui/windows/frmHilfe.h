#pragma once
// The help window: Hilfe.rtf from the program folder, read again whenever the window becomes
// active so an updated help file shows at once.
#include "ui/windows/SmallWindow.h"

class QTextBrowser;

namespace lemo {

class frmHilfe : public SmallWindow {
    Q_OBJECT
public:
    explicit frmHilfe(QWidget* parent = nullptr);

    void showWindow();
    // Reads Hilfe.rtf into the viewer ("(Fehler 21) …" when it cannot be read).
    void reload();
    QTextBrowser* textView() const { return view_; }

private:
    QTextBrowser* view_;
};

} // namespace lemo
