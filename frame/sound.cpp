#include "sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include "shared.h"

namespace frame {

namespace {

const QString WinnerSoundFile = QStringLiteral("vrk.wav");

// The module's entry point, resolved once; null when the module cannot be loaded. The module
// stays loaded for the rest of the run, as the effect it made lives on.
PlaySoundFunction player()
{
    static bool tried = false;
    static PlaySoundFunction play = nullptr;
    if (tried) return play;
    tried = true;
    QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                    QLatin1String(SoundModuleName));
    play = reinterpret_cast<PlaySoundFunction>(module.resolve(PlaySoundSymbol));
    return play;
}

}  // namespace

SoundResult playWinnerSound()
{
    const QFileInfo file(app::appFile(WinnerSoundFile));
    if (!file.isFile() || !file.isReadable()) return SoundResult::NoFile;
    const PlaySoundFunction play = player();
    if (!play) return SoundResult::NoPlayer;
    return SoundResult(play(file.absoluteFilePath().toUtf8().constData()));
}

}  // namespace frame
