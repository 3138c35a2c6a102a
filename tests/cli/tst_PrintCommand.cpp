// "lemo print" as scripts run it, with the built program: prints running at the same time into
// one data folder each write their own contract, a contract that does not load prints nothing,
// and a target that is no regular file is never replaced.
#include "support/FdfCatalogue.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// The complete sample contract from the test data, used read-only. Tests that change or move a
// contract copy it first.
QString sample() {
    return QStringLiteral(LEMO_TEST_DATA) + u"/contracts/complete.lemo"_s;
}

// A contract file together with the company and the apprentice name as they appear in its printed
// text.
struct Contract {
    QString file;
    QString company;
    QString apprentice;
};

// The sample contract, and the same contract for another company and apprentice.
QList<Contract> twoContracts(const QString& folder) {
    // The sample's bytes are edited in place. The old apprentice name is matched with the single
    // byte 0xFC, because the contract file stores the umlaut that way. Only the copy is written,
    // into folder; the sample stays untouched.
    const QByteArray bytes = readBytes(sample());
    QByteArray other = bytes;
    other.replace("Tischlerei Holzwurm GmbH", "Baeckerei Sonnenschein KG");
    other.replace("M\xFCller|Lena", "Schulze|Jonas");
    const QString otherFile = folder + u"/sonnenschein.lemo"_s;
    writeBytes(otherFile, other);
    return {{sample(), u"Tischlerei Holzwurm GmbH"_s, s("Müller, Lena")},
            {otherFile, u"Baeckerei Sonnenschein KG"_s, u"Schulze, Jonas"_s}};
}

// Starts the built program with its data folder set to dataHome, so that every test works in its
// own data. The process is parented to parent and is deleted with it. QT_QPA_PLATFORM from the
// test environment does not reach the program.
QProcess* startLemo(const QString& dataHome, const QStringList& args, QObject* parent) {
    auto* process = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kApplicationDataVariable), dataHome);
    environment.insert(u"LEMO_PROGRAM_DIR"_s, QStringLiteral(LEMO_BUILT_PROGRAM_FOLDER));
    environment.remove(u"QT_QPA_PLATFORM"_s);
    process->setProcessEnvironment(environment);
    process->start(QStringLiteral(LEMO_BUILT_PROGRAM), args);
    return process;
}

QProcess* startPrint(const QString& dataHome, const QStringList& args, QObject* parent) {
    return startLemo(dataHome, QStringList{u"print"_s} + args, parent);
}

struct Run {
    int code = -1;
    QString out;
    QString err;
};

// A run that does not finish within 120 seconds keeps code -1, and a crash gives -2. Standard
// output is trimmed, so it can be compared with a single path; standard error is not.
Run finish(QProcess* process) {
    Run run;
    if (!process->waitForFinished(120000))
        return run;
    run.code = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -2;
    run.out = QString::fromUtf8(process->readAllStandardOutput()).trimmed();
    run.err = QString::fromUtf8(process->readAllStandardError());
    return run;
}

// The owner on the stack deletes the process once finish has copied its results out.
Run runPrint(const QString& dataHome, const QStringList& args) {
    QObject owner;
    return finish(startPrint(dataHome, args, &owner));
}

Run runLemo(const QString& dataHome, const QStringList& args) {
    QObject owner;
    return finish(startLemo(dataHome, args, &owner));
}

// The finished contract's name for the sample contract and for the other one of twoContracts.
const QString kSamplePdf = u"Ausbildungsvertrag_M\u00fcller_Lena_2026-08-01.pdf"_s;
// Finished contracts are named after the apprentice's surname and first name and the start date.
const QString kOtherPdf = u"Ausbildungsvertrag_Schulze_Jonas_2026-08-01.pdf"_s;

// Runs of whitespace in pdftotext's output become single blanks, so searches ignore how the lines
// were broken.
QString pdfText(const QString& pdf) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}).replace(space, u" "_s);
}

// The form data's field values as qpdf reads them.
QMap<QString, QString> formData(const QString& fdf) {
    // Only fields whose value is a string are kept, keyed by their /T name.
    QMap<QString, QString> fields;
    QPDFObjectHandle root = fdfCatalogue(readBytes(fdf));
    for (QPDFObjectHandle field : root.getKey("/FDF").getKey("/Fields").aitems()) {
        QPDFObjectHandle v = field.getKey("/V");
        if (v.isString())
            fields.insert(QString::fromStdString(field.getKey("/T").getUTF8Value()),
                          QString::fromStdString(v.getUTF8Value()));
    }
    return fields;
}

