// Card pictures: faces, the six back designs and the three place marks, each rendered once per
// device pixel ratio and kept in a cache.
#pragma once

#include <QPixmap>
#include <QString>

#include "cardpicture.h"

namespace cardlib {

class CardArt {
public:
    static CardArt& instance();

    // Each pixmap is CardWidth x CardHeight logical pixels with the given device pixel ratio set.
    const QPixmap& face(int card, qreal dpr);
    const QPixmap& back(int design, qreal dpr);
    const QPixmap& mark(int mark, qreal dpr);
    const CardPicture& facePicture(int card, qreal dpr);
    const CardPicture& backPicture(int design, qreal dpr);
    // A place mark as it shows on a table of this opaque colour, composed onto it once, so that
    // a mark lying on the flat colour is copied as a card is.
    const CardPicture& markOn(int mark, QColor table, qreal dpr);
    // Draws every place mark at this ratio, as it is and on a table of this colour.
    void prepareMarks(QColor table, qreal dpr);
    // Whether a back, or a mark on a table of this colour, is drawn at this ratio already.
    bool hasBack(int design, qreal dpr);
    bool hasMarkOn(int mark, QColor table, qreal dpr);

    // Renders the next picture at this ratio not yet in the cache, the deck read first; false
    // once every picture is. A window calls it while it waits, so that drawing later only blits.
    bool prepareNext(qreal dpr);
    // True when the deck has been read and every picture at this ratio is in the cache.
    bool isPrepared(qreal dpr);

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

}  // namespace cardlib
