/*
 * Implements the shared test helpers: a message sink that records boxes and answers them from
 * queues, byte-level reading and writing of CR LF files, runs of outside PDF tools, and objects
 * that change process state while they live (file size limit, tmpfs mount, environment variable,
 * the program's folders) and put it back in their destructors. Under Windows a constructor
 * function copies Qt settings into place before Qt starts. FailingFlush combines SmallDisk and
 * FileSizeLimit: the data row picks one, run() wraps the save in it and left() names what must
 * remain.
 */
#include "support/TestSupport.h"

#include "refdata/Paths.h"
#include "refdata/PostcodeDirectory.h"
#include "refdata/Windows1252.h"

#include <algorithm>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
#endif

#ifdef Q_OS_WIN
namespace {
// Under Wine (packaging/windows/wine-run) the tests' Qt settings arrive under other names, since
// Wine hands no QT_* variable on. And the offscreen platform finds no system fonts on Windows, only
// those in QT_QPA_FONTDIR: the program folder's DejaVu Sans, the Linux test machines' font too,
// stands in, so that pages are measured with real letters. Both before Qt starts.
void takeTheQtEnvironment() {
    // Only a non-empty renamed value is copied, and a QT_QPA_FONTDIR that is already set is kept.
    if (const QByteArray platform = qgetenv("LEMO_WINE_QT_QPA_PLATFORM"); !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR",
                QDir::toNativeSeparators(QStringLiteral(LEMO_BUILT_PROGRAM_FOLDER "/fonts")).toLocal8Bit());
}
} // namespace
// Runs the function during static initialization, so the variables are set before any QApplication
// reads them.
Q_CONSTRUCTOR_FUNCTION(takeTheQtEnvironment)
#endif

namespace lemo::test {

MsgAnswer RecordingSink::show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) {
    messages.append({icon, title, text, buttons});
    // Queued answers are used in order, one per box; once the queue is empty, a Yes/No box gets
    // Yes and every other box Ok.
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
}

int RecordingSink::choose(const MsgChoice& question) {
    choices.append(question);
    // Same scheme for choices: queued indices first, then the question's own default.
    return choiceAnswers.isEmpty() ? question.defaultAnswer : choiceAnswers.takeFirst();
}

QStringList RecordingSink::texts() const {
    QStringList list;
    for (const RecordedMessage& m : messages)
        list.append(m.text);
    return list;
}

RecordedMessage failureBox(const QString& text) {
    return {MsgIcon::Critical, u"Fehler"_s, text, MsgButtons::Ok};
}

char* toString(const RecordedMessage& message) {
    // Both tables are indexed by the enums' integer values, so their order must follow the enums'
    // declarations.
    static const char* const icons[] = {"None", "Critical", "Exclamation", "Information"};
    static const char* const buttons[] = {"Ok", "OkCancel", "YesNo"};
    const QString text = u"[%1] %2: %3 (%4)"_s.arg(
        QString::fromLatin1(icons[int(message.icon)]), message.title,
        QString(message.text).replace(u'\n', u"\\n"_s), QString::fromLatin1(buttons[int(message.buttons)]));
    // QtTest frees the returned string with delete[], which matches qstrdup's allocation.
    return qstrdup(text.toUtf8().constData());
}

Assignment splitAssignment(const QString& assignment) {
    const qsizetype eq = assignment.indexOf(u'=');
    // Without "=", indexOf gives -1, and left(-1) and mid(0) both yield the whole entry, so "abc"
    // gives name and value "abc"; "a=b=c" gives name "a" and value "b=c".
    return {assignment.left(eq), assignment.mid(eq + 1)};
}

QMap<QString, QString> finalValues(const QStringList& assignments) {
    QMap<QString, QString> values;
    for (const QString& a : assignments) {
        const auto [name, value] = splitAssignment(a);
        // insert replaces an earlier value, so for "x=1", "x=2" the map holds x = 2.
        values.insert(name, value);
    }
    return values;
}

void writeSettingsFile(const QString& programFolder, const QStringList& values) {
    // Each value stands between a key field of eight characters and one closing character.
    static const char* const keys[] = {"Kammer=\"", "Name1 =\"", "Tel1  =\"", "Name2 =\"", "Tel2  =\"",
                                       "Name3 =\"", "Tel3  =\"", "Name4 =\"", "Tel4  =\"", "Name5 =\"",
                                       "Tel5  =\"", "Bild  =\"", "Modus =\"", "Update=\""};
    // A section header is followed by exactly 14 key lines; values.value(i) gives an empty string
    // past the list's end.
    QStringList lines{u"[LEMO V.07 Installationsdaten]"_s};
    for (int i = 0; i < 14; ++i)
        lines.append(QString::fromLatin1(keys[i]) + values.value(i) + u'"');
    writeBytes(programFolder + u"/lemo.ini"_s, crlfAnsi(lines));
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    // A path that cannot be opened yields empty bytes, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    // Parent folders are made first, so a path in a fresh folder can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // On failure QVERIFY2 and QCOMPARE record it and return from this helper only; the caller goes
    // on.
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray crlf(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines)
        out += line.toLatin1() + "\r\n";
    return out;
}

