#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QWindow>
#include <algorithm>

#include "cardart.h"
#include "cardlib.h"
#include "compose.h"
#include "durations.h"
#include "library_p.h"
#include "table.h"
#include "tablewidget.h"
#include "testsupport.h"

using namespace cardlib;
using testing::cardOf;

namespace {

const QColor Green(0, 128, 0);

// A widget that counts its paints.
class PaintCounter : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Counts the paints of another widget.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* watched, int& paints) : paints_(paints)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    int& paints_;
};

// Every card off every table, every record as new.
void resetLibrary(Table& a)
{
    AbortDrag();
    SetDefaultValues();
    a.clear();
}

QImage composed(const Table& table, QSize size, qreal dpr = 1.0, qint64 nowMs = 1 << 30)
{
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    QPainter painter(&image);
    composeTable(painter, table, QRect(QPoint(0, 0), size), dpr, nowMs);
    painter.end();
    return image;
}

// The picture at a card's place on a composed table equals the given pixmap drawn over green.
bool showsPicture(const QImage& table, QPoint at, const QPixmap& picture)
{
    const qreal dpr = table.devicePixelRatio();
    QImage expected(QSize(CardWidth, CardHeight) * dpr, QImage::Format_ARGB32_Premultiplied);
    expected.setDevicePixelRatio(dpr);
    expected.fill(Green);
    QPainter p(&expected);
    p.drawPixmap(0, 0, picture);
    p.end();
    const QImage part = table.copy(QRect(at * dpr, expected.size()));
    return part.convertToFormat(expected.format()) == expected;
}

// The first pixel where two pictures differ, for a failure message.
QByteArray firstDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            if (x.pixel(col, row) != y.pixel(col, row))
                return QByteArray("stale pixel at ") + QByteArray::number(col) + "," +
                       QByteArray::number(row);
        }
    }
    return "none";
}

// A shown table widget whose paint events are recorded: the regions they carry, and what the
// window shows afterwards (the offscreen screen hands back the window's painted pixels, so only
// what was repainted changes there).
class RepaintWatch : public QObject {
public:
    TableWidget widget;
    QRegion painted;
    int paints = 0;
    int paintsInFlight = 0;  // paints while a card flies, never forgotten

    explicit RepaintWatch(QSize size = WatchSize) : size_(size)
    {
        widget.resize(size);
        widget.installEventFilter(this);
        widget.show();
    }
    Table* table() { return widget.table(); }
    // Paints what is pending, then forgets what was painted so far.
    void settle()
    {
        QCoreApplication::processEvents();
        painted = QRegion();
        paints = 0;
    }
    void paintPending() { QCoreApplication::processEvents(); }
    QImage shown() const
    {
        return widget.screen()
            ->grabWindow(widget.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage fullPaint() const
    {
        return composed(*widget.table(), size_, 1.0, detail::nowMs())
            .convertToFormat(QImage::Format_RGB32);
    }

    static constexpr QSize WatchSize{420, 320};

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == &widget && event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
            if (!widget.table()->flights().empty()) ++paintsInFlight;
        }
        return false;
    }

private:
    QSize size_;
};

// Pixels that differ between two pictures of one size, other than at cards' rounded corners:
// composing under a clip may leave a corner over the table where a full paint shows the card
// below, a few pixels each.
int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}
constexpr int CornerSlack = 48;

// The changes a table goes through, each a row of the repaint test.
enum class Change {
    Deal,
    MoveOne,
    MoveBlock,
    TakeOff,
    DragStraight,
    DragDiagonal,
    FlyBack,
    Mark,
    Clear
};

}  // namespace

Q_DECLARE_METATYPE(Change)

class TestCardLib : public QObject {
    Q_OBJECT
    Table table_;
    Table other_;

private slots:
    void init()
    {
        resetLibrary(table_);
        other_.clear();
    }

    void everyValueAndSuitOnce()
    {
        QSet<int> seen;
        for (int card = 1; card <= CardCount; ++card) {
            const int v = GetCardValue(card), s = GetCardSuit(card);
            QVERIFY(v >= 1 && v <= 13);
            QVERIFY(s >= 1 && s <= 4);
            seen.insert(s * 100 + v);
        }
        QCOMPARE(seen.size(), 52);
        QCOMPARE(GetCardValue(0), 0);
        QCOMPARE(GetCardSuit(53), 0);
    }

    void coloursPairRedAndBlack()
    {
        using namespace testing;
        const int clubs = GetCardColor(cardOf(5, Clubs));
        QCOMPARE(GetCardColor(cardOf(9, Spades)), clubs);
        QCOMPARE(GetCardColor(cardOf(1, Diamonds)), GetCardColor(cardOf(13, Hearts)));
        QVERIFY(GetCardColor(cardOf(5, Hearts)) != clubs);
    }

    void flagsUseLibraryConventions()
    {
        const int card = 7;
        SetCardStatus(card, 0);
        QCOMPARE(GetCardStatus(card), 0);
        SetCardStatus(card, -1);
        QCOMPARE(GetCardStatus(card), -1);
        AdjustCardBlocked(card, -1);
        QCOMPARE(GetCardBlocked(card), 1);
        AdjustCardBlocked(card, 0);
        QCOMPARE(GetCardBlocked(card), 0);
    }

