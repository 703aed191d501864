// Words on a game's table: counts, the names of places.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace games {

inline constexpr QColor LabelYellow(255, 255, 0);
inline constexpr QColor LabelWhite(255, 255, 255);
inline constexpr QColor LabelRed(255, 0, 0);

struct LabelStyle {
    QColor colour = LabelYellow;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
    double points = 0;  // 0: the window's font
};

// A label with a transparent background and the given object name, placed on the table; it lets
// mouse events through to the table.
QLabel* addLabel(QWidget* table, const char* name, const QString& text, QRect geometry,
                 const LabelStyle& style = {});

}  // namespace games