QByteArray crlfAnsi(const QStringList& lines) {
    // An invalid encoder means Qt has no ICU; each line then goes through the program's own table.
    QStringEncoder icu("windows-1252");
    QByteArray out;
    // A line the program's table cannot encode is written as an empty line, still ended by CR LF.
    for (const QString& line : lines)
        // ICU encodes independently of the program; a Qt without ICU (the Windows build) has only
        // the program's own table.
        out += (icu.isValid() ? QByteArray(icu(line)) : toWindows1252(line).value_or(QByteArray())) + "\r\n";
    return out;
}

QByteArray crlfBytes(const QList<QByteArray>& lines) {
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + "\r\n";
    return out;
}

QString builtProgramFile(const QString& relative) {
    return QStringLiteral(LEMO_BUILT_PROGRAM_FOLDER) + u'/' + relative;
}

QString runTool(const QString& program, const QStringList& args, int* code) {
    QProcess process;
    process.start(program, args);
    // Gives up after 120000 ms, two minutes; code is then -1, as after a crash, while the output
    // gathered so far is still returned.
    const bool ended = process.waitForFinished(120000);
    if (code)
        *code = ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfWords(const QString& pdf) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Collapsing every run of white space, line and page breaks included, lets tests search for
    // phrases across lines.
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
        .replace(space, QStringLiteral(" "))
        .trimmed();
}

int pdfPageCount(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral("Pages:\\s*(\\d+)"));
    const QRegularExpressionMatch match = pages.match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    // -1 when no "Pages:" line with a number is found in pdfinfo's output.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

bool runningAsRoot() {
#ifdef Q_OS_UNIX
    return ::geteuid() == 0;
#else
    return false;
#endif
}

QString whyUntestable(Protection protection) {
#ifdef Q_OS_WIN
    switch (protection) {
    case Protection::WriteProtectedFolder:
        return u"Windows does not keep a folder with the read-only attribute from being written"_s;
    case Protection::UnreadableFile:
        return u"Windows has no attribute that keeps the owner from reading a file"_s;
    case Protection::WriteProtectedFile:
        // This case returns empty, so the test runs.
        return {};
    }
    return {};
#else
    // Without the superuser, permission bits hold, so every case is testable; as superuser, both
    // write cases share one reason.
    if (!runningAsRoot())
        return {};
    return protection == Protection::UnreadableFile
               ? u"permission bits do not stop the superuser from reading"_s
               : u"permission bits do not stop the superuser from writing"_s;
#endif
}

bool makeReadOnly(const QString& path) {
    QFile::Permissions p = QFile::permissions(path);
    // Clears the owner, user, group and other write bits and keeps the read and execute bits.
    p &= ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther);
    return QFile::setPermissions(path, p);
}

bool restoreWritable(const QString& path) {
    // Adds back owner write only, enough to remove the temporary folders; group and other write
    // stay cleared.
    return QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::WriteUser);
}

bool FileSizeLimit::supported() {
#ifdef Q_OS_UNIX
    return true;
#else
    return false;
#endif
}

FileSizeLimit::FileSizeLimit(qint64 bytes) {
#ifdef Q_OS_UNIX
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    // Saves the soft limit for the destructor; the hard limit is never changed.
    previous_ = qint64(limit.rlim_cur);
    // Without this the process would be killed instead of seeing the write fail.
    std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = rlim_t(bytes);
    // If setrlimit fails, active_ stays false and the destructor changes nothing.
    active_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
#else
    Q_UNUSED(bytes);
#endif
}

FileSizeLimit::~FileSizeLimit() {
#ifdef Q_OS_UNIX
    if (!active_)
        return;
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(previous_);
    ::setrlimit(RLIMIT_FSIZE, &limit);
#endif
}

