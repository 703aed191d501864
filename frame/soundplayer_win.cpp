// The sound module on Windows: the system's own player of WAVE files, without a sound library.
// The system headers first: the sound header needs its types.
#include <windows.h>

#include <mmsystem.h>

#include <QString>

#include "soundmodule.h"

extern "C" __declspec(dllexport) int quintaraPlaySound(const char* utf8Path)
{
    using frame::SoundResult;
    if (!utf8Path) return int(SoundResult::NoFile);
    if (waveOutGetNumDevs() == 0) return int(SoundResult::NoDevice);
    // The player reads the file itself and plays it on its own thread; the next sound asked for
    // replaces one still playing.
    const std::wstring path = QString::fromUtf8(utf8Path).toStdWString();
    if (!PlaySoundW(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT))
        return int(SoundResult::NoFile);
    return int(SoundResult::Started);
}
