/*
 * Maps each field-hint kind to a title, an RTF file under the program folder's hinweise/ and a
 * failure text, and shows that hint. The FieldHint overload looks its row up and delegates to the
 * three-argument openHint. That overload reopens the window with the new title and then loads the
 * file, reporting failure through showFailure.
 */
#include "ui/windows/frmHinweis.h"

#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "richtext/RtfReader.h"

#include <QLabel>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace lemo {

const FieldHintEntry& fieldHintEntry(FieldHint hint) {
    // The rows are indexed by the enum's integer value, so they must stay in the enum's order, one
    // row per member.
    static const FieldHintEntry table[] = {
        {QStringLiteral("Hinweise zum Feld 'gesetzlicher Vertreter'"), QStringLiteral("g_vert.rtf"),
         failure::HinweisVertreter},
        {QStringLiteral("Hinweise zum Feld 'Verkürzung'"), QStringLiteral("verk.rtf"),
         failure::HinweisVerkuerzung},
        {QStringLiteral("Hinweise zum Feld 'Urlaubsdauer'"), QStringLiteral("urlaub.rtf"),
         failure::HinweisUrlaub},
        {QStringLiteral("Hinweise zum Feld 'sonstige Vereinbarungen'"), QStringLiteral("sonst.rtf"),
         failure::HinweisSonstiges},
        {QStringLiteral("Hinweise zum Feld 'Ausbildungsvergütung'"), QStringLiteral("averg.rtf"),
         failure::HinweisVerguetung},
        {QStringLiteral("Hinweise zum Feld 'Ärztliche Untersuchung'"), QStringLiteral("arzt.rtf"),
         failure::HinweisArzt},
    };
    return table[static_cast<int>(hint)];
}

void frmHinweis::openHint(FieldHint hint) {
    const FieldHintEntry& entry = fieldHintEntry(hint);
    openHint(entry.title, entry.file, entry.errorText);
}

frmHinweis::frmHinweis(QWidget* parent) : SmallWindow(QStringLiteral("Hinweis"), parent) {
    setObjectName(QStringLiteral("frmHinweis"));
    view_ = new QTextBrowser(this);
    view_->setObjectName(QStringLiteral("RichTextBox1"));
    view_->setReadOnly(true);
    view_->setOpenLinks(false);
    contentLayout()->addWidget(view_);
    resize(480, 380);
}

void frmHinweis::openHint(const QString& title, const QString& fileName, const QString& errorText) {
    // Hiding first makes presentCentred treat the call as a new opening, so an open hint is
    // centred again over its owner.
    if (isVisible())
        hide();
    heading()->setText(title);
    setAccessibleName(title);
    // The hint is read from its top; the keyboard scrolls it and Escape closes it.
    presentCentred(view_);
    // The file is read after the window is shown, so a failure box appears over the already open
    // window with its new title.
    if (!loadRtfFile(*view_->document(), programFile(QStringLiteral("hinweise/") + fileName)))
        showFailure(errorText);
    // Read from the top: the cursor would otherwise stand after the inserted text.
    view_->moveCursor(QTextCursor::Start);
}

} // namespace lemo
