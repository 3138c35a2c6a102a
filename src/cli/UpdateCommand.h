#pragma once
// "lemo update [--check]": the online update from the command line, for administrators who roll
// out updates by script.
#include <QStringList>

namespace lemo {

// Exit codes of "lemo update".
enum UpdateExit {
    UpdateExitNewer = 0,    // --check: a newer version exists; without: it is in place
    UpdateExitCurrent = 1,  // nothing newer on the server
    UpdateExitUnusable = 2, // the server's answer is unusable
    UpdateExitFailed = 3,   // the check failed (no connection, malformed version)
    UpdateExitRefused = 4,  // no update address, package-managed install, or download, signature,
                            // unpacking or swap failed
    UpdateExitUsage = 64,
};

// args: "update" and its options. --check prints newer / current / unusable / failed; without
// it a newer version is downloaded, checked, unpacked and swapped in (not started), with the
// progress on standard error.
int runUpdate(const QStringList& args);

// What every start does first, whatever it was asked (with the application object made): an
// interrupted update is finished or undone, so that no command runs with half of the new files.
// Where that put a new program file in place of the running one, the new program is run with
// the same arguments instead (argv as main got it); on Windows that waits for the end.
void finishInterruptedUpdate(char** argv);

} // namespace lemo
