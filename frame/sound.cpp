#include "sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QtEndian>

#include "shared.h"

namespace frame {

namespace {

const QString WinnerSoundFile = QStringLiteral("vrk.wav");

// The layout of a RIFF WAVE file: a 12-byte file header, then chunks of an 8-byte header (four
// letters and a little-endian length) and a body padded to an even length.
constexpr qint64 FileHeaderBytes = 12;
constexpr qint64 ChunkHeaderBytes = 8;
constexpr qint64 FormatBytes = 16;  // the part of the format chunk every WAVE file has
constexpr quint16 PcmFormat = 1;
constexpr quint16 FloatFormat = 3;
constexpr quint16 ExtensibleFormat = 0xFFFE;

quint16 le16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 le32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The bytes in one frame of samples, or 0 when the format chunk names no format we can play.
int frameBytes(const QByteArray& format)
{
    const quint16 tag = le16(format, 0);
    const quint16 channels = le16(format, 2);
    const quint32 rate = le32(format, 4);
    const quint16 blockAlign = le16(format, 12);
    const quint16 bits = le16(format, 14);
    if (tag != PcmFormat && tag != FloatFormat && tag != ExtensibleFormat) return 0;
    if (channels == 0 || rate == 0 || bits == 0 || bits % 8 != 0) return 0;
    if (blockAlign != channels * (bits / 8)) return 0;
    return blockAlign;
}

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

bool isWholeWave(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    const QByteArray header = file.read(FileHeaderBytes);
    if (header.size() != FileHeaderBytes || !header.startsWith("RIFF") ||
        header.mid(8, 4) != "WAVE")
        return false;
    int frame = 0;
    for (qint64 at = FileHeaderBytes; at + ChunkHeaderBytes <= size;) {
        if (!file.seek(at)) return false;
        const QByteArray chunk = file.read(ChunkHeaderBytes);
        if (chunk.size() != ChunkHeaderBytes) return false;
        const qint64 length = le32(chunk, 4);
        const qint64 body = at + ChunkHeaderBytes;
        if (length > size - body) return false;  // cut short
        const QByteArray id = chunk.left(4);
        if (id == "fmt ") {
            if (length < FormatBytes) return false;
            frame = frameBytes(file.read(FormatBytes));
            if (frame == 0) return false;
        } else if (id == "data") {
            // The format comes first; then at least one whole frame of sound.
            return frame > 0 && length >= frame;
        }
        at = body + length + (length & 1);
    }
    return false;
}

SoundResult playWinnerSound()
{
    const QFileInfo file(app::appFile(WinnerSoundFile));
    if (!file.isFile() || !file.isReadable()) return SoundResult::NoFile;
    if (!isWholeWave(file.absoluteFilePath())) return SoundResult::NoFile;
    const PlaySoundFunction play = player();
    if (!play) return SoundResult::NoPlayer;
    return SoundResult(play(file.absoluteFilePath().toUtf8().constData()));
}

}  // namespace frame
