// The engine's whole-picture repaint and one drag movement in each redraw mode, for diagrams of
// 50, 300 and 1,000 states on a 1600x1000 picture. Each is measured beside a bare QPainter loop
// that draws the same primitives (the same geometry, taken from the document) with no engine
// around it; the ratios are printed at the end of the run, also when only aggregates are
// reported. The repaint is also measured beside a leaner bare loop that draws each state once
// and each connection once, with every text shaped before timing (QStaticText).
#include "automaton/mTZustand.h"
#include "diagram/mPfadGeometrie.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTOptionenSpeicher.h"
#include "platform/mTBild.h"
#include "platform/mTStilleMeldungen.h"
#include "platform/mTextHilfen.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStaticText>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int bildBreite = 1600;
constexpr int bildHoehe = 1000;
constexpr int radius = 20;

// Prefix and number; written out because GCC 12 warns wrongly about "literal" + std::string.
std::string benannt(const char* vorsilbe, int nummer) {
    std::string text(vorsilbe);
    text += std::to_string(nummer);
    return text;
}

// A diagram of `anzahlZustaende` states on a grid and `anzahlVerbindungen` connections between
// pseudo-random pairs (some loops, some opposite pairs, every fourth with a second entry), built
// through the engine's commands and pointer presses as a user would.
struct Dokument {
    // The engine and the bare loops both draw on a picture of this size, so both work on the same
    // geometry.
    TBild bild{bildBreite, bildHoehe};
    TOptionenSpeicher optionen{0, false, false};
    TStilleMeldungen meldungen;
    // The engine gets pointers to bild, optionen and meldungen. It is declared after them, so it
    // is destroyed before them.
    std::unique_ptr<TZantoEngine> engine;
    // mitten[i] is the centre of state "q" i. Every later press on that state reuses this point.
    std::vector<QPoint> mitten;
    // grad counts the distinct pairs that each state takes part in. The second "f" entry is not
    // counted. A loop adds two to its own state.
    std::vector<int> grad;

    Dokument(int anzahlZustaende, int anzahlVerbindungen) {
        engine = std::make_unique<TZantoEngine>(&bild, radius, &optionen, &meldungen);
        TVerbindungsDaten antwort;
        // The callback returns whatever verbinde last stored in the local antwort. It must be
        // cleared before the constructor returns (see the nullptr below).
        engine->frageVerbindungsdaten = [&antwort](const std::string&, const std::string&, bool) {
            return antwort;
        };

        // The grid is chosen to roughly match the 1.6 aspect ratio. For 50 states, ceil(sqrt(80))
        // = 9 columns and (50+8)/9 = 6 rows; for 1,000 states it is 40 columns and 25 rows.
        const int spalten = int(std::ceil(std::sqrt(anzahlZustaende * double(bildBreite) / bildHoehe)));
        const int zeilen = (anzahlZustaende + spalten - 1) / spalten;
        const double dx = double(bildBreite - 80) / spalten, dy = double(bildHoehe - 80) / zeilen;
        for (int i = 0; i < anzahlZustaende; ++i) {
            // Each state sits in the middle of its grid cell, inside a 40 px margin. For 50
            // states, dx = 1520/9 ≈ 168.9 and dy = 920/6 ≈ 153.3, so state 0 is at (124, 116).
            const QPoint m(40 + int(dx * (i % spalten + 0.5)), 40 + int(dy * (i / spalten + 0.5)));
            mitten.push_back(m);
            engine->erstelleZustand(benannt("q", i));
            druecke(m);
        }
        grad.assign(anzahlZustaende, 0);

        // The fixed seed gives every benchmark the same diagram, as long as the order of the draws
        // below is left unchanged.
        std::mt19937 zufall(4711);
        std::uniform_int_distribution<int> wahl(0, anzahlZustaende - 1);
        std::set<std::pair<int, int>> paare;
        // i counts attempts, not accepted pairs. The loop stops only once paare holds
        // anzahlVerbindungen distinct ordered pairs, which needs that number to be at most the
        // square of the state count. The names built from i are unique.
        for (int i = 0; int(paare.size()) < anzahlVerbindungen; ++i) {
            const int von = wahl(zufall);
            // Every 20th attempt is a loop. At i = 0 paare is still empty, so the first attempt
            // makes a loop on a random state.
            int nach = (i % 20 == 0) ? von : wahl(zufall);
            // This branch picks a random existing pair (a, b) and tries to add (b, a). It skips
            // the pair if b == a or if (b, a) already exists. In both cases it goes on to the next
            // attempt and drops von.
            if (i % 7 == 0 && !paare.empty()) { // the opposite of an earlier one
                auto it = paare.begin();
                // This is a random position in the set; std::advance walks the set's iterator step
                // by step.
                std::advance(it, wahl(zufall) % paare.size());
                nach = it->first;
                if (it->second != nach && !paare.count({it->second, nach})) {
                    verbinde(it->second, nach, benannt("r", i), antwort);
                    paare.insert({it->second, nach});
                    ++grad[it->second];
                    ++grad[nach];
                }
                continue;
            }
            // A repeated pair is skipped without adding anything, so the loop simply tries again.
            if (paare.count({von, nach}))
                continue;
            paare.insert({von, nach});
            ++grad[von];
            ++grad[nach];
            verbinde(von, nach, benannt("e", i), antwort);
            // Every fourth attempt that adds a pair also adds a second connection between the same
            // two states. It is named "f", while paare and grad count the pair only once.
            if (i % 4 == 0)
                verbinde(von, nach, benannt("f", i), antwort);
        }

        // State 0 is marked and made the start state. Then a press at an empty corner leaves
        // nothing marked, so timing starts from a picture without a marking.
        druecke(mitten[0]);
        engine->setzeMarkiertenAlsStart();
        engine->mausLosgelassen(&bild, TMausTaste::Links, 0, 0, 0);
        druecke(QPoint(3, 3)); // nothing marked
        // This drops the callback, whose captured antwort dies at the end of the constructor.
        engine->frageVerbindungsdaten = nullptr;
        // One full drawing here means the picture is up to date before any timed iteration.
        engine->zeichneAlles();
        bild.gibBild();
    }

