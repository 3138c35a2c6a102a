#include "ui/shell/Shell.h"

#include "core/ContractFile.h"
#include "core/RecordTransfer.h"
#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "refdata/TextUtils.h"
#include "ui/controls/ActivationWatcher.h"
#include "ui/controls/FileDialog.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellPage.h"
#include "ui/windows/frmGesetzHinweise.h"
#include "ui/windows/frmHilfe.h"
#include "ui/windows/frmHinweis.h"
#include "ui/windows/frmMeld1.h"

#include <QFileInfo>
#include <QTime>
#include <utility>

namespace lemo {

int pageNumber(PageId id) {
    const int n = static_cast<int>(id);
    return n >= 1 && n <= 6 ? n : 0;
}

PageId inputPage(int number) {
    Q_ASSERT(number >= 1 && number <= 6);
    return static_cast<PageId>(number);
}

Shell::Shell() : window_(std::make_unique<MainWindow>()) {
    new ActivationWatcher(window_.get(), [this] { runActivation(); });
    connect(window_.get(), &MainWindow::closeRequested, this, [this] {
        const int number = pageNumber(current_);
        if (number)
            endFromPage(number);
        else
            UnloadForms();
    });
}

Shell::~Shell() = default;

MainWindow& Shell::window() const {
    return *window_;
}
frmMeld1& Shell::errors() const {
    if (!errors_) {
        errors_ = std::make_unique<frmMeld1>();
        // Belongs to the main window: opens over it and stays above it.
        errors_->setParent(window_.get(), errors_->windowFlags());
    }
    return *errors_;
}
frmHinweis& Shell::hint() const {
    if (!hint_)
        hint_ = std::make_unique<frmHinweis>();
    return *hint_;
}
frmHilfe& Shell::help() const {
    if (!help_)
        help_ = std::make_unique<frmHilfe>();
    return *help_;
}
frmGesetzHinweise& Shell::lawHints() const {
    if (!lawHints_)
        lawHints_ = std::make_unique<frmGesetzHinweise>();
    return *lawHints_;
}

WidgetWizardFields& Shell::fields() {
    buildPages();
    return fields_;
}

void Shell::addPage(PageId id, ShellPage* page) {
    pages_[id] = page;
    window_->addPage(page);
}

void Shell::setPageBuilder(std::function<void()> build) {
    pageBuilder_ = std::move(build);
}

void Shell::buildPages() {
    // Taken out first: the pages ask for the fields while they are built.
    if (const std::function<void()> build = std::exchange(pageBuilder_, nullptr)) {
        build();
        markInputSaved();
    }
}

ShellPage* Shell::page(PageId id) {
    auto it = pages_.find(id);
    if (it == pages_.end() && pageBuilder_) {
        buildPages();
        it = pages_.find(id);
    }
    return it == pages_.end() ? nullptr : it->second.data();
}

void Shell::showPage(PageId id) {
    ShellPage* target = page(id);
    if (!target)
        return;
    const PageId from = current_;
    current_ = id;
    window_->setCurrent(target);
    if (!window_->isVisible())
        window_->show();
    target->focusFirstField();
    runActivation();
    emit pageChanged(from, id);
}

void Shell::runActivation() {
    // What a page fills in by itself on showing (this year's vacation rows, a first school year)
    // is no input of the user's: pages unchanged before stay unchanged after.
    const bool unchanged = pagesBuilt() && !hasUnsavedInput();
    if (ShellPage* current = page(current_))
        current->activated();
    if (unchanged)
        takeInputBaseline();
}

void Shell::clearContract() {
    leeren(fields_);
    // The additions of a contract loaded before (its state, keys of a later version) are not
    // this new contract's; its lines are written afresh from the emptied pages anyway.
    contract_.additions = {};
    loadedContract.clear();
    markInputSaved();
}

const QString Shell::kStatusKey = QStringLiteral("Status");

ContractRecord Shell::currentInput() {
    // Starting from the record keeps what no page shows (the reserved slot, the additions).
    ContractRecord record = contract_;
    inVarSpeichern(fields(), record);
    return record;
}

bool Shell::hasUnsavedInput() {
    return pagesBuilt() && currentInput().toLines() != savedInput_;
}

void Shell::markInputSaved() {
    saveNote_.clear();
    takeInputBaseline();
}

void Shell::takeInputBaseline() {
    if (pagesBuilt())
        savedInput_ = currentInput().toLines();
}

namespace {
QString proposedContractName(const ContractRecord& record) {
    const QString name = SoZeEntf(record.AzubiDaten.at(0));
    const QString birthday = record.AzubiDaten.at(5);
    if (name.isEmpty() && birthday.isEmpty())
        return QStringLiteral("Vertrag.lemo");
    // A draft may lack the birthday that completes the name.
    return safeFileName(birthday.isEmpty() ? name + QStringLiteral(".lemo")
                                           : name + u'-' + birthday + QStringLiteral(".lemo"));
}
} // namespace

bool Shell::saveContract(SaveKind kind, QWidget* dialogParent) {
    const bool complete = kind == SaveKind::Complete;
    // A draft save of unchanged input keeps the state the file has; any change makes a draft.
    const bool unchanged = !hasUnsavedInput() && !contract_.additions.value(kStatusKey).isEmpty();
    // The record holds the pages from here on, saved or not: what the closing page prints.
    inVarSpeichern(fields(), contract_);
    ContractRecord record = contract_;
    if (complete || !unchanged)
        record.additions.set(kStatusKey,
                             complete ? QStringLiteral("vollständig") : QStringLiteral("Entwurf"));
    // A draft goes back where the contract came from, unless that is no contract file of ours
    // (a PDF it was read from, say): then, as for a new contract, the user chooses.
    QString path;
    if (!complete && loadedContract.endsWith(QStringLiteral(".lemo"), Qt::CaseInsensitive))
        path = loadedContract;
    if (path.isEmpty()) {
        FileDialogRequest request;
        request.mode = FileDialogRequest::Mode::Save;
        request.overwritePrompt = true;
        request.initialFolder = datenPfad() + QStringLiteral("/vertrag");
        request.proposedName = proposedContractName(record);
        const std::optional<QString> chosen = runFileDialog(dialogParent, request);
        if (!chosen || chosen->isEmpty())
            return false;
        path = *chosen;
    }
    // A failed save has shown its message.
    if (!VertragSpeichern(record, path))
        return false;
    contract_ = record;
    loadedContract = path;
    savedInput_ = record.toLines();
    saveNote_ = QStringLiteral("Gespeichert%1: %2 (%3 Uhr)")
                    .arg(complete ? QString() : QStringLiteral(" als Entwurf"), QFileInfo(path).fileName(),
                         QTime::currentTime().toString(QStringLiteral("HH:mm")));
    emit contractSaved(path);
    return true;
}

void Shell::showHelp() {
    help().showWindow();
}

void Shell::endFromPage(int number) {
    BeendenSeite = number;
    UnloadForms();
}

bool Shell::UnloadForms() {
    if (hasUnsavedInput()) {
        enum { Save, Discard, Cancel };
        // Return and Escape keep the program and the input: nothing is written or lost by a key.
        const int answer = askChoice(
            {QStringLiteral("LEMO beenden"),
             QStringLiteral("Vertrag wurde nicht gespeichert. Vor dem Beenden speichern?"),
             {QStringLiteral("Speichern"), QStringLiteral("Verwerfen"), QStringLiteral("Abbrechen")},
             Cancel,
             Cancel});
        if (answer == Cancel)
            return false;
        if (answer == Save && !saveContract(SaveKind::Draft, window_.get()))
            return false;
    }
    const auto hideMade = [](auto& window) {
        if (window)
            window->hide();
    };
    hideMade(errors_);
    hideMade(hint_);
    hideMade(help_);
    hideMade(lawHints_);
    window_->closing_ = true;
    window_->close();
    ended_ = true;
    emit programEnded();
    return true;
}

} // namespace lemo
