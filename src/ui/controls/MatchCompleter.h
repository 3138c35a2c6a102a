#pragma once
// A popup of the listed names that match what is typed into a text box, matched as the program
// matches names everywhere (case, any part of a word, umlauts written out, search words, female
// forms) and best first. Any other text stays allowed.
#include "refdata/NameMatching.h"

#include <functional>
#include <QCompleter>
#include <QStringList>

class QLineEdit;
class QStringListModel;

namespace lemo {

class MatchCompleter : public QCompleter {
    Q_OBJECT
public:
    // The names to offer; asked again whenever the box gets the focus, so a replaced list or a
    // changed field the names depend on counts at once.
    using Source = std::function<QStringList()>;
    // The same for names that are also found by search words.
    using EntrySource = std::function<QList<SearchEntry>()>;
    enum class WhenEmpty {
        OfferNothing,
        // The box gets the focus while empty: every name is offered at once.
        OfferAll,
    };

    MatchCompleter(QLineEdit* box, Source source, WhenEmpty whenEmpty = WhenEmpty::OfferNothing);
    MatchCompleter(QLineEdit* box, EntrySource source, WhenEmpty whenEmpty = WhenEmpty::OfferNothing);

signals:
    // The user took a name from the popup; the box already holds it.
    void chosen(const QString& name);

protected:
    QStringList splitPath(const QString& path) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typed(const QString& text);
    void offerAll();

    QLineEdit* box_; // the completer's parent: it lives as long as the completer
    EntrySource source_;
    WhenEmpty whenEmpty_;
    QList<SearchEntry> entries_;
    QStringListModel* model_;
};

// Offers the occupations of the program folder's list in box.
MatchCompleter* offerOccupations(QLineEdit* box);

} // namespace lemo
