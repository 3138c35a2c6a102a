// The occupation list: its rows, the files of the program folder it is read from (the shipped
// one, a replaced one, a chamber's additions) and the shipped list itself.
#include "refdata/NameMatching.h"
#include "refdata/OccupationList.h"
#include "refdata/Paths.h"
#include "refdata/TextUtils.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {
// A header with six tab-separated columns, prepended to written lists so that their rows are read
// under named columns. It has no searchwords column.
const QByteArray kHeader = "name\tmonths\tspecialisations\tbasis\tsource\tkind\n";

// Lists are read from the berufe subfolder of the program folder that TempFolders provides.
QString occupationFolder(const TempFolders& folders) {
    return folders.program() + u"/berufe"_s;
}

// mkpath creates missing parents and also succeeds when the folder already exists, so several
// files can be written into one folder.
void writeList(const QString& folder, const QString& file, const QByteArray& bytes) {
    QDir().mkpath(folder);
    writeBytes(folder + u'/' + file, bytes);
}
} // namespace

class tst_OccupationList : public QObject {
    Q_OBJECT

private slots:
    // The first line is taken as the header. Rows are then dropped when they are a "#" comment,
    // have an empty name, have no second field, or have months of 0, 121 or a non-number. That
    // leaves four names.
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
        // Blanks around name and number and the trailing carriage return are trimmed, so the
        // padded Tischler row still reads 36.
        QCOMPARE(rows.at(2).months, 36);
        // Specialisations split at "|" with blank and whitespace-only pieces dropped: "|
        // |Einzige|" gives just Einzige.
        QCOMPARE(rows.at(3).specialisations, QStringList{s("Einzige")});
    }

    // The search words come from the column the header calls "searchwords", wherever it is.
    void searchWordColumn_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        // Search words split at "|" and are trimmed like specialisations: "Schreiner| Möbelbauer
        // |" gives two words.
        QTest::newRow("last column")
            << s("name\tmonths\tspecialisations\tbasis\tsource\tkind\tsearchwords\n"
                 "Tischler/-in\t36\t\tTischlAusbV\thttps://example.org\t\tSchreiner| Möbelbauer |\n")
            << QStringList{u"Schreiner"_s, s("Möbelbauer")};
        // The heading is matched without regard to case, and its position picks the field: here
        // the fourth.
        QTest::newRow("fourth column, other heading case")
            << s("name\tmonths\tspecialisations\tSearchWords\nTischler/-in\t36\t\tSchreiner\n")
            << QStringList{u"Schreiner"_s};
        // A row with fewer fields than the header yields no search words instead of failing.
        QTest::newRow("row shorter than the header")
            << s("name\tmonths\tspecialisations\tbasis\tsearchwords\nTischler/-in\t36\n") << QStringList();
        // With no searchwords heading, the fourth field is ignored even though it holds a word.
        QTest::newRow("no such column") << s("name\tmonths\tspecialisations\tbasis\tsource\tkind\n"
                                             "Tischler/-in\t36\t\tSchreiner\t\t\n")
                                        << QStringList();
        // Without a header no column is known as the search words'.
        QTest::newRow("no header") << s("Tischler/-in\t36\t\tSchreiner\n") << QStringList();
        // A line starting with "#" is a comment even when it looks like a header, so no column is
        // named.
        QTest::newRow("comment is no header")
            << s("# name\tmonths\tspecialisations\tsearchwords\nTischler/-in\t36\t\tSchreiner\n")
            << QStringList();
    }
    // Every case must still give the one row with 36 months and no specialisations. This shows the
    // header handling leaves the first three columns as they are.
    void searchWordColumn() {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        OccupationList list;
        list.addRows(text);
        QCOMPARE(list.names(), QStringList{s("Tischler/-in")});
        QCOMPARE(list.all().first().searchWords, words);
        QCOMPARE(list.all().first().months, 36);
        QVERIFY(list.all().first().specialisations.isEmpty());
    }

    // The search words find the row; a typed female form finds a name with a female form.
    void matchingBySearchWords() {
        OccupationList list;
        list.addRows(
            s("name\tmonths\tspecialisations\tsearchwords\n"
              "Fachverkäufer/-in im Lebensmittelhandwerk\t36\tBäckerei|Fleischerei\tMetzgereifachverkäufer\n"
              "Fleischer/-in\t36\t\tMetzger|Schlachter\n"
              "Tischler/-in\t36\t\tSchreiner\n"));
        const auto namesOf = [](const QList<Occupation>& rows) {
            QStringList names;
            for (const Occupation& row : rows)
                names << row.name;
            return names;
        };
        // "Metzgerin" is a female form of a search word. Fleischer/-in holds Metzger whole and
        // comes first, while the shop assistant's search word only begins with it.
        QCOMPARE(namesOf(list.matching(u"Metzgerin"_s)),
                 (QStringList{s("Fleischer/-in"), s("Fachverkäufer/-in im Lebensmittelhandwerk")}));
        // The first match for "Metzger" has no specialisations, which confirms it is Fleischer/-in
        // and not the shop assistant with two.
        QCOMPARE(list.matching(u"Metzger"_s).first().specialisations, QStringList());
        // Case is ignored, and the plural female ending -innen is accepted on a search word.
        QCOMPARE(namesOf(list.matching(u"schreinerinnen"_s)), QStringList{s("Tischler/-in")});
        QVERIFY(list.matching(u"Drechsler"_s).isEmpty());
    }

    // What the hint on an unlisted name suggests: matches first, then the most alike names.
    void suggestions_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("search word") << u"Schreinerin"_s << QStringList{s("Tischler/-in")};
        QTest::newRow("female form") << s("Fleischerin") << QStringList{s("Fleischer/-in")};
        QTest::newRow("matches, at most three")
            << u"er"_s << QStringList{s("Bäcker/-in"), s("Fleischer/-in"), s("Tischler/-in")};
        QTest::newRow("no match, an alike name") << u"Tischler Holz"_s << QStringList{s("Tischler/-in")};
        QTest::newRow("typo in a search word") << u"Schreinr"_s << QStringList{s("Tischler/-in")};
        QTest::newRow("typo in a name") << s("Bäker") << QStringList{s("Bäcker/-in")};
        QTest::newRow("nothing alike") << u"Xylophon"_s << QStringList();
        // A blank text suggests nothing, although a blank search in rankMatches offers every name.
        QTest::newRow("blank") << u"  "_s << QStringList();
    }
    // Matches come first, at most three. "er" occurs in all three names, so all three return in
    // list order. With no match, the most alike names stand in: "Tischler Holz" fails the
    // every-word rule but is still close to Tischler/-in.
    void suggestions() {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        OccupationList list;
        list.addRows(s("name\tmonths\tspecialisations\tsearchwords\n"
                       "Bäcker/-in\t36\t\t\n"
                       "Fleischer/-in\t36\t\tMetzger\n"
                       "Tischler/-in\t36\t\tSchreiner\n"));
        QCOMPARE(list.suggestions(typed), expected);
    }

    // A later addRows call with a name already listed replaces that row in place. Bäcker/-in keeps
    // its first position but takes 42 months and the new specialisations.
    void laterRowReplacesListedName() {
        OccupationList list;
        list.addRows(s("Bäcker/-in\t36\nFriseur/-in\t36\n"));
        list.addRows(s("Bäcker/-in\t42\tBrot|Brötchen\n"));
        QCOMPARE(list.names(), (QStringList{s("Bäcker/-in"), s("Friseur/-in")}));
        QCOMPARE(list.find(s("Bäcker/-in"))->months, 42);
        QCOMPARE(list.find(s("Bäcker/-in"))->specialisations, (QStringList{s("Brot"), s("Brötchen")}));
    }

    // find ignores surrounding blanks only; case and the gender ending must match exactly, and an
    // empty name finds nothing.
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
        // find returns a pointer, which is null when the name is not listed.
        QCOMPARE(list.find(name) != nullptr, listed);
    }

    // "BOOTS" finds Bootsbauer/-in regardless of case, and the returned row keeps its months and
    // both specialisations.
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
        // While folders exists, shipped() reads the berufe folder under folders.program().
        TempFolders folders;
        const QString folder = occupationFolder(folders);
        // a-kammer.tsv sorts before ausbildungsberufe.tsv, yet the shipped file is still read
        // first. The chamber's Zimmerer row then replaces it with 42 months while the row keeps
        // its place.
        writeList(folder, u"ausbildungsberufe.tsv"_s, kHeader + "Zimmerer/Zimmerin\t36\t\t\t\t\n");
        writeList(folder, u"a-kammer.tsv"_s,
                  "Fachpraktiker/-in im Holzbau\t36\nZimmerer/Zimmerin\t42\tHolzbau\n");
        // A .txt file is not read, so "Nicht gelesen" must not appear among the names.
        writeList(folder, u"notizen.txt"_s, "Nicht gelesen\t24\n");
        const OccupationList list = OccupationList::shipped();
        QCOMPARE(list.names(), (QStringList{u"Zimmerer/Zimmerin"_s, u"Fachpraktiker/-in im Holzbau"_s}));
        QCOMPARE(list.find(u"Zimmerer/Zimmerin"_s)->months, 42);
    }

    // A chamber's row replaces the listed row; the search words go with it only when the
    // chamber's file has their column, so an older file keeps the shipped words.
    void chamberRowsAndSearchWords() {
        TempFolders folders;
        const QString folder = occupationFolder(folders);
        writeList(folder, u"ausbildungsberufe.tsv"_s,
                  "name\tmonths\tspecialisations\tbasis\tsource\tkind\tsearchwords\n"
                  "Tischler/-in\t36\t\t\t\t\tSchreiner\n"
                  "Fleischer/-in\t36\t\t\t\t\tMetzger|Schlachter\n"
                  "Maurer/-in\t36\t\t\t\t\tMaurer am Bau\n");
        // kammer-alt has no searchwords column, so its Tischler row changes the months to 42 but
        // Schreiner stays.
        writeList(folder, u"kammer-alt.tsv"_s, "name\tmonths\tspecialisations\nTischler/-in\t42\tMoebel\n");
        // kammer-neu has the column: Fleischer's words become just Metzger, Maurer's blank field
        // clears its words, and the new row brings its own word.
        writeList(folder, u"kammer-neu.tsv"_s,
                  "name\tmonths\tsearchwords\n"
                  "Fleischer/-in\t36\tMetzger\n"
                  "Maurer/-in\t36\t\n"
                  "Fachpraktiker/-in im Holzbau\t36\tHolzwerker\n");
        const OccupationList list = OccupationList::shipped();
        QCOMPARE(list.find(s("Tischler/-in"))->months, 42);
        QCOMPARE(list.find(s("Tischler/-in"))->searchWords, QStringList{u"Schreiner"_s});
        QCOMPARE(list.find(s("Fleischer/-in"))->searchWords, QStringList{u"Metzger"_s});
        QCOMPARE(list.find(s("Maurer/-in"))->searchWords, QStringList());
        QCOMPARE(list.find(s("Fachpraktiker/-in im Holzbau"))->searchWords, QStringList{u"Holzwerker"_s});
        // The added search word works in matching, its female form included.
        QCOMPARE(list.matching(u"Holzwerkerin"_s).size(), 1);
    }

    // Spreadsheet programs save Windows-1252; the umlauts must survive either way.
    void windows1252File() {
        // The file has no header and a CR LF ending, yet it must give the same name and
        // specialisations as the Unicode literals compared below.
        TempFolders folders;
        writeList(occupationFolder(folders), u"kammer.tsv"_s,
                  "B\xE4"
                  "cker/-in\t36\tBrot|Geb\xE4"
                  "ck\r\n");
        const OccupationList list = OccupationList::shipped();
        QVERIFY(list.find(s("Bäcker/-in")));
        QCOMPARE(list.find(s("Bäcker/-in"))->specialisations, (QStringList{s("Brot"), s("Gebäck")}));
    }

    // A missing berufe folder gives an empty list from shipped(), and load() on a missing path
    // does the same.
    void missingFolderIsEmpty() {
        TempFolders folders;
        QVERIFY(OccupationList::shipped().isEmpty());
        QVERIFY(OccupationList::load(folders.program() + u"/fehlt"_s).isEmpty());
    }

    // An update replaces the file in the program folder: the next reading has the new rows,
    // without a new program.
    void replacedFileIsUsed() {
        // With the true argument the program folder already holds a list containing Bäcker/-in, as
        // the first check shows.
        TempFolders folders(true);
        QVERIFY(OccupationList::shipped().find(s("Bäcker/-in")));
        QVERIFY(!OccupationList::shipped().find(u"Drohnenpilot/-in"_s));
        // Overwriting shippedFile() replaces the whole list. The next shipped() call reads the
        // disk again, so only the new row is left.
        writeBytes(OccupationList::shippedFile(), kHeader + "Drohnenpilot/-in\t36\tFoto|Vermessung\t\t\t\n");
        const OccupationList replaced = OccupationList::shipped();
        QCOMPARE(replaced.names(), QStringList{u"Drohnenpilot/-in"_s});
        QCOMPARE(replaced.find(u"Drohnenpilot/-in"_s)->specialisations,
                 (QStringList{u"Foto"_s, u"Vermessung"_s}));
    }

    // The list the build puts into the program folder.
    void shippedList() {
        // shippedFile() resolves through programFile, while the list under test is read from the
        // build output via builtProgramFile.
        QCOMPARE(OccupationList::shippedFile(), programFile(u"berufe/ausbildungsberufe.tsv"_s));
        const OccupationList list = OccupationList::load(
            QFileInfo(builtProgramFile(u"berufe/ausbildungsberufe.tsv"_s)).absolutePath());
        // The count of 121 rows and the durations of 24, 36 or 42 months pin the shipped file's
        // contents, so editing the file means updating these checks.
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

    // The words people type find the listed occupation they mean first.
    void shippedSearchWords_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::newRow("Bäckerin") << s("Bäckerin") << s("Bäcker/-in");
        QTest::newRow("Tischlerin") << u"Tischlerin"_s << s("Tischler/-in");
        QTest::newRow("Friseurin") << u"Friseurin"_s << s("Friseur/-in");
        QTest::newRow("Fachverkaeuferin")
            << u"Fachverkaeuferin"_s << s("Fachverkäufer/-in im Lebensmittelhandwerk");
        QTest::newRow("Kfz") << u"Kfz"_s << s("Kraftfahrzeugmechatroniker/-in");
        QTest::newRow("Kfz-Mechatronikerin")
            << u"Kfz-Mechatronikerin"_s << s("Kraftfahrzeugmechatroniker/-in");
        QTest::newRow("Schreiner") << u"Schreiner"_s << s("Tischler/-in");
        QTest::newRow("Metzger") << u"Metzger"_s << s("Fleischer/-in");
        QTest::newRow("SHK") << u"SHK"_s
                             << s("Anlagenmechaniker/-in für Sanitär-, Heizungs- und Klimatechnik");
        QTest::newRow("Zimmermann") << u"Zimmermann"_s << s("Zimmerer/Zimmerin");
        QTest::newRow("Kauffrau Büro") << s("Kauffrau Büro") << s("Kaufmann/-frau für Büromanagement");
        QTest::newRow("Elektrikerin") << u"Elektrikerin"_s << s("Elektroniker/-in");
    }
    void shippedSearchWords() {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        // Only the first match is compared; other hits may follow it.
        const OccupationList list = OccupationList::load(
            QFileInfo(builtProgramFile(u"berufe/ausbildungsberufe.tsv"_s)).absolutePath());
        const QList<Occupation> found = list.matching(typed);
        QVERIFY2(!found.isEmpty(), qPrintable(typed));
        QCOMPARE(found.first().name, first);
    }

    // A search word points to one occupation and is not another's name, so that typing it
    // whole finds what it means.
    void shippedSearchWordsAreUnambiguous() {
        const OccupationList list = OccupationList::load(
            QFileInfo(builtProgramFile(u"berufe/ausbildungsberufe.tsv"_s)).absolutePath());
        QHash<QString, QString> owner;
        for (const Occupation& row : list.all()) {
            // Each name is reduced to a bare key: gender parts such as "/-in" or "/Zimmerin" are
            // cut, the rest is folded like typed text, and blanks are collapsed. So "Bäcker/-in"
            // becomes "baecker".
            const QString bare = foldForMatching(QString(row.name).remove(
                QRegularExpression(u"/-?\\w+"_s, QRegularExpression::UseUnicodePropertiesOption)));
            owner.insert(bare.simplified(), row.name);
        }
        int words = 0;
        for (const Occupation& row : list.all())
            for (const QString& word : row.searchWords) {
                const QString folded = foldForMatching(word).simplified();
                QVERIFY2(!owner.contains(folded), qPrintable(row.name + u" / "_s + word));
                owner.insert(folded, row.name);
                QVERIFY2(isText(word), qPrintable(word));
                ++words;
            }
        // More than 50 words in all shows that the searchwords column was actually read.
        QVERIFY(words > 50);
    }
};

// Runs the slots under a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(tst_OccupationList)
#include "tst_OccupationList.moc"
