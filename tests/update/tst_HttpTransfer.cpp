// The update's one HTTP transfer against a real server on 127.0.0.1: redirects, statuses, the
// deadline, the lowest rate, the size limit, cancelling and refused addresses.
#include "support/HttpTestServer.h"
#include "support/TestSupport.h"

#include "update/HttpTransfer.h"

#include <QSignalSpy>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;
using lemo::test::HttpAnswer;
using lemo::test::HttpTestServer;
using lemo::test::LocalHttpAllowed;
using Outcome = lemo::HttpTransfer::Outcome;

namespace {

// Fills the array with a repeatable pattern: byte i is i*7 + i/251, cut to a char, so i=1 gives 7
// and i=251 gives 1758, which wraps to 222. Two calls with the same size return equal arrays,
// which lets a test compare a received body with a fresh payload(). Because i/251 grows by one or
// two over any 256 bytes, the byte at i+256 always differs from the byte at i.
QByteArray payload(int size) {
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 7 + i / 251);
    return data;
}

// An answer with the given status, 302 unless stated, and a Location header. An answer built
// without a location, such as the 300 row below, is a redirect without a target.
HttpAnswer redirectTo(const QByteArray& location, int status = 302) {
    HttpAnswer answer(status);
    answer.location = location;
    return answer;
}

// Limits that end any test quickly.
TransferLimits quick(int deadlineMs = 5000, qint64 maxBytes = 1024 * 1024) {
    // Only the deadline and the byte limit are set, 5000 ms and 1 MiB by default; every other
    // limit keeps the TransferLimits default.
    TransferLimits limits;
    limits.deadlineMs = deadlineMs;
    limits.maxBytes = maxBytes;
    return limits;
}

// Runs a transfer through its signals (as the program's windows do) and records them.
struct Run {
    // All three signals are connected before start(), so any of them emitted inside start() itself
    // is still recorded in events or progress.
    Run(const QString& url, const TransferLimits& limits) {
        QObject::connect(&transfer, &HttpTransfer::started, [this] { events.append(u"started"_s); });
        QObject::connect(&transfer, &HttpTransfer::progress, [this](qint64 received, qint64 total) {
            progress.append({received, total});
        });
        QObject::connect(&transfer, &HttpTransfer::finished, [this] { events.append(u"finished"_s); });
        // The spy is made before start() so that a finished signal emitted during start() is
        // counted too.
        QSignalSpy finished(&transfer, &HttpTransfer::finished);
        transfer.start(QUrl(url), limits);
        // True when start() came back before finished was emitted; the refused-address test needs
        // this to hold even for a transfer that never goes online.
        returnedBeforeFinish = finished.isEmpty();
        // Waits only when nothing has finished yet, since wait() would otherwise block for a
        // second emission; after 60 s the run gives up and the test's checks fail.
        if (finished.isEmpty())
            finished.wait(60000);
    }
    HttpTransfer transfer;
    QStringList events;
    QList<QPair<qint64, qint64>> progress;
    bool returnedBeforeFinish = false;
};

} // namespace

// QTest::addColumn and QFETCH need these types registered with the meta-type system.
Q_DECLARE_METATYPE(lemo::test::HttpAnswer)
Q_DECLARE_METATYPE(lemo::HttpTransfer::Outcome)

class tst_HttpTransfer : public QObject {
    Q_OBJECT

private slots:
    // The server sends 300000 bytes in 50000-byte pieces. Every progress report must carry the
    // announced total, the received count must strictly increase, and the last report must reach
    // the full length.
    void bodyArrivesWithProgress() {
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        const QByteArray body = payload(300000);
        server.answer(u"/f"_s, HttpAnswer::slowly(body, 50000, 20));
        Run run(server.baseUrl() + "f", quick());
        QCOMPARE(run.transfer.outcome(), Outcome::Ok);
        QCOMPARE(run.transfer.body(), body);
        QCOMPARE(run.transfer.httpStatus(), 200);
        QCOMPARE(run.events, (QStringList{"started", "finished"}));
        QVERIFY(run.returnedBeforeFinish);
        QVERIFY(run.progress.size() >= 2);
        for (qsizetype i = 0; i < run.progress.size(); ++i) {
            QCOMPARE(run.progress[i].second, 300000);
            if (i)
                QVERIFY(run.progress[i].first > run.progress[i - 1].first);
        }
        QCOMPARE(run.progress.last().first, 300000);
    }

