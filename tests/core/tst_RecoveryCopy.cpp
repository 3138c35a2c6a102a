// The recovery copy: a contract file with the input page and the time it was written.
#include "core/ContractFile.h"
#include "core/RecoveryCopy.h"
#include "refdata/TextFile.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;

class tst_RecoveryCopy : public QObject {
    Q_OBJECT

private slots:
    void writtenCopyReadsBack() {
        test::TempFolders folders;
        RecoveryCopy copy;
        copy.record.BetriebDaten[0] = u"Bäckerei Groß"_s;
        copy.record.AzubiDaten[0] = u"Muster|Erika"_s;
        copy.page = 4;
        copy.written = QDateTime(QDate(2026, 12, 13), QTime(9, 30, 5));
        QVERIFY(writeRecoveryCopy(copy, recoveryCopyPath()));
        const std::optional<RecoveryCopy> read = readRecoveryCopy(recoveryCopyPath());
        QVERIFY(read);
        QCOMPARE(read->record, copy.record);
        QCOMPARE(read->page, 4);
        QCOMPARE(read->written, copy.written);
        QCOMPARE(apprenticeName(read->record), u"Erika Muster"_s);
    }

    // Only an input page can be restored onto: the closing page and beyond are no place to type.
    void pageLine_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("restorable");
        QTest::newRow("first input page") << u"1"_s << true;
        QTest::newRow("last input page") << u"6"_s << true;
        QTest::newRow("closing page") << u"7"_s << false;
        QTest::newRow("main menu") << u"0"_s << false;
        QTest::newRow("negative") << u"-1"_s << false;
        QTest::newRow("no number") << u"x"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void pageLine() {
        QFETCH(QString, page);
        QFETCH(bool, restorable);
        test::TempFolders folders;
        RecoveryCopy copy;
        copy.written = QDateTime(QDate(2026, 12, 13), QTime(9, 30));
        QVERIFY(writeRecoveryCopy(copy, recoveryCopyPath()));
        QStringList lines = *readLines(recoveryCopyPath());
        QCOMPARE(lines.size(), ContractRecord::kLines + 2);
        lines[ContractRecord::kLines] = page;
        test::writeBytes(recoveryCopyPath(), test::crlfAnsi(lines));
        const std::optional<RecoveryCopy> read = readRecoveryCopy(recoveryCopyPath());
        QCOMPARE(read.has_value(), restorable);
        if (restorable)
            QCOMPARE(QString::number(read->page), page);
    }

    void incompleteCopyIsNoCopy() {
        test::TempFolders folders;
        RecoveryCopy copy;
        copy.written = QDateTime(QDate(2026, 12, 13), QTime(9, 30));
        QVERIFY(writeRecoveryCopy(copy, recoveryCopyPath()));
        QStringList lines = *readLines(recoveryCopyPath());
        test::writeBytes(recoveryCopyPath(), test::crlfAnsi(lines.mid(0, ContractRecord::kLines + 1)));
        QVERIFY(!readRecoveryCopy(recoveryCopyPath()));
        lines[ContractRecord::kLines + 1] = u"gestern"_s;
        test::writeBytes(recoveryCopyPath(), test::crlfAnsi(lines));
        QVERIFY(!readRecoveryCopy(recoveryCopyPath()));
    }
};

QTEST_GUILESS_MAIN(tst_RecoveryCopy)
#include "tst_RecoveryCopy.moc"
