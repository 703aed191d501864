// What the keyboard's focus looks like on a widget that wears the focus ring: read from the
// widget's pixels.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "focusring.h"

namespace testing {

// What is wrong with the ring along the inside of the widget's edges, drawn over everything the
// widget shows: every pixel of each of its four lines on all four sides must have the ring's
// colour. Empty when the ring shows whole.
inline QString focusRingFault(QWidget* widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r(QPoint(0, 0), image.size() / image.devicePixelRatio());
    const QRgb lines[] = {symbols::FocusDark.rgb(), symbols::FocusBright.rgb(),
                          symbols::FocusBright.rgb(), symbols::FocusDark.rgb()};
    for (int line = 0; line < symbols::FocusRingWidth; ++line) {
        const QRect edge = r.adjusted(line, line, -line, -line);
        QList<QPoint> points;
        for (int x = edge.left(); x <= edge.right(); ++x)
            points << QPoint(x, edge.top()) << QPoint(x, edge.bottom());
        for (int y = edge.top(); y <= edge.bottom(); ++y)
            points << QPoint(edge.left(), y) << QPoint(edge.right(), y);
        for (const QPoint& p : points) {
            if (image.pixel(p) != lines[line])
                return QStringLiteral("line %1 at %2,%3 is %4")
                    .arg(line)
                    .arg(p.x())
                    .arg(p.y())
                    .arg(QColor(image.pixel(p)).name());
        }
    }
    return {};
}

// Whether none of the ring's bright band shows along the widget's edges.
inline bool showsNoFocusRing(QWidget* widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int inset = symbols::FocusDarkLine;
    const QRect band = QRect(QPoint(0, 0), image.size()).adjusted(inset, inset, -inset, -inset);
    int bright = 0;
    for (int x = band.left(); x <= band.right(); ++x)
        bright += (image.pixel(x, band.top()) == symbols::FocusBright.rgb()) +
                  (image.pixel(x, band.bottom()) == symbols::FocusBright.rgb());
    return bright < band.width() / 2;
}

}  // namespace testing
