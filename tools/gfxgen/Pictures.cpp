/*
 * Paints each of the program's pictures with QPainter onto new images measured in kScale units, so
 * every picture except the contact background comes out at twice its display size. Each public
 * painter makes a canvas, calls prepare on its painter and draws with colours from colours().
 * Button faces are built from a gradient face, a caption area and an optional chevron. The logo
 * and both icons share one emblem drawn in proportion to its tile. Callers run captionPixelSize
 * over the whole button list first and pass its result to paintButton, so every button of a size
 * class gets one caption size.
 */
#include "Pictures.h"

#include "Colours.h"

#include <algorithm>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace gfxgen {

namespace {

// With kScale 2 this is 14 pixels in the picture, 7 at display size. It is the inset of the
// caption area from each side of a button face.
constexpr int kButtonPadding = 14 * kScale / 2;
// Width kept beside the caption for the chevron: 24 pixels in the picture, 12 at display size.
constexpr int kIconZone = 24 * kScale / 2;

// A new QImage holds undefined pixels, so the fill is needed. Whatever a picture leaves unpainted
// then stays see-through.
QImage transparentCanvas(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Render hints belong to the painter, so each picture calls this right after it creates its
// QPainter.
void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Only the rectangle's top and bottom edges matter: the colour changes from top to bottom and
// stays the same across any row.
QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// A rounded face whose border of the given width lies fully inside bounds.
void paintFace(QPainter& p, const QRectF& bounds, qreal radius, const QBrush& fill, const QColor& border,
               qreal borderWidth) {
    // A pen is centred on its path, so the path is moved in by half the border width. For bounds
    // 440 wide and a border of 2, the path runs from 1 to 439 and the stroke covers 0 to 440. The
    // radius shrinks by the same amount, so the outer edge keeps the requested radius.
    const qreal half = borderWidth / 2;
    const QRectF r = bounds.adjusted(half, half, -half, -half);
    QPainterPath path;
    path.addRoundedRect(r, radius - half, radius - half);
    p.setPen(QPen(border, borderWidth));
    p.setBrush(fill);
    p.drawPath(path);
}

// The caption without its "&" that marks the Alt letter.
QString shownCaption(const QString& caption) {
    // QString::remove changes the string in place, hence the copy. Every "&" is removed, not just
    // the first.
    return QString(caption).remove(u'&');
}

// Draws text with its capitals centred vertically on centreY; the letter after "&" is
// underlined, as the toolkit marks the letter that Alt presses.
void drawCentredText(QPainter& p, const QRectF& area, qreal centreY, const QString& text) {
    // The caption is centred across the area by the width of the text as shown. The baseline sits
    // half a cap height below centreY, so the middle of the capitals lands on centreY.
    const QFontMetricsF fm(p.font());
    const QString shown = shownCaption(text);
    const qreal width = fm.horizontalAdvance(shown);
    const qreal x = area.left() + (area.width() - width) / 2;
    const QPointF baseline(x, centreY + fm.capHeight() / 2);
    p.drawText(baseline, shown);
    // The index of the first "&" in the raw caption is also the index of the marked letter in the
    // shown text, once that "&" is gone. For "Vertrag &laden" it is 8, so the underline spans the
    // width of "l" after the width of "Vertrag ". If there is no "&", or it is the last character,
    // nothing is underlined.
    const qsizetype marked = text.indexOf(u'&');
    if (marked < 0 || marked + 1 >= text.size())
        return;
    const qreal from = x + fm.horizontalAdvance(shown.left(marked));
    const qreal to = from + fm.horizontalAdvance(shown.at(marked));
    // underlinePos is measured downward from the baseline.
    const qreal y = baseline.y() + fm.underlinePos();
    // Saves and restores the pen so the caller's text pen is unchanged after the underline.
    p.save();
    // The line width is at least one pixel, so the underline stays visible when the font reports a
    // thinner one.
    p.setPen(QPen(p.pen().color(), std::max<qreal>(1.0, fm.lineWidth())));
    p.drawLine(QPointF(from, y), QPointF(to, y));
    p.restore();
}

// An open "<" or ">" made of two strokes. Its tip points to the side given by forward, and it is
// depth wide, 0.62 of half its height, centred on centre.x. Round caps and joins soften the ends
// and the tip.
void drawChevron(QPainter& p, const QPointF& centre, qreal height, bool forward, const QColor& colour,
                 qreal width) {
    const qreal half = height / 2;
    const qreal depth = half * 0.62;
    const qreal dir = forward ? 1 : -1;
    QPainterPath path;
    path.moveTo(centre.x() - dir * depth / 2, centre.y() - half);
    path.lineTo(centre.x() + dir * depth / 2, centre.y());
    path.lineTo(centre.x() - dir * depth / 2, centre.y() + half);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The space for the caption. For a Menu face 440 wide, padding leaves 412; a Forward or Back icon
// takes 24 more from its own side, leaving 388.
QRectF captionArea(const QRectF& face, ButtonIcon icon) {
    QRectF area = face.adjusted(kButtonPadding, 0, -kButtonPadding, 0);
    if (icon == ButtonIcon::Forward)
        area.setRight(area.right() - kIconZone);
    else if (icon == ButtonIcon::Back)
        area.setLeft(area.left() + kIconZone);
    return area;
}

// The emblem: a contract sheet with a signature stroke on a petrol tile.
void paintEmblem(QPainter& p, const QRectF& tile) {
    // Every measure is a fraction of the tile width s, including heights, so the emblem scales to
    // any square tile, from the window icon to large desktop icons.
    const Colours& c = colours();
    const qreal s = tile.width();
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, c.primaryHotTop);
    fill.setColorAt(1, c.primaryBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(tile, s * 0.2, s * 0.2);

    // The sheet with a folded corner.
    const QRectF sheet(tile.left() + s * 0.25, tile.top() + s * 0.17, s * 0.44, s * 0.62);
    // The folded corner is cut from the page outline and then filled as a separate triangle in the
    // rule colour.
    const qreal fold = s * 0.13;
    QPainterPath page;
    page.moveTo(sheet.topLeft());
    page.lineTo(sheet.right() - fold, sheet.top());
    page.lineTo(sheet.right(), sheet.top() + fold);
    page.lineTo(sheet.bottomRight());
    page.lineTo(sheet.bottomLeft());
    page.closeSubpath();
    p.setBrush(c.paper);
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    corner.closeSubpath();
    p.setBrush(c.rule);
    p.drawPath(corner);

    // Text lines on the sheet.
    p.setPen(QPen(c.primaryTop, std::max<qreal>(1.5, s * 0.035), Qt::SolidLine, Qt::RoundCap));
    // Three lines at 0.18, 0.28 and 0.38 of s below the sheet top. The first line ends 0.16·s
    // short of the sheet's right edge, the others 0.07·s short. The pen is at least 1.5 pixels so
    // the lines survive on small tiles.
    const qreal left = sheet.left() + s * 0.07;
    for (int i = 0; i < 3; ++i) {
        const qreal y = sheet.top() + s * (0.18 + 0.1 * i);
        const qreal right = sheet.right() - s * (i == 0 ? 0.16 : 0.07);
        p.drawLine(QPointF(left, y), QPointF(right, y));
    }

    // The signature stroke, running off the sheet's lower right corner.
    QPainterPath sign;
    // The stroke ends at 0.8·s from the tile's left edge, beyond the sheet's right edge at 0.69·s,
    // so it crosses past the sheet.
    const qreal base = sheet.bottom() - s * 0.1;
    sign.moveTo(sheet.left() + s * 0.06, base);
    sign.cubicTo(sheet.left() + s * 0.14, base - s * 0.12, sheet.left() + s * 0.2, base + s * 0.02,
                 sheet.left() + s * 0.26, base - s * 0.05);
    sign.cubicTo(sheet.left() + s * 0.32, base - s * 0.11, sheet.left() + s * 0.36, base + s * 0.04,
                 tile.left() + s * 0.8, base - s * 0.06);
    p.setPen(QPen(c.accent, std::max<qreal>(2.0, s * 0.05), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sign);
}

} // namespace

// Captions are measured with this same font in captionPixelSize and logo sizing. Hinting is turned
// off, so outlines are not snapped to the pixel grid.
QFont uiFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QSize buttonPixelSize(ButtonSize size) {
    // Menu buttons are 440 × 88 pixels and Text buttons 320 × 72 with kScale 2.
    return size == ButtonSize::Menu ? QSize(220 * kScale, 44 * kScale) : QSize(160 * kScale, 36 * kScale);
}

int captionPixelSize(const QList<ButtonLook>& buttons, ButtonSize size) {
    // Starts at 30 pixels (Menu) or 24 (Text) and lowers one pixel at a time while a caption is
    // wider than its area. The size carries over from one button to the next, so the result fits
    // the widest caption of the class. The floor of 8 ends the loop even if a caption never fits.
    // Only width is checked.
    const int preferred = (size == ButtonSize::Menu ? 15 : 12) * kScale;
    const QRectF face(QPointF(0, 0), QSizeF(buttonPixelSize(size)));
    int pixels = preferred;
    for (const ButtonLook& b : buttons) {
        if (b.size != size)
            continue;
        const qreal room = captionArea(face, b.icon).width();
        while (pixels > 8 &&
               QFontMetricsF(uiFont(pixels, true)).horizontalAdvance(shownCaption(b.caption)) > room)
            --pixels;
    }
    return pixels;
}

QImage paintButton(const ButtonLook& button, int captionPixels, bool hot) {
    const Colours& c = colours();
    QImage image = transparentCanvas(buttonPixelSize(button.size));
    QPainter p(&image);
    prepare(p);
    const QRectF bounds(image.rect());
    // A radius of 12 pixels.
    const qreal radius = 6 * kScale;
    const bool primary = button.kind == ButtonKind::Primary;

    // The hot look of both kinds uses the hot gradient and the accent border. Only a Secondary
    // button also changes its caption colour when hot.
    QColor top, bottom, border, caption;
    if (primary) {
        top = hot ? c.primaryHotTop : c.primaryTop;
        bottom = hot ? c.primaryHotBottom : c.primaryBottom;
        border = hot ? c.accent : c.primaryBorder;
        caption = c.onPrimary;
    } else {
        top = hot ? c.secondaryHotTop : c.secondaryTop;
        bottom = hot ? c.secondaryHotBottom : c.secondaryBottom;
        border = hot ? c.accent : c.secondaryBorder;
        caption = hot ? c.onSecondaryHot : c.onSecondary;
    }
    // The border is 4 pixels when hot and 2 otherwise; the light line below depends on this value.
    const qreal borderWidth = hot ? 2 * kScale : 1 * kScale;
    paintFace(p, bounds, radius, vertical(bounds, top, bottom), border, borderWidth);

    // A faint inner light along the top edge gives the face a little depth.
    if (!hot) {
        // Drawn only on the normal face. At y = 2 + 1 = 3 with a 2-pixel pen, it sits just below
        // the 2-pixel border. It runs from radius to width minus radius, so it stays off the
        // rounded corners.
        QColor light = Qt::white;
        light.setAlpha(primary ? 46 : 160);
        p.setPen(QPen(light, kScale));
        const qreal y = borderWidth + kScale / 2.0;
        p.drawLine(QPointF(radius, y), QPointF(bounds.width() - radius, y));
    }

    // The caption centres in the space left beside the chevron, not in the whole face.
    const QRectF area = captionArea(bounds, button.icon);
    const qreal centreY = bounds.height() / 2;
    p.setPen(caption);
    p.setFont(uiFont(captionPixels, true));
    drawCentredText(p, area, centreY, button.caption);

    if (button.icon != ButtonIcon::None) {
        const bool forward = button.icon == ButtonIcon::Forward;
        // The chevron sits in the middle of the icon zone. For a Forward Menu button that is 440 −
        // 14 − 12 = 414.
        const qreal x = forward ? bounds.right() - kButtonPadding - kIconZone / 2.0
                                : bounds.left() + kButtonPadding + kIconZone / 2.0;
        // The chevron is 0.7 of the caption pixel size high, so it scales with the shared caption
        // size.
        drawChevron(p, QPointF(x, centreY), captionPixels * 0.7, forward, caption, 2 * kScale);
    }
    return image;
}

QImage paintLogo(const QString& chamberLine) {
    const Colours& c = colours();
    // An opaque 720 × 240 image. The gradient fill covers all of it, so no transparent fill is
    // needed.
    QImage image(360 * kScale, 120 * kScale, QImage::Format_RGB32);
    QPainter p(&image);
    prepare(p);
    const QRectF r(image.rect());
    QLinearGradient ground(r.topLeft(), r.topRight());
    ground.setColorAt(0, c.paper);
    ground.setColorAt(1, c.paperTint);
    p.fillRect(r, ground);

    const qreal margin = 20 * kScale;
    // A 104 × 104 tile at (40, 30).
    const QRectF tile(margin, 15 * kScale, 52 * kScale, 52 * kScale);
    paintEmblem(p, tile);

    // Product name beside the emblem with the chamber line under it, the pair spanning the tile.
    const qreal textLeft = tile.right() + 12 * kScale;
    // The baseline is one cap height below tile top plus 4, so the tops of the capitals sit 4
    // pixels below the tile's top edge.
    p.setFont(uiFont(38 * kScale, true));
    p.setPen(c.heading);
    p.drawText(QPointF(textLeft, tile.top() + 2 * kScale + QFontMetricsF(p.font()).capHeight()),
               QStringLiteral("LEMO"));

    QFont chamber = uiFont(10 * kScale, false);
    // The chamber line is spaced 2.4 pixels wider per letter and shown in capitals whatever its
    // case.
    chamber.setLetterSpacing(QFont::AbsoluteSpacing, 1.2 * kScale);
    chamber.setCapitalization(QFont::AllUppercase);
    p.setFont(chamber);
    p.setPen(c.quietText);
    // The baseline is 4 pixels above the tile's bottom, so name and chamber line together span the
    // tile's height.
    p.drawText(QPointF(textLeft + 1.5 * kScale, tile.bottom() - 2 * kScale), chamberLine);

    // A quiet rule with a short accent, then the subtitle across the full width.
    const qreal ruleY = 84 * kScale;
    p.setPen(QPen(c.rule, kScale));
    p.drawLine(QPointF(margin, ruleY), QPointF(r.width() - margin, ruleY));
    // Flat caps keep the 72-pixel accent from reaching past the margin, where the full rule
    // starts.
    p.setPen(QPen(c.accent, 2 * kScale, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(margin, ruleY), QPointF(margin + 36 * kScale, ruleY));

    const QString subtitle = QStringLiteral("Ausbildungsvertrag & Eintragungsantrag");
    // Lowers from 30 pixels until the subtitle fits 720 − 2·40 = 640 pixels.
    int pixels = 15 * kScale;
    while (QFontMetricsF(uiFont(pixels, false)).horizontalAdvance(subtitle) > r.width() - 2 * margin)
        --pixels;
    p.setFont(uiFont(pixels, false));
    p.setPen(c.text);
    p.drawText(QPointF(margin, 106 * kScale), subtitle);
    return image;
}

QImage paintContactBackground() {
    const Colours& c = colours();
    // Sized in plain pixels, not kScale units like the other pictures.
    QImage image(520, 200, QImage::Format_RGB32);
    QPainter p(&image);
    prepare(p);
    const QRectF r(image.rect());
    p.fillRect(r, vertical(r, c.areaTop, c.areaBottom));

    // Faint concentric arcs in the lower right corner, away from the text.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.areaLine, 2));
    // The centre lies 40 pixels right of and 60 below the image, so only parts of the circles of
    // radius 90, 124, 158, 192 and 226 fall inside.
    const QPointF centre(r.right() + 40, r.bottom() + 60);
    for (int i = 0; i < 5; ++i) {
        const qreal radius = 90 + i * 34;
        p.drawEllipse(centre, radius, radius);
    }

    // A calm bar along the left edge ties the area to the product's colour.
    p.fillRect(QRectF(0, 0, 5, r.height()), c.areaBar);
    return image;
}

QImage paintCalendar() {
    const Colours& c = colours();
    QImage image = transparentCanvas(QSize(20 * kScale, 20 * kScale));
    QPainter p(&image);
    prepare(p);
    const qreal u = kScale; // one pixel at 1x
    // The body starts 3.5 units down, leaving room above for the rings.
    const QRectF body(1.5 * u, 3.5 * u, 17 * u, 15 * u);

    QPainterPath outline;
    outline.addRoundedRect(body, 2 * u, 2 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(c.paper);
    p.drawPath(outline);
    // The header band.
    p.save();
    // Clipping to the rounded outline makes the header band's top corners follow the rounding.
    // restore lifts the clip before the border is stroked.
    p.setClipPath(outline);
    p.fillRect(QRectF(body.left(), body.top(), body.width(), 4.5 * u), c.primaryBottom);
    p.restore();
    // The border is stroked after the band, so it stays on top of the band's edge.
    p.setPen(QPen(c.primaryBottom, u));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);

    // The rings.
    p.setPen(QPen(c.symbolGrey, 1.6 * u, Qt::SolidLine, Qt::RoundCap));
    // The rings run from 1.5 to 5.5 units, above the body top at 3.5 and into the header band.
    p.drawLine(QPointF(6 * u, 1.5 * u), QPointF(6 * u, 5.5 * u));
    p.drawLine(QPointF(14 * u, 1.5 * u), QPointF(14 * u, 5.5 * u));

    // Days: a 4 x 2 grid, one of them marked.
    p.setPen(Qt::NoPen);
    // Cells are 2.4 units square, spaced 3.4 apart across and 3.6 down. The third cell of the
    // second row takes the accent colour.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col) {
            const QRectF day(3.8 * u + col * 3.4 * u, 10 * u + row * 3.6 * u, 2.4 * u, 2.4 * u);
            p.setBrush(row == 1 && col == 2 ? c.accentDark : c.signatureLine);
            p.drawRect(day);
        }
    return image;
}

QImage paintHint() {
    const Colours& c = colours();
    QImage image = transparentCanvas(QSize(20 * kScale, 20 * kScale));
    QPainter p(&image);
    prepare(p);
    const QRectF circle(1 * kScale, 1 * kScale, 18 * kScale, 18 * kScale);
    // The gradient's centre is moved 3 units left and 4 up, with a radius of 0.75 of the circle's
    // width, so the light falls on the upper left.
    QRadialGradient fill(circle.center() - QPointF(3 * kScale, 4 * kScale), circle.width() * 0.75);
    fill.setColorAt(0, c.primaryHotTop);
    fill.setColorAt(1, c.primaryBottom);
    p.setPen(QPen(c.primaryBorder, 0.75 * kScale));
    p.setBrush(fill);
    p.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));

    p.setFont(uiFont(14 * kScale, true));
    p.setPen(c.onPrimary);
    // "?" has no "&", so drawCentredText only centres it on the circle's centre by cap height.
    drawCentredText(p, circle, circle.center().y(), QStringLiteral("?"));
    return image;
}

QImage paintSignature() {
    const Colours& c = colours();
    QImage image = transparentCanvas(QSize(40 * kScale, 16 * kScale));
    QPainter p(&image);
    prepare(p);
    const qreal u = kScale;

    // The signature line.
    p.setPen(QPen(c.signatureLine, u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2 * u, 14 * u), QPointF(38 * u, 14 * u));

    // The cross marking where to sign.
    p.setPen(QPen(c.accentDark, 1.8 * u, Qt::SolidLine, Qt::RoundCap));
    // The cross sits left of the line's start, before the signature.
    p.drawLine(QPointF(3.5 * u, 6 * u), QPointF(9.5 * u, 12 * u));
    p.drawLine(QPointF(9.5 * u, 6 * u), QPointF(3.5 * u, 12 * u));

    // A written signature.
    QPainterPath sign;
    // Five cubic segments form a written signature between x = 13 and 37 units, above the line at
    // 14.
    sign.moveTo(13 * u, 11.5 * u);
    sign.cubicTo(15 * u, 2 * u, 17 * u, 2.5 * u, 17 * u, 8 * u);
    sign.cubicTo(17 * u, 13 * u, 19 * u, 12 * u, 21 * u, 7.5 * u);
    sign.cubicTo(22.5 * u, 4.5 * u, 23.5 * u, 11 * u, 25.5 * u, 9.5 * u);
    sign.cubicTo(27.5 * u, 8 * u, 28.5 * u, 5.5 * u, 30 * u, 8.5 * u);
    sign.cubicTo(31 * u, 11 * u, 33 * u, 10 * u, 37 * u, 7 * u);
    p.setPen(QPen(c.primaryBottom, 1.3 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sign);
    return image;
}

QImage paintClose(bool hot) {
    const Colours& c = colours();
    QImage image = transparentCanvas(QSize(18 * kScale, 18 * kScale));
    QPainter p(&image);
    prepare(p);
    const qreal u = kScale;
    // The hot state adds a filled rounded square and draws the cross in onPrimary; the normal
    // state is only a grey cross on transparency.
    if (hot) {
        p.setPen(Qt::NoPen);
        p.setBrush(c.closeHot);
        p.drawRoundedRect(QRectF(0.5 * u, 0.5 * u, 17 * u, 17 * u), 3 * u, 3 * u);
    }
    p.setPen(QPen(hot ? c.onPrimary : c.symbolGrey, 1.6 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5 * u, 5.5 * u), QPointF(12.5 * u, 12.5 * u));
    p.drawLine(QPointF(12.5 * u, 5.5 * u), QPointF(5.5 * u, 12.5 * u));
    return image;
}

QImage paintDesktopIcon(int pixels) {
    QImage image = transparentCanvas(QSize(pixels, pixels));
    QPainter p(&image);
    prepare(p);
    // The margin is 1/32 of the size: for 256 pixels, 8 on each side and a 240 tile.
    const qreal margin = pixels / 32.0;
    paintEmblem(p, QRectF(margin, margin, pixels - 2 * margin, pixels - 2 * margin));
    return image;
}

QImage paintWindowIcon() {
    QImage image = transparentCanvas(QSize(32 * kScale, 32 * kScale));
    QPainter p(&image);
    prepare(p);
    // A 64 × 64 image with a 2-pixel margin, the same 1/32 ratio as the desktop icons.
    paintEmblem(p, QRectF(1 * kScale, 1 * kScale, 30 * kScale, 30 * kScale));
    return image;
}

} // namespace gfxgen
