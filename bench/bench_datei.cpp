// Reading and writing .ea files of 1,000, 5,000 and 20,000 states (three connections each) on a
// 1600x1000 picture, and of two states joined by two connections of 600 and of 1,200 entries.
// Compared in the same run:
//   lade       against one zeichneAlles of the loaded document (target: at most 1.5 times), and
//              across the sizes (growth exponent from 1,000 to 20,000 states; target at most 1.1);
//              the 1,200-entry file against the 600-entry one (target: at most 2.5 times);
//   speichere  against a durable plain write of the same bytes: write, fdatasync, rename (target:
//              at most 2.5 times); a plain std::ofstream into the page cache for reference.
// The ratios are printed at the end, also when only aggregates are reported.
//   speichereImVergleich  the same comparison within one benchmark, each iteration saving the
//              document and then writing its bytes through a QSaveFile that commits them to the
//              disk (the way the program writes every file), so that both meet the same disk;
//              counters give the ratio of the thread's CPU time and of the wall time (target:
//              at most 2.5 times), and the share of putting the bytes together.
#include "diagram/mTZantoEngine.h"
#include "platform/mTBild.h"
#include "platform/mTMeldungen.h"
#include "platform/mTOptionenSpeicher.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

// `n` states on a grid that fills the picture; from each state one connection to the next (two
// entries with outputs), one to the state 37 further on and a loop (one entry each).
std::string erzeugeDatei(int n) {
    const int spalten = int(std::ceil(std::sqrt(n * double(breite) / hoehe)));
    const int zeilen = (n + spalten - 1) / spalten;
    const double dx = double(breite - 40) / spalten, dy = double(hoehe - 40) / zeilen;
    std::string s = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\nStartzustand=q0\r\n[Zust\xE4nde]\r\n";
    for (int i = 0; i < n; ++i) {
        s += i % 7 == 0 ? "1,q" : "0,q";
        s += std::to_string(i);
        s += '=';
        s += std::to_string(20 + int(dx * (i % spalten + 0.5)));
        s += ',';
        s += std::to_string(20 + int(dy * (i / spalten + 0.5)));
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
    for (int i = 0; i < n; ++i) {
        verbindung(i, (i + 1) % n, "a=x\r\nb=y\r\n");
        verbindung(i, (i + 37) % n, "c=z\r\n");
        verbindung(i, i, "d=\r\n");
    }
    return s;
}

// Two states, a connection each way with `eintraege` entries.
std::string erzeugeLangeBeschriftung(int eintraege) {
    std::string s = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\nStartzustand=p\r\n[Zust\xE4nde]\r\n"
                    "0,p=300,500\r\n1,r=1300,500\r\n";
    for (const char* sektion : {"[0p\xBAr]\r\n", "[0r\xBAp]\r\n"}) {
        s += sektion;
        for (int i = 0; i < eintraege; ++i) {
            s += 'e';
            s += std::to_string(i);
            s += "=o";
            s += std::to_string(i % 10);
            s += "\r\n";
        }
    }
    return s;
}

struct TUmgebung {
    TUmgebung() {
        if (!ordner.isValid())
            std::abort();
    }
    // The file of the given name and content, written once.
    const std::string& datei(const std::string& name, const std::string& inhalt) {
        auto [it, neu] = dateien.try_emplace(name);
        if (neu) {
            it->second = ordner.path().toStdString() + "/" + name + ".ea";
            std::ofstream(it->second, std::ios::binary) << inhalt;
            inhalte[name] = inhalt;
        }
        return it->second;
    }
    std::string ziel() const { return ordner.path().toStdString() + "/kopie.ea"; }
    QTemporaryDir ordner;
    std::map<std::string, std::string> dateien;
    std::map<std::string, std::string> inhalte;
};

TUmgebung& umgebung() {
    static TUmgebung u;
    return u;
}

const std::string& dokumentDatei(int n) {
    return umgebung().datei("zustaende" + std::to_string(n), erzeugeDatei(n));
}

// One engine on its own picture.
struct TDokument {
    TDokument() : bild(breite, hoehe), engine(&bild, 20, &optionen, &meldungen) {}
    TBild bild;
    TOptionenSpeicher optionen{0, false, true};
    TStilleMeldungen meldungen;
    TZantoEngine engine;
};

void ladeMessen(benchmark::State& state, const std::string& datei) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dok = std::make_unique<TDokument>();
        dok->bild.gibBild();
        state.ResumeTiming();
        if (!dok->engine.lade(datei))
            state.SkipWithError("lade failed");
        dok->bild.gibBild(); // finishes the pending drawing
        state.PauseTiming();
        dok.reset();
        state.ResumeTiming();
    }
}

