// The print-out end to end on the shipped forms and template: the filled form data read back by
// pdftk and qpdf, the finished contract read back by pdftotext and pdftoppm, the form chosen by
// the mode.
#include "support/FdfCatalogue.h"
#include "support/PdfWords.h"
#include "support/PrintSandbox.h"
#include "support/TestSupport.h"

#include "print/FdfTemplate.h"
#include "print/PrintTable.h"
#include "refdata/Paths.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// Every text box the print-out reads, with a value that exercises the FDF syntax and the fonts.
const QList<QPair<int, QStringList>>& everyText() {
    // Grouped by wizard page; each entry is "name=value", split by splitAssignment in fillTexts.
    // Values contain parentheses, a backslash, an ampersand and non-Latin letters, which the FDF
    // string syntax and the embedded fonts must handle.
    static const QList<QPair<int, QStringList>> texts = {
        {1,
         {s("txtFirmaName=Bäckerei (Nord) & Söhne \\ Krümel GmbH"), s("txtFirmaStr=Hauptstraße"),
          s("txtfirmaNr=7b"), s("txtFirmaPLZ=01067"), s("txtFirmaOrt=Dresden"),
          s("txtFirmaTelFAX=0351 4711 / 0351 4712"), s("txtFirmaEMail=info@kruemel.de"),
          s("txtFirmaAusb=Łukasz Wójcik"), s("txtAusbstStr=Backstubenweg 3"), s("txtAusbstPLZ=01069"),
          s("txtAusbstOrt=Freital"), s("txtBetriebsnummer=12345678"), s("txtKammerNr=HWK-0815")}},
        {2,
         {s("txtAzubiName=Şahin"),
          s("txtAzubiVorname=Yılmaz"),
          s("txtAzubiStr=Lindenweg"),
          s("txtAzubiNr=12"),
          s("txtAzubiPLZ=01097"),
          s("txtAzubiOrt=Meißen"),
          s("txtAzubiTel=0170 123456"),
          s("txtAzubiGebD=01.02.2010"),
          s("txtAzubiGebO=İzmir"),
          s("txtAzubiGVName=Nguyễn Thị Lan"),
          s("txtAzubiGVStr=Elbweg"),
          s("txtAzubiGVNr=5"),
          s("txtAzubiGVPLZ=01099"),
          s("txtAzubiGVOrt=Pirna"),
          s("txtAzubiGVTel=0351 999"),
          s("txtAzubiEMail=yilmaz.sahin@example.de"),
          s("txtAzubiGVEMail=lan@example.de"),
          s("txtAzubiGV2Name=Nguyễn Văn Minh"),
          s("txtAzubiGV2Str=Auweg"),
          s("txtAzubiGV2Nr=7"),
          s("txtAzubiGV2PLZ=01796"),
          s("txtAzubiGV2Ort=Struppen"),
          s("txtAzubiGV2Tel=0351 888"),
          s("txtAzubiGV2EMail=minh@example.de")}},
        {3,
         {s("txtV1Ausb=Bäcker/in"), s("txtV1Fach=Confiserie, Waffeln und Flammkuchen"), s("txtV1Ausbdauer=6"),
          s("txtV1Grund1=Konditor (abgebrochen)"), s("txtV1Grund2=Berufsfachschule Ernährung"),
          s("txtV1Grund3=Abitur"), s("txtV1von=01.08.2026"), s("txtV1bis=31.01.2029"),
          s("txtAbschluss=15.06.2026"), s("txtTeilzeitProzent=25"), s("txtTeilzeitBis=31.07.2030")}},
        {4,
         {s("txttaegl=8"),
          s("txtwoechentl=40"),
          s("txtAJ1V=1020"),
          s("txtAJ2V=1090"),
          s("txtAJ3V=1160"),
          s("txtAJ4V=1230"),
          s("txtuw1=12"),
          s("txtuw2=30"),
          s("txtuw3=30"),
          s("txtuw4=31"),
          s("txtuw5=14"),
          s("txtua1=10"),
          s("txtua2=25"),
          s("txtua3=25"),
          s("txtua4=26"),
          s("txtua5=11"),
          s("txtuj1=2026"),
          s("txtuj2=2027"),
          s("txtuj3=2028"),
          s("txtuj4=2029"),
          s("txtuj5=2030"),
          s("txtSV1=SV1 Sportverein zahlt die Fahrkarte (50 %)"),
          s("txtSV2=AZeitT Bau-Lehrgang: 2 Wochen"),
          s("txtMobilUmfang=bis zu 2 Tage im Monat"),
          s("txtTarifName=TV Bäckerhandwerk Sachsen")}},
        {5, {s("txtAusbQuali=Meisterprüfung im Bäckerhandwerk")}},
        {6, {s("txtStudium=Lebensmitteltechnologie, 4 Semester")}}};
    // Function-local static: built on first call and shared by every test and data row.
    return texts;
}

