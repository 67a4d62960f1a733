// The INI component with large files: building a new file key by key, reading it back, and
// looking up every key, for one big section and for many small ones.
#include "platform/mTIniDatei.h"
#include "platform/mTextHilfen.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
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

// A file of millions of tiny sections, as a hostile or broken file may be: "[1f3a]" lines.
std::string vieleSektionen(int anzahl) {
    std::string inhalt;
    inhalt.reserve(std::size_t(anzahl) * 10);
    char zeile[32];
    for (int i = 0; i < anzahl; ++i)
        inhalt.append(zeile, std::size_t(std::snprintf(zeile, sizeof zeile, "[%x]\r\n", i)));
    return inhalt;
}

long kilobyteAusStatus(const char* feld) {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind(feld, 0) == 0)
            return std::stol(zeile.substr(std::string(feld).size()));
    return -1;
}

// The growth of the resident memory at its peak while the file is read, in bytes, measured in a
// child process so that nothing of the benchmark's own heap is counted or reused.
double spitzenSpeicher(const std::string& pfad) {
    int rohr[2];
    if (pipe(rohr) != 0)
        return -1;
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        std::ofstream("/proc/self/clear_refs") << "5";
        const long vorher = kilobyteAusStatus("VmRSS:");
        {
            const TIniDatei ini(pfad);
            benchmark::DoNotOptimize(ini.hatSektion("Version"));
        }
        const double zuwachs = double(kilobyteAusStatus("VmHWM:") - vorher) * 1024.0;
        if (write(rohr[1], &zuwachs, sizeof zuwachs) != sizeof zuwachs)
            _exit(1);
        _exit(0);
    }
    close(rohr[1]);
    double zuwachs = -1;
    if (read(rohr[0], &zuwachs, sizeof zuwachs) != sizeof zuwachs)
        zuwachs = -1;
    close(rohr[0]);
    waitpid(kind, nullptr, 0);
    return zuwachs;
}

// Reading a file of many small sections (and looking one up, which builds nothing more) against
// reading its bytes into memory. Counters: the time ratio, the peak memory as a multiple of the
// file's size, and the bytes per section.
void vieleKleineSektionen(benchmark::State& state) {
    const int anzahl = int(state.range(0));
    QTemporaryDir tmp;
    const std::string pfad = qStringZuPfad(tmp.path()) + "/viele.ini";
    const std::string inhalt = vieleSektionen(anzahl);
    {
        std::ofstream(pfad, std::ios::binary) << inhalt;
    }
    double lesen = 0;
    double roh = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        {
            QFile f(pfadZuQString(pfad));
            f.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(f.readAll().size());
        }
        const auto t1 = std::chrono::steady_clock::now();
        {
            const TIniDatei ini(pfad);
            benchmark::DoNotOptimize(ini.hatSektion("Version"));
        }
        const auto t2 = std::chrono::steady_clock::now();
        roh += std::chrono::duration<double>(t1 - t0).count();
        lesen += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double spitze = spitzenSpeicher(pfad);
    state.counters["Zeit_gegen_Rohlesen"] = lesen / roh;
    state.counters["Spitze_je_Dateibyte"] = spitze / double(inhalt.size());
    state.counters["Bytes_je_Sektion"] = spitze / anzahl;
    state.counters["Dateigroesse_MB"] = double(inhalt.size()) / 1e6;
    state.SetItemsProcessed(state.iterations() * anzahl);
}
BENCHMARK(vieleKleineSektionen)->Arg(5'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
