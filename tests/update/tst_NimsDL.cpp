// The download component against a real HTTP server on 127.0.0.1: its events, results, cancel
// and status texts.
#include "support/HttpTestServer.h"
#include "support/TestSupport.h"

#include "update/NimsDL.h"

#include <QtTest>

using namespace lemo;
using lemo::test::HttpAnswer;
using lemo::test::HttpTestServer;
using lemo::test::LocalHttpAllowed;

namespace {

// Every event of a download component as one line, in order.
struct EventLog {
    // Connects to all five NimsDL signals before any download starts, so nothing emitted during
    // StartTheStinkinDownLoad is missed; each lambda captures this, so the log must outlive every
    // emission from dl.
    explicit EventLog(NimsDL& dl) {
        QObject::connect(&dl, &NimsDL::NimDLStart, [this] { lines.append(QStringLiteral("start")); });
        QObject::connect(&dl, &NimsDL::NimDLDone, [this] { lines.append(QStringLiteral("done")); });
        QObject::connect(&dl, &NimsDL::NimDLCancelled, [this] { lines.append(QStringLiteral("cancelled")); });
        // The crash line carries the status number, its text and the cancelled flag, and the tests
        // compare all three as one string.
        QObject::connect(&dl, &NimsDL::NimDLCrash,
                         [this](qint32 number, const QString& text, bool cancelled) {
                             // The cast to quint32 keeps the hex unsigned: a qint32 holding
                             // 0x800C0006 is negative and would print as "-7ff3fffa", while the
                             // cast gives "800c0006", the lowercase form the expected lines use.
                             lines.append(QStringLiteral("crash %1 %2 %3")
                                              .arg(QString::number(quint32(number), 16), text,
                                                   cancelled ? "true" : "false"));
                         });
        // Records a "prog" line for the order checks and, separately, the received and total
        // counts, so folding the lines loses none of the numbers.
        QObject::connect(&dl, &NimsDL::NimDLProg, [this](qint32 in, qint32 total) {
            lines.append(QStringLiteral("prog"));
            progress.append({in, total});
        });
    }
    // The lines with runs of "prog" folded into one.
    QStringList folded() const {
        QStringList out;
        // Only consecutive "prog" lines merge: start, prog, prog, done becomes start, prog, done,
        // while a prog that follows a different line is kept.
        for (const QString& line : lines)
            if (line != QStringLiteral("prog") || out.isEmpty() || out.last() != line)
                out.append(line);
        return out;
    }
    // Every event in emission order, one string each.
    QStringList lines;
    // The received and total pair of each progress event, in order.
    QList<QPair<qint32, qint32>> progress;
};

// Builds size bytes whose pattern does not repeat every 256 bytes, so a misplaced or doubled chunk
// changes the file: byte 0 is 0, and byte 256 is 256*7 + 1 = 1793, which truncates to 1.
QByteArray payload(int size) {
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 7 + i / 251);
    return data;
}

} // namespace

Q_DECLARE_METATYPE(lemo::test::HttpAnswer)

class NimsDLTest : public QObject {
    Q_OBJECT

private slots:
    void successRaisesStartProgressDone() {
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        const QByteArray body = payload(300000);
        // A 300000 byte body served through HttpAnswer::slowly; the checks below need at least one
        // progress event.
        const HttpAnswer slow = HttpAnswer::slowly(body, 50000, 30);
        server.answer(QStringLiteral("/hwk/lemo.upd"), slow);
        QTemporaryDir dir;
        NimsDL dl;
        EventLog log(dl);
        // The call returns only after the download has ended, so every event is already in the log
        // on the next line; true means the file was written.
        const std::optional<bool> result =
            dl.StartTheStinkinDownLoad(server.baseUrl() + "hwk/lemo.upd", dir.filePath("lemo.upd"));
        QCOMPARE(result, std::optional<bool>(true));
        QCOMPARE(log.folded(), (QStringList{"start", "prog", "done"}));
        QVERIFY(!log.progress.isEmpty());
        // Each progress event must report the full 300000 total, never more received than the
        // total, and a received count that never falls.
        for (qsizetype i = 0; i < log.progress.size(); ++i) {
            QCOMPARE(log.progress[i].second, 300000);
            QVERIFY(log.progress[i].first <= log.progress[i].second);
            if (i)
                QVERIFY(log.progress[i].first >= log.progress[i - 1].first);
        }
        // The last event reaches the total, and the saved file matches the body byte for byte.
        QCOMPARE(log.progress.last().first, 300000);
        QCOMPARE(test::readBytes(dir.filePath("lemo.upd")), body);
        // The component is idle again once the call has returned.
        QVERIFY(!dl.running());
    }

    void unknownTotalRaisesNoProgress() {
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        HttpAnswer noLength(200, payload(40000));
        // Without a length header the total is unknown, and the component then raises no progress
        // event at all, only start and done.
        noLength.sendLength = false;
        server.answer(QStringLiteral("/f"), noLength);
        QTemporaryDir dir;
        NimsDL dl;
        EventLog log(dl);
        QCOMPARE(dl.StartTheStinkinDownLoad(server.baseUrl() + "f", dir.filePath("f")),
                 std::optional<bool>(true));
        QCOMPARE(log.lines, (QStringList{"start", "done"}));
        QCOMPARE(test::readBytes(dir.filePath("f")), payload(40000));
    }

