// The occupation list: its rows, the files of the program folder it is read from (the shipped
// one, a replaced one, a chamber's additions) and the shipped list itself.
#include "refdata/OccupationList.h"
#include "refdata/Paths.h"
#include "refdata/TextUtils.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {
const QByteArray kHeader = "name\tmonths\tspecialisations\tbasis\tsource\tkind\n";

QString occupationFolder(const TempFolders& folders) {
    return folders.program() + u"/berufe"_s;
}

void writeList(const QString& folder, const QString& file, const QByteArray& bytes) {
    QDir().mkpath(folder);
    writeBytes(folder + u'/' + file, bytes);
}
} // namespace

class tst_OccupationList : public QObject {
    Q_OBJECT

private slots:
    void rows() {
        OccupationList list;
        list.addRows(s("name\tmonths\tspecialisations\tbasis\tsource\tkind\n"
                       "Bäcker/-in\t36\t\tBäAusbV 2004\thttps://example.org\t\n"
                       "# Kommentar\t24\n"
                       "Bootsbauer/-in\t42\tNeu-, Aus- und Umbau|Technik\tBootsbAusbV 2011\t\t\n"
                       "  Tischler/-in  \t 36 \r\n"
                       "\t36\n"
                       "Ohne Dauer\t\n"
                       "Zu lang\t121\n"
                       "Null\t0\n"
                       "Keine Zahl\tdrei\n"
                       "Nur ein Feld\n"
                       "Leere Wahl\t24\t| |Einzige|\n"));
        const QList<Occupation>& rows = list.all();
        QCOMPARE(list.names(),
                 (QStringList{s("Bäcker/-in"), s("Bootsbauer/-in"), s("Tischler/-in"), s("Leere Wahl")}));
        QCOMPARE(rows.at(0).months, 36);
        QVERIFY(rows.at(0).specialisations.isEmpty());
        QCOMPARE(rows.at(1).months, 42);
        QCOMPARE(rows.at(1).specialisations, (QStringList{s("Neu-, Aus- und Umbau"), s("Technik")}));
        QCOMPARE(rows.at(2).months, 36);
        QCOMPARE(rows.at(3).specialisations, QStringList{s("Einzige")});
    }

    void laterRowReplacesListedName() {
        OccupationList list;
        list.addRows(s("Bäcker/-in\t36\nFriseur/-in\t36\n"));
        list.addRows(s("Bäcker/-in\t42\tBrot|Brötchen\n"));
        QCOMPARE(list.names(), (QStringList{s("Bäcker/-in"), s("Friseur/-in")}));
        QCOMPARE(list.find(s("Bäcker/-in"))->months, 42);
        QCOMPARE(list.find(s("Bäcker/-in"))->specialisations, (QStringList{s("Brot"), s("Brötchen")}));
    }

    void find_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("listed");
        QTest::newRow("exact") << s("Bäcker/-in") << true;
        QTest::newRow("blanks around") << s("  Bäcker/-in ") << true;
        QTest::newRow("other case") << s("bäcker/-in") << false;
        QTest::newRow("without gender ending") << s("Bäcker") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void find() {
        QFETCH(QString, name);
        QFETCH(bool, listed);
        OccupationList list;
        list.addRows(s("Bäcker/-in\t36\n"));
        QCOMPARE(list.find(name) != nullptr, listed);
    }

    void matchingKeepsRows() {
        OccupationList list;
        list.addRows(
            s("Bäcker/-in\t36\nKonditor/-in\t36\nBootsbauer/-in\t42\tNeu-, Aus- und Umbau|Technik\n"));
        const QList<Occupation> found = list.matching(u"BOOTS"_s);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().months, 42);
        QCOMPARE(found.first().specialisations.size(), 2);
        QVERIFY(list.matching(u"maurer"_s).isEmpty());
    }

    // The shipped file comes first whatever its name sorts as; a chamber's file after it may add
    // occupations and replace listed ones; files of another kind are not read.
    void chamberAdditions() {
        TempFolders folders;
        const QString folder = occupationFolder(folders);
        writeList(folder, u"ausbildungsberufe.tsv"_s, kHeader + "Zimmerer/Zimmerin\t36\t\t\t\t\n");
        writeList(folder, u"a-kammer.tsv"_s,
                  "Fachpraktiker/-in im Holzbau\t36\nZimmerer/Zimmerin\t42\tHolzbau\n");
        writeList(folder, u"notizen.txt"_s, "Nicht gelesen\t24\n");
        const OccupationList list = OccupationList::shipped();
        QCOMPARE(list.names(), (QStringList{u"Zimmerer/Zimmerin"_s, u"Fachpraktiker/-in im Holzbau"_s}));
        QCOMPARE(list.find(u"Zimmerer/Zimmerin"_s)->months, 42);
    }

    // Spreadsheet programs save Windows-1252; the umlauts must survive either way.
    void windows1252File() {
        TempFolders folders;
        writeList(occupationFolder(folders), u"kammer.tsv"_s,
                  "B\xE4"
                  "cker/-in\t36\tBrot|Geb\xE4"
                  "ck\r\n");
        const OccupationList list = OccupationList::shipped();
        QVERIFY(list.find(s("Bäcker/-in")));
        QCOMPARE(list.find(s("Bäcker/-in"))->specialisations, (QStringList{s("Brot"), s("Gebäck")}));
    }

    void missingFolderIsEmpty() {
        TempFolders folders;
        QVERIFY(OccupationList::shipped().isEmpty());
        QVERIFY(OccupationList::load(folders.program() + u"/fehlt"_s).isEmpty());
    }

    // An update replaces the file in the program folder: the next reading has the new rows,
    // without a new program.
    void replacedFileIsUsed() {
        TempFolders folders(true);
        QVERIFY(OccupationList::shipped().find(s("Bäcker/-in")));
        QVERIFY(!OccupationList::shipped().find(u"Drohnenpilot/-in"_s));
        writeBytes(OccupationList::shippedFile(), kHeader + "Drohnenpilot/-in\t36\tFoto|Vermessung\t\t\t\n");
        const OccupationList replaced = OccupationList::shipped();
        QCOMPARE(replaced.names(), QStringList{u"Drohnenpilot/-in"_s});
        QCOMPARE(replaced.find(u"Drohnenpilot/-in"_s)->specialisations,
                 (QStringList{u"Foto"_s, u"Vermessung"_s}));
    }

    // The list the build puts into the program folder.
    void shippedList() {
        QCOMPARE(OccupationList::shippedFile(), programFile(u"berufe/ausbildungsberufe.tsv"_s));
        const OccupationList list = OccupationList::load(
            QFileInfo(builtProgramFile(u"berufe/ausbildungsberufe.tsv"_s)).absolutePath());
        QCOMPARE(list.all().size(), 121);
        for (const Occupation& row : list.all()) {
            QVERIFY2(row.months == 24 || row.months == 36 || row.months == 42, qPrintable(row.name));
            // Contract page 1 takes every listed name as it is.
            QVERIFY2(isText(row.name), qPrintable(row.name));
        }
        QCOMPARE(list.find(s("Bäcker/-in"))->months, 36);
        QCOMPARE(list.find(s("Anlagenmechaniker/-in für Sanitär-, Heizungs- und Klimatechnik"))->months, 42);
        QCOMPARE(list.find(s("Bootsbauer/-in"))->specialisations,
                 (QStringList{s("Neu-, Aus- und Umbau"), s("Technik")}));
        QCOMPARE(list.find(s("Änderungsschneider/-in"))->months, 24);
    }
};

QTEST_GUILESS_MAIN(tst_OccupationList)
#include "tst_OccupationList.moc"
