/*
 * Reduces a picture to an indexed palette of its most frequent colours and writes indexed pictures
 * as single-image GIF files with giflib. toPalette counts each colour, keeps the commonest ones
 * and maps every pixel onto that table; saveGif accepts only such Indexed8 pictures, so
 * toPalette's output is the form it takes. saveGif returns an empty string on success and
 * otherwise an error text naming the failed step. Once the file is open, it is always closed, even
 * after a failed step.
 */
#include "GifWriter.h"

#include <algorithm>
#include <gif_lib.h>
#include <memory>
#include <QFile>
#include <QHash>
#include <utility>
#include <vector>

namespace gfxgen {

namespace {

// Smallest bit count, at least 1, whose power of two holds all colours: 5 colours give 3 bits (8
// entries), and 1 or 2 colours give 1 bit.
int bitsFor(qsizetype colours) {
    int bits = 1;
    while ((qsizetype(1) << bits) < colours)
        ++bits;
    return bits;
}

// Pairs the step that failed with giflib's message for the error code.
QString gifError(const char* step, int code) {
    return QStringLiteral("%1: %2").arg(QLatin1StringView(step), QLatin1StringView(GifErrorString(code)));
}

} // namespace

// Colours are counted on an RGB32 copy, so any alpha in the input is dropped before counting.
QImage toPalette(const QImage& image, int maxColours) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qsizetype> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xFF000000u];
    }
    std::vector<std::pair<qsizetype, QRgb>> byCount;
    byCount.reserve(size_t(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.emplace_back(it.value(), it.key());
    // Most frequent first; equal counts by colour value, so the output does not depend on hashing.
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> table;
    // Keeps at most maxColours entries, taken from the front of the sorted list, so rarer colours
    // are left out of the table.
    for (size_t i = 0; i < byCount.size() && table.size() < maxColours; ++i)
        table.append(byCount[i].second);
    // Pixels whose colour did not make the table get a table colour by threshold dithering,
    // without error diffusion.
    return rgb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

QString saveGif(const QImage& indexed, const QString& path) {
    // A GIF colour table holds 1 to 256 entries, so any other format or palette size is refused
    // before a file is created.
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() < 1 || indexed.colorCount() > 256)
        return QStringLiteral("not an indexed picture");
    const int width = indexed.width();
    const int height = indexed.height();

    // The colour table of a GIF has a power-of-two size; unused entries stay black.
    const int bits = bitsFor(indexed.colorCount());
    // The unique_ptr frees the colour map on every return, including the early ones below.
    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(GifMakeMapObject(1 << bits, nullptr),
                                                                     &GifFreeMapObject);
    if (!map)
        return QStringLiteral("out of memory");
    for (int i = 0; i < (1 << bits); ++i) {
        // Entries past the picture's own colours are padded with black to fill the power-of-two
        // table.
        const QRgb c = i < indexed.colorCount() ? indexed.color(i) : 0;
        map->Colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }

    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return gifError("open", error);
    // Selects the GIF89 header.
    EGifSetGifVersion(gif, true);
    QString failure;
    // The steps must run in this order: screen descriptor with the global colour map, then one
    // image descriptor covering the whole screen without a local map, then every line top to
    // bottom; the first failure stops the rest.
    if (EGifPutScreenDesc(gif, width, height, bits, 0, map.get()) == GIF_ERROR)
        failure = gifError("screen descriptor", gif->Error);
    else if (EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_ERROR)
        failure = gifError("image descriptor", gif->Error);
    else
        for (int y = 0; y < height && failure.isEmpty(); ++y) {
            // giflib takes a non-const line; hand it a copy.
            std::vector<GifPixelType> line(indexed.constScanLine(y), indexed.constScanLine(y) + width);
            if (EGifPutLine(gif, line.data(), width) == GIF_ERROR)
                failure = gifError("pixel data", gif->Error);
        }
    // Closing runs even after a failure so giflib releases the handle; a close error is reported
    // only when no earlier step failed.
    if (EGifCloseFile(gif, &error) == GIF_ERROR && failure.isEmpty())
        failure = gifError("close", error);
    return failure;
}

} // namespace gfxgen