// A path that exists but is neither a regular file, a folder nor a link is taken for a device
// here.
bool isCharacterDevice(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir() && !info.isSymLink();
}

} // namespace

class tst_PrintCommand : public QObject {
    Q_OBJECT

private slots:
    // Twenty pairs of prints at the same time into one data folder: every finished contract
    // holds its own contract, and a run that reports success printed its own data.
    void simultaneousPrintsKeepTheirContracts() {
        // Each of the 20 rounds starts two prints, one per contract, before waiting for either.
        // Both write their PDF to "pair-c.pdf", from 0-0.pdf to 19-1.pdf, and both write their
        // form data to the same Out_lemo07.fdf.
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        QTemporaryDir dir;
        const QString data = dir.filePath(u"data"_s);
        QVERIFY(QDir().mkpath(data));
        const QList<Contract> contracts = twoContracts(dir.path());
        const int pairs = 20;
        for (int pair = 0; pair < pairs; ++pair) {
            QObject owner;
            QList<QProcess*> running;
            QStringList pdfs;
            for (int c = 0; c < 2; ++c) {
                pdfs.append(dir.filePath(u"%1-%2.pdf"_s.arg(pair).arg(c)));
                running.append(startPrint(
                    data,
                    {contracts[c].file, u"--out"_s, pdfs[c], u"--fdf"_s, data + u"/LEMO/Out_lemo07.fdf"_s},
                    &owner));
            }
            bool oneSucceeded = false;
            for (int c = 0; c < 2; ++c) {
                const Run run = finish(running[c]);
                const Contract& own = contracts[c];
                const Contract& other = contracts[1 - c];
                // A failed print must fail with 1, name the other contract in its message and
                // leave no PDF behind.
                if (run.code != 0) {
                    // The only acceptable failure: the other print kept the folder too long.
                    QCOMPARE(run.code, 1);
                    QVERIFY2(run.err.contains(u"anderer Vertrag"_s), qPrintable(run.err));
                    QVERIFY(!QFile::exists(pdfs[c]));
                    continue;
                }
                oneSucceeded = true;
                // Success prints the PDF's path in native separators.
                QCOMPARE(run.out, QDir::toNativeSeparators(pdfs[c]));
                const QString text = pdfText(pdfs[c]);
                QVERIFY2(text.contains(own.company) && text.contains(own.apprentice),
                         qPrintable(u"pair %1: %2"_s.arg(pair).arg(pdfs[c])));
                // A PDF that holds its own contract but also the other company or apprentice would
                // reveal mixed data.
                QVERIFY2(!text.contains(other.company) && !text.contains(other.apprentice),
                         qPrintable(u"pair %1: %2 holds the other contract"_s.arg(pair).arg(pdfs[c])));
            }
            // At least one print of each pair has to get through.
            QVERIFY(oneSucceeded);
            // The shared form data holds one whole contract, never a mix.
            const QMap<QString, QString> fields = formData(data + u"/LEMO/Out_lemo07.fdf"_s);
            // The company picks which contract the shared form data should hold. The apprentice
            // then has to belong to that same contract.
            const bool first = fields.value(u"ausbildender_name"_s) == contracts[0].company;
            const Contract& held = contracts[first ? 0 : 1];
            QCOMPARE(fields.value(u"ausbildender_name"_s), held.company);
            QCOMPARE(fields.value(u"azubi_name"_s), held.apprentice);
        }
        // No lock file is left behind once all 40 prints have ended.
        QVERIFY(!QFile::exists(data + u"/LEMO/Out_lemo07.lock"_s));
    }

