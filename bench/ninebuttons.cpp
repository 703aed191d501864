// The floor for a window with words: a Qt window holding nine labelled buttons, laid out as the
// chooser lays out its games, timed beside the collection's start-up. A button opens a modal
// window of a game window's size that paints a green fill: the floor for opening a game.
#include <QApplication>
#include <QDialog>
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

class Opened : public QDialog {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), OpenedGreen); }
};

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
