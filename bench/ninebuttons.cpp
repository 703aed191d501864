// The floor for a window with words: a Qt window holding nine labelled buttons, laid out as the
// chooser lays out its games, timed beside the collection's start-up. A button opens a modal
// window of a game window's size that paints a green fill: the floor for opening a game.
// Built as `paintingbuttons` (PAINTING_FLOOR), the opened window is the painting floor of a drag:
// while a button is held, each pointer motion repaints the card-sized rectangle it moved over,
// the fill and a card-sized picture with rounded corners drawn by the toolkit's painter.
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr int WindowWidth = 474;
constexpr int WindowHeight = 235;
constexpr int Columns = 3;
constexpr int ButtonWidth = 137;
constexpr int ButtonHeight = 33;
constexpr int FirstLeft = 16;
constexpr int FirstTop = 24;
constexpr int ColumnStep = 152;
constexpr int RowStep = 56;
constexpr int OpenedWidth = 585;
constexpr int OpenedHeight = 450;
const QColor OpenedGreen(0, 128, 0);

#ifndef PAINTING_FLOOR
class Opened : public QDialog {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), OpenedGreen); }
};
#else
// A card's size and its corners' radius, in logical pixels.
constexpr int CardWidth = 71;
constexpr int CardHeight = 96;
constexpr qreal CornerRadius = 5;
// Where a card lies under the pointer that holds it.
const QPoint HeldAt(CardWidth / 2, CardHeight / 4);

class Opened : public QDialog {
public:
    Opened() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), OpenedGreen);
        if (held_) painter.drawPixmap(card_.topLeft(), picture());
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        held_ = true;
        moveCard(event->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (held_) moveCard(event->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        held_ = false;
        update(card_);
    }

private:
    void moveCard(QPoint pointer)
    {
        const QRect before = card_;
        card_ = QRect(pointer - HeldAt, QSize(CardWidth, CardHeight));
        update(before.isNull() ? card_ : before | card_);
    }

    // A white card with a dark edge and rounded corners, drawn once at the window's ratio.
    const QPixmap& picture()
    {
        const qreal dpr = devicePixelRatioF();
        if (picture_.isNull() || picture_.devicePixelRatio() != dpr) {
            QPixmap pixmap(QSize(CardWidth, CardHeight) * dpr);
            pixmap.setDevicePixelRatio(dpr);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::black);
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(QRectF(0.5, 0.5, CardWidth - 1, CardHeight - 1), CornerRadius,
                                    CornerRadius);
            picture_ = pixmap;
        }
        return picture_;
    }

    bool held_ = false;
    QRect card_;
    QPixmap picture_;
};
#endif

const char* const Labels[] = {
    "Klondike", "Monte Carlo", "Four Seasons",    "Pyramid", "Beleaguered Castle",
    "Canfield", "Poker",       "King's Audience", "Golf",
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Nine buttons"));
    window.resize(WindowWidth, WindowHeight);
    int index = 0;
    for (const char* label : Labels) {
        auto* button = new QPushButton(QString::fromLatin1(label), &window);
        button->setGeometry(FirstLeft + ColumnStep * (index % Columns),
                            FirstTop + RowStep * (index / Columns), ButtonWidth, ButtonHeight);
        QObject::connect(button, &QPushButton::clicked, &window, [&window] {
            Opened opened;
            opened.setParent(&window, Qt::Window);
            opened.resize(OpenedWidth, OpenedHeight);
            opened.exec();
        });
        ++index;
    }
    window.show();
    return application.exec();
}