// The registration slots of the record, by slot.
const QMap<int, QString>& everySlot() {
    // Keys are indices into record.AntragDaten; slot 5 holds the trainer sex as the name of its on
    // state.
    static const QMap<int, QString> registration = {{0, s("Handwerkskammer Dresden")},
                                                    {1, s("Bäcker-Innung Dresden")},
                                                    {2, s("Wójcik, Łukasz")},
                                                    {3, s("Kowalski")},
                                                    {4, s("12.05.1975")},
                                                    {5, s("Ausbild_Gen_w")},
                                                    {6, s("2026")},
                                                    {7, s("12")},
                                                    {8, s("4")},
                                                    {9, s("1")},
                                                    {13, s("vietnamesisch")},
                                                    {16, s("13")},
                                                    {26, s("Verkäufer")},
                                                    {28, s("Konditor")},
                                                    {30, s("Assistent")},
                                                    {31, s("2")},
                                                    {37, s("BSZ für Gastronomie")},
                                                    {38, s("Dresden")}};
    return registration;
}

// The longest values a real contract brings into each text box and slot.
const QList<QPair<int, QStringList>>& longestTexts() {
    // Town and street are reused across several fields, so the same long value is tested in boxes
    // of different widths.
    static const QString town = s("Hellschen-Heringsand-Unterschaar");
    static const QString street = s("Bürgermeister-Smidt-Straße");
    // Same pages and field names as everyText; only the values differ, chosen for length.
    static const QList<QPair<int, QStringList>> texts = {
        {1,
         {s("txtFirmaName=Bäckerei und Konditorei Sonnenschein Inhaberin Maria-Magdalena Müller-Lüdenscheidt "
            "e. K."),
          u"txtFirmaStr="_s + street, s("txtfirmaNr=123a-125"), s("txtFirmaPLZ=04109"),
          u"txtFirmaOrt="_s + town, s("txtFirmaTelFAX=0341 12345678 / 0341 12345679"),
          s("txtFirmaEMail=ausbildung@baeckerei-konditorei-sonnenschein.de"),
          s("txtFirmaAusb=Dr. Maria-Magdalena Müller-Lüdenscheidt"), u"txtAusbstStr="_s + street + u" 123a"_s,
          s("txtAusbstPLZ=04109"), u"txtAusbstOrt="_s + town, s("txtBetriebsnummer=98765432"),
          s("txtKammerNr=HWK-FRM-2026-012345")}},
        {2,
         {s("txtAzubiName=Müller-Lüdenscheidt"),
          s("txtAzubiVorname=Maximilian-Alexander"),
          u"txtAzubiStr="_s + street,
          s("txtAzubiNr=123a"),
          s("txtAzubiPLZ=04109"),
          u"txtAzubiOrt="_s + town,
          s("txtAzubiTel=0170 12345678 / 0341 1234567"),
          s("txtAzubiGebD=29.02.2008"),
          u"txtAzubiGebO="_s + town,
          s("txtAzubiGVName=Maria-Magdalena Müller-Lüdenscheidt und Hans-Peter Müller-Lüdenscheidt"),
          u"txtAzubiGVStr="_s + street,
          s("txtAzubiGVNr=123a"),
          s("txtAzubiGVPLZ=04109"),
          u"txtAzubiGVOrt="_s + town,
          s("txtAzubiGVTel=0170 12345678"),
          s("txtAzubiEMail=maximilian-alexander.mueller@example.de"),
          s("txtAzubiGVEMail=maria-magdalena.mueller@example.de"),
          s("txtAzubiGV2Name=Hans-Peter Müller-Lüdenscheidt"),
          u"txtAzubiGV2Str="_s + street,
          s("txtAzubiGV2Nr=123a"),
          s("txtAzubiGV2PLZ=04109"),
          u"txtAzubiGV2Ort="_s + town,
          s("txtAzubiGV2Tel=0170 87654321"),
          s("txtAzubiGV2EMail=hans-peter.mueller@example.de")}},
        {3,
         {s("txtV1Ausb=Elektroniker/-in für Energie- und Gebäudetechnik"),
          s("txtV1Fach=Personenkraftwagentechnik und Nutzfahrzeugtechnik"), s("txtV1Ausbdauer=12"),
          s("txtV1Grund1=abgeschlossene Ausbildung als Kaufmann/-frau im Einzelhandel"),
          s("txtV1Grund2=zweijährige Berufsfachschule für Elektrotechnik"),
          s("txtV1Grund3=Allgemeine Hochschulreife (Abitur)"), s("txtV1von=01.08.2026"),
          s("txtV1bis=31.01.2030"), s("txtAbschluss=15.06.2026"), s("txtTeilzeitProzent=50"),
          s("txtTeilzeitBis=31.01.2031")}},
        {4,
         {s("txttaegl=7,75"),
          s("txtwoechentl=38,75"),
          s("txtAJ1V=1.234,56"),
          s("txtAJ2V=1.345,67"),
          s("txtAJ3V=1.456,78"),
          s("txtAJ4V=1.567,89"),
          s("txtuw1=30"),
          s("txtuw2=30"),
          s("txtuw3=30"),
          s("txtuw4=30"),
          s("txtuw5=30"),
          s("txtua1=25"),
          s("txtua2=25"),
          s("txtua3=25"),
          s("txtua4=25"),
          s("txtua5=25"),
          s("txtuj1=2026"),
          s("txtuj2=2027"),
          s("txtuj3=2028"),
          s("txtuj4=2029"),
          s("txtuj5=2030"),
          s("txtSV1=Übernahme der Fahrtkosten zur Berufsschule und zu überbetrieblichen Lehrgängen sowie "
            "Zuschuss zum Deutschlandticket"),
          s("txtSV2=Arbeitskleidung und Sicherheitsschuhe stellt der Betrieb; Führerschein Klasse B wird "
            "zur Hälfte bezuschusst"),
          s("txtMobilUmfang=bis zu 40 % der Ausbildungszeit, an höchstens zwei Tagen je Woche"),
          s("txtTarifName=Tarifvertrag über Ausbildungsvergütungen im Elektrohandwerk Hessen")}},
        {5, {s("txtAusbQuali=Meisterprüfung im Elektrotechniker-Handwerk")}},
        {6, {s("txtStudium=Elektrotechnik (B. Eng.), 6 Semester, ohne Abschluss")}}};
    // Returned by reference to the static, so callers must not keep a modified copy expecting it
    // to persist.
    return texts;
}

