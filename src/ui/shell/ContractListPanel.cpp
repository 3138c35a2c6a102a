/*
 * Feeds the main menu's contract list. A flat table model holds one entry per contract, a proxy
 * filters it by typed words across all columns, and a tree view shows the proxy's rows. refresh()
 * reads the contracts on a worker thread into a shared buffer. scanFinished() runs once that
 * thread ends: it moves the buffer into the model and restores the chosen row by its path. Key
 * presses are passed between the view and the search box, and Enter or activation hands the chosen
 * row's path to the open callback.
 */
#include "ui/shell/ContractListPanel.h"

#include "refdata/Paths.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QThread>
#include <QTreeView>
#include <QVBoxLayout>
#include <utility>

namespace lemo {

void ContractListModel::setEntries(QList<ContractListEntry> entries) {
    // Resetting around the swap makes views and the proxy drop every index into the old list,
    // since rows may vanish, move or appear.
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int ContractListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows, so no row has children.
    return parent.isValid() ? 0 : int(entries_.size());
}

int ContractListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ContractListModel::data(const QModelIndex& index, int role) const {
    // Guards against indexes left over from before a reset.
    if (!index.isValid() || index.row() >= entries_.size())
        return {};
    const ContractListEntry& entry = entries_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Apprentice:
            // The placeholder is display text, so the search box also finds unnamed contracts by
            // typing "ohne".
            return entry.apprentice.isEmpty() ? QStringLiteral("(ohne Namen)") : entry.apprentice;
        case Occupation:
            return entry.occupation;
        case Start:
            return entry.start;
        case State:
            return entry.state;
        default:
            return {};
        }
    case Qt::ToolTipRole:
        // The tooltip shows the path with the platform's separators, while PathRole keeps it
        // unchanged for opening and comparing.
        return QDir::toNativeSeparators(entry.path);
    case PathRole:
        return entry.path;
    default:
        return {};
    }
}

QVariant ContractListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The order follows the Column enum, so titles[Apprentice] is the first header.
    static const QString titles[] = {QStringLiteral("Auszubildende/r"), QStringLiteral("Beruf"),
                                     QStringLiteral("Beginn"), QStringLiteral("Stand")};
    return section >= 0 && section < ColumnCount ? titles[section] : QVariant();
}

namespace {
// Filters on every column, so a name, an occupation, a date or a state finds its contracts.
// Each typed word must appear in one of the columns, case aside.
class AnyColumnFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setWords(const QString& typed) {
        // Example: "  koch  2024 " gives the words "koch" and "2024"; invalidateFilter() then
        // re-runs filterAcceptsRow for every row.
        words_ = typed.split(u' ', Qt::SkipEmptyParts);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        if (words_.isEmpty())
            return true;
        QString text;
        // The space appended after each column keeps a word from matching across two columns,
        // since a word never holds a space.
        for (int column = 0; column < ContractListModel::ColumnCount; ++column)
            text += sourceModel()->index(row, column, parent).data().toString() + u' ';
        for (const QString& word : words_) {
            if (!text.contains(word, Qt::CaseInsensitive))
                return false;
        }
        return true;
    }

private:
    QStringList words_;
};
} // namespace

QString ContractListPanel::recentListFile() {
    return datenPfad() + QStringLiteral("/zuletzt.txt");
}

ContractListPanel::ContractListPanel(QWidget* parent) : QWidget(parent) {
    // Object names identify the widgets by name; they do not change how the panel behaves.
    setObjectName(QStringLiteral("fraVertraege"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout;
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("txtSuche"));
    filter_->setPlaceholderText(QStringLiteral("Name, Beruf, Datum …"));
    filter_->setClearButtonEnabled(true);
    filter_->setAccessibleName(QStringLiteral("Verträge suchen"));
    caption_ = new QLabel(QStringLiteral("&Verträge:"), this);
    caption_->setObjectName(QStringLiteral("lblVertraege"));
    // The buddy lets the label's mnemonic (Alt+V) put the keyboard into the search box.
    caption_->setBuddy(filter_);
    top->addWidget(caption_);
    top->addWidget(filter_, 1);
    layout->addLayout(top);

    model_ = new ContractListModel(this);
    proxy_ = new AnyColumnFilter(this);
    proxy_->setSourceModel(model_);
    view_ = new QTreeView(this);
    view_->setObjectName(QStringLiteral("lstVertraege"));
    view_->setAccessibleName(QStringLiteral("Verträge"));
    view_->setAccessibleDescription(
        QStringLiteral("Eingabe öffnet den gewählten Vertrag; Tippen sucht in der Liste."));
    view_->setModel(proxy_);
    view_->setRootIsDecorated(false);
    view_->setUniformRowHeights(true);
    view_->setAlternatingRowColors(true);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setAllColumnsShowFocus(true);
    view_->header()->setStretchLastSection(true);
    view_->header()->resizeSection(ContractListModel::Apprentice, 190);
    view_->header()->resizeSection(ContractListModel::Occupation, 230);
    view_->header()->resizeSection(ContractListModel::Start, 90);
    layout->addWidget(view_, 1);

    // After a new filter, the first remaining row becomes current when none is, so Enter has
    // something to open.
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        static_cast<AnyColumnFilter*>(proxy_)->setWords(text);
        if (!view_->currentIndex().isValid() && proxy_->rowCount() > 0)
            view_->setCurrentIndex(proxy_->index(0, 0));
    });
    connect(filter_, &QLineEdit::returnPressed, this, &ContractListPanel::openCurrent);
    connect(view_, &QTreeView::activated, this, &ContractListPanel::openCurrent);
    // Both widgets' key presses pass through eventFilter below.
    filter_->installEventFilter(this);
    view_->installEventFilter(this);
}