    void dealRecordsPlaceAndPutsOnTop()
    {
        DealCard(&table_, 3, 10, 20);
        DealCard(&table_, 4, 30, 40);
        QCOMPARE(GetCardX(3), 10);
        QCOMPARE(GetCardY(3), 20);
        QCOMPARE(InitDrag(&table_, 50, 60), 4);  // overlap: the one dealt last
        AbortDrag();
        DealCard(&table_, 3, 10, 20);  // dealt again: on top now
        QCOMPARE(InitDrag(&table_, 50, 60), 3);
        AbortDrag();
        QCOMPARE(int(table_.cards().size()), 2);
    }

    void removeLeavesWhatLayUnder()
    {
        DealCard(&table_, 3, 10, 20);
        DealCard(&table_, 4, 12, 22);
        RemoveCard(&table_, 4);
        QCOMPARE(InitDrag(&table_, 15, 25), 3);
        QCOMPARE(EndDrag(&table_, 15, 25), 0);  // only 3 is there, and it is the dragged one
        RemoveCard(&table_, 3);
        QCOMPARE(InitDrag(&table_, 15, 25), 0);
        AbortDrag();
        QCOMPARE(GetCardX(3), 10);  // the record keeps where it was last dealt
    }

    void clearTakesEveryMarkAndCard()
    {
        DrawSymbol(&table_, EmptyPlace, 0, 0);
        DrawBack(&table_, 2, 100, 0);
        DealCard(&table_, 9, 200, 0);
        table_.clear();
        QVERIFY(table_.marks().empty());
        QVERIFY(table_.cards().empty());
        QCOMPARE(InitDrag(&table_, 210, 10), 0);
        AbortDrag();
        QCOMPARE(PointInFreeCard(210, 10), 0);
    }

    void markAtSamePlaceReplaces()
    {
        for (int i = 0; i < 5; ++i) {
            DrawSymbol(&table_, StockTurnable, 10, 10);
            DrawBack(&table_, 3, 10, 10);
        }
        DrawSymbol(&table_, EmptyPlace, 90, 10);
        QCOMPARE(int(table_.marks().size()), 2);
        QCOMPARE(table_.marks().front().kind, TableMark::Back);
    }

