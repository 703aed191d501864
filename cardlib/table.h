// A table: what one window shows of the card library. Plain data and hit tests; the widget that
// shows it only composes it.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <vector>

namespace cardlib {

// The green of every game table.
inline constexpr QColor TableGreen(0, 128, 0);

// A back or place mark drawn on the table, under every card.
struct TableMark {
    enum Kind { Back, Symbol };
    Kind kind;
    int id;  // back design or mark number
    QPoint pos;
    // A place mark drawn over by a later one at its place: kept, but not shown.
    bool hidden = false;
};

// A card lying on the table, as it was when it was last dealt.
struct PlacedCard {
    int card;
    bool faceUp;
    // The face and back design as dealt: a card keeps showing them until it is dealt again,
    // whatever the record or the current design says since.
    int back;  // design shown when face down
};

// Told about every change, so it can be shown.
class TableView {
public:
    virtual ~TableView() = default;
    // Part of the table changed; an empty rect means all of it.
    virtual void tableChanged(const QRect& area) = 0;
    // Cards in flight need frames until they land.
    virtual void flightsStarted() = 0;
};

// A card on its way back to its place after a refused drop.
struct Flight {
    int card;
    QPointF from;
    qint64 startMs;
};

class Table {
public:
    explicit Table(QColor background = TableGreen);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    QColor background() const { return background_; }
    void setBackground(QColor colour);

    void setView(TableView* view) { view_ = view; }

    // Takes every mark and card off the table.
    void clear();

    const std::vector<TableMark>& marks() const { return marks_; }
    const std::vector<PlacedCard>& cards() const { return cards_; }
    const std::vector<Flight>& flights() const { return flights_; }
    bool holds(int card) const;

    // Topmost card whose rectangle contains the point, in any state, else 0.
    int cardAt(QPoint p) const;
    // Topmost free face-up card at the point, skipping the given cards, else 0.
    int freeCardAt(QPoint p, const int* skip = nullptr, int skipCount = 0) const;

    // Where a card is drawn now, taking drags and flights into account.
    QPointF shownPosition(int card, qint64 nowMs) const;

    // A place shows one mark: marks drawn up to this far apart (a deal and a repaint that draw a
    // place's mark 2 pixels apart, say) mark the same place, and the later one hides the other.
    static constexpr int PlaceReach = 2;
    // Every point at which something drawn marks the same place as at `at`.
    static QRect placeAround(QPoint at);

    // Takes off every mark and back drawn at a point of `area`: what a place showed, before the
    // place is drawn again.
    void takeMarks(const QRect& area);

    // Library-internal: the calls of cardlib.h work through these.
    void addMark(TableMark mark);
    void placeOnTop(int card, bool faceUp, int back);
    void take(int card);
    void startFlight(int card, QPointF from, qint64 nowMs);
    // A flight that ends before it lands repaints its whole path.
    void endFlight(int card);
    void endAllFlights();
    // Drops flights that have landed; true while any remain.
    bool advanceFlights(qint64 nowMs);
    void changed(const QRect& area = QRect());

private:
    // Works out again which place marks a later one hides, after one that hid others went.
    void hideRedrawnMarks();

    QColor background_;
    TableView* view_ = nullptr;
    std::vector<TableMark> marks_;
    std::vector<PlacedCard> cards_;
    std::vector<Flight> flights_;
};

// Rectangle of a card dealt at a point.
inline QRect cardRect(QPoint topLeft) { return QRect(topLeft, QSize(71, 96)); }

// Everywhere a flight may have drawn its card: it flies straight from where it was let go to
// the place its record names, at positions between whole pixels.
QRect flightPath(const Flight& flight);

}  // namespace cardlib
