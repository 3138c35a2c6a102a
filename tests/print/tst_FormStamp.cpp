// Stamping values onto the shipped forms: the fields are read back where the form's layout put
// them, and a value lands inside its own field (read back by pdftotext and pdftoppm, not by us).
#include "support/PdfWords.h"
#include "support/TestSupport.h"

#include "print/ContractForm.h"
#include "print/FormStamp.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace lemo;
using namespace lemo::print;
using namespace lemo::test;
using namespace Qt::StringLiterals;

// Registers FormVariant so it can serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(lemo::print::FormVariant)

namespace {

// Reads the form file for the variant from next to the built program.
QByteArray shippedForm(FormVariant variant = FormVariant::Standard) {
    return readBytes(builtProgramFile(formFileName(variant)));
}

// The first field with the name, and with the state if one is given; an empty state matches any.
// When none matches, page -1 marks the absence, which callers check.
FormField fieldNamed(const QList<FormField>& fields, const QString& name, const QString& state = {}) {
    for (const FormField& f : fields) {
        if (f.name == name && (state.isEmpty() || f.state == state))
            return f;
    }
    return FormField{{}, FieldKind::Text, {}, {}, -1, {}};
}

// Page (0-based) of pdf at 144 dpi.
QImage rendered(const QString& pdf, int page) {
    // With -singlefile, pdftoppm writes exactly prefix.png into the PDF's own folder; -f and -l
    // take 1-based page numbers.
    const QString prefix = QFileInfo(pdf).absolutePath() + u"/page"_s;
    const QString number = QString::number(page + 1);
    int code = -1;
    runTool(u"pdftoppm"_s,
            {u"-r"_s, u"144"_s, u"-f"_s, number, u"-l"_s, number, u"-png"_s, u"-singlefile"_s, pdf, prefix},
            &code);
    // A failed run yields a null image, which callers check before reading pixels.
    return code == 0 ? QImage(prefix + u".png"_s) : QImage();
}

// Dark: the value colour, not the white of an empty box or the light field fill.
bool darkAt(const QImage& page, const QPointF& points) {
    // PDF points are 1/72 inch, so doubling them gives the pixel at 144 dpi; lightness runs 0–255
    // and below 100 counts as dark.
    const QColor c = page.pixelColor((points * 2).toPoint());
    return c.lightness() < 100;
}

} // namespace

class tst_FormStamp : public QObject {
    Q_OBJECT

private slots:
    // Loads the form fonts before any test paints or stamps.
    void initTestCase() { loadFormFonts(builtProgramFile(u"fonts"_s)); }

    void fieldsReadBackAsLaidOut_data() {
        QTest::addColumn<FormVariant>("variant");
        QTest::newRow("lemo07") << FormVariant::Standard;
        QTest::newRow("lemo07e") << FormVariant::WithBirthPlace;
    }
    void fieldsReadBackAsLaidOut() {
        QFETCH(FormVariant, variant);
        QBuffer painted;
        QVERIFY(painted.open(QIODevice::WriteOnly));
        // Paints the form into a throwaway buffer only to get the current layout's field list,
        // which the shipped file must match.
        const QList<FormField> laidOut = paintContractForm(painted, variant).fields;
        const std::optional<QList<FormField>> read = readFormFields(shippedForm(variant));
        QVERIFY(read);
        QCOMPARE(read->size(), laidOut.size());
        for (const FormField& expected : laidOut) {
            const FormField found = fieldNamed(*read, expected.name, expected.state);
            QVERIFY2(found.page >= 0, qPrintable(expected.name + u' ' + expected.state));
            QCOMPARE(found.kind, expected.kind);
            QCOMPARE(found.page, expected.page);
            // The form stores positions with two decimals.
            QVERIFY2(qAbs(found.rect.left() - expected.rect.left()) < 0.01 &&
                         qAbs(found.rect.top() - expected.rect.top()) < 0.01 &&
                         qAbs(found.rect.width() - expected.rect.width()) < 0.02 &&
                         qAbs(found.rect.height() - expected.rect.height()) < 0.02,
                     qPrintable(expected.name));
        }
    }

