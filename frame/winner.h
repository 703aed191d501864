// The winner dialog: borderless and blue; its reply is "1" for New Game, "0" for Quit.
#pragma once

#include <QDialog>

#include "soundmodule.h"

namespace frame {

class Winner : public QDialog {
    Q_OBJECT
public:
    // Creating it runs its Load: it centres itself and starts the sound.
    explicit Winner(QWidget* parent = nullptr);
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    QString tag() const { return tag_; }
    // How the request to play the winner sound ended.
    SoundResult sound() const { return sound_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answer(const QString& reply);
    QString tag_ = QStringLiteral("0");
    SoundResult sound_ = SoundResult::NoPlayer;
};

}  // namespace frame
