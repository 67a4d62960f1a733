// The memory of the undo history beside the memory of the document: an editing run of 10,000
// commands through the engine, the way a user builds an automaton (placing states, joining them,
// adding entries, dragging, renaming, switching acceptance, the start and the error state,
// deleting states with their connections and single connections). Live heap bytes are counted by
// this program's own operator new and delete; the counters give
//   Dokument  the bytes the document holds at the end (live bytes once the history is cleared,
//             less those of the empty engine),
//   Schritte  the bytes the history holds (live bytes before clearing it, less those after),
//   je_Schritt the history's bytes per step,
//   Verhaeltnis Schritte / Dokument.
// A second run only drags the states of a finished document of 200 states: there the history
// grows by its cost per step while the document stays as it is.
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTBild.h"
#include "platform/mTStilleMeldungen.h"
#include "platform/mTOptionenSpeicher.h"

#include <QGuiApplication>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace {

// A letter and a number as one text, built in two steps (GCC 12 warns wrongly about operator+ here).
std::string mitZahl(const char* vorne, long long zahl) {
    std::string text(vorne);
    text += std::to_string(zahl);
    return text;
}

std::atomic<long long> lebendeBytes{0};

void* hole(std::size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr)
        throw std::bad_alloc();
    lebendeBytes += static_cast<long long>(malloc_usable_size(p));
    return p;
}

void gibZurueck(void* p) noexcept {
    if (p == nullptr)
        return;
    lebendeBytes -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

} // namespace

void* operator new(std::size_t n) { return hole(n); }
void* operator new[](std::size_t n) { return hole(n); }
void operator delete(void* p) noexcept { gibZurueck(p); }
void operator delete[](void* p) noexcept { gibZurueck(p); }
void operator delete(void* p, std::size_t) noexcept { gibZurueck(p); }
void operator delete[](void* p, std::size_t) noexcept { gibZurueck(p); }

namespace {

constexpr int breite = 1600;
constexpr int hoehe = 1000;

// An engine with a user who answers every question at random.
class Sitzung {
public:
    explicit Sitzung(unsigned saat) : zufall(saat) {
        engine = std::make_unique<TZantoEngine>(&bild, 20, &optionen, &meldungen);
        engine->frageVerbindungsdaten = [this](const std::string&, const std::string&, bool) {
            return TVerbindungsDaten{mitZahl("e", zahl(0, 9)), zahl(0, 1) ? "x" : ""};
        };
        engine->frageNamen = [this](const std::string&) { return mitZahl("n", ++namen); };
        engine->waehleVerbindungen = [this](const TStringArray& alle) {
            return TStringArray{alle[std::size_t(zahl(0, int(alle.size()) - 1))]};
        };
    }

    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }

    void klicke(int x, int y) {
        bild.beiMausGedrueckt(&bild, TMausTaste::Links, 0, x, y);
        bild.beiMausLosgelassen(&bild, TMausTaste::Links, 0, x, y);
    }
    void klicke(const TBildZustand* z) { klicke(z->gibX(), z->gibY()); }
    // Marks without the press, which would also start a drag and repaint on its release.
    void markiere(TBildZustand* z) { engine->setzeMarkierung(z); }
    TBildZustand* irgendeiner(const std::vector<TBildZustand*>& alle) {
        return alle[std::size_t(zahl(0, int(alle.size()) - 1))];
    }

