// Regular languages:
//   bestimmeAusdruck30  the expression of an automaton of 30 states (an NEA over {a, b}: each
//                       state has an entry for an input with probability 0.9, to one of its
//                       three successors in the order or, one time in four, anywhere), by
//                       eliminating in the order the heuristic chooses; the counter Laenge is
//                       the length of the expression written;
//   zufall30            the same automaton eliminated in 10 random orders (fixed seed); the
//                       counter Kuerzeste is the length of the shortest of those expressions.
//   ausAusdruck1000     from-regex of an expression of 1,000 symbols (250 blocks such as
//                       (ab|c)*a over {a, b, c}, seeded): read, the construction's ε-NEA, the
//                       minimal EDEA; the counter Zustaende is its number of states;
//   neaAusDatei1000     the same expression's ε-NEA read from an .ea file, made deterministic
//                       and minimal, as determinize and minimize do it.
// At the end the lengths and their ratio are printed (target: the heuristic's at most 20 times
// the shortest of the random orders'), and the ratio of the two times (target: from-regex at
// most twice determinize + minimize of the file), both in CPU time, which the machine's other
// work disturbs less than the time on the clock.
#include "algorithms/mMinimierung.h"
#include "algorithms/mTeilmengenKonstruktion.h"
#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTZantoEngine.h"
#include "files/mTDateiAutomat.h"
#include "languages/mAusdruckLeser.h"
#include "languages/mAusdruckSchrift.h"
#include "languages/mESprachFehler.h"
#include "languages/mSprachAutomaten.h"
#include "languages/mThompsonKonstruktion.h"
#include "languages/mZustandsElimination.h"
#include "platform/mTStilleMeldungen.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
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
        t.fuegeZustandHinzu(std::string("q").append(std::to_string(q)), zufall() % 4 == 0);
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

// 1,000 symbols in 250 blocks of four: (xy|z)*w, the symbols drawn from {a, b, c}.
std::string tausendSymbole() {
    std::mt19937 zufall(1000);
    auto s = [&] { return char('a' + zufall() % 3); };
    std::string text;
    for (int i = 0; i < 250; ++i) {
        text += '(';
        text += s();
        text += s();
        text += '|';
        text += s();
        text += ")*";
        text += s();
    }
    return text;
}

std::map<std::string, double> zeiten;

void BM_ausAusdruck1000(benchmark::State& state) {
    const std::string ausdruck = tausendSymbole();
    std::size_t zustaende = 0;
    double sekunden = 0;
    for (auto _ : state) {
        const std::clock_t anfang = std::clock();
        zustaende = gibAusdrucksAutomat(ausdruck, false).gibAnzahl();
        sekunden += double(std::clock() - anfang) / CLOCKS_PER_SEC;
    }
    state.counters["Zustaende"] = double(zustaende);
    zeiten["Ausdruck"] = sekunden / double(state.iterations());
}

void BM_neaAusDatei1000(benchmark::State& state) {
    QTemporaryDir ordner;
    const std::string datei = ordner.filePath(QStringLiteral("nea.ea")).toStdString();
    TStilleMeldungen meldungen;
    {
        TDateiAutomat automat(&meldungen);
        automat.gibEngine().uebernimmTabelle(baueThompsonAutomat(leseAusdruck(tausendSymbole())));
        if (!automat.gibEngine().speichere(datei, false)) {
            state.SkipWithError("nea.ea nicht geschrieben");
            return;
        }
    }
    std::size_t zustaende = 0;
    double sekunden = 0;
    for (auto _ : state) {
        const std::clock_t anfang = std::clock();
        TDateiAutomat automat(&meldungen);
        automat.lade(datei);
        zustaende = minimiere(konstruiereTeilmengen(gibTabelle(automat.gibEngine())).dea).gibAnzahl();
        sekunden += double(std::clock() - anfang) / CLOCKS_PER_SEC;
    }
    state.counters["Zustaende"] = double(zustaende);
    zeiten["Datei"] = sekunden / double(state.iterations());
}

BENCHMARK(BM_bestimmeAusdruck30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_zufall30)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ausAusdruck1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_neaAusDatei1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Reading an .ea file needs the engine's picture and fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (laengen.count("Heuristik") && laengen.count("Zufall")) {
        const double v = laengen["Heuristik"] / laengen["Zufall"];
        std::printf("Ausdruck von 30 Zuständen: Heuristik %.0f Zeichen, kürzeste von 10 zufälligen Reihenfolgen %.0f "
                    "Zeichen, Verhältnis %.2f (Ziel <= 20) %s\n",
                    laengen["Heuristik"], laengen["Zufall"], v, v <= 20 ? "ok" : "VERFEHLT");
    }
    if (zeiten.count("Ausdruck") && zeiten.count("Datei")) {
        const double v = zeiten["Ausdruck"] / zeiten["Datei"];
        std::printf("Ausdruck von 1000 Symbolen: from-regex %.2f ms, determinize + minimize des NEA aus der Datei "
                    "%.2f ms (CPU), Verhältnis %.2f (Ziel <= 2) %s\n",
                    zeiten["Ausdruck"] * 1000, zeiten["Datei"] * 1000, v, v <= 2 ? "ok" : "VERFEHLT");
    }
    return 0;
}
