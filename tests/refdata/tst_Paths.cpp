// The program folder and the per-user folder DatenPfad with its two subfolders.
#include "refdata/Paths.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <chrono>
#include <filesystem>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// Tests how the per-user data folder and the program folder are found and prepared. systemFolder
// reads the application-data location from the variable named by kApplicationDataVariable.
// prepareDataFolders creates LEMO with betrieb and vertrag below that location and stores it as
// datenPfad; when that fails it reports error 42 and leaves datenPfad empty. Each test scopes its
// environment through EnvGuard, and a RecordingSink captures every message shown. FolderState,
// backdate and stateOf let a test prove that preparing again leaves existing folders untouched.
struct FolderState {
    QDateTime modified;
    QFile::Permissions permissions;
    QStringList names;
    bool operator==(const FolderState&) const = default;
};

// Moves a folder's modification time a day into the past, so any later change to it shows at once.
bool backdate(const QString& folder) {
#ifdef Q_OS_WIN
    // The C library sets times on files only; a folder's needs its own handle.
    const HANDLE handle = CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(folder).utf16()),
                                      FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // Without a handle, nothing can be set, so the caller's QVERIFY fails.
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    // The two 32-bit halves are joined into one 64-bit count so the day can be subtracted in a
    // single step.
    ULARGE_INTEGER time{{now.dwLowDateTime, now.dwHighDateTime}};
    // 24 × 3600 × 10,000,000 gives 864,000,000,000 ticks, which is one day.
    time.QuadPart -= 24ULL * 3600 * 10000000; // FILETIME counts 100 ns
    const FILETIME dayAgo{time.LowPart, time.HighPart};
    // Only the last-write time is set; the null pointers leave the creation and access times as
    // they are.
    const bool set = SetFileTime(handle, nullptr, nullptr, &dayAgo);
    CloseHandle(handle);
    return set;
#endif
    namespace fs = std::filesystem;
    std::error_code error;
    // Building the path from UTF-16 keeps non-ASCII folder names intact. The error_code overload
    // reports failure instead of throwing.
    fs::last_write_time(fs::path(folder.toStdU16String()),
                        fs::file_time_type::clock::now() - std::chrono::hours(24), error);
    return !error;
}

// Captures the modification time, permissions and entry names, so one defaulted comparison shows
// whether anything about the folder changed.
FolderState stateOf(const QString& folder) {
    const QFileInfo info(folder);
    return {info.lastModified(), info.permissions(), entries(folder)};
}

} // namespace

class tst_Paths : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and resets the global data path and program folder, so a
    // value set by one test cannot leak into the next.
    void cleanup() {
        setDatenPfad(QString());
        setProgramFolder(QString());
    }
    void specialFolderFollowsTheEnvironment();
    void specialFolderDefault();
    void onlyTheApplicationDataFolderIsKnown_data();
    void onlyTheApplicationDataFolderIsKnown();
    void createsTheDataFolders();
    void dataFolderWithoutApplicationDataFolder_data();
    void dataFolderWithoutApplicationDataFolder();
    void existingFoldersAreLeftAlone();
    void folderThatCannotBeMadeStopsTheStart_data();
    void folderThatCannotBeMadeStopsTheStart();
    void writeProtectedApplicationDataFolder();
    void dirExists();
    void programFolderSources();
    void outputFdfPath();
};

void tst_Paths::specialFolderFollowsTheEnvironment() {
    QTemporaryDir root;
    EnvGuard appData(kApplicationDataVariable, root.path());
    QCOMPARE(systemFolder(kFolderAppData), root.path());
    // Pins the numeric folder code, so callers that pass the raw number keep getting the
    // application-data folder.
    QCOMPARE(kFolderAppData, 26);
    // A relative value would put the data beside wherever the program was started.
    EnvGuard relative(kApplicationDataVariable, u"daten"_s);
    const QString folder = systemFolder(kFolderAppData);
    // An empty result is accepted as well; only a relative path would fail.
    QVERIFY2(folder.isEmpty() || QDir::isAbsolutePath(folder), qPrintable(folder));
}

void tst_Paths::specialFolderDefault() {
#ifdef Q_OS_WIN
    QSKIP("Windows names the application-data folder in APPDATA only; there is no default below a home");
#endif
    QTemporaryDir home;
    // Passing false unsets XDG_DATA_HOME, so the result must be derived from HOME alone.
    EnvGuard xdg("XDG_DATA_HOME", QString(), false);
    EnvGuard homeVar("HOME", home.path());
    QCOMPARE(systemFolder(kFolderAppData), home.path() + u"/.local/share"_s);
}