    std::vector<TBildZustand*> zustaende() {
        std::vector<TBildZustand*> alle;
        auto& liste = engine->gibZustaende();
        for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor())
            if (liste.gibAktuelles() != engine->gibFehlerZustand())
                alle.push_back(liste.gibAktuelles());
        return alle;
    }

    // A free place on a grid of 40 by 25 cells, so that every state can be hit by its centre.
    bool setzeZustand() {
        for (int versuch = 0; versuch < 50; ++versuch) {
            const int x = 20 + 40 * zahl(0, breite / 40 - 1), y = 20 + 40 * zahl(0, hoehe / 40 - 2);
            if (engine->findeZustandBei(x, y) != nullptr)
                continue;
            engine->erstelleZustand(mitZahl("z", ++namen));
            klicke(x, y);
            return true;
        }
        return false;
    }

    void ziehe(TBildZustand* z) {
        const int x = z->gibX(), y = z->gibY();
        // Back to a free cell, or a few pixels where none is found.
        int zx = x, zy = y + 1;
        for (int versuch = 0; versuch < 20; ++versuch) {
            const int kx = 20 + 40 * zahl(0, breite / 40 - 1), ky = 20 + 40 * zahl(0, hoehe / 40 - 2);
            if (engine->findeZustandBei(kx, ky) == nullptr) {
                zx = kx;
                zy = ky;
                break;
            }
        }
        bild.beiMausGedrueckt(&bild, TMausTaste::Links, 0, x, y);
        bild.beiMausBewegt(&bild, 0, (x + zx) / 2, (y + zy) / 2);
        bild.beiMausBewegt(&bild, 0, zx, zy);
        bild.beiMausLosgelassen(&bild, TMausTaste::Links, 0, zx, zy);
    }

    // One command of a user building an automaton.
    void bearbeite() {
        std::vector<TBildZustand*> alle = zustaende();
        const int art = zahl(0, 99);
        if (alle.size() < 2 || art < 30) {
            setzeZustand();
        } else if (art < 65) {
            markiere(irgendeiner(alle));
            engine->beginneVerbindungErstellen();
            klicke(irgendeiner(alle));
        } else if (art < 80) {
            ziehe(irgendeiner(alle));
        } else if (art < 85) {
            markiere(irgendeiner(alle));
            engine->benenneMarkiertenUm();
        } else if (art < 89) {
            markiere(irgendeiner(alle));
            engine->wechsleAkzeptiertheit();
        } else if (art < 92) {
            markiere(irgendeiner(alle));
            engine->setzeMarkiertenAlsStart();
        } else if (art < 94) {
            engine->schalteFehlerZustand(!engine->hatFehlerZustand());
        } else if (art < 97) {
            markiere(irgendeiner(alle));
            engine->loescheMarkierten();
        } else {
            markiere(irgendeiner(alle));
            engine->beginneVerbindungLoeschen();
            klicke(irgendeiner(alle));
        }
    }

    TBild bild{breite, hoehe};
    TOptionenSpeicher optionen{0, false, false};
    TStilleMeldungen meldungen;
    std::unique_ptr<TZantoEngine> engine;

private:
    std::mt19937 zufall;
    int namen = 0;
};

struct Messung {
    long long dokument;
    long long schritte;
    int anzahl;
};

// Runs `befehle` commands after `vorbereitung` (whose steps are cleared first), then measures.
template <typename Vorbereitung, typename Befehl>
Messung miss(int befehle, Vorbereitung vorbereitung, Befehl befehl) {
    Sitzung s(7);
    const long long mitEngine = lebendeBytes;
    vorbereitung(s);
    s.engine->gibSchritte().clear();
    for (int i = 0; i < befehle; ++i)
        befehl(s);
    const int anzahl = s.engine->gibSchritte().count();
    const long long vorher = lebendeBytes;
    s.engine->gibSchritte().clear();
    const long long nachher = lebendeBytes;
    return {nachher - mitEngine, vorher - nachher, anzahl};
}

void melde(benchmark::State& state, const Messung& m) {
    state.counters["Dokument"] = double(m.dokument);
    state.counters["Schritte"] = double(m.schritte);
    state.counters["Anzahl"] = m.anzahl;
    state.counters["je_Schritt"] = m.anzahl > 0 ? double(m.schritte) / m.anzahl : 0.0;
    state.counters["Verhaeltnis"] = m.dokument > 0 ? double(m.schritte) / double(m.dokument) : 0.0;
}

void BM_GemischteBearbeitung(benchmark::State& state) {
    Messung m{};
    for (auto _ : state)
        m = miss(int(state.range(0)), [](Sitzung&) {}, [](Sitzung& s) { s.bearbeite(); });
    melde(state, m);
}
BENCHMARK(BM_GemischteBearbeitung)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_NurZiehen(benchmark::State& state) {
    Messung m{};
    for (auto _ : state)
        m = miss(
            int(state.range(0)),
            [](Sitzung& s) {
                for (int i = 0; i < 200; ++i)
                    s.setzeZustand();
                std::vector<TBildZustand*> alle = s.zustaende();
                for (std::size_t i = 0; i + 1 < alle.size(); ++i) {
                    s.markiere(alle[i]);
                    s.engine->beginneVerbindungErstellen();
                    s.klicke(alle[i + 1]);
                }
            },
            [](Sitzung& s) {
                s.ziehe(s.irgendeiner(s.zustaende()));
            });
    melde(state, m);
}
BENCHMARK(BM_NurZiehen)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
