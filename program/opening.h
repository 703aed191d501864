// The game chooser: the program's main window.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QFont>
#include <string_view>
#include <vector>

namespace program {

// One of the chooser's three pictures: a raised grey button with a symbol and a word.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    enum Kind { About, Help, Quit };
    PictureButton(Kind kind, QWidget* parent);
    Kind kind() const { return kind_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
};

class Opening : public QDialog {
    Q_OBJECT
public:
    explicit Opening(QWidget* parent = nullptr);

    // Opens a game window modally; it is destroyed when it closes.
    void openGame(std::string_view window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showHelp();
    // The button next to this one in a direction of the chooser's grid; null at its edge.
    QAbstractButton* nextInDirection(const QWidget* from, QPoint direction) const;

    bool iconGiven_ = false;
};

// The fonts of every game window's words, made by the chooser once it idles; none before.
const std::vector<QFont>& preparedGameWindowFonts();

constexpr int OpeningWidthTwips = 7110;
constexpr int OpeningHeightTwips = 3525;
constexpr int CollectionHelpTopic = 41003;
constexpr int GameButtonWidthTwips = 2055;
constexpr int GameButtonHeightTwips = 495;

}  // namespace program
