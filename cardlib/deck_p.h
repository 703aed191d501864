// The card deck's pictures by name, from the deck's SVG file. deck_svg.cpp reads the file with
// Qt's SVG module; deck_pictures.cpp, for a Qt built without that module, reads the pictures
// drawn from the same file when the program was built, in a folder beside it.
#pragma once

#include <QFileInfo>
#include <QRectF>
#include <QString>
#include <memory>

class QPainter;

namespace cardlib {

class Deck {
public:
    // Opens the deck at `path`; null, with what is wrong with it in `problem`, when it cannot
    // be used.
    static std::unique_ptr<Deck> open(const QString& path, QString* problem);
    ~Deck();
    Deck(const Deck&) = delete;
    Deck& operator=(const Deck&) = delete;

    // Whether the deck has a picture `name` that covers some area.
    bool has(const QString& name) const;
    // Paints the picture `name` over the whole of `target`.
    void render(QPainter& p, const QString& name, const QRectF& target) const;

    // The picture of a card: n runs clubs, diamonds, hearts, spades, each from Ace (1) to
    // King (13).
    static QString cardPicture(int card);
    static QString backPicture();
    // The folder of pictures drawn from the deck at `path`, one PNG file for each name. Inline:
    // only a build that reads the pictures, and the tool that draws them, use it.
    static QString picturesFolder(const QString& path)
    {
        const QFileInfo deck(path);
        return deck.path() + QLatin1Char('/') + deck.completeBaseName() +
               QStringLiteral("-pictures");
    }

private:
    struct Impl;
    explicit Deck(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

}  // namespace cardlib