void tst_Paths::onlyTheApplicationDataFolderIsKnown_data() {
    QTest::addColumn<int>("folder");
    // Every code other than kFolderAppData yields an empty string, even while the application-data
    // variable is set.
    QTest::newRow("0") << 0;
    QTest::newRow("5 (documents)") << 5;
    QTest::newRow("28 (local application data)") << 28;
    QTest::newRow("-1") << -1;
}

void tst_Paths::onlyTheApplicationDataFolderIsKnown() {
    QFETCH(int, folder);
    QTemporaryDir root;
    EnvGuard appData(kApplicationDataVariable, root.path());
    QCOMPARE(systemFolder(folder), QString());
}

void tst_Paths::createsTheDataFolders() {
    QTemporaryDir root;
    EnvGuard appData(kApplicationDataVariable, root.path());
    RecordingSink sink;
    prepareDataFolders();
    const QString lemo = root.path() + u"/LEMO"_s;
    QCOMPARE(datenPfad(), lemo);
    QVERIFY(QFileInfo(lemo).isDir());
    QVERIFY(QFileInfo(lemo + u"/betrieb"_s).isDir());
    QVERIFY(QFileInfo(lemo + u"/vertrag"_s).isDir());
    // Only the two subfolders are created, with no other files beside them, and no message is
    // shown.
    QCOMPARE(entries(lemo), (QStringList{u"betrieb"_s, u"vertrag"_s}));
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
}

// Where the per-user folder goes when the environment names no usable application-data folder:
// below the home folder, or nowhere (the start-up stops), never at the file-system root.
void tst_Paths::dataFolderWithoutApplicationDataFolder_data() {
    // Rows marked "-" pass false to EnvGuard, which leaves the variable unset; an empty QString
    // with true sets it to an empty value.
    QTest::addColumn<QString>("appData"); // "-" leaves it unset; "@" stands for the temporary folder
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("expected"); // empty: none, the start-up stops
    // A relative XDG_DATA_HOME is ignored and the default below HOME is used, giving the temporary
    // folder plus /.local/share/LEMO.
    QTest::newRow("relative XDG_DATA_HOME") << u"daten"_s << u"@"_s << u"@/.local/share/LEMO"_s;
    // When XDG_DATA_HOME is the root, the folder goes directly below HOME, not below
    // /.local/share.
    QTest::newRow("XDG_DATA_HOME is the root") << u"/"_s << u"@"_s << u"@/LEMO"_s;
    QTest::newRow("no XDG_DATA_HOME, no HOME") << u"-"_s << u"-"_s << QString();
    QTest::newRow("no XDG_DATA_HOME, empty HOME") << u"-"_s << QString() << QString();
    // A relative HOME is rejected just like a relative XDG_DATA_HOME, so nothing is left to build
    // on.
    QTest::newRow("relative both") << u"daten"_s << u"benutzer"_s << QString();
    QTest::newRow("HOME is the root") << u"-"_s << u"/"_s << QString();
}

void tst_Paths::dataFolderWithoutApplicationDataFolder() {
#ifdef Q_OS_WIN
    QSKIP("Windows takes the home folder from the user's profile, which a test must not write into");
#endif
    QFETCH(QString, appData);
    QFETCH(QString, home);
    QFETCH(QString, expected);
    QTemporaryDir root;
    // Replaces each "@" with the temporary path. "-" passes through unchanged, but its EnvGuard
    // flag is false, so it is never set.
    const auto resolve = [&root](QString value) { return value.replace(u"@"_s, root.path()); };
    EnvGuard appDataVar(kApplicationDataVariable, resolve(appData), appData != u"-"_s);
    EnvGuard homeVar("HOME", resolve(home), home != u"-"_s);
    RecordingSink sink;
    const bool prepared = prepareDataFolders();
    // prepareDataFolders returns true exactly in the rows that expect a folder.
    QCOMPARE(prepared, !expected.isEmpty());
    QCOMPARE(datenPfad(), resolve(expected));
    if (expected.isEmpty()) {
        QCOMPARE(
            sink.messages,
            QList<RecordedMessage>{failureBox(
                u"(Fehler 42) Der Ordner für Ihre Daten (LEMO mit den Unterordnern betrieb und vertrag) "
                u"konnte nicht "
                "gefunden oder angelegt werden.\nÜberprüfen Sie, ob Sie Schreibrechte für Ihr "
                "Benutzerverzeichnis "
                "besitzen und ob genug Speicherplatz frei ist, oder wenden Sie sich an Ihren Administrator."_s)});
        // Failure must not leave half-made folders anywhere below the temporary home.
        QCOMPARE(entries(root.path()), QStringList{});
    } else {
        QVERIFY(QFileInfo(datenPfad() + u"/vertrag"_s).isDir());
        QVERIFY(QFileInfo(datenPfad() + u"/betrieb"_s).isDir());
        QCOMPARE(sink.messages, QList<RecordedMessage>{});
    }
}

