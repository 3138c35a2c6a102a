// A print-out whose files another program holds open (a PDF viewer locks its file on Windows):
// nothing is replaced; the user closes it and tries again, writes the contract under another
// name, or stops. Modelled here by a probe that names the files that cannot be replaced.
#include "support/PrintSandbox.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSet>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// Files that cannot be replaced until released; counts how often each was asked about.
struct HeldFiles {
    QSet<QString> held;
    int asked = 0;
    HeldOpenProbe previous;
    HeldFiles() {
        previous = setHeldOpenProbe([this](const QString& path) {
            ++asked;
            return held.contains(QFileInfo(path).absoluteFilePath());
        });
    }
    ~HeldFiles() { setHeldOpenProbe(previous); }
};

struct EarlierPrint : Printing {
    MapWizardFields pages;
    ContractRecord record;
    HeldFiles files;
    QString chosen;  // what the dialog for another name answers
    QString offered; // the contract's path it was asked with
    int dialogs = 0;
    EarlierPrint() {
        writeBytes(pdf(), "alter Vertrag");
        writeBytes(fdf(), "alte Formulardaten");
        writeBytes(formCopy(), "altes Formular");
    }
    bool printAsking() {
        return ausdrucken(pages, record, Settings{}, defaultPrintTargets(), lockWaitMs, std::nullopt,
                          [this](const QString& held) {
                              ++dialogs;
                              offered = held;
                              return chosen;
                          });
    }
    bool earlierFilesStay() const {
        return readBytes(pdf()) == "alter Vertrag" && readBytes(fdf()) == "alte Formulardaten" &&
               readBytes(formCopy()) == "altes Formular" &&
               entries(folders.data()).filter(u".neu"_s).isEmpty() &&
               !QFileInfo::exists(folders.data() + u"/Out_lemo07.journal"_s);
    }
    bool newFilesWritten() const {
        return readBytes(pdf()).startsWith("%PDF") && readBytes(fdf()).startsWith("%FDF") &&
               readBytes(formCopy()).startsWith("%PDF");
    }
};

const QString kTryAgain = u"Erneut versuchen"_s;
const QString kOtherName = u"Unter anderem Namen speichern"_s;
const QString kStop = u"Abbrechen"_s;

} // namespace

