// The view of an automaton window with 1,000 states (a grid of 40 x 25, 100 pixels apart, each
// state with a loop, a connection to the next state and one to the state below it: 3,000
// connections), each measured beside what it is held against, in the same run; the ratios are
// the counters "Verhaeltnis" (times in the thread's CPU time, as the machines are shared):
//   Neuzeichnen/50, /100   a repaint of a 1200 x 800 view, antialiased, at 50 % and 100 %,
//                          against the engine's own whole repaint of the picture (zeichneAlles,
//                          aliased, every state and connection); the target is 2;
//   Neuzeichnen/0          the same with the whole automaton fitted into the view ("Alles
//                          anzeigen", about 28 %), every state and connection on the screen;
//   Rollen, Zoomen         one scroll step (one notch of the wheel) and one zoom step
//                          (Ctrl++ / Ctrl+-, 100 % and 125 %) followed by the repaint it asks
//                          for, against one repaint; "ohne_Malen" is the step alone, the
//                          target is 1 (a step costs no more than the repaint it causes);
//   Anordnen/50 to /1000   "Anordnen" (Graphviz's layout library inside the program) against
//                          running Graphviz's `dot -Tplain` as a process on the same graph (the
//                          DOT text of the program's graph, with the layout engine it chose:
//                          dot, dot with a bounded search, or neato; the label names it), in
//                          CPU time (the process's from the system's account of children); the
//                          target is 1.5.
#include "diagram/mAnordnung.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTBild.h"
#include "platform/mTStilleMeldungen.h"
#include "platform/mTOptionenSpeicher.h"
#include "ui/mTBildWidget.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

constexpr int spalten = 40;
constexpr int anzahl = 1000;
constexpr int radius = 20;
const QSize sicht(1200, 800);

// Appends the pieces; written out because GCC 12 warns wrongly about "literal" + std::string.
void haenge(std::string& text, std::initializer_list<std::string_view> teile) {
    for (std::string_view teil : teile) text += teil;
}

std::string zahl(int n) {
    return std::to_string(n);
}

// The .ea file of a grid of `anzahl` states: an EDEA, q0 the start state, every seventh state
// accepting.
std::string gitterDatei(int anzahl) {
    std::string text = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\nStartzustand=q0\r\n[Zust\xE4nde]\r\n";
    for (int i = 0; i < anzahl; ++i) {
        text += i % 7 == 0 ? "1,q" : "0,q";
        haenge(text, {zahl(i), "=", zahl(60 + 100 * (i % spalten)), ",", zahl(60 + 100 * (i / spalten)), "\r\n"});
    }
    const auto verbindung = [&](int von, int nach, const char* eingabe) {
        haenge(text, {"[0q", zahl(von), "\xBAq", zahl(nach), "]\r\n", eingabe, "=\r\n"});
    };
    for (int i = 0; i < anzahl; ++i) {
        verbindung(i, i, "a");
        verbindung(i, (i + 1) % anzahl, "b");
        verbindung(i, (i + spalten) % anzahl, "c");
    }
    return text;
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double kinderCpuMs() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return (double(r.ru_utime.tv_sec) + double(r.ru_stime.tv_sec)) * 1e3 +
           (double(r.ru_utime.tv_usec) + double(r.ru_stime.tv_usec)) / 1e3;
}

double wandMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The document in an engine and a view of 1200 x 800 pixels on it, smooth.
struct Ansicht {
    QTemporaryDir ordner;
    TBild bild{sicht.width(), sicht.height()};
    TOptionenSpeicher optionen{1, false, false};
    TStilleMeldungen meldungen;
    std::unique_ptr<TZantoEngine> engine;
    std::unique_ptr<TBildWidget> widget;
    QImage ziel{sicht, QImage::Format_ARGB32_Premultiplied};

    Ansicht() {
        if (!ordner.isValid()) std::abort();
        const std::string datei = ordner.filePath(QStringLiteral("gitter.ea")).toStdString();
        std::ofstream(datei, std::ios::binary) << gitterDatei(anzahl);
        optionen.setzeGeglaetteteDarstellung(true);
        engine = std::make_unique<TZantoEngine>(&bild, radius, &optionen, &meldungen);
        if (!engine->lade(datei)) std::abort();
        widget = std::make_unique<TBildWidget>(&bild, &meldungen);
        widget->setzeEngine(engine.get(), &optionen);
        widget->resize(sicht);
        widget->passeLeinwandAn(sicht);
    }

    void male() { widget->render(&ziel); }
};

// Made at its first use and gone before the application.
std::unique_ptr<Ansicht> ansicht;
Ansicht& gibAnsicht() {
    if (ansicht == nullptr) ansicht = std::make_unique<Ansicht>();
    return *ansicht;
}

void setzeVerhaeltnis(benchmark::State& state, double zaehler, double nenner) {
    state.counters["Verhaeltnis"] = nenner > 0 ? zaehler / nenner : 0;
}

