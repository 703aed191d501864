// Composing a table, one drag frame, and a Klondike deal with the paint it causes.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "cardart.h"
#include "cardlib.h"
#include "compose.h"
#include "table.h"
#include "tablewidget.h"

namespace {

constexpr QSize TableSize(640, 480);

// Deals cards 1 to `count` over the table as a game would: seven fanned columns and stacks.
void dealCards(cardlib::Table* table, int count)
{
    for (int card = 1; card <= count; ++card) {
        const int column = (card - 1) % 7;
        const int depth = (card - 1) / 7;
        cardlib::SetCardStatus(card, depth < 3 ? 0 : -1);
        cardlib::DealCard(table, card, 10 + 80 * column, 120 + 16 * depth);
    }
}

void warmArt(qreal dpr)
{
    for (int card = 1; card <= cardlib::CardCount; ++card)
        cardlib::CardArt::instance().face(card, dpr);
    for (int design = 1; design <= cardlib::BackDesigns; ++design)
        cardlib::CardArt::instance().back(design, dpr);
}

void BM_ComposeFullTable(benchmark::State& state)
{
    const qreal dpr = qreal(state.range(0));
    cardlib::Table table;
    dealCards(&table, cardlib::CardCount);
    warmArt(dpr);
    QImage image(TableSize * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    for (auto _ : state) {
        QPainter painter(&image);
        cardlib::composeTable(painter, table, QRect(QPoint(), TableSize), dpr, 0);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    table.clear();
}
BENCHMARK(BM_ComposeFullTable)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A DoDrag and the paint of the area it changes, through the widget's real update path.
void BM_DragFrame(benchmark::State& state)
{
    const int count = int(state.range(0));
    cardlib::TableWidget widget;
    widget.resize(TableSize);
    widget.show();
    cardlib::Table* table = widget.table();
    dealCards(table, count);
    warmArt(widget.devicePixelRatioF());
    QCoreApplication::processEvents();
    const int card = count;
    const QPoint grab(cardlib::GetCardX(card) + 30, cardlib::GetCardY(card) + 40);
    cardlib::InitDrag(table, grab.x(), grab.y());
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 200;
        cardlib::DoDrag(table, 100 + step, 100 + step / 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    cardlib::AbortDrag();
    table->clear();
}
BENCHMARK(BM_DragFrame)->Arg(1)->Arg(5)->Arg(52)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
