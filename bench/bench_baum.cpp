// Insertion into the height-balanced search tree: 1,000 and 10,000 objects, in ascending and in
// random order. Every iteration builds a fresh tree from the same objects.

#include "containers/mTAVLSuchBaum.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// A sortable object whose key is its own string; it is ordered against any other object through
// that object's key.
class TWort : public TSortierbaresObject {
public:
    explicit TWort(std::string wort) : wort(std::move(wort)) {}
    bool istGroesserAls(const TSortierbaresObject* anderes) const override {
        return istSchluesselGroesser(wort, anderes->gibSchluessel());
    }
    std::string gibSchluessel() const override { return wort; }

private:
    std::string wort;
};

// Keys of equal length, so that ascending numbers are also ascending texts.
std::vector<std::unique_ptr<TWort>> erzeugeWoerter(int anzahl, bool gemischt) {
    std::vector<std::unique_ptr<TWort>> woerter;
    woerter.reserve(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        char text[16];
        // Zero-padding gives keys of equal length (42 becomes "q0000042"), so text order matches
        // number order for every count used here.
        std::snprintf(text, sizeof text, "q%07d", i);
        woerter.push_back(std::make_unique<TWort>(text));
    }
    if (gemischt)
        std::shuffle(woerter.begin(), woerter.end(), std::mt19937(20240611));
    return woerter;
}

void fuegeEin(benchmark::State& state, bool gemischt) {
    const int anzahl = static_cast<int>(state.range(0));
    // The objects are made before the timed loop, so only insertion is measured; woerter owns them
    // and outlives every tree built from them.
    const auto woerter = erzeugeWoerter(anzahl, gemischt);
    for (auto _ : state) {
        // A fresh tree each iteration, so every pass inserts into an empty one.
        TAVLSuchBaum wurzel(nullptr);
        for (const auto& wort : woerter)
            wurzel.fuegeEin(wort.get());
        // Keeps the finished tree in use, so the insertions cannot be optimised away.
        benchmark::DoNotOptimize(wurzel.gibInhalt());
    }
    // Counts single insertions, so the reported rate is insertions per second.
    state.SetItemsProcessed(state.iterations() * anzahl);
}

void BM_FuegeEinAufsteigend(benchmark::State& state) {
    fuegeEin(state, false);
}
void BM_FuegeEinZufaellig(benchmark::State& state) {
    fuegeEin(state, true);
}

// For comparison: looking up every stored key once in a finished tree.
void BM_SucheAlle(benchmark::State& state) {
    const int anzahl = static_cast<int>(state.range(0));
    const auto woerter = erzeugeWoerter(anzahl, true);
    TAVLSuchBaum wurzel(nullptr);
    for (const auto& wort : woerter)
        wurzel.fuegeEin(wort.get());
    // Probes are separate objects carrying the same keys as the stored ones.
    std::vector<std::unique_ptr<TWort>> sonden;
    for (const auto& wort : woerter)
        sonden.push_back(std::make_unique<TWort>(wort->gibSchluessel()));
    for (auto _ : state) {
        for (const auto& sonde : sonden)
            benchmark::DoNotOptimize(wurzel.suche(sonde.get()));
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
}

} // namespace

BENCHMARK(BM_FuegeEinAufsteigend)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuegeEinZufaellig)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SucheAlle)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
