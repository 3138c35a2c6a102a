// The version check against a real HTTP server on 127.0.0.1, and the main menu's reactions.
#include "support/HttpTestServer.h"
#include "support/TestSupport.h"

#include "update/UpdateCheck.h"
#include "update/VersionCheck.h"

#include <QSignalSpy>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;
using lemo::test::HttpAnswer;
using lemo::test::HttpTestServer;
using lemo::test::LocalHttpAllowed;
using lemo::test::RecordedMessage;

namespace {
// The version the tests compare against; it equals what ownVersionIsTheRelease expects from
// ownVersion(), so the table's "same" rows match the running release.
const ProgramVersion kOwn{2, 1, 19};

// Points the version check at base; the 15-second default leaves a real request time to finish,
// while serverTrouble passes 300 ms so silent and trickling servers end quickly.
UpdateConfig configFor(const QString& base, int timeoutMs = 15000) {
    UpdateConfig config;
    config.baseAddress = base;
    config.variant = u"hwk"_s;
    config.versionTimeoutMs = timeoutMs;
    return config;
}
} // namespace

// These declarations let the custom types travel through QTest data columns and QVariant, as
// QFETCH and the spy's value<VersionStatus>() need.
Q_DECLARE_METATYPE(lemo::VersionStatus)
Q_DECLARE_METATYPE(lemo::test::HttpAnswer)
Q_DECLARE_METATYPE(lemo::test::RecordedMessage)
Q_DECLARE_METATYPE(lemo::UpdateRoute)