    // Without --out each contract's PDF lands beside it under the apprentice's name and the
    // start, carrying the contract; printing one again replaces only its own PDF, and no form
    // data is written unless asked for.
    void finishedContractBesideItsFile() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        QTemporaryDir dir;
        const QString data = dir.filePath(u"data"_s);
        const QList<Contract> contracts = twoContracts(dir.path());
        // The sample is copied next to the second contract, so both PDFs land in the same folder.
        const QString first = dir.filePath(u"complete.lemo"_s);
        QVERIFY(QFile::copy(contracts[0].file, first));
        const QString second = contracts[1].file;
        const Run one = runPrint(data, {first});
        QCOMPARE(one.code, 0);
        QCOMPARE(one.out, QDir::toNativeSeparators(dir.filePath(kSamplePdf)));
        const Run two = runPrint(data, {second});
        QCOMPARE(two.code, 0);
        QCOMPARE(two.out, QDir::toNativeSeparators(dir.filePath(kOtherPdf)));
        QCOMPARE(entries(dir.path()),
                 (QStringList{kSamplePdf, kOtherPdf, u"complete.lemo"_s, u"data"_s, u"sonnenschein.lemo"_s}));
        QVERIFY(pdfText(dir.filePath(kSamplePdf)).contains(contracts[0].apprentice));
        QVERIFY(pdfText(dir.filePath(kOtherPdf)).contains(contracts[1].apprentice));
        QVERIFY(runTool(u"qpdf"_s, {u"--list-attachments"_s, dir.filePath(kSamplePdf)})
                    .contains(u"complete.lemo"_s));
        QVERIFY(runTool(u"qpdf"_s, {u"--list-attachments"_s, dir.filePath(kOtherPdf)})
                    .contains(u"sonnenschein.lemo"_s));
        // Without --fdf the data folder holds only these two entries, so no form data was written
        // there.
        QCOMPARE(entries(data + u"/LEMO"_s), (QStringList{u"betrieb"_s, u"vertrag"_s}));

        // The first contract changes and prints again: its PDF follows, the other one stays.
        const QByteArray otherBefore = readBytes(dir.filePath(kOtherPdf));
        // Only the company changes. The apprentice and start date stay, so the PDF name stays
        // kSamplePdf.
        QByteArray changed = readBytes(first);
        changed.replace("Tischlerei Holzwurm GmbH", "Tischlerei Astloch GmbH");
        writeBytes(first, changed);
        QCOMPARE(runPrint(data, {first}).code, 0);
        QVERIFY(pdfText(dir.filePath(kSamplePdf)).contains(u"Tischlerei Astloch GmbH"_s));
        QCOMPARE(readBytes(dir.filePath(kOtherPdf)), otherBefore);
        // Still five entries: the PDF was replaced, not joined by a second one.
        QCOMPARE(entries(dir.path()).size(), 5);

