// The memory and time it takes to read the files the program reads, each file generated to a
// size of several megabytes:
//   config.ini   a million empty sections, read as the options are read (about 10 MB);
//   .ea          100,000 states with three connections each, opened as a window opens it; once
//                with a few outputs repeated (ea), once with every output different (ea_texte);
//   .jff         20,000 states with three transitions each, opened the same way;
//   Wortliste    a million words for `zanto-cli run --words`.
// Peak memory is the growth of the resident set at its peak while the file is read, measured in
// a process of its own (this program started again) so that nothing of the benchmark's heap is
// counted or reused; it is given as a multiple of the file's size (target: at most 8). Time is
// given against reading the file's bytes with QFile::readAll. Counters: Spitze_je_Dateibyte,
// Zeit_gegen_Rohlesen, Dateigroesse_MB.
#include "cli/mLaufAusgabe.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTBild.h"
#include "platform/mTMeldungen.h"
#include "platform/mTOptionenSpeicher.h"
#include "platform/mTextHilfen.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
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

std::string konfiguration() {
    std::string s = "[main]\r\nNeuzeichnenModus=1\r\n";
    char zeile[32];
    for (int i = 0; i < 1'000'000; ++i)
        s.append(zeile, std::size_t(std::snprintf(zeile, sizeof zeile, "[%06d]\r\n", i)));
    return s;
}

// As the .ea benchmark makes them: states on a grid, from each a connection to the next (two
// entries with outputs), one to the state 37 further on and a loop. With `texteVerschieden`
// every output is a text of its own (the entries of a connection share nothing with others).
std::string eaDatei(int n, bool texteVerschieden) {
    std::string s = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\nStartzustand=q0\r\n[Zust\xE4nde]\r\n";
    for (int i = 0; i < n; ++i)
        s += (i % 7 == 0 ? "1,q" : "0,q") + std::to_string(i) + "=" + std::to_string(40 + 60 * (i % 300)) + "," +
             std::to_string(40 + 60 * (i / 300)) + "\r\n";
    for (int i = 0; i < n; ++i) {
        const std::string q = std::string("q").append(std::to_string(i));
        const std::string nr = texteVerschieden ? std::to_string(i) : std::string();
        s += "[0" + q + "\xBAq" + std::to_string((i + 1) % n) + "]\r\na=x" + nr + "\r\nb=y" + nr + "\r\n";
        s += "[0" + q + "\xBAq" + std::to_string((i + 37) % n) + "]\r\nc=z" + nr + "\r\n";
        s += "[0" + q + "\xBA" + q + "]\r\nd=\r\n";
    }
    return s;
}

std::string jffDatei(int n) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<structure>\n"
                    "\t<type>fa</type>\n\t<automaton>\n";
    for (int i = 0; i < n; ++i) {
        s += "\t\t<state id=\"" + std::to_string(i) + "\" name=\"q" + std::to_string(i) + "\">\n\t\t\t<x>" +
             std::to_string(40 + 60 * (i % 300)) + ".0</x>\n\t\t\t<y>" + std::to_string(40 + 60 * (i / 300)) +
             ".0</y>\n";
        if (i == 0)
            s += "\t\t\t<initial/>\n";
        if (i % 7 == 0)
            s += "\t\t\t<final/>\n";
        s += "\t\t</state>\n";
    }
    const auto uebergang = [&s](int von, int nach, const char* lies) {
        s += "\t\t<transition>\n\t\t\t<from>" + std::to_string(von) + "</from>\n\t\t\t<to>" + std::to_string(nach) +
             "</to>\n\t\t\t<read>" + lies + "</read>\n\t\t</transition>\n";
    };
    for (int i = 0; i < n; ++i) {
        uebergang(i, (i + 1) % n, "a");
        uebergang(i, (i + 37) % n, "b");
        uebergang(i, i, "c");
    }
    return s + "\t</automaton>\n</structure>\n";
}

std::string wortliste() {
    std::string s;
    for (int i = 0; i < 1'000'000; ++i)
        s += "ab" + std::to_string(i % 100000) + "\n";
    return s;
}

