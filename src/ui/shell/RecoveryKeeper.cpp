#include "ui/shell/RecoveryKeeper.h"

#include "core/RecordTransfer.h"
#include "core/RecoveryCopy.h"
#include "refdata/Messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

namespace lemo {

namespace {
constexpr std::chrono::milliseconds kQuietInterval{3000};

bool isInputPage(PageId id) {
    return pageNumber(id) != 0;
}

QString offerText(const RecoveryCopy& copy) {
    const QString name = apprenticeName(copy.record);
    const QString contract = name.isEmpty()
                                 ? QStringLiteral("ein Vertrag (noch ohne Namen des Auszubildenden)")
                                 : QStringLiteral("der Vertrag für %1").arg(name);
    const QDateTime local = copy.written.toLocalTime();
    return QStringLiteral("LEMO wurde beendet, bevor %1 gespeichert war. Die Eingaben vom %2 um %3 Uhr "
                          "sind gesichert.\n\n"
                          "Möchten Sie sie wiederherstellen und auf Seite %4 weiterarbeiten?")
        .arg(contract, local.toString(QStringLiteral("dd.MM.yyyy")), local.toString(QStringLiteral("HH:mm")))
        .arg(copy.page);
}
} // namespace

RecoveryKeeper::RecoveryKeeper(Shell& shell)
    : shell_(shell), path_(recoveryCopyPath()), lock_(path_ + QStringLiteral(".lock")) {
    // A program that was killed leaves its lock behind; QLockFile sees that its process is gone.
    owner_ = lock_.tryLock(0);
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietInterval);
    connect(&quiet_, &QTimer::timeout, this, &RecoveryKeeper::saveIfChanged);
    connect(&shell_, &Shell::pageChanged, this, &RecoveryKeeper::pageChanged);
    connect(&shell_, &Shell::programEnded, this, &RecoveryKeeper::discard);
    connect(&shell_, &Shell::contractSaved, this, &RecoveryKeeper::contractSaved);
    if (owner_)
        QCoreApplication::instance()->installEventFilter(this);
}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::setQuietInterval(std::chrono::milliseconds interval) {
    quiet_.setInterval(interval);
}

bool RecoveryKeeper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonRelease:
    case QEvent::InputMethod:
        if (isInputPage(shell_.currentPage()))
            quiet_.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

ContractRecord RecoveryKeeper::currentInput() const {
    return shell_.currentInput();
}

void RecoveryKeeper::contractSaved() {
    if (!owner_)
        return;
    discard();
    // The saved contract needs no copy until it changes again.
    known_ = currentInput().toLines();
}

void RecoveryKeeper::pageChanged(PageId from, PageId to) {
    if (!owner_ || restoring_)
        return;
    if (isInputPage(from) && !isInputPage(to)) {
        // Only a saved contract leads to the closing page, and only the back question that lets
        // the input go leads from an input page to the main menu.
        discard();
        return;
    }
    if (!isInputPage(to))
        return;
    if (!isInputPage(from) && copyPage_ == 0) {
        // The input begins here: a loaded or saved contract needs no copy until it changes.
        known_ = currentInput().toLines();
        return;
    }
    saveIfChanged();
}

void RecoveryKeeper::saveIfChanged() {
    const int page = pageNumber(shell_.currentPage());
    if (!owner_ || restoring_ || page == 0)
        return;
    RecoveryCopy copy;
    copy.record = currentInput();
    const QStringList input = copy.record.toLines();
    if (input == known_ && (copyPage_ == 0 || copyPage_ == page))
        return;
    copy.page = page;
    copy.written = QDateTime::currentDateTimeUtc();
    // A copy that cannot be written leaves the one before it; the typing goes on undisturbed.
    if (!writeRecoveryCopy(copy, path_))
        return;
    known_ = input;
    copyPage_ = page;
    emit written();
}

void RecoveryKeeper::discard() {
    if (!owner_)
        return;
    quiet_.stop();
    QFile::remove(path_);
    known_.reset();
    copyPage_ = 0;
}

bool RecoveryKeeper::offerRestore() {
    if (!owner_ || !QFile::exists(path_))
        return false;
    const std::optional<RecoveryCopy> copy = readRecoveryCopy(path_);
    if (!copy) {
        // Written atomically, a copy is whole or absent: this one is no copy of ours.
        discard();
        return false;
    }
    if (showMessage(MsgIcon::Information, QStringLiteral("Eingaben wiederherstellen"), offerText(*copy),
                    MsgButtons::RestoreDiscard) != MsgAnswer::Restore) {
        discard();
        return false;
    }
    restoring_ = true;
    shell_.contract() = copy->record;
    // The page's activation derives from the other pages, so they are filled first; the page's
    // own typed values come after it, over whatever it derived, as they stood when the copy was
    // written.
    const auto onShownPage = [&copy](int page) { return page == copy->page; };
    auslesen(copy->record, shell_.fields(), [&](int page) { return !onShownPage(page); });
    shell_.showPage(inputPage(copy->page));
    auslesen(copy->record, shell_.fields(), onShownPage);
    restoring_ = false;
    known_ = currentInput().toLines();
    copyPage_ = copy->page;
    return true;
}

} // namespace lemo
