// Nondeterministic automata, each comparison inside one benchmark, its ratio as a counter:
//   Teilmengen/n   the subset construction for "the n-th symbol from the end is a" (n+1 states of
//                  the NEA, 2^n subsets), the table taken from the loaded NEA included, against
//                  lade of the .ea file of the EDEA it gives (from a file in the page cache)
//                  (target: Verhaeltnis at most 2), at n = 12 and 16;
//   MengenLauf     a word of 10,000 symbols through an NEA whose set holds 10 and 200 states at
//                  every step (a window sliding along a cycle of twice as many states: one state
//                  leaves, one enters), the runner alone: the time per symbol and current state at
//                  200 against that at 10 (target: Verhaeltnis at most 1.5);
//   EngineLauf     the same through the engine, as the window steps it: the set highlighted and
//                  its name kept in the history (target: Verhaeltnis at most 1.5).
// CPU time of the thread counts (the machines that run this are shared).
#include "algorithms/mTMengenLauf.h"
#include "algorithms/mTeilmengenKonstruktion.h"
#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTBild.h"
#include "platform/mTStilleMeldungen.h"
#include "platform/mTOptionenSpeicher.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <time.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

double cpuSekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::string zahl(std::size_t z) {
    return std::to_string(z);
}

// An .ea file of the table's automaton, its states on a grid (as `speichere` writes it: one
// section per pair of states).
std::string eaDatei(const TAutomatenTabelle& t, const std::string& version, bool nea) {
    std::string s = "[Version]\r\nVersion=" + version + "\r\n[main]\r\n";
    s += nea ? "Art=NEA\r\n" : "typ=EDEA\r\n";
    if (t.start)
        s += "Startzustand=" + t.namen[*t.start] + "\r\n";
    if (t.fehlerZustand)
        s += "Fehlerzustand=true\r\n";
    s += "[Zust\xE4nde]\r\n";
    const std::size_t spalten = std::size_t(std::ceil(std::sqrt(double(t.gibAnzahl()))));
    for (std::size_t q = 0; q < t.gibAnzahl(); ++q)
        s += (t.akzeptiert[q] ? "1," : "0,") + t.namen[q] + '=' + zahl(60 + 100 * (q % spalten)) + ',' +
             zahl(60 + 100 * (q / spalten)) + "\r\n";
    for (const TTabellenEintrag& e : t.eintraege)
        s += "[0" + t.namen[e.von] + '\xBA' + t.namen[e.nach] + "]\r\n" + e.eingabe + "=\r\n";
    return s;
}

// "The n-th symbol from the end is a": q0 -a,b-> q0, q0 -a-> q1, qi -a,b-> qi+1; qn accepts.
TAutomatenTabelle nVomEnde(std::size_t n) {
    TAutomatenTabelle t;
    t.edea = true;
    t.nea = true;
    for (std::size_t q = 0; q <= n; ++q)
        t.fuegeZustandHinzu(std::string("q").append(zahl(q)), q == n);
    t.fuegeEintragHinzu(0, "a", 0, "");
    t.fuegeEintragHinzu(0, "b", 0, "");
    t.fuegeEintragHinzu(0, "a", 1, "");
    for (std::size_t q = 1; q < n; ++q) {
        t.fuegeEintragHinzu(q, "a", q + 1, "");
        t.fuegeEintragHinzu(q, "b", q + 1, "");
    }
    t.bildeAlphabetAusEintraegen();
    t.start = 0;
    return t;
}

// A cycle of 2k states q0 -a-> q1 -a-> ... q(2k-1) -a-> q0 and a start state s with ε to q0 ..
// q(k-1): after every a the set holds k states, one more along the cycle than before.
TAutomatenTabelle fenster(std::size_t k) {
    TAutomatenTabelle t;
    t.edea = true;
    t.nea = true;
    for (std::size_t q = 0; q < 2 * k; ++q)
        t.fuegeZustandHinzu(std::string("q").append(zahl(q)), q % 3 == 0);
    const std::size_t s = t.fuegeZustandHinzu("s", false);
    for (std::size_t q = 0; q < 2 * k; ++q)
        t.fuegeEintragHinzu(q, "a", (q + 1) % (2 * k), "");
    for (std::size_t q = 0; q < k; ++q)
        t.fuegeEintragHinzu(s, "", q, "");
    t.bildeAlphabetAusEintraegen();
    t.start = s;
    return t;
}

constexpr std::size_t wortLaenge = 10000;

struct TDokument {
    TDokument(int breite, int hoehe) : bild(breite, hoehe) {
        engine = std::make_unique<TZantoEngine>(&bild, 20, &optionen, &meldungen);
    }
    TBild bild;
    TOptionenSpeicher optionen{0, false, false};
    TStilleMeldungen meldungen;
    std::unique_ptr<TZantoEngine> engine;
};

std::string schreibe(const QTemporaryDir& ordner, const std::string& name, const std::string& inhalt) {
    const std::string pfad = ordner.path().toStdString() + "/" + name;
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad;
}

