// A card's picture as the table draws it.
#pragma once

#include <QImage>
#include <QPixmap>

namespace cardlib {

// The square at each corner of a card, in logical pixels, that may show what lies under it.
inline constexpr int CardCornerSize = 5;

// A card's picture, and whether all of it but the corner squares is opaque: what lies under
// such a body never shows and need not be drawn.
struct CardPicture {
    QPixmap pixmap;
    bool opaqueBody = false;

    static CardPicture fromImage(const QImage& image);
    // The side of a corner square in the device pixels of a picture at this ratio.
    static int cornerPixels(qreal dpr);
};

}  // namespace cardlib
