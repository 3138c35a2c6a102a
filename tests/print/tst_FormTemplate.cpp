// The shipped form-data template and PDF forms fit each other and the print-out's rows: every key
// exactly once where it belongs, every field in the forms with the states the rows write.
#include "support/FdfCatalogue.h"
#include "support/TestSupport.h"

#include "print/PrintTable.h"

#include <qpdf/QPDF.hh>

#include <QFile>
#include <QSet>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// One placeholder of the FDF template: the form field name from /T, the key it holds from /V, and
// whether /V was a PDF name (a button state) rather than a string (a text).
struct TemplateField {
    QString name;
    QString value;
    bool state;
};

// Raw bytes of lemo07.fdf as builtProgramFile finds it; some tests search these bytes directly as
// text instead of parsing them.
QByteArray templateBytes() {
    return readBytes(builtProgramFile(u"lemo07.fdf"_s));
}

QPDFObjectHandle templateCatalogue() {
    return fdfCatalogue(templateBytes());
}

// Walks /FDF /Fields in template order; substr(1) strips the leading slash from a name value, so
// /genus_m becomes genus_m and name and string keys compare alike.
QList<TemplateField> templateFields() {
    QList<TemplateField> fields;
    for (QPDFObjectHandle field : templateCatalogue().getKey("/FDF").getKey("/Fields").aitems()) {
        QPDFObjectHandle v = field.getKey("/V");
        fields.append({QString::fromStdString(field.getKey("/T").getUTF8Value()),
                       QString::fromStdString(v.isName() ? v.getName().substr(1) : v.getUTF8Value()),
                       v.isName()});
    }
    return fields;
}

// The field's /FT name without its slash, and the union of the appearance state names of the field
// and all its kids.
struct FormFieldInfo {
    QString type; // Tx, Btn
    QSet<QString> states;
};

// The form's fields with their type and the appearance states of their widgets.
QMap<QString, FormFieldInfo> formFields(const QString& form) {
    QPDF pdf;
    pdf.processFile(QFile::encodeName(builtProgramFile(form)).constData());
    QMap<QString, FormFieldInfo> fields;
    for (QPDFObjectHandle field : pdf.getRoot().getKey("/AcroForm").getKey("/Fields").aitems()) {
        FormFieldInfo info;
        info.type = QString::fromStdString(field.getKey("/FT").getName().substr(1));
        // The field dictionary is checked as a widget too, because a field with a single widget is
        // one merged dictionary; /Kids adds the widgets of a group.
        QList<QPDFObjectHandle> widgets{field};
        if (field.getKey("/Kids").isArray())
            for (QPDFObjectHandle kid : field.getKey("/Kids").aitems())
                widgets.append(kid);
        for (QPDFObjectHandle widget : widgets) {
            // A widget without /AP yields a null handle, which the isDictionary test skips, so
            // such a widget adds no states.
            QPDFObjectHandle normal = widget.getKey("/AP").isDictionary() ? widget.getKey("/AP").getKey("/N")
                                                                          : QPDFObjectHandle::newNull();
            if (normal.isDictionary())
                for (const std::string& key : normal.getKeys())
                    info.states.insert(QString::fromStdString(key.substr(1)));
        }
        // Fields are keyed by /T, so a repeated name keeps only the last entry.
        fields.insert(QString::fromStdString(field.getKey("/T").getUTF8Value()), info);
    }
    return fields;
}

// Keys of all print rows as a set; rows sharing a key count once.
QSet<QString> keys() {
    QSet<QString> all;
    for (const PrintRow& row : printRows())
        all.insert(row.key);
    return all;
}

} // namespace

class tst_FormTemplate : public QObject {
    Q_OBJECT

private slots:
    // Checks the byte shape: header, trailer, only CRLF line ends (each \n has a \r before it),
    // only 7-bit bytes, and /F naming the form to fill.
    void plainAsciiFdf() {
        const QByteArray fdf = templateBytes();
        QVERIFY(fdf.startsWith("%FDF-1.2\r\n"));
        QVERIFY(fdf.endsWith("%%EOF\r\n"));
        QCOMPARE(fdf.count("\n"), fdf.count("\r\n"));
        for (const char c : fdf)
            QVERIFY(static_cast<unsigned char>(c) < 0x80);
        QCOMPARE(QString::fromStdString(templateCatalogue().getKey("/FDF").getKey("/F").getUTF8Value()),
                 u"lemo07.pdf"_s);
    }

