#include "opening.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "about.h"
#include "cardart.h"
#include "focusring.h"
#include "games.h"
#include "help.h"
#include "shared.h"
#include "table.h"
#include "window.h"

namespace program {

namespace {

constexpr QColor OpeningBlue(0, 0, 255);
constexpr QColor FaceGrey(192, 192, 192);
constexpr QColor LightEdge(255, 255, 255);
constexpr QColor ShadowEdge(128, 128, 128);
constexpr QColor DarkEdge(0, 0, 0);
constexpr QColor AboutGreen(0, 160, 0);
constexpr QColor HelpCyan(0, 190, 200);
constexpr QColor QuitRed(220, 0, 0);
constexpr qreal ButtonFontPoints = 8.25;
// The chooser's first paint is followed by a few repaints as it gains the focus; then it idles.
constexpr int IdleAfterFirstPaintMs = 100;
constexpr int PictureWidthTwips = 960;
constexpr int PictureHeightTwips = 600;
constexpr int PictureTopTwips = 2760;
constexpr int SymbolPixels = 20;
constexpr int WordPixels = 10;

// The keyboard's focus on a button: a dotted line inside its edges.
void drawFocusLine(QPainter& p, QRect button)
{
    constexpr int FocusInset = 3;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(ShadowEdge, 1, Qt::DotLine));
    p.drawRect(button.adjusted(FocusInset, FocusInset, -FocusInset - 1, -FocusInset - 1));
    p.restore();
}

// A game's button: the style's face, with the pictures' focus line, which shows on its white
// face where the style's own outline barely does.
class GameButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus()) return;
        QPainter p(this);
        drawFocusLine(p, rect());
    }
};

struct PicturePlace {
    PictureButton::Kind kind;
    const char* name;
    int leftTwips;
};
constexpr PicturePlace Pictures[] = {
    {PictureButton::About, "Image4", 720},
    {PictureButton::Help, "Image1", 3000},
    {PictureButton::Quit, "Image2", 5280},
};

void drawSymbol(QPainter& p, PictureButton::Kind kind, const QRectF& box)
{
    const QPointF c = box.center();
    const qreal h = box.height();
    switch (kind) {
        case PictureButton::About: {
            p.setPen(Qt::NoPen);
            p.setBrush(AboutGreen);
            QPainterPath bar;
            bar.moveTo(c.x() - 3, box.top());
            bar.lineTo(c.x() + 3, box.top());
            bar.lineTo(c.x() + 1.5, box.top() + h * 0.68);
            bar.lineTo(c.x() - 1.5, box.top() + h * 0.68);
            bar.closeSubpath();
            p.drawPath(bar);
            p.drawEllipse(QPointF(c.x(), box.bottom() - 2.2), 2.4, 2.4);
            break;
        }
        case PictureButton::Help: {
            QFont f = app::programFont(ButtonFontPoints);
            f.setPixelSize(SymbolPixels);
            f.setWeight(QFont::Black);
            p.setFont(f);
            p.setPen(HelpCyan);
            p.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        case PictureButton::Quit: {
            p.setPen(QPen(QuitRed, 4, Qt::SolidLine, Qt::RoundCap));
            const qreal r = h / 2 - 3;
            p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
            p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
            break;
        }
    }
}

const char* wordOf(PictureButton::Kind kind)
{
    switch (kind) {
        //: The word under the chooser's picture that opens the about box.
        case PictureButton::About: return QT_TRANSLATE_NOOP("program::Opening", "About");
        //: The word under the chooser's picture that opens the help.
        case PictureButton::Help: return QT_TRANSLATE_NOOP("program::Opening", "Help");
        //: The word under the chooser's picture that ends the program.
        case PictureButton::Quit: return QT_TRANSLATE_NOOP("program::Opening", "Quit");
    }
    return "";
}

// Every font a game window's words are drawn in (its own, its buttons' and its table's), made
// and with the glyphs of the printable ASCII characters drawn, once the chooser idles: a font's
// first use looks it up in the system's font configuration, about a millisecond a size, which a
// window's first paint would otherwise spend. The fonts are kept, and with them their glyphs.
std::vector<QFont>& gameWindowFonts()
{
    static std::vector<QFont> fonts;
    return fonts;
}

void prepareGameWindowFonts(qreal dpr)
{
    constexpr char16_t FirstPrintable = u' ', LastPrintable = u'~';
    std::vector<QFont>& prepared = gameWindowFonts();
    if (!prepared.empty()) return;
    std::vector<double> points;
    for (const games::Game& game : games::collection()) {
        const frame::WindowDeclaration& window = game.window;
        points.push_back(window.fontPoints);
        for (const frame::CommandButton& button : window.buttons)
            points.push_back(button.fontPoints);
        points.insert(points.end(), window.tableFontPoints.begin(), window.tableFontPoints.end());
    }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    QString printable;
    for (char16_t c = FirstPrintable; c <= LastPrintable; ++c) printable += QChar(c);
    for (const double size : points) {
        const QFont font = app::programFont(size);
        const QFontMetrics metrics(font);
        QImage scratch(QSize(metrics.horizontalAdvance(printable), metrics.height()) * dpr,
                       QImage::Format_RGB32);
        scratch.setDevicePixelRatio(dpr);
        QPainter p(&scratch);
        p.setFont(font);
        p.drawText(QPoint(0, metrics.ascent()), printable);
        prepared.push_back(font);
    }
}

}  // namespace

