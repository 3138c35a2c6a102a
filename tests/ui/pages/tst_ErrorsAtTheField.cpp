// What a failed forward press tells at the fields, on the apprentice page's real widgets: the
// error window titled after the page, every named field marked (frame, tooltip, description)
// until it changes, the focus in the first named field after closing, a click on an entry
// leading to its field; and the mandatory marking that follows the fields' values.
#include "refdata/Clock.h"
#include "support/Gui.h"
#include "support/PageFixture.h"
#include "support/TestSupport.h"
#include "ui/controls/HoverButton.h"
#include "ui/pages/frm2_Azubi.h"
#include "ui/shell/Look.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmMeld1.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

struct Fixture : PageFixture<frm2_Azubi> {
    Fixture() : PageFixture(PageId::Azubi, {PageId::Betrieb, PageId::Vertrag1}) {
        shell.showPage(PageId::Azubi);
    }
    QLineEdit* edit(const QString& name) { return find<QLineEdit>(name); }
    frmMeld1& errors() { return shell.errors(); }
    // "Weiter" on the page as it is; the error window is shown.
    bool forwardFails() {
        press(page.forwardButton());
        return errors().isVisible();
    }
};

QString description(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The entries of the empty page (adult, as no birth date is given) with the field each names.
const struct {
    const char* field;
    const char* message;
} kEmptyPage[] = {
    {"txtAzubiName", "'Name' fehlt"},         {"txtAzubiVorname", "'Vorname' fehlt"},
    {"txtAzubiStr", "'Straße' fehlt"},        {"txtAzubiNr", "'Hausnr.' fehlt"},
    {"txtAzubiPLZ", "'PLZ' fehlt"},           {"txtAzubiOrt", "'Ort' fehlt"},
    {"txtAzubiGebD", "'Geburtsdatum' fehlt"},
};

} // namespace