        // A copy of the first contract for the same apprentice and start never takes its PDF.
        const QByteArray firstPdf = readBytes(dir.filePath(kSamplePdf));
        const QString copy = dir.filePath(u"kopie.lemo"_s);
        QVERIFY(QFile::copy(first, copy));
        const Run third = runPrint(data, {copy});
        QCOMPARE(third.code, 0);
        // The copy's PDF would take an existing name that belongs to another contract file, so it
        // gets the suffix _2 instead.
        QCOMPARE(third.out, QDir::toNativeSeparators(
                                dir.filePath(u"Ausbildungsvertrag_M\u00fcller_Lena_2026-08-01_2.pdf"_s)));
        QCOMPARE(readBytes(dir.filePath(kSamplePdf)), firstPdf);
    }

    // "lemo check" of a PDF this program made says exactly what it says of the contract file;
    // "lemo print" of the PDF prints the contract again.
    void contractFromItsPdf_data() {
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QStringList>("options");
        // --today fixes the check date, so the output does not depend on when the test runs.
        // --hinweise is passed only to the hints row.
        QTest::newRow("complete") << u"complete.lemo"_s << QStringList{u"--today"_s, u"01.07.2026"_s};
        QTest::newRow("with gaps") << u"gaps.lemo"_s << QStringList{u"--today"_s, u"01.07.2026"_s};
        QTest::newRow("with hints") << u"hints.lemo"_s
                                    << QStringList{u"--today"_s, u"01.07.2026"_s, u"--hinweise"_s};
    }
    void contractFromItsPdf() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        QFETCH(QString, contract);
        QFETCH(QStringList, options);
        QTemporaryDir dir;
        const QString data = dir.filePath(u"data"_s);
        const QString file = dir.filePath(contract);
        QVERIFY(QFile::copy(QStringLiteral(LEMO_TEST_DATA) + u"/contracts/"_s + contract, file));
        const Run printed = runPrint(data, {file, u"--out"_s, dir.filePath(u"v.pdf"_s)});
        QCOMPARE(printed.code, 0);
        const Run ofFile = runLemo(data, QStringList{u"check"_s, file} + options);
        const Run ofPdf = runLemo(data, QStringList{u"check"_s, dir.filePath(u"v.pdf"_s)} + options);
        // Checking the PDF must match checking the file in code, standard output and standard
        // error alike.
        QCOMPARE(ofPdf.code, ofFile.code);
        QCOMPARE(ofPdf.out, ofFile.out);
        QCOMPARE(ofPdf.err, ofFile.err);
        // The complete and hints contracts pass; the one with gaps fails with 1.
        QCOMPARE(ofFile.code, contract == u"complete.lemo"_s || contract == u"hints.lemo"_s ? 0 : 1);
        if (contract != u"complete.lemo"_s)
            QVERIFY(!ofFile.out.isEmpty());

        const QString again = dir.filePath(u"wieder.pdf"_s);
        const Run fromPdf = runPrint(data, {dir.filePath(u"v.pdf"_s), u"--out"_s, again});
        QCOMPARE(fromPdf.code, 0);
        // Printing from the PDF yields the same text and attaches the contract under its file name
        // again.
        QCOMPARE(pdfText(again), pdfText(dir.filePath(u"v.pdf"_s)));
        QVERIFY(runTool(u"qpdf"_s, {u"--list-attachments"_s, again}).contains(contract));
    }

    // A PDF printed again without --out replaces itself: it is that contract's own PDF.
    void pdfPrintedAgainReplacesItself() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        QTemporaryDir dir;
        const QString data = dir.filePath(u"data"_s);
        const QString file = dir.filePath(u"complete.lemo"_s);
        QVERIFY(QFile::copy(sample(), file));
        // Printing the contract without --out writes kSamplePdf beside it. The contract file is
        // then removed, so the PDF is the only source left.
        QCOMPARE(runPrint(data, {file}).code, 0);
        QVERIFY(QFile::remove(file));
        const QString pdf = dir.filePath(kSamplePdf);
        const Run run = runPrint(data, {pdf});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, QDir::toNativeSeparators(pdf));
        // Only the PDF and the data folder remain: the PDF was replaced in place, not given a _2
        // name.
        QCOMPARE(entries(dir.path()), (QStringList{kSamplePdf, u"data"_s}));
        QVERIFY(runTool(u"qpdf"_s, {u"--list-attachments"_s, pdf}).contains(u"complete.lemo"_s));
    }

    // Any other PDF is no contract file, for every command word.
    void otherPdfIsNoContract_data() {
        QTest::addColumn<QString>("word");
        QTest::newRow("check") << u"check"_s;
        QTest::newRow("print") << u"print"_s;
    }
    void otherPdfIsNoContract() {
        QFETCH(QString, word);
        QTemporaryDir dir;
        const QString form = dir.filePath(u"lemo07.pdf"_s);
        // The form copied from the built program's folder stands for a PDF this program did not
        // make.
        QVERIFY(QFile::copy(QStringLiteral(LEMO_BUILT_PROGRAM_FOLDER) + u"/lemo07.pdf"_s, form));
        const Run run = runLemo(dir.filePath(u"data"_s), {word, form});
        QCOMPARE(run.code, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(u"keine Vertragsdatei"_s), qPrintable(run.err));
        // Exit 2 for both words, and afterwards the folder holds only the form, unchanged byte for
        // byte.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"lemo07.pdf"_s});
        QCOMPARE(readBytes(form), readBytes(QStringLiteral(LEMO_BUILT_PROGRAM_FOLDER) + u"/lemo07.pdf"_s));
    }

    // A printer that does not exist: the command says so, fails and writes nothing.
    void unknownPrinter() {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"complete.lemo"_s);
        QVERIFY(QFile::copy(sample(), file));
        // An unknown printer fails with 1 and names the printer. No PDF and no other file appears
        // next to the contract.
        const Run run = runPrint(dir.filePath(u"data"_s), {file, u"--printer"_s, u"kein-solcher-drucker"_s});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(u"kein-solcher-drucker"_s) && run.err.contains(u"nicht gefunden"_s),
                 qPrintable(run.err));
        QCOMPARE(entries(dir.path()), (QStringList{u"complete.lemo"_s, u"data"_s}));
        // --printer without a name is a wrong argument, so it exits 2.
        QCOMPARE(runPrint(dir.filePath(u"data"_s), {file, u"--printer"_s}).code, 2);
    }

    // A contract that does not load prints nothing: the earlier contract and form data stay.
    void contractThatDoesNotLoad() {
        QTemporaryDir dir;
        const QString data = dir.filePath(u"data"_s);
        const QString pdf = dir.filePath(u"vertrag.pdf"_s);
        const QString fdf = dir.filePath(u"vertrag.fdf"_s);
        QCOMPARE(runPrint(data, {sample(), u"--out"_s, pdf, u"--fdf"_s, fdf}).code, 0);
        const QByteArray earlierPdf = readBytes(pdf);
        const QByteArray earlierFdf = readBytes(fdf);
        const QString broken = dir.filePath(u"kaputt.lemo"_s);
        // Three lines are not a loadable contract. The print must stop with Fehler 09 before
        // touching the earlier files.
        writeBytes(broken, "Tischlerei\r\nnur drei\r\nZeilen\r\n");
        const Run run = runPrint(data, {broken, u"--out"_s, pdf, u"--fdf"_s, fdf});
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains(u"Fehler 09"_s), qPrintable(run.err));
        QCOMPARE(run.out, QString());
        // The PDF and form data of the first print stay byte for byte.
        QCOMPARE(readBytes(pdf), earlierPdf);
        QCOMPARE(readBytes(fdf), earlierFdf);
    }

    // A print never writes over its own contract, and no two of its files share a place: such
    // targets are wrong arguments (exit 2), refused before anything is written.
    void targetsThatWouldOverwrite_data() {
        // %1 is replaced by the temporary folder's path before the run.
        QTest::addColumn<QStringList>("options"); // %1: the folder, A.lemo the contract there
        QTest::addColumn<QString>("place");       // the place the message names
        QTest::newRow("--out the contract") << QStringList{u"--out"_s, u"%1/A.lemo"_s} << u"A.lemo"_s;
        QTest::newRow("--fdf the contract") << QStringList{u"--fdf"_s, u"%1/A.lemo"_s} << u"A.lemo"_s;
        // "./sub/../" leads back to the contract, so the check compares resolved places, not
        // spellings.
        QTest::newRow("--out the contract, spelled otherwise")
            << QStringList{u"--out"_s, u"%1/./sub/../A.lemo"_s} << u"A.lemo"_s;
        // verweis.pdf is a link to the contract, made before the run, so writing through it would
        // replace the contract.
        QTest::newRow("--out a link to the contract")
            << QStringList{u"--out"_s, u"%1/verweis.pdf"_s} << u"verweis.pdf"_s;
        QTest::newRow("--out and --fdf alike")
            << QStringList{u"--out"_s, u"%1/X"_s, u"--fdf"_s, u"%1/X"_s} << u"X"_s;
        // A --out target named lemo07.pdf is refused as well, and the message names lemo07.pdf.
        QTest::newRow("--out on the form copy")
            << QStringList{u"--out"_s, u"%1/lemo07.pdf"_s, u"--fdf"_s, u"%1/v.fdf"_s} << u"lemo07.pdf"_s;
    }
    void targetsThatWouldOverwrite() {
        QFETCH(QStringList, options);
        QFETCH(QString, place);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"sub"_s));
        const QString contract = dir.filePath(u"A.lemo"_s);
        QVERIFY(QFile::copy(sample(), contract));
        // The link is made before entriesBefore is taken, so the later comparison includes it.
        QVERIFY(QFile::link(contract, dir.filePath(u"verweis.pdf"_s)));
        const QByteArray before = readBytes(contract);
        const QStringList entriesBefore = entries(dir.path());
        for (QString& option : options)
            option = option.arg(dir.path());
        QTemporaryDir data;
        const Run run = runPrint(data.path(), QStringList{contract} + options);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.out, QString());
        // The expected message contains "überschreiben" and the place. The place follows a
        // separator and ends at the closing quote, so only a whole file name matches.
        QVERIFY2(run.err.contains(u"überschreiben"_s) &&
                     run.err.contains(QDir::toNativeSeparators(u"/"_s + place + u"“"_s)),
                 qPrintable(run.err));
        QCOMPARE(readBytes(contract), before);
        QCOMPARE(entries(dir.path()), entriesBefore);
        // Nothing may reach the data folder either.
        QVERIFY(!QFile::exists(data.filePath(u"LEMO/Out_lemo07.pdf"_s)));
    }

    // A target that is no regular file is refused before anything is written.
    void targetThatIsNoFile_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("kind");
        // Six rows: each option against a folder, a named pipe, and a link to a named pipe.
        for (const QString& option : {u"--out"_s, u"--fdf"_s})
            for (const QString& kind : {u"folder"_s, u"fifo"_s, u"link to fifo"_s})
                QTest::addRow("%s %s", qPrintable(option), qPrintable(kind)) << option << kind;
    }
    void targetThatIsNoFile() {
#ifndef Q_OS_UNIX
        QSKIP("pipes and links are made with the Unix tools here");
#endif
        QFETCH(QString, option);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString target = dir.filePath(u"ziel"_s);
        const QString fifo = dir.filePath(u"rohr"_s);
        // For "link to fifo" the pipe is made at rohr, and ziel becomes a link to it.
        if (kind == u"folder"_s)
            QVERIFY(QDir().mkpath(target));
        else
            QCOMPARE(QProcess::execute(u"mkfifo"_s, {kind == u"fifo"_s ? target : fifo}), 0);
        if (kind == u"link to fifo"_s)
            QVERIFY(QFile::link(fifo, target));
        // The other option gets a regular file as its target. That file must still be missing
        // afterwards, which shows nothing was written before the refusal.
        const QString other = dir.filePath(option == u"--out"_s ? u"x.fdf"_s : u"x.pdf"_s);
        const Run run =
            runPrint(dir.filePath(u"data"_s),
                     {sample(), option, target, option == u"--out"_s ? u"--fdf"_s : u"--out"_s, other});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains(u"keine gewöhnliche Datei"_s), qPrintable(run.err));
        QVERIFY(!QFile::exists(other));
        QVERIFY(!QFileInfo(target).isFile());
        // The target stays what it was: a link stays a link, and nothing regular replaces it.
        QCOMPARE(QFileInfo(target).isSymLink(), kind == u"link to fifo"_s);
    }

    // Devices: refused before any write. Run as an unprivileged user where the tests run as
    // root, so that not even a faulty program could replace a device.
    void devicesNeverReplaced_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("device");
        QTest::newRow("--out /dev/full") << u"--out"_s << u"/dev/full"_s;
        QTest::newRow("--fdf /dev/null") << u"--fdf"_s << u"/dev/null"_s;
    }
    void devicesNeverReplaced() {
#ifndef Q_OS_UNIX
        QSKIP("the devices are Unix paths");
#endif
        QFETCH(QString, option);
        QFETCH(QString, device);
        // The device must be a device before the run and still be one after it.
        QVERIFY(isCharacterDevice(device));
        QTemporaryDir dir;
        // 0x7777 in Qt's permission flags grants every access to everyone, so the user nobody can
        // use this folder.
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
        QStringList command{QStringLiteral(LEMO_BUILT_PROGRAM), u"print"_s, sample(), option, device};
        // Under root the program runs as nobody, but only after test -x shows that nobody can
        // execute it; otherwise the test skips.
        if (runningAsRoot()) {
            if (QProcess::execute(u"runuser"_s, {u"-u"_s, u"nobody"_s, u"--"_s, u"test"_s, u"-x"_s,
                                                 QStringLiteral(LEMO_BUILT_PROGRAM)}) != 0)
                QSKIP("the user nobody cannot run the built program");
            command = QStringList{u"runuser"_s, u"-u"_s, u"nobody"_s, u"--"_s} + command;
        }
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kApplicationDataVariable), dir.path());
        // HOME points into the temporary folder as well, so the program finds no files of the real
        // user.
        environment.insert(u"HOME"_s, dir.path());
        environment.insert(u"LEMO_PROGRAM_DIR"_s, QStringLiteral(LEMO_BUILT_PROGRAM_FOLDER));
        environment.remove(u"QT_QPA_PLATFORM"_s);
        process.setProcessEnvironment(environment);
        // The first entry is the program to start, either the built program or runuser, and the
        // rest are its arguments.
        process.start(command.takeFirst(), command);
        QVERIFY(process.waitForFinished(120000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // The refusal exits 1 and says that the target is a device.
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(err.contains(u"ein Gerät"_s), qPrintable(err));
        QVERIFY(isCharacterDevice(device));
    }
};

QTEST_GUILESS_MAIN(tst_PrintCommand)
#include "tst_PrintCommand.moc"
