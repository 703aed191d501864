/*
 * Turns a rendered picture into a pixmap and a flag, found by scanning its pixels, that tells
 * whether its body hides what lies beneath.
 */
#include "cardpicture.h"

#include <cmath>

namespace cardlib {

namespace {

// True when every pixel outside the four corner squares is opaque.
bool hasOpaqueBody(const QImage& image)
{
    const int corner = CardPicture::cornerPixels(image.devicePixelRatio());
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        // Reading pixels as QRgb needs a 32-bit ARGB image, as CardPainter::canvas makes.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const bool cornerRow = y < corner || y >= h - corner;
        for (int x = cornerRow ? corner : 0, end = cornerRow ? w - corner : w; x < end; ++x) {
            if (qAlpha(line[x]) != 255) return false;
        }
    }
    return true;
}

}  // namespace

// Rounds down, so a fractional ratio exempts no partial pixel: 5 * 1.5 = 7.5 gives 7.
int CardPicture::cornerPixels(qreal dpr) { return int(std::floor(CardCornerSize * dpr)); }

CardPicture CardPicture::fromImage(const QImage& image)
{
    return {QPixmap::fromImage(image), hasOpaqueBody(image)};
}

}  // namespace cardlib