class tst_ErrorsAtTheField : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyLook(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
    void init() { setToday(QDate(2026, 3, 15)); }
    void cleanup() { setToday({}); }

    void windowTitlesNameThePage() {
        Fixture f;
        QCOMPARE(f.shell.window().windowTitle(), u"LEMO – Seite 2 von 6: Auszubildende/r"_s);
        QVERIFY(f.forwardFails());
        QCOMPARE(f.errors().windowTitle(), u"Fehlende Angaben – Auszubildende/r"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(&f.errors())->role(), QAccessible::AlertMessage);
    }

    void forwardMarksEveryNamedField() {
        Fixture f;
        type(f.edit(u"txtAzubiEMail"_s), u"max@example.de"_s); // reachable: the telephone is not named
        QVERIFY(f.forwardFails());
        const QString alertText = description(&f.errors());
        for (const auto& [field, message] : kEmptyPage) {
            QLineEdit* box = f.edit(QLatin1String(field));
            const QString text = QString::fromUtf8(message);
            QVERIFY2(box->property("invalid").toBool(), field);
            // A field two checks fail (an empty postcode is also an invalid one) names both.
            QVERIFY2(box->toolTip().split(u'\n').contains(text), qPrintable(box->toolTip()));
            QVERIFY2(description(box).startsWith(u"Fehler: "_s) && description(box).contains(text),
                     qPrintable(description(box)));
            QVERIFY2(alertText.contains(text), message);
        }
        // The option frame is marked as a whole; its options carry the message for the reader.
        auto* gender = f.find<QGroupBox>(u"frameGenus"_s);
        QVERIFY(gender->property("invalid").toBool());
        QCOMPARE(description(f.need(u"optM"_s)).left(24), u"Fehler: 'Geschlecht' fehl"_s.left(24));
        // A field nothing was said about stays unmarked.
        QVERIFY(!f.edit(u"txtAzubiTel"_s)->property("invalid").toBool());
        QVERIFY(!description(f.edit(u"txtAzubiTel"_s)).contains(u"Fehler"_s));
    }

    // The mark, its tooltip and description go as soon as the field changes; the others stay.
    void markGoesWhenTheFieldChanges() {
        Fixture f;
        QLineEdit* name = f.edit(u"txtAzubiName"_s);
        const QString plainTip = name->toolTip();
        QVERIFY(f.forwardFails());
        type(name, u"Muster"_s);
        QVERIFY(!name->property("invalid").toBool());
        QCOMPARE(name->toolTip(), plainTip);
        QVERIFY(!description(name).contains(u"Fehler"_s));
        QVERIFY(f.edit(u"txtAzubiVorname"_s)->property("invalid").toBool());
        // The next press marks what is still wrong, and only that.
        f.enter({u"txtAzubiVorname=Max"_s, u"txtAzubiStr=Weg"_s, u"txtAzubiNr=1"_s, u"txtAzubiPLZ=01067"_s,
                 u"txtAzubiOrt=Dresden"_s, u"txtAzubiGebD=01.01.2000"_s, u"txtAzubiTel=0351 1"_s});
        QVERIFY(f.forwardFails());
        QCOMPARE(f.errors().entries(), QStringList{u"'Geschlecht' fehlt"_s});
        QVERIFY(!f.edit(u"txtAzubiOrt"_s)->property("invalid").toBool());
        QVERIFY(f.find<QGroupBox>(u"frameGenus"_s)->property("invalid").toBool());
        press(f.need<QAbstractButton>(u"optW"_s));
        QVERIFY(!f.find<QGroupBox>(u"frameGenus"_s)->property("invalid").toBool());
    }

    // OK, Return, Escape and the close mark put the focus into the first field the list names.
    void closingFocusesTheFirstNamedField_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << u"ok"_s;
        QTest::newRow("Return") << u"return"_s;
        QTest::newRow("Escape") << u"escape"_s;
    }
    void closingFocusesTheFirstNamedField() {
        QFETCH(QString, how);
        Fixture f;
        QVERIFY(f.activate());
        f.enter({u"txtAzubiName=Muster"_s, u"txtAzubiVorname=Max"_s});
        QVERIFY(f.forwardFails());
        QVERIFY(QTest::qWaitForWindowActive(&f.errors()));
        QTRY_VERIFY(f.errors().isAncestorOf(QApplication::focusWidget()));
        if (how == u"ok"_s)
            press(f.errors().okButton());
        else
            QTest::keyClick(QApplication::focusWidget(),
                            how == u"return"_s ? Qt::Key_Return : Qt::Key_Escape);
        QVERIFY(!f.errors().isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.edit(u"txtAzubiStr"_s)));
    }

    // A click on an entry closes the window and leads to its field.
    void clickOnAnEntryLeadsToItsField() {
        Fixture f;
        QVERIFY(f.activate());
        QVERIFY(f.forwardFails());
        auto* list = f.errors().findChild<QListWidget*>(u"lstFehler"_s);
        QVERIFY(list);
        QListWidgetItem* town = list->findItems(u"'Ort' fehlt"_s, Qt::MatchExactly).value(0);
        QVERIFY(town);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(town).center());
        QVERIFY(!f.errors().isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.edit(u"txtAzubiOrt"_s)));
        // Arrow down and Return choose an entry from the keyboard the same way.
        QVERIFY(f.forwardFails());
        QVERIFY(QTest::qWaitForWindowActive(&f.errors()));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.edit(u"txtAzubiVorname"_s)));
    }

    // A "*" after the caption, "Pflichtfeld" in the description and the red frame while empty.
    void mandatoryMarking_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("mandatory");
        QTest::newRow("name") << u"txtAzubiName"_s << u"lblAzubiName"_s << true;
        QTest::newRow("house number") << u"txtAzubiNr"_s << u"lblAzubiNr"_s << true;
        QTest::newRow("birth date") << u"txtAzubiGebD"_s << u"lblAzubiGebD"_s << true;
        QTest::newRow("phone") << u"txtAzubiTel"_s << u"lblAzubiTel"_s << false;
    }
    void mandatoryMarking() {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(bool, mandatory);
        Fixture f;
        QLineEdit* box = f.edit(field);
        auto* label = f.find<QLabel>(caption);
        QCOMPARE(label->text().endsWith(u" *"_s), mandatory);
        QVERIFY(!label->accessibleName().endsWith(u'*'));
        QCOMPARE(description(box).contains(u"Pflichtfeld"_s), mandatory);
        QCOMPARE(box->property("awaiting").toBool(), mandatory);
        type(box, u"1"_s);
        QVERIFY(!box->property("awaiting").toBool());
        // Still mandatory for assistive technology; only the red frame went.
        QCOMPARE(description(box).contains(u"Pflichtfeld"_s), mandatory);
        box->clear();
        QCOMPARE(box->property("awaiting").toBool(), mandatory);
    }

    void mandatoryNoteExplainsTheStar() {
        Fixture f;
        auto* note = f.find<QLabel>(u"lblPflicht"_s);
        QVERIFY(note);
        QVERIFY(note->text().startsWith(u"* Pflichtfeld"_s));
        auto* gender = f.find<QGroupBox>(u"frameGenus"_s);
        QCOMPARE(gender->title(), u"Geschlecht *"_s);
        QVERIFY(gender->property("awaiting").toBool());
        press(f.need<QAbstractButton>(u"optM"_s));
        QVERIFY(!gender->property("awaiting").toBool());
    }

    // The frames are drawn: the empty mandatory field's and the faulty field's frame reach 3:1
    // against the page, in the rendered pixels.
    void framesAreDrawn() {
        Fixture f;
        f.shell.window().resize(800, 570);
        f.shell.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.shell.window()));
        QLineEdit* name = f.edit(u"txtAzubiName"_s);
        const QColor page(QString::fromLatin1(colour::kWindow));
        const auto edgeColour = [](QWidget* w) { return w->grab().toImage().pixelColor(w->width() / 2, 0); };
        QVERIFY2(contrastRatio(edgeColour(name), page) >= 3.0, qPrintable(edgeColour(name).name()));
        QVERIFY(f.forwardFails());
        QVERIFY2(contrastRatio(edgeColour(name), page) >= 3.0, qPrintable(edgeColour(name).name()));
        type(name, u"Muster"_s);
        // Filled and correct: the plain frame, still 3:1.
        QVERIFY2(contrastRatio(edgeColour(name), QColor(Qt::white)) >= 3.0,
                 qPrintable(edgeColour(name).name()));
    }
};

QTEST_MAIN(tst_ErrorsAtTheField)
#include "tst_ErrorsAtTheField.moc"
