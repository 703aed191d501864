// Composing a table, one drag frame, and a Klondike deal with the paint it causes.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "cardart.h"
#include "cardlib.h"
#include "compose.h"
#include "gamebench.h"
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

// The floor of composing a full table: a copy of the composed frame into the image, every pixel
// written once, with nothing worked out.
void BM_CopyTableFrame(benchmark::State& state)
{
    const qreal dpr = qreal(state.range(0));
    QImage frame(TableSize * dpr, QImage::Format_ARGB32_Premultiplied);
    frame.fill(cardlib::TableGreen);
    QImage image(frame.size(), frame.format());
    for (auto _ : state) {
        std::copy(frame.constBits(), frame.constBits() + frame.sizeInBytes(), image.bits());
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyTableFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One frame of a drag and the paint of the area it changes, delivered as the event loop
// delivers it. state.range(0) cards lie dealt; the top state.range(1) of the last column are
// lifted, one card by DoDrag, several by BlockDrag.
void BM_DragFrame(benchmark::State& state)
{
    const int count = int(state.range(0));
    const int lifted = int(state.range(1));
    cardlib::TableWidget widget;
    widget.resize(TableSize);
    widget.show();
    cardlib::Table* table = widget.table();
    dealCards(table, count);
    warmArt(widget.devicePixelRatioF());
    QCoreApplication::processEvents();
    std::vector<std::int32_t> block;
    for (int card = count - 7 * (lifted - 1); card <= count; card += 7) {
        cardlib::SetCardStatus(card, -1);
        block.push_back(card);
    }
    const QPoint grab(cardlib::GetCardX(block.front()) + 30, cardlib::GetCardY(block.front()) + 8);
    cardlib::InitDrag(table, grab.x(), grab.y());
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 200;
        if (block.size() == 1) {
            cardlib::DoDrag(table, 100 + step, 100 + step / 2);
        } else {
            cardlib::BlockDrag(table, block.data(), int(block.size()), 100 + step, 100 + step / 2);
        }
        QCoreApplication::sendPostedEvents();
    }
    cardlib::AbortDrag();
    table->clear();
}
BENCHMARK(BM_DragFrame)
    ->ArgNames({"cards", "lifted"})
    ->Args({1, 1})
    ->Args({52, 1})
    ->Args({52, 4})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    registerGameBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