class PdfHeldOpenTest : public QObject {
    Q_OBJECT

private slots:
    // The question names the file and offers what fits it; stopping leaves the earlier print.
    void stoppingLeavesTheEarlierFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("the contract") << u"Out_lemo07.pdf"_s << QStringList{kTryAgain, kOtherName, kStop};
        QTest::newRow("the form copy") << u"lemo07.pdf"_s << QStringList{kTryAgain, kStop};
        QTest::newRow("the form data") << u"Out_lemo07.fdf"_s << QStringList{kTryAgain, kStop};
    }
    void stoppingLeavesTheEarlierFiles() {
        QFETCH(QString, name);
        QFETCH(QStringList, answers);
        EarlierPrint p;
        const QString held = p.folders.data() + u'/' + name;
        p.files.held = {held};
        p.sink.choiceAnswers = {int(answers.size()) - 1};
        QVERIFY(!p.printAsking());
        QCOMPARE(p.sink.choices.size(), 1);
        const MsgChoice& question = p.sink.choices.first();
        QCOMPARE(question.answers, answers);
        QVERIFY2(question.text.contains(u"„%1“ ist noch in einem anderen Programm geöffnet"_s.arg(
                     QDir::toNativeSeparators(held))),
                 qPrintable(question.text));
        // Return tries again, Escape and the close button stop.
        QCOMPARE(question.defaultAnswer, 0);
        QCOMPARE(question.escapeAnswer, int(answers.size()) - 1);
        QVERIFY(p.earlierFilesStay());
        QCOMPARE(p.dialogs, 0);
        QVERIFY(p.sink.messages.isEmpty());
    }

    // Closed in the viewer, "Erneut versuchen" writes all three files.
    void tryingAgainAfterClosingWrites() {
        EarlierPrint p;
        p.files.held = {p.pdf()};
        p.sink.choiceAnswers = {0, 0};
        // The first try still finds it open; the user closes it before the second.
        int tries = 0;
        setHeldOpenProbe([&](const QString& path) {
            if (path == p.pdf())
                ++tries;
            return path == p.pdf() && tries <= 2;
        });
        QVERIFY(p.printAsking());
        QCOMPARE(p.sink.choices.size(), 2);
        QVERIFY(p.newFilesWritten());
        QVERIFY(p.sink.messages.isEmpty());
    }

    // Another name: the contract goes there, the other files to their places; the file held open
    // stays as it was. No name given: nothing is written.
    void anotherNameForTheContract_data() {
        QTest::addColumn<bool>("named");
        QTest::newRow("named") << true;
        QTest::newRow("dialog cancelled") << false;
    }
    void anotherNameForTheContract() {
        QFETCH(bool, named);
        EarlierPrint p;
        QTemporaryDir elsewhere;
        const QString other = elsewhere.filePath(u"Vertrag Müller.pdf"_s);
        p.files.held = {p.pdf()};
        p.chosen = named ? other : QString();
        p.sink.choiceAnswers = {1};
        QCOMPARE(p.printAsking(), named);
        QCOMPARE(p.dialogs, 1);
        QCOMPARE(p.offered, p.pdf());
        QCOMPARE(readBytes(p.pdf()), QByteArray("alter Vertrag"));
        QCOMPARE(readBytes(other).startsWith("%PDF"), named);
        if (named) {
            QVERIFY(readBytes(p.fdf()).startsWith("%FDF"));
            QVERIFY(readBytes(p.formCopy()).startsWith("%PDF"));
        } else {
            QVERIFY(p.earlierFilesStay());
        }
        QVERIFY(p.sink.messages.isEmpty());
    }

    // Another name that is held open as well is asked about again.
    void anotherNameHeldOpenTooIsAskedAgain() {
        EarlierPrint p;
        QTemporaryDir elsewhere;
        const QString other = elsewhere.filePath(u"zweiter.pdf"_s);
        writeBytes(other, "auch offen");
        p.files.held = {p.pdf(), other};
        p.chosen = other;
        p.sink.choiceAnswers = {1, 2};
        QVERIFY(!p.printAsking());
        QCOMPARE(p.sink.choices.size(), 2);
        QVERIFY(p.sink.choices.at(1).text.contains(QDir::toNativeSeparators(other)));
        QVERIFY(p.earlierFilesStay());
        QCOMPARE(readBytes(other), QByteArray("auch offen"));
    }

    // Without anyone to ask (the command line) the failure says why, and nothing is replaced.
    void withoutQuestionItIsAFailure() {
        EarlierPrint p;
        p.files.held = {p.pdf()};
        QVERIFY(!p.print(p.pages, p.record));
        QVERIFY(p.sink.choices.isEmpty());
        QCOMPARE(p.sink.messages.size(), 1);
        QCOMPARE(p.sink.messages.first().icon, MsgIcon::Critical);
        QVERIFY(p.sink.messages.first().text.contains(
            u"„%1“ ist noch in einem anderen Programm geöffnet"_s.arg(QDir::toNativeSeparators(p.pdf()))));
        QVERIFY(p.earlierFilesStay());
    }

    // Files not held open are written without a question; a first print has nothing to ask about.
    void nothingHeldNoQuestion() {
        EarlierPrint p;
        QVERIFY(p.printAsking());
        QVERIFY(p.newFilesWritten());
        QVERIFY(p.sink.choices.isEmpty());
        QVERIFY(p.files.asked >= 3);
    }
};

QTEST_MAIN(PdfHeldOpenTest)
#include "tst_PdfHeldOpen.moc"
