// Composing the table at the edges of what a plain paint would show: a card's rounded corners
// over the card below, a card between device pixels under a clip that cuts it, fractional pixel
// ratios where a card's picture has no opaque body. Each composed picture is checked pixel by
// pixel against every mark and card painted whole, one over the other, in their order.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "cardart.h"
#include "cardlib.h"
#include "compose.h"
#include "directtarget.h"
#include "library_p.h"
#include "table.h"

using namespace cardlib;

namespace {

enum class Scene {
    FacesFannedDown,
    FacesFannedRight,
    BacksFannedDown,
    BacksFannedRight,
    AskewOverSquared,
    OverAMark,
    DraggedOverAFan,
    FlyingBetweenPixels,
    CutByTheEdges,
    SideBySide,
};

constexpr QSize TableSize(360, 300);
constexpr int TranslucentEdgedBack = 3;
// A colour no picture has: a pixel the composition left unpainted shows.
const QColor Unpainted(255, 0, 255);

// Deals `count` cards from `first` at `at`, each `step` further, face up or down.
int fan(Table& table, int first, int count, QPoint at, QPoint step, bool faceUp)
{
    for (int i = 0; i < count; ++i) {
        SetCardStatus(first + i, faceUp ? -1 : 0);
        DealCard(&table, first + i, at.x() + step.x() * i, at.y() + step.y() * i);
    }
    return first + count;
}

void setUp(Table& table, Scene scene)
{
    AbortDrag();
    SetDefaultValues();
    table.clear();
    switch (scene) {
        case Scene::FacesFannedDown: fan(table, 1, 6, {20, 20}, {0, 16}, true); break;
        case Scene::FacesFannedRight: fan(table, 1, 6, {20, 20}, {13, 0}, true); break;
        case Scene::BacksFannedDown: {
            // A design whose picture at ratio 1.5 has no opaque body: its far edges are
            // translucent.
            SetCurrentBack(TranslucentEdgedBack);
            const int next = fan(table, 1, 5, {20, 20}, {0, 3}, false);
            fan(table, next, 2, {20, 35}, {0, 16}, true);
            break;
        }
        case Scene::BacksFannedRight:
            SetCurrentBack(TranslucentEdgedBack);
            fan(table, 1, 6, {20, 20}, {2, 0}, false);
            // And a face between backs, its edges under theirs.
            fan(table, 7, 1, {33, 24}, {0, 0}, true);
            fan(table, 8, 2, {46, 28}, {13, 0}, false);
            break;
        case Scene::AskewOverSquared: {
            const int next = fan(table, 1, 3, {40, 40}, {0, 0}, true);
            fan(table, next, 1, {57, 59}, {0, 0}, true);
            break;
        }
        case Scene::OverAMark:
            DrawSymbol(&table, EmptyPlace, 30, 30);
            DrawBack(&table, 2, 150, 30);
            fan(table, 1, 3, {30, 30}, {0, 18}, true);
            fan(table, 4, 1, {153, 33}, {0, 0}, true);
            break;
        case Scene::DraggedOverAFan: {
            const int next = fan(table, 1, 5, {20, 20}, {16, 0}, true);
            fan(table, next, 1, {200, 150}, {0, 0}, true);
            // Lifted across two cards of the fan, and its corners over their edges.
            InitDrag(&table, 210, 160);
            DoDrag(&table, 61, 37);
            break;
        }
        case Scene::FlyingBetweenPixels: {
            const int next = fan(table, 1, 4, {20, 20}, {0, 16}, true);
            fan(table, next, 1, {200, 150}, {0, 0}, true);
            table.startFlight(next, QPointF(47.5, 61.25), 0);
            break;
        }
        case Scene::CutByTheEdges: {
            // A fan whose last card runs off the table's foot, one that runs off its right side
            // at rows between its cards' corners, and a card cut across both.
            const int next = fan(table, 1, 4, {20, 200}, {0, 16}, true);
            const int more = fan(table, next, 3, {250, 60}, {23, 0}, true);
            fan(table, more, 1, {320, 250}, {0, 0}, false);
            break;
        }
        case Scene::SideBySide: {
            // A row of cards a pixel apart, three apart, touching, the last a pixel short of the
            // table's right side, and one lower between the first two: the table shows in the
            // narrowest gaps.
            int next = 1;
            for (const int x : {0, 72, 146, 217, 288})
                next = fan(table, next, 1, {x, 40}, {}, true);
            fan(table, next, 1, {36, 60}, {0, 0}, true);
            break;
        }
    }
}

// The table painted the plain way: the background, the shown marks, the cards lying still
// bottom first, then those lifted or flying, each picture whole within its own rectangle (a
// card between pixels whole), under the clip. What lies squarely under a card, at the same
// place, never shows.
QImage paintedWhole(const Table& table, qreal dpr, const QRect& clip)
{
    QImage image(TableSize * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Unpainted);
    QPainter p(&image);
    p.setClipRect(clip);
    p.fillRect(QRect(QPoint(0, 0), TableSize), table.background());
    CardArt& art = CardArt::instance();
    const auto moving = [&table](int card) {
        const auto& drag = detail::lib().drag;
        const bool dragged =
            drag.moving && drag.table == &table &&
            std::find(drag.cards.begin(), drag.cards.end(), card) != drag.cards.end();
        return dragged || std::any_of(table.flights().begin(), table.flights().end(),
                                      [card](const Flight& f) { return f.card == card; });
    };
    // The cards in the order they are painted, each where it shows.
    std::vector<std::pair<const PlacedCard*, QPointF>> cards;
    for (const bool lifted : {false, true}) {
        for (const PlacedCard& placed : table.cards()) {
            if (moving(placed.card) == lifted)
                cards.push_back({&placed, table.shownPosition(placed.card, 0)});
        }
    }
    const auto squarelyCovered = [&cards](QPointF at, std::size_t from) {
        for (std::size_t i = from; i < cards.size(); ++i)
            if (cards[i].second == at) return true;
        return false;
    };
    const auto draw = [&](QPointF at, const QPixmap& picture) {
        p.setClipRect(clip);
        if (at == QPointF(at.toPoint())) p.setClipRect(cardRect(at.toPoint()), Qt::IntersectClip);
        p.drawPixmap(at, picture);
    };
    for (const TableMark& mark : table.marks()) {
        if (mark.hidden || squarelyCovered(mark.pos, 0)) continue;
        draw(mark.pos,
             mark.kind == TableMark::Back ? art.back(mark.id, dpr) : art.mark(mark.id, dpr));
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto& [placed, at] = cards[i];
        if (squarelyCovered(at, i + 1)) continue;
        draw(at, placed->faceUp ? art.face(placed->card, dpr) : art.back(placed->back, dpr));
    }
    p.end();
    return image;
}

QImage composedUnder(const Table& table, qreal dpr, const QRect& clip)
{
    QImage image(TableSize * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Unpainted);
    // No clip of the painter's own: the composition keeps to its clip by itself.
    QPainter painter(&image);
    composeTable(painter, table, clip, dpr, 0);
    painter.end();
    return image;
}

}  // namespace

