// Writes the winner sound: a soft bell-like arpeggio, rising, about a second long, as a 16-bit
// PCM mono WAV file at 44.1 kHz. Usage: makechime OUTPUT.wav
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
constexpr int BitsPerSample = 16;
constexpr int Channels = 1;
constexpr double LengthSeconds = 1.1;
constexpr double FadeInSeconds = 0.004;
constexpr double FadeOutSeconds = 0.25;
constexpr double Peak = 0.6;  // of full scale, for a soft sound

struct Note {
    double startSeconds;
    double frequency;
    double loudness;
};

// A major arpeggio, G5 C6 E6 G6, each note a little quieter than the last.
constexpr Note Notes[] = {
    {0.00, 783.99, 1.00},
    {0.11, 1046.50, 0.90},
    {0.22, 1318.51, 0.80},
    {0.33, 1567.98, 0.75},
};

// The partials of one struck note: ratio to the fundamental, loudness and decay time.
struct Partial {
    double ratio;
    double loudness;
    double decaySeconds;
};
constexpr Partial Partials[] = {
    {1.0, 1.00, 0.45},
    {2.0, 0.35, 0.22},
    {3.0, 0.12, 0.12},
    {4.07, 0.06, 0.07},  // a slightly stretched upper partial gives the bell colour
};

double noteSample(const Note& note, double t)
{
    const double local = t - note.startSeconds;
    if (local < 0) return 0;
    const double attack = std::min(1.0, local / FadeInSeconds);
    double sum = 0;
    for (const Partial& p : Partials) {
        sum += p.loudness * std::exp(-local / p.decaySeconds) *
               std::sin(2 * std::numbers::pi * note.frequency * p.ratio * local);
    }
    return note.loudness * attack * sum;
}

void putLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

void putTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makechime OUTPUT.wav\n");
        return 2;
    }
    const int count = int(LengthSeconds * SampleRate);
    std::vector<double> wave(count);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / SampleRate;
        for (const Note& note : Notes) wave[i] += noteSample(note, t);
        const double toEnd = (count - 1 - i) / double(SampleRate);
        wave[i] *= std::min(1.0, toEnd / FadeOutSeconds);
    }
    double loudest = 0;
    for (double v : wave) loudest = std::max(loudest, std::abs(v));
    const double scale = loudest > 0 ? Peak / loudest : 0;

    const std::uint32_t dataBytes = std::uint32_t(count) * Channels * (BitsPerSample / 8);
    std::vector<char> file;
    putTag(file, "RIFF");
    putLittleEndian(file, 36 + dataBytes, 4);
    putTag(file, "WAVE");
    putTag(file, "fmt ");
    putLittleEndian(file, 16, 4);  // size of the format chunk
    putLittleEndian(file, 1, 2);   // PCM
    putLittleEndian(file, Channels, 2);
    putLittleEndian(file, SampleRate, 4);
    putLittleEndian(file, SampleRate * Channels * (BitsPerSample / 8), 4);
    putLittleEndian(file, Channels * (BitsPerSample / 8), 2);
    putLittleEndian(file, BitsPerSample, 2);
    putTag(file, "data");
    putLittleEndian(file, dataBytes, 4);
    for (double v : wave) {
        const long s = std::lround(std::clamp(v * scale, -1.0, 1.0) * 32767);
        putLittleEndian(file, std::uint32_t(std::uint16_t(std::int16_t(s))), 2);
    }

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(file.data(), std::streamsize(file.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "makechime: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