    // Without a Content-Length the total is reported as -1 in every report, yet the whole body
    // still arrives.
    void unknownLengthIsReportedAsSuch() {
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        HttpAnswer noLength(200, payload(40000));
        noLength.sendLength = false;
        server.answer(u"/f"_s, noLength);
        Run run(server.baseUrl() + "f", quick());
        QCOMPARE(run.transfer.outcome(), Outcome::Ok);
        QCOMPARE(run.transfer.body(), payload(40000));
        QVERIFY(!run.progress.isEmpty());
        for (const auto& [received, total] : run.progress)
            QCOMPARE(total, -1);
    }

    // Chains of hops, each a redirect to the next path; the last path holds the file.
    void redirectChains_data() {
        // One, three and five hops must succeed, while six must stop with TooManyRedirectsError.
        QTest::addColumn<int>("hops");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::newRow("one") << 1 << Outcome::Ok << QNetworkReply::NoError;
        QTest::newRow("three") << 3 << Outcome::Ok << QNetworkReply::NoError;
        QTest::newRow("five") << 5 << Outcome::Ok << QNetworkReply::NoError;
        QTest::newRow("six") << 6 << Outcome::NetworkError << QNetworkReply::TooManyRedirectsError;
    }

    void redirectChains() {
        QFETCH(int, hops);
        QFETCH(Outcome, outcome);
        QFETCH(QNetworkReply::NetworkError, error);
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        // The statuses are chosen by i % 5, so the five-hop row uses each redirect code once. Hop
        // i points at hop i+1: even i gives a full URL and odd i a path-only Location.
        const QList<int> statuses{301, 302, 303, 307, 308};
        for (int i = 0; i < hops; ++i) {
            // Absolute and relative targets alternate.
            const QByteArray next = "hop" + QByteArray::number(i + 1);
            server.answer(
                u"/hop%1"_s.arg(i),
                redirectTo(i % 2 ? "/" + next : server.baseUrl().toLatin1() + next, statuses[i % 5]));
        }
        // The path after the last redirect serves the file.
        server.answer(u"/hop%1"_s.arg(hops), QByteArray("the file"));
        Run run(server.baseUrl() + "hop0", quick());
        QCOMPARE(run.transfer.outcome(), outcome);
        QCOMPARE(run.transfer.error(), error);
        QCOMPARE(run.transfer.body(), outcome == Outcome::Ok ? QByteArray("the file") : QByteArray());
        // One request is made per redirect followed, up to kMostRedirects, plus the first request.
        // With three hops that is hop0 to hop3, four requests; with six, the redirect beyond the
        // limit is never requested.
        QCOMPARE(server.requests().size(), std::min(hops, HttpTransfer::kMostRedirects) + 1);
    }

    void redirectTargetsAreChecked_data() {
        QTest::addColumn<QByteArray>("location");
        QTest::newRow("plain http elsewhere") << QByteArray("http://example.invalid/f");
        QTest::newRow("a local file") << QByteArray("file:///etc/passwd");
        QTest::newRow("another scheme") << QByteArray("ftp://127.0.0.1/f");
    }

    // The redirect from /f to /g on the same server is followed. The Location on /g, whether plain
    // http to another host, a file or ftp, ends the transfer with InsecureRedirectError before
    // that target is requested.
    void redirectTargetsAreChecked() {
        QFETCH(QByteArray, location);
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        server.answer(u"/f"_s, redirectTo(server.baseUrl().toLatin1() + "g"));
        server.answer(u"/g"_s, redirectTo(location));
        Run run(server.baseUrl() + "f", quick());
        QCOMPARE(run.transfer.outcome(), Outcome::NetworkError);
        QCOMPARE(run.transfer.error(), QNetworkReply::InsecureRedirectError);
        QCOMPARE(server.requests(), (QStringList{"/f", "/g"}));
    }

    // Each row pairs an answer with the status it must be reported as, including a 300 that names
    // no target.
    void everyStatusIsChecked_data() {
        QTest::addColumn<HttpAnswer>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("missing") << HttpAnswer(404, "<html>not found</html>") << 404;
        QTest::newRow("gone") << HttpAnswer(410, "gone") << 410;
        QTest::newRow("forbidden") << HttpAnswer(403, "no") << 403;
        QTest::newRow("server error") << HttpAnswer(500, "oops") << 500;
        QTest::newRow("unavailable") << HttpAnswer(503, "later") << 503;
        QTest::newRow("redirect without target") << HttpAnswer(300, "choose") << 300;
    }

