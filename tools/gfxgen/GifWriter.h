#pragma once
// GIF output (Qt reads GIF but cannot write it).
#include <QImage>
#include <QString>

namespace gfxgen {

// Reduces a picture to at most maxColours colours: its most frequent colours form the palette
// and every pixel takes the nearest of them. Suits the calm, mostly flat pictures painted here.
QImage toPalette(const QImage& image, int maxColours);

// Writes an indexed picture as GIF89a with its own colour table. Returns an empty text on
// success, otherwise what went wrong.
QString saveGif(const QImage& indexed, const QString& path);

} // namespace gfxgen
