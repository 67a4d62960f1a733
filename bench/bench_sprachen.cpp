// Regular languages:
//   bestimmeAusdruck30  the expression of an automaton of 30 states (an NEA over {a, b}: each
//                       state has an entry for an input with probability 0.9, to one of its
//                       three successors in the order or, one time in four, anywhere), by
//                       eliminating in the order the heuristic chooses; the counter Laenge is
//                       the length of the expression written;
//   zufall30            the same automaton eliminated in 10 random orders (fixed seed); the
//                       counter Kuerzeste is the length of the shortest of those expressions.
// At the end the lengths and their ratio are printed (target: the heuristic's at most 20 times
// the shortest of the random orders').
#include "languages/mAusdruckSchrift.h"
#include "languages/mESprachFehler.h"
#include "languages/mZustandsElimination.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace {

TAutomatenTabelle dreissig() {
    std::mt19937 zufall(7);
    TAutomatenTabelle t;
    t.edea = t.nea = true;
    const int n = 30;
    for (int q = 0; q < n; ++q)
        t.fuegeZustandHinzu("q" + std::to_string(q), zufall() % 4 == 0);
    for (int q = 0; q < n; ++q)
        for (const char* a : {"a", "b"})
            if (std::uniform_real_distribution<>(0, 1)(zufall) < 0.9) {
                int ziel = (q + 1 + int(zufall() % 3)) % n;
                if (zufall() % 4 == 0)
                    ziel = int(zufall() % n);
                t.fuegeEintragHinzu(std::size_t(q), a, std::size_t(ziel), "");
            }
    t.bildeAlphabetAusEintraegen();
    t.start = 0;
    return t;
}

std::map<std::string, double> laengen;

void BM_bestimmeAusdruck30(benchmark::State& state) {
    const TAutomatenTabelle t = dreissig();
    std::size_t laenge = 0;
    for (auto _ : state)
        laenge = schreibeAusdruck(bestimmeAusdruck(t)).size();
    state.counters["Laenge"] = double(laenge);
    laengen["Heuristik"] = double(laenge);
}

void BM_zufall30(benchmark::State& state) {
    const TAutomatenTabelle t = dreissig();
    std::size_t kuerzeste = 0;
    for (auto _ : state) {
        std::mt19937 zufall(2026);
        kuerzeste = std::size_t(-1);
        for (int i = 0; i < 10; ++i) {
            TEliminationsVorgaben vorgaben;
            for (std::size_t q = 0; q < t.gibAnzahl(); ++q)
                vorgaben.reihenfolge.push_back(q);
            std::shuffle(vorgaben.reihenfolge.begin(), vorgaben.reihenfolge.end(), zufall);
            vorgaben.hoechsteLaenge = 100000000;
            try {
                kuerzeste = std::min(kuerzeste, schreibeAusdruck(bestimmeAusdruck(t, vorgaben)).size());
            } catch (const ESprachFehler&) {
                // Longer than any that counts.
            }
        }
    }
    state.counters["Kuerzeste"] = double(kuerzeste);
    laengen["Zufall"] = double(kuerzeste);
}

BENCHMARK(BM_bestimmeAusdruck30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_zufall30)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (laengen.count("Heuristik") && laengen.count("Zufall")) {
        const double v = laengen["Heuristik"] / laengen["Zufall"];
        std::printf("Ausdruck von 30 Zuständen: Heuristik %.0f Zeichen, kürzeste von 10 zufälligen Reihenfolgen %.0f "
                    "Zeichen, Verhältnis %.2f (Ziel <= 20) %s\n",
                    laengen["Heuristik"], laengen["Zufall"], v, v <= 20 ? "ok" : "VERFEHLT");
    }
    return 0;
}