    // Each row is fetched twice, directly at /f and through the /moved redirect. Both runs must
    // end as HttpError with the final status, an empty body and no progress, so an error page's
    // body is never passed on.
    void everyStatusIsChecked() {
        QFETCH(HttpAnswer, answer);
        QFETCH(int, status);
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        // Behind a redirect as well as directly.
        server.answer(u"/moved"_s, redirectTo("/f"));
        server.answer(u"/f"_s, answer);
        for (const char* path : {"f", "moved"}) {
            Run run(server.baseUrl() + path, quick());
            QCOMPARE(run.transfer.outcome(), Outcome::HttpError);
            QCOMPARE(run.transfer.httpStatus(), status);
            QVERIFY(run.transfer.body().isEmpty());
            QVERIFY(run.progress.isEmpty());
        }
    }

    // One byte at a time, each soon enough to keep a connection alive: only a deadline for the
    // whole transfer ends it.
    void tricklingServerMeetsTheDeadline() {
        // Sending 100000 bytes one byte at a time every 50 ms would take far longer than 600 ms.
        // The transfer ends with TimeoutError, drops what arrived, and its last progress report
        // shows a partial count.
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        server.answer(u"/f"_s, HttpAnswer::slowly(payload(100000), 1, 50));
        Run run(server.baseUrl() + "f", quick(600));
        QCOMPARE(run.transfer.outcome(), Outcome::NetworkError);
        QCOMPARE(run.transfer.error(), QNetworkReply::TimeoutError);
        QVERIFY(run.transfer.body().isEmpty());
        QVERIFY(!run.progress.isEmpty());
        QVERIFY(run.progress.last().first < 100000);
    }

    // The deadline holds even when not a single byte comes back, and exactly one request is made.
    void silentServerMeetsTheDeadline() {
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        HttpAnswer silent;
        silent.silent = true;
        server.answer(u"/f"_s, silent);
        Run run(server.baseUrl() + "f", quick(300));
        QCOMPARE(run.transfer.outcome(), Outcome::NetworkError);
        QCOMPARE(run.transfer.error(), QNetworkReply::TimeoutError);
        QCOMPARE(server.requests(), QStringList{"/f"});
    }

    // Within the deadline, but slower than the lowest rate.
    void slowerThanTheLowestRateGivesUp() {
        // Ten bytes every 20 ms is about 150 bytes per 300 ms window, far below 5000, so the rate
        // check ends the transfer long before the 60 s deadline.
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        server.answer(u"/f"_s, HttpAnswer::slowly(payload(100000), 10, 20));
        TransferLimits limits = quick(60000);
        limits.rateWindowMs = 300;
        limits.minBytesPerWindow = 5000;
        Run run(server.baseUrl() + "f", limits);
        QCOMPARE(run.transfer.outcome(), Outcome::NetworkError);
        QCOMPARE(run.transfer.error(), QNetworkReply::TimeoutError);

        // The same rate passes a lower limit: three seconds through one-second windows, long
        // enough that a pause of a busy machine (or of Wine) does not count as a slow server.
        server.answer(u"/g"_s, HttpAnswer::slowly(payload(15000), 100, 20));
        // A hundred bytes every 20 ms is about 5000 bytes per one-second window, above the 100
        // required. The 15000 bytes arrive in about three seconds.
        limits.rateWindowMs = 1000;
        limits.minBytesPerWindow = 100;
        Run passing(server.baseUrl() + "g", limits);
        QCOMPARE(passing.transfer.outcome(), Outcome::Ok);
        QCOMPARE(passing.transfer.body(), payload(15000));
    }

    void sizeLimit_data() {
        QTest::addColumn<bool>("announced");
        QTest::newRow("announced length too large") << true;
        QTest::newRow("no length, too much arrives") << false;
    }