void tst_Paths::existingFoldersAreLeftAlone() {
    QTemporaryDir root;
    EnvGuard appData(kApplicationDataVariable, root.path());
    RecordingSink sink;
    const QString lemo = root.path() + u"/LEMO"_s;
    // Writing the file leaves LEMO and vertrag in place, with betrieb still missing.
    writeBytes(lemo + u"/vertrag/a.lemo"_s, "Vertrag\r\n");
    writeBytes(lemo + u"/Out_lemo07.fdf"_s, "%FDF-1.2\r\n");
    // Owner-only permissions make any reset of vertrag's permissions by a later preparation show
    // up in stateOf.
    QVERIFY(QFile::setPermissions(lemo + u"/vertrag"_s, QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner | QFile::ReadUser |
                                                            QFile::WriteUser | QFile::ExeUser));

    prepareDataFolders(); // creates only the missing betrieb/
    QCOMPARE(datenPfad(), lemo);
    QCOMPARE(entries(lemo), (QStringList{u"Out_lemo07.fdf"_s, u"betrieb"_s, u"vertrag"_s}));

    for (const QString& folder : {lemo, lemo + u"/betrieb"_s, lemo + u"/vertrag"_s})
        QVERIFY(backdate(folder));
    const FolderState top = stateOf(lemo);
    const FolderState betrieb = stateOf(lemo + u"/betrieb"_s);
    const FolderState vertrag = stateOf(lemo + u"/vertrag"_s);
    // Confirms the backdating took effect. Any folder that preparation creates or touches would
    // then carry the current time and differ from the snapshot.
    QVERIFY(top.modified < QDateTime::currentDateTime().addSecs(-3600));
    // Two more runs check that repeated preparation, not just the first rerun, changes nothing.
    prepareDataFolders();
    prepareDataFolders();
    QCOMPARE(stateOf(lemo), top);
    QCOMPARE(stateOf(lemo + u"/betrieb"_s), betrieb);
    QCOMPARE(stateOf(lemo + u"/vertrag"_s), vertrag);
    QCOMPARE(readBytes(lemo + u"/vertrag/a.lemo"_s), QByteArray("Vertrag\r\n"));
    QCOMPARE(readBytes(lemo + u"/Out_lemo07.fdf"_s), QByteArray("%FDF-1.2\r\n"));
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
}

// A file where a folder must go fails for the superuser too.
void tst_Paths::folderThatCannotBeMadeStopsTheStart_data() {
    QTest::addColumn<QString>("xdg");     // below the temporary folder
    QTest::addColumn<QString>("blocker"); // a file at this place below the temporary folder
    // Each row puts a plain file where a folder must be. Permissions cannot get past this, so the
    // start-up fails even when run as superuser.
    QTest::newRow("application-data folder below a file") << u"datei/share"_s << u"datei"_s;
    QTest::newRow("LEMO is a file") << u"share"_s << u"share/LEMO"_s;
    QTest::newRow("betrieb is a file") << u"share"_s << u"share/LEMO/betrieb"_s;
    QTest::newRow("vertrag is a file") << u"share"_s << u"share/LEMO/vertrag"_s;
}

