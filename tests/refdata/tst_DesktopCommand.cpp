// Whether a desktop helper (xdg-open, xdg-email) found a program: its exit code, or its still
// running once the wait is over; a helper that cannot start found nothing.
#include "refdata/DesktopCommand.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;

class tst_DesktopCommand : public QObject {
    Q_OBJECT

private slots:
    void answered_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<bool>("expected");
        const QString sh = u"/bin/sh"_s;
        QTest::newRow("ends with 0") << sh << QStringList{u"-c"_s, u"exit 0"_s} << 60000 << true;
        QTest::newRow("no program for the file (3)")
            << sh << QStringList{u"-c"_s, u"exit 3"_s} << 60000 << false;
        QTest::newRow("the action failed (4)") << sh << QStringList{u"-c"_s, u"exit 4"_s} << 60000 << false;
        QTest::newRow("killed") << sh << QStringList{u"-c"_s, u"kill -9 $$"_s} << 60000 << false;
        QTest::newRow("no such helper") << u"/nonexistent/xdg-open"_s << QStringList{} << 60000 << false;
        // Some helpers run the program itself: still running means it started.
        QTest::newRow("still running") << sh << QStringList{u"-c"_s, u"read line"_s} << 200 << true;
        QTest::newRow("the arguments reach it")
            << sh << QStringList{u"-c"_s, u"test \"$1\" = \"/tmp/a b.pdf\""_s, u"sh"_s, u"/tmp/a b.pdf"_s}
            << 60000 << true;
    }
    void answered() {
#ifdef Q_OS_WIN
        QSKIP("the helpers are Unix programs");
#endif
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, waitMs);
        QFETCH(bool, expected);
        QCOMPARE(runDesktopCommand(program, arguments, waitMs), expected);
    }
};

QTEST_GUILESS_MAIN(tst_DesktopCommand)
#include "tst_DesktopCommand.moc"
