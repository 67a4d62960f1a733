// The INI component with large files: building a new file key by key, reading it back, and
// looking up every key, for one big section and for many small ones.
#include "platform/mTIniDatei.h"
#include "platform/mTextHilfen.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>

namespace {

// `anzahl` keys spread over `sektionen` sections, written as a new file would be.
TIniDatei baue(int anzahl, int sektionen, std::string pfad = "bench.ini") {
    TIniDatei ini = TIniDatei::ausInhalt(std::move(pfad), {});
    for (int i = 0; i < anzahl; ++i)
        ini.schreibeString("0q" + std::to_string(i % sektionen) + "\xBAq1", "Eingabe" + std::to_string(i),
                           "Ausgabe" + std::to_string(i));
    return ini;
}

void schreibenNeu(benchmark::State& state) {
    const int anzahl = int(state.range(0));
    const int sektionen = int(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(baue(anzahl, sektionen).gibInhalt());
    state.SetItemsProcessed(state.iterations() * anzahl);
}
BENCHMARK(schreibenNeu)
    ->Args({10000, 1})
    ->Args({10000, 100})
    ->Args({10000, 10000})
    ->Unit(benchmark::kMillisecond);

void lesen(benchmark::State& state) {
    const int anzahl = int(state.range(0));
    const std::string inhalt = baue(anzahl, int(state.range(1))).gibInhalt();
    for (auto _ : state)
        benchmark::DoNotOptimize(TIniDatei::ausInhalt("bench.ini", inhalt).leseSektionen());
    state.SetItemsProcessed(state.iterations() * anzahl);
    state.SetBytesProcessed(state.iterations() * std::int64_t(inhalt.size()));
}
BENCHMARK(lesen)->Args({10000, 1})->Args({10000, 100})->Unit(benchmark::kMillisecond);

// Every key looked up once in lower case, which misses the exact name and takes the fallback.
void nachschlagen(benchmark::State& state) {
    const int anzahl = int(state.range(0));
    const TIniDatei ini = baue(anzahl, 1);
    for (auto _ : state)
        for (int i = 0; i < anzahl; ++i)
            benchmark::DoNotOptimize(ini.leseString("0q0\xBAq1", "eingabe" + std::to_string(i), {}));
    state.SetItemsProcessed(state.iterations() * anzahl);
}
BENCHMARK(nachschlagen)->Arg(10000)->Unit(benchmark::kMillisecond);

void speichernUndLaden(benchmark::State& state) {
    QTemporaryDir tmp;
    const std::string pfad = qStringZuPfad(tmp.path()) + "/bench.ini";
    TIniDatei ini = baue(int(state.range(0)), 100, pfad);
    for (auto _ : state) {
        ini.speichere();
        benchmark::DoNotOptimize(TIniDatei(pfad).leseSektionen());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(speichernUndLaden)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
