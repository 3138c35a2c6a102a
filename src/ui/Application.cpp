#include "ui/Application.h"

#include "cli/ConsoleOutput.h"
#include "cli/ProgramOptions.h"
#include "core/ContractFile.h"
#include "core/ContractRecord.h"
#include "print/ContractMail.h"
#include "print/FinishedPages.h"
#include "print/PrintOut.h"
#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "refdata/PostcodeDirectory.h"
#include "refdata/QtTranslations.h"
#include "refdata/Settings.h"
#include "ui/controls/FileDialog.h"
#include "ui/pages/frm1_Betrieb.h"
#include "ui/pages/Pages.h"
#include "ui/shell/ContractListPanel.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/GuiMessageSink.h"
#include "ui/shell/Look.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/RecoveryKeeper.h"
#include "ui/shell/Shell.h"
#include "ui/SingleInstance.h"
#include "ui/windows/ContractPrinting.h"
#include "ui/windows/frmUpdate.h"
#include "update/UpdateCheck.h"
#include "update/UpdateSwitch.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <utility>

using namespace Qt::StringLiterals;

namespace lemo {

Application::Application() : shell_(std::make_unique<Shell>()), menu_(new frmMain(*shell_)) {
    shell_->addPage(PageId::Main, menu_);
    shell_->printOut = [this] {
        WidgetWizardFields& pages = shell_->fields();
        // Beside the contract file the pages show (an unsaved contract: in vertrag/), carrying it.
        const QString file = shell_->loadedContract;
        const print::EmbeddedContract embedded = contractToEmbed(pages, shell_->contract(), file);
        PrintTargets targets =
            contractPrintTargets(pages, file, embedded.fileName, settings().keepFormData());
        // The contract held open in a viewer may go under another name the user picks.
        const auto otherName = [this, &targets](const QString& held) {
            FileDialogRequest request;
            request.mode = FileDialogRequest::Mode::Save;
            request.initialFolder = QFileInfo(held).absolutePath();
            request.filter = QStringLiteral("PDF-Dateien (*.pdf)|*.pdf");
            request.proposedName = QFileInfo(held).completeBaseName() + QStringLiteral(" (2).pdf");
            const std::optional<QString> path = runFileDialog(&shell_->window(), request);
            if (path)
                targets.pdf = QFileInfo(*path).absoluteFilePath();
            return path.value_or(QString());
        };
        if (!ausdrucken(pages, shell_->contract(), settings(), PrintTargets(targets), kPrintLockWaitMs,
                        embedded, otherName))
            return;
        recordContractState(shell_->contract(), file, kPrintedKey);
        printedWindow().showPrinted(targets.pdf, opener_(targets.pdf));
    };
}

PrintablePages Application::printablePages() const {
    WidgetWizardFields& pages = shell_->fields();
    const std::optional<print::FieldValues> values = contractFieldValues(pages, shell_->contract());
    const print::FormVariant variant = print::formVariantForMode(settings().mode);
    print::loadFormFonts(programFile(QStringLiteral("fonts")));
    return {contractDocumentInfo(pages).title, [values, variant](QPagedPaintDevice& device) {
                return values && print::paintFinishedContract(device, variant, *values);
            }};
}

PrintedWindow& Application::printedWindow() const {
    if (!printed_) {
        printed_ =
            new PrintedWindow([this](const QString& path) { return opener_(path); }, &shell_->window());
        printed_->setActions({[this] { showPrintPreview(printed_, printablePages(), printerSetup_); },
                              [this] {
                                  const QString problem =
                                      printWithDialog(printed_, printablePages(), printerSetup_);
                                  if (!problem.isEmpty())
                                      showMessage(MsgIcon::Critical, QStringLiteral("Fehler"), problem);
                              },
                              [this] {
                                  if (!mailer_(contractMail(shell_->fields(), printed_->pdf())))
                                      return false;
                                  recordContractState(shell_->contract(), shell_->loadedContract, kSentKey);
                                  return true;
                              }});
    }
    return *printed_;
}

Application::~Application() = default;

void Application::enableOnlineUpdate(std::function<UpdateConfig()> config) {
    update_ = std::make_unique<frmUpdate>(config);
    update_->returnToMainMenu = [this] { showMainMenu(); };
    update_->endProgram = [this] { shell_->UnloadForms(); };
    updateConfig_ = config;
    checker_ = std::make_unique<UpdateChecker>(std::move(config), [this] {
        update_->showWindow();
        shell_->window().hide();
    });
    // Only on the main menu is nothing typed that an update ending the program would drop.
    checker_->setOfferGate(
        [this] { return shell_->currentPage() == PageId::Main && !QApplication::activeModalWidget(); });
    shell_->updateCheck = [this](int flag) { checker_->UpdateCheck(qint16(flag)); };
}

namespace {
// Runs its work once, in the event loop turn after the window's first paint, then goes.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> work) : QObject(&window), work_(std::move(work)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window's own paint event does not come when its scroll area covers all of it; the
        // update request that paints the window and its children always does.
        if ((event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest) && work_) {
            watched->removeEventFilter(this);
            // Posted: the painting and its flush to the screen come first.
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> work = std::exchange(work_, nullptr);
                deleteLater();
                work();
            });
        }
        return false;
    }