bool makeFifo(const QString& path) {
#ifdef Q_OS_UNIX
    // 0600 lets only the owner read and write the FIFO; mkfifo also fails when the path already
    // exists.
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

SmallDisk::SmallDisk(qint64 bytes) {
#ifdef Q_OS_LINUX
    if (!runningAsRoot()) {
        reason_ = u"mounting a small file system needs the superuser"_s;
        return;
    }
    int code = -1;
    // The size option is in bytes, 262144 by default; tmpfs takes the source name only as a label.
    runTool(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=%1"_s.arg(bytes), u"lemo-test"_s, dir_.path()},
            &code);
    mounted_ = code == 0;
    if (!mounted_)
        reason_ = u"mount -t tmpfs failed here (no permission in this container?)"_s;
#else
    Q_UNUSED(bytes);
    reason_ = u"small file systems are mounted on Linux only"_s;
#endif
}

SmallDisk::~SmallDisk() {
    if (!mounted_)
        return;
    int code = -1;
    runTool(u"umount"_s, {dir_.path()}, &code);
    // A failed unmount is only warned about, so the destructor never fails the test.
    if (code != 0)
        qWarning("could not unmount %s", qPrintable(dir_.path()));
}

bool SmallDisk::fill(qint64 leaveFree) {
    QFile filler(filePath(u"filler"_s));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Writes whole 4096-byte blocks until one is refused or cut short, then halves the piece
    // (2048, 1024, … 1) and stops when the size reaches 0.
    const QByteArray block(4096, 'f');
    // Byte by byte at the end, so that not even a small file's last bytes find room.
    for (qsizetype size = block.size(); size > 0;) {
        if (filler.write(block.constData(), size) != size)
            size /= 2;
    }
    // Truncating gives leaveFree bytes back, clamped at an empty file; fill returns true whenever
    // the filler could be opened.
    if (leaveFree > 0)
        filler.resize(std::max<qint64>(0, filler.size() - leaveFree));
    return true;
}

void FailingFlush::addRows() {
    QTest::addColumn<bool>("fullDisk");
    // Two rows: a full tmpfs disk, and a file size limit on an ordinary temporary folder.
    QTest::newRow("full disk") << true;
    QTest::newRow("file size limit") << false;
}

FailingFlush::FailingFlush()
    : fullDisk_(*static_cast<bool*>(QTest::qData("fullDisk", qMetaTypeId<bool>()))) {}

QString FailingFlush::skipReason() const {
    if (fullDisk_)
        return disk_.mounted() ? QString() : disk_.reason();
    return FileSizeLimit::supported() ? QString() : u"no file size limit on this platform"_s;
}

void FailingFlush::run(const std::function<void()>& save) {
    if (fullDisk_) {
        if (!disk_.fill())
            qWarning("the small disk did not run full");
        save();
        return;
    }
    // Far below Qt's write buffer: the bytes stay there until the file is committed.
    FileSizeLimit limit(16);
    // The 16-byte limit lives until the save returns; its destructor then restores the saved soft
    // limit.
    save();
}

QStringList FailingFlush::left(const QString& name) const {
    QStringList names{name};
    // The full disk also keeps its filler file; sorting makes the list comparable with entries().
    if (fullDisk_)
        names.append(u"filler"_s);
    names.sort();
    return names;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

EarlierFile::EarlierFile(const QString& name, const QByteArray& bytes)
    : path(dir.filePath(name)), earlier(bytes) {
    writeBytes(path, earlier);
}

EnvGuard::EnvGuard(const char* name, const QString& value, bool set) : name_(name), old_(qgetenv(name)) {
    if (set)
        qputenv(name, value.toLocal8Bit());
    else
        qunsetenv(name);
}

EnvGuard::~EnvGuard() {
    // A null saved value counts as an unset variable and is unset again; otherwise the old bytes
    // are put back.
    if (old_.isNull())
        qunsetenv(name_);
    else
        qputenv(name_, old_);
}

TempFolders::TempFolders(bool copyBuiltProgramFolder) {
    if (copyBuiltProgramFolder) {
        const QString source = QStringLiteral(LEMO_BUILT_PROGRAM_FOLDER);
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // A file named lemo is skipped, in the top folder and in any subfolder.
            if (QFileInfo(file).fileName() == u"lemo"_s)
                continue;
            // Cutting source.size() characters keeps the file's path relative to the built folder
            // below the copy.
            const QString target = program_.path() + file.mid(source.size());
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
        }
    }
    // Installs the copy as program folder and data()'s LEMO subfolder as data path, then creates
    // that subfolder.
    setProgramFolder(program_.path());
    setDatenPfad(data());
    QDir().mkpath(data());
}

TempFolders::~TempFolders() {
    // Clears both paths so that nothing points into the temporary folders once they are removed.
    setProgramFolder(QString());
    setDatenPfad(QString());
}

QString postcodeDirectoryPath() {
    return programFile(u"comp/opengeodbplz.dat"_s);
}

const QString kPostcodeDirectoryFailure =
    u"(Fehler 13) Das Postleitzahlenverzeichnis 'opengeodbplz.dat' im Programmverzeichnis fehlt oder ist "
    "unvollständig.\n"
    "Falls diese Datei fehlt, bitte LEMO neu installieren."_s;

ShippedPostcodes::ShippedPostcodes() {
    // The ProgramSandbox base is built before this body, so the folders are installed and the sink
    // is recording when the directory is read.
    postcodes().initPLZDatei();
}

} // namespace lemo::test