    void valuesLandInTheirFields() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        const QByteArray form = shippedForm();
        // Reads the shipped form's fields once, both to stamp values and to find where each should
        // land.
        const QList<FormField> fields = *readFormFields(form);
        const FieldValues values{{u"ausbildender_name"_s, u"Krümel"_s},
                                 {u"azubi_ort"_s, u"Meißen"_s},
                                 {u"ausbilder_geschlecht"_s, u"Ausbild_Gen_w"_s}};
        const std::optional<QByteArray> stamped = stampForm(form, values);
        QVERIFY(stamped);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"stamped.pdf"_s);
        writeBytes(pdf, *stamped);

        const QList<Word> pdfWords = wordsOf(pdf);
        for (const auto& [name, value] :
             {std::pair{u"ausbildender_name"_s, u"Krümel"_s}, std::pair{u"azubi_ort"_s, u"Meißen"_s}}) {
            const FormField field = fieldNamed(fields, name);
            QVERIFY2(field.page >= 0, qPrintable(name));
            const auto word = std::find_if(pdfWords.begin(), pdfWords.end(),
                                           [&](const Word& w) { return w.text == value; });
            QVERIFY2(word != pdfWords.end(), qPrintable(value));
            QCOMPARE(word->page, field.page);
            // Half a point of slack at the sides and one point above and below for the word boxes.
            QVERIFY2(field.rect.adjusted(-0.5, -1, 0.5, 1).contains(word->box),
                     qPrintable(value + u" outside "_s + name));
        }

        // The chosen radio button carries its dot, the other one stays empty.
        const FormField chosen = fieldNamed(fields, u"ausbilder_geschlecht"_s, u"Ausbild_Gen_w"_s);
        const FormField other = fieldNamed(fields, u"ausbilder_geschlecht"_s, u"Ausbild_Gen_m"_s);
        // Both buttons stand on one page, so a single rendering serves both checks.
        QVERIFY(chosen.page >= 0 && other.page == chosen.page);
        const QImage page = rendered(pdf, chosen.page);
        QVERIFY(!page.isNull());
        QVERIFY(darkAt(page, chosen.rect.center()));
        QVERIFY(!darkAt(page, other.rect.center()));
    }

    void checkBoxCrossedOnlyInItsOnState() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        const QByteArray form = shippedForm();
        const QList<FormField> fields = *readFormFields(form);
        QList<FormField> boxes;
        for (const FormField& f : fields)
            if (f.kind == FieldKind::CheckBox)
                boxes.append(f);
        // The first box gets its own on-state; the second gets a state differing by an appended
        // "x", which must leave it uncrossed.
        QVERIFY(boxes.size() >= 2);
        const FormField& crossed = boxes.at(0);
        const FormField& wrongState = boxes.at(1);
        const std::optional<QByteArray> stamped =
            stampForm(form, {{crossed.name, crossed.state}, {wrongState.name, crossed.state + u"x"_s}});
        QVERIFY(stamped);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"boxes.pdf"_s);
        writeBytes(pdf, *stamped);
        QVERIFY(darkAt(rendered(pdf, crossed.page), crossed.rect.center()));
        QVERIFY(!darkAt(rendered(pdf, wrongState.page), wrongState.rect.center()));
    }

    // A value too long for its box shrinks, then wraps onto a second line, and is never cut:
    // every word stays inside the box.
    void longValuesNeverCut_data() {
        // Lines are counted as distinct rounded word tops inside the box and must fall within
        // fewestLines to mostLines.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("fewestLines");
        QTest::addColumn<int>("mostLines");
        QTest::newRow("fits") << u"ausbildender_email"_s << u"info@baeckerei-sonnenschein.de"_s << 1 << 1;
        QTest::newRow("shrinks") << u"ausbildender_email"_s
                                 << u"ausbildung@baeckerei-konditorei-sonnenschein.de"_s << 1 << 1;
        QTest::newRow("wraps") << u"azubi_telefon"_s
                               << u"0170 12345678 / 0341 1234567 / 0341 7654321 / 0152 98765432"_s << 2 << 2;
        QTest::newRow("wraps in a small box")
            << u"verkuerzung_monate"_s << u"12 Monate wegen Abitur"_s << 2 << 2;
        // A single word cannot wrap, so it must shrink to fit one line.
        QTest::newRow("one long word")
            << u"ausbildender_plz"_s << u"Donaudampfschifffahrtsgesellschaft"_s << 1 << 1;
        // Any count from two to five lines is accepted, as long as every word stays inside.
        QTest::newRow("far too long")
            << u"ausbildender_plz"_s << u"eins zwei drei vier fünf sechs sieben acht neun zehn elf zwölf"_s
            << 2 << 5;
    }
    void longValuesNeverCut() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, fewestLines);
        QFETCH(int, mostLines);
        const QByteArray form = shippedForm();
        const FormField box = fieldNamed(*readFormFields(form), field);
        QVERIFY(box.page >= 0);
        const std::optional<QByteArray> stamped = stampForm(form, {{field, value}});
        QVERIFY(stamped);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"long.pdf"_s);
        writeBytes(pdf, *stamped);
        QString found;
        QSet<int> tops;
        for (const Word& w : wordsOf(pdf)) {
            // The form's own caption stands above the box; a value running out of it would be missing here.
            if (w.page != box.page || !box.rect.contains(w.box.center()))
                continue;
            // A word centred in the box must also lie wholly within it, apart from the small
            // slack.
            QVERIFY2(box.rect.adjusted(-0.5, -1, 0.5, 1).contains(w.box), qPrintable(w.text + u" outside"_s));
            found += w.text;
            // Rounding to whole points groups the words of one line under one top.
            tops.insert(qRound(w.box.top()));
        }
        // Words are read without spaces, so the concatenation must equal the value with its spaces
        // removed; a lost or cut word breaks the match.
        QCOMPARE(found, QString(value).remove(u' '));
        QVERIFY2(tops.size() >= fewestLines && tops.size() <= mostLines,
                 qPrintable(QString::number(tops.size())));
    }

    void damagedFormRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a PDF") << QByteArray("Tischlerei Holz\r\n");
        // The first 400 bytes of the real form: a valid start with the rest missing.
        QTest::newRow("cut short") << shippedForm().left(400);
    }
    void damagedFormRefused() {
        QFETCH(QByteArray, bytes);
        // Both reading and stamping must return an empty optional rather than a partial result.
        QVERIFY(!readFormFields(bytes));
        QVERIFY(!stampForm(bytes, {{u"ausbildender_name"_s, u"Krümel"_s}}));
    }
};

QTEST_MAIN(tst_FormStamp)
#include "tst_FormStamp.moc"
