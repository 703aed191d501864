#include "suitpictures.h"

#include <QPainter>
#include <QWidget>

#include "suitshape.h"
#include "table.h"

namespace {

// The foundations' suit pictures, under each foundation on the table's green.
struct SuitPictureEntry {
    const char* name;
    int suit;
    bool red;
    QRect geometry;
};
constexpr SuitPictureEntry SuitPictures[] = {
    {"Image4", 1, false, QRect(278, 106, 16, 18)},
    {"Image2", 2, true, QRect(358, 106, 16, 17)},
    {"Image3", 3, true, QRect(438, 106, 15, 16)},
    {"Image1", 4, false, QRect(518, 106, 18, 17)},
};
constexpr QColor SuitRed(220, 0, 0);
constexpr QColor SuitBlack(0, 0, 0);
constexpr qreal SuitMargin = 1.0;  // green edge around a suit picture

// Painted as a shape, so it stays crisp at every device pixel ratio.
class SuitPicture : public QWidget {
public:
    SuitPicture(const SuitPictureEntry& entry, QWidget* parent) : QWidget(parent), entry_(entry)
    {
        setObjectName(QString::fromLatin1(entry.name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), cardlib::TableGreen);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(SuitMargin, SuitMargin);
        p.scale(width() - 2 * SuitMargin, height() - 2 * SuitMargin);
        p.setPen(Qt::NoPen);
        p.setBrush(entry_.red ? SuitRed : SuitBlack);
        p.drawPath(symbols::suitShape(entry_.suit));
    }

private:
    SuitPictureEntry entry_;
};

}  // namespace

void addSuitPictures(QWidget* table)
{
    for (const SuitPictureEntry& entry : SuitPictures)
        (new SuitPicture(entry, table))->setGeometry(entry.geometry);
}