void tst_Paths::folderThatCannotBeMadeStopsTheStart() {
    QFETCH(QString, xdg);
    QFETCH(QString, blocker);
    QTemporaryDir root;
    writeBytes(root.filePath(blocker), "keine Ordner\r\n");
    EnvGuard appData(kApplicationDataVariable, root.filePath(xdg));
    RecordingSink sink;
    // An earlier value is set first, so the check below shows that failure clears it to empty
    // instead of keeping it.
    setDatenPfad(u"/vorher"_s);
    QVERIFY(!prepareDataFolders());
    QCOMPARE(datenPfad(), QString());
    QCOMPARE(
        sink.messages,
        QList<RecordedMessage>{failureBox(
            u"(Fehler 42) Der Ordner für Ihre Daten (LEMO mit den Unterordnern betrieb und vertrag) konnte "
            u"nicht "
            "gefunden oder angelegt werden.\nÜberprüfen Sie, ob Sie Schreibrechte für Ihr "
            "Benutzerverzeichnis "
            "besitzen und ob genug Speicherplatz frei ist, oder wenden Sie sich an Ihren Administrator."_s)});
    // The blocking file is neither removed nor overwritten while preparation tries to make its
    // folder.
    QCOMPARE(readBytes(root.filePath(blocker)), QByteArray("keine Ordner\r\n"));
}

void tst_Paths::writeProtectedApplicationDataFolder() {
    // Skips where a read-only folder cannot be set up, or where it would not stop writing.
    LEMO_SKIP_UNLESS_TESTABLE(Protection::WriteProtectedFolder);
    QTemporaryDir root;
    EnvGuard appData(kApplicationDataVariable, root.path());
    QVERIFY(makeReadOnly(root.path()));
    RecordingSink sink;
    const bool prepared = prepareDataFolders();
    // The listing is taken and writability restored before any check, because a failing QVERIFY
    // returns at once and would leave a read-only folder that QTemporaryDir cannot remove.
    const QStringList left = entries(root.path());
    QVERIFY(restoreWritable(root.path()));
    QVERIFY(!prepared);
    QCOMPARE(left, QStringList{});
    // Only the message text is compared here, not the whole recorded message.
    QCOMPARE(
        sink.texts(),
        QStringList{
            u"(Fehler 42) Der Ordner für Ihre Daten (LEMO mit den Unterordnern betrieb und vertrag) konnte "
            u"nicht "
            "gefunden oder angelegt werden.\nÜberprüfen Sie, ob Sie Schreibrechte für Ihr "
            "Benutzerverzeichnis "
            "besitzen und ob genug Speicherplatz frei ist, oder wenden Sie sich an Ihren Administrator."_s});
}

void tst_Paths::dirExists() {
    QTemporaryDir root;
    writeBytes(root.filePath(u"file.lemo"_s), "x");
    // True only for an existing folder; a file, a missing path and an empty path all give false.
    QVERIFY(DirExists(root.path()));
    QVERIFY(!DirExists(root.filePath(u"file.lemo"_s)));
    QVERIFY(!DirExists(root.filePath(u"missing"_s)));
    QVERIFY(!DirExists(QString()));
}

void tst_Paths::programFolderSources() {
    QTemporaryDir a;
    QTemporaryDir b;
    {
        EnvGuard env("LEMO_PROGRAM_DIR", QString(), false);
        // With the variable unset, the folder of the running executable is used.
        QCOMPARE(programFolder(), QCoreApplication::applicationDirPath());
    }
    {
        EnvGuard env("LEMO_PROGRAM_DIR", a.path() + u"/sub/../"_s);
        // The trailing "/sub/../" is cleaned away, so the result equals the temporary folder
        // itself.
        QCOMPARE(programFolder(), a.path());
        // programFile joins a relative name onto whichever program folder is in effect.
        QCOMPARE(programFile(u"comp/opengeodbplz.dat"_s), a.path() + u"/comp/opengeodbplz.dat"_s);
        setProgramFolder(b.path()); // an explicit folder wins over the variable
        QCOMPARE(programFolder(), b.path());
        QCOMPARE(programFile(u"lemo.ini"_s), b.path() + u"/lemo.ini"_s);
        setProgramFolder(QString());
        // Setting an empty folder drops the explicit choice, and the variable applies again.
        QCOMPARE(programFolder(), a.path());
    }
}

void tst_Paths::outputFdfPath() {
    setDatenPfad(u"/x/LEMO"_s);
    // The output file name is appended directly to datenPfad, whatever that folder is.
    QCOMPARE(lemo::outputFdfPath(), u"/x/LEMO/Out_lemo07.fdf"_s);
}

QTEST_GUILESS_MAIN(tst_Paths)
#include "tst_Paths.moc"
