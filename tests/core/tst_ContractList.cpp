// What the main menu's list reads of a contract file (apprentice, occupation, start, state), which
// files it leaves out, its order, and the short list of contracts kept elsewhere.
#include "core/ContractFile.h"
#include "core/ContractList.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

ContractRecord contract(const QString& name, const QString& occupation, const QString& start) {
    ContractRecord record;
    record.AzubiDaten[0] = name;
    record.VertragDaten[0] = occupation;
    record.VertragDaten[7] = start;
    return record;
}

// The file is opened read-write because QFileDevice::setFileTime works only on an open file; a
// failed QVERIFY here is recorded as a test failure.
void setChanged(const QString& path, const QDateTime& when) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

class tst_ContractList : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the status, print date and send date passed in and the text the list shows
    // for them.
    void stateText_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("shown");
        // A status alone is shown as it stands while neither date is set.
        QTest::newRow("draft") << u"Entwurf"_s << QString() << QString() << u"Entwurf"_s;
        QTest::newRow("complete") << u"vollständig"_s << QString() << QString() << u"vollständig"_s;
        // An ISO print date is shown as "gedruckt am" with the date turned into DD.MM.YYYY, for
        // example 2026-06-30 becomes 30.06.2026.
        QTest::newRow("printed") << u"vollständig"_s << u"2026-06-30"_s << QString()
                                 << u"gedruckt am 30.06.2026"_s;
        // Once a send date is set it replaces the print text, and the print date no longer shows.
        QTest::newRow("sent after printing")
            << u"vollständig"_s << u"2026-06-30"_s << u"2026-07-02"_s << u"versendet am 02.07.2026"_s;
        // With no status and no dates the text is empty, so a file without a state yields no state
        // text.
        QTest::newRow("no state (an earlier file)") << QString() << QString() << QString() << QString();
        // A print date that does not parse is passed through word for word, and it is shown even
        // though the status is empty.
        QTest::newRow("date not understood")
            << QString() << u"gestern"_s << QString() << u"gedruckt am gestern"_s;
    }
    void stateText() {
        QFETCH(QString, status);
        QFETCH(QString, printed);
        QFETCH(QString, sent);
        QFETCH(QString, shown);
        QCOMPARE(contractStateText(status, printed, sent), shown);
    }

    // The entry of a written contract: "Vorname Name", occupation, start and the state from the
    // additions, also for a file in UTF-8 (a name beyond Windows-1252).
    void entryOfAContract_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("apprentice");
        QTest::addColumn<QString>("state");
        // The stored name is "Name|Vorname" and the entry turns it around with a space, for
        // example "Müller|Lena" becomes "Lena Müller".
        QTest::newRow("Windows-1252") << u"Müller|Lena"_s << u"Lena Müller"_s << u"Entwurf"_s;
        QTest::newRow("UTF-8") << u"Łukasiewicz|Ewa"_s << u"Ewa Łukasiewicz"_s << u"vollständig"_s;
        // A name without a separator is taken whole as the apprentice.
        QTest::newRow("no first name") << u"Groß"_s << u"Groß"_s << QString();
        // An empty name still gives an entry, with an empty apprentice.
        QTest::newRow("no name") << QString() << QString() << u"Entwurf"_s;
    }
    void entryOfAContract() {
        QFETCH(QString, name);
        QFETCH(QString, apprentice);
        QFETCH(QString, state);
        QTemporaryDir dir;
        ContractRecord record = contract(name, u"Bäcker/-in"_s, u"01.08.2026"_s);
        // The state comes from the "Status" addition. An empty value, as in the "no first name"
        // row, must read back as an empty state.
        record.additions.set(u"Status"_s, state);
        // An addition the reader has no use for is written too, and it must not disturb the fields
        // read.
        record.additions.set(u"Zukunft.Wert"_s, u"x"_s);
        const QString path = dir.filePath(u"a.lemo"_s);
        QVERIFY(writeContractLines(record, path));
        const std::optional<ContractListEntry> entry = readContractListEntry(path);
        QVERIFY(entry);
        // The entry keeps the path exactly as it was passed in.
        QCOMPARE(entry->path, path);
        QCOMPARE(entry->apprentice, apprentice);
        QCOMPARE(entry->occupation, u"Bäcker/-in"_s);
        QCOMPARE(entry->start, u"01.08.2026"_s);
        QCOMPARE(entry->state, state);
    }

    // Files that are no contracts are not listed.
    void noContract_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("company template") << QByteArray("Firma\r\n").repeated(20);
        // Fifty-three lines of text are still too short to count as a contract.
        QTest::newRow("ends after line 53") << QByteArray("x\r\n").repeated(53);
        // Ten text lines followed by control bytes must be refused and not read as a contract.
        QTest::newRow("binary") << QByteArray("x\r\n").repeated(10) + QByteArray("\x01\x02\r\n").repeated(90);
        QTest::newRow("PDF") << QByteArray("%PDF-1.7\n\x01\x02\x03").repeated(100);
    }
    void noContract() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"b.lemo"_s);
        writeBytes(path, bytes);
        QVERIFY(!readContractListEntry(path));
        // A missing file and a folder path both give no entry, just like a file that is no
        // contract.
        QVERIFY(!readContractListEntry(dir.filePath(u"fehlt.lemo"_s)));
        QVERIFY(!readContractListEntry(dir.path()));
    }

    // The folder's contracts and the other files, each once, newest first; what is no contract
    // or gone is left out.
    void listNewestFirst() {
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        // The three modification times are spread out from this base: the recent file at plus two
        // days, the file elsewhere at plus one day and the old file at the base. This gives the
        // order N, W, A.
        const QDateTime base(QDate(2026, 6, 1), QTime(12, 0));
        const QString old = folder.filePath(u"alt.lemo"_s);
        const QString recent = folder.filePath(u"neu.lemo"_s);
        const QString outside = elsewhere.filePath(u"anderswo.lemo"_s);
        QVERIFY(writeContractLines(contract(u"Alt|A"_s, u"Maler/-in"_s, {}), old));
        QVERIFY(writeContractLines(contract(u"Neu|N"_s, u"Bäcker/-in"_s, {}), recent));
        QVERIFY(writeContractLines(contract(u"Weg|W"_s, u"Tischler/-in"_s, {}), outside));
        // Ten lines of company text are too short to be a contract, so this file is left out of
        // the folder.
        writeBytes(folder.filePath(u"vorlage.lemo"_s), QByteArray("Firma\r\n").repeated(10));
        // This file has a hundred lines but is still not listed. The folder scan does not pick it
        // up.
        writeBytes(folder.filePath(u"notiz.txt"_s), QByteArray("x\r\n").repeated(100));
        setChanged(old, base);
        setChanged(recent, base.addDays(2));
        setChanged(outside, base.addDays(1));
        // The extra paths hold a file already in the folder, a deleted file and "./alt.lemo",
        // which spells the old file in another way. Each contract must come out once, so paths
        // have to be compared in a normalised form and missing files must be skipped.
        const QList<ContractListEntry> entries =
            listContracts(folder.path(), {outside, recent, elsewhere.filePath(u"geloescht.lemo"_s),
                                          folder.filePath(u"./alt.lemo"_s)});
        QStringList names;
        for (const ContractListEntry& entry : entries)
            names << entry.apprentice;
        QCOMPARE(names, (QStringList{u"N Neu"_s, u"W Weg"_s, u"A Alt"_s}));
    }

    // The recent list keeps the latest first, each path once, at most its length.
    void recentContractsList() {
        QTemporaryDir dir;
        const QString list = dir.filePath(u"zuletzt.txt"_s);
        // A list file that does not exist reads as an empty list.
        QCOMPARE(recentContracts(list), QStringList());
        // Five more paths are remembered than the list holds, so the oldest must fall out. The
        // assertion on v24 below needs kRecentContracts to be 20, so that this loop writes v0 to
        // v24.
        for (int i = 0; i < kRecentContracts + 5; ++i)
            QVERIFY(rememberContract(list, dir.filePath(u"v%1.lemo"_s.arg(i))));
        // Remembering a path that is already listed moves it to the front instead of adding a
        // second copy.
        QVERIFY(rememberContract(list, dir.filePath(u"v21.lemo"_s)));
        // A path with umlauts and a space must come back from the list unchanged.
        QVERIFY(rememberContract(list, dir.filePath(u"Ärger ü.lemo"_s)));
        const QStringList paths = recentContracts(list);
        QCOMPARE(paths.size(), kRecentContracts);
        QCOMPARE(paths.at(0), dir.filePath(u"Ärger ü.lemo"_s));
        QCOMPARE(paths.at(1), dir.filePath(u"v21.lemo"_s));
        QCOMPARE(paths.at(2), dir.filePath(u"v24.lemo"_s));
        QCOMPARE(paths.count(dir.filePath(u"v21.lemo"_s)), 1);
        QVERIFY(!paths.contains(dir.filePath(u"v0.lemo"_s)));
    }
};

QTEST_GUILESS_MAIN(tst_ContractList)
#include "tst_ContractList.moc"
