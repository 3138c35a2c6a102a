#include "ui/controls/MatchCompleter.h"

#include "refdata/OccupationList.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStringListModel>

namespace lemo {

MatchCompleter::MatchCompleter(QLineEdit* box, Source source, WhenEmpty whenEmpty)
    : MatchCompleter(
          box, [names = std::move(source)] { return plainEntries(names()); }, whenEmpty) {}

MatchCompleter::MatchCompleter(QLineEdit* box, EntrySource source, WhenEmpty whenEmpty)
    : QCompleter(box), box_(box), source_(std::move(source)), whenEmpty_(whenEmpty),
      model_(new QStringListModel(this)) {
    // The model holds only the matches, best first; the completer shows it as it is, and with
    // nothing preselected (see splitPath) Enter and Tab keep what was typed unless the user
    // picks a name.
    setModel(model_);
    setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    setMaxVisibleItems(10);
    box->setCompleter(this);
    box->installEventFilter(this);
    // Before the box asks the completer to show its popup for the new text.
    connect(box, &QLineEdit::textEdited, this, &MatchCompleter::typed);
    connect(this, qOverload<const QString&>(&QCompleter::activated), this, &MatchCompleter::chosen);
}

void MatchCompleter::typed(const QString& text) {
    if (entries_.isEmpty())
        entries_ = source_();
    // Only the box the user types in offers names, not one the program fills.
    if (text.trimmed().isEmpty() || !box_->hasFocus()) {
        model_->setStringList({});
        popup()->hide();
        return;
    }
    QStringList found;
    for (const qsizetype at : rankEntries(entries_, text))
        found << entries_.at(at).name;
    model_->setStringList(found);
    if (model_->rowCount() == 0)
        popup()->hide();
    else
        complete();
}

void MatchCompleter::offerAll() {
    if (entries_.isEmpty())
        return;
    model_->setStringList(entryNames(entries_));
    complete();
}

QStringList MatchCompleter::splitPath(const QString&) const {
    // The completer would preselect the first row beginning with the typed text; a path that
    // no name holds keeps it from choosing for the user.
    return {QStringLiteral("\u0001")};
}

bool MatchCompleter::eventFilter(QObject* watched, QEvent* event) {
    // The type first: while the box is being destroyed it is no text box any more.
    if (event->type() == QEvent::FocusIn && watched == box_) {
        // The popup closing hands the focus back: no new offer then.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            entries_ = source_();
            if (whenEmpty_ == WhenEmpty::OfferAll && box_->text().isEmpty() && !box_->isReadOnly())
                offerAll();
        }
    }
    return QCompleter::eventFilter(watched, event);
}

MatchCompleter* offerOccupations(QLineEdit* box) {
    return new MatchCompleter(box, [] { return OccupationList::shipped().searchEntries(); });
}

} // namespace lemo
