// One update run against a real HTTP server on 127.0.0.1: download, signature, unpacking, and
// every way it is refused with nothing written.
#include "support/TestSupport.h"
#include "support/UpdateFixture.h"

#include "refdata/FailureMessages.h"
#include "update/UpdateProcedure.h"

#include <QNetworkReply>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;
using lemo::test::RecordedMessage;
using lemo::test::UpdateFixture;

namespace {

// The release package used by most tests. Its program file arrives under the name lemo.e32.
const QList<PackageEntry> kRelease{{"lemo.e32", "#!/bin/sh\necho new\n"},
                                   {"Hilfe.rtf", "{\\rtf1 neue Hilfe}"}};
// The files the fixture's program folder starts with. Every refused or failed run must leave
// exactly these.
const QStringList kUntouched{"lemo", "update-key.pub"};

// What the window would show, recorded.
struct Watched {
    // Records what the window would show: statuses and busy flags are appended in emission order,
    // while progress keeps only the latest value/maximum pair.
    explicit Watched(UpdateProcedure& procedure) {
        QObject::connect(&procedure, &UpdateProcedure::statusChanged,
                         [this](const QString& t) { statuses.append(t); });
        QObject::connect(&procedure, &UpdateProcedure::progressChanged, [this](int value, int maximum) {
            progress = {value, maximum};
        });
        QObject::connect(&procedure, &UpdateProcedure::busyChanged, [this](bool b) { busy.append(b); });
    }
    QStringList statuses;
    QPair<int, int> progress;
    QList<bool> busy;
};

// Builds the record of an Ok-only box, as the sink stores it.
RecordedMessage box(MsgIcon icon, const QString& title, const QString& text) {
    return {icon, title, text, MsgButtons::Ok};
}

// The box that follows the crash report on every download failure, except for an oversized
// package.
const RecordedMessage kDownloadFailedBox{
    MsgIcon::Critical, QString(),
    test::s(
        "Fehler beim Download: Möglicherweise ist Ihre Internetverbindung nicht aktiv oder der "
        "Download-Server ist nicht erreichbar.\nFalls dieses Problem dauerhaft auftritt, kontaktieren Sie "
        "bitte Ihren Administrator."),
    MsgButtons::Ok};

} // namespace

// Runs whole update procedures against the fixture's local HTTP server, checking outcome,
// messages, statuses and the program folder.
class tst_UpdateProcedure : public QObject {
    Q_OBJECT

private slots:
    void signedPackageIsUnpacked() {
        UpdateFixture f;
        f.publish(kRelease);
        test::RecordingSink sink;
        UpdateProcedure procedure(f.config);
        Watched watched(procedure);
        QCOMPARE(runToEnd(procedure), UpdateProcedure::Outcome::Installed);
        QVERIFY(sink.messages.isEmpty());
        // The four statuses in order, from waiting through download to success.
        QCOMPARE(watched.statuses,
                 (QStringList{"Bitte warten...", "Download gestartet.", "Download beendet.",
                              "Download der aktuellen Programmdateien erfolgreich beendet."}));
        // busy goes true exactly once and false exactly once.
        QCOMPARE(watched.busy, (QList<bool>{true, false}));
        // The final progress has value and maximum both equal to the package size, so the whole
        // body was counted.
        const int size = int(buildPackage(kRelease).size());
        QCOMPARE(watched.progress, qMakePair(size, size));
        // The new program file is written as lemo.e32 beside lemo; lemo itself still holds
        // kOldProgram.
        QCOMPARE(f.programFiles(), (QStringList{"Hilfe.rtf", "lemo", "lemo.e32", "update-key.pub"}));
        QCOMPARE(test::readBytes(f.programFile("lemo.e32")), kRelease[0].content);
        QCOMPARE(test::readBytes(f.programFile("Hilfe.rtf")), kRelease[1].content);
        QCOMPARE(test::readBytes(f.programFile("lemo")), UpdateFixture::kOldProgram);
        // The package is requested first and then its signature, each once.
        QCOMPARE(f.server.requests(), (QStringList{"/hwk/lemo.upd", "/hwk/lemo.upd.sig"}));
    }