ContractListPanel::~ContractListPanel() {
    if (scan_) {
        // The thread may still be reading; a QThread must not be destroyed while it runs, so the
        // destructor waits first.
        scan_->wait();
        delete scan_;
    }
}

QStringList ContractListPanel::shownPaths() const {
    QStringList paths;
    for (int row = 0; row < proxy_->rowCount(); ++row)
        paths << proxy_->index(row, 0).data(ContractListModel::PathRole).toString();
    return paths;
}

void ContractListPanel::refresh() {
    // Starts only on the first call, so the timing line measures from the first request.
    if (!sinceShown_.isValid())
        sinceShown_.start();
    if (scan_) {
        // Requests made during a scan collapse into one follow-up scan, which scanFinished starts.
        again_ = true;
        return;
    }
    const QString folder = datenPfad() + QStringLiteral("/vertrag");
    const QString recent = recentListFile();
    // The thread and the panel share the buffer; the panel reads it only after the thread has
    // finished.
    scanned_ = std::make_shared<QList<ContractListEntry>>();
    scan_ = QThread::create(
        [folder, recent, result = scanned_] { *result = listContracts(folder, recentContracts(recent)); });
    // The panel lives on the GUI thread, so finished reaches scanFinished there, not on the
    // reading thread.
    connect(scan_, &QThread::finished, this, &ContractListPanel::scanFinished);
    scan_->start();
}

void ContractListPanel::scanFinished() {
    // finished is emitted before the thread has fully ended; waiting makes the delete below
    // allowed.
    scan_->wait();
    delete scan_;
    scan_ = nullptr;
    // The current path is taken before the reset, which invalidates the current index.
    const QString current = view_->currentIndex().data(ContractListModel::PathRole).toString();
    model_->setEntries(std::move(*scanned_));
    scanned_.reset();
    // The contract chosen before stays chosen; else the newest.
    QModelIndex chosen = proxy_->rowCount() > 0 ? proxy_->index(0, 0) : QModelIndex();
    // Searches the proxy, so a row hidden by the filter cannot be chosen; when no row matches, the
    // first row stays chosen.
    for (int row = 0; row < proxy_->rowCount() && !current.isEmpty(); ++row) {
        if (proxy_->index(row, 0).data(ContractListModel::PathRole).toString() == current)
            chosen = proxy_->index(row, 0);
    }
    if (chosen.isValid())
        view_->setCurrentIndex(chosen);
    // The count grows on every fill, but the timing line appears only on the first one and only
    // when LEMO_TIMING is set.
    if (++timesFilled_ == 1 && qEnvironmentVariableIsSet("LEMO_TIMING")) {
        std::fprintf(
            stderr,
            "LEMO timing: contract list filled with %lld contracts %lld ms after the main menu showed "
            "(read in %lld ms)\n",
            static_cast<long long>(model_->rowCount()), static_cast<long long>(sinceShown_.elapsed()),
            static_cast<long long>(readingMs_));
        std::fflush(stderr);
    }
    emit filled();
    // scan_ is null by now, so the repeated refresh starts a new scan rather than deferring again.
    if (std::exchange(again_, false))
        refresh();
}

void ContractListPanel::openCurrent() {
    QModelIndex index = view_->currentIndex();
    // With nothing chosen, a filter that leaves exactly one row still lets Enter open it.
    if (!index.isValid() && proxy_->rowCount() == 1)
        index = proxy_->index(0, 0);
    const QString path = index.data(ContractListModel::PathRole).toString();
    // Nothing happens without a path or without an open callback.
    if (!path.isEmpty() && open)
        open(path);
}

bool ContractListPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == view_) {
        // Typing in the list searches it: the letters go to the search box.
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const QString text = key->text();
        // Only printable, non-space characters with at most Shift move over, so Space, arrows,
        // Enter and shortcuts stay with the view.
        if (plain && !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()) {
            filter_->setFocus(Qt::OtherFocusReason);
            filter_->insert(text);
            // Returning true consumes the key, so the view's own keyboard search never sees it.
            return true;
        }
    } else if (watched == filter_ && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
        // The arrow keys choose in the list while the search box has the keyboard.
        view_->setFocus(Qt::OtherFocusReason);
        // The original event is consumed, so the view gets a new press with the same key and
        // modifiers.
        QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(view_, &copy);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lemo
