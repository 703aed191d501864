// Card pictures: faces, the six back designs and the three place marks, each rendered once per
// device pixel ratio and kept in a cache.
#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QString>

namespace cardlib {

class CardArt {
public:
    static CardArt& instance();

    // Each pixmap is CardWidth x CardHeight logical pixels with the given device pixel ratio set.
    const QPixmap& face(int card, qreal dpr);
    const QPixmap& back(int design, qreal dpr);
    const QPixmap& mark(int mark, qreal dpr);

    // Where the deck's SVG file is read from; changing it empties the cache. Tests point it at
    // a missing file to see the plain faces.
    void setDeckPath(const QString& path);
    QString deckPath() const;
    // False once the deck file was found missing or unreadable (plain faces are drawn then).
    bool deckAvailable();

private:
    CardArt();
    struct Impl;
    Impl* d;
};

// The symbol of a suit (1 clubs, 2 diamonds, 3 hearts, 4 spades) in the unit square.
QPainterPath suitShape(int suit);

}  // namespace cardlib
