#include "changeback.h"

#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "cardlib.h"
#include "cursorframe.h"
#include "shared.h"
#include "window.h"

namespace frame {

namespace {

constexpr QColor ChooserWhite(255, 255, 255);
constexpr int ClientWidth = 465;
constexpr int ClientHeight = 115;
constexpr int LeftTwips = 1080;
constexpr int TopTwips = 1485;
constexpr qreal FontPoints = 8.25;

// The designs stand in a row: design i at x = Step * i - Step + First.
constexpr int FirstX = 10;
constexpr int Step = 75;
constexpr int DesignTop = 10;
constexpr int DesignWidth = 72;  // each design answers to x from its left edge to left + 72
constexpr int RowBottom = 104;

constexpr int designLeft(int design) { return Step * design - Step + FirstX; }

}  // namespace

ChangeBack::ChangeBack(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ChangeBack"));
    setWindowTitle(tr("Choose Card Back Design"));
    setWindowFlags(app::DialogFrame);
    setFont(app::programFont(FontPoints));

    table_ = new cardlib::TableWidget(ChooserWhite, this);
    table_->setObjectName(QStringLiteral("table"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    resize(ClientWidth, ClientHeight);
    move(app::px(LeftTwips), app::px(TopTwips));

    connect(table_, &cardlib::TableWidget::pressed, this,
            [this](Qt::MouseButton, int x, int y) { MouseDown(x, y); });
    ring_ = new CursorFrame(table_);
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->installEventFilter(this);
    setFocusProxy(table_);
}

bool ChangeBack::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != table_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
    int step = 0;
    switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Backtab: step = -1; break;
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Tab: step = key->modifiers() & Qt::ShiftModifier ? -1 : 1; break;
        case Qt::Key_Home: step = 1 - cardlib::BackDesigns; break;
        case Qt::Key_End: step = cardlib::BackDesigns - 1; break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (keyDesign_ == 0) break;
            // The press a mouse would make on the design.
            MouseDown(designLeft(keyDesign_) + cardlib::CardWidth / 2,
                      DesignTop + cardlib::CardHeight / 2);
            return true;
        default: return false;
    }
    // The first key shows the ring on the design now in use.
    if (keyDesign_ == 0) {
        keyDesign_ = std::clamp(app::cardBack(), 1, cardlib::BackDesigns);
    } else {
        keyDesign_ = std::clamp(keyDesign_ + step, 1, cardlib::BackDesigns);
    }
    ring_->surround(
        QRect(designLeft(keyDesign_), DesignTop, cardlib::CardWidth, cardlib::CardHeight));
    //: What a screen reader says of the back design the keyboard's ring surrounds; %1 is 1 to 6.
    table_->setAccessibleName(tr("Back design %1").arg(keyDesign_));
    return true;
}

int ChangeBack::designAt(int x, int y)
{
    if (y < DesignTop || y > RowBottom) return 0;
    for (int design = 1; design <= cardlib::BackDesigns; ++design) {
        const int left = designLeft(design);
        if (x >= left && x <= left + DesignWidth) return design;
    }
    return 0;
}

void ChangeBack::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Paint();
}

void ChangeBack::Paint()
{
    cardlib::Table* table = table_->table();
    table->clear();
    for (int i = 1; i <= cardlib::BackDesigns; ++i)
        cardlib::DrawBack(table, i, designLeft(i), DesignTop);
}

void ChangeBack::MouseDown(int x, int y)
{
    const int design = designAt(x, y);
    if (design != 0) app::setCardBack(design);
    done(design != 0 ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace frame
