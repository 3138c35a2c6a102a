/*
 * Dispatches the command words that work without a window. A table maps each word to its handler
 * and usage line, runCommand looks the first argument up in it, and runCommandLine creates the
 * application first. "print" skips the QCoreApplication and goes straight to runPrintProgram.
 * loadContract loads a file into a record, builds the rules for six pages over the shared page
 * fields, settings, postcodes and date, and fills the pages. checkContract then drives those rules
 * page by page, the way the wizard's forward button does.
 */
#include "cli/CommandLine.h"

#include "cli/ConsoleOutput.h"
#include "cli/PrintCommand.h"
#include "cli/UpdateCommand.h"
#include "core/ContractFile.h"
#include "core/RecordTransfer.h"
#include "core/rules/PageRules.h"
#include "print/ContractPdf.h"
#include "refdata/Clock.h"
#include "refdata/Dates.h"
#include "refdata/OccupationList.h"
#include "refdata/PostcodeDirectory.h"
#include "refdata/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace lemo {

namespace {

int commandPlz(const QStringList& args) {
    // Takes exactly one postcode after the word; any other count is a usage error with code 2.
    if (args.size() != 2) {
        writeErr(u"Aufruf: lemo plz POSTLEITZAHL\n"_s);
        return 2;
    }
    postcodes().initPLZDatei();
    const QString town = postcodes().OrtAusPLZ(args.at(1));
    // An unknown postcode prints nothing and exits 1.
    if (town.isEmpty())
        return 1;
    writeOut(town + u'\n');
    return 0;
}

// The listed occupations the words match, one a line: name, months, specialisations, separated by
// tabs (specialisations by "|", as in the list file). Exit 1 when none matches.
int commandBeruf(const QStringList& args) {
    if (args.size() < 2) {
        writeErr(u"Aufruf: lemo beruf TEXT\n"_s);
        return 2;
    }
    // Every word after "beruf" is joined with spaces into one search text, so "lemo beruf Koch
    // Köchin" searches for "Koch Köchin".
    const QList<Occupation> found = OccupationList::shipped().matching(args.mid(1).join(u' '));
    for (const Occupation& occupation : found) {
        const QString line = occupation.name + u'\t' + QString::number(occupation.months) + u'\t' +
                             occupation.specialisations.join(u'|') + u'\n';
        writeOut(line);
    }
    return found.isEmpty() ? 1 : 0;
}

int commandCheck(const QStringList& args) {
    QString contract;
    bool withHints = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args.at(i) == QStringLiteral("--hinweise")) {
            withHints = true;
        } else if (args.at(i) == QStringLiteral("--today") && i + 1 < args.size()) {
            const std::optional<QDate> date = parseDate(args.at(++i));
            if (!date) {
                writeErr(u"lemo check: --today erwartet ein Datum TT.MM.JJJJ\n"_s);
                return 2;
            }
            // Set before checkContract runs, whose rules read the date through today().
            setToday(*date);
        } else if (contract.isEmpty()) {
            contract = args.at(i);
        } else {
            // A second path clears the first, so two paths end in the usage message below.
            contract.clear();
            break;
        }
    }
    if (contract.isEmpty()) {
        writeErr(u"Aufruf: lemo check VERTRAG.lemo [--today TT.MM.JJJJ] [--hinweise]\n"_s);
        return 2;
    }
    if (const QString problem = contractArgumentProblem(u"check"_s, contract); !problem.isEmpty()) {
        writeErr(problem);
        return 2;
    }
    // Settings are read before the check because the page rules built in loadContract take
    // settings().
    iniLa(settings());
    const ContractCheck check = checkContract(contract, withHints);
    // A file that does not load exits 2, the same as a bad argument; a contract that loads but
    // fails its checks exits 1.
    if (!check.loaded)
        return 2;
    writeOut(check.report.join(QString()));
    return check.passed ? 0 : 1;
}

} // namespace

// Tests in order: missing, folder, then anything that is not a regular file. For example, a folder
// x gives "lemo check: x: ist ein Ordner, keine Vertragsdatei" followed by a line feed.
QString contractArgumentProblem(const QString& word, const QString& path) {
    const QFileInfo info(path);
    QString what;
    if (!info.exists())
        what = u"Datei nicht gefunden"_s;
    else if (info.isDir())
        what = u"ist ein Ordner, keine Vertragsdatei"_s;
    else if (!info.isFile())
        what = u"ist keine gewöhnliche Datei (ein Gerät oder eine Pipe), keine Vertragsdatei"_s;
    if (what.isEmpty())
        return {};
    return u"lemo %1: %2: %3\n"_s.arg(word, QDir::toNativeSeparators(path), what);
}

