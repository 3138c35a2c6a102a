#pragma once
// The hint window: the RTF hint text of one field, opened from the question-mark pictures.
#include "ui/windows/SmallWindow.h"

class QTextBrowser;

namespace lemo {

// The fields that carry a hint picture.
enum class FieldHint {
    GesetzlicherVertreter,
    Verkuerzung,
    Urlaubsdauer,
    SonstigeVereinbarungen,
    Ausbildungsverguetung,
    AerztlicheUntersuchung,
};

struct FieldHintEntry {
    QString title;
    QString file;      // below the program folder's hinweise/
    QString errorText; // when the file cannot be read
};

const FieldHintEntry& fieldHintEntry(FieldHint hint);

class frmHinweis : public SmallWindow {
    Q_OBJECT
public:
    explicit frmHinweis(QWidget* parent = nullptr);

    // Shows the hint: title and the text of programFolder/hinweise/fileName. When the file
    // cannot be read, errorText is shown in a failure box and the window stays as far as it got.
    void openHint(const QString& title, const QString& fileName, const QString& errorText);
    void openHint(FieldHint hint);
    QTextBrowser* textView() const { return view_; }

private:
    QTextBrowser* view_;
};

} // namespace lemo
