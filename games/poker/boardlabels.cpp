#include "boardlabels.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <algorithm>

#include "pokerwindow.h"
#include "tablelabel.h"

using namespace games;

namespace {

// The words on the table.
constexpr QRect ScoreGeometry(464, 8, 145, 33);
constexpr QRect AcrossGeometry(464, 56, 65, 17);
constexpr QRect DownGeometry(544, 56, 81, 17);
constexpr QRect CardToPlayGeometry(416, 184, 97, 15);
constexpr int HandLabelsTop = 80;
constexpr int HandLabelsPitch = 16;
constexpr int LineNumbersLeft = 432;
constexpr QSize LineNumberSize(25, 17);
constexpr int AcrossLeft = 464;
constexpr int DownLeft = 544;
constexpr QSize HandLabelSize(73, 17);

QRect handGeometry(int left, int index)
{
    return QRect(QPoint(left, HandLabelsTop + HandLabelsPitch * index), HandLabelSize);
}

//: Poker Solitaire's score; the number follows the two blanks.
QString scorePrefix() { return QCoreApplication::translate("Table", "Score:  "); }

}  // namespace

BoardLabels addBoardLabels(QWidget* t)
{
    BoardLabels labels;
    const LabelStyle red{.colour = LabelRed, .points = PokerHandPoints};
    labels.score = addLabel(t, "Label2", scorePrefix() + QString::number(0), ScoreGeometry,
                            {.colour = LabelRed, .points = PokerScorePoints});
    //: The heading over the hands of Poker Solitaire's rows.
    addLabel(t, "Label3", QCoreApplication::translate("Table", "Across"), AcrossGeometry);
    //: The heading over the hands of Poker Solitaire's columns.
    addLabel(t, "Label4", QCoreApplication::translate("Table", "Down"), DownGeometry);
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    for (int i = 0; i < int(labels.across.size()); ++i) {
        const QByteArray name = "Label" + QByteArray::number(5 + i);
        addLabel(
            t, name.constData(), QString::number(i + 1),
            QRect(QPoint(LineNumbersLeft, HandLabelsTop + HandLabelsPitch * i), LineNumberSize),
            {.colour = windowText, .alignment = Qt::AlignHCenter | Qt::AlignTop});
        labels.across[i] = addLabel(t, ("Label10_" + QByteArray::number(i)).constData(), {},
                                    handGeometry(AcrossLeft, i), red);
        labels.down[i] = addLabel(t, ("Label11_" + QByteArray::number(i)).constData(), {},
                                  handGeometry(DownLeft, i), red);
    }
    addLabel(t, "Label1", QCoreApplication::translate("Table", "Card to Play"), CardToPlayGeometry,
             {.alignment = Qt::AlignHCenter | Qt::AlignTop, .points = PokerHandPoints});
    return labels;
}

void showBoardScore(const BoardLabels& labels, int score)
{
    labels.score->setText(scorePrefix() + QString::number(score));
    // The stand-in font is wider than the one the layout was made for: a score of three digits
    // would lose its last one, so the label grows to the right to show all of it.
    labels.score->resize(std::max(ScoreGeometry.width(), labels.score->sizeHint().width()),
                         ScoreGeometry.height());
}
