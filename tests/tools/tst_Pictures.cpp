// The pictures painted into the built program folder at build time: every file the program
// loads is there, readable, of the size the windows expect, not blank, and its text legible.
#include "refdata/Paths.h"
#include "refdata/Settings.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <cmath>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;

namespace {

QString gfx(const QString& relative) {
    return test::builtProgramFile(QStringLiteral("gfx/") + relative);
}

// Relative luminance as used for contrast ratios (sRGB, linearised).
double luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QImage load(const QString& path, QByteArray* format = nullptr) {
    QImageReader reader(path);
    if (format)
        *format = reader.format(); // the format is known only before reading
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

int distinctColours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

double opaqueShare(const QImage& image) {
    qsizetype opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) >= 128;
    return double(opaque) / (double(image.width()) * image.height());
}

// Share of pixels whose colour or opacity differs noticeably between two pictures of one size.
double changedShare(const QImage& a, const QImage& b) {
    qsizetype changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                          std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
            changed += d > 24;
        }
    return double(changed) / (double(a.width()) * a.height());
}

struct Button {
    const char* id;
    const char* caption;
    bool menu;
};

// Every button face the windows use, with the caption it must show.
const Button kButtons[] = {
    {"start", "Neuer Vertrag", true},
    {"laden", "Vertrag laden", true},
    {"drucken", "Vertrag drucken", true},
    {"aktualisieren", "Aktualisieren", true},
    {"hilfe", "Hilfe", true},
    {"beenden", "Beenden", true},
    {"weiter", "Weiter", false},
    {"zurueck", "Zurück", false},
    {"ok", "OK", false},
    {"vorlageladen", "Vorlage laden", false},
    {"vorlagespeichern", "Vorlage speichern", false},
    {"speichern", "Vertrag speichern", false},
    {"entwurfspeichern", "Speichern", false},
    {"erstellen", "Vertrag erstellen", false},
    {"neu", "Neu", false},
    {"pdfoeffnen", "PDF öffnen", false},
    {"ordneroeffnen", "Ordner öffnen", false},
    {"aendern", "Eingaben ändern", false},
    {"trotzdemweiter", "Trotzdem weiter", false},
};

constexpr QSize kMenuButton(440, 88);
constexpr QSize kTextButton(320, 72);

} // namespace

class tst_Pictures : public QObject {
    Q_OBJECT

    QStringList variants_;

private slots:
    void initTestCase();
    void picture_data();
    void picture();
    void buttonCaption_data();
    void buttonCaption();
    void contactBackground_data();
    void contactBackground();
    void logo_data();
    void logo();
};

void tst_Pictures::initTestCase() {
    // The shipped settings name the variant the program loads; hwk is always generated.
    test::RecordingSink sink;
    setProgramFolder(QStringLiteral(LEMO_BUILT_PROGRAM_FOLDER));
    Settings s;
    iniLa(s);
    setProgramFolder(QString());
    QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.texts().join(u'\n')));
    QVERIFY(!s.pictureVariant.isEmpty());
    variants_ = {u"hwk"_s};
    if (!variants_.contains(s.pictureVariant))
        variants_.append(s.pictureVariant);
}

void tst_Pictures::picture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparentCorners");

    for (const QString& v : std::as_const(variants_)) {
        const QString logo = u"logo-%1.jpg"_s.arg(v);
        const QString background = u"background-ansprechpartner-%1.gif"_s.arg(v);
        QTest::newRow(qPrintable(logo)) << logo << QByteArray("jpeg") << QSize(720, 240) << false;
        QTest::newRow(qPrintable(background)) << background << QByteArray("gif") << QSize(520, 200) << false;
    }
    for (const Button& b : kButtons)
        for (const char* suffix : {"", "-hot"}) {
            const QString file =
                u"buttons/%1%2.png"_s.arg(QLatin1StringView(b.id), QLatin1StringView(suffix));
            QTest::newRow(qPrintable(file))
                << file << QByteArray("png") << (b.menu ? kMenuButton : kTextButton) << true;
        }
    QTest::newRow("kalender") << u"kalender.png"_s << QByteArray("png") << QSize(40, 40) << true;
    QTest::newRow("hinweis") << u"hinweis.png"_s << QByteArray("png") << QSize(40, 40) << true;
    QTest::newRow("unterschrift") << u"unterschrift.png"_s << QByteArray("png") << QSize(80, 32) << true;
    QTest::newRow("schliessen") << u"schliessen.png"_s << QByteArray("png") << QSize(36, 36) << true;
    QTest::newRow("schliessen-hot") << u"schliessen-hot.png"_s << QByteArray("png") << QSize(36, 36) << true;
    QTest::newRow("lemo") << u"lemo.png"_s << QByteArray("png") << QSize(64, 64) << true;
}

void tst_Pictures::picture() {
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(bool, transparentCorners);

    const QString path = gfx(file);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QByteArray read;
    const QImage image = load(path, &read);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(read, format);
    QCOMPARE(image.size(), size);

    // More than a handful of colours: drawn and smoothed, not an empty or flat-filled picture.
    QVERIFY2(distinctColours(image) > 5, qPrintable(QString::number(distinctColours(image))));
    QVERIFY(opaqueShare(image) > 0.05);
    if (transparentCorners) {
        // Symbols and rounded faces sit on whatever window they are shown in.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
    }
    if (file.endsWith(u"-hot.png"_s)) {
        const QImage normal = load(gfx(QString(file).replace(u"-hot.png"_s, u".png"_s)));
        QCOMPARE(normal.size(), image.size());
        QVERIFY2(changedShare(normal, image) > 0.05, "the highlighted state must be clearly visible");
    }
}