const QMap<int, QString>& longestSlots() {
    // Same slot indices as everySlot, with longer texts where a slot takes free text.
    static const QMap<int, QString> registration = {
        {0, s("Handwerkskammer Frankfurt-Rhein-Main")},
        {1, s("Kreishandwerkerschaft Hellweg-Lippe")},
        {2, s("Müller-Lüdenscheidt, Maria-Magdalena")},
        {3, s("Schmidt-Schwarzenberg")},
        {4, s("12.05.1975")},
        {5, s("Ausbild_Gen_w")},
        {6, s("2026")},
        {7, s("1234")},
        {8, s("123")},
        {9, s("12")},
        {13, s("bosnisch-herzegowinisch")},
        {16, s("10b")},
        {26, s("Kaufmann/-frau im Einzelhandel")},
        {28, s("Elektroniker/-in für Energie- und Gebäudetechnik")},
        {30, s("Staatlich geprüfte/r Technische/r Assistent/-in für Informatik")},
        {31, s("2")},
        {37, s("Berufliches Schulzentrum für Elektrotechnik und Informationstechnik")},
        {38, s("Hellschen-Heringsand-Unterschaar")}};
    return registration;
}

// Texts go onto wizard pages by page number, slots into the record by index; a slot set before is
// overwritten.
void fillTexts(MapWizardFields& pages, ContractRecord& record, const QList<QPair<int, QStringList>>& texts,
               const QMap<int, QString>& registration) {
    for (const auto& [page, assignments] : texts)
        for (const QString& assignment : assignments) {
            // Yields the field name and value of one "name=value" entry.
            const Assignment a = splitAssignment(assignment);
            pages.page(page).setText(a.name, a.value);
        }
    for (auto it = registration.begin(); it != registration.end(); ++it)
        record.AntragDaten[it.key()] = it.value();
}

// Options and boxes: the chosen option of every group, odd boxes checked, even ones not.
void chooseOptions(MapWizardFields& pages) {
    // One setState per option group picks its option; the page number is the wizard page that owns
    // the control.
    pages.page(2).setState(u"optW"_s, 1);
    pages.page(3).setState(u"optV1Ad2"_s, 1);
    pages.page(4).setState(u"optprobe3"_s, 1);
    pages.page(5).setState(u"optArztNein"_s, 1);
    pages.page(6).setState(u"optSch4"_s, 1);
    pages.page(6).setState(u"optOeffFoeJ"_s, 1);
    pages.page(5).setState(u"chkBOeffentl"_s, 1);
    pages.page(5).setState(u"chkStaatUnbek"_s, 1);
    pages.page(3).setState(u"optFormText"_s, 1);
    pages.page(4).setState(u"optNachweisElektr"_s, 1);
    pages.page(4).setState(u"chkMobil"_s, 1);
    pages.page(6).setState(u"chkAnschluss"_s, 1);
    // Sets chkBV1, 3, 5 and 7; the even boxes stay unchecked, so marksOnTheFinishedContract sees
    // both checked and unchecked boxes.
    for (int i = 1; i <= 7; i += 2)
        pages.page(6).setState(n("chkBV", i), 1);
    // Sets chkVorBA1 and 3, leaving 2 and 4 unchecked.
    for (int i = 1; i <= 4; i += 2)
        pages.page(6).setState(n("chkVorBA", i), 1);
    // Sets chkOeffFoe1 and 3, leaving 2 unchecked.
    for (int i = 1; i <= 3; i += 2)
        pages.page(6).setState(n("chkOeffFoe", i), 1);
}

// Every text, every slot and every option, as everyValueArrives needs.
void fillEveryField(MapWizardFields& pages, ContractRecord& record) {
    fillTexts(pages, record, everyText(), everySlot());
    chooseOptions(pages);
}

// Field -> the on-state of its button that carries the mark.
using Marks = QMap<QString, QString>;

// One placeholder of the shipped template, keyed by the placeholder in templateFields.
struct Placeholder {
    QString field;
    // True where /V is a PDF name, so the value fills a button instead of a text box.
    bool state; // a name (state) rather than a text
};

