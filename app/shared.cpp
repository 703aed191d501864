#include "shared.h"

#include <QCoreApplication>
#include <QDir>
#include <chrono>
#include <random>

#include "cardlib.h"

namespace app {

namespace {

int currentBack = 0;

std::mt19937_64& generator()
{
    static std::mt19937_64 engine;
    return engine;
}

}  // namespace

void seedRandom(std::uint64_t seed) { generator().seed(seed); }

double nextRandom()
{
    // 53 random bits make a double in [0, 1) without rounding up to 1.
    return double(generator()() >> 11) * 0x1.0p-53;
}

std::uint64_t clockSeed()
{
    using namespace std::chrono;
    static std::uint64_t calls = 0;
    const auto now = system_clock::now().time_since_epoch();
    const auto sinceMidnight = duration_cast<nanoseconds>(now % hours(24)).count();
    // The call count keeps two seeds apart even on a coarse clock.
    return std::uint64_t(sinceMidnight) ^ (++calls * 0x9E3779B97F4A7C15ull);
}

int cardBack() { return currentBack; }

void setCardBack(int design)
{
    currentBack = design;
    cardlib::SetCurrentBack(design);
}

QString trimAppPath(const QString& folder)
{
    // Blanks are part of a folder's name: a folder may end in one.
    QString path = folder;
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QDir::separator())) path.chop(1);
    return path;
}

QString translated(const char* context, std::string_view text)
{
    if (text.empty()) return {};
    return QCoreApplication::translate(context, std::string(text).c_str());
}

QString appFile(const QString& name) { return AppPath + QLatin1Char('/') + name; }

void setTexts()
{
    NewLine = QStringLiteral("\r\n");
    //: The about box's Program page. Two blanks follow each sentence.
    ProgramText = QCoreApplication::translate(
        "Program",
        "A bundle of nine different solitaire card games for Windows.  The games include "
        "Klondike, Canfield, Golf, Poker, Beleaguered Castle, Four Seasons, Pyramid, King's "
        "Audience and Monte Carlo Solitaire.  ");
    VersionText = QStringLiteral("v2.5");
    //: The program's name: the chooser's caption and the title of its messages.
    ProductName = QCoreApplication::translate("Program", "The Quintara Solitaire Collection");
}

}  // namespace app