    // A place shows one mark: a mark drawn again up to 2 pixels off an earlier one hides it, and
    // the table shows only the later one. Marks further apart both show.
    void oneMarkPerPlace_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QPoint>("firstAt");
        QTest::addColumn<int>("later");
        QTest::addColumn<QPoint>("laterAt");
        QTest::addColumn<bool>("firstShows");
        QTest::newRow("same mark 2 up and left") << int(StockTurnable) << QPoint(408, 118)
                                                 << int(StockTurnable) << QPoint(410, 120) << false;
        QTest::newRow("other mark 2 down and right")
            << int(StockTurnable) << QPoint(452, 202) << int(StockUsedUp) << QPoint(450, 200)
            << false;
        QTest::newRow("2 right only")
            << int(EmptyPlace) << QPoint(348, 198) << int(EmptyPlace) << QPoint(350, 198) << false;
        QTest::newRow("2 up, 2 right")
            << int(StockUsedUp) << QPoint(368, 20) << int(StockUsedUp) << QPoint(370, 18) << false;
        QTest::newRow("3 apart") << int(EmptyPlace) << QPoint(100, 100) << int(EmptyPlace)
                                 << QPoint(103, 100) << true;
        QTest::newRow("3 below") << int(EmptyPlace) << QPoint(100, 100) << int(StockUsedUp)
                                 << QPoint(100, 103) << true;
    }

    void oneMarkPerPlace()
    {
        QFETCH(int, first);
        QFETCH(QPoint, firstAt);
        QFETCH(int, later);
        QFETCH(QPoint, laterAt);
        QFETCH(bool, firstShows);
        const QSize size(560, 340);
        for (qreal dpr : {1.0, 2.0}) {
            resetLibrary(table_);
            DrawSymbol(&table_, first, firstAt.x(), firstAt.y());
            DrawSymbol(&table_, later, laterAt.x(), laterAt.y());
            QCOMPARE(int(table_.marks().size()), 2);  // both kept; one shows
            const QImage both = composed(table_, size, dpr);
            resetLibrary(table_);
            DrawSymbol(&table_, later, laterAt.x(), laterAt.y());
            const QImage laterOnly = composed(table_, size, dpr);
            QCOMPARE(both == laterOnly, !firstShows);
            if (!firstShows)
                QVERIFY(showsPicture(both, laterAt, CardArt::instance().mark(later, dpr)));
        }
    }

    // Only a later place mark hides one: a back under a mark drawn 2 pixels off still shows, and
    // a mark shows again once the later one is taken off.
    void markHiddenOnlyByALaterMark()
    {
        const QSize size(300, 300);
        const QPoint back(100, 100), mark(98, 98);
        resetLibrary(table_);
        DrawSymbol(&table_, EmptyPlace, mark.x(), mark.y());
        const QImage markOnly = composed(table_, size);
        resetLibrary(table_);
        DrawBack(&table_, 2, back.x(), back.y());
        DrawSymbol(&table_, EmptyPlace, mark.x(), mark.y());
        QVERIFY(composed(table_, size) != markOnly);
        QVERIFY(std::none_of(table_.marks().begin(), table_.marks().end(),
                             [](const TableMark& m) { return m.hidden; }));

        resetLibrary(table_);
        DrawSymbol(&table_, StockTurnable, mark.x(), mark.y());
        const QImage earlierOnly = composed(table_, size);
        DrawSymbol(&table_, StockUsedUp, back.x(), back.y());
        QVERIFY(composed(table_, size) != earlierOnly);
        table_.takeMarks(QRect(back, QSize(1, 1)));
        QCOMPARE(int(table_.marks().size()), 1);
        QVERIFY(composed(table_, size) == earlierOnly);
    }

    // Marks drawn again at their places, replaced by backs and taken off in any order show what
    // the same marks show drawn once each, in the table's order, on a fresh table.
    void hiddenMarksFollowEveryChange()
    {
        QRandomGenerator random(29);
        auto near = [&] { return QPoint(100 + random.bounded(5), 100 + random.bounded(5)); };
        resetLibrary(table_);
        for (int step = 0; step < 400; ++step) {
            const QPoint at = near();
            switch (random.bounded(4)) {
                case 0: DrawBack(&table_, 1 + random.bounded(BackDesigns), at.x(), at.y()); break;
                case 1: table_.takeMarks(QRect(at, QSize(1 + random.bounded(2), 1))); break;
                default: DrawSymbol(&table_, 1 + random.bounded(3), at.x(), at.y()); break;
            }
            Table fresh;
            for (const TableMark& m : table_.marks()) {
                if (m.kind == TableMark::Back)
                    DrawBack(&fresh, m.id, m.pos.x(), m.pos.y());
                else
                    DrawSymbol(&fresh, m.id, m.pos.x(), m.pos.y());
            }
            QCOMPARE(fresh.marks().size(), table_.marks().size());
            for (std::size_t i = 0; i < fresh.marks().size(); ++i) {
                QVERIFY2(fresh.marks()[i].hidden == table_.marks()[i].hidden,
                         qPrintable(QString("step %1, mark %2").arg(step).arg(i)));
            }
        }
    }

    void dropTargets_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("blocked");
        QTest::addColumn<bool>("target");
        QTest::newRow("free face up") << -1 << 0 << true;
        QTest::newRow("blocked face up") << -1 << -1 << false;
        QTest::newRow("free face down") << 0 << 0 << false;
        QTest::newRow("blocked face down") << 0 << -1 << false;
    }

    void dropTargets()
    {
        QFETCH(int, status);
        QFETCH(int, blocked);
        QFETCH(bool, target);
        const int below = 20, moving = 30;
        SetCardStatus(below, status);
        AdjustCardBlocked(below, blocked);
        DealCard(&table_, below, 100, 100);
        DealCard(&table_, moving, 300, 100);
        // InitDrag sees every card, whatever its state.
        QCOMPARE(InitDrag(&table_, 110, 110), below);
        AbortDrag();
        QCOMPARE(InitDrag(&table_, 310, 110), moving);
        DoDrag(&table_, 120, 120);
        QCOMPARE(EndDrag(&table_, 120, 120), target ? below : 0);
        QCOMPARE(PointInFreeCard(110, 110), target ? below : 0);
    }

    void freeCardUnderBlockedOneIsFound()
    {
        // A blocked card on top does not hide a free face-up card under it from a drop.
        DealCard(&table_, 1, 100, 100);
        AdjustCardBlocked(2, -1);
        DealCard(&table_, 2, 100, 116);
        QCOMPARE(PointInFreeCard(110, 150), 1);
    }

    void onlyCardsOfThatTable()
    {
        DealCard(&other_, 5, 100, 100);
        QCOMPARE(InitDrag(&table_, 110, 110), 0);
        AbortDrag();
        DealCard(&table_, 6, 300, 100);
        InitDrag(&table_, 310, 110);
        QCOMPARE(EndDrag(&table_, 110, 110), 0);
        // Dealt on the other table, a card leaves this one.
        DealCard(&other_, 6, 300, 100);
        QVERIFY(!table_.holds(6));
        QCOMPARE(InitDrag(&table_, 310, 110), 0);
        AbortDrag();
    }

    void closedTableLeavesNoCards()
    {
        {
            Table closed;
            DealCard(&closed, 11, 100, 100);
            InitDrag(&closed, 110, 110);
        }
        QCOMPARE(PointInFreeCard(110, 110), 0);
        DealCard(&table_, 11, 5, 5);
        QVERIFY(table_.holds(11));
    }

    void endDragWithoutDragIsHarmless()
    {
        DealCard(&table_, 12, 100, 100);
        QCOMPARE(EndDrag(&table_, 110, 110), 12);
        QCOMPARE(EndBlockDrag(&table_, nullptr, 0, 110, 110), 12);
        DoDrag(&table_, 50, 50);  // no drag prepared
        QCOMPARE(table_.shownPosition(12, 0), QPointF(100, 100));
    }

    void dragFollowsPointerAtGrabOffset()
    {
        DealCard(&table_, 8, 100, 100);
        QCOMPARE(InitDrag(&table_, 120, 130), 8);
        DoDrag(&table_, 220, 330);
        QCOMPARE(table_.shownPosition(8, 0), QPointF(200, 300));
        QCOMPARE(GetCardX(8), 100);  // the record stays until the game moves it
        const QImage image = composed(table_, QSize(400, 500));
        QVERIFY(showsPicture(image, QPoint(200, 300), CardArt::instance().face(8, 1.0)));
        QCOMPARE(image.pixelColor(110, 110), Green);  // its old place is empty while dragged
        AbortDrag();
        QCOMPARE(table_.shownPosition(8, 0), QPointF(100, 100));
    }

    void returnDragPutsRecordBackAndFlies()
    {
        DealCard(&table_, 8, 100, 100);
        InitDrag(&table_, 110, 110);
        DoDrag(&table_, 310, 210);
        EndDrag(&table_, 310, 210);
        ReturnDrag(&table_, 8, 100, 100);
        QCOMPARE(GetCardX(8), 100);
        QCOMPARE(GetCardY(8), 100);
        QCOMPARE(int(table_.flights().size()), 1);
        const qint64 start = table_.flights().front().startMs;
        QCOMPARE(table_.shownPosition(8, start), QPointF(300, 200));
        const QPointF half = table_.shownPosition(8, start + FlyBackMs / 2);
        QVERIFY(half.x() < 200 && half.x() > 100);  // eased out: past the middle at half time
        QCOMPARE(table_.shownPosition(8, start + FlyBackMs), QPointF(100, 100));
        // A press on the table lands it at once.
        InitDrag(&table_, 0, 0);
        AbortDrag();
        QVERIFY(table_.flights().empty());
    }

    void flightEndsOnItsOwnInWidget()
    {
        TableWidget widget;
        widget.resize(400, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        Table* t = widget.table();
        DealCard(t, 8, 10, 10);
        InitDrag(t, 20, 20);
        DoDrag(t, 220, 120);
        EndDrag(t, 220, 120);
        ReturnDrag(t, 8, 10, 10);
        QTRY_VERIFY(t->flights().empty());
        QVERIFY(showsPicture(widget.grab().toImage(), QPoint(10, 10),
                             CardArt::instance().face(8, widget.devicePixelRatioF())));
    }

    void flightEndedEarlyLeavesNoGhost_data()
    {
        QTest::addColumn<int>("ending");
        QTest::newRow("dealt elsewhere, as a new deal does") << 0;
        QTest::newRow("taken off") << 1;
        QTest::newRow("table cleared") << 2;
        QTest::newRow("table cleared and dealt again") << 3;
        QTest::newRow("sent home elsewhere") << 4;
        QTest::newRow("block dragged again") << 5;
    }

    void flightEndedEarlyLeavesNoGhost()
    {
        QFETCH(int, ending);
        RepaintWatch watch(QSize(500, 400));
        QVERIFY(QTest::qWaitForWindowExposed(&watch.widget));
        QCOMPARE(watch.widget.devicePixelRatioF(), 1.0);
        Table* t = watch.table();
        DealCard(t, 9, 200, 20);
        // Let it go far from home and wait for a few frames of the flight; a slow machine may
        // land it first, then it goes again.
        constexpr int Attempts = 5;
        for (int attempt = 0; attempt < Attempts && t->flights().empty(); ++attempt) {
            DealCard(t, 8, 20, 20);
            InitDrag(t, 30, 30);
            DoDrag(t, 330, 250);
            EndDrag(t, 330, 250);
            ReturnDrag(t, 8, 20, 20);
            const int before = watch.paintsInFlight;
            QTRY_VERIFY(watch.paintsInFlight >= before + 3 || t->flights().empty());
        }
        QVERIFY(!t->flights().empty());
        // The card moves on between the last frame and the ending.
        QThread::msleep(2 * FlightFrameMs);
        const std::int32_t block[] = {8};
        switch (ending) {
            case 0: DealCard(t, 8, 120, 20); break;
            case 1: RemoveCard(t, 8); break;
            case 2: t->clear(); break;
            case 3:
                t->clear();
                DealCard(t, 8, 20, 20);
                DealCard(t, 9, 20, 120);
                break;
            case 4: ReturnDrag(t, 8, 400, 20); break;
            case 5: BlockDrag(t, block, 1, 30, 30); break;
        }
        QTRY_VERIFY(t->flights().empty());
        AbortDrag();
        QTest::qWait(3 * FlightFrameMs);
        const QImage shown = watch.shown();
        const QImage truth = watch.fullPaint();
        QVERIFY2(shown == truth, firstDifference(shown, truth).constData());
    }

    void blockDragMovesAndReturnsAllCards()
    {
        const std::int32_t block[] = {21, 22, 23};
        for (int k = 0; k < 3; ++k) DealCard(&table_, block[k], 90, 136 + 16 * k);
        DealCard(&table_, 40, 300, 136);
        QCOMPARE(InitDrag(&table_, 100, 140), 21);  // covered part of the bottom card
        BlockDrag(&table_, block, 3, 100, 140);
        BlockDrag(&table_, block, 3, 310, 200);
        QCOMPARE(table_.shownPosition(21, 0), QPointF(300, 196));
        QCOMPARE(table_.shownPosition(23, 0), QPointF(300, 228));
        // Never a card of the block as target; the card under the block is found.
        QCOMPARE(EndBlockDrag(&table_, block, 3, 310, 200), 40);
        ReturnBlockDrag(&table_, block, 3, 90, 136);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(GetCardX(block[k]), 90);
            QCOMPARE(GetCardY(block[k]), 136 + 16 * k);
        }
        QCOMPARE(int(table_.flights().size()), 3);
        const qint64 landed = table_.flights().front().startMs + FlyBackMs;
        QCOMPARE(table_.shownPosition(23, landed), QPointF(90, 168));
    }

    void repaintsCoverWhatChanged_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("deal") << Change::Deal;
        QTest::newRow("move of one card") << Change::MoveOne;
        QTest::newRow("move of a block") << Change::MoveBlock;
        QTest::newRow("card taken off") << Change::TakeOff;
        QTest::newRow("drag, straight") << Change::DragStraight;
        QTest::newRow("drag, diagonal") << Change::DragDiagonal;
        QTest::newRow("fly-back") << Change::FlyBack;
        QTest::newRow("mark drawn") << Change::Mark;
        QTest::newRow("window cleared") << Change::Clear;
    }

    // After each change the paint events carry every old and new place of what changed, and the
    // window, painted only there, shows what a full paint shows.
    void repaintsCoverWhatChanged()
    {
        QFETCH(Change, change);
        RepaintWatch watch;
        QVERIFY(QTest::qWaitForWindowExposed(&watch.widget));
        Table* t = watch.table();
        const int lone = 5, other = 6, fresh = 7;
        const std::int32_t block[] = {20, 21, 22};
        DealCard(t, lone, 10, 10);
        DealCard(t, other, 300, 10);
        for (int k = 0; k < 3; ++k) DealCard(t, block[k], 10, 130 + 16 * k);
        DrawSymbol(t, EmptyPlace, 200, 200);
        watch.settle();
        QCOMPARE(differingPixels(watch.shown(), watch.fullPaint()), 0);

        // Every frame: what changed since the last is repainted, and the window shows a full paint.
        QList<QRect> places;
        auto frame = [&](const char* what) {
            watch.paintPending();
            for (const QRect& place : places) {
                if (!watch.painted.contains(place))
                    return QString("%1: %2,%3 not repainted")
                        .arg(what)
                        .arg(place.x())
                        .arg(place.y());
            }
            const int differing = differingPixels(watch.shown(), watch.fullPaint());
            if (differing > CornerSlack)
                return QString("%1: %2 pixels unlike a full paint").arg(what).arg(differing);
            watch.settle();
            return QString();
        };
        auto at = [](int x, int y) { return cardRect(QPoint(x, y)); };
        QString broken;
        switch (change) {
            case Change::Deal:
                DealCard(t, fresh, 150, 60);
                places = {at(150, 60)};
                broken = frame("deal");
                break;
            case Change::MoveOne:
                DealCard(t, lone, 140, 90);
                places = {at(10, 10), at(140, 90)};
                broken = frame("move");
                break;
            case Change::MoveBlock:
                for (int k = 0; k < 3; ++k) DealCard(t, block[k], 300, 150 + 16 * k);
                places = {at(10, 130),  at(10, 146),  at(10, 162),
                          at(300, 150), at(300, 166), at(300, 182)};
                broken = frame("block move");
                break;
            case Change::TakeOff:
                RemoveCard(t, other);
                places = {at(300, 10)};
                broken = frame("take off");
                break;
            case Change::DragStraight:
            case Change::DragDiagonal: {
                // The diagonal drag goes on while another card moves down beside it, so that each
                // frame repaints a region of several bands, each holding part of the dragged card.
                const bool diagonal = change == Change::DragDiagonal;
                const QPoint step = diagonal ? QPoint(45, 30) : QPoint(7, 0);
                QPoint pointer(20, 20), card(10, 10), beside(300, 10);
                QCOMPARE(InitDrag(t, pointer.x(), pointer.y()), lone);
                int banded = 0;
                for (int n = 0; n < 6 && broken.isEmpty(); ++n) {
                    pointer += step;
                    DoDrag(t, pointer.x(), pointer.y());
                    places = {at(card.x(), card.y()), at(card.x() + step.x(), card.y() + step.y())};
                    card += step;
                    if (diagonal) {
                        places += {at(beside.x(), beside.y()), at(beside.x(), beside.y() + 20)};
                        beside += QPoint(0, 20);
                        DealCard(t, other, beside.x(), beside.y());
                    }
                    watch.paintPending();
                    banded += watch.painted.rectCount() > 1;
                    broken = frame("drag frame");
                }
                AbortDrag();
                if (diagonal) QVERIFY(banded > 0);
                break;
            }
            case Change::FlyBack: {
                QCOMPARE(InitDrag(t, 20, 20), lone);
                DoDrag(t, 320, 220);
                broken = frame("drop");
                EndDrag(t, 320, 220);
                ReturnDrag(t, lone, 10, 10);
                // Each frame repaints where the card was shown and where it is shown now.
                constexpr int Rounding = 3;  // the frame's time and ours differ by a moment
                QPointF was(310, 210);
                int between = 0;
                while (!t->flights().empty() && broken.isEmpty()) {
                    QTest::qWait(FlightFrameMs);
                    if (watch.paints == 0) continue;
                    const QPointF now = t->flights().empty()
                                            ? QPointF(10, 10)
                                            : t->shownPosition(lone, detail::nowMs());
                    for (QPointF p : {was, now}) {
                        const QRect r = at(qRound(p.x()), qRound(p.y()))
                                            .adjusted(Rounding, Rounding, -Rounding, -Rounding);
                        if (!watch.painted.contains(r))
                            broken = QString("fly-back frame: %1,%2 not repainted")
                                         .arg(r.x())
                                         .arg(r.y());
                    }
                    // Seen on its way: neither where it was dropped nor at home.
                    const QImage shown = watch.shown();
                    if (shown.pixel(45, 58) == Green.rgb() && shown.pixel(345, 258) == Green.rgb())
                        ++between;
                    was = now;
                    watch.settle();
                }
                if (broken.isEmpty() && between == 0) broken = "fly-back never seen on its way";
                places.clear();  // each frame's places were checked above
                if (broken.isEmpty()) broken = frame("landed");
                break;
            }
            case Change::Mark:
                DrawSymbol(t, StockTurnable, 150, 200);
                places = {at(150, 200)};
                broken = frame("mark");
                break;
            case Change::Clear:
                t->clear();
                places = {at(10, 10), at(300, 10), at(10, 162), at(200, 200)};
                broken = frame("clear");
                break;
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }

    void blockEndNeverReturnsItsOwnCards()
    {
        const std::int32_t block[] = {31, 32};
        DealCard(&table_, 31, 100, 100);
        DealCard(&table_, 32, 100, 116);
        InitDrag(&table_, 105, 105);
        BlockDrag(&table_, block, 2, 105, 105);
        QCOMPARE(EndBlockDrag(&table_, block, 2, 105, 150), 0);
    }

    void dealtFaceAndBackPixels_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("dpr 1") << 1.0;
        QTest::newRow("dpr 2") << 2.0;
    }

    void dealtFaceAndBackPixels()
    {
        QFETCH(qreal, dpr);
        SetCurrentBack(4);
        SetCardStatus(14, 0);
        DealCard(&table_, 14, 150, 50);
        SetCurrentBack(2);
        DealCard(&table_, 15, 10, 50);
        DrawSymbol(&table_, EmptyPlace, 300, 50);
        const QImage image = composed(table_, QSize(400, 200), dpr);
        CardArt& art = CardArt::instance();
        QVERIFY(showsPicture(image, QPoint(10, 50), art.face(15, dpr)));
        // Face down with the design current when it was dealt.
        QVERIFY(showsPicture(image, QPoint(150, 50), art.back(4, dpr)));
        QVERIFY(showsPicture(image, QPoint(300, 50), art.mark(EmptyPlace, dpr)));
        QCOMPARE(image.pixelColor(QPoint(5, 5) * dpr), Green);
    }

    // Every back design can be chosen: a card dealt face down then shows it, and it stays the
    // design of that card when another is chosen; a design out of range changes nothing.
    void everyBackDesign_data()
    {
        QTest::addColumn<int>("design");
        for (int d = 1; d <= BackDesigns; ++d) QTest::newRow(qPrintable(QString::number(d))) << d;
    }

    void everyBackDesign()
    {
        QFETCH(int, design);
        SetCurrentBack(design);
        SetCurrentBack(0);
        SetCurrentBack(BackDesigns + 1);
        SetCardStatus(20, 0);
        DealCard(&table_, 20, 10, 10);
        DrawBack(&table_, design, 100, 10);
        SetCurrentBack(design % BackDesigns + 1);
        SetCardStatus(21, 0);
        DealCard(&table_, 21, 200, 10);
        const QImage image = composed(table_, QSize(300, 120));
        CardArt& art = CardArt::instance();
        QVERIFY(showsPicture(image, QPoint(10, 10), art.back(design, 1.0)));
        QVERIFY(showsPicture(image, QPoint(100, 10), art.back(design, 1.0)));
        QVERIFY(showsPicture(image, QPoint(200, 10), art.back(design % BackDesigns + 1, 1.0)));
        // The designs differ from one another.
        for (int other = 1; other <= BackDesigns; ++other) {
            if (other != design)
                QVERIFY(!showsPicture(image, QPoint(10, 10), art.back(other, 1.0)));
        }
    }

    // A card's hit rectangle is its 71 x 96 pixels: a press and a drop on its edge pixels find
    // it, one pixel beyond does not.
    void hitRectangleEdges_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("hits");
        const QPoint corner(100, 200);
        const int right = 100 + CardWidth - 1, bottom = 200 + CardHeight - 1;
        QTest::newRow("top left") << corner << true;
        QTest::newRow("top right") << QPoint(right, 200) << true;
        QTest::newRow("bottom left") << QPoint(100, bottom) << true;
        QTest::newRow("bottom right") << QPoint(right, bottom) << true;
        QTest::newRow("left of it") << QPoint(99, 250) << false;
        QTest::newRow("above it") << QPoint(130, 199) << false;
        QTest::newRow("right of it") << QPoint(right + 1, 250) << false;
        QTest::newRow("below it") << QPoint(130, bottom + 1) << false;
    }

    void hitRectangleEdges()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, hits);
        const int target = 30, moving = 31;
        DealCard(&table_, target, 100, 200);
        DealCard(&table_, moving, 400, 200);
        QCOMPARE(InitDrag(&table_, at.x(), at.y()), hits ? target : 0);
        AbortDrag();
        QCOMPARE(table_.cardAt(at), hits ? target : 0);
        QCOMPARE(InitDrag(&table_, 410, 210), moving);
        DoDrag(&table_, at.x(), at.y());
        QCOMPARE(EndDrag(&table_, at.x(), at.y()), hits ? target : 0);
        QCOMPARE(PointInFreeCard(at.x(), at.y()), hits ? target : 0);
    }

    void invalidNumbersAreIgnored()
    {
        DealCard(&table_, 0, 0, 0);
        DealCard(&table_, 53, 0, 0);
        DealCard(nullptr, 5, 0, 0);
        RemoveCard(&table_, -1);
        DrawBack(&table_, 7, 0, 0);
        DrawSymbol(&table_, 4, 0, 0);
        SetCurrentBack(0);
        QVERIFY(table_.cards().empty());
        QVERIFY(table_.marks().empty());
        const std::int32_t bad[] = {0, 60};
        BlockDrag(&table_, bad, 2, 0, 0);
        ReturnBlockDrag(&table_, bad, 2, 0, 0);
        QCOMPARE(GetCardX(99), 0);
    }

    // Leaving out what lies hidden under other cards changes no pixel but in the rounded
    // corners, where a hidden card's edge no longer darkens the card on it: the table looks as if
    // every mark and card were painted in turn, bottom first.
    // Pointer motion from the window system reaches the table at most once per frame, the
    // latest position winning; the first motion, and every press and release, come at once.
    // Script: m X Y (move), p X Y (press), r X Y (release), w MS (wait).
    void motionIsPacedToFrames_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one motion, at once") << "m 10 10"
                                             << "m 10 10";
        QTest::newRow("motions within a frame: the latest at the frame")
            << "m 10 10, m 20 20, m 30 30, w 200"
            << "m 10 10, m 30 30";
        QTest::newRow("nothing is held back past its frame")
            << "m 10 10, m 20 20, w 200, m 40 40, w 200"
            << "m 10 10, m 20 20, m 40 40";
        QTest::newRow("a release passes on the held motion first")
            << "m 10 10, w 200, p 10 10, m 20 20, m 30 30, m 40 40, r 40 40"
            << "m 10 10, p 10 10, m 20 20, m 40 40, r 40 40";
        QTest::newRow("a press passes on the held motion first") << "m 20 20, m 30 30, p 30 30"
                                                                 << "m 20 20, m 30 30, p 30 30";
    }

    void motionIsPacedToFrames()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        TableWidget widget;
        widget.resize(200, 200);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // The pointer starts where no step goes, with no frame of its motion still running.
        QWindow* window = widget.windowHandle();
        QTest::mouseMove(window, QPoint(190, 190));
        QTest::qWait(200);
        QStringList log;
        auto note = [&log](char kind) {
            return [&log, kind](auto... args) {
                const int xy[] = {int(args)...};
                const int n = int(sizeof...(args));
                log << QStringLiteral("%1 %2 %3").arg(kind).arg(xy[n - 2]).arg(xy[n - 1]);
            };
        };
        connect(&widget, &TableWidget::moved, this, note('m'));
        connect(&widget, &TableWidget::pressed, this, note('p'));
        connect(&widget, &TableWidget::released, this, note('r'));
        for (const QString& step : script.split(QStringLiteral(", "))) {
            const QStringList word = step.split(QLatin1Char(' '));
            const QPoint at =
                word.size() == 3 ? QPoint(word[1].toInt(), word[2].toInt()) : QPoint();
            switch (word[0][0].toLatin1()) {
                case 'm': QTest::mouseMove(window, at); break;
                case 'p': QTest::mousePress(window, Qt::LeftButton, {}, at); break;
                case 'r': QTest::mouseRelease(window, Qt::LeftButton, {}, at); break;
                case 'w': QTest::qWait(word[1].toInt()); break;
            }
        }
        QCOMPARE(log.join(QStringLiteral(", ")), expected);
    }

    void composingSkipsOnlyWhatIsHidden_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<bool>("dragging");
        QTest::newRow("dpr 1") << 1.0 << false;
        QTest::newRow("dpr 2") << 2.0 << false;
        QTest::newRow("dpr 1, a card dragged over the others") << 1.0 << true;
        QTest::newRow("dpr 2, a card dragged over the others") << 2.0 << true;
    }

    void composingSkipsOnlyWhatIsHidden()
    {
        QFETCH(qreal, dpr);
        QFETCH(bool, dragging);
        DrawSymbol(&table_, EmptyPlace, 10, 10);     // under a column
        DrawSymbol(&table_, EmptyPlace, 300, 10);    // under a squared pile
        DrawSymbol(&table_, StockUsedUp, 198, 198);  // partly under a card 2 pixels off
        DrawBack(&table_, 1, 200, 200);
        int card = 1;
        auto deal = [&](int x, int y, bool faceUp) {
            SetCardStatus(card, faceUp ? -1 : 0);
            DealCard(&table_, card++, x, y);
        };
        for (int d = 0; d < 7; ++d) deal(10, 10 + 16 * d, d >= 3);  // fanned down
        for (int d = 0; d < 6; ++d) deal(100 + 16 * d, 200, true);  // fanned right
        for (int d = 0; d < 4; ++d) deal(300, 10, true);            // squared
        deal(320, 30, true);                                        // askew over the stack
        deal(30, 60, true);                                         // across the column
        const int dragged = card - 1;
        if (dragging) {
            // Lifted over the fanned row, squarely on one card and across another.
            InitDrag(&table_, 40, 70);
            DoDrag(&table_, 126, 210);
        }
        const QSize size(480, 320);
        // Painted over a colour no picture has, so that a pixel left unpainted shows.
        const QColor unpainted(255, 0, 255);
        QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(unpainted);
        {
            QPainter painter(&image);
            composeTable(painter, table_, QRect(QPoint(0, 0), size), dpr, 0);
        }

        QImage expected(size * dpr, QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(dpr);
        QPainter p(&expected);
        p.fillRect(QRect(QPoint(0, 0), size), table_.background());
        CardArt& art = CardArt::instance();
        for (const TableMark& mark : table_.marks())
            p.drawPixmap(mark.pos, mark.kind == TableMark::Back ? art.back(mark.id, dpr)
                                                                : art.mark(mark.id, dpr));
        for (const PlacedCard& placed : table_.cards()) {
            if (dragging && placed.card == dragged) continue;
            p.drawPixmap(QPoint(GetCardX(placed.card), GetCardY(placed.card)),
                         placed.faceUp ? art.face(placed.card, dpr) : art.back(placed.back, dpr));
        }
        const QPoint draggedAt = table_.shownPosition(dragged, 0).toPoint();
        if (dragging) p.drawPixmap(draggedAt, art.face(dragged, dpr));
        p.end();

        // The corners of every card, where what lies under it may show through its rounding.
        constexpr int Corner = 5;
        QRegion corners;
        for (const PlacedCard& placed : table_.cards()) {
            const QRect r = cardRect(dragging && placed.card == dragged
                                         ? draggedAt
                                         : QPoint(GetCardX(placed.card), GetCardY(placed.card)));
            for (QPoint c : {r.topLeft(), r.topRight() - QPoint(Corner - 1, 0),
                             r.bottomLeft() - QPoint(0, Corner - 1),
                             r.bottomRight() - QPoint(Corner - 1, Corner - 1)})
                corners += QRect(c, QSize(Corner, Corner));
        }
        int differing = 0, outside = 0, left = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == unpainted.rgb()) ++left;
                if (image.pixel(x, y) == expected.pixel(x, y)) continue;
                ++differing;
                if (!corners.contains(QPoint(int(x / dpr), int(y / dpr)))) ++outside;
            }
        }
        QCOMPARE(outside, 0);
        QCOMPARE(left, 0);
        QVERIFY(differing < 40 * dpr * dpr * table_.cards().size());
    }

    // Place marks lie in a grid whose rows overlap, a back among them, and every card is dealt
    // in turn over them, face up and down: the composed table shows, pixel for pixel, what
    // drawing each picture in turn shows, but for the rounded corners of cards and backs.
    void composedMarksAndCardsMatchDrawing_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QColor>("background");
        QTest::newRow("dpr 1") << 1.0 << QColor(TableGreen);
        QTest::newRow("dpr 2") << 2.0 << QColor(TableGreen);
        QTest::newRow("dpr 1, another table colour") << 1.0 << QColor(40, 60, 160);
        QTest::newRow("dpr 2, another table colour") << 2.0 << QColor(40, 60, 160);
    }

    void composedMarksAndCardsMatchDrawing()
    {
        QFETCH(qreal, dpr);
        QFETCH(QColor, background);
        Table table(background);
        resetLibrary(table);
        constexpr int Columns = 5, Rows = 4, StepX = 74, StepY = 80;  // rows 16 pixels over
        const QPoint backAt(10 + 2 * StepX, 10 + StepY);
        for (int r = 0; r < Rows; ++r) {
            for (int c = 0; c < Columns; ++c) {
                const QPoint at(10 + c * StepX, 10 + r * StepY);
                if (at == backAt)
                    DrawBack(&table, 2, at.x(), at.y());
                else
                    DrawSymbol(&table, Mark(1 + (r * Columns + c) % 3), at.x(), at.y());
            }
        }
        for (int card = 1; card <= CardCount; ++card) {
            const int row = (card - 1) / 13, column = (card - 1) % 13;
            SetCardStatus(card, card % 3 == 0 ? 0 : -1);
            DealCard(&table, card, 30 + 30 * column, 40 + 90 * row);
        }
        const QSize size(520, 400);
        const QColor unpainted(255, 0, 255);
        QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(unpainted);
        {
            QPainter painter(&image);
            composeTable(painter, table, QRect(QPoint(0, 0), size), dpr, 0);
        }

        QImage expected(size * dpr, QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(dpr);
        QPainter p(&expected);
        p.fillRect(QRect(QPoint(0, 0), size), background);
        CardArt& art = CardArt::instance();
        QRegion corners;
        auto addCorners = [&corners](QPoint at) {
            constexpr int Corner = 5;
            const QRect r = cardRect(at);
            for (QPoint c : {r.topLeft(), r.topRight() - QPoint(Corner - 1, 0),
                             r.bottomLeft() - QPoint(0, Corner - 1),
                             r.bottomRight() - QPoint(Corner - 1, Corner - 1)})
                corners += QRect(c, QSize(Corner, Corner));
        };
        for (const TableMark& mark : table.marks()) {
            p.drawPixmap(mark.pos, mark.kind == TableMark::Back ? art.back(mark.id, dpr)
                                                                : art.mark(mark.id, dpr));
            if (mark.kind == TableMark::Back) addCorners(mark.pos);
        }
        for (const PlacedCard& placed : table.cards()) {
            const QPoint at(GetCardX(placed.card), GetCardY(placed.card));
            p.drawPixmap(at,
                         placed.faceUp ? art.face(placed.card, dpr) : art.back(placed.back, dpr));
            addCorners(at);
        }
        p.end();

        int outside = 0, left = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == unpainted.rgb()) ++left;
                if (image.pixel(x, y) != expected.pixel(x, y) &&
                    !corners.contains(QPoint(int(x / dpr), int(y / dpr))))
                    ++outside;
            }
        }
        QCOMPARE(left, 0);
        QCOMPARE(outside, 0);
        table.clear();
    }

    // The focus coming to the table or leaving it repaints none of it: the table shows nothing
    // for the focus itself, and composing all of it again would cost a window its first frame.
    void focusRepaintsNothing()
    {
        QWidget window;
        auto* table = new TableWidget(TableGreen, &window);
        table->setGeometry(0, 0, 200, 200);
        table->setFocusPolicy(Qt::StrongFocus);
        auto* other = new PaintCounter(&window);  // beside the table, sharing none of it
        other->setGeometry(210, 0, 50, 50);
        other->setFocusPolicy(Qt::StrongFocus);
        window.resize(260, 200);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        int tablePaints = 0;
        PaintWatch watch(table, tablePaints);
        for (QWidget* focused : {static_cast<QWidget*>(table), static_cast<QWidget*>(other)}) {
            const int before = other->paints;
            focused->setFocus();
            QTRY_VERIFY(focused->hasFocus());
            // A repaint of the widget beside it comes with whatever the focus asked for.
            other->update();
            QTRY_VERIFY_WITH_TIMEOUT(other->paints > before, 5000);
        }
        QCOMPARE(tablePaints, 0);
    }
};

QTEST_MAIN(TestCardLib)
#include "tst_cardlib.moc"