// The shipped template's placeholders by key.
QMap<QString, Placeholder> templateFields() {
    // Parsed like the template test, but keyed by placeholder key so each field's expected value
    // can be looked up in printValues.
    QPDFObjectHandle root = fdfCatalogue(readBytes(programFile(u"lemo07.fdf"_s)));
    QMap<QString, Placeholder> fields;
    for (QPDFObjectHandle field : root.getKey("/FDF").getKey("/Fields").aitems()) {
        QPDFObjectHandle v = field.getKey("/V");
        const QString key = QString::fromStdString(v.isName() ? v.getName().substr(1) : v.getUTF8Value());
        // A key used by two fields keeps only the last field.
        fields.insert(key, {QString::fromStdString(field.getKey("/T").getUTF8Value()), v.isName()});
    }
    return fields;
}

// Every run of whitespace, including pdftotext's line breaks, becomes one space, so a value
// wrapped over lines can still be found.
QString collapsed(QString text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.replace(space, QStringLiteral(" "));
}

// Removes all whitespace, so a value wrapped inside its box compares equal whatever the break
// points.
QString withoutSpace(QString text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.remove(space);
}

// What the finished contract shows of a value: a field holds one line.
QString shown(const QString& value) {
    // E.g. " a  b\n" becomes "a b".
    return collapsed(value).trimmed();
}

// The fields of a filled form as pdftk reads them: name -> value.
QMap<QString, QString> pdftkFields(const QString& pdf) {
    // runTool stores the exit code here; this helper does not check it.
    int code = -1;
    const QString dump = runTool(u"pdftk"_s, {pdf, u"dump_data_fields_utf8"_s}, &code);
    QMap<QString, QString> dumped;
    // pdftk separates field records with "---" lines; inside a record, mid(11) and mid(12) skip
    // the "FieldName: " and "FieldValue: " prefixes.
    for (const QString& block : dump.split(u"---\n"_s)) {
        QString name;
        QString value;
        for (const QString& line : block.split(u'\n')) {
            if (line.startsWith(u"FieldName: "_s))
                name = line.mid(11);
            else if (line.startsWith(u"FieldValue: "_s))
                value = line.mid(12);
        }
        // A block without a FieldName line is skipped; a field without a FieldValue line maps to
        // an empty value.
        if (!name.isEmpty())
            dumped.insert(name, value);
    }
    return dumped;
}

// One widget of a PDF form as qpdf reads it: top-down points, 0-based page.
struct Widget {
    QString field;
    // Text widgets keep it empty, and the tests use that to tell text from button.
    QString onState; // empty for a text field
    int page;
    // In points from the top-left corner of the page's media box.
    QRectF rect;
};

// Collects every widget annotation page by page, in the form's own coordinates.
QList<Widget> formWidgets(const QString& form) {
    QPDF pdf;
    pdf.processFile(QFile::encodeName(form).constData());
    QList<Widget> widgets;
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        QPDFPageObjectHelper page = pages[i];
        const QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
        for (QPDFAnnotationObjectHelper& annotation : page.getAnnotations("/Widget")) {
            QPDFObjectHandle w = annotation.getObjectHandle();
            // A widget with its own /T is the field itself; otherwise its /Parent is, as with a
            // radio group whose kids are widgets.
            QPDFObjectHandle field = w.getKey("/T").isString() ? w : w.getKey("/Parent");
            QString onState;
            QPDFObjectHandle normal =
                w.getKey("/AP").isDictionary() ? w.getKey("/AP").getKey("/N") : QPDFObjectHandle::newNull();
            // A button's on state is the key of /N other than /Off; if there are several, the last
            // one read wins.
            if (field.getKey("/FT").getName() == "/Btn" && normal.isDictionary())
                for (const std::string& key : normal.getKeys())
                    if (key != "/Off")
                        onState = QString::fromStdString(key.substr(1));
            const QPDFObjectHandle::Rectangle r = annotation.getRect();
            // PDF y grows upward, so subtracting from the media box top turns it top-down: box ury
            // 842 and rect from lly 780 to ury 800 give top 42 and height 20.
            widgets.append({QString::fromStdString(field.getKey("/T").getUTF8Value()), onState, int(i),
                            QRectF(r.llx - box.llx, box.ury - r.ury, r.urx - r.llx, r.ury - r.lly)});
        }
    }
    return widgets;
}

// The words inside a box, line by line, left to right.
QList<Word> wordsIn(const QList<Word>& words, int page, const QRectF& box) {
    // Word boxes come from wordsOf in the same top-down point coordinates as Widget.rect.
    QList<Word> inside;
    for (const Word& w : words)
        if (w.page == page && box.adjusted(-0.5, -1, 0.5, 1).contains(w.box))
            inside.append(w);
    // Words more than one point apart vertically sort by line, the rest left to right, so joining
    // them reads the value in order.
    std::sort(inside.begin(), inside.end(), [](const Word& a, const Word& b) {
        return qAbs(a.box.top() - b.box.top()) > 1 ? a.box.top() < b.box.top() : a.box.left() < b.box.left();
    });
    return inside;
}

