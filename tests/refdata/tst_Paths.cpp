// The program folder and the per-user folder DatenPfad with its two subfolders.
#include "refdata/Paths.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;

namespace {

// Sets or clears an environment variable for the lifetime of the guard.
class EnvGuard {
public:
    EnvGuard(const char* name, const QString& value, bool set = true) : name_(name), old_(qgetenv(name)) {
        if (set)
            qputenv(name, value.toLocal8Bit());
        else
            qunsetenv(name);
    }
    ~EnvGuard() {
        if (old_.isNull())
            qunsetenv(name_);
        else
            qputenv(name_, old_);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* name_;
    QByteArray old_;
};

struct FolderState {
    QDateTime modified;
    QFile::Permissions permissions;
    QStringList names;
    bool operator==(const FolderState&) const = default;
};

FolderState stateOf(const QString& folder) {
    const QFileInfo info(folder);
    return {info.lastModified(), info.permissions(), entries(folder)};
}

} // namespace

class TstPaths : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        setDatenPfad(QString());
        setProgramFolder(QString());
    }
    void specialFolderFollowsXdgDataHome();
    void specialFolderDefault();
    void onlyTheApplicationDataFolderIsKnown_data();
    void onlyTheApplicationDataFolderIsKnown();
    void createsTheDataFolders();
    void existingFoldersAreLeftAlone();
    void dirExists();
    void programFolderSources();
    void outputFdfPath();
};

void TstPaths::specialFolderFollowsXdgDataHome() {
    QTemporaryDir root;
    EnvGuard xdg("XDG_DATA_HOME", root.path());
    QCOMPARE(GetSpecialFolder(kFolderAppData), root.path());
    QCOMPARE(kFolderAppData, 26);
}

void TstPaths::specialFolderDefault() {
    QTemporaryDir home;
    EnvGuard xdg("XDG_DATA_HOME", QString(), false);
    EnvGuard homeVar("HOME", home.path());
    QCOMPARE(GetSpecialFolder(kFolderAppData), home.path() + u"/.local/share"_qs);
}

void TstPaths::onlyTheApplicationDataFolderIsKnown_data() {
    QTest::addColumn<int>("folder");
    QTest::newRow("0") << 0;
    QTest::newRow("5 (documents)") << 5;
    QTest::newRow("28 (local application data)") << 28;
    QTest::newRow("-1") << -1;
}

void TstPaths::onlyTheApplicationDataFolderIsKnown() {
    QFETCH(int, folder);
    QTemporaryDir root;
    EnvGuard xdg("XDG_DATA_HOME", root.path());
    QCOMPARE(GetSpecialFolder(folder), QString());
}

void TstPaths::createsTheDataFolders() {
    QTemporaryDir root;
    EnvGuard xdg("XDG_DATA_HOME", root.path());
    RecordingSink sink;
    prepareDataFolders();
    const QString lemo = root.path() + u"/LEMO"_qs;
    QCOMPARE(datenPfad(), lemo);
    QVERIFY(QFileInfo(lemo).isDir());
    QVERIFY(QFileInfo(lemo + u"/betrieb"_qs).isDir());
    QVERIFY(QFileInfo(lemo + u"/vertrag"_qs).isDir());
    QCOMPARE(entries(lemo), (QStringList{u"betrieb"_qs, u"vertrag"_qs}));
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
}

void TstPaths::existingFoldersAreLeftAlone() {
    QTemporaryDir root;
    EnvGuard xdg("XDG_DATA_HOME", root.path());
    RecordingSink sink;
    const QString lemo = root.path() + u"/LEMO"_qs;
    writeBytes(lemo + u"/vertrag/a.lemo"_qs, "Vertrag\r\n");
    writeBytes(lemo + u"/Out_lemo07.fdf"_qs, "%FDF-1.2\r\n");
    QVERIFY(QFile::setPermissions(lemo + u"/vertrag"_qs, QFile::ReadOwner | QFile::WriteOwner |
                                                             QFile::ExeOwner | QFile::ReadUser |
                                                             QFile::WriteUser | QFile::ExeUser));

    prepareDataFolders(); // creates only the missing betrieb/
    QCOMPARE(datenPfad(), lemo);
    QCOMPARE(entries(lemo), (QStringList{u"Out_lemo07.fdf"_qs, u"betrieb"_qs, u"vertrag"_qs}));

    const FolderState top = stateOf(lemo);
    const FolderState betrieb = stateOf(lemo + u"/betrieb"_qs);
    const FolderState vertrag = stateOf(lemo + u"/vertrag"_qs);
    QTest::qWait(20); // a change would show in the modification times
    prepareDataFolders();
    prepareDataFolders();
    QCOMPARE(stateOf(lemo), top);
    QCOMPARE(stateOf(lemo + u"/betrieb"_qs), betrieb);
    QCOMPARE(stateOf(lemo + u"/vertrag"_qs), vertrag);
    QCOMPARE(readBytes(lemo + u"/vertrag/a.lemo"_qs), QByteArray("Vertrag\r\n"));
    QCOMPARE(readBytes(lemo + u"/Out_lemo07.fdf"_qs), QByteArray("%FDF-1.2\r\n"));
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
}

void TstPaths::dirExists() {
    QTemporaryDir root;
    writeBytes(root.filePath(u"file.lemo"_qs), "x");
    QVERIFY(DirExists(root.path()));
    QVERIFY(!DirExists(root.filePath(u"file.lemo"_qs)));
    QVERIFY(!DirExists(root.filePath(u"missing"_qs)));
    QVERIFY(!DirExists(QString()));
}

void TstPaths::programFolderSources() {
    QTemporaryDir a;
    QTemporaryDir b;
    {
        EnvGuard env("LEMO_PROGRAM_DIR", QString(), false);
        QCOMPARE(programFolder(), QCoreApplication::applicationDirPath());
    }
    {
        EnvGuard env("LEMO_PROGRAM_DIR", a.path() + u"/sub/../"_qs);
        QCOMPARE(programFolder(), a.path());
        QCOMPARE(programFile(u"comp/opengeodbplz.dat"_qs), a.path() + u"/comp/opengeodbplz.dat"_qs);
        setProgramFolder(b.path()); // an explicit folder wins over the variable
        QCOMPARE(programFolder(), b.path());
        QCOMPARE(programFile(u"lemo.ini"_qs), b.path() + u"/lemo.ini"_qs);
        setProgramFolder(QString());
        QCOMPARE(programFolder(), a.path());
    }
}

void TstPaths::outputFdfPath() {
    setDatenPfad(u"/x/LEMO"_qs);
    QCOMPARE(lemo::outputFdfPath(), u"/x/LEMO/Out_lemo07.fdf"_qs);
}

QTEST_GUILESS_MAIN(TstPaths)
#include "tst_Paths.moc"
