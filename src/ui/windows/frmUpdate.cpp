/*
 * Runs the program update in a window. showWindow shows it and queues runUpdate for the event
 * loop's next turn, so the window is painted first. Each run builds a fresh UpdateProcedure from
 * config_ and routes its status, progress, busy state and outcome into the window. On an installed
 * outcome replaceProgram swaps the files; then installed_ blocks further runs, a restart notice is
 * shown and endProgram is called. Closing cancels a download and calls returnToMainMenu.
 */
#include "ui/windows/frmUpdate.h"

#include "refdata/Messages.h"
#include "refdata/Version.h"
#include "update/ReplacementScript.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace lemo {

namespace {
QLabel* textLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

frmUpdate::frmUpdate(std::function<UpdateConfig()> config, QWidget* parent)
    : SmallWindow(productName() + QStringLiteral(" aktualisieren"), parent),
      replaceProgram(writeReplacementScript), config_(std::move(config)) {
    setObjectName(QStringLiteral("frmUpdate"));
    heading()->setText(productName() + QStringLiteral(" aktualisieren"));
    QVBoxLayout* content = contentLayout();
    content->addWidget(
        textLabel(this, QStringLiteral("Label2"),
                  QStringLiteral("Der PC muss während des Updatevorgangs mit dem Internet verbunden "
                                 "sein. Je nach Verbindungsgeschwindigkeit kann der Downloadvorgang "
                                 "einige Minuten dauern.")));
    content->addWidget(
        textLabel(this, QStringLiteral("Label4"),
                  QStringLiteral("Beim Update-Vorgang werden keine persönlichen Daten übertragen. "
                                 "Die Verbindung zum Update-Server dient lediglich zur "
                                 "Aktualisierung von ") +
                      productName() + u'.'));
    content->addSpacing(8);
    status_ = textLabel(this, QStringLiteral("Label3"), QString());
    content->addWidget(status_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setValue(0);
    content->addWidget(progress_);
    content->addStretch(1);
    resize(460, 300);
}

frmUpdate::~frmUpdate() {
    // The override cursor belongs to the whole application, so a window destroyed while busy
    // restores it.
    setBusy(false);
}

void frmUpdate::showWindow() {
    show();
    raise();
    activateWindow();
    QTimer::singleShot(0, this, &frmUpdate::runUpdate);
}

void frmUpdate::runUpdate() {
    // No new run starts after a successful install or while one is running. A finished run that
    // did not install is replaced by a fresh one.
    if (installed_ || (procedure_ && procedure_->running()))
        return;
    // config_ is asked on every run, so each run takes the current settings. Assigning destroys
    // the previous procedure and its connections.
    procedure_ = std::make_unique<UpdateProcedure>(config_());
    connect(procedure_.get(), &UpdateProcedure::statusChanged, status_, &QLabel::setText);
    connect(procedure_.get(), &UpdateProcedure::progressChanged, progress_, [this](int value, int maximum) {
        progress_->setMaximum(maximum);
        progress_->setValue(value);
    });
    connect(procedure_.get(), &UpdateProcedure::busyChanged, this, &frmUpdate::setBusy);
    connect(procedure_.get(), &UpdateProcedure::finished, this, &frmUpdate::updateFinished);
    procedure_->start();
}

void frmUpdate::updateFinished(UpdateProcedure::Outcome outcome) {
    // Any other outcome leaves the status text the procedure last set.
    if (outcome != UpdateProcedure::Outcome::Installed)
        return;
    const UpdateConfig& config = procedure_->config();
    // On failure installed_ stays false, so the next showWindow tries the whole update again.
    if (!replaceProgram(config.newProgramPath(), config.programPath())) {
        status_->setText(updatetext::kNotInstalled);
        return;
    }
    // The files are in place: no further run, whatever activates the window now.
    installed_ = true;
    showMessage(MsgIcon::None, QString(), updatetext::kRestart);
    hide();
    if (endProgram)
        endProgram();
}

void frmUpdate::cancelDownload() {
    if (procedure_)
        procedure_->cancelDownload();
}

void frmUpdate::closeWindow() {
    cancelDownload();
    hide();
    if (returnToMainMenu)
        returnToMainMenu();
}

void frmUpdate::setBusy(bool busy) {
    // The override cursor is a stack that needs one restore per set; the guard keeps them paired,
    // e.g. two busy=true signals push the cursor only once.
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace lemo