const std::vector<QFont>& preparedGameWindowFonts() { return gameWindowFonts(); }

PictureButton::PictureButton(Kind kind, QWidget* parent) : QAbstractButton(parent), kind_(kind)
{
    setCursor(Qt::PointingHandCursor);
    // The word under the picture, in the font it is drawn with.
    setText(Opening::tr(wordOf(kind)));
    setAccessibleName(text());
    QFont f = app::programFont(ButtonFontPoints);
    f.setPixelSize(WordPixels);
    setFont(f);
    // The grey picture wears the keyboard's ring, where a thin line would hardly show.
    symbols::markFocus(this);
}

QSize PictureButton::sizeHint() const
{
    return QSize(app::px(PictureWidthTwips), app::px(PictureHeightTwips));
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect());
    const bool down = isDown();
    p.fillRect(r, FaceGrey);
    // Raised edges; sunken while pressed.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor topLeft = down ? DarkEdge : LightEdge;
    const QColor bottomRight = down ? LightEdge : DarkEdge;
    const int w = width() - 1, h = height() - 1;
    p.setPen(topLeft);
    p.drawLine(0, 0, w, 0);
    p.drawLine(0, 0, 0, h);
    p.setPen(bottomRight);
    p.drawLine(0, h, w, h);
    p.drawLine(w, 0, w, h);
    p.setPen(down ? FaceGrey : ShadowEdge);
    p.drawLine(1, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 1, w - 1, h - 1);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF shift = down ? QPointF(1, 1) : QPointF(0, 0);
    drawSymbol(p, kind_, QRectF(r.width() / 2 - 12, 4, 24, SymbolPixels + 2).translated(shift));
    p.setFont(font());
    p.setPen(Qt::black);
    p.drawText(QRectF(0, r.height() - WordPixels - 5, r.width(), WordPixels + 3).translated(shift),
               Qt::AlignCenter, text());
}

