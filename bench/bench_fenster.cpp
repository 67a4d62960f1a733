// A word of 10,000 symbols fed through the main window's symbol step, one click after the
// other with the window's events handled in between, on the offscreen platform. The last 1,000
// steps should cost no more than 1.3 times the first 1,000: a step appends one line to each
// list box, however many lines they already hold.
#include "ui/mDialoge.h"
#include "ui/mTChildForm.h"
#include "ui/mTMainForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int symbole = 10000;
constexpr int block = 1000;

// Two states; "a" goes over to the other one with an output, "b" stays.
const char* const automat = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\nStartzustand=q0\r\n"
                            "[Zust\xE4nde]\r\n0,q0=80,80\r\n1,q1=240,80\r\n"
                            "[0q0\xBAq1]\r\na=x\r\n[0q1\xBAq0]\r\na=y\r\n[0q0\xBAq0]\r\nb=\r\n[0q1\xBAq1]\r\nb=z\r\n";

void BM_SymbolSchritte(benchmark::State& state) {
    QTemporaryDir ordner;
    if (!ordner.isValid())
        std::abort();
    const std::string verzeichnis = ordner.path().toStdString() + "/";
    const std::string datei = verzeichnis + "automat.ea";
    std::ofstream(datei, std::ios::binary) << automat;

    QString wort;
    for (int i = 0; i < symbole; ++i)
        wort += (i % 3 == 0 ? QStringLiteral("b ") : QStringLiteral("a "));

    double erste = 0, letzte = 0;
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

        std::vector<double> bloecke;
        auto anfang = std::chrono::steady_clock::now();
        for (int i = 1; i <= symbole; ++i) {
            haupt.bSteuernNaechstesSymbolClick();
            QApplication::processEvents();
            if (i % block == 0) {
                const auto jetzt = std::chrono::steady_clock::now();
                bloecke.push_back(std::chrono::duration<double, std::milli>(jetzt - anfang).count());
                anfang = jetzt;
            }
        }
        erste = bloecke.front();
        letzte = bloecke.back();

        state.PauseTiming();
        for (TChildForm* k : haupt.gibFenster())
            k->schliesseOhneFrage();
        gibDialogeFrei();
        state.ResumeTiming();
    }
    state.counters["erste1000_ms"] = erste;
    state.counters["letzte1000_ms"] = letzte;
    state.counters["letzte_durch_erste"] = erste > 0 ? letzte / erste : 0;
}
BENCHMARK(BM_SymbolSchritte)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
