// The deck read from its SVG file with Qt's SVG module.
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "deck_p.h"

namespace cardlib {

namespace {

// Holds back the SVG module's messages while it exists; everything else passes on.
class QuietSvg {
public:
    QuietSvg() { previous = qInstallMessageHandler(&QuietSvg::handle); }
    ~QuietSvg() { qInstallMessageHandler(previous); }
    QuietSvg(const QuietSvg&) = delete;
    QuietSvg& operator=(const QuietSvg&) = delete;

private:
    static inline QtMessageHandler previous = nullptr;
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (context.category && qstrcmp(context.category, "qt.svg") == 0) return;
        if (previous) previous(type, context, text);
    }
};

}  // namespace

struct Deck::Impl {
    explicit Impl(const QString& path) : renderer(path) {}
    QSvgRenderer renderer;
};

std::unique_ptr<Deck> Deck::open(const QString& path, QString* problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("cannot be opened");
        return nullptr;
    }
    file.close();
    std::unique_ptr<Impl> impl;
    {
        // The SVG module's own complaints would be warnings of their own; ours says it all.
        const QuietSvg quiet;
        impl = std::make_unique<Impl>(path);
    }
    if (!impl->renderer.isValid()) {
        *problem = QStringLiteral("is not a readable SVG file");
        return nullptr;
    }
    return std::unique_ptr<Deck>(new Deck(std::move(impl)));
}

Deck::Deck(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

Deck::~Deck() = default;

bool Deck::has(const QString& name) const
{
    return d->renderer.elementExists(name) && !d->renderer.boundsOnElement(name).isEmpty();
}

void Deck::render(QPainter& p, const QString& name, const QRectF& target) const
{
    // Rendering by name maps the element's own bounds (its transform included, its parents'
    // left out) onto the target.
    d->renderer.render(&p, name, target);
}

}  // namespace cardlib
