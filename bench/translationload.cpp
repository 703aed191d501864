// What the player's language costs at start: the choice from the environment and the loading
// and installing of the program's translation with Qt's own, for every language built beside
// the program, against the floor of an English start, which loads nothing.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <string>

#include "languages.h"

namespace {

QString programFolder() { return QCoreApplication::applicationDirPath(); }

// The floor: the environment read and English found, as in an English start.
void BM_EnglishStart(benchmark::State& state)
{
    qputenv("LANGUAGE", "");
    qputenv("LC_ALL", "C");
    for (auto _ : state) benchmark::DoNotOptimize(languages::programLanguage(programFolder()));
}

// A start in a language: both translations loaded and installed, as installTranslations does.
void BM_LoadLanguage(benchmark::State& state, QString language)
{
    for (auto _ : state) {
        QTranslator program, qt;
        if (!languages::loadLanguage(program, qt, programFolder(), language)) {
            state.SkipWithError("no translation");
            break;
        }
        QCoreApplication::installTranslator(&program);
        QCoreApplication::installTranslator(&qt);
        state.PauseTiming();
        QCoreApplication::removeTranslator(&program);
        QCoreApplication::removeTranslator(&qt);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_EnglishStart)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QDir folder(languages::translationsFolder(programFolder()));
    for (const QString& file : folder.entryList({QStringLiteral("quintara_*.qm")}, QDir::Files)) {
        const QString language = file.mid(9).chopped(3);
        benchmark::RegisterBenchmark(("BM_LoadLanguage/" + language.toStdString()).c_str(),
                                     BM_LoadLanguage, language)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