    // 200000 bytes sent in 1000-byte pieces meet a 50000-byte limit, and the body must come back
    // empty. Without an announced length, the progress never reports more than the limit.
    void sizeLimit() {
        QFETCH(bool, announced);
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        HttpAnswer large = HttpAnswer::slowly(payload(200000), 1000, 5);
        large.sendLength = announced;
        server.answer(u"/f"_s, large);
        Run run(server.baseUrl() + "f", quick(30000, 50000));
        QCOMPARE(run.transfer.outcome(), Outcome::TooLarge);
        QVERIFY(run.transfer.body().isEmpty());
        // An announced length stops the transfer before any of the body is taken in.
        if (announced)
            QVERIFY(run.progress.isEmpty());
        else
            QVERIFY(run.progress.last().first <= 50000);

        // Exactly the limit passes.
        server.answer(u"/g"_s, payload(50000));
        // The limit is inclusive: a body of exactly 50000 bytes passes.
        Run exact(server.baseUrl() + "g", quick(30000, 50000));
        QCOMPARE(exact.transfer.outcome(), Outcome::Ok);
    }

    // The transfer is cancelled from inside its own progress slot once 3000 bytes have arrived,
    // and finished must then fire exactly once, as Cancelled with OperationCanceledError. The slot
    // takes only the first argument of progress, which Qt allows.
    void cancelEndsTheTransfer() {
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        server.answer(u"/f"_s, HttpAnswer::slowly(payload(200000), 1000, 20));
        HttpTransfer transfer;
        QSignalSpy finished(&transfer, &HttpTransfer::finished);
        connect(&transfer, &HttpTransfer::progress, &transfer, [&transfer](qint64 received) {
            if (received >= 3000)
                transfer.cancel();
        });
        transfer.start(QUrl(server.baseUrl() + "f"), quick());
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(transfer.outcome(), Outcome::Cancelled);
        QCOMPARE(transfer.error(), QNetworkReply::OperationCanceledError);
        QVERIFY(!transfer.running());
        // A cancel without a transfer changes nothing.
        transfer.cancel();
        QCOMPARE(finished.size(), 1);
    }

    // An empty url stands for the test server's plain-http address, requested without
    // LocalHttpAllowed. The other rows carry no scheme or host, or name a local file.
    void refusedAddressIsNeverRequested_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("localSwitch");
        QTest::newRow("plain http without the switch") << "" << false;
        QTest::newRow("no address") << "lemo07.version" << true;
        QTest::newRow("a local file") << "file:///etc/passwd" << true;
    }

    // std::optional lets the switch exist only for rows that ask for it, and it is destroyed when
    // the test function ends.
    void refusedAddressIsNeverRequested() {
        QFETCH(QString, url);
        QFETCH(bool, localSwitch);
        std::optional<LocalHttpAllowed> allowLocal;
        if (localSwitch)
            allowLocal.emplace();
        HttpTestServer server;
        server.answer(u"/f"_s, QByteArray("data"));
        // A refused address emits finished alone, with no started. It is still emitted after
        // start() returns, and the server records no request.
        Run run(url.isEmpty() ? server.baseUrl() + "f" : url, quick());
        QCOMPARE(run.transfer.outcome(), Outcome::Refused);
        QCOMPARE(run.events, QStringList{"finished"});
        QVERIFY(run.returnedBeforeFinish);
        QVERIFY(server.requests().isEmpty());
    }

    // closedPort() supplies a port with no listener, so the connection is refused and no HTTP
    // status exists, which is reported as 0.
    void unreachableServer() {
        LocalHttpAllowed allowLocal;
        Run run(u"http://127.0.0.1:%1/f"_s.arg(test::closedPort()), quick());
        QCOMPARE(run.transfer.outcome(), Outcome::NetworkError);
        QCOMPARE(run.transfer.error(), QNetworkReply::ConnectionRefusedError);
        QCOMPARE(run.transfer.httpStatus(), 0);
    }

    // The command line's way: returns when the transfer has ended.
    void runToEndReturnsTheOutcome() {
        // runToEnd blocks until the transfer ends and returns its outcome. The same HttpTransfer
        // is reused for three runs in a row: a success, a path with no registered answer that
        // yields HttpError, and an ftp address that is refused.
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        server.answer(u"/f"_s, QByteArray("3.0.0"));
        HttpTransfer transfer;
        QCOMPARE(runToEnd(transfer, QUrl(server.baseUrl() + "f"), quick()), Outcome::Ok);
        QCOMPARE(transfer.body(), QByteArray("3.0.0"));
        QCOMPARE(runToEnd(transfer, QUrl(server.baseUrl() + "g"), quick()), Outcome::HttpError);
        QCOMPARE(runToEnd(transfer, QUrl(u"ftp://127.0.0.1/f"_s), quick()), Outcome::Refused);
    }
};

QTEST_MAIN(tst_HttpTransfer)
#include "tst_HttpTransfer.moc"