// The pages (0-based) of pdf at 144 dpi, two pixels a point; the others stay null.
QList<QImage> renderedPages(const QString& pdf, const QSet<int>& wanted) {
    // One slot for each of the six pages; pages not wanted, or whose render failed, stay null
    // images, and callers check for that.
    QList<QImage> pages(6);
    for (const int page : wanted) {
        // The PNG lands beside the PDF; -singlefile makes pdftoppm write prefix.png with no page
        // suffix.
        const QString prefix = QFileInfo(pdf).absolutePath() + u"/seite"_s + QString::number(page);
        // pdftoppm counts pages from 1, the list from 0.
        const QString number = QString::number(page + 1);
        int code = -1;
        runTool(
            u"pdftoppm"_s,
            {u"-r"_s, u"144"_s, u"-f"_s, number, u"-l"_s, number, u"-png"_s, u"-singlefile"_s, pdf, prefix},
            &code);
        // Loaded only on a zero exit code, so a failed render leaves the page null.
        if (code == 0)
            pages[page] = QImage(prefix + u".png"_s);
    }
    return pages;
}

// A mark (dot or cross) in the middle of a button: the value colour, not the empty box's white.
bool marked(const QImage& page, const QRectF& points) {
    // Points times two gives pixels at 144 dpi: centre (100, 50) pt is pixel (200, 100). Lightness
    // under 128 counts as marked.
    return page.pixelColor((points.center() * 2).toPoint()).lightness() < 128;
}

} // namespace

