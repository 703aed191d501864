// Renders every card picture onto a sheet, to look at them as a player would:
//   cardsheet OUT.png DPR [DECK]
// Four rows of 13 faces (clubs, diamonds, hearts, spades), then the six backs and three marks.
// DECK reads the faces from another SVG file; a missing one shows the plain faces.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "cardart.h"
#include "cardlib.h"

namespace {

const QColor TableGreen(0, 128, 0);
constexpr int Margin = 8;
constexpr int Gap = 6;
constexpr int Columns = 13;
constexpr int FaceRows = 4;
constexpr int MarkCount = 3;

QPoint cell(int column, int row)
{
    return {Margin + column * (cardlib::CardWidth + Gap),
            Margin + row * (cardlib::CardHeight + Gap)};
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: cardsheet OUT.png DPR [DECK]\n");
        return 2;
    }
    bool ok = false;
    const qreal dpr = QString::fromLocal8Bit(argv[2]).toDouble(&ok);
    if (!ok || dpr <= 0) {
        std::fprintf(stderr, "cardsheet: DPR must be a positive number\n");
        return 2;
    }

    const QSize logical(2 * Margin + Columns * cardlib::CardWidth + (Columns - 1) * Gap,
                        2 * Margin + (FaceRows + 1) * cardlib::CardHeight + FaceRows * Gap);
    QImage sheet(qRound(logical.width() * dpr), qRound(logical.height() * dpr),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(dpr);
    sheet.fill(TableGreen);

    auto& art = cardlib::CardArt::instance();
    if (argc == 4) art.setDeckPath(QString::fromLocal8Bit(argv[3]));
    QPainter p(&sheet);
    for (int card = 1; card <= cardlib::CardCount; ++card)
        p.drawPixmap(cell((card - 1) % Columns, (card - 1) / Columns), art.face(card, dpr));
    for (int design = 1; design <= cardlib::BackDesigns; ++design)
        p.drawPixmap(cell(design - 1, FaceRows), art.back(design, dpr));
    for (int mark = 1; mark <= MarkCount; ++mark)
        p.drawPixmap(cell(cardlib::BackDesigns + mark, FaceRows), art.mark(mark, dpr));
    p.end();

    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cardsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
