// The deck for a Qt without its SVG module: pictures drawn from the SVG file when the program was
// built, larger than any card is shown, and scaled down to the card's size when they are painted.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>

#include "deck_p.h"

namespace cardlib {

struct Deck::Impl {
    QString folder;
    mutable QHash<QString, QImage> pictures;  // read on first use; null when missing

    const QImage& picture(const QString& name) const
    {
        auto found = pictures.find(name);
        if (found == pictures.end())
            found = pictures.insert(
                name, QImage(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
        return *found;
    }
};

std::unique_ptr<Deck> Deck::open(const QString& path, QString* problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("cannot be opened");
        return nullptr;
    }
    file.close();
    auto impl = std::make_unique<Impl>();
    impl->folder = picturesFolder(path);
    if (!QDir(impl->folder).exists()) {
        *problem = QStringLiteral("has no pictures drawn from it in %1")
                       .arg(QDir::toNativeSeparators(impl->folder));
        return nullptr;
    }
    return std::unique_ptr<Deck>(new Deck(std::move(impl)));
}

Deck::Deck(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

Deck::~Deck() = default;

bool Deck::has(const QString& name) const { return !d->picture(name).isNull(); }

void Deck::render(QPainter& p, const QString& name, const QRectF& target) const
{
    const QImage& picture = d->picture(name);
    if (picture.isNull()) return;
    // Scaled in one step to the device pixels it covers, averaging the larger picture's pixels.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (target.size() * dpr).toSize();
    p.drawImage(target, picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace cardlib
