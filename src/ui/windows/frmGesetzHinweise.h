#pragma once
// The window for what the law says and a page does not: the hints of a page whose checks
// passed, with the choice to change the entries ("Eingaben ändern", stays on the page) or to go
// on all the same ("Trotzdem weiter"). It blocks the pages while open; nothing is remembered, so
// the same hints come again at the next forward press.
#include "ui/windows/SmallWindow.h"

#include <functional>
#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;

namespace lemo {

class frmGesetzHinweise : public SmallWindow {
    Q_OBJECT
public:
    explicit frmGesetzHinweise(QWidget* parent = nullptr);

    // Shows the hints; goOn runs when the user chooses "Trotzdem weiter".
    void showHints(const QStringList& hints, std::function<void()> goOn, const QString& pageName = {});

    // Names the hints suggest, each a button under the hints and caption, until the next
    // showHints: a click closes the window as "Eingaben ändern" does, then runs choose with that
    // name.
    void offerChoices(const QString& caption, const QStringList& names,
                      std::function<void(const QString&)> choose);
    QList<QPushButton*> choiceButtons() const { return choiceButtons_; }

    HoverButton* changeButton() const { return change_; }
    HoverButton* goOnButton() const { return goOn_; }
    QString text() const;

protected:
    // The title bar's close button, Escape and "Eingaben ändern": back to the page.
    void closeWindow() override;

private:
    void goOnAnyway();
    void clearChoices();

    QLabel* text_;
    QWidget* choices_;
    QLabel* choiceCaption_;
    QList<QPushButton*> choiceButtons_;
    HoverButton* change_;
    HoverButton* goOn_;
    std::function<void()> pendingGoOn_;
};

} // namespace lemo
