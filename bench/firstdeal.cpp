// Times a game window's first deal: from its deal timer firing to the dealt table painted, for
// the first window of the run (cold: the deck not yet read by the program) and for the same game
// opened again (warm). "floor" times a window whose one-second timer paints a plain fill.
//   firstdeal WINDOW|floor
//   firstdeal --list      (each game's window name and chooser caption, one a line)
// Prints: NAME cold-ms warm-ms cold-fired-ms warm-fired-ms cold-late-ms warm-late-ms: when each
// window's timer fired, from the start of the window's making, and how long after its second
// from the timer's own making (a few microseconds before the window starts it).
#include <QApplication>
#include <QChildEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include "games.h"
#include "gamewindow.h"

namespace {

constexpr int FloorDelayMs = 1000;
constexpr int GiveUpMs = 10000;
const QSize FloorSize(640, 480);

// Watches a timer and a widget: the moment the timer fires and the end of the widget's first
// paint after it.
class DealWatch : public QObject {
public:
    DealWatch(const QElapsedTimer& opened, QObject* timer, QWidget* table)
        : opened_(opened), timer_(timer), table_(table)
    {
        timer->installEventFilter(this);
        table->installEventFilter(this);
    }

    // Runs the event loop until the dealt table has been painted; false when it never was.
    bool wait()
    {
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, &loop_, &QEventLoop::quit);
        giveUp.start(GiveUpMs);
        loop_.exec();
        return paintedMs_ >= 0;
    }
    double dealMs() const { return paintedMs_ - firedMs_; }
    double firedMs() const { return firedMs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == timer_ && event->type() == QEvent::Timer && firedMs_ < 0)
            firedMs_ = opened_.nsecsElapsed() / 1e6;
        if (watched == table_ && event->type() == QEvent::Paint && firedMs_ >= 0 &&
            paintedMs_ < 0) {
            table_->removeEventFilter(this);
            static_cast<QObject*>(table_)->event(event);
            paintedMs_ = opened_.nsecsElapsed() / 1e6;
            loop_.quit();
            return true;
        }
        return false;
    }

private:
    const QElapsedTimer& opened_;
    QObject* timer_;
    QWidget* table_;
    QEventLoop loop_;
    double firedMs_ = -1;
    double paintedMs_ = -1;
};

// When each object was made, from the start of a window's making: the moment it was added to
// its parent, which the object's own constructor does.
class MakingWatch : public QObject {
public:
    explicit MakingWatch(const QElapsedTimer& opened) : opened_(opened)
    {
        qApp->installEventFilter(this);
    }
    ~MakingWatch() override { qApp->removeEventFilter(this); }
    // When the object was made; negative when it was not seen.
    double madeMs(const QObject* object) const
    {
        const auto it = made_.find(object);
        return it == made_.end() ? -1 : it->second;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // An object made at the address of one gone since is the later one.
        if (event->type() == QEvent::ChildAdded)
            made_[static_cast<QChildEvent*>(event)->child()] = opened_.nsecsElapsed() / 1e6;
        return false;
    }

private:
    const QElapsedTimer& opened_;
    std::unordered_map<const QObject*, double> made_;
};

class FloorWindow : public QWidget {
public:
    FloorWindow()
    {
        resize(FloorSize);
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, [this] {
            dealt_ = true;
            update();
        });
        timer.start(FloorDelayMs);
    }
    QTimer timer;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), dealt_ ? Qt::darkGreen : Qt::green);
    }

private:
    bool dealt_ = false;
};

struct Deal {
    double dealMs = 0;   // the timer's firing to the dealt table painted
    double firedMs = 0;  // from the start of the window's making
    double lateMs = 0;   // past its second, from the timer's making
};

// One window's first deal; false when it never came.
bool timeFirstDeal(const QString& name, Deal& deal)
{
    QElapsedTimer opened;
    opened.start();
    // The interval is read before the window runs: the deal sets it to 0 once it is over.
    const auto timed = [&](DealWatch& watch, int intervalMs, double madeMs) {
        if (!watch.wait() || madeMs < 0) return false;
        deal.dealMs = watch.dealMs();
        deal.firedMs = watch.firedMs();
        deal.lateMs = watch.firedMs() - madeMs - intervalMs;
        return true;
    };
    if (name == QLatin1String("floor")) {
        // The floor's timer is started as soon as the window is made.
        FloorWindow window;
        const double madeMs = opened.nsecsElapsed() / 1e6;
        DealWatch watch(opened, &window.timer, &window);
        window.show();
        return timed(watch, window.timer.interval(), madeMs);
    }
    std::unique_ptr<MakingWatch> making(new MakingWatch(opened));
    std::unique_ptr<QDialog> dialog(games::createGameWindow(name.toStdString()));
    auto* window = qobject_cast<frame::GameWindow*>(dialog.get());
    if (!window) return false;
    const double madeMs = making->madeMs(window->dealTimer());
    making.reset();
    const int intervalMs = window->dealTimer()->interval();
    DealWatch watch(opened, window->dealTimer(), window->tableWidget());
    window->show();
    return timed(watch, intervalMs, madeMs);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW|floor|--list\n", argv[0]);
        return 2;
    }
    if (qstrcmp(argv[1], "--list") == 0) {
        for (const games::Game& game : games::collection()) {
            const std::string_view window = game.window.window, caption = game.button.caption;
            std::printf("%.*s\t%.*s\n", int(window.size()), window.data(), int(caption.size()),
                        caption.data());
        }
        return 0;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    Deal cold, warm;
    if (!timeFirstDeal(name, cold) || !timeFirstDeal(name, warm)) {
        std::fprintf(stderr, "%s: no first deal\n", argv[1]);
        return 1;
    }
    std::printf("%s %.3f %.3f %.3f %.3f %.3f %.3f\n", argv[1], cold.dealMs, warm.dealMs,
                cold.firedMs, warm.firedMs, cold.lateMs, warm.lateMs);
    return 0;
}
