// The compositor's fast path: copying card pictures straight into the pixels of the image it
// paints on, with no clip and no painter in between.
#pragma once

#include <QRect>
#include <QRgb>
#include <QtGlobal>

class QPainter;

namespace cardlib {

struct CardPicture;

// The painter's image, where parts of pictures may be copied straight in: a 32-bit image
// painted at a whole pixel ratio under no more than a move, whose clip from the window system
// leaves all of the part being composed open. Null where any of that fails.
class DirectTarget {
public:
    DirectTarget() = default;
    DirectTarget(QPainter& painter, qreal dpr, const QRect& clip);

    explicit operator bool() const { return bits_ != nullptr; }

    // Copies the part `from` of a picture, in its device pixels, to `to` in the painter's device
    // pixels: a picture with an opaque body has its opaque runs copied and only its corners'
    // pixels blended. False for any other picture, which the caller draws instead.
    bool copy(QRect from, QPoint to, const CardPicture& picture) const;
    // Fills `to`, in the painter's device pixels, with an opaque colour.
    void fill(QRect to, QRgb colour) const;

private:
    uchar* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    QPoint origin_;  // where the painter's (0, 0) lies in the image, in device pixels
};

}  // namespace cardlib
