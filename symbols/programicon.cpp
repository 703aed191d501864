#include "programicon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "suitshape.h"

namespace symbols {

namespace {

constexpr QColor IconCardEdge(40, 40, 40);
constexpr QColor IconRed(200, 0, 0);
constexpr int IconSize = 32;

constexpr QPointF IconFanPivot(16, 28);
constexpr QRectF IconCard(-8, -24, 16, 22);
constexpr qreal IconCardCorner = 2;
constexpr qreal IconPenWidth = 1;
constexpr qreal IconFanAngle = 25;
constexpr qreal IconMargin = 0.5;  // of IconSize, kept clear on every side

QTransform iconCardPlace(qreal angle)
{
    QTransform place;
    place.translate(IconFanPivot.x(), IconFanPivot.y());
    place.rotate(angle);
    return place;
}

void drawIconCard(QPainter& p, qreal angle, int suit, QColor colour)
{
    p.save();
    p.setTransform(iconCardPlace(angle), true);
    QPainterPath card;
    card.addRoundedRect(IconCard, IconCardCorner, IconCardCorner);
    p.setPen(QPen(IconCardEdge, IconPenWidth));
    p.setBrush(Qt::white);
    p.drawPath(card);
    // Shapes, not glyphs: drawing text here would load the fonts before the chooser shows.
    p.translate(-4.5, -17.5);
    p.scale(9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(suitShape(suit));
    p.restore();
}

// The three fanned cards' outline, pen included, in IconSize units.
QRectF iconFanBounds()
{
    QRectF bounds;
    for (qreal angle : {-IconFanAngle, 0.0, IconFanAngle})
        bounds |= iconCardPlace(angle).mapRect(IconCard);
    const qreal pen = IconPenWidth / 2;
    return bounds.adjusted(-pen, -pen, pen, pen);
}

void drawProgramIcon(QPainter& p, int size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(qreal(size) / IconSize, qreal(size) / IconSize);
    // The fan, centred and shrunk to fit inside the square with a margin.
    const QRectF fan = iconFanBounds();
    const qreal room = IconSize - 2 * IconMargin;
    const qreal scale = std::min({1.0, room / fan.width(), room / fan.height()});
    p.translate(IconSize / 2.0, IconSize / 2.0);
    p.scale(scale, scale);
    p.translate(-fan.center());
    drawIconCard(p, -IconFanAngle, 1, Qt::black);
    drawIconCard(p, 0, 3, IconRed);
    drawIconCard(p, IconFanAngle, 4, Qt::black);
    p.restore();
}

// Draws the icon at each size a window or the desktop asks for, when it asks.
class ProgramIconEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : ProgramIconSizes) sizes.append(QSize(size, size));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(rect.width(), rect.height());
        painter->drawImage(
            rect.topLeft() + QPoint((rect.width() - side) / 2, (rect.height() - side) / 2),
            programIconImage(side));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) return QPixmap();
        // Every window shows the same sizes: each is drawn once.
        static QHash<int, QPixmap> drawn;
        auto found = drawn.find(side);
        if (found == drawn.end())
            found = drawn.insert(side, QPixmap::fromImage(programIconImage(side)));
        return *found;
    }
};

}  // namespace

QImage programIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawProgramIcon(p, size);
    return image;
}

QIcon programIcon()
{
    // Each size is drawn only when asked for: nothing is drawn before the chooser shows.
    return QIcon(new ProgramIconEngine);
}

}  // namespace symbols
