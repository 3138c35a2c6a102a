#pragma once
// Keeps a recovery copy of the contract while it is being typed: when an input page is left and
// a few seconds after the typing rests, whenever the input differs from what the copy (or the
// contract as it was when the input began) holds. The copy goes when the contract is saved, when
// the user goes back to the main menu letting the input go, and when the program ends on purpose.
// At the next start a copy left behind is offered for restoring.
//
// One program at a time keeps a copy per data folder (a lock file beside it); a second one
// running at the same time neither keeps nor offers one, so it cannot take the other's.
#include "ui/shell/Shell.h"

#include <chrono>
#include <optional>
#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace lemo {

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // Uses the data folder as it is now: construct once DatenPfad is set.
    explicit RecoveryKeeper(Shell& shell);
    ~RecoveryKeeper() override;

    // How long the typing must rest before the copy is written (default a few seconds).
    void setQuietInterval(std::chrono::milliseconds interval);
    // At start-up, with the main menu showing: a copy left by a program that did not end offers
    // itself, naming the apprentice and the time. Restoring fills the pages and shows the page
    // the user was on; true then. Discarding removes the copy.
    bool offerRestore();
    // False when another running program keeps the copy of this data folder.
    bool keepsCopies() const { return owner_; }

signals:
    // A copy was written (tests wait for it).
    void written();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pageChanged(PageId from, PageId to);
    ContractRecord currentInput() const;
    // Writes the copy when the input or the page differs from what the copy holds.
    void saveIfChanged();
    void discard();
    void contractSaved();

    Shell& shell_;
    QString path_;
    QLockFile lock_;
    bool owner_ = false;
    QTimer quiet_;
    // What the copy holds, or what the input held when it began; nothing before any input.
    std::optional<QStringList> known_;
    int copyPage_ = 0; // the page the copy names; 0 while there is no copy
    bool restoring_ = false;
};

} // namespace lemo