private:
    std::function<void()> work_;
};
} // namespace

void afterFirstShown(QWidget& window, std::function<void()> work) {
    new AfterFirstPaint(window, std::move(work));
}

bool Application::start(const QSize& screen) {
    if (!prepareDataFolders())
        return false;
    recovery_ = std::make_unique<RecoveryKeeper>(*shell_);
    iniLa(settings());
    // A small screen (or a large scale factor) gets a smaller window whose pages scroll.
    shell_->window().fitScreen(screen);
    if (updateConfig_)
        recoverUnfinishedUpdate(updateConfig_());
    menu_->showInstallation();
    // The pages read the settings while they are built (mode, picture variant) and the postcode
    // directory when a postcode is left: built when first needed, or once the main menu is on
    // screen, so it does not wait for them.
    shell_->setPageBuilder([this] {
        loadPostcodesOnce();
        addWizardPages(*shell_);
    });
    afterFirstShown(shell_->window(), [this] {
        afterContractList([this] {
            loadPostcodesOnce();
            shell_->buildPages();
            // The start-up check runs beside the event loop and never holds the menu up.
            if (shell_->updateCheck)
                shell_->updateCheck(0);
            if (const std::function<void()> then = std::exchange(menuShown_, nullptr))
                then();
            startupDone_ = true;
            openHandedFiles();
        });
    });
    return true;
}

void Application::afterContractList(std::function<void()> work) {
    // Building the pages holds the event loop: the list, read meanwhile, shows first. A list
    // that takes long to read (a slow network folder) holds nothing up for more than a moment.
    ContractListPanel* list = menu_->contractList();
    if (list->isFilled()) {
        work();
        return;
    }
    auto once = std::make_shared<std::function<void()>>(std::move(work));
    const auto run = [once] {
        if (const std::function<void()> then = std::exchange(*once, nullptr))
            then();
    };
    QObject::connect(list, &ContractListPanel::filled, shell_.get(), run, Qt::SingleShotConnection);
    QTimer::singleShot(kListWait, shell_.get(), run);
}

void Application::loadPostcodesOnce() {
    if (std::exchange(postcodesLoaded_, true))
        return;
    postcodes().initPLZDatei();
}

void Application::showMainMenu() {
    shell_->showPage(PageId::Main);
}

bool Application::offerRecovery() {
    return recovery_ && recovery_->offerRestore();
}

void Application::openFile(const QString& path) {
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    if (!info.exists()) {
        showMessage(MsgIcon::Critical, QStringLiteral("Fehler"),
                    QStringLiteral("Die Datei „%1“ wurde nicht gefunden.").arg(shown));
        return;
    }
    // Anything else (a folder, no read rights, no contract at all) the load routines report
    // with the hint that fits, as for the load buttons.
    if (lemoFileKind(path) == LemoFileKind::CompanyTemplate) {
        shell_->showPage(PageId::Betrieb);
        static_cast<frm1_Betrieb*>(shell_->page(PageId::Betrieb))->loadTemplateFrom(path);
        return;
    }
    menu_->loadContract(path);
}