void tst_Pictures::buttonCaption_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    for (const Button& b : kButtons)
        for (const char* suffix : {"", "-hot"}) {
            const QString file =
                u"buttons/%1%2.png"_s.arg(QLatin1StringView(b.id), QLatin1StringView(suffix));
            QTest::newRow(qPrintable(file)) << file << QString::fromUtf8(b.caption);
        }
}

// The caption is drawn into the face: in the middle band there are enough pixels that stand out
// from the face with legible contrast, and none of them touches the edges (a caption too long
// for its face would run into the border).
void tst_Pictures::buttonCaption() {
    QFETCH(QString, file);
    QFETCH(QString, caption);
    const QImage image = load(gfx(file));
    QVERIFY(!image.isNull());

    const int top = image.height() * 3 / 10;
    const int bottom = image.height() * 7 / 10;
    const int inner = image.width() * 2 / 100;
    QList<double> band;
    for (int y = top; y < bottom; ++y)
        for (int x = inner; x < image.width() - inner; ++x) {
            QCOMPARE(qAlpha(image.pixel(x, y)), 255);
            band.append(luminance(image.pixel(x, y)));
        }
    std::sort(band.begin(), band.end());
    const double face = band.at(band.size() / 2);

    int marked = 0;
    int left = image.width();
    int right = -1;
    qint64 columnSum = 0;
    double strongest = face;
    for (int y = top; y < bottom; ++y)
        for (int x = inner; x < image.width() - inner; ++x) {
            const double l = luminance(image.pixel(x, y));
            if (contrast(l, face) < 2.0)
                continue;
            ++marked;
            columnSum += x;
            left = std::min(left, x);
            right = std::max(right, x);
            if (contrast(l, face) > contrast(strongest, face))
                strongest = l;
        }
    const int letters = int(caption.size() - caption.count(u' '));
    QVERIFY2(marked >= 60 * letters, qPrintable(u"%1 text pixels"_s.arg(marked)));
    QVERIFY2(contrast(strongest, face) >= 4.5, qPrintable(QString::number(contrast(strongest, face))));
    const int margin = image.width() * 4 / 100;
    QVERIFY2(left >= margin && right < image.width() - margin,
             qPrintable(u"text from %1 to %2"_s.arg(left).arg(right)));
    // Roughly centred: the marks' centre of mass lies near the middle (a small arrow shifts it a little).
    const qint64 middle = columnSum / marked;
    QVERIFY2(std::abs(middle - image.width() / 2) < image.width() / 10, qPrintable(QString::number(middle)));
}

void tst_Pictures::contactBackground_data() {
    QTest::addColumn<QString>("variant");
    for (const QString& v : std::as_const(variants_))
        QTest::newRow(qPrintable(v)) << v;
}

// The contact names are black text on this picture: a GIF with a small palette, all of whose
// colours leave black text readable.
void tst_Pictures::contactBackground() {
    QFETCH(QString, variant);
    const QString path = gfx(u"background-ansprechpartner-%1.gif"_s.arg(variant));
    const QByteArray bytes = test::readBytes(path);
    QVERIFY(bytes.size() > 13);
    QCOMPARE(bytes.left(6), QByteArray("GIF89a"));
    const auto u8 = [&](int i) { return int(uchar(bytes.at(i))); };
    QCOMPARE(u8(6) | u8(7) << 8, 520);
    QCOMPARE(u8(8) | u8(9) << 8, 200);
    const int packed = u8(10);
    QVERIFY2(packed & 0x80, "global colour table expected");
    const int tableSize = 1 << ((packed & 7) + 1);
    QVERIFY2(tableSize <= 64, qPrintable(QString::number(tableSize)));

    QVERIFY(QImageReader::supportedImageFormats().contains("gif"));
    const QImage image = load(path);
    QCOMPARE(image.size(), QSize(520, 200));
    double darkest = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, luminance(image.pixel(x, y)));
    QVERIFY2(contrast(darkest, 0.0) >= 12, qPrintable(QString::number(contrast(darkest, 0.0))));
    // A soft gradient, not a flat fill.
    QVERIFY(distinctColours(image) >= 8);
}

void tst_Pictures::logo_data() {
    contactBackground_data();
}

// The logo carries its wording: dark type on a light ground in the name row (upper half) and in
// the subtitle row (lower part).
void tst_Pictures::logo() {
    QFETCH(QString, variant);
    const QImage image = load(gfx(u"logo-%1.jpg"_s.arg(variant)));
    QCOMPARE(image.size(), QSize(720, 240));
    QVERIFY(luminance(image.pixel(image.width() - 4, 4)) > 0.8);
    QVERIFY(luminance(image.pixel(4, image.height() - 4)) > 0.8);

    const auto darkPixels = [&](int top, int bottom, int left) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < image.width(); ++x)
                count += luminance(image.pixel(x, y)) < 0.15;
        return count;
    };
    // Right of the emblem, so only type counts.
    QVERIFY2(darkPixels(0, image.height() / 2, image.width() / 4) > 3000, "product name missing");
    QVERIFY2(darkPixels(image.height() * 3 / 4, image.height(), 0) > 1500, "subtitle missing");
}

QTEST_MAIN(tst_Pictures)
#include "tst_Pictures.moc"