void BM_lade(benchmark::State& state, int n) {
    ladeMessen(state, dokumentDatei(n));
}

void BM_ladeEintraege(benchmark::State& state, int eintraege) {
    ladeMessen(state, umgebung().datei("eintraege" + std::to_string(eintraege),
                                       erzeugeLangeBeschriftung(eintraege)));
}

void BM_zeichneAlles(benchmark::State& state, int n) {
    TDokument dok;
    if (!dok.engine.lade(dokumentDatei(n)))
        state.SkipWithError("lade failed");
    for (auto _ : state) {
        dok.engine.zeichneAlles();
        dok.bild.gibBild();
    }
}

void BM_speichere(benchmark::State& state, int n) {
    const std::string& quelle = dokumentDatei(n);
    TDokument dok;
    if (!dok.engine.lade(quelle))
        state.SkipWithError("lade failed");
    const std::string ziel = umgebung().ziel();
    for (auto _ : state)
        if (!dok.engine.speichere(ziel, false))
            state.SkipWithError("speichere failed");
    std::ifstream ein(ziel, std::ios::binary);
    const std::string& inhalt = umgebung().inhalte["zustaende" + std::to_string(n)];
    if (std::string(std::istreambuf_iterator<char>(ein), {}) != inhalt)
        state.SkipWithError("the saved file differs from the generated one");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(inhalt.size()));
}

// The same bytes written to a new file that is flushed to the disk and renamed over the target.
void BM_dauerhaft(benchmark::State& state, int n) {
    dokumentDatei(n);
    const std::string& inhalt = umgebung().inhalte["zustaende" + std::to_string(n)];
    const std::string ziel = umgebung().ziel();
    const std::string neu = ziel + ".neu";
    for (auto _ : state) {
        const int fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        bool gut = fd >= 0;
        std::size_t geschrieben = 0;
        while (gut && geschrieben < inhalt.size()) {
            const ssize_t r = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
            gut = r > 0;
            if (gut)
                geschrieben += std::size_t(r);
        }
        gut = gut && ::fdatasync(fd) == 0;
        gut = fd >= 0 && ::close(fd) == 0 && gut;
        gut = gut && std::rename(neu.c_str(), ziel.c_str()) == 0;
        if (!gut)
            state.SkipWithError("durable write failed");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(inhalt.size()));
}

