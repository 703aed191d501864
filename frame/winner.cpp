/*
 * Shows a won game's message with two buttons and keeps the player's choice as a reply string. The
 * constructor lays out fixed positions in twips, wires both buttons to answer() and starts the
 * sound last. The buttons, Escape and a close by the system each set tag_ before the dialog
 * finishes, so the reply and the dialog's result code agree.
 */
#include "winner.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "focusring.h"
#include "sound.h"
#include "window.h"

namespace frame {

namespace {

constexpr QColor WinnerBlue(0, 0, 255);
constexpr QColor LabelYellow(255, 255, 0);
constexpr QColor LabelBorder(0, 0, 0);
constexpr int BorderWidth = 1;
constexpr int WidthTwips = 6075;
constexpr int HeightTwips = 2955;
constexpr qreal FontPoints = 8.25;
constexpr qreal LabelPoints = 24;
// Our sans serif is wider than the label was made for: the condensed face keeps
// "Congratulations!" inside it at the same size.
constexpr int LabelStretch = QFont::SemiCondensed;
constexpr int LabelLeftTwips = 840;
constexpr int LabelTopTwips = 480;
constexpr int LabelWidthTwips = 4455;
constexpr int LabelHeightTwips = 1215;
constexpr int ButtonWidthTwips = 1215;
constexpr int ButtonHeightTwips = 495;
// Both buttons share this top and one size. Quit's right edge is at 4440 + 1215 = 5655, inside the
// dialog's width of 6075.
constexpr int ButtonTopTwips = 2280;
constexpr int NewGameLeftTwips = 480;
constexpr int QuitLeftTwips = 4440;

const QString NewGameReply = QStringLiteral("1");
const QString QuitReply = QStringLiteral("0");

// A label with a thin black line around it, whatever its text colour.
class BorderedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QPainter p(this);
        p.setPen(QPen(LabelBorder, BorderWidth));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle's right and bottom lines one pixel beyond its size, so
        // both are shortened by one: for a label 100 pixels wide, a width of 99 paints columns 0
        // to 99.
        p.drawRect(rect().adjusted(0, 0, -BorderWidth, -BorderWidth));
    }
};

QPushButton* makeButton(const QString& text, const char* name, int leftTwips, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(
        app::twipsRect(leftTwips, ButtonTopTwips, ButtonWidthTwips, ButtonHeightTwips));
    app::useWindowBackgroundFace(button);
    symbols::markFocus(button);
    return button;
}

}  // namespace

Winner::Winner(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Winner"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFont(app::programFont(FontPoints, false));
    app::setBackground(this, WinnerBlue);
    resize(app::px(WidthTwips), app::px(HeightTwips));

    auto* label = new BorderedLabel(tr("Congratulations!  You Won!"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(
        app::twipsRect(LabelLeftTwips, LabelTopTwips, LabelWidthTwips, LabelHeightTwips));
    // Keeps the text off the line that paintEvent() draws over the label's edge.
    label->setContentsMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont labelFont = app::programFont(LabelPoints);
    labelFont.setStretch(LabelStretch);
    label->setFont(labelFont);
    // Without this the label would not fill itself with its palette's Window colour, and the
    // dialog's blue would show behind blue text.
    label->setAutoFillBackground(true);
    QPalette labelPal = label->palette();
    labelPal.setColor(QPalette::Window, LabelYellow);
    labelPal.setColor(QPalette::WindowText, WinnerBlue);
    label->setPalette(labelPal);

    QPushButton* newGame = makeButton(tr("&New Game"), "Command1", NewGameLeftTwips, this);
    QPushButton* quit = makeButton(tr("&Quit"), "Command2", QuitLeftTwips, this);
    // Enter plays again, unless the keyboard's focus is on Quit.
    newGame->setDefault(true);
    connect(newGame, &QPushButton::clicked, this, [this] { answer(NewGameReply); });
    connect(quit, &QPushButton::clicked, this, [this] { answer(QuitReply); });

    // Load
    app::centreOnScreen(this);
    sound_ = playWinnerSound();
}

void Winner::answer(const QString& reply)
{
    // Set before done(), whose signals may lead a listener to read tag(). A reply other than
    // NewGameReply ends the dialog as rejected.
    tag_ = reply;
    done(reply == NewGameReply ? QDialog::Accepted : QDialog::Rejected);
}

void Winner::closeEvent(QCloseEvent* event)
{
    // Closed by the system: the same as Quit.
    tag_ = QuitReply;
    QDialog::closeEvent(event);
}

void Winner::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own handling of Escape would reject without touching tag_; other keys, Enter
        // among them, still go to it.
        answer(QuitReply);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace frame
