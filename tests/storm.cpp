/*
 * Drives a game window with a seeded stream of mouse events, keys and commands, and stops at the
 * first broken invariant. Each turn draws one action, sends it, now and then lets the event loop
 * run, then asks the caller's check and after it the keyboard's own. A timer answers modal dialogs
 * meanwhile, with a random generator of its own. Seeds and lengths come from the environment or
 * the caller's defaults, and the deck shuffles hang on a seed too, so that a failing run can be
 * repeated.
 */
#include "storm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "cardgame.h"
#include "changeback.h"
#include "deck.h"
#include "gamewindow.h"
#include "input.h"
#include "table.h"
#include "tablewidget.h"
#include "winner.h"

namespace testing {

namespace {

// A timer of 0 ms fires whenever the event loop has no other events waiting, so a dialog is
// answered as soon as its own loop runs.
constexpr int AnswerPollMs = 0;
constexpr int OutsideMargin = 40;     // how far outside the table a stray pointer goes
constexpr int PaintEveryEvents = 64;  // let paints and fly-backs run now and then

const Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
// The keys that play, stormed with the mouse: the cursor's moves weigh most, so that the lifts
// and drops reach every place.
constexpr int KeyPercent = 25;
// Entries are drawn with equal chance, so a repeated one weighs more: Space comes in 2 of 13
// draws, the eight keys that move the cursor in 8 of 13 together.
const std::pair<int, const char*> StormKeys[] = {
    {Qt::Key_Left, "Left"},   {Qt::Key_Right, "Right"},  {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},   {Qt::Key_Tab, "Tab"},      {Qt::Key_Backtab, "Shift+Tab"},
    {Qt::Key_Home, "Home"},   {Qt::Key_End, "End"},      {Qt::Key_Space, "Space"},
    {Qt::Key_Space, "Space"}, {Qt::Key_Return, "Enter"}, {Qt::Key_Escape, "Escape"},
    {Qt::Key_H, "H"},
};

QString buttonName(Qt::MouseButton b)
{
    switch (b) {
        case Qt::LeftButton: return QStringLiteral("left");
        case Qt::RightButton: return QStringLiteral("right");
        case Qt::MiddleButton: return QStringLiteral("middle");
        default: return QStringLiteral("other");
    }
}

}  // namespace

struct DialogAnswerer::Impl {
    std::mt19937_64 random;
    QTimer timer;
    int answered = 0;

    // Runs at every tick and deals with the topmost modal dialog only; one of another kind is left
    // alone. The count goes up with each press or click, so a chooser still open after a press is
    // pressed, and counted, again at the next tick.
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* chooser = qobject_cast<frame::ChangeBack*>(modal)) {
            std::uniform_int_distribution<int> x(0, 470), y(0, 120), b(0, 2);
            QWidget* table = chooser->tableWidget();
            const QPoint at(x(random), y(random));
            sendMouse(table, QEvent::MouseButtonPress, at, Buttons[b(random)], Qt::NoButton);
            ++answered;
        } else if (auto* winner = qobject_cast<frame::Winner*>(modal)) {
            // Mostly play on; the Quit answer would end the storm.
            winner->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            ++answered;
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // A message box met here must have an Ok button, as button() gives null for one it
            // lacks.
            box->button(QMessageBox::Ok)->click();
            ++answered;
        }
    }
};

DialogAnswerer::DialogAnswerer(std::uint64_t seed) : d(new Impl)
{
    d->random.seed(seed);
    // The timer belongs to the Impl that the handler uses, so deleting the Impl ends the ticks as
    // well.
    QObject::connect(&d->timer, &QTimer::timeout, [this] { d->answer(); });
    d->timer.start(AnswerPollMs);
}

DialogAnswerer::~DialogAnswerer() { delete d; }
int DialogAnswerer::answered() const { return d->answered; }

// What keyboard play must keep: the piles it reads are the table as it now lies; a key lift
// holds cards and shows the cursor; after a key, a shown cursor stands on a place of the table
// as it now lies, and its ring surrounds that place.
static QString keyboardBroken(frame::GameWindow& window, bool afterKey)
{
    // Compares the piles the input holds with a fresh reading of the table, and comes first
    // because the cursor checks below rely on the held ones.
    if (window.input().piles() != window.input().readPiles())
        return QStringLiteral("the piles read for the keys are out of date");
    if (window.input().isKeyLift() && window.input().draggedCards().empty())
        return QStringLiteral("a key lift without cards");
    if (window.input().isKeyLift() && !window.input().isCursorShown())
        return QStringLiteral("a key lift with the cursor hidden");
    if (!afterKey || !window.input().isCursorShown()) return {};
    const frame::CursorPlace* at = window.input().keyboardCursor().current();
    // A cursor without a current place has nothing to compare and counts as intact.
    if (!at) return {};
    const frame::TablePiles piles = window.input().piles();
    if (at->pile < 0 || at->pile >= int(piles.size()))
        return QStringLiteral("the cursor on no pile");
    const auto& cards = piles[at->pile].cards;
    // Card 0 stands for a place without a card, so there is nothing to look for in the pile.
    if (at->card != 0 && std::none_of(cards.begin(), cards.end(), [&](const frame::TableCard& c) {
            return c.card == at->card;
        }))
        return QStringLiteral("the cursor on a card its pile does not hold");
    const QWidget* ring = window.tableWidget()->findChild<QWidget*>(QStringLiteral("cursor"));
    if (!ring || !ring->isVisible() || !ring->geometry().contains(at->rect))
        return QStringLiteral("the cursor's ring is not round its place");
    return {};
}