Opening::Opening(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Opening"));
    setWindowTitle(QCoreApplication::translate("Program", "The Quintara Solitaire Collection"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    app::setHelpContext(this, CollectionHelpTopic);
    setFont(app::programFont(ButtonFontPoints));
    app::setBackground(this, OpeningBlue);
    resize(app::px(OpeningWidthTwips), app::px(OpeningHeightTwips));

    for (const games::Game& game : games::collection()) {
        auto* button = new GameButton(app::translated("Chooser", game.button.caption), this);
        button->setObjectName(app::qstr(game.button.name));
        button->setGeometry(app::twipsRect(game.button.leftTwips, game.button.topTwips,
                                           GameButtonWidthTwips, GameButtonHeightTwips));
        button->setAutoDefault(false);
        app::useWindowBackgroundFace(button);
        const std::string_view window = game.window.window;
        connect(button, &QPushButton::clicked, this, [this, window] { openGame(window); });
    }
    for (const PicturePlace& place : Pictures) {
        auto* picture = new PictureButton(place.kind, this);
        picture->setObjectName(QString::fromLatin1(place.name));
        picture->setGeometry(app::twipsRect(place.leftTwips, PictureTopTwips, PictureWidthTwips,
                                            PictureHeightTwips));
        connect(picture, &QAbstractButton::clicked, this, [this, kind = place.kind] {
            switch (kind) {
                case PictureButton::About: frame::showAbout(this); break;
                case PictureButton::Help: showHelp(); break;
                case PictureButton::Quit: close(); break;
            }
        });
    }
    // Tab goes through the buttons and pictures as they are read: row by row, left to right.
    QList<QAbstractButton*> order = findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    std::stable_sort(order.begin(), order.end(), [](QWidget* a, QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    if (!order.isEmpty()) order.front()->setFocus();
    // The arrows go across the grid the buttons and pictures lie in.
    for (QAbstractButton* button : order) button->installEventFilter(this);
    // Load: centre on the screen.
    app::centreOnScreen(this);
}

void Opening::openGame(std::string_view window)
{
    std::unique_ptr<QDialog> game(games::createGameWindow(window));
    if (game) game->exec();
}

void Opening::showHelp()
{
    app::setHelpContext(this, CollectionHelpTopic);
    app::showHelpTopic(this);
}

void Opening::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (iconGiven_) return;
    iconGiven_ = true;
    // What a game window would otherwise do after the click that opens it is done once the
    // chooser has shown, while the player looks at it: the first menu bar reads the style's
    // extension icon, and with it every image plugin; the place marks and the card back it shows
    // before its first deal are drawn at this screen's ratio (the deck's own back reads the deck,
    // which a window would otherwise read in its first paint), and the fonts of its words made.
    // The program's icon comes then too: sent with the chooser's first repaints, it would only
    // hold them up.
    QTimer::singleShot(IdleAfterFirstPaintMs, this, [this] {
        app::setProgramIconLater(this);
        style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, this);
        cardlib::CardArt& art = cardlib::CardArt::instance();
        art.prepareMarks(cardlib::TableGreen, devicePixelRatioF());
        art.backPicture(app::cardBack(), devicePixelRatioF());
        prepareGameWindowFonts(devicePixelRatioF());
    });
}

QAbstractButton* Opening::nextInDirection(const QWidget* from, QPoint direction) const
{
    // The nearest button whose centre lies that way, a step across counting twice a step along;
    // one further across than along lies in another direction.
    constexpr int AcrossWeight = 2;
    const QPoint start = from->geometry().center();
    QAbstractButton* best = nullptr;
    int bestScore = 0;
    for (QAbstractButton* button : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (button == from || !button->isVisible() || !button->isEnabled()) continue;
        const QPoint d = button->geometry().center() - start;
        const int along = d.x() * direction.x() + d.y() * direction.y();
        const int across = std::abs(d.x() * direction.y() - d.y() * direction.x());
        if (along <= 0 || across > along) continue;
        const int score = along + AcrossWeight * across;
        if (!best || score < bestScore) {
            best = button;
            bestScore = score;
        }
    }
    return best;
}

bool Opening::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    QPoint direction;
    switch (key->key()) {
        case Qt::Key_Left: direction = {-1, 0}; break;
        case Qt::Key_Right: direction = {1, 0}; break;
        case Qt::Key_Up: direction = {0, -1}; break;
        case Qt::Key_Down: direction = {0, 1}; break;
        default: return false;
    }
    // At the grid's edge the focus stays.
    if (QAbstractButton* to = nextInDirection(static_cast<QWidget*>(watched), direction))
        to->setFocus(Qt::TabFocusReason);
    return true;
}

void Opening::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close the chooser; only Quit and the close box do.
    if (event->key() == Qt::Key_Escape) return event->ignore();
    // Enter opens the focused game, or does what the focused picture does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void Opening::closeEvent(QCloseEvent* event)
{
    // Unload ends the program at once.
    event->accept();
    done(QDialog::Accepted);
}

}  // namespace program
