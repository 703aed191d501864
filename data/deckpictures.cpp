// deckpictures DECK [FOLDER]: draws each card's picture and the back from the deck's SVG file
// into PNG files, larger than any card is shown, for a build of the program whose Qt has no
// SVG module. FOLDER is the one beside the deck that such a build reads.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "cardlib.h"
#include "cardpainter.h"
#include "deck_p.h"

namespace {

// Four times a card's size: sharp at the highest scale a desktop commonly sets.
constexpr int PictureScale = 4;

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "Usage: deckpictures DECK [FOLDER]\n");
        return 2;
    }
    using cardlib::Deck;
    QString problem;
    const std::unique_ptr<Deck> deck = Deck::open(args[1], &problem);
    if (!deck) {
        std::fprintf(stderr, "deckpictures: %s %s\n", qPrintable(args[1]), qPrintable(problem));
        return 1;
    }
    const QString folder = args.size() > 2 ? args[2] : Deck::picturesFolder(args[1]);
    QDir().mkpath(folder);
    QStringList names{Deck::backPicture()};
    for (int card = 1; card <= cardlib::CardCount; ++card) names << Deck::cardPicture(card);
    int written = 0;
    for (const QString& name : names) {
        if (!deck->has(name)) continue;
        QImage image = cardlib::CardPainter::canvas(PictureScale);
        {
            QPainter p(&image);
            cardlib::CardPainter::beginPainting(p);
            deck->render(p, name, QRectF(0, 0, cardlib::CardWidth, cardlib::CardHeight));
        }
        image.setDevicePixelRatio(1);
        if (!image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "deckpictures: cannot write %s\n", qPrintable(folder));
            return 1;
        }
        ++written;
    }
    std::printf("deckpictures: %d pictures in %s\n", written, qPrintable(folder));
    return 0;
}
