// Whole-automaton algorithms against reading the files they work on:
//   vergleiche  two DEA of 1,000 states over 10 inputs that behave alike (the second is the first
//               with its states in another order, so the search visits every pair it can reach),
//               tables taken from the loaded documents included; against lade of one of the files
//               (target: at most 2 times);
//   minimiere   one of them, table included, against lade of it (target: at most 2 times);
//   grade       zanto-cli's grade of 200 files of 30 states (half of them alike, half not) against
//               the reference, against lade of those 200 files alone (target: at most 2 times).
// CPU time counts (the machines that run this are shared); with repetitions the median. The
// ratios are printed at the end.
#include "algorithms/mMinimierung.h"
#include "algorithms/mVergleich.h"
#include "cli/mTBefehlGrade.h"
#include "cli/mTKonsole.h"
#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTZantoEngine.h"
#include "files/mTDateiAutomat.h"
#include "platform/mTStilleMeldungen.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int breite = 640;
constexpr int hoehe = 480;

// A DEA of `n` states over `k` inputs e0.. with outputs x and y, every state with every input,
// targets drawn at random (seed `saat`). `reihenfolge` gives the place of each state in the file
// (its states keep their names, so a file in another order is the same automaton). With `anders`
// one output of the last state in the order is changed.
std::string erzeugeDatei(int n, int k, unsigned saat, const std::vector<int>& reihenfolge, bool anders = false) {
    std::mt19937 zufall(saat);
    std::vector<std::vector<std::pair<int, char>>> uebergaenge(static_cast<std::size_t>(n));
    for (auto& zustand : uebergaenge)
        for (int a = 0; a < k; ++a)
            zustand.emplace_back(int(zufall() % unsigned(n)), zufall() % 2 == 0 ? 'x' : 'y');
    if (anders)
        uebergaenge[std::size_t(reihenfolge.back())][0].second ^= 'x' ^ 'y';

    const int spalten = int(std::ceil(std::sqrt(n * double(breite) / hoehe)));
    const int zeilen = (n + spalten - 1) / spalten;
    const double dx = double(breite - 40) / spalten, dy = double(hoehe - 40) / zeilen;
    std::string s = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\nStartzustand=q0\r\n[Zust\xE4nde]\r\n";
    for (int stelle = 0; stelle < n; ++stelle) {
        const int i = reihenfolge[std::size_t(stelle)];
        s += "0,q" + std::to_string(i) + '=' + std::to_string(20 + int(dx * (stelle % spalten + 0.5))) + ',' +
             std::to_string(20 + int(dy * (stelle / spalten + 0.5))) + "\r\n";
    }
    for (int stelle = 0; stelle < n; ++stelle) {
        const int i = reihenfolge[std::size_t(stelle)];
        // One section per target, its entries in the order of the inputs.
        std::map<int, std::string> sektionen;
        for (int a = 0; a < k; ++a) {
            const auto [ziel, ausgabe] = uebergaenge[std::size_t(i)][std::size_t(a)];
            sektionen[ziel] += 'e' + std::to_string(a) + '=' + ausgabe + "\r\n";
        }
        for (const auto& [ziel, eintraege] : sektionen)
            s += "[0q" + std::to_string(i) + "\xBAq" + std::to_string(ziel) + "]\r\n" + eintraege;
    }
    return s;
}

std::vector<int> geordnet(int n) {
    std::vector<int> r(std::size_t(n), 0);
    std::iota(r.begin(), r.end(), 0);
    return r;
}

std::vector<int> gemischt(int n, unsigned saat) {
    std::vector<int> r = geordnet(n);
    std::shuffle(r.begin() + 1, r.end(), std::mt19937(saat));
    return r;
}

