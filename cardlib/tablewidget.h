// The widget that shows one table; the client area of a game window or dialog.
#pragma once

#include <QBasicTimer>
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

private:
    void tableChanged(const QRect& area) override;
    void flightsStarted() override;
    QRect flightArea() const;

    Table table_;
    QBasicTimer flightTimer_;
    // What has changed since the last paint, as one rectangle: many small rectangles cost the
    // paint more in clipping than the few pixels they spare.
    QRect pending_;
};

}  // namespace cardlib