class tst_VersionCheck : public QObject {
    Q_OBJECT

private slots:
    // Rows measured against own version 2.1.19: parts compare as numbers, so leading zeros do not
    // matter and 2.0.99 is older, not newer. Anything not newer, older releases included, is
    // expected as VersionCurrent; fewer than three parts fail, and empty or oversized text is
    // unusable.
    void versionText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<VersionStatus>("expected");
        QTest::newRow("same with leading zeros") << QByteArray("2.01.0019") << VersionCurrent;
        QTest::newRow("revision higher") << QByteArray("2.01.0020") << VersionNewer;
        QTest::newRow("minor higher") << QByteArray("2.2.0") << VersionNewer;
        QTest::newRow("major higher") << QByteArray("3.0.0") << VersionNewer;
        QTest::newRow("older revision, higher number") << QByteArray("2.0.99") << VersionCurrent;
        QTest::newRow("older major") << QByteArray("1.99.99") << VersionCurrent;
        QTest::newRow("one dot") << QByteArray("2.1") << VersionFailed;
        QTest::newRow("no dot") << QByteArray("2") << VersionFailed;
        QTest::newRow("empty") << QByteArray() << VersionUnusable;
        // Padding the same newer version with blanks to 51 characters crosses the length limit
        // that the 50-character row below stays within.
        QTest::newRow("51 characters") << QByteArray("2.01.0020").leftJustified(51, ' ') << VersionUnusable;
        QTest::newRow("50 characters") << QByteArray("2.01.0020").leftJustified(50, ' ') << VersionNewer;
        QTest::newRow("trailing CR LF") << QByteArray("2.01.0020\r\n") << VersionNewer;
        QTest::newRow("same with CR LF") << QByteArray("2.01.0019\r\n") << VersionCurrent;
        // Only the text before the CR is read: 2.1.19 equals own version, so the 9.9.9 after it
        // does not make the answer newer.
        QTest::newRow("after the CR does not count") << QByteArray("2.1.19\r\n9.9.9") << VersionCurrent;
        // Revision 19.5 is expected to round to 20, its even neighbour, which is above 19 and so
        // newer.
        QTest::newRow("revision rounds half to even") << QByteArray("2.1.19.5") << VersionNewer;
        // x.y.z reads as 0.0.0, older than 2.1.19, so it is not newer.
        QTest::newRow("letters read as 0") << QByteArray("x.y.z") << VersionCurrent;
        // A part too large for 32 bits is expected to fail rather than wrap to some smaller
        // number.
        QTest::newRow("beyond 32 bits") << QByteArray("99999999999.0.0") << VersionFailed;
    }

    // The same table as text and as the server's answer.
    void versionText() {
        // Each row is checked twice: the parser alone, then the whole HTTP path with the same
        // bytes as the body, which must give the same status.
        QFETCH(QByteArray, text);
        QFETCH(VersionStatus, expected);
        QCOMPARE(versionStatus(QString::fromLatin1(text), kOwn), expected);

        // LocalHttpAllowed switches on plain HTTP to loopback for this scope; without it the test
        // server's http address would be refused.
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        server.answer(u"/lemo07.version"_s, text);
        QCOMPARE(isCurrentVersion(configFor(server.baseUrl()), kOwn), expected);
        // Exactly one request for the version file, however the body turns out.
        QCOMPARE(server.requests(), QStringList{u"/lemo07.version"_s});
    }

    void ownVersionIsTheRelease() {
        const ProgramVersion own = ownVersion();
        QCOMPARE(own.major, 2);
        QCOMPARE(own.minor, 1);
        QCOMPARE(own.revision, 19);
    }

    // HTTP errors and an oversized body are expected as unusable; a redirect off loopback, silence
    // and a trickle are expected as failed.
    void serverTrouble_data() {
        QTest::addColumn<HttpAnswer>("answer");
        QTest::addColumn<VersionStatus>("expected");
        QTest::newRow("missing version file") << HttpAnswer{404, "<html>not found</html>"} << VersionUnusable;
        QTest::newRow("server error") << HttpAnswer{500, "oops"} << VersionUnusable;
        // The 302 points at plain http away from loopback, which the address policy refuses, so
        // the redirect is not followed.
        HttpAnswer outside{302};
        outside.location = "http://example.invalid/lemo07.version";
        QTest::newRow("redirect to plain http elsewhere") << outside << VersionFailed;
        HttpAnswer silent;
        silent.silent = true;
        QTest::newRow("server never answers") << silent << VersionFailed;
        // A byte now and then keeps a connection alive; the check still ends in its time.
        QTest::newRow("server trickles one byte at a time")
            << HttpAnswer::slowly(QByteArray("3.0.0").leftJustified(2000, ' '), 1, 50) << VersionFailed;
        // 100000 digits are far beyond the 50-character limit, so even a 200 answer is unusable.
        QTest::newRow("version file far too long")
            << HttpAnswer{200, QByteArray(100000, '3')} << VersionUnusable;
    }

    void serverTrouble() {
        QFETCH(HttpAnswer, answer);
        QFETCH(VersionStatus, expected);
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        server.answer(u"/lemo07.version"_s, answer);
        // The 300 ms timeout must end the silent and trickling rows long before the 2000-byte
        // trickle could complete.
        QCOMPARE(isCurrentVersion(configFor(server.baseUrl(), 300), kOwn), expected);
    }

    // Three hops, as a moved server with a mirror behind a load balancer sends them.
    void redirectsWithinAllowedAddressesAreFollowed() {
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        const QStringList paths{"/lemo07.version", "/v2/lemo07.version", "/v3/lemo07.version",
                                "/v4/lemo07.version"};
        // Each path but the last answers 301 with the next one, giving three hops; the absolute
        // Location joins baseUrl() with the next path minus its leading slash.
        for (qsizetype i = 0; i + 1 < paths.size(); ++i) {
            HttpAnswer moved{301};
            moved.location = server.baseUrl().toLatin1() + paths[i + 1].mid(1).toLatin1();
            server.answer(paths[i], moved);
        }
        server.answer(paths.last(), QByteArray("3.0.0"));
        QCOMPARE(isCurrentVersion(configFor(server.baseUrl()), kOwn), VersionNewer);
        // All four paths in order: every hop is fetched once, and the final 3.0.0 is newer than
        // 2.1.19.
        QCOMPARE(server.requests(), paths);
    }

    void unreachableServerFails() {
        LocalHttpAllowed allowLocal;
        // Nothing answers on this port, so a connection failure must map to VersionFailed, not
        // VersionUnusable.
        const QString base = u"http://127.0.0.1:%1/"_s.arg(test::closedPort());
        QCOMPARE(isCurrentVersion(configFor(base), kOwn), VersionFailed);
    }

    void plainHttpIsRefusedWithoutTheLocalSwitch() {
        HttpTestServer server;
        server.answer(u"/lemo07.version"_s, QByteArray("3.0.0"));
        QCOMPARE(isCurrentVersion(configFor(server.baseUrl()), kOwn), VersionFailed);
        // The empty request list shows the refusal happens before any connection is made.
        QVERIFY(server.requests().isEmpty());
    }

    void addressPolicy_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("localSwitch");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://update.example.org/lemo/x" << false << true;
        QTest::newRow("http remote") << "http://update.example.org/x" << false << false;
        QTest::newRow("http remote, switch on") << "http://update.example.org/x" << true << false;
        QTest::newRow("http private address, switch on") << "http://10.0.0.1/x" << true << false;
        QTest::newRow("http loopback, switch off") << "http://127.0.0.1:8080/x" << false << false;
        QTest::newRow("http loopback, switch on") << "http://127.0.0.1:8080/x" << true << true;
        QTest::newRow("http other loopback, switch on") << "http://127.0.0.2/x" << true << true;
        QTest::newRow("http IPv6 loopback, switch on") << "http://[::1]:8080/x" << true << true;
        QTest::newRow("http localhost, switch on") << "http://localhost/x" << true << true;
        QTest::newRow("ftp") << "ftp://127.0.0.1/x" << true << false;
        QTest::newRow("file") << "file:///etc/passwd" << true << false;
        QTest::newRow("relative") << "lemo07.version" << true << false;
    }

    void addressPolicy() {
        QFETCH(QString, url);
        QFETCH(bool, localSwitch);
        QFETCH(bool, allowed);
        // The switch stays off unless emplaced, and once emplaced it lives until the comparison
        // has run.
        std::optional<LocalHttpAllowed> allowLocal;
        if (localSwitch)
            allowLocal.emplace();
        QCOMPARE(updateUrlAllowed(QUrl(url)), allowed);
    }

    // flag 1 is the button and 0 the start-up check: the button reports every status, start-up
    // speaks only for a newer version. A packaged install shows an information message instead of
    // the Yes/No question, even at start-up.
    void reactions_data() {
        QTest::addColumn<int>("flag");
        QTest::addColumn<VersionStatus>("status");
        QTest::addColumn<UpdateRoute>("route");
        QTest::addColumn<QList<RecordedMessage>>("expected");
        const QList<RecordedMessage> none;
        const RecordedMessage current{MsgIcon::None, QString(), updatetext::kCurrent, MsgButtons::Ok};
        const RecordedMessage unusable{
            MsgIcon::Critical, QString(),
            test::s("Fehler bei der Versionsüberprüfung: \nMöglicherweise ist Ihre "
                    "Internetverbindung nicht aktiv oder der Download-Server ist nicht "
                    "erreichbar."),
            MsgButtons::Ok};
        const RecordedMessage failed{
            MsgIcon::None, QString(),
            test::s("Fehler bei der Aktualisierung. \nFalls dieses Problem weiterhin "
                    "besteht, kontaktieren Sie bitte Ihren Administrator."),
            MsgButtons::Ok};
        const RecordedMessage newer{MsgIcon::None, QString(),
                                    test::s("Es ist eine neue Version von LEMO verfügbar. Aktualisieren?"),
                                    MsgButtons::YesNo};
        QTest::newRow("button, current")
            << 1 << VersionCurrent << UpdateRoute::UpdateWindow << QList{current};
        QTest::newRow("start-up, current") << 0 << VersionCurrent << UpdateRoute::UpdateWindow << none;
        QTest::newRow("button, unusable")
            << 1 << VersionUnusable << UpdateRoute::UpdateWindow << QList{unusable};
        QTest::newRow("start-up, unusable") << 0 << VersionUnusable << UpdateRoute::UpdateWindow << none;
        QTest::newRow("button, failed") << 1 << VersionFailed << UpdateRoute::UpdateWindow << QList{failed};
        QTest::newRow("start-up, failed") << 0 << VersionFailed << UpdateRoute::UpdateWindow << none;
        QTest::newRow("button, newer") << 1 << VersionNewer << UpdateRoute::UpdateWindow << QList{newer};
        QTest::newRow("start-up, newer") << 0 << VersionNewer << UpdateRoute::UpdateWindow << QList{newer};
        // A packaged install names the package manager (on Windows: a new setup) instead of
        // offering the update window.
        const RecordedMessage byPackage{
            MsgIcon::Information, QString(),
#ifdef Q_OS_WIN
            test::s("Es ist eine neue Version von LEMO verfügbar.\nDiese LEMO-Installation wurde mit "
                    "dem LEMO-Setup eingerichtet und wird nicht vom Programm selbst aktualisiert. Bitte "
                    "installieren Sie neue Versionen mit dem neuen Setup oder wenden Sie sich an Ihren "
                    "Administrator."),
#else
            test::s("Es ist eine neue Version von LEMO verfügbar.\nDiese LEMO-Installation wird von "
                    "der Paketverwaltung Ihres Systems aktualisiert, nicht vom Programm selbst. Bitte "
                    "installieren Sie neue Versionen dort (zum Beispiel mit „sudo apt upgrade“) oder "
                    "wenden Sie sich an Ihren Administrator."),
#endif
            MsgButtons::Ok};
        QTest::newRow("button, newer, packaged")
            << 1 << VersionNewer << UpdateRoute::PackageManager << QList{byPackage};
        QTest::newRow("start-up, newer, packaged")
            << 0 << VersionNewer << UpdateRoute::PackageManager << QList{byPackage};
        QTest::newRow("button, current, packaged")
            << 1 << VersionCurrent << UpdateRoute::PackageManager << QList{current};
    }

    void reactions() {
        QFETCH(int, flag);
        QFETCH(VersionStatus, status);
        QFETCH(UpdateRoute, route);
        QFETCH(QList<RecordedMessage>, expected);
        // Each row runs once answering Yes and once No; the recorded messages must be the same
        // either way.
        for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
            // The sink records the messages shown while it lives and answers questions from its
            // answers list.
            test::RecordingSink sink;
            sink.answers = {answer};
            int opened = 0;
            reactToVersion(
                qint16(flag), status, [&opened] { ++opened; }, route);
            QCOMPARE(sink.messages, expected);
            // The update window may open only when the Yes/No question was offered and answered
            // Yes.
            const bool offered = status == VersionNewer && route == UpdateRoute::UpdateWindow;
            QCOMPARE(opened, offered && answer == MsgAnswer::Yes ? 1 : 0);
        }
    }

    void unreachableServerSilentAtStartupReportedOnButton() {
        LocalHttpAllowed allowLocal;
        const UpdateConfig config = configFor(u"http://127.0.0.1:%1/"_s.arg(test::closedPort()));
        bool opened = false;
        test::RecordingSink sink;
        UpdateChecker checker([&config] { return config; }, [&opened] { opened = true; });
        // The check runs asynchronously: running() is true right after the call, and the status
        // arrives through the checked signal.
        QSignalSpy checked(&checker, &UpdateChecker::checked);
        checker.UpdateCheck(0);
        QVERIFY(checker.running());
        QVERIFY(checked.wait(10000));
        // The start-up check still reports the failure by signal, but shows nothing.
        QCOMPARE(checked.takeFirst().at(0).value<VersionStatus>(), VersionFailed);
        QVERIFY(sink.messages.isEmpty());
        // The same failure with flag 1 must now produce the failed message.
        checker.UpdateCheck(1);
        QVERIFY(checked.wait(10000));
        QCOMPARE(sink.texts(), QStringList{updatetext::kFailed});
        QVERIFY(!opened);
    }

    // The button pressed while the start-up check still waits for the server: one request, and
    // its answer is reported as the button's.
    void buttonDuringTheStartupCheckReportsItsResult() {
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        // The slow answer keeps the start-up check waiting when the button is pressed.
        server.answer(u"/lemo07.version"_s, HttpAnswer::slowly(QByteArray("2.1.19"), 2, 50));
        const UpdateConfig config = configFor(server.baseUrl());
        test::RecordingSink sink;
        UpdateChecker checker([&config] { return config; }, [] {});
        QSignalSpy checked(&checker, &UpdateChecker::checked);
        checker.UpdateCheck(0);
        // The second call joins the running check instead of starting one: one signal, one
        // request, and because the button asked, the current version is reported although start-up
        // alone stays silent.
        checker.UpdateCheck(1);
        QVERIFY(checked.wait(10000));
        QCOMPARE(checked.size(), 1);
        QCOMPARE(sink.texts(), QStringList{updatetext::kCurrent});
        QCOMPARE(server.requests(), QStringList{"/lemo07.version"});
    }

    // Without an update address the program never goes online: the button explains, the
    // start-up check stays silent.
    void withoutUpdateAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << "";
        // Blanks alone count as no address, the same as empty.
        QTest::newRow("blanks") << "   ";
    }

    void withoutUpdateAddress() {
        QFETCH(QString, address);
        const UpdateConfig config = configFor(address);
        test::RecordingSink sink;
        bool opened = false;
        UpdateChecker checker([&config] { return config; }, [&opened] { opened = true; });
        QSignalSpy checked(&checker, &UpdateChecker::checked);
        // Without an address no check starts, so running() is false at once and no checked signal
        // follows.
        checker.UpdateCheck(0);
        QVERIFY(!checker.running());
        QVERIFY(sink.messages.isEmpty());
        checker.UpdateCheck(1);
        QVERIFY(!checker.running());
        QCOMPARE(sink.messages, (QList<RecordedMessage>{{MsgIcon::Information, QString(),
                                                         test::s("Für diese LEMO-Installation ist kein "
                                                                 "Update-Dienst eingerichtet. Neue Versionen "
                                                                 "erhalten Sie von Ihrem Administrator."),
                                                         MsgButtons::Ok}}));
        QVERIFY(checked.isEmpty());
        QVERIFY(!opened);
    }
};

QTEST_MAIN(tst_VersionCheck)
#include "tst_VersionCheck.moc"
