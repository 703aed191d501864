#include "directtarget.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "cardpicture.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define QUINTARA_WIDE_STORES 1
#endif

namespace cardlib {

namespace {

// For a picture with an opaque body: its pixels, shared with its pixmap, and for each row of
// device pixels the columns [first, last) that are opaque; a row's pixels left and right of
// them are the rounded corners'. No runs where the pixels are not premultiplied 32-bit ones
// (or 32-bit ones without alpha, whose alpha byte is always opaque).
struct OpaqueRuns {
    struct Run {
        int first = 0, last = 0;
    };
    QImage image;
    std::vector<Run> runs;
    // The image's pixels and sizes, as the rows ask for them.
    const uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    int height = 0;
    int corner = 0;  // the side of a corner square
};

// The columns of each row of a picture with an opaque body that are opaque from the first opaque
// pixel to the last; none where a pixel between them is not. Only the corner squares' rows can
// hold pixels that are not opaque, so only they are looked at.
std::vector<OpaqueRuns::Run> runsOf(const QImage& image)
{
    const int width = image.width(), height = image.height();
    std::vector<OpaqueRuns::Run> runs(std::size_t(height), {0, width});
    const int corner = CardPicture::cornerPixels(image.devicePixelRatio());
    for (int y = 0; y < height; ++y) {
        if (y == corner && height - corner > y) y = height - corner;
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0, last = width;
        while (first < last && qAlpha(line[first]) != 255) ++first;
        while (last > first && qAlpha(line[last - 1]) != 255) --last;
        const bool solid =
            std::all_of(line + first, line + last, [](QRgb c) { return qAlpha(c) == 255; });
        runs[std::size_t(y)] = solid ? OpaqueRuns::Run{first, last} : OpaqueRuns::Run{};
    }
    return runs;
}

// The runs of every picture copied so far, by its pixmap's cache key: a key names one pixmap's
// pixels for as long as they live, so a picture rendered again is worked out again.
const OpaqueRuns& opaqueRunsOf(const CardPicture& picture)
{
    // Every picture at four pixel ratios fits; past that the cache starts again rather than
    // keep the pixels of pictures no longer drawn (a deck read again renders them all anew).
    constexpr std::size_t MostPictures = 256;
    static std::unordered_map<qint64, OpaqueRuns> cache;
    const qint64 key = picture.pixmap.cacheKey();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() >= MostPictures) cache.clear();
    OpaqueRuns& entry = cache[key];
    // A picture with no translucent pixel at all (a place mark composed onto the table's
    // colour) is kept by the toolkit without its alpha channel, every pixel opaque as it is.
    const QImage shared = picture.pixmap.toImage();
    if (shared.format() == QImage::Format_ARGB32_Premultiplied ||
        shared.format() == QImage::Format_RGB32) {
        entry.image = shared;
        entry.runs = runsOf(shared);
        entry.bits = entry.image.constBits();
        entry.bytesPerLine = entry.image.bytesPerLine();
        entry.height = entry.image.height();
        entry.corner = CardPicture::cornerPixels(entry.image.devicePixelRatio());
    }
    return entry;
}

// Source over for one premultiplied pixel, rounded as the toolkit's own blending rounds.
inline QRgb over(QRgb source, QRgb destination)
{
    const uint keep = 255 - qAlpha(source);
    uint redBlue = (destination & 0xff00ff) * keep;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint alphaGreen = ((destination >> 8) & 0xff00ff) * keep;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return source + (alphaGreen | redBlue);
}

// Copies a run of pixels. A card's row is a few hundred bytes, too short for the processor's
// string copy to pay, and the C library's copy writes such a run in overlapping halves, twice
// the stores; where the processor has 32-byte stores, a run is copied in them, its last
// block overlapping the one before.
using CopyPixels = void (*)(const QRgb* from, int count, QRgb* to);

void copyPixels(const QRgb* from, int count, QRgb* to)
{
    std::memcpy(to, from, std::size_t(count) * sizeof(QRgb));
}

#ifdef QUINTARA_WIDE_STORES
__attribute__((target("avx2"))) void copyPixelsWide(const QRgb* from, int count, QRgb* to)
{
    constexpr int Block = 8;  // pixels in 32 bytes
    if (count < Block) return copyPixels(from, count, to);
    using Wide = __m256i;
    const Wide last = _mm256_loadu_si256(reinterpret_cast<const Wide*>(from + count - Block));
    for (int i = 0; i + Block < count; i += Block)
        _mm256_storeu_si256(reinterpret_cast<Wide*>(to + i),
                            _mm256_loadu_si256(reinterpret_cast<const Wide*>(from + i)));
    _mm256_storeu_si256(reinterpret_cast<Wide*>(to + count - Block), last);
}
#endif

// Blends the pixels [first, last) of a row of a picture over the target's: a corner's few
// pixels, most of them either clear, which leave the target as it is, or opaque.
inline void blend(const QRgb* source, int first, int last, QRgb* target)
{
    for (int x = first; x < last; ++x) {
        const QRgb pixel = source[x];
        if (qAlpha(pixel) == 255)
            target[x] = pixel;
        else if (qAlpha(pixel))
            target[x] = over(pixel, target[x]);
    }
}

// The copy this processor runs fastest, chosen once.
const CopyPixels bestCopy = [] {
#ifdef QUINTARA_WIDE_STORES
    __builtin_cpu_init();  // which may not have run yet, as this runs while the program loads
    if (__builtin_cpu_supports("avx2")) return CopyPixels(copyPixelsWide);
#endif
    return CopyPixels(copyPixels);
}();

}  // namespace