Q_DECLARE_METATYPE(Scene)

class TestComposing : public QObject {
    Q_OBJECT
    Table table_;

private slots:
    void cleanup()
    {
        AbortDrag();
        table_.clear();
    }

    void composedAsPaintedWhole_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QRect>("clip");
        struct Row {
            const char* name;
            Scene scene;
            QRect clip;
        };
        const QRect whole(QPoint(0, 0), TableSize);
        const Row rows[] = {
            {"faces fanned down", Scene::FacesFannedDown, whole},
            {"faces fanned right", Scene::FacesFannedRight, whole},
            {"backs fanned down", Scene::BacksFannedDown, whole},
            {"backs fanned right", Scene::BacksFannedRight, whole},
            {"a card askew over a squared pile", Scene::AskewOverSquared, whole},
            {"cards over a mark and a back", Scene::OverAMark, whole},
            {"a dragged card over a fan", Scene::DraggedOverAFan, whole},
            // The clip's edges cut the corners of the cards below and the dragged one.
            {"a dragged card over a fan, clipped", Scene::DraggedOverAFan, QRect(43, 23, 60, 57)},
            {"a card between pixels", Scene::FlyingBetweenPixels, whole},
            // Through the flying card and the fanned corners under it.
            {"a card between pixels, clipped", Scene::FlyingBetweenPixels, QRect(50, 66, 41, 73)},
            {"a card between pixels, clipped across a corner", Scene::FlyingBetweenPixels,
             QRect(16, 36, 33, 28)},
            {"cards cut by the table's edges", Scene::CutByTheEdges, whole},
            // The clip's edges through cards' rows between their corners, and the image's.
            {"cards cut by the table's edges, clipped", Scene::CutByTheEdges,
             QRect(41, 229, 319, 71)},
            {"cards side by side", Scene::SideBySide, whole},
        };
        for (const Row& row : rows) {
            for (const qreal dpr : {1.0, 1.5, 2.0}) {
                QTest::addRow("%s, ratio %s", row.name, qPrintable(QString::number(dpr)))
                    << row.scene << dpr << row.clip;
            }
        }
    }

    void composedAsPaintedWhole()
    {
        QFETCH(Scene, scene);
        QFETCH(qreal, dpr);
        QFETCH(QRect, clip);
        // At ratio 1.5 the backs these rows deal have no opaque body, as they are there to show.
        if (dpr == 1.5 && (scene == Scene::BacksFannedDown || scene == Scene::BacksFannedRight))
            QVERIFY(!CardArt::instance().backPicture(TranslucentEdgedBack, dpr).opaqueBody);
        setUp(table_, scene);
        const QImage composed = composedUnder(table_, dpr, clip);
        const QImage expected = paintedWhole(table_, dpr, clip);
        // Every pixel, corners and edges too; only the rounding of a blend may differ.
        constexpr int Rounding = 2;
        int differing = 0;
        QString first;
        for (int y = 0; y < composed.height(); ++y) {
            for (int x = 0; x < composed.width(); ++x) {
                const QRgb a = composed.pixel(x, y), b = expected.pixel(x, y);
                if (qAbs(qRed(a) - qRed(b)) <= Rounding &&
                    qAbs(qGreen(a) - qGreen(b)) <= Rounding &&
                    qAbs(qBlue(a) - qBlue(b)) <= Rounding &&
                    qAbs(qAlpha(a) - qAlpha(b)) <= Rounding)
                    continue;
                if (!differing++)
                    first = QString("%1,%2: %3 for %4").arg(x).arg(y).arg(a, 8, 16).arg(b, 8, 16);
            }
        }
        QVERIFY2(
            !differing,
            qPrintable(
                QString("%1 device pixels differ, the first at %2").arg(differing).arg(first)));
    }

    // A place mark composed onto the table's colour has no translucent pixel, which the toolkit
    // keeps as a picture without alpha: it is copied straight into the image all the same, into
    // a window's image with or without alpha, as the painter would draw it.
    void opaquePicturesCopiedStraightIn_data()
    {
        QTest::addColumn<int>("mark");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QImage::Format>("format");
        for (const int mark : {StockUsedUp, StockTurnable, EmptyPlace}) {
            for (const qreal dpr : {1.0, 2.0}) {
                for (const QImage::Format format :
                     {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
                    QTest::addRow("mark %d, ratio %s, %s", mark, qPrintable(QString::number(dpr)),
                                  format == QImage::Format_RGB32 ? "no alpha" : "alpha")
                        << mark << dpr << format;
                }
            }
        }
    }

    void opaquePicturesCopiedStraightIn()
    {
        QFETCH(int, mark);
        QFETCH(qreal, dpr);
        QFETCH(QImage::Format, format);
        const CardPicture& picture = CardArt::instance().markOn(mark, TableGreen, dpr);
        QVERIFY(picture.opaqueBody);
        const QPoint at(17, 9);
        QImage copied(TableSize * dpr, format);
        copied.setDevicePixelRatio(dpr);
        copied.fill(Unpainted);
        QImage drawn = copied.copy();
        {
            QPainter painter(&copied);
            const DirectTarget target(painter, dpr, QRect(QPoint(), TableSize));
            QVERIFY(target);
            QVERIFY(target.copy(QRect(QPoint(), picture.pixmap.size()), at * dpr, picture));
        }
        {
            QPainter painter(&drawn);
            painter.drawPixmap(at, picture.pixmap);
        }
        QCOMPARE(copied, drawn);
    }
};

QTEST_MAIN(TestComposing)
#include "tst_composing.moc"