StormResult stormWindow(frame::GameWindow& window, std::uint64_t seed, int events,
                        const std::function<QString()>& check)
{
    StormResult result;
    // The answerer gets a different seed and its own generator, so that the number of ticks a
    // dialog takes does not shift the draws that choose the storm's events.
    DialogAnswerer answerer(seed ^ 0x5bd1e995u);
    std::mt19937_64 random(seed);
    // Turns null when the window is destroyed; the loop and send look at it before they touch the
    // window again.
    QPointer<frame::GameWindow> alive(&window);
    const QSize size = window.tableWidget()->size();
    // Through the window, as the window system sends them; the window's own buttons are left to
    // the storm's commands, so that a stray press never quits the window it storms.
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons held) {
        if (!alive) return;
        const QPoint inWindow = window.tableWidget()->mapTo(&window, at);
        if (qobject_cast<QAbstractButton*>(window.childAt(inWindow)))
            sendMouse(window.tableWidget(), type, at, b, held);
        else
            sendToWindowAt(window, type, at, b, held);
    };
    auto chance = [&](int percent) {
        // Draws 0 to 99, so chance(25) holds for 0 to 24.
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    // Mostly on a card of the table, so that moves happen; sometimes anywhere, or outside.
    auto point = [&]() -> QPoint {
        const auto& cards = window.table()->cards();
        // With cards on the table, 60% of the points fall on a card's rectangle, 34% (85% of the
        // other 40) anywhere on the table and 6% in the table widened by the margin on each side,
        // which still includes the table itself.
        if (!cards.empty() && chance(60)) {
            const int card = cards[pick(0, int(cards.size()) - 1)].card;
            return QPoint(cardlib::GetCardX(card) + pick(0, cardlib::CardWidth - 1),
                          cardlib::GetCardY(card) + pick(0, cardlib::CardHeight - 1));
        }
        if (chance(85)) return QPoint(pick(0, size.width() - 1), pick(0, size.height() - 1));
        return QPoint(pick(-OutsideMargin, size.width() + OutsideMargin),
                      pick(-OutsideMargin, size.height() + OutsideMargin));
    };

    // The buttons the storm has down, carried from one event to the next, so that moves and
    // releases report what earlier presses left held.
    Qt::MouseButtons held = Qt::NoButton;
    for (int n = 1; n <= events && alive; ++n) {
        QString what;
        // Drawn even when a key is sent instead. Keys take about 25% of the events; the ranges
        // below share out the rest, so presses, with 30 of 100 values, make about 22.5% of all
        // events.
        const int kind = pick(0, 99);
        const bool byKey = chance(KeyPercent);
        if (byKey) {
            const auto& [code, name] = StormKeys[pick(0, int(std::size(StormKeys)) - 1)];
            what = QStringLiteral("key %1").arg(QLatin1String(name));
            key(window, code);
        } else if (kind < 30) {
            const QPoint at = point();
            const Qt::MouseButton b = chance(80) ? Qt::LeftButton : Buttons[pick(1, 2)];
            // Added before sending, because a press event's held buttons include the one just
            // pressed; a release takes its button out first for the same reason.
            held |= b;
            what = QStringLiteral("press %1 at %2,%3").arg(buttonName(b)).arg(at.x()).arg(at.y());
            send(QEvent::MouseButtonPress, at, b, held);
        } else if (kind < 60) {
            const QPoint at = point();
            what = QStringLiteral("move to %1,%2").arg(at.x()).arg(at.y());
            send(QEvent::MouseMove, at, Qt::NoButton, held);
        } else if (kind < 88) {
            const QPoint at = point();
            // A held left button is let go first, which ends drags. Otherwise the button is a
            // guess and may not be down: with only the right one held, a drawn middle gives a
            // stray release and leaves the right one held.
            const Qt::MouseButton b =
                held ? (held & Qt::LeftButton ? Qt::LeftButton : Buttons[pick(1, 2)])
                     : Buttons[pick(0, 2)];
            held &= ~b;
            what = QStringLiteral("release %1 at %2,%3").arg(buttonName(b)).arg(at.x()).arg(at.y());
            send(QEvent::MouseButtonRelease, at, b, held);
        } else if (kind < 96) {
            const QPoint at = point();
            const Qt::MouseButton b = chance(80) ? Qt::LeftButton : Buttons[pick(1, 2)];
            what = QStringLiteral("double-click %1 at %2,%3")
                       .arg(buttonName(b))
                       .arg(at.x())
                       .arg(at.y());
            send(QEvent::MouseButtonPress, at, b, b);
            send(QEvent::MouseButtonRelease, at, b, Qt::NoButton);
            send(QEvent::MouseButtonDblClick, at, b, b);
            send(QEvent::MouseButtonRelease, at, b, Qt::NoButton);
            // The sequence reports only its own button and ends with none, whatever was held
            // before, so the storm's record must be emptied to match.
            held = Qt::NoButton;
        } else if (kind < 98) {
            what = QStringLiteral("New Game");
            window.newGameCommand();
        } else if (window.declaration().offers(frame::Command::CardBacks)) {
            what = QStringLiteral("Card Backs");
            window.cardBacksCommand();
        } else {
            what = QStringLiteral("New Game");
            window.newGameCommand();
        }
        // Counted before the window is looked at, so the event that destroyed it is included. Such
        // an end leaves ok true; it shows only as a count below the number asked for, which
        // verifyStorm compares.
        result.events = n;
        if (!alive) break;
        // Runs at events 64, 128 and so on, before the checks, so that they also see what the
        // handled events changed.
        if (n % PaintEveryEvents == 0) QCoreApplication::processEvents();
        QString broken = check();
        // The caller's check has precedence; the keyboard's runs only when that one finds nothing.
        if (broken.isEmpty()) broken = keyboardBroken(window, byKey);
        if (!broken.isEmpty()) {
            result.ok = false;
            result.failure =
                QStringLiteral("seed %1, event %2 (%3): %4").arg(seed).arg(n).arg(what, broken);
            break;
        }
    }
    result.dialogsAnswered = answerer.answered();
    return result;
}

