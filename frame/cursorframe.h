// The keyboard cursor's focus frame: a ring drawn over the table around a card or a place, in
// whole device pixels, that shows on the green, on every back and on every face.
#pragma once

#include <QWidget>

namespace frame {

class CursorFrame : public QWidget {
    Q_OBJECT
public:
    explicit CursorFrame(QWidget* table);
    // Surrounds this rectangle of the table, leaving out where cards lie above the ring (cards
    // lifted by a key).
    void surround(const QRect& place, const QRegion& above = {});

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace frame
