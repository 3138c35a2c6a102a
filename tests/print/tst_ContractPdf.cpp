// The finished contract as a document: it carries its contract file and says what it is, only a
// PDF this program made is read back as a contract (whatever else a PDF holds, however large its
// attachment unpacks), it is named after the apprentice and the start and never takes another
// contract's place, and the printer's pages are the PDF's pages.
#include "support/TestSupport.h"

#include "core/ContractFile.h"
#include "core/ControlNames.h"
#include "core/RecordTransfer.h"
#include "print/ContractForm.h"
#include "print/ContractMail.h"
#include "print/ContractPdf.h"
#include "print/FinishedPages.h"
#include "print/FormStamp.h"
#include "print/PrintOut.h"
#include "refdata/Paths.h"
#include "refdata/TextFile.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace lemo;
using namespace lemo::print;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

QByteArray shippedForm() {
    // Reads the standard variant of the empty form from the built program folder. It carries no
    // attachment, so it also serves as a PDF that is not one of ours.
    return readBytes(builtProgramFile(formFileName(FormVariant::Standard)));
}

// Stamps the shipped form with no field values, the given document info and, if present, the
// contract to attach. A failed stamp gives empty bytes, which the callers' startsWith and isEmpty
// checks then catch.
QByteArray finishedPdf(const std::optional<EmbeddedContract>& contract, const DocumentInfo& info = {}) {
    const std::optional<QByteArray> pdf = stampForm(shippedForm(), {}, info, contract);
    return pdf.value_or(QByteArray());
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // Fails the test when the write fails, so a later read never meets a half-written file.
    QVERIFY(writeBytesAtomically(path, bytes));
}

// The pages of a contract: apprentice, start, contact boxes.
void fillPages(MapWizardFields& pages, const QString& name, const QString& first, const QString& start) {
    // The apprentice's names on page 2 and the start on page 3 are what contractPdfName,
    // contractPdfPath and contractMail read.
    pages.page(2).setText(control::txtAzubiName, name);
    pages.page(2).setText(control::txtAzubiVorname, first);
    pages.page(3).setText(control::txtV1von, start);
}

} // namespace

