// Symbols fed through the main window's symbol step, one click after the other with the
// window's events handled in between, on the offscreen platform, timed in blocks in the thread's
// CPU time (the machines that run this are shared; the wall time is given beside it):
//   je Block   3,000 symbols in blocks of 300, a word of 300 symbols typed anew for each block:
//              a step appends one line to each list box, however many lines they already hold,
//              so the last block should cost no more than 1.1 times the first;
//   ein Wort   one word of 3,000 (or 10,000) symbols: the line edit lays out the rest of the word
//              at each step, so the first steps of a long word cost more than the last.
// The ratios are printed at the end.
#include "ui/mDialoge.h"
#include "ui/mTChildForm.h"
#include "ui/mTMainForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Two states; "a" goes over to the other one with an output, "b" stays.
const char* const automat = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\nStartzustand=q0\r\n"
                            "[Zust\xE4nde]\r\n0,q0=80,80\r\n1,q1=240,80\r\n"
                            "[0q0\xBAq1]\r\na=x\r\n[0q1\xBAq0]\r\na=y\r\n[0q0\xBAq0]\r\nb=\r\n[0q1\xBAq1]\r\nb=z\r\n";

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double wandMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct TBlockZeiten {
    double ersteCpu = 0, letzteCpu = 0, ersteWand = 0, letzteWand = 0;
};
std::map<std::string, TBlockZeiten> ergebnisse;

void BM_SymbolSchritte(benchmark::State& state) {
    const int symbole = int(state.range(0));
    const int block = int(state.range(1));
    QTemporaryDir ordner;
    if (!ordner.isValid())
        std::abort();
    const std::string verzeichnis = ordner.path().toStdString() + "/";
    const std::string datei = verzeichnis + "automat.ea";
    std::ofstream(datei, std::ios::binary) << automat;

    const bool jeBlock = state.range(2) != 0;
    const auto erzeugeWort = [](int laenge) {
        QString w;
        for (int i = 0; i < laenge; ++i)
            w += (i % 3 == 0 ? QStringLiteral("b ") : QStringLiteral("a "));
        return w;
    };
    const QString wort = erzeugeWort(jeBlock ? block : symbole);

    TBlockZeiten zeiten;
    for (auto _ : state) {
        state.PauseTiming();
        TMainForm haupt(verzeichnis, {datei});
        erzeugeDialoge(&haupt);
        haupt.show();
        haupt.FormActivate(); // opens the file named on the command line
        QApplication::processEvents();
        if (haupt.gibAktivesFenster() == nullptr) {
            state.SkipWithError("the file did not open");
            break;
        }
        haupt.bModusWechselnClick();
        haupt.eEingabeWort->setText(wort);
        QApplication::processEvents();
        state.ResumeTiming();

        std::vector<double> cpu, wand;
        double cpuAnfang = threadCpuMs(), wandAnfang = wandMs();
        for (int i = 1; i <= symbole; ++i) {
            if (jeBlock && i % block == 1)
                haupt.eEingabeWort->setText(wort);
            haupt.bSteuernNaechstesSymbolClick();
            QApplication::processEvents();
            if (i % block == 0) {
                const double c = threadCpuMs(), w = wandMs();
                cpu.push_back(c - cpuAnfang);
                wand.push_back(w - wandAnfang);
                cpuAnfang = c;
                wandAnfang = w;
            }
        }
        if (haupt.lbEinAusgabenEingaben->count() != symbole || !haupt.eEingabeWort->text().isEmpty())
            state.SkipWithError("not every symbol was fed");
        zeiten = {cpu.front(), cpu.back(), wand.front(), wand.back()};

        state.PauseTiming();
        for (TChildForm* k : haupt.gibFenster())
            k->schliesseOhneFrage();
        gibDialogeFrei();
        state.ResumeTiming();
    }
    ergebnisse[std::to_string(symbole) + "/" + std::to_string(block) + (jeBlock ? " je Block" : " ein Wort")] = zeiten;
    state.counters["ersterBlock_cpu_ms"] = zeiten.ersteCpu;
    state.counters["letzterBlock_cpu_ms"] = zeiten.letzteCpu;
    state.counters["letzte_durch_erste"] = zeiten.ersteCpu > 0 ? zeiten.letzteCpu / zeiten.ersteCpu : 0;
}
BENCHMARK(BM_SymbolSchritte)
    ->Args({3000, 300, 1})
    ->Args({3000, 300, 0})
    ->Args({10000, 1000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nlast block of symbol steps against the first (target for 'je Block' <= 1.1):\n");
    for (const auto& [name, z] : ergebnisse)
        if (z.ersteCpu > 0 && z.ersteWand > 0)
            std::printf("  %-18s CPU %8.1f ms -> %8.1f ms  ratio %5.2f   wall %8.1f ms -> %8.1f ms  ratio %5.2f\n",
                        name.c_str(), z.ersteCpu, z.letzteCpu, z.letzteCpu / z.ersteCpu, z.ersteWand, z.letzteWand,
                        z.letzteWand / z.ersteWand);
    benchmark::Shutdown();
    return 0;
}