// In memory where the system has it, so that reading measures no disk.
QTemporaryDir& ordner() {
    static QTemporaryDir o(QStringLiteral("/dev/shm/zanto-bench-XXXXXX"));
    static QTemporaryDir ersatz;
    return o.isValid() ? o : ersatz;
}

void BM_Teilmengen(benchmark::State& state) {
    const std::size_t n = std::size_t(state.range(0));
    const std::string neaPfad = schreibe(ordner(), "nea" + zahl(n) + ".ea", eaDatei(nVomEnde(n), "2.1", true));
    TDokument nea(640, 480);
    if (!nea.engine->lade(neaPfad)) {
        state.SkipWithError("the NEA does not load");
        return;
    }
    const TTeilmengenKonstruktion probe = konstruiereTeilmengen(gibTabelle(*nea.engine));
    if (probe.dea.gibAnzahl() != (std::size_t(1) << n)) {
        state.SkipWithError("the construction should give 2^n states");
        return;
    }
    const std::string deaPfad = schreibe(ordner(), "dea" + zahl(n) + ".ea", eaDatei(probe.dea, "2.0", false));
    const int seite = int(100 * std::ceil(std::sqrt(double(probe.dea.gibAnzahl())))) + 120;

    double konstruktion = 0;
    double lesen = 0;
    for (auto _ : state) {
        const double t0 = cpuSekunden();
        const TTeilmengenKonstruktion k = konstruiereTeilmengen(gibTabelle(*nea.engine));
        benchmark::DoNotOptimize(k.zeilen.data());
        const double t1 = cpuSekunden();
        TDokument dea(seite, seite);
        const double t2 = cpuSekunden();
        if (!dea.engine->lade(deaPfad))
            state.SkipWithError("the EDEA does not load");
        const double t3 = cpuSekunden();
        konstruktion += t1 - t0;
        lesen += t3 - t2;
        state.SetIterationTime(t1 - t0);
    }
    const double mal = double(state.iterations());
    state.counters["Konstruktion_ms"] = 1e3 * konstruktion / mal;
    state.counters["lade_ms"] = 1e3 * lesen / mal;
    state.counters["Verhaeltnis"] = konstruktion / lesen;
    state.counters["DEA_Zustaende"] = double(probe.dea.gibAnzahl());
}

// Nanoseconds per symbol and current state of a run of the word through the runner.
double laufeMengen(std::size_t k) {
    TMengenLauf lauf(fenster(k));
    const std::string a = "a";
    const double t0 = cpuSekunden();
    lauf.setzeZurueck();
    for (std::size_t i = 0; i < wortLaenge; ++i)
        lauf.verarbeiteEingabe(a);
    const double t1 = cpuSekunden();
    if (lauf.gibAktuelleAnzahl() != k)
        std::abort();
    return 1e9 * (t1 - t0) / double(wortLaenge * k);
}

void BM_MengenLauf(benchmark::State& state) {
    double klein = 0;
    double gross = 0;
    for (auto _ : state) {
        const double t0 = cpuSekunden();
        klein += laufeMengen(10);
        gross += laufeMengen(200);
        state.SetIterationTime(cpuSekunden() - t0);
    }
    const double mal = double(state.iterations());
    state.counters["ns_je_Symbol_und_Zustand_10"] = klein / mal;
    state.counters["ns_je_Symbol_und_Zustand_200"] = gross / mal;
    state.counters["Verhaeltnis"] = gross / klein;
}

// The same through the engine: the document loaded from its file, the run started, each
// symbol fed as the window feeds it.
double laufeEngine(const std::string& pfad, std::size_t k, int seite) {
    TDokument d(seite, seite);
    if (!d.engine->lade(pfad) || !d.engine->starteSimulation())
        std::abort();
    const std::string a = "a";
    const double t0 = cpuSekunden();
    for (std::size_t i = 0; i < wortLaenge; ++i)
        d.engine->verarbeiteSymbol(a);
    const double t1 = cpuSekunden();
    if (d.engine->gibAktiveBildZustaende().size() != k)
        std::abort();
    return 1e9 * (t1 - t0) / double(wortLaenge * k);
}

void BM_EngineLauf(benchmark::State& state) {
    const std::string klein = schreibe(ordner(), "fenster10.ea", eaDatei(fenster(10), "2.1", true));
    const std::string gross = schreibe(ordner(), "fenster200.ea", eaDatei(fenster(200), "2.1", true));
    double zeitKlein = 0;
    double zeitGross = 0;
    for (auto _ : state) {
        const double t0 = cpuSekunden();
        zeitKlein += laufeEngine(klein, 10, 600);
        zeitGross += laufeEngine(gross, 200, 2200);
        state.SetIterationTime(cpuSekunden() - t0);
    }
    const double mal = double(state.iterations());
    state.counters["ns_je_Symbol_und_Zustand_10"] = zeitKlein / mal;
    state.counters["ns_je_Symbol_und_Zustand_200"] = zeitGross / mal;
    state.counters["Verhaeltnis"] = zeitGross / zeitKlein;
}

BENCHMARK(BM_Teilmengen)->Arg(12)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MengenLauf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineLauf)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
