// Reading and writing a large .ea file: 1,000 states and 3,000 connections on a 1600x1000
// picture. For comparison, in the same run: one repaint of the loaded document (lade should
// cost no more than about three of them) and writing the same bytes with a plain
// std::ofstream (speichere should cost no more than about five of those).
#include "diagram/mTZantoEngine.h"
#include "platform/mTOptionenSpeicher.h"
#include "platform/mTBild.h"
#include "platform/mTMeldungen.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

class TStilleMeldungen : public TMeldungen {
public:
    void warnung(const std::string&) override {}
    void hinweis(const std::string&) override {}
    Antwort frageJaNein(const std::string&) override { return Antwort::Ja; }
    Antwort frageJaNeinAbbrechen(const std::string&) override { return Antwort::Ja; }
    void fehler(const std::string&) override {}
};

constexpr int breite = 1600;
constexpr int hoehe = 1000;
constexpr int anzahlZustaende = 1000;

// 40 x 25 states 40 pixels apart; from each state one connection to the next (two entries
// with outputs), one to the state 37 further on and a loop (one entry each): 3,000 connections.
std::string erzeugeDatei() {
    std::string s = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\nStartzustand=q0\r\n[Zust\xE4nde]\r\n";
    for (int i = 0; i < anzahlZustaende; ++i) {
        s += i % 7 == 0 ? "1,q" : "0,q";
        s += std::to_string(i);
        s += '=';
        s += std::to_string(20 + 40 * (i % 40));
        s += ',';
        s += std::to_string(20 + 40 * (i / 40));
        s += "\r\n";
    }
    const auto verbindung = [&s](int von, int nach, const char* eintraege) {
        s += "[0q";
        s += std::to_string(von);
        s += "\xBAq";
        s += std::to_string(nach);
        s += "]\r\n";
        s += eintraege;
    };
    for (int i = 0; i < anzahlZustaende; ++i) {
        verbindung(i, (i + 1) % anzahlZustaende, "a=x\r\nb=y\r\n");
        verbindung(i, (i + 37) % anzahlZustaende, "c=z\r\n");
        verbindung(i, i, "d=\r\n");
    }
    return s;
}

struct TUmgebung {
    TUmgebung() {
        if (!ordner.isValid())
            std::abort();
        quelle = ordner.path().toStdString() + "/gross.ea";
        ziel = ordner.path().toStdString() + "/kopie.ea";
        inhalt = erzeugeDatei();
        std::ofstream(quelle, std::ios::binary) << inhalt;
    }
    QTemporaryDir ordner;
    std::string quelle;
    std::string ziel;
    std::string inhalt;
};

TUmgebung& umgebung() {
    static TUmgebung u;
    return u;
}

// One engine on its own picture.
struct TDokument {
    TDokument() : bild(breite, hoehe), engine(&bild, 20, &optionen, &meldungen) {}
    TBild bild;
    TOptionenSpeicher optionen{0, false, true};
    TStilleMeldungen meldungen;
    TZantoEngine engine;
};

void BM_lade(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dok = std::make_unique<TDokument>();
        state.ResumeTiming();
        if (!dok->engine.lade(umgebung().quelle))
            state.SkipWithError("lade failed");
        dok->bild.gibBild(); // finishes the pending drawing
        state.PauseTiming();
        dok.reset();
        state.ResumeTiming();
    }
}

void BM_zeichneAlles(benchmark::State& state) {
    TDokument dok;
    if (!dok.engine.lade(umgebung().quelle))
        state.SkipWithError("lade failed");
    for (auto _ : state) {
        dok.engine.zeichneAlles();
        dok.bild.gibBild();
    }
}

void BM_speichere(benchmark::State& state) {
    TDokument dok;
    if (!dok.engine.lade(umgebung().quelle))
        state.SkipWithError("lade failed");
    for (auto _ : state)
        if (!dok.engine.speichere(umgebung().ziel, false))
            state.SkipWithError("speichere failed");
    std::ifstream ein(umgebung().ziel, std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(ein), {}) != umgebung().inhalt)
        state.SkipWithError("the saved file differs from the generated one");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(umgebung().inhalt.size()));
}

void BM_ofstream(benchmark::State& state) {
    const std::string& inhalt = umgebung().inhalt;
    for (auto _ : state) {
        std::ofstream aus(umgebung().ziel, std::ios::binary | std::ios::trunc);
        aus.write(inhalt.data(), std::streamsize(inhalt.size()));
        aus.close();
        if (!aus)
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(inhalt.size()));
}

BENCHMARK(BM_lade)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_zeichneAlles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_speichere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ofstream)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
