#pragma once
// Shared test helpers: a message sink that records and answers, temporary program and data
// folders, byte-level file helpers and the "name=value" lists tests fill pages with.
#include "refdata/Messages.h"

#include <functional>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace lemo::test {

// A UTF-8 literal (umlauts included) as a QString; the sources are UTF-8.
inline QString s(const char* text) {
    return QString::fromUtf8(text);
}
// prefix followed by the number, for numbered controls ("chkBV" 3 -> "chkBV3").
inline QString n(const char* prefix, int number) {
    return QString::fromLatin1(prefix) + QString::number(number);
}

// One "name=value" entry, split at the first "=" (the value may hold more).
struct Assignment {
    QString name;
    QString value;
};
Assignment splitAssignment(const QString& assignment);
// The value each name ends with when the entries are applied in order.
QMap<QString, QString> finalValues(const QStringList& assignments);

struct RecordedMessage {
    MsgIcon icon;
    QString title;
    QString text;
    MsgButtons buttons;
    bool operator==(const RecordedMessage&) const = default;
};

// The box a failure report shows: critical icon, title "Fehler", OK only.
RecordedMessage failureBox(const QString& text);
// Readable form for QCOMPARE output (found by argument-dependent lookup).
char* toString(const RecordedMessage& message);

// Records every message box; answers from a queue (default: Ok / Yes).
class RecordingSink : public MessageSink {
public:
    RecordingSink() : guard_(this) {}
    MsgAnswer show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) override;
    // Records the question; answers from choiceAnswers, else the default answer.
    int choose(const MsgChoice& question) override;
    QList<RecordedMessage> messages;
    QList<MsgAnswer> answers;
    QList<MsgChoice> choices;
    QList<int> choiceAnswers;
    QStringList texts() const;
    void clear() { messages.clear(); }

private:
    ScopedMessageSink guard_;
};

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

// A file of the program folder the build assembled (not a test's copy of it).
QString builtProgramFile(const QString& relative);

// The outside tools that read the finished PDF (pdftotext, pdftoppm, qpdf, pdftk) are Linux
// programs, which a Windows test program under Wine cannot run; there scripts/test-windows reads
// the PDF from the Linux side (tests/windows/print-under-wine.sh).
#ifdef Q_OS_WIN
inline constexpr bool kPdfToolsRun = false;
#else
inline constexpr bool kPdfToolsRun = true;
#endif
#define LEMO_SKIP_WITHOUT_PDF_TOOLS()                                                                        \
    do {                                                                                                     \
        if (!lemo::test::kPdfToolsRun)                                                                       \
            QSKIP("pdftotext, pdftoppm, qpdf and pdftk are Linux programs; windows_print reads the PDF");    \
    } while (false)
// Runs an outside tool (pdftotext, pdftk, ...) and returns its standard output as UTF-8; code
// gets its exit code, -1 when it did not end within two minutes.
QString runTool(const QString& program, const QStringList& args, int* code = nullptr);
// The text of a PDF as pdftotext reads it (UTF-8), each run of white space one blank.
QString pdfWords(const QString& pdf);
// The number of pages pdfinfo reports for a PDF; -1 when it reports none.
int pdfPageCount(const QString& pdf);

// Lines joined with CR LF, each ended by CR LF, in Latin-1 (test data is ASCII/Latin-1).
QByteArray crlf(const QStringList& lines);
// Lines in Windows-1252, each ended by CR LF, as contract files are written.
QByteArray crlfAnsi(const QStringList& lines);
// Raw byte lines, each ended by CR LF.
QByteArray crlfBytes(const QList<QByteArray>& lines);

// Permission bits do not stop the superuser from writing; tests that rely on them skip then.
bool runningAsRoot();
// What a test makes of a file or folder through its permissions, and why this machine cannot
// show it (empty when it can): the superuser ignores permission bits, and Windows keeps neither
// a folder from being written nor a file from being read by its owner through attributes.
enum class Protection { WriteProtectedFolder, WriteProtectedFile, UnreadableFile };
QString whyUntestable(Protection protection);
#define LEMO_SKIP_UNLESS_TESTABLE(protection)                                                                \
    do {                                                                                                     \
        const QString why = lemo::test::whyUntestable(protection);                                           \
        if (!why.isEmpty())                                                                                  \
            QSKIP(qPrintable(why));                                                                          \
    } while (false)
