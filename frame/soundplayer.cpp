// The sound module: the only part of the program that links the multimedia library.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "soundmodule.h"

namespace {

// One effect for the whole run, owned by the application so that a sound still playing when
// the dialog closes is not cut off.
QSoundEffect* effect()
{
    static QPointer<QSoundEffect> effect;
    if (!effect && qApp) effect = new QSoundEffect(qApp);
    return effect;
}

}  // namespace

extern "C" Q_DECL_EXPORT int quintaraPlaySound(const char* utf8Path)
{
    using frame::SoundResult;
    if (!utf8Path) return int(SoundResult::NoFile);
    if (QMediaDevices::defaultAudioOutput().isNull()) return int(SoundResult::NoDevice);
    QSoundEffect* player = effect();
    if (!player) return int(SoundResult::NoPlayer);
    const QUrl source = QUrl::fromLocalFile(QString::fromUtf8(utf8Path));
    if (player->source() != source) player->setSource(source);
    // Loading is asynchronous; a play asked for before it ends starts when it does.
    player->play();
    return int(SoundResult::Started);
}
