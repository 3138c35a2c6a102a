// The look's colours measured as the accessibility guidelines do: every text at least 4.5:1
// against what it stands on, every field frame and focus frame at least 3:1; and the ratio
// itself against known values.
#include "ui/shell/Look.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPalette>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;

namespace {
// The look's colour constants are plain character strings; this parses one through QColor's name
// parsing, and a string it cannot parse gives an invalid colour.
QColor named(const char* name) {
    return QColor(QString::fromLatin1(name));
}
} // namespace

class tst_Look : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every test function, so a widget built later takes the look's application
    // palette. The cast relies on QTEST_MAIN having created a QApplication.
    void initTestCase() { applyLook(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    // Expected ratios follow the guidelines' formula (L1 + 0.05) / (L2 + 0.05) on relative
    // luminance. White is 1 and black 0, so 1.05 / 0.05 = 21. Pure red is 0.2126, so 1.05 / 0.2626
    // ≈ 4.0. Grey 0x77 linearises to about 0.1845, so 1.05 / 0.2345 ≈ 4.48. The swapped row shows
    // the lighter colour is always taken as the numerator.
    void ratioOfKnownPairs_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56) << 1.0;
        QTest::newRow("grey 777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(0x77, 0x77, 0x77) << 4.48;
        QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    }
    void ratioOfKnownPairs() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // A tolerance of 0.01 lets the two-decimal expected values match the unrounded result. On
        // failure the actual ratio is printed.
        QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
    }

    // Each row pairs a foreground with what it stands on. Text needs 4.5 and frames 3.0. The
    // weekend colour and the hot button's fill are given as literal colours, not named constants.
    void pairsReachTheirMinimum_data() {
        using namespace colour;
        QTest::addColumn<QColor>("front");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<double>("minimum");
        const double text = 4.5;
        const double frame = 3.0;
        QTest::newRow("text on the page") << named(kText) << named(kWindow) << text;
        QTest::newRow("text in a field") << named(kText) << named(kField) << text;
        QTest::newRow("text in an empty mandatory field") << named(kText) << named(kMandatoryFill) << text;
        QTest::newRow("text in a faulty field") << named(kText) << named(kInvalidFill) << text;
        QTest::newRow("text in a read-only field") << named(kText) << named(kReadOnlyFill) << text;
        QTest::newRow("titles and headings") << named(kTitle) << named(kWindow) << text;
        QTest::newRow("page marker") << named(kMutedText) << named(kWindow) << text;
        QTest::newRow("placeholder in a field") << named(kMutedText) << named(kField) << text;
        QTest::newRow("placeholder in an empty mandatory field")
            << named(kMutedText) << named(kMandatoryFill) << text;
        QTest::newRow("red words") << named(kWarningText) << named(kWindow) << text;
        QTest::newRow("disabled text") << named(kDisabledText) << named(kDisabledFill) << text;
        QTest::newRow("selected calendar day") << named(kField) << named(kFocusFrame) << text;
        QTest::newRow("calendar day of another month") << named(kMutedText) << named(kField) << text;
        QTest::newRow("calendar weekend") << QColor(0xB0, 0x3A, 0x2E) << named(kField) << text;
        QTest::newRow("field frame on the page") << named(kFieldBorder) << named(kWindow) << frame;
        QTest::newRow("field frame against the field") << named(kFieldBorder) << named(kField) << frame;
        QTest::newRow("mandatory frame on the page") << named(kMandatoryFrame) << named(kWindow) << frame;
        QTest::newRow("mandatory frame against its fill")
            << named(kMandatoryFrame) << named(kMandatoryFill) << frame;
        QTest::newRow("faulty field's frame on the page") << named(kInvalidFrame) << named(kWindow) << frame;
        QTest::newRow("focus frame on the page") << named(kFocusFrame) << named(kWindow) << frame;
        QTest::newRow("focus frame in a field") << named(kFocusFrame) << named(kField) << frame;
        QTest::newRow("focus frame on a hot button") << named(kFocusFrame) << QColor(255, 255, 128) << frame;
    }
    void pairsReachTheirMinimum() {
        QFETCH(QColor, front);
        QFETCH(QColor, back);
        QFETCH(double, minimum);
        const double ratio = contrastRatio(front, back);
        // The message names both colours as #rrggbb with the ratio to two decimals, so a failing
        // row shows how far it fell short.
        QVERIFY2(ratio >= minimum,
                 qPrintable(u"%1 on %2: %3"_s.arg(front.name(), back.name()).arg(ratio, 0, 'f', 2)));
    }

    // What the toolkit draws from the palette: the placeholder and disabled texts.
    void paletteCarriesTheColours() {
        // A fresh line edit takes the application palette set in initTestCase. That palette must
        // carry the muted and disabled colours, since the toolkit draws placeholder and disabled
        // text from it.
        QLineEdit edit;
        QCOMPARE(edit.palette().color(QPalette::PlaceholderText), named(colour::kMutedText));
        QCOMPARE(edit.palette().color(QPalette::Disabled, QPalette::Text), named(colour::kDisabledText));
    }
};

// QTEST_MAIN creates a QApplication because widget headers are included, which initTestCase's cast
// depends on.
QTEST_MAIN(tst_Look)
#include "tst_Look.moc"