    void druecke(QPoint p) { engine->mausGedrueckt(&bild, TMausTaste::Links, 0, p.x(), p.y()); }
    // The answer gives the input as the name and an output digit of von % 10. For example,
    // connecting from state 23 answers "3".
    void verbinde(int von, int nach, const std::string& eingabe, TVerbindungsDaten& antwort) {
        antwort = {eingabe, std::to_string(von % 10)};
        // The order matters: press the source to mark it, start creating the connection, then
        // press the target.
        druecke(mitten[von]);
        engine->beginneVerbindungErstellen();
        druecke(mitten[nach]);
    }
    // The state whose number of connections is nearest the average.
    int typischerZustand() const {
        // Each connection has two ends, hence the factor 2. For example, 150 connections over 50
        // states give an average of 6. On a tie, the lower index stays, because the comparison is
        // strict.
        const double schnitt = 2.0 * engine->gibVerbindungenListe().gibAnzahl() / double(mitten.size());
        int beste = 0;
        for (int i = 1; i < int(grad.size()); ++i)
            if (std::abs(grad[i] - schnitt) < std::abs(grad[beste] - schnitt))
                beste = i;
        return beste;
    }
};

// --- the bare loop ------------------------------------------------------------------------------
struct Primitiv {
    // a and b are a line's end points, and for text a is the baseline start. box is the bounds of
    // an ellipse or rectangle, or a text's white background. weiss selects the white pen.
    enum Art { Linie, Ellipse, Rechteck, Text } art;
    bool weiss;
    QPoint a, b;
    QRect box;
    QString text;
};

