#include "sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "shared.h"

namespace frame {

namespace {

const QString WinnerSoundFile = QStringLiteral("vrk.wav");

// One effect for the whole run, owned by the application so that a sound still playing when
// the dialog closes is not cut off. Made on the first win only: the sound system is slow to
// start and talkative on machines without audio.
QSoundEffect* winnerEffect()
{
    static QPointer<QSoundEffect> effect;
    if (!effect && qApp) effect = new QSoundEffect(qApp);
    return effect;
}

}  // namespace

void playWinnerSound()
{
    const QFileInfo file(app::appFile(WinnerSoundFile));
    if (!file.isFile() || !file.isReadable()) return;
    if (QMediaDevices::defaultAudioOutput().isNull()) return;
    QSoundEffect* effect = winnerEffect();
    if (!effect) return;
    const QUrl source = QUrl::fromLocalFile(file.absoluteFilePath());
    if (effect->source() != source) effect->setSource(source);
    // Loading is asynchronous; a play asked for before it ends starts when it does.
    effect->play();
}

}  // namespace frame