// An antialiased repaint of the view (state.range(0): the zoom in percent, 0 fitted) against
// the engine's whole repaint of its picture.
void BM_Neuzeichnen(benchmark::State& state) {
    Ansicht& a = gibAnsicht();
    if (state.range(0) == 0)
        a.widget->zeigeAlles();
    else
        a.widget->setzeZoom(state.range(0) / 100.0, QPointF(0, 0));
    a.widget->setzeVerschiebung(QPoint(0, 0));
    a.male();
    double ansicht = 0, engine = 0;
    // The engine's repaint on its own: the view does not listen to the picture meanwhile.
    const auto zuhoerer = a.bild.beiAenderung;
    for (auto _ : state) {
        double t = cpuMs();
        a.male();
        ansicht += cpuMs() - t;
        a.bild.beiAenderung = nullptr;
        t = cpuMs();
        a.engine->zeichneAlles();
        engine += cpuMs() - t;
        a.bild.beiAenderung = zuhoerer;
    }
    const double n = double(state.iterations());
    state.counters["Ansicht_ms"] = ansicht / n;
    state.counters["zeichneAlles_ms"] = engine / n;
    state.counters["Zoom_Prozent"] = a.widget->gibZoom() * 100;
    setzeVerhaeltnis(state, ansicht, engine);
}
BENCHMARK(BM_Neuzeichnen)->Arg(50)->Arg(100)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);

// One step (state.range(0): 0 a notch of the wheel down or up, 1 a zoom step in or out) and the
// repaint it asks for, against a repaint alone.
void BM_Schritt(benchmark::State& state) {
    Ansicht& a = gibAnsicht();
    const bool zoomen = state.range(0) == 1;
    state.SetLabel(zoomen ? "Zoomen" : "Rollen");
    a.widget->zeigeOriginalgroesse();
    a.widget->setzeVerschiebung(QPoint(1000, 600));
    a.male();
    double schritt = 0, gemalt = 0, allein = 0;
    int richtung = 1;
    for (auto _ : state) {
        double t = cpuMs();
        if (zoomen) {
            if (richtung > 0)
                a.widget->vergroessere();
            else
                a.widget->verkleinere();
        } else {
            a.widget->setzeVerschiebung(a.widget->gibVerschiebung() + QPoint(0, 60 * richtung));
        }
        schritt += cpuMs() - t;
        a.male();
        gemalt += cpuMs() - t;
        richtung = -richtung;
        t = cpuMs();
        a.male();
        allein += cpuMs() - t;
    }
    const double n = double(state.iterations());
    state.counters["Schritt_mit_Malen_ms"] = gemalt / n;
    state.counters["Neuzeichnen_ms"] = allein / n;
    state.counters["ohne_Malen"] = allein > 0 ? schritt / allein : 0;
    setzeVerhaeltnis(state, gemalt, allein);
}
BENCHMARK(BM_Schritt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Anordnen(benchmark::State& state) {
    const int n = int(state.range(0));
    const QString dot = QStandardPaths::findExecutable(QStringLiteral("dot"));
    if (dot.isEmpty()) {
        state.SkipWithError("dot fehlt (Debian-Paket graphviz)");
        return;
    }
    QTemporaryDir ordner;
    TBild bild(sicht.width(), sicht.height());
    TOptionenSpeicher optionen{1, false, false};
    TStilleMeldungen meldungen;
    TZantoEngine engine(&bild, radius, &optionen, &meldungen);
    const std::string ea = ordner.filePath(QStringLiteral("gitter.ea")).toStdString();
    std::ofstream(ea, std::ios::binary) << gitterDatei(n);
    if (!engine.lade(ea)) std::abort();
    const QString datei = ordner.filePath(QStringLiteral("gitter.dot"));
    // The same graph with the same attributes, laid out by the same engine.
    const TAnordnungsGraph graph = gibAnordnungsGraph(engine.gibAnordnungsAufgabe());
    std::ofstream(datei.toStdString(), std::ios::binary) << graph.dot;
    double innen = 0, innenWand = 0, prozess = 0, prozessWand = 0;
    for (auto _ : state) {
        double t = cpuMs(), w = wandMs();
        engine.ordneAn();
        innen += cpuMs() - t;
        innenWand += wandMs() - w;
        state.PauseTiming();
        engine.macheRueckgaengig();
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        const double k = kinderCpuMs();
        w = wandMs();
        p.start(dot, {QStringLiteral("-K") + QString::fromStdString(graph.verfahren), QStringLiteral("-Tplain"), datei});
        if (!p.waitForFinished(-1) || p.exitCode() != 0) {
            state.SkipWithError("dot ist gescheitert");
            return;
        }
        prozessWand += wandMs() - w;
        prozess += kinderCpuMs() - k;
        state.ResumeTiming();
    }
    const double i = double(state.iterations());
    state.counters["Anordnen_cpu_ms"] = innen / i;
    state.counters["dot_cpu_ms"] = prozess / i;
    state.counters["Anordnen_wand_ms"] = innenWand / i;
    state.counters["dot_wand_ms"] = prozessWand / i;
    state.SetLabel(graph.verfahren + (waehleVerfahren(engine.gibAnordnungsAufgabe()) == TAnordnungsVerfahren::dotBegrenzt ? " (begrenzt)" : ""));
    state.counters["Verhaeltnis_wand"] = prozessWand > 0 ? innenWand / prozessWand : 0;
    setzeVerhaeltnis(state, innen, prozess);
}
BENCHMARK(BM_Anordnen)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ansicht.reset();
    return 0;
}