    void failures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<HttpAnswer>("answer");
        QTest::addColumn<QString>("crash");
        // Each row gives the expected crash line: the status number in lowercase hex, its text,
        // and false for not cancelled.
        QTest::newRow("missing file")
            << "/f" << HttpAnswer(404, "nope") << "crash 800c0006 File Not Found. false";
        QTest::newRow("server error")
            << "/f" << HttpAnswer(500, "oops") << "crash 800c0008 Download Failure. false";
        // A 302 pointing at another host over plain http must end as a redirect failure instead of
        // being followed.
        HttpAnswer outside(302);
        outside.location = "http://example.invalid/f";
        QTest::newRow("redirect elsewhere over plain http")
            << "/f" << outside << "crash 800c0014 Redirect Failed. false";
    }

    void failures() {
        QFETCH(QString, path);
        QFETCH(HttpAnswer, answer);
        QFETCH(QString, crash);
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        server.answer(path, answer);
        QTemporaryDir dir;
        // An older file at the target shows that a failed download neither overwrites it nor
        // leaves any other file beside it.
        test::writeBytes(dir.filePath("f"), "earlier");
        NimsDL dl;
        EventLog log(dl);
        // false, not an empty optional, marks a download that started and then failed.
        QCOMPARE(dl.StartTheStinkinDownLoad(server.baseUrl() + "f", dir.filePath("f")),
                 std::optional<bool>(false));
        QCOMPARE(log.lines, (QStringList{"start", crash}));
        // A failed download leaves the folder as it was.
        QCOMPARE(test::entries(dir.path()), QStringList{"f"});
        QCOMPARE(test::readBytes(dir.filePath("f")), QByteArray("earlier"));
    }

    void unreachableServer() {
        LocalHttpAllowed allowLocal;
        QTemporaryDir dir;
        NimsDL dl;
        EventLog log(dl);
        // test::closedPort supplies a port where nothing listens, so the connection fails and no
        // file may appear.
        const QString url = QStringLiteral("http://127.0.0.1:%1/f").arg(test::closedPort());
        QCOMPARE(dl.StartTheStinkinDownLoad(url, dir.filePath("f")), std::optional<bool>(false));
        QCOMPARE(log.lines, (QStringList{"start", "crash 800c0004 Cannot Connect false"}));
        QVERIFY(test::entries(dir.path()).isEmpty());
    }

    void plainHttpRefusedBeforeAnyRequest() {
        // No LocalHttpAllowed here, so plain http to the local server is refused: the log holds a
        // crash line without a start line, and the server records no request.
        HttpTestServer server;
        server.answer(QStringLiteral("/f"), QByteArray("data"));
        QTemporaryDir dir;
        NimsDL dl;
        EventLog log(dl);
        QCOMPARE(dl.StartTheStinkinDownLoad(server.baseUrl() + "f", dir.filePath("f")),
                 std::optional<bool>(false));
        QCOMPARE(log.lines, (QStringList{"crash 800c000e Security Problem. false"}));
        QVERIFY(server.requests().isEmpty());
        QVERIFY(test::entries(dir.path()).isEmpty());
    }

    void cancelDuringSlowTransfer() {
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        const HttpAnswer slow = HttpAnswer::slowly(payload(200000), 1000, 20);
        server.answer(QStringLiteral("/f"), slow);
        QTemporaryDir dir;
        NimsDL dl;
        EventLog log(dl);
        // Cancels from inside the progress handler once 3000 bytes have arrived; the running check
        // keeps later progress events from calling KillNim again.
        connect(&dl, &NimsDL::NimDLProg, &dl, [&dl](qint32 in, qint32) {
            if (in >= 3000 && dl.running())
                dl.KillNim();
        });
        QCOMPARE(dl.StartTheStinkinDownLoad(server.baseUrl() + "f", dir.filePath("f")),
                 std::optional<bool>(false));
        // A cancel raises cancelled and then a crash with 80004004 and the cancelled flag true,
        // and the call returns false with the partial file removed.
        QCOMPARE(log.folded(), (QStringList{"start", "prog", "cancelled", "crash 80004004 Unknown. true"}));
        QVERIFY(log.progress.last().first < 200000);
        QVERIFY(!dl.running());
        QVERIFY(test::entries(dir.path()).isEmpty());
    }

    void secondStartWhileRunningIsRefused() {
        LocalHttpAllowed allowLocal;
        HttpTestServer server;
        const HttpAnswer slow = HttpAnswer::slowly(payload(20000), 2000, 10);
        server.answer(QStringLiteral("/f"), slow);
        QTemporaryDir dir;
        NimsDL dl;
        EventLog log(dl);
        // The outer optional tells "not tried yet" from "tried and got an empty result", so the
        // nested start is made only once.
        std::optional<std::optional<bool>> second;
        // The second start is made while the first is still running, from the first one's own
        // progress handler.
        connect(&dl, &NimsDL::NimDLProg, &dl, [&] {
            if (!second)
                second = dl.StartTheStinkinDownLoad(server.baseUrl() + "f", dir.filePath("g"));
        });
        QCOMPARE(dl.StartTheStinkinDownLoad(server.baseUrl() + "f", dir.filePath("f")),
                 std::optional<bool>(true));
        QVERIFY(second.has_value());
        // A refused start returns an empty optional, raises no events of its own, sends no request
        // and creates no "g" file.
        QVERIFY(!second->has_value());
        QCOMPARE(log.folded(), (QStringList{"start", "prog", "done"}));
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(test::entries(dir.path()), QStringList{"f"});
    }

    void killWithoutDownloadStillRaisesCancelled() {
        NimsDL dl;
        EventLog log(dl);
        // KillNim on an idle component still raises cancelled, and nothing else.
        dl.KillNim();
        QCOMPARE(log.lines, QStringList{"cancelled"});
        // A fresh component reports 0 from DeleteNimCache for a URL it never fetched.
        QCOMPARE(dl.DeleteNimCache(QStringLiteral("https://update.example.org/lemo/hwk/lemo.upd")), 0);
    }

    void statusTexts_data() {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("text");
        // Texts are compared exactly, punctuation included; codes outside the named list, 0 among
        // them, give "Unknown.".
        const struct {
            quint32 code;
            const char* text;
        } table[] = {
            {0x800C0002, "Invalid URL."},
            {0x800C0003, "No Session."},
            {0x800C0004, "Cannot Connect"},
            {0x800C0005, "Resource Not Found."},
            {0x800C0006, "File Not Found."},
            {0x800C0007, "Data Not Available."},
            {0x800C0008, "Download Failure."},
            {0x800C0009, "Authentication Failure."},
            {0x800C000A, "No Valid Media."},
            {0x800C000B, "Connection Timeout."},
            {0x800C000C, "Invalid Request."},
            {0x800C000D, "Unknown Protocol."},
            {0x800C000E, "Security Problem."},
            {0x800C000F, "Cannot Load Data."},
            {0x800C0010, "Cannot Instantiate Object."},
            {0x800C0011, "Default Action."},
            {0x800C0012, "Unknown."},
            {0x800C0013, "QueryOption Unknown."},
            {0x800C0014, "Redirect Failed."},
            {0x800C0015, "Redirect To Dir."},
            {0x800C0016, "Cannot Lock Request."},
            {0x800C0100, "Code Download Declined."},
            {0x800C0200, "Result Dispatched."},
            {0x800C0300, "Cannot Replace SFP File."},
            {0x800C0001, "Unknown."},
            {0x800C0017, "Unknown."},
            {0x80004004, "Unknown."},
            {0, "Unknown."},
        };
        // Row names are the code as eight uppercase hex digits, such as 800C0006.
        for (const auto& row : table)
            QTest::addRow("%08X", row.code) << row.code << QString::fromLatin1(row.text);
    }

    void statusTexts() {
        QFETCH(quint32, code);
        QFETCH(QString, text);
        // The cast turns codes at or above 0x80000000 into the negative qint32 that BindErrorText
        // takes.
        QCOMPARE(BindErrorText(qint32(code)), text);
    }

    void networkErrorsMapToStatusCodes_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<quint32>("code");
        // NoError maps to 0; the other rows pair a QNetworkReply error with the status code that
        // then appears in crash lines.
        QTest::newRow("no error") << int(QNetworkReply::NoError) << 0u;
        QTest::newRow("refused") << int(QNetworkReply::ConnectionRefusedError) << 0x800C0004u;
        QTest::newRow("host not found") << int(QNetworkReply::HostNotFoundError) << 0x800C0005u;
        QTest::newRow("timeout") << int(QNetworkReply::TimeoutError) << 0x800C000Bu;
        QTest::newRow("TLS") << int(QNetworkReply::SslHandshakeFailedError) << 0x800C000Eu;
        QTest::newRow("404") << int(QNetworkReply::ContentNotFoundError) << 0x800C0006u;
        QTest::newRow("401") << int(QNetworkReply::AuthenticationRequiredError) << 0x800C0009u;
        QTest::newRow("unknown scheme") << int(QNetworkReply::ProtocolUnknownError) << 0x800C000Du;
        QTest::newRow("redirect loop") << int(QNetworkReply::TooManyRedirectsError) << 0x800C0014u;
        QTest::newRow("500") << int(QNetworkReply::InternalServerError) << 0x800C0008u;
    }

    void networkErrorsMapToStatusCodes() {
        QFETCH(int, error);
        QFETCH(quint32, code);
        // The result is cast to quint32 so it compares with the unsigned literals in the rows.
        QCOMPARE(quint32(bindStatusFor(QNetworkReply::NetworkError(error))), code);
    }
};

QTEST_MAIN(NimsDLTest)
#include "tst_NimsDL.moc"
