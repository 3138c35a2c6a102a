#include "ui/windows/frmHilfe.h"

#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "richtext/RtfReader.h"
#include "ui/controls/ActivationWatcher.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace lemo {

frmHilfe::frmHilfe(QWidget* parent) : SmallWindow(QStringLiteral("Hilfe"), parent) {
    setObjectName(QStringLiteral("frmHilfe"));
    heading()->setText(QStringLiteral("Hilfe"));
    view_ = new QTextBrowser(this);
    view_->setObjectName(QStringLiteral("RichTextBox1"));
    view_->setReadOnly(true);
    view_->setOpenLinks(false);
    contentLayout()->addWidget(view_);
    resize(560, 480);
    new ActivationWatcher(this, [this] { reload(); });
}

void frmHilfe::showWindow() {
    if (!isVisible()) {
        reload();
        // A new opening starts at the top, wherever the reader left it last time.
        view_->verticalScrollBar()->setValue(0);
    }
    presentCentred(view_);
}

void frmHilfe::reload() {
    // Keep the reader's place when the same text is read again.
    const int position = view_->verticalScrollBar()->value();
    if (!loadRtfFile(*view_->document(), programFile(QStringLiteral("Hilfe.rtf")))) {
        showFailure(failure::HilfeDatei);
        return;
    }
    // The text was inserted before the view's cursor, which now stands at its end: left there,
    // the first showing would scroll to it.
    view_->moveCursor(QTextCursor::Start);
    view_->verticalScrollBar()->setValue(position);
}

} // namespace lemo
