#pragma once
// The main menu's contract list: the contracts of vertrag/ and those opened or saved elsewhere
// lately, newest first, with apprentice, occupation, start and state. Typing filters it; Enter or
// a double-click opens the chosen one. The files are read off the GUI thread, so the menu shows
// at once and the list fills in a moment later.
#include "core/ContractList.h"

#include <functional>
#include <memory>
#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QThread;
class QTreeView;

namespace lemo {

class ContractListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Apprentice, Occupation, Start, State, ColumnCount };
    static constexpr int PathRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;
    void setEntries(QList<ContractListEntry> entries);
    const QList<ContractListEntry>& entries() const { return entries_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<ContractListEntry> entries_;
};

class ContractListPanel : public QWidget {
    Q_OBJECT
public:
    explicit ContractListPanel(QWidget* parent = nullptr);
    ~ContractListPanel() override;

    // Reads the list afresh in the background; a refresh asked for while one runs follows it.
    void refresh();
    // What opening a contract does (the main menu's load).
    std::function<void(const QString& path)> open;

    QLineEdit* filterBox() const { return filter_; }
    QTreeView* view() const { return view_; }
    ContractListModel& model() const { return *model_; }
    // True once the list was read at least once.
    bool isFilled() const { return timesFilled_ > 0; }
    // The rows the filter leaves, top to bottom, as their file paths.
    QStringList shownPaths() const;

    // The file that remembers contracts opened or saved outside vertrag/.
    static QString recentListFile();

signals:
    // The list holds what the last reading found.
    void filled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openCurrent();
    void scanFinished();

    QLabel* caption_;
    QLineEdit* filter_;
    QTreeView* view_;
    ContractListModel* model_;
    QSortFilterProxyModel* proxy_;
    QThread* scan_ = nullptr;
    std::shared_ptr<QList<ContractListEntry>> scanned_;
    bool again_ = false;
    int timesFilled_ = 0;
    QElapsedTimer sinceShown_;
    qint64 readingMs_ = 0; // written by the reading thread, read once it has finished
};

} // namespace lemo