// The same bytes through std::ofstream into the page cache, for reference.
void BM_ofstream(benchmark::State& state, int n) {
    dokumentDatei(n);
    const std::string& inhalt = umgebung().inhalte["zustaende" + std::to_string(n)];
    const std::string ziel = umgebung().ziel();
    for (auto _ : state) {
        std::ofstream aus(ziel, std::ios::binary | std::ios::trunc);
        aus.write(inhalt.data(), std::streamsize(inhalt.size()));
        aus.close();
        if (!aus)
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(inhalt.size()));
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double wandMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One iteration saves the document, then writes the same bytes through a save file of their
// own; the iteration's time is that of speichere alone. CPU time is the thread's, the kernel's
// work for the writes included.
void BM_speichereImVergleich(benchmark::State& state, int n) {
    const std::string& quelle = dokumentDatei(n);
    TDokument dok;
    if (!dok.engine.lade(quelle))
        state.SkipWithError("lade failed");
    const std::string& inhalt = umgebung().inhalte["zustaende" + std::to_string(n)];
    const std::string ziel = umgebung().ziel();
    const QString schlicht = QString::fromStdString(ziel + ".schlicht");
    double speichereCpu = 0, speichereWand = 0, schlichtCpu = 0, schlichtWand = 0, inhaltCpu = 0;
    // Each write's flush has to wait for what the disk still does for the one before; the order
    // changes with each iteration, so that neither always comes second.
    const auto speichern = [&] {
        const double c = threadCpuMs(), w = wandMs();
        if (!dok.engine.speichere(ziel, false))
            state.SkipWithError("speichere failed");
        speichereCpu += threadCpuMs() - c;
        const double dauer = wandMs() - w;
        speichereWand += dauer;
        return dauer;
    };
    const auto schlichtSchreiben = [&] {
        const double c = threadCpuMs(), w = wandMs();
        QSaveFile datei(schlicht);
        bool gut = datei.open(QIODevice::WriteOnly);
        gut = gut && datei.write(inhalt.data(), qint64(inhalt.size())) == qint64(inhalt.size());
        gut = gut && datei.commit();
        schlichtCpu += threadCpuMs() - c;
        schlichtWand += wandMs() - w;
        if (!gut)
            state.SkipWithError("the plain write failed");
    };
    bool zuerstSpeichern = true;
    for (auto _ : state) {
        state.PauseTiming();
        if (!zuerstSpeichern)
            schlichtSchreiben();
        state.ResumeTiming();
        const double dauer = speichern();
        state.SetIterationTime(dauer / 1e3);
        state.PauseTiming();
        if (zuerstSpeichern)
            schlichtSchreiben();
        zuerstSpeichern = !zuerstSpeichern;
        const double c = threadCpuMs();
        benchmark::DoNotOptimize(dok.engine.gibDateiInhalt().size());
        inhaltCpu += threadCpuMs() - c;
        state.ResumeTiming();
    }
    std::ifstream ein(ziel, std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(ein), {}) != inhalt)
        state.SkipWithError("the saved file differs from the generated one");
    const double k = double(state.iterations());
    state.counters["speichere_cpu_ms"] = speichereCpu / k;
    state.counters["schlicht_cpu_ms"] = schlichtCpu / k;
    state.counters["Inhalt_cpu_ms"] = inhaltCpu / k;
    state.counters["Verhaeltnis_cpu"] = schlichtCpu > 0 ? speichereCpu / schlichtCpu : 0;
    state.counters["Verhaeltnis_wand"] = schlichtWand > 0 ? speichereWand / schlichtWand : 0;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(inhalt.size()));
}