std::vector<std::uint64_t> stormSeeds(std::vector<std::uint64_t> defaults)
{
    // A list given names the seeds themselves, so that a soak's seeds can be replayed.
    const QString given = qEnvironmentVariable("QUINTARA_STORM_SEED_LIST");
    if (!given.isEmpty()) {
        std::vector<std::uint64_t> seeds;
        for (const QString& word : given.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // Words that are not whole numbers are skipped: "7, x, 9" gives 7 and 9. A list
            // without a single number falls through to the count below.
            bool number = false;
            const std::uint64_t seed = word.trimmed().toULongLong(&number);
            if (number) seeds.push_back(seed);
        }
        if (!seeds.empty()) return seeds;
    }
    bool ok = false;
    const int wanted = qEnvironmentVariableIntValue("QUINTARA_STORM_SEEDS", &ok);
    // An unset, unreadable, zero or negative count leaves the defaults as they are.
    if (!ok || wanted <= 0) return defaults;
    std::vector<std::uint64_t> seeds;
    // The defaults come first, cut short if fewer are wanted, then multiples fill up: two defaults
    // and a count of 4 give both defaults, 3000009 and 4000012.
    for (int i = 0; i < wanted; ++i)
        seeds.push_back(i < int(defaults.size()) ? defaults[i] : 1000003u * (i + 1));
    return seeds;
}

void addSeedRows(const std::vector<std::uint64_t>& seeds)
{
    QTest::addColumn<quint64>("seed");
    // The cast matters because QTest compares type names: the value must have the column's type,
    // and std::uint64_t can be a different type of the same size. The row is named after its seed,
    // so one seed can be run alone.
    for (std::uint64_t seed : seeds)
        QTest::newRow(qPrintable(QString::number(seed))) << quint64(seed);
}

void addStormRows(std::vector<std::uint64_t> defaultSeeds)
{
    addSeedRows(stormSeeds(std::move(defaultSeeds)));
}

void arrangeShuffledDecks(std::uint64_t seed)
{
    // Shared, so that copies of the arranger draw from one generator: each deal goes on in the
    // sequence instead of repeating the first shuffle. Slot 0 is left out of the shuffle.
    auto deals = std::make_shared<std::mt19937_64>(seed);
    games::setDeckArranger(
        [deals](std::array<int, 53>& deck) { std::shuffle(deck.begin() + 1, deck.end(), *deals); });
}

int stormEvents(int defaultEvents)
{
    bool ok = false;
    const int wanted = qEnvironmentVariableIntValue("QUINTARA_STORM_EVENTS", &ok);
    // Only a positive number replaces the default. stormGame and verifyStorm both ask here, so the
    // length sent and the length expected agree.
    return ok && wanted > 0 ? wanted : defaultEvents;
}

}  // namespace testing