// How each kind is read, as the program reads it.
void lies(const std::string& art, const std::string& pfad) {
    if (art == "ini") {
        TOptionenSpeicher optionen(0, false, true);
        optionen.lade(pfad);
        benchmark::DoNotOptimize(optionen.gibNeuzeichnenModus());
    } else if (art == "ea" || art == "ea_texte" || art == "jff") {
        // The picture of a file read without a window.
        TBild bild(640, 480);
        TOptionenSpeicher optionen(0, false, true);
        TStilleMeldungen meldungen;
        TZantoEngine engine(&bild, 20, &optionen, &meldungen);
        if (!engine.lade(pfad))
            std::abort();
    } else if (art == "woerter") {
        benchmark::DoNotOptimize(leseWortliste(pfad).gibAnzahl());
    } else {
        std::abort();
    }
}

long kilobyteAusStatus(const char* feld) {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind(feld, 0) == 0)
            return std::stol(zeile.substr(std::strlen(feld)));
    return -1;
}

// In the process started for it: reads the file once and prints the growth of the peak
// resident set in bytes.
int messeSpitze(const std::string& art, const std::string& pfad) {
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
    const long vorher = kilobyteAusStatus("VmRSS:");
    lies(art, pfad);
    std::printf("%ld\n", (kilobyteAusStatus("VmHWM:") - vorher) * 1024);
    return 0;
}

struct TDateien {
    TDateien() {
        if (!ordner.isValid())
            std::abort();
    }
    const std::string& datei(const std::string& art) {
        auto [it, neu] = pfade.try_emplace(art);
        if (neu) {
            const std::map<std::string, std::function<std::string()>> erzeuger = {
                {"ini", konfiguration},
                {"ea", [] { return eaDatei(100'000, false); }},
                {"ea_texte", [] { return eaDatei(100'000, true); }},
                {"jff", [] { return jffDatei(20'000); }},
                {"woerter", wortliste},
            };
            it->second = qStringZuPfad(ordner.path()) + "/" + art + "." + (art == "ea_texte" ? std::string("ea") : art);
            if (art == "woerter")
                it->second = qStringZuPfad(ordner.path()) + "/woerter.txt";
            std::ofstream(it->second, std::ios::binary) << erzeuger.at(art)();
        }
        return it->second;
    }
    QTemporaryDir ordner;
    std::map<std::string, std::string> pfade;
};

TDateien& dateien() {
    static TDateien d;
    return d;
}

void BM_Lesen(benchmark::State& state, const std::string& art) {
    const std::string& pfad = dateien().datei(art);
    double lesen = 0;
    double roh = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        {
            QFile f(pfadZuQString(pfad));
            if (!f.open(QIODevice::ReadOnly))
                std::abort();
            benchmark::DoNotOptimize(f.readAll().size());
        }
        const auto t1 = std::chrono::steady_clock::now();
        lies(art, pfad);
        const auto t2 = std::chrono::steady_clock::now();
        roh += std::chrono::duration<double>(t1 - t0).count();
        lesen += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }

    QProcess kind;
    kind.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--spitze"), QString::fromStdString(art), pfadZuQString(pfad)});
    double spitze = -1;
    if (kind.waitForFinished(600'000) && kind.exitCode() == 0)
        spitze = kind.readAllStandardOutput().trimmed().toDouble();
    const double groesse = double(QFile(pfadZuQString(pfad)).size());
    state.counters["Spitze_je_Dateibyte"] = spitze / groesse;
    state.counters["Zeit_gegen_Rohlesen"] = lesen / roh;
    state.counters["Dateigroesse_MB"] = groesse / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--spitze") == 0)
        return messeSpitze(argv[2], argv[3]);
    for (const char* art : {"ini", "ea", "ea_texte", "jff", "woerter"})
        benchmark::RegisterBenchmark((std::string("Lesen/") + art).c_str(), BM_Lesen, std::string(art))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