DirectTarget::DirectTarget(QPainter& painter, qreal dpr, const QRect& clip)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    if (image->format() != QImage::Format_ARGB32_Premultiplied &&
        image->format() != QImage::Format_RGB32)
        return;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1)
        return;
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != dpr || t.m22() != dpr ||
        t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return;
    const QPoint origin(int(t.dx()), int(t.dy()));
    const QRect part(origin + clip.topLeft() * int(dpr), clip.size() * int(dpr));
    if (!image->rect().contains(part)) return;
    const QRegion open = engine->systemClip();
    if (!open.isEmpty() && !QRegion(part).subtracted(open).isEmpty()) return;
    bits_ = image->bits();
    bytesPerLine_ = image->bytesPerLine();
    origin_ = origin;
}

bool DirectTarget::copy(QRect from, QPoint to, const CardPicture& picture) const
{
    if (!bits_ || !picture.opaqueBody) return false;
    const OpaqueRuns& opaque = opaqueRunsOf(picture);
    if (opaque.runs.empty()) return false;
    // Everything the rows need is held locally: the pixels written could otherwise be the
    // compiler's reason to read it all again for each row.
    const uchar* const pictureBits = opaque.bits;
    const qsizetype pictureLine = opaque.bytesPerLine;
    const OpaqueRuns::Run* const runs = opaque.runs.data();
    uchar* const bits = bits_;
    const qsizetype bytesPerLine = bytesPerLine_;
    const int left = from.left(), right = from.left() + from.width();
    const int top = from.top(), rows = from.height();
    to += origin_;
    const auto sourceRow = [&](int row) {
        return reinterpret_cast<const QRgb*>(pictureBits + (top + row) * pictureLine);
    };
    const auto targetRow = [&](int row) {
        return reinterpret_cast<QRgb*>(bits + (to.y() + row) * bytesPerLine) + to.x() - left;
    };
    // Rows between the corner squares are opaque from edge to edge: copied whole, with nothing
    // to clamp or blend.
    const CopyPixels copy = bestCopy;
    const int solidFirst = std::clamp(opaque.corner - top, 0, rows);
    const int solidLast = std::clamp(opaque.height - opaque.corner - top, solidFirst, rows);
    const auto blendedRow = [&](int row) {
        const QRgb* source = sourceRow(row);
        QRgb* line = targetRow(row);
        const OpaqueRuns::Run run = runs[top + row];
        const int first = std::clamp(run.first, left, right);
        const int last = std::clamp(run.last, first, right);
        blend(source, left, first, line);
        copy(source + first, last - first, line + first);
        blend(source, last, right, line);
    };
    for (int row = 0; row < solidFirst; ++row) blendedRow(row);
    for (int row = solidFirst; row < solidLast; ++row)
        copy(sourceRow(row) + left, right - left, targetRow(row) + left);
    for (int row = solidLast; row < rows; ++row) blendedRow(row);
    return true;
}

void DirectTarget::fill(QRect to, QRgb colour) const
{
    if (!bits_ || to.isEmpty()) return;
    to.translate(origin_);
    // The first row is filled and copied to the others.
    const auto line = [&](int y) {
        return reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_) + to.left();
    };
    QRgb* const first = line(to.top());
    std::fill_n(first, to.width(), colour);
    // Below about 2 KB a row is copied as a card's row is; above, the C library's copy uses
    // the processor's string copy, which writes whole cache lines without reading them first.
    constexpr int NarrowRow = 512;
    if (to.width() < NarrowRow) {
        const CopyPixels copy = bestCopy;
        for (int y = to.top() + 1; y <= to.bottom(); ++y) copy(first, to.width(), line(y));
        return;
    }
    for (int y = to.top() + 1; y <= to.bottom(); ++y)
        std::memcpy(line(y), first, std::size_t(to.width()) * sizeof(QRgb));
}

}  // namespace cardlib