class tst_ContractPdf : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so stamping and painting find the form fonts from the built
    // program folder.
    void initTestCase() { loadFormFonts(builtProgramFile(u"fonts"_s)); }

    // Whatever the contract file holds comes back byte for byte under its own name, and the
    // document says what it is.
    void carriesItsContract_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // The bytes are carried as they are: neither the Windows-1252 umlaut nor the UTF-8 mark is
        // decoded or changed.
        QTest::newRow("Windows-1252")
            << u"M\u00fcller-14.03.2010.lemo"_s << QByteArray("Tischlerei\r\nM\xfcller|Lena\r\n");
        QTest::newRow("UTF-8 with mark") << u"\u015eahin.lemo"_s
                                         << QByteArray("\xEF\xBB\xBF\xC5\x9E"
                                                       "ahin|Ay\xC5\x9F"
                                                       "e\r\n");
        QTest::newRow("empty file") << u"leer.lemo"_s << QByteArray();
        // 200000 bytes must come back under kMaxLemoFileBytes, so this row requires that limit to
        // be at least that large.
        QTest::newRow("a contract's size") << u"gross.lemo"_s << QByteArray(200000, 'x');
    }
    void carriesItsContract() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const DocumentInfo info{u"Berufsausbildungsvertrag Lena M\u00fcller"_s, u"Tischlerei Holzwurm GmbH"_s,
                                u"LEMO 9.8.7"_s};
        const QByteArray pdf = finishedPdf(EmbeddedContract{name, bytes}, info);
        QVERIFY(pdf.startsWith("%PDF-"));
        // Reads the attachment back, refusing any whose unpacked bytes exceed the given limit.
        const std::optional<EmbeddedContract> carried = embeddedContract(pdf, kMaxLemoFileBytes);
        QVERIFY(carried);
        QCOMPARE(carried->fileName, name);
        QCOMPARE(carried->bytes, bytes);
        const std::optional<DocumentInfo> read = documentInfo(pdf);
        QVERIFY(read);
        QCOMPARE(read->title, info.title);
        QCOMPARE(read->author, info.author);
        QCOMPARE(read->creator, info.creator);
        // With the PDF tools available, qpdf lists the attachments on its own, showing that
        // another reader also sees the file under its name.
        if (kPdfToolsRun) {
            QTemporaryDir dir;
            writeFile(dir.filePath(u"v.pdf"_s), pdf);
            const QString listed = runTool(u"qpdf"_s, {u"--list-attachments"_s, dir.filePath(u"v.pdf"_s)});
            QVERIFY2(listed.contains(name), qPrintable(listed));
        }
    }

    // Only a PDF this program made gives a contract.
    void refusesWhatIsNotOurs_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("the empty form, no attachment") << u"form"_s;
        QTest::newRow("an attachment of another type") << u"other type"_s;
        QTest::newRow("a PDF cut short") << u"cut"_s;
        QTest::newRow("a contract file, not a PDF") << u"contract file"_s;
        QTest::newRow("a contract larger than allowed") << u"too large"_s;
        QTest::newRow("a small attachment that unpacks too large") << u"bomb"_s;
    }
    void refusesWhatIsNotOurs() {
        QFETCH(QString, kind);
        QByteArray pdf;
        // Only the "too large" row lowers the limit; every other row is refused at the normal
        // limit.
        qint64 limit = kMaxLemoFileBytes;
        if (kind == u"form"_s) {
            pdf = shippedForm();
        } else if (kind == u"other type"_s) {
            LEMO_SKIP_WITHOUT_PDF_TOOLS();
            QTemporaryDir dir;
            writeFile(dir.filePath(u"x.lemo"_s), "Tischlerei\r\n");
            int code = -1;
            // qpdf builds an empty PDF holding a .lemo attachment declared as text/plain, which
            // this program did not stamp.
            runTool(u"qpdf"_s,
                    {u"--empty"_s, u"--add-attachment"_s, dir.filePath(u"x.lemo"_s),
                     u"--mimetype=text/plain"_s, u"--"_s, dir.filePath(u"x.pdf"_s)},
                    &code);
            QCOMPARE(code, 0);
            pdf = readBytes(dir.filePath(u"x.pdf"_s));
        } else if (kind == u"cut"_s) {
            pdf = finishedPdf(EmbeddedContract{u"a.lemo"_s, "Tischlerei\r\n"});
            // Halving the bytes drops the end of the PDF, and with it the structure a reader
            // needs.
            pdf.truncate(pdf.size() / 2);
        } else if (kind == u"contract file"_s) {
            pdf = readBytes(QStringLiteral(LEMO_TEST_DATA) + u"/contracts/complete.lemo"_s);
        } else if (kind == u"too large"_s) {
            pdf = finishedPdf(EmbeddedContract{u"a.lemo"_s, QByteArray(1001, 'x')});
            // At a limit of 1001 the 1001 bytes still pass and at 1000 they are refused, so the
            // limit is inclusive.
            QVERIFY(embeddedContract(pdf, 1001)); // the limit itself still passes
            limit = 1000;
        } else {
            // Eight times the limit in zero bytes packs small. A PDF below the limit shows that
            // the check weighs the unpacked size, not the stored one.
            pdf = finishedPdf(EmbeddedContract{u"a.lemo"_s, QByteArray(8 * kMaxLemoFileBytes, '\0')});
            QVERIFY2(pdf.size() < kMaxLemoFileBytes, "the attachment is stored packed");
        }
        QVERIFY(!pdf.isEmpty());
        QVERIFY(!embeddedContract(pdf, limit));
    }

    // A PDF that carries a contract loads through the one loader; another PDF is no contract file.
    void loadsFromThePdf() {
        // Collects the messages the loaders report, so the test can count them.
        RecordingSink sink;
        QTemporaryDir dir;
        const QByteArray contract = readBytes(QStringLiteral(LEMO_TEST_DATA) + u"/contracts/complete.lemo"_s);
        writeFile(dir.filePath(u"ours.pdf"_s), finishedPdf(EmbeddedContract{u"complete.lemo"_s, contract}));
        writeFile(dir.filePath(u"form.pdf"_s), shippedForm());
        ContractRecord fromPdf;
        // The loader finds the attachment in the PDF and reads it exactly as the .lemo file
        // itself, as the compared lines show.
        QVERIFY(loadContractFile(dir.filePath(u"ours.pdf"_s), fromPdf));
        ContractRecord fromFile;
        QVERIFY(VertragLaden(QStringLiteral(LEMO_TEST_DATA) + u"/contracts/complete.lemo"_s, fromFile));
        QCOMPARE(fromPdf.toLines(), fromFile.toLines());
        // A successful load from the PDF reports nothing.
        QVERIFY(sink.messages.isEmpty());
        ContractRecord other = fromFile;
        QVERIFY(!loadContractFile(dir.filePath(u"form.pdf"_s), other));
        // A refused load leaves the record it was given unchanged.
        QCOMPARE(other.toLines(), fromFile.toLines());
        // The refusal is reported once, as no contract file.
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY2(sink.messages.first().text.contains(u"keine Vertragsdatei"_s),
                 qPrintable(sink.messages.first().text));
    }

    void pdfName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << u"M\u00fcller"_s << u"Lena"_s << u"01.08.2026"_s
                               << u"Ausbildungsvertrag_M\u00fcller_Lena_2026-08-01.pdf"_s;
        QTest::newRow("short date") << u"\u015eahin"_s << u"Ay\u015fe"_s << u"1.8.2026"_s
                                    << u"Ausbildungsvertrag_\u015eahin_Ay\u015fe_2026-08-01.pdf"_s;
        QTest::newRow("what Windows forbids") << u"A/B\\C:D*E?F\"G<H>I|J"_s << u"x"_s << u"01.08.2026"_s
                                              << u"Ausbildungsvertrag_A_B_C_D_E_F_G_H_I_J_x_2026-08-01.pdf"_s;
        QTest::newRow("control characters and blanks")
            << u"  Meier\tM\u00fcller\n"_s << u"Jan  Ole"_s << u"01.08.2026"_s
            << u"Ausbildungsvertrag_Meier M\u00fcller_Jan Ole_2026-08-01.pdf"_s;
        QTest::newRow("nothing typed") << QString() << QString() << QString()
                                       << u"Ausbildungsvertrag_unbekannt_unbekannt_unbekannt.pdf"_s;
        QTest::newRow("no date") << u"M\u00fcller"_s << u"Lena"_s << u"August"_s
                                 << u"Ausbildungsvertrag_M\u00fcller_Lena_unbekannt.pdf"_s;
        QTest::newRow("dots only") << u".."_s << u"Lena"_s << u"01.08.2026"_s
                                   << u"Ausbildungsvertrag_.._Lena_2026-08-01.pdf"_s;
        QTest::newRow("a very long name")
            << QString(300, u'a') << u"Lena"_s << u"01.08.2026"_s
            << u"Ausbildungsvertrag_"_s + QString(60, u'a') + u"_Lena_2026-08-01.pdf"_s;
    }
    void pdfName() {
        QFETCH(QString, name);
        QFETCH(QString, first);
        QFETCH(QString, start);
        QFETCH(QString, expected);
        MapWizardFields pages;
        fillPages(pages, name, first, start);
        QCOMPARE(contractPdfName(pages), expected);
    }

    // Printing again replaces the contract's own PDF; a file of the same name that is another
    // contract's PDF, or no PDF of ours, is never touched.
    void pdfPlace_data() {
        QTest::addColumn<QStringList>("present"); // per numbered name: "own", "other", "foreign", "text", ""
        // The file at index i of present takes number i + 1; number 1 has no suffix, any other
        // gets _n, and an empty entry leaves that number free.
        QTest::addColumn<int>("expected");        // the number the PDF takes (1: no suffix)
        QTest::newRow("nothing there") << QStringList{} << 1;
        QTest::newRow("its own PDF") << QStringList{u"own"_s} << 1;
        QTest::newRow("another contract's PDF") << QStringList{u"other"_s} << 2;
        QTest::newRow("a file that is no PDF of ours") << QStringList{u"foreign"_s} << 2;
        // Files that are not its own are passed over, and the search stops at its own PDF on
        // number 3.
        QTest::newRow("its own behind another") << QStringList{u"other"_s, u"foreign"_s, u"own"_s} << 3;
        // Its own PDF on 3 wins over the free number 2.
        QTest::newRow("a gap before its own") << QStringList{u"other"_s, u""_s, u"own"_s} << 3;
        QTest::newRow("two others") << QStringList{u"other"_s, u"foreign"_s} << 3;
        // There is no cap below 100 numbered namesakes.
        QTest::newRow("ninety-nine namesakes, none its own") << QStringList(99, u"text"_s) << 100;
    }
    void pdfPlace() {
        QFETCH(QStringList, present);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString contract = dir.filePath(u"lena.lemo"_s);
        writeFile(contract, "Tischlerei\r\n");
        MapWizardFields pages;
        fillPages(pages, u"M\u00fcller"_s, u"Lena"_s, u"01.08.2026"_s);
        const auto numbered = [&](int n) {
            return dir.filePath(u"Ausbildungsvertrag_M\u00fcller_Lena_2026-08-01"_s +
                                (n > 1 ? u"_"_s + QString::number(n) : QString()) + u".pdf"_s);
        };
        QMap<QString, QByteArray> before;
        for (int i = 0; i < present.size(); ++i) {
            QByteArray bytes;
            // Own and other differ only in the attached file's name, so a PDF counts as this
            // contract's by that name alone.
            if (present[i] == u"own"_s)
                bytes = finishedPdf(EmbeddedContract{u"lena.lemo"_s, "Tischlerei\r\n"});
            else if (present[i] == u"other"_s)
                bytes = finishedPdf(EmbeddedContract{u"lena-kopie.lemo"_s, "Tischlerei\r\n"});
            else if (present[i] == u"foreign"_s)
                bytes = shippedForm();
            else if (present[i] == u"text"_s)
                bytes = "kein PDF";
            else
                continue;
            writeFile(numbered(i + 1), bytes);
            // Remembers each file's bytes to show afterwards that finding the path wrote nothing.
            before.insert(numbered(i + 1), bytes);
        }
        // For a saved contract, the attached name is the contract file's own name.
        const QString embedded = embeddedContractName(pages, contract);
        QCOMPARE(embedded, u"lena.lemo"_s);
        QCOMPARE(contractPdfPath(pages, contract, embedded), numbered(expected));
        // Every file that was there keeps its bytes: contractPdfPath only chooses a path.
        for (auto it = before.begin(); it != before.end(); ++it)
            QCOMPARE(readBytes(it.key()), it.value());
    }

    // A contract without a file goes into the data folder's contracts, carrying itself under the
    // PDF's name.
    void unsavedContract() {
        QTemporaryDir dir;
        const QString before = datenPfad();
        // Points the data folder at the temporary folder; the old one is restored at the end.
        setDatenPfad(dir.path());
        MapWizardFields pages;
        fillPages(pages, u"M\u00fcller"_s, u"Lena"_s, u"01.08.2026"_s);
        ContractRecord record;
        record.AzubiDaten[0] = u"M\u00fcller|Lena"_s;
        // With no contract file, the attachment takes the PDF's name with .lemo.
        const EmbeddedContract embedded = contractToEmbed(pages, record, {});
        QCOMPARE(embedded.fileName, u"Ausbildungsvertrag_M\u00fcller_Lena_2026-08-01.lemo"_s);
        // Decodes the attached bytes into the contract file's lines.
        const std::optional<QStringList> lines = lemoLinesFromBytes(embedded.bytes, ContractRecord::kLines);
        QVERIFY(lines);
        const std::optional<ContractRecord> carried = contractFromLines(*lines);
        QVERIFY(carried);
        QCOMPARE(carried->AzubiDaten.at(0), u"M\u00fcller|Lena"_s);
        // The start appears in the carried record though the record never had it: the pages'
        // values are written into what is carried.
        QCOMPARE(carried->VertragDaten.at(7), u"01.08.2026"_s);
        // With no contract file, the PDF goes into the vertrag folder of the data folder.
        QCOMPARE(contractPdfPath(pages, {}, embedded.fileName),
                 dir.path() + u"/vertrag/Ausbildungsvertrag_M\u00fcller_Lena_2026-08-01.pdf"_s);
        setDatenPfad(before);
    }

    // A saved contract travels as its file, byte for byte with whatever follows the record,
    // while the pages show it; changed on the pages, it travels as the pages show it.
    void contractFileCarried_data() {
        QTest::addColumn<bool>("changed");
        QTest::newRow("as saved") << false;
        QTest::newRow("changed on the pages") << true;
    }
    void contractFileCarried() {
        QFETCH(bool, changed);
        RecordingSink sink;
        QTemporaryDir dir;
        const QString file = dir.filePath(u"lena.lemo"_s);
        // The sample as this version saves it (the sexes also under their keys), and a state.
        ContractRecord sample;
        QVERIFY(VertragLaden(QStringLiteral(LEMO_TEST_DATA) + u"/contracts/complete.lemo"_s, sample));
        MapWizardFields samplePages;
        auslesen(sample, samplePages);
        inVarSpeichern(samplePages, sample);
        // An addition after the record lines checks that what follows the record travels too.
        sample.additions.set(u"Gedruckt"_s, u"2026-07-01"_s);
        const QByteArray saved = encodeLines(sample.toLines(), PlainBytes::Utf8WhenValid);
        writeFile(file, saved);
        ContractRecord record;
        QVERIFY(VertragLaden(file, record));
        MapWizardFields pages;
        auslesen(record, pages);
        if (changed)
            pages.page(1).setText(control::txtFirmaName, u"Tischlerei Astloch GmbH"_s);
        // The contract is carried the same way whether it came from the .lemo file or from a PDF
        // already carrying it.
        for (const QString& from : {file, dir.filePath(u"v.pdf"_s)}) {
            if (from.endsWith(u".pdf"_s))
                writeFile(from, finishedPdf(EmbeddedContract{u"lena.lemo"_s, saved}));
            const EmbeddedContract embedded = contractToEmbed(pages, record, from);
            QCOMPARE(embedded.fileName, u"lena.lemo"_s);
            if (!changed) {
                // Unchanged, the carried bytes are the saved file's, the addition included.
                QCOMPARE(embedded.bytes, saved);
                continue;
            }
            const std::optional<QStringList> lines =
                lemoLinesFromBytes(embedded.bytes, ContractRecord::kLines);
            QVERIFY(lines);
            // Changed on page 1, the company name is the first line of what is carried.
            QCOMPARE(lines->first(), u"Tischlerei Astloch GmbH"_s);
            // The following 50 lines still match the saved file.
            QCOMPARE(lines->mid(1, 50), QString::fromLatin1(saved).split(u"\r\n"_s).mid(1, 50));
        }
    }

    // The printer's pages are painted by the same code as the finished PDF: the same pages with
    // the same words.
    void printerPagesAreThePdfsPages() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        RecordingSink sink;
        ContractRecord record;
        QVERIFY(VertragLaden(QStringLiteral(LEMO_TEST_DATA) + u"/contracts/complete.lemo"_s, record));
        MapWizardFields pages;
        auslesen(record, pages);
        const std::optional<FieldValues> values = contractFieldValues(pages, record);
        QVERIFY(values);
        QTemporaryDir dir;
        const std::optional<QByteArray> finished = stampForm(shippedForm(), *values);
        QVERIFY(finished);
        writeFile(dir.filePath(u"finished.pdf"_s), *finished);
        {
            QPdfWriter printer(dir.filePath(u"printer.pdf"_s));
            printer.setResolution(300);
            // Paints the same values onto the writer. The enclosing block destroys the writer,
            // which ends the PDF before it is read.
            QVERIFY(paintFinishedContract(printer, FormVariant::Standard, *values));
        }
        const QString printed = pdfWords(dir.filePath(u"printer.pdf"_s));
        QVERIFY(printed.contains(u"Tischlerei Holzwurm GmbH"_s));
        QVERIFY(printed.contains(u"M\u00fcller, Lena"_s));
        QCOMPARE(printed, pdfWords(dir.filePath(u"finished.pdf"_s)));
        // More than one page keeps the page-count comparison from passing trivially.
        QVERIFY(pdfPageCount(dir.filePath(u"finished.pdf"_s)) > 1);
        QCOMPARE(pdfPageCount(dir.filePath(u"printer.pdf"_s)), pdfPageCount(dir.filePath(u"finished.pdf"_s)));
    }

    // The addresses come from the apprentice's and the representatives' contact boxes.
    void mailRecipients_data() {
        QTest::addColumn<QString>("apprentice");
        QTest::addColumn<QString>("representatives");
        QTest::addColumn<QStringList>("expected");
        // Telephone numbers alone give no recipient.
        QTest::newRow("telephone numbers only") << u"0170 1234567"_s << u"0351 987654"_s << QStringList{};
        // An address is picked out of whatever else the box holds.
        QTest::newRow("one address each")
            << u"0170 1 / lena@example.org"_s << u"s.mueller@mail.example.de"_s
            << QStringList{u"lena@example.org"_s, u"s.mueller@mail.example.de"_s};
        // Semicolons and commas both separate addresses within one box.
        QTest::newRow("two representatives in one box")
            << QString() << u"a.b@example.org; c-d@example.org, Tel. 0351"_s
            << QStringList{u"a.b@example.org"_s, u"c-d@example.org"_s};
        // The same address in another case counts once, in its first spelling.
        QTest::newRow("the same address twice")
            << u"Lena@Example.org"_s << u"lena@example.org"_s << QStringList{u"Lena@Example.org"_s};
        // Neither an at sign with no name before it nor "x@y" is taken as an address.
        QTest::newRow("no address, only an at sign") << u"@home"_s << u"x@y"_s << QStringList{};
    }
    void mailRecipients() {
        QFETCH(QString, apprentice);
        QFETCH(QString, representatives);
        QFETCH(QStringList, expected);
        MapWizardFields pages;
        fillPages(pages, u"M\u00fcller"_s, u"Lena"_s, u"01.08.2026"_s);
        pages.page(2).setText(control::txtAzubiTel, apprentice);
        pages.page(2).setText(control::txtAzubiGVTel, representatives);
        // Builds the mail from page 2's contact boxes and the names, with the given path as the
        // attachment.
        const MailRequest mail = contractMail(pages, u"/x/v.pdf"_s);
        QCOMPARE(mail.recipients, expected);
        // The subject puts the first name before the surname.
        QCOMPARE(mail.subject, u"Berufsausbildungsvertrag Lena M\u00fcller"_s);
        QCOMPARE(mail.attachment, u"/x/v.pdf"_s);
    }
};

QTEST_MAIN(tst_ContractPdf)
#include "tst_ContractPdf.moc"