    // kind selects how the published files are spoiled. Rows 0 to 3 break the signature; rows 4 to
    // 6 are validly signed but fail unpacking.
    void refusedAfterDownload_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("tampered package") << 0 << updatetext::kSignatureInvalid;
        QTest::newRow("signed with another key") << 1 << updatetext::kSignatureInvalid;
        QTest::newRow("missing signature") << 2 << updatetext::kSignatureMissing;
        QTest::newRow("signature of the wrong size") << 3 << updatetext::kSignatureInvalid;
        QTest::newRow("signed but damaged package") << 4 << failure::unpackPackage;
        QTest::newRow("signed package without the program file") << 5 << failure::unpackPackage;
        QTest::newRow("signed package with a name twice") << 6 << failure::unpackPackage;
    }

    void refusedAfterDownload() {
        QFETCH(int, kind);
        QFETCH(QString, message);
        UpdateFixture f;
        const QByteArray package = buildPackage(kRelease);
        // A valid signature over the untouched package with the fixture's key; cases 0 and 3
        // publish it with altered data.
        const QByteArray signature = signDetached(package, f.keys.secretKey);
        switch (kind) {
        case 0: {
            QByteArray tampered = package;
            // Flips the lowest bit of byte 20 of the package, so the signature no longer matches
            // the bytes.
            tampered[20] = char(tampered[20] ^ 1);
            f.publishBytes(tampered, signature);
            break;
        }
        case 1:
            // publish signs with a freshly generated key whose public half the fixture does not
            // hold.
            f.publish(kRelease, generateSigningKeys().secretKey);
            break;
        case 2:
            // Only the package path is answered, so the signature request gets no file.
            f.server.answer(test::kPackagePath, package);
            break;
        case 3:
            // Publishes just the first 63 bytes of a signature that is otherwise valid.
            f.publishBytes(package, signature.left(63));
            break;
        case 4:
            // "../x" contains a slash, so packageFileName refuses it after the signature has
            // checked out.
            f.publish({{"lemo.e32", "new"}, {"Hilfe.rtf", "neu"}, {"../x", "outside"}});
            break;
        case 5:
            // "lemo.exe" is not the required "lemo.e32", so the program file is missing.
            f.publish({{"Hilfe.rtf", "neu"}, {"lemo.exe", "a program under another name"}});
            break;
        case 6:
            // "HILFE.RTF" duplicates "Hilfe.rtf" once case is ignored.
            f.publish({{"lemo.e32", "new"}, {"Hilfe.rtf", "neu"}, {"HILFE.RTF", "other"}});
            break;
        }
        test::RecordingSink sink;
        UpdateProcedure procedure(f.config);
        Watched watched(procedure);
        QCOMPARE(runToEnd(procedure), UpdateProcedure::Outcome::Failed);
        QCOMPARE(sink.messages.size(), 1);
        QCOMPARE(sink.messages[0].text, message);
        QCOMPARE(sink.messages[0].icon, MsgIcon::Critical);
        QCOMPARE(sink.messages[0].title, "Fehler");
        // The last status reports the update as not installed, whatever the cause.
        QCOMPARE(watched.statuses.last(), "Update nicht installiert.");
        // The download is gone, nothing was unpacked.
        QCOMPARE(f.programFiles(), kUntouched);
        QCOMPARE(test::readBytes(f.programFile("lemo")), UpdateFixture::kOldProgram);
        // The fixture root holds only prog, so no downloaded package or signature is left behind
        // there.
        QCOMPARE(test::entries(f.root.path()), QStringList{"prog"});
    }

    // Rows fail before any request: the key is missing or unreadable, or the program folder is
    // missing.
    void refusedBeforeDownload_data() {
        QTest::addColumn<bool>("removeKey");
        QTest::addColumn<QByteArray>("keyText");
        QTest::addColumn<bool>("folderMissing");
        QTest::addColumn<QString>("message");
        QTest::newRow("no key") << true << QByteArray() << false << updatetext::kKeyMissing;
        // A key file that is too short or not base64 is reported the same way as a missing key.
        QTest::newRow("key too short") << false << QByteArray("AAAA\n") << false << updatetext::kKeyMissing;
        QTest::newRow("key not base64")
            << false << QByteArray("not a key!\n") << false << updatetext::kKeyMissing;
        // With a missing program folder the procedure stops while preparing the replacement
        // script, before anything is downloaded.
        QTest::newRow("program folder not writable")
            << false << QByteArray() << true << failure::writeReplacementScript;
    }

    void refusedBeforeDownload() {
        QFETCH(bool, removeKey);
        QFETCH(QByteArray, keyText);
        QFETCH(bool, folderMissing);
        QFETCH(QString, message);
        UpdateFixture f;
        f.publish(kRelease);
        if (removeKey)
            QVERIFY(QFile::remove(f.config.keyPath()));
        if (!keyText.isEmpty())
            test::writeBytes(f.config.keyPath(), keyText);
        if (folderMissing)
            f.config.programFolder = f.program.filePath("lemo/nowhere");
        const QStringList before = f.programFiles();
        test::RecordingSink sink;
        UpdateProcedure procedure(f.config);
        Watched watched(procedure);
        QCOMPARE(runToEnd(procedure), UpdateProcedure::Outcome::Failed);
        QCOMPARE(sink.messages, QList{box(MsgIcon::Critical, "Fehler", message)});
        QCOMPARE(watched.statuses, QStringList{"Update nicht installiert."});
        // The server saw no request at all, so the checks run before the download starts.
        QVERIFY(f.server.requests().isEmpty());
        QCOMPARE(f.programFiles(), before);
    }

    // The window may have been opened before the package manager took the folder over.
    void packagedInstallIsRefusedBeforeDownload() {
        UpdateFixture f;
        f.publish(kRelease);
        // The marker file in the program folder hands updates over to the package manager.
        test::writeBytes(f.programFile(kPackageManagerMarker), "Paketverwaltung\n");
        const QStringList before = f.programFiles();
        test::RecordingSink sink;
        UpdateProcedure procedure(f.config);
        Watched watched(procedure);
        QCOMPARE(runToEnd(procedure), UpdateProcedure::Outcome::Failed);
        // Shown as information under the update's title, not as an error box.
        QCOMPARE(sink.messages,
                 QList{box(MsgIcon::Information, "LEMO-Update", updatetext::kByPackageManager)});
        QCOMPARE(watched.statuses, QStringList{"Update nicht installiert."});
        QVERIFY(f.server.requests().isEmpty());
        QCOMPARE(f.programFiles(), before);
    }

    void failedDownloadReportsCrashThenDownloadError() {
        // Nothing is published, so the package request gets a 404 from the server.
        UpdateFixture f;
        test::RecordingSink sink;
        UpdateProcedure procedure(f.config);
        Watched watched(procedure);
        QCOMPARE(runToEnd(procedure), UpdateProcedure::Outcome::Failed);
        // First the crash report, with the HTTP status number and CRLF line ends, then the
        // download error box.
        QCOMPARE(sink.messages,
                 (QList{box(MsgIcon::Exclamation, "Fehler!",
                            "Fehlernummer: 404\r\nFehler:Datei auf dem Server nicht gefunden.\r\n"),
                        kDownloadFailedBox}));
        QCOMPARE(watched.statuses,
                 (QStringList{"Bitte warten...", "Download gestartet.", "Download nicht beendet!"}));
        QCOMPARE(watched.busy, (QList<bool>{true, false}));
        QCOMPARE(f.programFiles(), kUntouched);
    }

    // What the user is told for each way the download fails: Qt's error (or the server's
    // status) with the program's text, then the download error box; a package larger than
    // allowed is the server's fault and says so alone. Nothing is written.
    void downloadFailureReports_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<RecordedMessage>>("messages");
        // Builds the crash report for a number and text, then the download error box. Rows 0 and 1
        // pass HTTP statuses; the others pass QNetworkReply error codes.
        const auto report = [](int number, const char* text) {
            return QList{box(MsgIcon::Exclamation, "Fehler!",
                             updatetext::crashReport(number, QString::fromUtf8(text))),
                         kDownloadFailedBox};
        };
        QTest::newRow("server error") << 0 << report(500, "Download fehlgeschlagen.");
        QTest::newRow("forbidden") << 1 << report(403, "Zugriff verweigert.");
        QTest::newRow("redirect to an address the update may not use")
            << 2 << report(QNetworkReply::InsecureRedirectError, "Weiterleitung abgelehnt.");
        QTest::newRow("endless redirects")
            << 3 << report(QNetworkReply::TooManyRedirectsError, "Weiterleitung abgelehnt.");
        // The size limit of 20 bytes is named in the only box; there is no crash report and no
        // download error box.
        QTest::newRow("package announced too large")
            << 4
            << QList{
                   RecordedMessage{MsgIcon::Critical, QString(),
                                   test::s("Das Update wurde verworfen: Das Update-Paket auf dem Server ist "
                                           "größer als erlaubt (höchstens 20 Bytes). Es wurden keine Dateien "
                                           "verändert.\nDas Paket auf dem Server ist vermutlich fehlerhaft. "
                                           "Bitte wenden Sie sich an Ihren Administrator oder an die Stelle, "
                                           "die das Update bereitstellt."),
                                   MsgButtons::Ok}};
        QTest::newRow("server trickles") << 5 << report(QNetworkReply::TimeoutError, "Zeitüberschreitung.");
    }

    void downloadFailureReports() {
        QFETCH(int, kind);
        QFETCH(QList<RecordedMessage>, messages);
        UpdateFixture f;
        f.publish(kRelease);
        test::HttpAnswer answer;
        switch (kind) {
        case 0:
            answer = test::HttpAnswer(500, "oops");
            break;
        case 1:
            answer = test::HttpAnswer(403, "no");
            break;
        case 2:
            answer = test::HttpAnswer(302);
            // Redirects to another host, which the update refuses to follow.
            answer.location = "http://example.invalid/lemo.upd";
            break;
        case 3:
            answer = test::HttpAnswer(302);
            // Redirects the package path to itself, so it loops until the redirect limit is
            // reached.
            answer.location = test::kPackagePath.toLatin1();
            break;
        case 4:
            // 20 bytes is far below the size of the release package being served.
            f.config.largestPackage = 20;
            answer = test::HttpAnswer(200, buildPackage(kRelease));
            break;
        case 5:
            f.config.downloadDeadlineMs = 500;
            // The answer trickles out more slowly than the 500 ms deadline allows for the whole
            // transfer.
            answer = test::HttpAnswer::slowly(buildPackage(kRelease), 1, 50);
            break;
        }
        f.server.answer(test::kPackagePath, answer);
        test::RecordingSink sink;
        UpdateProcedure procedure(f.config);
        Watched watched(procedure);
        QCOMPARE(runToEnd(procedure), UpdateProcedure::Outcome::Failed);
        QCOMPARE(sink.messages, messages);
        QCOMPARE(watched.statuses.last(), "Download nicht beendet!");
        QCOMPARE(watched.busy, (QList<bool>{true, false}));
        QCOMPARE(f.programFiles(), kUntouched);
        // After a failed package download the signature is never requested.
        QVERIFY(!f.server.requests().contains(test::kSignaturePath));
    }

    // A package behind three redirects (a moved server and a mirror) is installed; its
    // signature is fetched the same way.
    void packageBehindRedirectsIsInstalled() {
        UpdateFixture f;
        const QByteArray package = buildPackage(kRelease);
        f.server.answer(u"/mirror/lemo.upd"_s, package);
        f.server.answer(u"/mirror/lemo.upd.sig"_s, signDetached(package, f.keys.secretKey));
        for (const QString& file : {u"lemo.upd"_s, u"lemo.upd.sig"_s}) {
            const QStringList hops{"/hwk/", "/a/", "/b/", "/mirror/"};
            // For each file, i runs over 0, 1 and 2: /hwk/ to /a/ is 301, /a/ to /b/ is 307, and
            // /b/ to /mirror/ is 301.
            for (qsizetype i = 0; i + 1 < hops.size(); ++i) {
                test::HttpAnswer moved(i == 1 ? 307 : 301);
                moved.location = (hops[i + 1] + file).toLatin1();
                f.server.answer(hops[i] + file, moved);
            }
        }
        test::RecordingSink sink;
        UpdateProcedure procedure(f.config);
        const UpdateProcedure::Outcome outcome = runToEnd(procedure);
        QCOMPARE(sink.texts(), QStringList());
        QCOMPARE(outcome, UpdateProcedure::Outcome::Installed);
        QCOMPARE(test::readBytes(f.programFile("lemo.e32")), kRelease[0].content);
        // Per file there are three redirects plus the final answer, which is 4 requests; for two
        // files that makes 8.
        QCOMPARE(f.server.requests().size(), 8);
    }

    void cancelDuringDownload() {
        UpdateFixture f;
        // A 100000-byte body sent slowly, so that progress arrives well before the end.
        const test::HttpAnswer slow = test::HttpAnswer::slowly(QByteArray(100000, 'x'), 1000, 20);
        f.server.answer(test::kPackagePath, slow);
        test::RecordingSink sink;
        UpdateProcedure procedure(f.config);
        Watched watched(procedure);
        // Cancels on the first progress value above 0. The lambda takes only the first signal
        // argument, and procedure serves as the context object.
        connect(&procedure, &UpdateProcedure::progressChanged, &procedure, [&procedure](int value) {
            if (value > 0)
                procedure.cancelDownload();
        });
        QCOMPARE(runToEnd(procedure), UpdateProcedure::Outcome::Failed);
        // Cancelling shows no box; it only adds the two cancel statuses before "Download nicht
        // beendet!".
        QVERIFY(sink.messages.isEmpty());
        QCOMPARE(watched.statuses,
                 (QStringList{"Bitte warten...", "Download gestartet.", "Download wird abgebrochen...",
                              "Download abgebrochen.", "Download nicht beendet!"}));
        QCOMPARE(f.programFiles(), kUntouched);
        // After cancelling, the procedure reports itself as no longer running.
        QVERIFY(!procedure.running());
    }
};

// Generates main() for this test class; the .moc include follows for the Q_OBJECT class defined in
// this file.
QTEST_MAIN(tst_UpdateProcedure)
#include "tst_UpdateProcedure.moc"