    // Each key stands once, as a whole value, and nowhere else in any letter case.
    void everyKeyOnceWhereItBelongs() {
        // Latin-1 maps each byte to one character, so the text searches below see the raw file.
        const QString text = QString::fromLatin1(templateBytes());
        const QList<TemplateField> fields = templateFields();
        QSet<QString> valued;
        for (const TemplateField& field : fields)
            valued.insert(field.value);
        for (const QString& key : keys()) {
            QVERIFY2(valued.contains(key), qPrintable(key));
            // Counted case-insensitively over the whole file, so the key also showing inside a
            // field name or anywhere else fails here.
            QCOMPARE(text.count(key, Qt::CaseInsensitive), 1);
        }
        for (const PrintRow& row : printRows()) {
            // State rows and the trainer sex key are written as PDF names, the others as strings;
            // key X must appear as "/V /X >>" or "/V (X) >>".
            const bool asName = row.kind != PrintKind::Value || row.key == u"Ausbild_Gen_m"_s;
            const QString placed = asName ? u"/V /"_s + row.key + u" >>"_s : u"/V ("_s + row.key + u") >>"_s;
            QVERIFY2(text.contains(placed), qPrintable(placed));
        }
        // No other text: every field is filled by a key, no field name holds one.
        QCOMPARE(valued, keys());
        for (const TemplateField& field : fields)
            for (const QString& key : keys())
                QVERIFY2(!field.name.contains(key, Qt::CaseInsensitive),
                         qPrintable(field.name + u" / "_s + key));
    }

    void formsCarryTheFields_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("absent");
        // lemo07.pdf has no place-of-birth field; lemo07e.pdf has every template field.
        QTest::newRow("lemo07") << u"lemo07.pdf"_s << QStringList{u"azubi_geburtsort"_s};
        QTest::newRow("lemo07e") << u"lemo07e.pdf"_s << QStringList{};
    }
    void formsCarryTheFields() {
        QFETCH(QString, form);
        QFETCH(QStringList, absent);
        const QMap<QString, FormFieldInfo> fields = formFields(form);
        QMap<QString, QString> fieldOfKey;
        for (const TemplateField& field : templateFields()) {
            // Recorded before the absent check, so the state lookup below finds every key.
            fieldOfKey.insert(field.value, field.name);
            if (absent.contains(field.name)) {
                QVERIFY(!fields.contains(field.name));
                continue;
            }
            QVERIFY2(fields.contains(field.name), qPrintable(field.name));
            const FormFieldInfo& info = fields.value(field.name);
            QCOMPARE(info.type, field.state ? u"Btn"_s : u"Tx"_s);
            if (field.state) // the template's state is an on state with the Off state beside it
                QCOMPARE(info.states, (QSet<QString>{field.value, u"Off"_s}) | info.states);
        }
        // Each template field is found once, so this ties the form's field count to the template's
        // and rules out extra fields.
        QCOMPARE(fields.size() + absent.size(), templateFields().size());
        // Every state a row can write is one of its group's buttons.
        for (const PrintRow& row : printRows())
            if (row.kind == PrintKind::State)
                QVERIFY2(fields.value(fieldOfKey.value(row.key)).states.contains(row.state),
                         qPrintable(row.state));
        // The trainer sex group must hold exactly its four on states and Off.
        QCOMPARE(fields.value(u"ausbilder_geschlecht"_s).states,
                 (QSet<QString>{u"Ausbild_Gen_m"_s, u"Ausbild_Gen_w"_s, u"Ausbild_Gen_d"_s,
                                u"Ausbild_Gen_x"_s, u"Off"_s}));
    }
};

// No GUI is needed, since the test only reads and parses files.
QTEST_GUILESS_MAIN(tst_FormTemplate)
#include "tst_FormTemplate.moc"