std::unique_ptr<LoadedContract> loadContract(const QString& path) {
    auto loaded = std::make_unique<LoadedContract>();
    loaded->loaded = print::loadContractFile(path, loaded->record);
    // Rules are made for pages 1 to 6 in slots 0 to 5 even after a failed load. Each gets the same
    // page fields, and a lambda so that the date is read when a rule asks for it.
    for (int n = 1; n <= 6; ++n)
        loaded->rules[n - 1] =
            makePageRules(n, RulesContext{loaded->pages, settings(), postcodes(), [] { return today(); }});
    // After a failed load the record holds no whole contract to show.
    if (loaded->loaded)
        auslesen(loaded->record, loaded->pages);
    return loaded;
}

ContractCheck checkContract(const QString& path, bool withHints) {
    const std::unique_ptr<LoadedContract> loaded = loadContract(path);
    ContractCheck check;
    // A failed load leaves the report empty and clears both flags.
    if (!loaded->loaded) {
        check.loaded = check.passed = false;
        return check;
    }
    auto& rules = loaded->rules;
    // As a user pressing forward through the filled wizard: each page becomes active, then
    // its forward button runs. Unlike the wizard, a page's hints are listed even when it has
    // errors: the report is there to show everything at once.
    const auto section = [&check](const QString& heading, const QStringList& lines) {
        // A page with no lines adds no heading, so a contract that passes without hints gives an
        // empty report.
        if (lines.isEmpty())
            return;
        check.report.append(heading + u'\n');
        for (const QString& line : lines)
            check.report.append(line + u'\n');
    };
    for (int n = 1; n <= 6; ++n) {
        PageRules* page = rules[n - 1].get();
        // A page number with no rules object is skipped.
        if (!page)
            continue;
        page->activated();
        const QStringList errors = page->forwardChecks();
        section(QStringLiteral("Seite %1").arg(n), errors);
        if (withHints)
            section(QStringLiteral("Seite %1 (Hinweise)").arg(n), page->forwardHints());
        // forwardAccepted runs only for a page without errors, as the wizard moves on only then;
        // one page with errors is enough to clear passed.
        if (errors.isEmpty())
            page->forwardAccepted();
        else
            check.passed = false;
    }
    return check;
}

namespace {
// Each command word with its handler and its usage line; a new word is one more entry.
struct Subcommand {
    QLatin1StringView word;
    int (*run)(const QStringList& args);
    QLatin1StringView usage;
};
// The order here is the order of the lines commandUsages returns.
constexpr Subcommand kSubcommands[] = {
    {QLatin1StringView("plz"), commandPlz, QLatin1StringView("plz POSTLEITZAHL")},
    {QLatin1StringView("check"), commandCheck,
     QLatin1StringView("check VERTRAG.lemo [--today TT.MM.JJJJ] [--hinweise]")},
    {QLatin1StringView("print"), runPrint,
     QLatin1StringView("print VERTRAG.lemo [--out DATEI.pdf] [--fdf DATEI.fdf] [--printer DRUCKER]")},
    {QLatin1StringView("update"), runUpdate, QLatin1StringView("update [--check]")},
    {QLatin1StringView("beruf"), commandBeruf, QLatin1StringView("beruf TEXT")},
};

const Subcommand* findSubcommand(const QString& word) {
    for (const Subcommand& command : kSubcommands) {
        // The comparison is exact and case-sensitive, and the first match wins.
        if (word == command.word)
            return &command;
    }
    return nullptr;
}
} // namespace

bool isCommandWord(const QString& word) {
    return findSubcommand(word) != nullptr;
}

QStringList commandUsages() {
    QStringList usages;
    for (const Subcommand& command : kSubcommands)
        usages.append(QStringLiteral("lemo ") + command.usage);
    return usages;
}

int runCommand(const QStringList& args) {
    // Returns -1 rather than an exit code, so the caller decides what to do with an unknown word.
    if (args.isEmpty())
        return -1;
    const Subcommand* command = findSubcommand(args.first());
    return command ? command->run(args) : -1;
}

int runCommandLine(int argc, char** argv) {
    // Painting the contract needs Qt Gui's application.
    if (argc > 1 && qstrcmp(argv[1], "print") == 0)
        return runPrintProgram(argc, argv);
    QCoreApplication app(argc, argv);
    finishInterruptedUpdate(argv);
    // mid(1) drops the program's name, so args.first() is the command word.
    const int code = runCommand(app.arguments().mid(1));
    // -1 means no word matched; it becomes exit 2 with every usage line.
    if (code >= 0)
        return code;
    writeErr(u"Aufruf:\n  "_s + commandUsages().join(u"\n  "_s) + u'\n');
    return 2;
}

} // namespace lemo
