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
        // The page and time are keys of the file's additions, as the README documents them.
        const QStringList lines = *readLines(recoveryCopyPath());
        QCOMPARE(lines.mid(ContractRecord::kLines),
                 (QStringList{ContractAdditions::kMarker, u"Wiederherstellung.Seite=4"_s,
                              u"Wiederherstellung.Zeitpunkt=2026-12-13T09:30:05"_s}));
        // Loaded as a contract, the copy is its contract: the copy's own keys stay behind.
        ContractRecord loaded;
        QVERIFY(VertragLaden(recoveryCopyPath(), loaded));
        QVERIFY(loaded.additions.isEmpty());
    }

    // Only an input page can be restored onto: the closing page and beyond are no place to type.
    // Copies written before the contract file had additions hold page and time on two bare lines.
    void pageLine_data() {
        QTest::addColumn<bool>("bareLines");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("restorable");
        for (const bool bare : {false, true}) {
            const char* layout = bare ? "bare lines" : "additions";
            QTest::addRow("%s: first input page", layout) << bare << u"1"_s << true;
            QTest::addRow("%s: last input page", layout) << bare << u"6"_s << true;
            QTest::addRow("%s: closing page", layout) << bare << u"7"_s << false;
            QTest::addRow("%s: main menu", layout) << bare << u"0"_s << false;
            QTest::addRow("%s: negative", layout) << bare << u"-1"_s << false;
            QTest::addRow("%s: no number", layout) << bare << u"x"_s << false;
            QTest::addRow("%s: empty", layout) << bare << QString() << false;
        }
    }
    void pageLine() {
        QFETCH(bool, bareLines);
        QFETCH(QString, page);
        QFETCH(bool, restorable);
        test::TempFolders folders;
        writeCopyByHand(bareLines, page, u"2026-12-13T09:30:00"_s);
        const std::optional<RecoveryCopy> read = readRecoveryCopy(recoveryCopyPath());
        QCOMPARE(read.has_value(), restorable);
        if (restorable) {
            QCOMPARE(QString::number(read->page), page);
            QCOMPARE(read->written, QDateTime(QDate(2026, 12, 13), QTime(9, 30)));
            // Page and time are the copy's, not the contract's: they do not come back as additions.
            QVERIFY(read->record.additions.isEmpty());
        }
    }

    void incompleteCopyIsNoCopy() {
        test::TempFolders folders;
        RecoveryCopy copy;
        copy.written = QDateTime(QDate(2026, 12, 13), QTime(9, 30));
        QVERIFY(writeRecoveryCopy(copy, recoveryCopyPath()));
        QStringList lines = *readLines(recoveryCopyPath());
        test::writeBytes(recoveryCopyPath(), test::crlfAnsi(lines.mid(0, ContractRecord::kLines + 2)));
        QVERIFY(!readRecoveryCopy(recoveryCopyPath())); // the time is missing
        writeCopyByHand(false, u"3"_s, u"gestern"_s);
        QVERIFY(!readRecoveryCopy(recoveryCopyPath()));
        writeCopyByHand(true, u"3"_s, u"gestern"_s);
        QVERIFY(!readRecoveryCopy(recoveryCopyPath()));
        writeCopyByHand(false, u"3"_s, u"2026-12-13T09:30:00"_s, u"kein Schlüssel"_s);
        QVERIFY(!readRecoveryCopy(recoveryCopyPath()));
    }

private:
    // A copy of an empty contract with the given page and time, in either layout, plus a line.
    static void writeCopyByHand(bool bareLines, const QString& page, const QString& written,
                                const QString& extraLine = {}) {
        QStringList lines = ContractRecord().toLines();
        if (bareLines)
            lines << page << written;
        else
            lines << ContractAdditions::kMarker << u"Wiederherstellung.Seite="_s + page
                  << u"Wiederherstellung.Zeitpunkt="_s + written;
        if (!extraLine.isEmpty())
            lines << extraLine;
        test::writeBytes(recoveryCopyPath(), test::crlfAnsi(lines));
    }
};

QTEST_GUILESS_MAIN(tst_RecoveryCopy)
#include "tst_RecoveryCopy.moc"
