#include "focusring.h"

#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QWidget>

namespace symbols {

namespace {

void fillFrame(QPainter& painter, const QRect& outer, int width, const QColor& colour)
{
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), colour);
    painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), colour);
}

// The ring over a widget: a child lying on top of all the widget's own children (the text pane's
// viewport, say), seen through everywhere but on the ring. As a focus frame it is no part of what
// a screen reader reads, and its owner's layout does not take it in.
class FocusMark : public QFocusFrame {
public:
    explicit FocusMark(QWidget* owner) : QFocusFrame(owner)
    {
        setObjectName(QStringLiteral("focusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        owner->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent()) {
            switch (event->type()) {
                case QEvent::FocusIn:
                case QEvent::FocusOut:
                case QEvent::Resize:
                case QEvent::ChildAdded: follow(); break;
                default: break;
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        drawFocusRing(painter, rect());
    }

private:
    void follow()
    {
        auto* owner = parentWidget();
        setGeometry(owner->rect());
        const QRect inner =
            rect().adjusted(FocusRingWidth, FocusRingWidth, -FocusRingWidth, -FocusRingWidth);
        setMask(QRegion(rect()) - QRegion(inner));
        setVisible(owner->hasFocus());
        raise();
    }
};

}  // namespace

void drawFocusRing(QPainter& painter, const QRect& outer)
{
    fillFrame(painter, outer, FocusDarkLine, FocusDark);
    fillFrame(painter, outer.adjusted(FocusDarkLine, FocusDarkLine, -FocusDarkLine, -FocusDarkLine),
              FocusBrightBand, FocusBright);
    const int inset = FocusRingWidth - FocusDarkLine;
    fillFrame(painter, outer.adjusted(inset, inset, -inset, -inset), FocusDarkLine, FocusDark);
}

void markFocus(QWidget* widget)
{
    if (widget && !widget->findChild<FocusMark*>(QString(), Qt::FindDirectChildrenOnly))
        new FocusMark(widget);
}

}  // namespace symbols