// Removes every write permission of path (file or folder); restoreWritable undoes it so the
// temporary folders can be removed again.
bool makeReadOnly(const QString& path);
bool restoreWritable(const QString& path);
// Makes writing beyond bytes fail for this process (also for the superuser) while it lives, so
// a write can fail halfway. supported() is false where the platform has no such limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    static bool supported();

private:
    qint64 previous_ = -1;
    bool active_ = false;
};

// A FIFO at path (where the platform has them); false when none could be made.
bool makeFifo(const QString& path);

// A small file system of its own (tmpfs, as CI mounts it), so a disk can run full. Mounting
// needs the superuser and the mount command; without them mounted() is false and reason() says
// why, for the test to skip. Unmounted when the object goes.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes = 256 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    QString reason() const { return reason_; }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // Takes the rest of the space with the file "filler", then gives leaveFree bytes back;
    // true once a write was refused.
    bool fill(qint64 leaveFree = 0);

private:
    QTemporaryDir dir_;
    QString reason_;
    bool mounted_ = false;
};

// A small file whose bytes only fail when they are flushed at the end, as on a nearly full disk:
// each data row of addRows() is one way to get there. The test writes the earlier file into
// folder(), then calls run() with the save; left() is what the folder must then hold.
class FailingFlush {
public:
    static void addRows(); // column "fullDisk": a full small disk, else a tiny file size limit
    FailingFlush();        // reads the row's "fullDisk"
    // Empty when this way is possible here; else why not, for QSKIP.
    QString skipReason() const;
    QString folder() const { return fullDisk_ ? disk_.path() : elsewhere_.path(); }
    void run(const std::function<void()>& save);
    // name and nothing else but the filler of a full disk: no temporary file left.
    QStringList left(const QString& name) const;

private:
    bool fullDisk_;
    SmallDisk disk_;
    QTemporaryDir elsewhere_;
};

// Names in folder, hidden ones included, sorted.
QStringList entries(const QString& folder);

// A temporary folder holding a file that a failing save must leave as it was, and a sink that
// records the failure boxes.
struct EarlierFile {
    // Writes earlier as name into the folder.
    EarlierFile(const QString& name, const QByteArray& earlier);
    QTemporaryDir dir;
    const QString path;
    const QByteArray earlier;
    RecordingSink sink;
};

// A temporary program folder (optionally seeded from the built one) and data folder, installed
// as the program's folders for the lifetime of the object.
// Sets or clears an environment variable for the lifetime of the guard, then restores it.
class EnvGuard {
public:
    EnvGuard(const char* name, const QString& value, bool set = true);
    ~EnvGuard();
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* name_;
    QByteArray old_;
};

// The environment variable naming the per-user application-data folder, below which the program
// keeps its LEMO folder.
#ifdef Q_OS_WIN
inline constexpr char kApplicationDataVariable[] = "APPDATA";
#else
inline constexpr char kApplicationDataVariable[] = "XDG_DATA_HOME";
#endif

class TempFolders {
public:
    explicit TempFolders(bool copyBuiltProgramFolder = false);
    ~TempFolders();
    QString program() const { return program_.path(); }
    QString data() const { return data_.path() + u"/LEMO"_s; }
    QString dataRoot() const { return data_.path(); }

private:
    QTemporaryDir program_;
    QTemporaryDir data_;
    EnvGuard applicationData_{kApplicationDataVariable, data_.path()};
};

// A copy of the built program folder and a data folder installed as the program's, and a sink
// recording every message box; a base class puts them in place before the members are built.
struct ProgramSandbox {
    TempFolders folders{true};
    RecordingSink sink;
};

// Writes lemo.ini into the program folder with the values of lines 1..14 (chamber, five names
// and telephones, picture variant, mode, update address); missing values are empty.
void writeSettingsFile(const QString& programFolder, const QStringList& values);

// The postcode directory's file in the program folder.
QString postcodeDirectoryPath();
// The failure box text of a missing or short postcode directory.
extern const QString kPostcodeDirectoryFailure;
// The built program's postcode directory read into postcodes(); sink holds what the reading
// reported.
struct ShippedPostcodes : ProgramSandbox {
    ShippedPostcodes();
};

} // namespace lemo::test
