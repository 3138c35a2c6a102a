/*
 * Starts the program: with any argument it runs one console command (plz, check, update) under a
 * QCoreApplication, otherwise the graphical wizard. The console commands exit with 0 on success, 1
 * for a negative result such as an unknown postcode or failed checks, and 2 for wrong usage;
 * runCommand returns -1 for an unknown command, which Main reports as usage. checkContract loads a
 * contract file and runs the forward checks of pages 1 to 6 in order, as the wizard would.
 */
#include "ui/shell/CommandLine.h"

#include "core/ContractFile.h"
#include "core/RecordTransfer.h"
#include "refdata/Dates.h"
#include "refdata/PostcodeDirectory.h"
#include "refdata/Settings.h"
#include "ui/pages/PageRules.h"
#include "ui/shell/Application.h"
#include "ui/shell/GuiMessageSink.h"
#include "ui/shell/Look.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmUpdate.h"
#include "update/UpdateCommand.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <QCoreApplication>
#include <QFileInfo>

namespace lemo {

namespace {

int commandPlz(const QStringList& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: lemo plz POSTCODE\n");
        return 2;
    }
    postcodes().initPLZDatei();
    const QString town = postcodes().OrtAusPLZ(args.at(1));
    if (town.isEmpty())
        return 1;
    std::printf("%s\n", town.toLocal8Bit().constData());
    return 0;
}

int commandCheck(const QStringList& args) {
    QString contract;
    for (qsizetype i = 1; i < args.size(); ++i) {
        // --today and its date may come before or after the file name; a second file name clears
        // the name and ends the loop, which leads to the usage message.
        if (args.at(i) == QStringLiteral("--today") && i + 1 < args.size()) {
            const std::optional<QDate> date = parseDate(args.at(++i));
            if (!date) {
                std::fprintf(stderr, "lemo check: --today needs a date TT.MM.JJJJ\n");
                return 2;
            }
            // The given day is set before any checks run, so rules that depend on today's date use
            // it.
            setToday(*date);
        } else if (contract.isEmpty()) {
            contract = args.at(i);
        } else {
            contract.clear();
            break;
        }
    }
    if (contract.isEmpty()) {
        std::fprintf(stderr, "usage: lemo check CONTRACT.lemo [--today TT.MM.JJJJ]\n");
        return 2;
    }
    if (!QFileInfo(contract).isFile()) {
        std::fprintf(stderr, "lemo check: %s: no such file\n", qPrintable(contract));
        return 2;
    }
    // The rules context takes the settings, so they are loaded before checkContract builds it.
    iniLa(settings());
    const QStringList report = checkContract(contract);
    // Lines are joined without separator because each one already ends in a newline.
    std::fputs(report.join(QString()).toLocal8Bit().constData(), stdout);
    return report.isEmpty() ? 0 : 1;
}

} // namespace

QStringList checkContract(const QString& path) {
    ContractRecord record;
    VertragLaden(path, record);
    MapWizardFields pages;
    // Every rule set is built over the same field map before auslesen fills it, so all pages see
    // the loaded record; a page without rules is skipped.
    std::unique_ptr<PageRules> rules[6];
    for (int n = 1; n <= 6; ++n)
        rules[n - 1] = makePageRules(n, RulesContext{pages, settings()});
    auslesen(record, pages);
    // As a user pressing forward through the filled wizard: each page becomes active, then
    // its forward button runs.
    QStringList report;
    for (int n = 1; n <= 6; ++n) {
        PageRules* page = rules[n - 1].get();
        if (!page)
            continue;
        page->activated();
        const QStringList lines = page->forwardChecks();
        // forwardAccepted runs only when a page passes, as when the user proceeds; a failing page
        // adds "Seite n" and its lines, and the later pages are still checked.
        if (lines.isEmpty()) {
            page->forwardAccepted();
            continue;
        }
        report.append(QStringLiteral("Seite %1\n").arg(n));
        for (const QString& line : lines)
            report.append(line + u'\n');
    }
    return report;
}

int runCommand(const QStringList& args) {
    if (args.isEmpty())
        return -1;
    if (args.first() == QStringLiteral("plz"))
        return commandPlz(args);
    if (args.first() == QStringLiteral("check"))
        return commandCheck(args);
    if (args.first() == QStringLiteral("update"))
        return runUpdate(args);
    return -1;
}

int Main(int argc, char** argv) {
    // Any argument at all takes the console path; the window never opens when arguments are given,
    // even unknown ones.
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        const int code = runCommand(app.arguments().mid(1));
        if (code >= 0)
            return code;
        std::fprintf(
            stderr,
            "usage: lemo [plz POSTCODE | check CONTRACT.lemo [--today TT.MM.JJJJ] | update [--check]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("LEMO"));
    applyLook(app);
    GuiMessageSink sink;
    ScopedMessageSink useSink(&sink);
    Application program;
    program.enableOnlineUpdate();
    // Without a primary screen 800x600 is assumed, which passes the size check.
    const QSize screen = app.primaryScreen() ? app.primaryScreen()->size() : QSize(800, 600);
    // A screen too small has already been reported by a message, so the exit code stays 0.
    if (!program.start(screen))
        return 0;
    // Queued, so the quit happens after the slot that emitted programEnded has returned.
    QObject::connect(&program.shell(), &Shell::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
    if (app.primaryScreen()) {
        // Room for every page without scrolling where the screen has it; 800 x 600 still works.
        const QRect available = app.primaryScreen()->availableGeometry();
        // Example: 1920x1040 available gives 880x680; 800x600 available gives 800x560.
        program.shell().window().resize(std::min(880, available.width()),
                                        std::min(680, available.height() - 40));
    }
    // An update accepted at start-up has replaced the main menu with the update window.
    if (!program.updateWindow()->isVisible())
        program.showMainMenu();
    return app.exec();
}

} // namespace lemo
