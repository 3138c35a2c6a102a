#include "ui/windows/frmHinweis.h"

#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "ui/controls/RtfReader.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace lemo {

frmHinweis::frmHinweis(QWidget* parent)
    : SmallWindow(QStringLiteral("Hinweis"), QStringLiteral("Label2"), parent) {
    setObjectName(QStringLiteral("frmHinweis"));
    view_ = new QTextBrowser(this);
    view_->setObjectName(QStringLiteral("RichTextBox1"));
    view_->setReadOnly(true);
    view_->setOpenLinks(false);
    contentLayout()->addWidget(view_);
    resize(480, 380);
}

void frmHinweis::openHint(const QString& title, const QString& fileName, const QString& errorText) {
    if (isVisible())
        hide();
    show();
    raise();
    heading()->setText(title);
    if (!loadRtfFile(*view_->document(), programFile(QStringLiteral("hinweise/") + fileName)))
        showFailure(errorText);
}

} // namespace lemo
