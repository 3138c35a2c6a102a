#pragma once
// The input-error window: every forward press empties it, appends one entry per failed check
// and shows it; its text is the page's validation result. Screen readers meet it as an alert
// whose description holds the entries; each entry leads to its field.
#include "ui/windows/SmallWindow.h"

#include <QPointer>

class QLabel;
class QListWidget;

namespace lemo {

class frmMeld1 : public SmallWindow {
    Q_OBJECT
public:
    explicit frmMeld1(QWidget* parent = nullptr);

    // The page the entries are about ("Auszubildende/r"): the window's title names it.
    void setPageName(const QString& name);
    // Adds text and a line feed; a one-line message without its own line feed gets one first.
    // field: where the entry leads (a click on it, or the focus after closing), may be null.
    void appendLine(const QString& text, QWidget* field = nullptr);
    // Empties the list (a forward press does so before its checks).
    void clearList();
    // The message becomes exactly text, whatever it held.
    void replaceMessage(const QString& text, QWidget* field = nullptr);
    bool anyErrors() const;
    QString message() const;
    // The entries as the list shows them, one per check.
    QStringList entries() const;
    // Shows the window without blocking the page below: beside the window it belongs to (not
    // over its fields) when it opens, raised, and with the keyboard focus on the first entry so
    // that Return or Escape closes it.
    void showWindow();
    // Closes the window and puts the focus into the field of entry row (the first entry that
    // names a field when row is -1).
    void closeToward(int row = -1);

protected:
    void closeWindow() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setMessage(const QString& text);
    void placeBesideOwner();
    QWidget* targetOf(int row) const;
    QString message_;
    QString pageName_;
    QLabel* text_;
    QListWidget* list_;
    QList<QPointer<QWidget>> fields_;
};

} // namespace lemo
