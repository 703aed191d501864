// The widget that shows one table; the client area of a game window or dialog. Words and
// pictures over the table are child widgets as Qt makes them, neither marked opaque nor filling
// a background of their own: the table is composed under them in the same repaint. An opaque
// child has Qt cut every repaint of the table round it, whose region work costs more than
// composing the few pixels under it.
#pragma once

#include <optional>
#include <vector>

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QWidget>

#include "table.h"

namespace cardlib {

class TableWidget : public QWidget, private TableView {
    Q_OBJECT
public:
    explicit TableWidget(QColor background = TableGreen, QWidget* parent = nullptr);
    ~TableWidget() override;

    Table* table() { return &table_; }
    const Table* table() const { return &table_; }
    // A table wants the size it was given as its least.
    QSize sizeHint() const override { return minimumSize(); }

signals:
    // Pointer positions are rounded to whole pixels. A double-click arrives as press, release,
    // double-click, release: the second press comes only as doubleClicked.
    void pressed(Qt::MouseButton button, int x, int y);
    void moved(int x, int y);
    void released(Qt::MouseButton button, int x, int y);
    void doubleClicked(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    // The table shows nothing of its own for the focus (the keyboard cursor is a widget of its
    // own): gaining or losing it repaints nothing, where the default would compose the whole
    // table again (once more straight after its window first shows).
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    void tableChanged(const QRect& area) override;
    void flightsStarted() override;
    QRect flightArea() const;
    // Passes on a motion held back for the next frame, if any, and ends the pacing.
    void passHeldMotion();

    Table table_;
    QBasicTimer flightTimer_;
    // Pointer motion from the window system is passed on at most once per screen refresh, the
    // latest position winning: a motion a frame or more after the last one passed on, or after a
    // press or a release, at once, from the motion itself, so that a steady drag wakes no timer;
    // one that comes sooner is held until the next motion after the frame, or a frame later
    // when the pointer rests.
    QElapsedTimer lastPassed_;
    QBasicTimer heldFrame_;
    std::optional<QPoint> heldMotion_;
    // What has changed since the last paint, as a few rectangles, each gathering the changes that
    // lie close together: many small rectangles cost the paint more in clipping than the pixels
    // they spare, and one rectangle round everything would repaint the words and buttons that lie
    // between the places.
    std::vector<QRect> pending_;
};

}  // namespace cardlib
