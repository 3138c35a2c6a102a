#pragma once
// The command words "plz" and "check": the program's work without a window, on the core alone.
#include "core/ContractRecord.h"
#include "core/PageFields.h"
#include "core/rules/PageRules.h"

#include <memory>
#include <optional>
#include <QStringList>

namespace lemo {

// Runs the command line's arguments under a QCoreApplication; the exit code.
int runCommandLine(int argc, char** argv);

struct ContractCheck {
    // Page by page: "Seite N" and that page's error-list entries; with hints, then
    // "Seite N (Hinweise)" and the page's hints. Each line ended by a line feed.
    QStringList report;
    // No page has errors; hints do not count.
    bool passed = true;
    // False when the file did not load (its failure was reported); nothing was checked.
    bool loaded = true;
};

// The error lines the wizard would show for a saved contract, and on request the hints that
// never block.
ContractCheck checkContract(const QString& path, bool withHints = false);

// A saved contract as the main menu loads it: into the record, then onto the pages, whose rules
// react to the values as they arrive.
struct LoadedContract {
    // False when loading failed (the failure was reported): the record holds no whole contract.
    bool loaded = false;
    ContractRecord record;
    MapWizardFields pages;
    std::unique_ptr<PageRules> rules[6];
};
std::unique_ptr<LoadedContract> loadContract(const QString& path);

// Why the contract a command word names cannot be used, as the line the command prints
// ("lemo WORD: FILE: ..."); empty for a regular file. Exit code 2 goes with it.
QString contractArgumentProblem(const QString& word, const QString& path);

// True when word names a command that works without a window.
bool isCommandWord(const QString& word);
// "lemo WORD ARGUMENTS" for each command word.
QStringList commandUsages();

// Runs a command-line word; returns the exit code, or -1 when args name no command.
int runCommand(const QStringList& args);

} // namespace lemo