// The same font both measures the text boxes in Szene and draws them, so the boxes fit the text.
QFont schrift() {
    QFont f;
    f.setBold(true);
    f.setPixelSize(13);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// Szene turns the document's geometry into a flat list of primitives, in the order they are drawn.
// The list is built once, before timing.
class Szene {
public:
    std::vector<Primitiv> primitive;

    explicit Szene(const QFont& f) : metrik(f) {}

    void rahmen() {
        // This frame covers the whole picture. Because the painter's brush is white, drawing it
        // also fills the picture white.
        primitive.push_back({Primitiv::Rechteck, false, {}, {}, QRect(0, 0, bildBreite, bildHoehe), {}});
    }
    void zustand(const TBildZustand* z, bool weiss) {
        primitive.push_back({Primitiv::Ellipse,
                             weiss,
                             {},
                             {},
                             QRect(z->gibX() - radius, z->gibY() - radius, 2 * radius, 2 * radius),
                             {}});
        // The state's name is centred on the circle's middle.
        text(z->gibX(), z->gibY(), ausWindows1252(z->gibZustand()->gibName()), weiss, true);
    }
    void pfeil(TPunkt a, TPunkt b, bool weiss) {
        // The shaft runs from a to b. The two head lines start at b and end at the points returned
        // by berechnePfeilSpitze.
        const TPfeilSpitze s = berechnePfeilSpitze(a.x, a.y, b.x, b.y);
        primitive.push_back({Primitiv::Linie, weiss, {a.x, a.y}, {b.x, b.y}, {}, {}});
        primitive.push_back({Primitiv::Linie, weiss, {b.x, b.y}, {s.links.x, s.links.y}, {}, {}});
        primitive.push_back({Primitiv::Linie, weiss, {b.x, b.y}, {s.rechts.x, s.rechts.y}, {}, {}});
    }
    void verbindung(const TBildPfad* v, bool weiss, bool mitQuelle = true) {
        const TBildZustand* von = v->gibVon();
        const TBildZustand* nach = v->gibNach();
        const QString beschriftung = ausWindows1252(v->gibBeschriftung());
        // A loop is drawn as an ellipse between q1 and q2, with an arrow from schaft to p2. Its
        // label is placed at the corner given by schleifenTextEcke, using the label's measured
        // size.
        if (von == nach) {
            const TSchleife s = berechneSchleife({von->gibX(), von->gibY()}, radius, bildBreite, bildHoehe);
            primitive.push_back({Primitiv::Ellipse,
                                 weiss,
                                 {},
                                 {},
                                 QRect(QPoint(s.q1.x, s.q1.y), QPoint(s.q2.x, s.q2.y)),
                                 {}});
            pfeil(s.schaft, s.p2, weiss);
            const TPunkt ecke = schleifenTextEcke(s, metrik.horizontalAdvance(beschriftung), metrik.height());
            text(ecke.x, ecke.y, beschriftung, weiss, false);
        } else {
            const TGerade g = berechneGerade({von->gibX(), von->gibY()}, radius, {nach->gibX(), nach->gibY()},
                                             radius, v->gibVersatz());
            pfeil(g.anfang, g.ende, weiss);
            const int w = metrik.horizontalAdvance(beschriftung), h = metrik.height();
            // A white filled rectangle, one pixel larger than the label on each side, hides the
            // line under the label.
            primitive.push_back({Primitiv::Rechteck,
                                 true,
                                 {},
                                 {},
                                 QRect(g.textMitte.x - w / 2 - 1, g.textMitte.y - h / 2 - 1, w + 2, h + 2),
                                 {}});
            text(g.textMitte.x, g.textMitte.y, beschriftung, weiss, true);
        }
        // With mitQuelle, the source state is drawn again after each connection. A state with k
        // outgoing connections then appears k + 1 times in a full picture.
        if (mitQuelle)
            zustand(von, weiss);
    }
    void startPfeil(const TBildZustand* start) {
        // From the nearest corner (ties do not matter for the cost).
        TPunkt ecke{0, 0};
        // -1 marks that no corner has been tried yet. For a start state at (124, 116), corner (0,
        // 0) wins at a distance of about 169.8.
        double kuerzeste = -1;
        for (TPunkt e :
             {TPunkt{0, 0}, TPunkt{bildBreite, 0}, TPunkt{0, bildHoehe}, TPunkt{bildBreite, bildHoehe}}) {
            const double d = std::hypot(start->gibX() - e.x, start->gibY() - e.y);
            if (kuerzeste < 0 || d < kuerzeste) {
                kuerzeste = d;
                ecke = e;
            }
        }
        // The arrow starts at the corner with radius 0 and stops at the start state's circle, with
        // no offset.
        const TGerade g = berechneGerade(ecke, 0, {start->gibX(), start->gibY()}, radius, 0);
        pfeil(g.anfang, g.ende, false);
    }
    // With `jeZustandEinmal` every state is drawn once, after all connections.
    void ganzesBild(TZantoEngine& e, bool jeZustandEinmal = false) {
        // The drawing order is frame, connections, states, start arrow. States drawn after the
        // connections cover the connection ends.
        rahmen();
        auto& v = e.gibVerbindungenListe();
        for (v.zumAnfang(); !v.istHinterEnde(); v.vor())
            verbindung(v.gibAktuelles(), false, !jeZustandEinmal);
        auto& z = e.gibZustaende();
        for (z.zumAnfang(); !z.istHinterEnde(); z.vor())
            zustand(z.gibAktuelles(), false);
        if (e.gibStartZustand())
            startPfeil(e.gibStartZustand());
    }

private:
    void text(int x, int y, const QString& t, bool weiss, bool zentriert) {
        const int w = metrik.horizontalAdvance(t), h = metrik.height();
        // A centred text puts its box around (x, y). Otherwise (x, y) is the top-left corner.
        const QPoint ecke = zentriert ? QPoint(x - w / 2, y - h / 2) : QPoint(x, y);
        primitive.push_back({Primitiv::Text,
                             weiss,
                             QPoint(ecke.x(), ecke.y() + metrik.ascent()),
                             {},
                             QRect(ecke.x(), ecke.y(), w, h),
                             t});
    }
    QFontMetrics metrik;
};

// One drawing pass over the primitives, as plain QPainter calls.
void maleBlank(QImage& ziel, const QFont& f, const std::vector<Primitiv>& primitive) {
    QPainter p(&ziel);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(f);
    p.setBrush(Qt::white);
    // The pen is changed only when the colour changes between primitives. Runs of the same colour
    // then cost no extra pen setting.
    const QPen schwarz(Qt::black), weiss(Qt::white);
    bool istWeiss = false;
    p.setPen(schwarz);
    for (const Primitiv& pr : primitive) {
        if (pr.weiss != istWeiss) {
            p.setPen(pr.weiss ? weiss : schwarz);
            istWeiss = pr.weiss;
        }
        switch (pr.art) {
        case Primitiv::Linie:
            p.drawLine(pr.a, pr.b);
            break;
        case Primitiv::Ellipse:
            // An aliased one-pixel outline of a QRect reaches one pixel past its width and height.
            // Shrinking the box by one keeps a 40 px circle 40 px wide.
            p.drawEllipse(pr.box.adjusted(0, 0, -1, -1));
            break;
        case Primitiv::Rechteck:
            p.drawRect(pr.box.adjusted(0, 0, -1, -1));
            break;
        case Primitiv::Text:
            // The text box is filled white first, so the text never mixes with what was drawn
            // underneath.
            p.fillRect(pr.box, Qt::white);
            p.drawText(pr.a, pr.text);
            break;
        }
    }
}

// The same pass with every text shaped beforehand.
struct VorbereiteteTexte {
    std::vector<QStaticText> texte;

    // There is one QStaticText per primitive, empty for non-text primitives, so texte[i] belongs
    // to primitive[i]. Each is shaped for the identity transform and this font before timing
    // starts.
    VorbereiteteTexte(const QFont& f, const std::vector<Primitiv>& primitive) {
        texte.reserve(primitive.size());
        for (const Primitiv& pr : primitive) {
            texte.emplace_back(pr.text);
            texte.back().setTextFormat(Qt::PlainText);
            texte.back().setPerformanceHint(QStaticText::AggressiveCaching);
            texte.back().prepare(QTransform(), f);
        }
    }
};

void maleBlankVorbereitet(QImage& ziel, const QFont& f, const std::vector<Primitiv>& primitive,
                          const VorbereiteteTexte& vorbereitet) {
    QPainter p(&ziel);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(f);
    p.setBrush(Qt::white);
    const QPen schwarz(Qt::black), weiss(Qt::white);
    bool istWeiss = false;
    p.setPen(schwarz);
    for (std::size_t i = 0; i < primitive.size(); ++i) {
        const Primitiv& pr = primitive[i];
        if (pr.weiss != istWeiss) {
            p.setPen(pr.weiss ? weiss : schwarz);
            istWeiss = pr.weiss;
        }
        switch (pr.art) {
        case Primitiv::Linie:
            p.drawLine(pr.a, pr.b);
            break;
        case Primitiv::Ellipse:
            p.drawEllipse(pr.box.adjusted(0, 0, -1, -1));
            break;
        case Primitiv::Rechteck:
            p.drawRect(pr.box.adjusted(0, 0, -1, -1));
            break;
        case Primitiv::Text:
            p.fillRect(pr.box, Qt::white);
            // drawStaticText places text by its top-left corner, not by its baseline, so
            // box.topLeft() is used instead of a.
            p.drawStaticText(pr.box.topLeft(), vorbereitet.texte[i]);
            break;
        }
    }
}

// --- the measurements ---------------------------------------------------------------------------

void engineZeichneAlles(benchmark::State& state, int zustaende, int verbindungen) {
    // Building the diagram is outside the timed loop, so each iteration is one zeichneAlles call.
    // DoNotOptimize on the pixels keeps the result in use.
    Dokument d(zustaende, verbindungen);
    for (auto _ : state) {
        d.engine->zeichneAlles();
        benchmark::DoNotOptimize(d.bild.gibBild().constBits());
    }
}

void blankZeichneAlles(benchmark::State& state, int zustaende, int verbindungen) {
    Dokument d(zustaende, verbindungen);
    const QFont f = schrift();
    Szene szene(f);
    szene.ganzesBild(*d.engine);
    // The target is never cleared between iterations, because the first primitive, the frame,
    // fills it anyway.
    QImage ziel(bildBreite, bildHoehe, QImage::Format_RGB32);
    for (auto _ : state) {
        maleBlank(ziel, f, szene.primitive);
        benchmark::DoNotOptimize(ziel.constBits());
    }
}

void blankJeZustandEinmal(benchmark::State& state, int zustaende, int verbindungen) {
    Dokument d(zustaende, verbindungen);
    const QFont f = schrift();
    Szene szene(f);
    // The leaner variant draws no source state per connection, and its texts are shaped once,
    // before timing.
    szene.ganzesBild(*d.engine, true);
    const VorbereiteteTexte vorbereitet(f, szene.primitive);
    QImage ziel(bildBreite, bildHoehe, QImage::Format_RGB32);
    for (auto _ : state) {
        maleBlankVorbereitet(ziel, f, szene.primitive, vorbereitet);
        benchmark::DoNotOptimize(ziel.constBits());
    }
}

void engineZiehen(benchmark::State& state, int zustaende, int verbindungen, int modus) {
    Dokument d(zustaende, verbindungen);
    // The redraw mode is set after the document is built, so only the movement below uses it.
    d.optionen.setzeNeuzeichnenModus(modus);
    const QPoint m = d.mitten[d.typischerZustand()];
    // The press on the typical state picks it up. The moves then go alternately 6 px to the right
    // and back, so every iteration is a movement of the same size.
    d.druecke(m);
    bool hin = true;
    for (auto _ : state) {
        d.engine->mausBewegt(&d.bild, 0, m.x() + (hin ? 6 : 0), m.y());
        hin = !hin;
        benchmark::DoNotOptimize(d.bild.gibBild().constBits());
    }
    // The release ends the drag after timing.
    d.engine->mausLosgelassen(&d.bild, TMausTaste::Links, 0, m.x(), m.y());
}

void blankZiehen(benchmark::State& state, int zustaende, int verbindungen, int modus) {
    Dokument d(zustaende, verbindungen);
    const QFont f = schrift();
    Szene szene(f);
    const int nummer = d.typischerZustand();
    TBildZustand* gezogen = nullptr;
    auto& z = d.engine->gibZustaende();
    for (z.zumAnfang(); !z.istHinterEnde(); z.vor())
        if (z.gibAktuelles()->gibZustand()->gibName() == benannt("q", nummer))
            gezogen = z.gibAktuelles();
    std::vector<const TBildPfad*> betroffen;
    auto& v = d.engine->gibVerbindungenListe();
    for (v.zumAnfang(); !v.istHinterEnde(); v.vor())
        if (v.gibAktuelles()->gibVon() == gezogen || v.gibAktuelles()->gibNach() == gezogen)
            betroffen.push_back(v.gibAktuelles());

    // Mode 2 redraws the whole picture. Otherwise the state is erased in white and drawn again in
    // black. In mode 1, before that, the affected connections are erased in white, and after it
    // they are drawn again in black.
    if (modus == 2) {
        szene.ganzesBild(*d.engine);
    } else {
        if (modus == 1)
            for (const TBildPfad* p : betroffen)
                szene.verbindung(p, true);
        szene.zustand(gezogen, true);
        szene.zustand(gezogen, false);
        if (modus == 1)
            for (const TBildPfad* p : betroffen)
                szene.verbindung(p, false);
    }
    QImage ziel(bildBreite, bildHoehe, QImage::Format_RGB32);
    // Modes 0 and 1 draw no frame, so the picture is filled white once here instead of in each
    // iteration.
    ziel.fill(Qt::white);
    for (auto _ : state) {
        maleBlank(ziel, f, szene.primitive);
        benchmark::DoNotOptimize(ziel.constBits());
    }
}

// Collects the CPU time of every run and prints the comparisons at the end. CPU time, because
// the machines that run this are shared and wall time follows their load. With repetitions the
// median counts: of the single runs when they are reported, else the reported median.
class VergleichsBericht : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            // Single runs are kept per name so their median can be taken later. Of the aggregates,
            // only the median is kept.
            if (r.run_type == Run::RT_Iteration)
                einzeln[r.run_name.str()].push_back(r.GetAdjustedCPUTime());
            else if (r.aggregate_name == "median")
                median[r.run_name.str()] = r.GetAdjustedCPUTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nagainst the bare QPainter loop (CPU time in microseconds):\n");
        // These sizes must match the names built in main, where "50" and "x150" give "50x150".
        for (const char* groesse : {"50x150", "300x1000", "1000x3000"}) {
            vergleiche(std::string("zeichneAlles/") + groesse);
            for (int m = 0; m < 3; ++m)
                vergleiche(benannt("Ziehen", m) + "/" + groesse);
        }
        std::printf("\nzeichneAlles against a bare loop drawing each state once, texts shaped beforehand:\n");
        for (const char* groesse : {"50x150", "300x1000", "1000x3000"})
            vergleiche(std::string("zeichneAlles/") + groesse, "BlankEinmal/");
        // This compares the engine's movement in redraw mode 2 with mode 1 at the middle size. It
        // is printed only when both values were measured.
        const double eins = wert("Engine/Ziehen1/300x1000"), zwei = wert("Engine/Ziehen2/300x1000");
        if (eins > 0 && zwei > 0)
            std::printf("movement at 300x1000: redraw mode 2 / redraw mode 1 = %.1f\n", zwei / eins);
    }

