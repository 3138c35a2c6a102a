#pragma once
// The product's one colour scheme: every picture takes its colours from this table.
#include <QColor>

namespace gfxgen {

struct Colours {
    // Primary: dark petrol blue for forward actions, the emblem and headings.
    QColor primaryTop{0x2B, 0x66, 0x99};
    QColor primaryBottom{0x1F, 0x4E, 0x79};
    QColor primaryBorder{0x16, 0x3A, 0x5A};
    QColor primaryHotTop{0x34, 0x74, 0xAB};
    QColor primaryHotBottom{0x25, 0x5B, 0x8B};
    QColor onPrimary{0xFF, 0xFF, 0xFF};

    // Secondary: light grey for back, help and end.
    QColor secondaryTop{0xF8, 0xF9, 0xFA};
    QColor secondaryBottom{0xE2, 0xE6, 0xEA};
    QColor secondaryBorder{0xA9, 0xB3, 0xBD};
    QColor secondaryHotTop{0xFF, 0xFF, 0xFF};
    QColor secondaryHotBottom{0xEE, 0xF3, 0xF7};
    QColor onSecondary{0x22, 0x2F, 0x3C};
    QColor onSecondaryHot{0x1F, 0x4E, 0x79};

    // Warm accent: the highlighted (hot) state's border and small highlights.
    QColor accent{0xF0, 0xA5, 0x2A};
    QColor accentDark{0xC9, 0x7E, 0x0E};

    // Text and rules on light grounds.
    QColor heading{0x1F, 0x4E, 0x79};
    QColor text{0x2E, 0x3A, 0x46};
    QColor quietText{0x6A, 0x77, 0x84};
    QColor rule{0xD3, 0xDB, 0xE3};
    QColor paper{0xFF, 0xFF, 0xFF};
    QColor paperTint{0xF1, 0xF5, 0xF9};

    // Closing page contact area: very light so that black text stays readable.
    QColor areaTop{0xFC, 0xFD, 0xFE};
    QColor areaBottom{0xEC, 0xF2, 0xF7};
    QColor areaLine{0xDF, 0xE8, 0xF0};
    QColor areaBar{0xB9, 0xCF, 0xE3};

    // Symbols.
    QColor symbolGrey{0x5C, 0x68, 0x74};
    QColor signatureLine{0x8C, 0x98, 0xA4};
    QColor closeHot{0xC2, 0x45, 0x3A};
};

inline const Colours& colours() {
    static const Colours c;
    return c;
}

} // namespace gfxgen
