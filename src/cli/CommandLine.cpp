#include "cli/CommandLine.h"

#include "core/ContractFile.h"
#include "core/RecordTransfer.h"
#include "core/rules/PageRules.h"
#include "refdata/Clock.h"
#include "refdata/Dates.h"
#include "refdata/PostcodeDirectory.h"
#include "refdata/Settings.h"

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
        if (args.at(i) == QStringLiteral("--today") && i + 1 < args.size()) {
            const std::optional<QDate> date = parseDate(args.at(++i));
            if (!date) {
                std::fprintf(stderr, "lemo check: --today needs a date TT.MM.JJJJ\n");
                return 2;
            }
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
    iniLa(settings());
    const QStringList report = checkContract(contract);
    std::fputs(report.join(QString()).toLocal8Bit().constData(), stdout);
    return report.isEmpty() ? 0 : 1;
}

} // namespace

QStringList checkContract(const QString& path) {
    ContractRecord record;
    VertragLaden(path, record);
    MapWizardFields pages;
    std::unique_ptr<PageRules> rules[6];
    for (int n = 1; n <= 6; ++n)
        rules[n - 1] = makePageRules(n, RulesContext{pages, settings(), postcodes(), [] { return today(); }});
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
    return -1;
}

int runCommandLine(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int code = runCommand(app.arguments().mid(1));
    if (code >= 0)
        return code;
    std::fprintf(stderr, "usage: lemo [plz POSTCODE | check CONTRACT.lemo [--today TT.MM.JJJJ]]\n");
    return 2;
}

} // namespace lemo