struct TUmgebung {
    TUmgebung() {
        if (!ordner.isValid())
            std::abort();
        gross = schreibe("gross.ea", erzeugeDatei(1000, 10, 7, geordnet(1000)));
        grossGemischt = schreibe("gross_gemischt.ea", erzeugeDatei(1000, 10, 7, gemischt(1000, 11)));
        referenz = schreibe("referenz.ea", erzeugeDatei(30, 4, 3, geordnet(30)));
        abgaben = ordner.path().toStdString() + "/abgaben";
        QDir().mkpath(QString::fromStdString(abgaben));
        for (int i = 0; i < 200; ++i)
            schreibe("abgaben/" + std::to_string(1000 + i) + ".ea",
                     erzeugeDatei(30, 4, 3, gemischt(30, unsigned(i)), i % 2 == 1));
    }
    std::string schreibe(const std::string& name, const std::string& inhalt) {
        const std::string pfad = ordner.path().toStdString() + "/" + name;
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad;
    }
    QTemporaryDir ordner;
    std::string gross;
    std::string grossGemischt;
    std::string referenz;
    std::string abgaben;
};

TUmgebung& umgebung() {
    static TUmgebung u;
    return u;
}

void BM_lade1000(benchmark::State& state) {
    TStilleMeldungen meldungen;
    for (auto _ : state) {
        TDateiAutomat automat(&meldungen);
        if (!automat.lade(umgebung().gross))
            state.SkipWithError("lade failed");
    }
}

void BM_vergleiche1000(benchmark::State& state) {
    TStilleMeldungen meldungen;
    TDateiAutomat a(&meldungen);
    TDateiAutomat b(&meldungen);
    if (!a.lade(umgebung().gross) || !b.lade(umgebung().grossGemischt))
        state.SkipWithError("lade failed");
    for (auto _ : state) {
        const TVergleichsErgebnis e = vergleiche(gibTabelle(a.gibEngine()), gibTabelle(b.gibEngine()));
        if (!e.gleichwertig)
            state.SkipWithError("the two orders should be equivalent");
    }
}

void BM_minimiere1000(benchmark::State& state) {
    TStilleMeldungen meldungen;
    TDateiAutomat a(&meldungen);
    if (!a.lade(umgebung().gross))
        state.SkipWithError("lade failed");
    std::size_t zustaende = 0;
    for (auto _ : state)
        zustaende = minimiere(gibTabelle(a.gibEngine())).gibAnzahl();
    state.counters["Zustaende"] = double(zustaende);
}

void BM_lade200(benchmark::State& state) {
    TStilleMeldungen meldungen;
    std::vector<std::string> dateien;
    for (const QString& d : sammleAbgaben({QString::fromStdString(umgebung().abgaben)}))
        dateien.push_back(d.toStdString());
    for (auto _ : state)
        for (const std::string& datei : dateien) {
            TDateiAutomat automat(&meldungen);
            if (!automat.lade(datei))
                state.SkipWithError("lade failed");
        }
}

void BM_grade200(benchmark::State& state) {
    std::FILE* nirgends = std::fopen("/dev/null", "w");
    TKonsole konsole(nirgends, nirgends);
    TBefehlGrade befehl;
    for (auto _ : state) {
        QCommandLineParser parser;
        befehl.richteEin(parser);
        parser.process(QStringList{"zanto-cli grade", "--format", "json", QString::fromStdString(umgebung().referenz),
                                   QString::fromStdString(umgebung().abgaben)});
        if (befehl.fuehreAus(parser, konsole) != 1)
            state.SkipWithError("half of the files should differ");
    }
    std::fclose(nirgends);
}

BENCHMARK(BM_lade1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_vergleiche1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_minimiere1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_lade200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_grade200)->Unit(benchmark::kMillisecond);

class VergleichsBericht : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && (r.run_type == Run::RT_Iteration || r.aggregate_name == "median"))
                zeiten[r.run_name.function_name] = r.GetAdjustedCPUTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto verhaeltnis = [this](const char* was, const char* gegen, double ziel) {
            if (zeiten.count(was) == 0 || zeiten.count(gegen) == 0)
                return;
            const double v = zeiten[was] / zeiten[gegen];
            std::printf("%-18s / %-12s = %5.2f  (Ziel <= %.1f) %s\n", was, gegen, v, ziel, v <= ziel ? "ok" : "VERFEHLT");
        };
        verhaeltnis("BM_vergleiche1000", "BM_lade1000", 2.0);
        verhaeltnis("BM_minimiere1000", "BM_lade1000", 2.0);
        verhaeltnis("BM_grade200", "BM_lade200", 2.0);
    }

private:
    std::map<std::string, double> zeiten;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    VergleichsBericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    return 0;
}