private:
    double wert(const std::string& name) {
        auto it = einzeln.find(name);
        if (it != einzeln.end() && !it->second.empty()) {
            std::vector<double>& v = it->second;
            // The single runs are sorted in place, and the median is taken. For the times {3, 5,
            // 7, 9}, it is (5 + 7) / 2 = 6.
            std::sort(v.begin(), v.end());
            const std::size_t n = v.size();
            return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        }
        auto m = median.find(name);
        // -1 means no value. vergleiche and the mode comparison print only when their values are
        // positive.
        return m == median.end() ? -1 : m->second;
    }
    void vergleiche(const std::string& was, const std::string& blank = "Blank/") {
        const double e = wert("Engine/" + was), b = wert(blank + was);
        if (e > 0 && b > 0)
            std::printf("  %-22s engine %10.2f  bare %10.2f  ratio %5.2f\n", was.c_str(), e, b, e / b);
    }
    std::map<std::string, std::vector<double>> einzeln;
    std::map<std::string, double> median;
};

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform must be set before QGuiApplication is created, so no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (auto [z, v] : {std::pair{50, 150}, std::pair{300, 1000}, std::pair{1000, 3000}}) {
        // This gives names such as "300x1000", the same strings Finalize looks for.
        const std::string g = std::to_string(z) + benannt("x", v);
        benchmark::RegisterBenchmark(("Engine/zeichneAlles/" + g).c_str(), engineZeichneAlles, z, v)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Blank/zeichneAlles/" + g).c_str(), blankZeichneAlles, z, v)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BlankEinmal/zeichneAlles/" + g).c_str(), blankJeZustandEinmal, z, v)
            ->Unit(benchmark::kMicrosecond);
        // Each redraw mode m of 0 to 2 is registered for the engine and for the bare loop, under
        // the names "Ziehen" plus m.
        for (int m = 0; m < 3; ++m) {
            const std::string n = benannt("Ziehen", m) + "/" + g;
            benchmark::RegisterBenchmark(("Engine/" + n).c_str(), engineZiehen, z, v, m)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("Blank/" + n).c_str(), blankZiehen, z, v, m)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    // Initialize runs after all registrations, so command-line filters apply to every registered
    // benchmark.
    benchmark::Initialize(&argc, argv);
    VergleichsBericht bericht;
    // The report prints the usual console output and collects the times that Finalize compares.
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    return 0;
}
