// The pictures the card library draws itself: plain faces (when the deck cannot be read), the
// six back designs and the three place marks, each on a card-sized canvas.
#pragma once

#include <QImage>

class QPainter;

namespace cardlib {

class CardPainter {
public:
    // A transparent card-sized canvas at the given ratio, painted in logical coordinates.
    static QImage canvas(qreal dpr);
    // Prepares a painter on a canvas for smooth shapes, text and scaled pictures.
    static void beginPainting(QPainter& p);

    static QImage plainFace(int card, qreal dpr);
    static QImage back(int design, qreal dpr);
    static QImage mark(int mark, qreal dpr);
};

}  // namespace cardlib