class tst_PrintOut : public QObject {
    Q_OBJECT

private slots:
    // The mode picks the form: "ruva" gives lemo07e, no mode gives lemo07.
    void everyValueArrives_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("form");
        QTest::newRow("lemo07e") << u"ruva"_s << u"lemo07e"_s;
        QTest::newRow("lemo07") << QString() << u"lemo07"_s;
    }
    void everyValueArrives() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        QFETCH(QString, mode);
        QFETCH(QString, form);
        Printing p;
        MapWizardFields pages;
        ContractRecord record;
        fillEveryField(pages, record);
        // An empty message list below means print reported nothing to the user.
        QVERIFY(p.print(pages, record, mode));
        QCOMPARE(p.sink.messages, QList<RecordedMessage>{});

        // The values the form data must carry, by key.
        QMap<QString, QString> expected;
        // Keys mapped to the values print fills in.
        const FdfValues values = printValues(pages, record);
        const QMap<QString, Placeholder> fields = templateFields();
        for (auto it = fields.begin(); it != fields.end(); ++it)
            expected.insert(it.value().field, values.value(it.key(), it.key()));
        // Spot checks that special characters, a sentence with a percent sign, a number and a
        // state arrive unchanged.
        QCOMPARE(expected.value(u"ausbildender_name"_s), s("Bäckerei (Nord) & Söhne \\ Krümel GmbH"));
        QCOMPARE(expected.value(u"vereinbarung_1"_s), s("SV1 Sportverein zahlt die Fahrkarte (50 %)"));
        QCOMPARE(expected.value(u"zeit_taeglich"_s), u"8"_s);
        QCOMPARE(expected.value(u"ausbilder_geschlecht"_s), u"Ausbild_Gen_w"_s);

        // pdftk merges the form data into the form and reads every field back.
        const QString merged = p.folders.data() + u"/merged.pdf"_s;
        int code = -1;
        // pdftk fills the form copy with the written FDF, a merge done apart from the program's
        // own.
        runTool(u"pdftk"_s, {p.formCopy(), u"fill_form"_s, p.fdf(), u"output"_s, merged}, &code);
        QCOMPARE(code, 0);
        const QMap<QString, QString> dumped = pdftkFields(merged);
        // Only lemo07e has a place-of-birth field, so only there must pdftk read it back.
        const bool withBirthPlace = form == u"lemo07e"_s;
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (!withBirthPlace && it.key() == u"azubi_geburtsort"_s)
                QVERIFY(!dumped.contains(it.key())); // only the other form has the place of birth
            else
                QCOMPARE(dumped.value(it.key(), u"<missing>"_s), it.value());
        }

        // The finished contract shows every text.
        const QString text =
            collapsed(runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, p.pdf(), u"-"_s}, &code));
        // The pdftotext exit code from the call just above.
        QCOMPARE(code, 0);
        int texts = 0;
        // State placeholders are skipped; each text value must appear in the contract exactly when
        // its form shows the field.
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            if (it.value().state)
                continue; // shown as a marked box or button
            ++texts;
            const QString value = values.value(it.key());
            QVERIFY2(!value.isEmpty(), qPrintable(it.key()));
            // AzGebO is the one key expected to show only on lemo07e.
            const bool onForm = withBirthPlace || it.key() != u"AzGebO"_s;
            QVERIFY2(text.contains(shown(value)) == onForm, qPrintable(it.key() + u": "_s + value));
        }
        // The number of text placeholders checked; it moves with the template, and
        // longestValuesWhole counts the same number of text widgets.
        QCOMPARE(texts, 86);
        // Letters stay letters: no ligature glyph stands for "fi" or "fl".
        static const QRegularExpression ligature(QStringLiteral("[\\x{FB00}-\\x{FB06}]"));
        // U+FB00 to U+FB06 are the Latin ligature code points, such as fi and fl.
        QVERIFY(!text.contains(ligature));
        for (const QString& name : {s("Şahin, Yılmaz"), s("Łukasz Wójcik"), s("Nguyễn Thị Lan")})
            QVERIFY2(text.contains(name), qPrintable(name));

        // The values are part of the pages: no form field is left to cover or change them.
        QCOMPARE(runTool(u"pdftk"_s, {p.pdf(), u"dump_data_fields_utf8"_s}, &code), QString());
        QCOMPARE(code, 0);
        QCOMPARE(runTool(u"qpdf"_s, {u"--show-npages"_s, p.pdf()}).trimmed(), u"6"_s);
        // The phrase qpdf --check prints when it finds no errors.
        QCOMPARE(runTool(u"qpdf"_s, {u"--check"_s, p.pdf()}, &code)
                     .contains(u"No syntax or stream encoding errors"_s),
                 true);

        // Fonts embedded, small.
        const QString fonts = runTool(u"pdffonts"_s, {p.pdf()}, &code);
        QCOMPARE(code, 0);
        // pdffonts prints two header lines before its table; mid(2) skips them.
        const QStringList fontLines = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fontLines.isEmpty());
        // Each font row must carry " yes " in one of pdffonts' flag columns.
        for (const QString& line : fontLines)
            QVERIFY2(line.contains(u" yes "_s), qPrintable(line));
        // The contract must stay under 150 KiB.
        QVERIFY2(QFileInfo(p.pdf()).size() < 150 * 1024,
                 qPrintable(QString::number(QFileInfo(p.pdf()).size())));
    }

    // A contract of today: contact data, both representatives, divers, text form and the receipt
    // page; none of the superseded wording.
    void currentContractText() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        Printing p;
        MapWizardFields pages;
        ContractRecord record;
        fillTexts(pages, record, everyText(), everySlot());
        // Divers, text form and the "ohne Angabe" option, the choices the comparisons below trace.
        pages.page(2).setState(u"optD"_s, 1);
        pages.page(3).setState(u"optFormText"_s, 1);
        pages.page(5).setState(u"optX"_s, 1);
        record.AntragDaten[5].clear(); // "ohne Angabe" leaves the trainer's line empty
        const FdfValues values = printValues(pages, record);
        // Each state key maps to the on state that replaces its template default: genus_m gives
        // genus_d, VFPapier gives VFText, Ausbild_Gen_m gives Ausbild_Gen_x.
        QCOMPARE(values.value(u"genus_m"_s), u"genus_d"_s);
        QCOMPARE(values.value(u"VFPapier"_s), u"VFText"_s);
        QCOMPARE(values.value(u"Ausbild_Gen_m"_s), u"Ausbild_Gen_x"_s);
        QVERIFY(p.print(pages, record));
        int code = -1;
        const QString text =
            collapsed(runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, p.pdf(), u"-"_s}, &code));
        QCOMPARE(code, 0);
        // Filled values and current wording the contract must show.
        for (const QString& shownText :
             {u"yilmaz.sahin@example.de"_s, u"divers"_s, u"elektronisch in Textform"_s, s("Nguyễn Thị Lan"),
              s("Nguyễn Văn Minh"), u"Empfangsbestätigung"_s,
              u"Gesetzliche Vertreterin / gesetzlicher Vertreter 2 (Elternteil, Vormund)"_s,
              u"Vertrag und die Empfangsbestätigungen bis zum Ablauf von drei Jahren"_s})
            QVERIFY2(text.contains(shownText), qPrintable(shownText));
        // Wording the contract must no longer contain.
        for (const QString& gone : {u"Vater / Vormund"_s, u"bedürfen der Schriftform"_s, u"Bundesagnetur"_s,
                                    u"unterschriebene Ausfertigung"_s})
            QVERIFY2(!text.contains(gone), qPrintable(gone));
    }

    // The longest value a real contract brings into each field stays whole inside its box (how
    // a value shrinks and wraps is tested on the form itself).
    void longestValuesWhole() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        Printing p;
        MapWizardFields pages;
        ContractRecord record;
        // The longest values, printed on lemo07e, the form with the place-of-birth field.
        fillTexts(pages, record, longestTexts(), longestSlots());
        QVERIFY(p.print(pages, record, u"ruva"_s));
        QCOMPARE(p.sink.messages, QList<RecordedMessage>{});

        // What each field must show, as qpdf reads it from the form data written beside.
        QMap<QString, QString> values;
        // Only string values are texts; name values are button states and are skipped.
        for (QPDFObjectHandle field :
             fdfCatalogue(readBytes(p.fdf())).getKey("/FDF").getKey("/Fields").aitems())
            if (field.getKey("/V").isString())
                values.insert(QString::fromStdString(field.getKey("/T").getUTF8Value()),
                              QString::fromStdString(field.getKey("/V").getUTF8Value()));
        // Word boxes of the finished contract.
        const QList<Word> words = wordsOf(p.pdf());
        int checked = 0;
        // The form copy's widget rectangles locate where each value lands on the contract's pages.
        for (const Widget& field : formWidgets(p.formCopy())) {
            if (!field.onState.isEmpty())
                continue;
            // An empty value here means the field is missing from the FDF, which the check below
            // reports.
            const QString value = shown(values.value(field.field));
            QVERIFY2(!value.isEmpty(), qPrintable(field.field));
            const QList<Word> inside = wordsIn(words, field.page, field.rect);
            QString found;
            for (const Word& w : inside)
                found += w.text;
            // Compared without whitespace, since a value may wrap inside its box.
            QVERIFY2(withoutSpace(found) == withoutSpace(value),
                     qPrintable(field.field + u": "_s + found + u" / "_s + value));
            // Readable: no glyph smaller than the smallest size allows.
            for (const Word& w : inside)
                QVERIFY2(w.box.height() >= 5, qPrintable(field.field + u": "_s + w.text));
            ++checked;
        }
        // One check per text widget, the same count as the text placeholders in everyValueArrives.
        QCOMPARE(checked, 86);
        // The e-mail address has the width it needs: one line.
        const QString text = collapsed(runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, p.pdf(), u"-"_s}));
        // Broken over two lines, the address would come out with a space in it after collapsing,
        // and this search would fail.
        QVERIFY(text.contains(u"ausbildung@baeckerei-konditorei-sonnenschein.de"_s));
    }

    // Every option chosen and every box checked shows its mark on the finished contract, and no
    // other button does; with nothing chosen the template's defaults are marked.
    void marksOnTheFinishedContract_data() {
        QTest::addColumn<bool>("choose");
        QTest::addColumn<Marks>("expected");
        // Every group and checked box with the on state chooseOptions and slot 5 should mark; the
        // even boxes are left out, so they must stay unmarked.
        QTest::newRow("chosen") << true
                                << Marks{{u"azubi_geschlecht"_s, u"genus_w"_s},
                                         {u"ausbildungsdauer"_s, u"dauer36"_s},
                                         {u"probezeit"_s, u"3monat"_s},
                                         {u"aerztliche_untersuchung"_s, u"arztNein"_s},
                                         {u"schulabschluss"_s, u"Schulab4"_s},
                                         {u"foerderung"_s, u"oeffJa"_s},
                                         {u"ausbilder_geschlecht"_s, u"Ausbild_Gen_w"_s},
                                         {u"oeffentlicher_dienst"_s, u"oeffDienst"_s},
                                         {u"staat_unbekannt"_s, u"staatunbekannt"_s},
                                         {u"berufsvorbereitung_1"_s, u"BVGB1"_s},
                                         {u"berufsvorbereitung_3"_s, u"BVGB3"_s},
                                         {u"berufsvorbereitung_5"_s, u"BVGB5"_s},
                                         {u"berufsvorbereitung_7"_s, u"BVGB7"_s},
                                         {u"vorausbildung_1"_s, u"VBA1"_s},
                                         {u"vorausbildung_3"_s, u"VBA3"_s},
                                         {u"foerderung_durch_1"_s, u"OEFOE1"_s},
                                         {u"foerderung_durch_3"_s, u"OEFOE3"_s},
                                         {u"vertragsform"_s, u"VFText"_s},
                                         {u"nachweis"_s, u"NWElektr"_s},
                                         {u"mobil_vereinbart"_s, u"MobilJa"_s},
                                         {u"anschlussvertrag"_s, u"AnschlussJa"_s}};
        // With nothing chosen, only groups whose template default is an on state are marked; boxes
        // and the trainer sex stay off.
        QTest::newRow("nothing chosen")
            << false
            << Marks{{u"azubi_geschlecht"_s, u"genus_m"_s}, {u"ausbildungsdauer"_s, u"dauer42"_s},
                     {u"probezeit"_s, u"4monat"_s},         {u"aerztliche_untersuchung"_s, u"arztJa"_s},
                     {u"schulabschluss"_s, u"Schulab1"_s},  {u"foerderung"_s, u"oeffKeine"_s},
                     {u"vertragsform"_s, u"VFPapier"_s},    {u"nachweis"_s, u"NWPapier"_s}};
    }
    void marksOnTheFinishedContract() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        QFETCH(bool, choose);
        QFETCH(Marks, expected);
        Printing p;
        MapWizardFields pages;
        ContractRecord record;
        if (choose) {
            chooseOptions(pages);
            // The trainer sex comes from record slot 5, not from the pages.
            record.AntragDaten[5] = u"Ausbild_Gen_w"_s;
        }
        QVERIFY(p.print(pages, record));
        QList<Widget> buttonWidgets = formWidgets(p.formCopy());
        // Only buttons remain; text widgets have an empty onState.
        buttonWidgets.removeIf([](const Widget& w) { return w.onState.isEmpty(); });
        QSet<int> pagesWithButtons;
        for (const Widget& w : buttonWidgets)
            pagesWithButtons.insert(w.page);
        // Only pages holding buttons are rendered.
        const QList<QImage> rendered = renderedPages(p.pdf(), pagesWithButtons);
        int buttons = 0;
        for (const Widget& w : buttonWidgets) {
            // A null image means pdftoppm failed for this page.
            QVERIFY(!rendered.at(w.page).isNull());
            ++buttons;
            // A field missing from expected gives an empty string, which never equals an on state,
            // so that button must be unmarked.
            const bool shouldBeMarked = expected.value(w.field) == w.onState;
            QVERIFY2(
                marked(rendered.at(w.page), w.rect) == shouldBeMarked,
                qPrintable(w.field + u' ' + w.onState + (shouldBeMarked ? u" unmarked"_s : u" marked"_s)));
        }
        // More buttons than expected marks, so some buttons were checked to be unmarked.
        QVERIFY(buttons > expected.size());
    }

    // A reader shows every page of both shipped forms with their printed text: not blank, not
    // cut to a part of the page.
    void emptyFormsRendered_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("lemo07") << u"lemo07.pdf"_s;
        QTest::newRow("lemo07e") << u"lemo07e.pdf"_s;
    }
    void emptyFormsRendered() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        QFETCH(QString, form);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(form);
        // Copied into a temporary folder, since renderedPages writes its PNGs beside the PDF.
        QVERIFY(QFile::copy(builtProgramFile(form), pdf));
        const QList<QImage> pages = renderedPages(pdf, {0, 1, 2, 3, 4, 5});
        for (int page = 0; page < pages.size(); ++page) {
            const QImage& image = pages.at(page);
            QVERIFY2(!image.isNull(), qPrintable(QString::number(page + 1)));
            // A4 at 144 dpi.
            QCOMPARE(image.size(), QSize(1190, 1684));
            int dark = 0;
            // Samples every third pixel in both directions and counts the dark ones.
            for (int y = 0; y < image.height(); y += 3)
                for (int x = 0; x < image.width(); x += 3)
                    dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            // More than 500 dark samples counts as a page with printed content.
            QVERIFY2(dark > 500, qPrintable(QString::number(page + 1) + u": "_s + QString::number(dark)));
        }
        // Words that must appear in the printed text of both forms.
        const QString text = collapsed(runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}));
        for (const QString& words : {u"Berufsausbildungsvertrag"_s, u"Antrag auf Eintragung"_s})
            QVERIFY2(text.contains(words), qPrintable(words));
    }

    void modeChoosesTheForm_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("form");
        QTest::newRow("empty") << QString() << u"lemo07.pdf"_s;
        QTest::newRow("ruva") << u"ruva"_s << u"lemo07e.pdf"_s;
        QTest::newRow("ruvaintern") << u"ruvaintern"_s << u"lemo07e.pdf"_s;
        QTest::newRow("intern") << u"intern"_s << u"lemo07.pdf"_s;
        // The mode match is case-sensitive: "Ruva" falls back to lemo07.
        QTest::newRow("other case") << u"Ruva"_s << u"lemo07.pdf"_s;
    }
    void modeChoosesTheForm() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        QFETCH(QString, mode);
        QFETCH(QString, form);
        Printing p;
        MapWizardFields pages;
        // A place of birth shows only on lemo07e, so finding it in the contract tells which form
        // was filled.
        pages.page(2).setText(u"txtAzubiGebO"_s, u"Gerabronn"_s);
        QVERIFY(p.print(pages, ContractRecord(), mode));
        QCOMPARE(p.sink.messages, QList<RecordedMessage>{});
        // The copy beside the form data always has the plain name.
        QCOMPARE(readBytes(p.formCopy()), readBytes(programFile(form)));
        const QString text = runTool(u"pdftotext"_s, {p.pdf(), u"-"_s});
        QCOMPARE(text.contains(u"Gerabronn"_s), form == u"lemo07e.pdf"_s);
        QCOMPARE(text.contains(u"Geburtsort"_s), form == u"lemo07e.pdf"_s);
    }

    // The template's defaults when the pages hold nothing: every state as designed, boxes off.
    void emptyPagesKeepTheDefaults() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        Printing p;
        MapWizardFields pages;
        QVERIFY(p.print(pages, ContractRecord()));
        const QByteArray fdf = readBytes(p.fdf());
        // Each default on state is written as a PDF name with its slash.
        for (const char* state : {"/genus_m", "/dauer42", "/4monat", "/arztJa", "/Schulab1", "/oeffKeine",
                                  "/VFPapier", "/NWPapier"})
            QVERIFY2(fdf.contains(state), state);
        // The empty trainer sex slot and every unchecked box become the valid off state: the
        // application's 3 + 7 + 4 + 3, mobile training, collective agreement, follow-on contract and
        // dual study.
        QCOMPARE(fdf.count("/Off"), 1 + 3 + 7 + 4 + 3 + 4);
        // Together with the count above, checks that empty slots and unchecked boxes became /Off
        // and not a bare slash.
        QVERIFY(!fdf.contains("/ "));
        QCOMPARE(
            runTool(u"qpdf"_s, {u"--check"_s, p.pdf()}).contains(u"No syntax or stream encoding errors"_s),
            true);
    }
};

// QTEST_MAIN creates the application object; rendering and checks run through external tools.
QTEST_MAIN(tst_PrintOut)
#include "tst_PrintOut.moc"