// Collects the times of every run and prints the comparisons at the end: CPU time for reading
// and drawing (the machines that run this are shared), wall time for writing (fdatasync waits
// for the disk without using the processor). With repetitions the median counts.
class VergleichsBericht : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            const std::pair<double, double> zeit{r.GetAdjustedCPUTime(), r.GetAdjustedRealTime()};
            // Without the "/real_time" that measuring wall time adds to the name.
            std::string name = r.run_name.str();
            if (const auto p = name.find("/real_time"); p != std::string::npos)
                name.erase(p);
            if (name.rfind("speichereImVergleich/", 0) == 0 &&
                (r.run_type == Run::RT_Iteration || r.aggregate_name == "median"))
                imVergleich.push_back({r.counters.at("Verhaeltnis_wand").value, r.counters.at("Verhaeltnis_cpu").value});
            if (r.run_type == Run::RT_Iteration)
                einzeln[name].push_back(zeit);
            else if (r.aggregate_name == "median")
                median[name] = zeit;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nlade against one zeichneAlles of the same document (CPU time, ms; target <= 1.5):\n");
        for (int n : groessen)
            vergleiche("lade/" + std::to_string(n), "zeichneAlles/" + std::to_string(n), false);
        const double klein = cpu("lade/1000"), gross = cpu("lade/20000");
        if (klein > 0 && gross > 0)
            std::printf("lade growth exponent from 1,000 to 20,000 states: %.2f (target <= 1.1)\n",
                        std::log(gross / klein) / std::log(20.0));
        std::printf("\nlade of 1,200 entries against 600 entries per connection (target <= 2.5):\n");
        vergleiche("ladeEintraege/1200", "ladeEintraege/600", false);
        std::printf("\nspeichere against a durable plain write (wall time, ms; target <= 2.5):\n");
        for (int n : {1000, 20000})
            vergleiche("speichere/" + std::to_string(n), "dauerhaft/" + std::to_string(n), true);
        std::printf("speichere against std::ofstream into the page cache (wall time, ms; reference):\n");
        for (int n : {1000, 20000})
            vergleiche("speichere/" + std::to_string(n), "ofstream/" + std::to_string(n), true);
        if (!imVergleich.empty()) {
            std::printf("\nspeichere of 20,000 states against a QSaveFile write of the same bytes, in the same "
                        "iterations (target <= 2.5):\n");
            for (const auto& [wand, cpu] : imVergleich)
                std::printf("  wall time ratio %5.2f   CPU time ratio %5.2f\n", wand, cpu);
        }
    }

    static constexpr int groessen[] = {1000, 5000, 20000};

private:
    // The median (cpu, wall) of a run in milliseconds; negative when it did not run.
    std::pair<double, double> zeit(const std::string& name) {
        auto it = einzeln.find(name);
        if (it != einzeln.end() && !it->second.empty()) {
            std::vector<std::pair<double, double>> v = it->second;
            auto mitte = [](std::vector<double> w) {
                std::sort(w.begin(), w.end());
                const std::size_t n = w.size();
                return n % 2 == 1 ? w[n / 2] : (w[n / 2 - 1] + w[n / 2]) / 2;
            };
            std::vector<double> c, r;
            for (auto [a, b] : v) {
                c.push_back(a);
                r.push_back(b);
            }
            return {mitte(c), mitte(r)};
        }
        auto m = median.find(name);
        return m == median.end() ? std::pair{-1.0, -1.0} : m->second;
    }
    double cpu(const std::string& name) { return zeit(name).first; }
    void vergleiche(const std::string& was, const std::string& gegen, bool wand) {
        const auto a = zeit(was), b = zeit(gegen);
        const double x = wand ? a.second : a.first, y = wand ? b.second : b.first;
        if (x > 0 && y > 0)
            std::printf("  %-20s %10.2f  %-20s %10.2f  ratio %5.2f\n", was.c_str(), x, gegen.c_str(), y,
                        x / y);
    }
    std::map<std::string, std::vector<std::pair<double, double>>> einzeln;
    std::map<std::string, std::pair<double, double>> median;
    std::vector<std::pair<double, double>> imVergleich;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (int n : VergleichsBericht::groessen) {
        const std::string g = std::to_string(n);
        benchmark::RegisterBenchmark(("lade/" + g).c_str(), BM_lade, n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("zeichneAlles/" + g).c_str(), BM_zeichneAlles, n)
            ->Unit(benchmark::kMillisecond);
    }
    for (int e : {600, 1200})
        benchmark::RegisterBenchmark(("ladeEintraege/" + std::to_string(e)).c_str(), BM_ladeEintraege, e)
            ->Unit(benchmark::kMillisecond);
    for (int n : {1000, 20000}) {
        const std::string g = std::to_string(n);
        benchmark::RegisterBenchmark(("speichere/" + g).c_str(), BM_speichere, n)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("dauerhaft/" + g).c_str(), BM_dauerhaft, n)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("ofstream/" + g).c_str(), BM_ofstream, n)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("speichereImVergleich/20000", BM_speichereImVergleich, 20000)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    VergleichsBericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    return 0;
}
