/*
 * Puts Canfield's fixed words and its dividing line on the table as child widgets: a list of
 * names, texts and rectangles feeds one loop, and a small widget paints the line.
 */
#include "tablewords.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWidget>

#include "tablelabel.h"

using namespace games;

namespace {

constexpr QColor LineWhite(255, 255, 255);

struct LabelEntry {
    const char* name;
    const char* text;
    QRect geometry;
};
constexpr LabelEntry Labels[] = {
    {"Label1", QT_TRANSLATE_NOOP("Table", "Foundation Row"), QRect(0, 40, 81, 33)},
    {"Label4", QT_TRANSLATE_NOOP("Table", "Reserve Pile"), QRect(12, 218, 65, 33)},
    {"Label3", QT_TRANSLATE_NOOP("Table", "Stock Pile"), QRect(412, 218, 65, 33)},
    {"Label2", QT_TRANSLATE_NOOP("Table", "Waste Heap"), QRect(488, 218, 81, 33)},
};
// The white line between the foundation row and the tableau: 5 pixels wide around y = 112.
constexpr int LineWidth = 5;
// A QRect made from two points includes both corners. Half of 5 is 2 in integer division, so the
// line covers rows 110 to 114, five in all.
constexpr QRect LineGeometry(QPoint(8, 112 - LineWidth / 2), QPoint(563, 112 + LineWidth / 2));

class Line : public QWidget {
public:
    explicit Line(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Line1"));
        // Presses and drags over the line go to the table beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), LineWhite); }
};

}  // namespace

void addTableWords(QWidget* table)
{
    const LabelStyle style{.colour = LabelWhite, .alignment = Qt::AlignCenter, .wrap = true};
    for (const LabelEntry& entry : Labels)
        addLabel(table, entry.name, QCoreApplication::translate("Table", entry.text),
                 entry.geometry, style);
    (new Line(table))->setGeometry(LineGeometry);
}