namespace {
// How often a handed file looks again whether the question that holds it up is answered.
constexpr int kHandedFileRetryMs = 200;
} // namespace

void Application::acceptHandOvers(RunningInstance& instance) {
    QObject::connect(&instance, &RunningInstance::handedOver, &shell_->window(),
                     [this](const QString& path) { receiveHandedFile(path); });
}

void Application::receiveHandedFile(const QString& path) {
    if (!path.isEmpty())
        handed_.append(path);
    bringToFront();
    openHandedFiles();
}

void Application::bringToFront() {
    QWidget* front = &shell_->window();
    if (!front->isVisible() && update_ && update_->isVisible())
        front = update_.get();
    if (!front->isVisible())
        return;
    front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
    front->raise();
    front->activateWindow();
}

void Application::openHandedFiles() {
    if (handed_.isEmpty() || handedWaiting_ || shell_->ended())
        return;
    // An open question, the update window or the start-up's own offers come first; the file waits.
    if (!startupDone_ || QApplication::activeModalWidget() || !shell_->window().isVisible()) {
        handedWaiting_ = true;
        QTimer::singleShot(kHandedFileRetryMs, &shell_->window(), [this] {
            handedWaiting_ = false;
            openHandedFiles();
        });
        return;
    }
    const QString path = handed_.takeFirst();
    const bool typing = pageNumber(shell_->currentPage()) >= 1;
    const bool contract = lemoFileKind(path) != LemoFileKind::CompanyTemplate;
    if (typing) {
        enum { Open, KeepTyping };
        const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        const int answer =
            askChoice({QStringLiteral("Datei öffnen"),
                       QStringLiteral(
                           "„%1“ öffnen?\n\nDer Vertrag, der gerade eingegeben wird, ist nicht gespeichert. ")
                               .arg(shown) +
                           (contract ? QStringLiteral("Seine Eingaben gehen beim Öffnen verloren.")
                                     : QStringLiteral("Die Vorlage ersetzt die Angaben zum Betrieb.")),
                       {QStringLiteral("Datei öffnen"), QStringLiteral("Weiter eingeben")},
                       KeepTyping,
                       KeepTyping});
        if (answer != Open) {
            openHandedFiles();
            return;
        }
    }
    if (contract && shell_->currentPage() != PageId::Main)
        showMainMenu();
    openFile(path);
    openHandedFiles();
}

int runDesktopProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("LEMO"));
    installGermanQtTranslations(app);
    // The toolkit has taken its own options out of the arguments by now.
    const ProgramOptions options = parseProgramOptions(app.arguments());
    if (!options.error.isEmpty()) {
        prepareConsoleOutput();
        writeErr(u"lemo: "_s + options.error + u'\n');
        return 2;
    }
    // A later start hands its file to the user's running program and ends.
    RunningInstance instance(instanceName());
    if (!instance.claim()) {
        const QString file = options.file.isEmpty() ? QString() : QFileInfo(options.file).absoluteFilePath();
        if (handToRunningInstance(instanceName(), file) == HandOver::Taken)
            return 0;
    }
    applyLook(app);
    GuiMessageSink sink;
    ScopedMessageSink useSink(&sink);
    Application program;
    program.acceptHandOvers(instance);
    program.enableOnlineUpdate();
    const QSize screen = app.primaryScreen() ? app.primaryScreen()->size() : QSize(800, 600);
    if (!program.start(screen))
        return 0;
    QObject::connect(&program.shell(), &Shell::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
    if (app.primaryScreen())
        program.shell().window().fitScreen(app.primaryScreen()->availableGeometry().size(), QSize(880, 680));
    program.showMainMenu();
    // Asked over the main menu once it is on screen. Restored typing is not replaced by a file
    // from the command line.
    program.whenMenuShown([&program, file = options.file] {
        if (!program.offerRecovery() && !file.isEmpty())
            program.openFile(file);
    });
    return app.exec();
}

} // namespace lemo
