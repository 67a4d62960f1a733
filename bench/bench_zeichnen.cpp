// Drawing a large diagram: 200 states and 600 connections (straight, opposite pairs, loops)
// on a 1600 x 1000 picture, all connections first and then all states, as a whole-picture
// redraw does. Beside it, in the same run, a bare QPainter loop that draws the same ellipses,
// lines and texts with everything computed beforehand, once with one painter for the whole
// pass and once with a painter opened and closed for every primitive.
#include "automaton/mTZustand.h"
#include "diagram/mPfadGeometrie.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "platform/mTBild.h"
#include "platform/mTextHilfen.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// With the grid below, the outermost state's centre is (1560, 950); with radius 20 it ends at
// (1580, 970), inside the picture.
constexpr int breite = 1600;
constexpr int hoehe = 1000;
constexpr int radius = 20;
// 20 columns by 10 rows give 200 states, 80 pixels apart across and 100 apart down.
constexpr int spalten = 20;
constexpr int zeilen = 10;

// Label pairs are taken in turn by the number of paths made so far, so path 0 gets a/1, path 1
// gets b with an empty second entry, and path 5 gets a/1 again.
const char* const beschriftungen[][2] = {{"a", "1"}, {"b", ""}, {"c", "x"}, {"0", ""}, {"1", "ja"}};

// The diagram: states on a grid, loops on every other state, a straight connection to the right
// neighbour, and opposite pairs between vertical neighbours.
struct Diagramm {
    TBild bild{breite, hoehe};
    // The views get raw pointers into modell and into bild's drawing surface. Members are
    // destroyed in reverse order of declaration, so pfade goes first and bild last.
    std::vector<std::unique_ptr<TZustand>> modell;
    std::vector<std::unique_ptr<TBildZustand>> zustaende;
    std::vector<std::unique_ptr<TBildPfad>> pfade;

    Diagramm() {
        TZeichenflaeche& f = bild.gibZeichenflaeche();
        for (int i = 0; i < spalten * zeilen; ++i) {
            std::string name = "q";
            name += std::to_string(i);
            modell.push_back(std::make_unique<TZustand>(name));
            // States 0, 7, …, 196 accept, which is 29 states.
            if (i % 7 == 0)
                modell.back()->SetzeIstAkzeptiert(true);
            // State i sits at (40 + 80·(i mod 20), 50 + 100·(i div 20)); for example, state 42
            // sits at (200, 250).
            zustaende.push_back(std::make_unique<TBildZustand>(
                40 + 80 * (i % spalten), 50 + 100 * (i / spalten), modell.back().get(), &f, radius));
        }
        auto zustand = [&](int spalte, int zeile) {
            return zustaende[std::size_t(zeile * spalten + spalte)].get();
        };
        auto verbinde = [&](TBildZustand* von, TBildZustand* nach, int versatz) {
            // The label index is taken before the push, so it counts the paths that already exist.
            const auto& b = beschriftungen[pfade.size() % 5];
            pfade.push_back(std::make_unique<TBildPfad>(von, nach, b[0], b[1], &bild));
            pfade.back()->setzeVersatz(versatz);
            // The size is read after the push, so the third, sixth, ninth path and so on gain a
            // second connection z/0.
            if (pfade.size() % 3 == 0)
                pfade.back()->fuegeVerbindungHinzu("z", "0");
        };
        // This adds 100 loops, one on each even-numbered state.
        for (int i = 0; i < spalten * zeilen; i += 2)
            verbinde(zustaende[std::size_t(i)].get(), zustaende[std::size_t(i)].get(), 0);
        // Each row has 19 right-neighbour links, so ten rows give 190. Together with the loops
        // that makes 290 paths.
        for (int zeile = 0; zeile < zeilen; ++zeile)
            for (int spalte = 0; spalte + 1 < spalten; ++spalte)
                verbinde(zustand(spalte, zeile), zustand(spalte + 1, zeile), 0);
        // 600 is checked before each pair. Since 600 − 290 = 310 is even, the loops stop at
        // exactly 600 after 155 pairs: all 20 columns of rows 0–6 and columns 0–14 of row 7. Both
        // paths of a pair get offset 1; all others get 0.
        for (int zeile = 0; zeile + 1 < zeilen && pfade.size() < 600; ++zeile)
            for (int spalte = 0; spalte < spalten && pfade.size() < 600; ++spalte) {
                verbinde(zustand(spalte, zeile), zustand(spalte, zeile + 1), 1);
                verbinde(zustand(spalte, zeile + 1), zustand(spalte, zeile), 1);
            }
    }

    void zeichneAlles() {
        for (auto& p : pfade)
            p->zeichne();
        for (auto& z : zustaende)
            z->zeichne();
    }
};

// The same drawing as plain primitives, every position and text prepared in advance.
struct Primitiv {
    enum Art { Ellipse, Linie, Rahmen, Text } art;
    QRect box; // ellipse and frame: the box; line: from topLeft to (right, bottom) given as points
    // Lines run from von to nach. Text uses von as its top-left corner, not its baseline.
    QPoint von, nach;
    QString text;
    // Fill for ellipses, frames and text backgrounds; every primitive made here uses white.
    QColor pinsel;
};

std::vector<Primitiv> alsPrimitive(Diagramm& d) {
    // This is the same font as benchSchrift, so the widths measured here match what the painter
    // later draws.
    QFont schrift;
    schrift.setBold(true);
    schrift.setPixelSize(13);
    schrift.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics m(schrift);
    std::vector<Primitiv> liste;
    // Corners are sorted, and the right and bottom edges are stored one less. For example,
    // ellipse(20, 30, 60, 70) gives the box (20, 30)–(59, 69), which is 40 × 40.
    auto ellipse = [&](int l, int t, int r, int b) {
        liste.push_back(
            {Primitiv::Ellipse,
             QRect(QPoint(std::min(l, r), std::min(t, b)), QPoint(std::max(l, r) - 1, std::max(t, b) - 1)),
             {},
             {},
             {},
             Qt::white});
    };
    auto linie = [&](int x1, int y1, int x2, int y2) {
        liste.push_back({Primitiv::Linie, {}, {x1, y1}, {x2, y2}, {}, {}});
    };
    // Each arrow becomes three lines: the shaft, then two head strokes from the tip to the points
    // berechnePfeilSpitze returns.
    auto pfeil = [&](TPunkt a, TPunkt b) {
        linie(a.x, a.y, b.x, b.y);
        const TPfeilSpitze s = berechnePfeilSpitze(a.x, a.y, b.x, b.y);
        linie(b.x, b.y, s.links.x, s.links.y);
        linie(b.x, b.y, s.rechts.x, s.rechts.y);
    };
    auto text = [&](int x, int y, const QString& t) {
        liste.push_back({Primitiv::Text, {}, {x, y}, {}, t, Qt::white});
    };
    // An accepting state's inner ring is inset by 4, so (20, 30, 60, 70) becomes (24, 34, 56, 66).
    // The name's top-left corner is half its advance left of the centre and half the line height
    // above it.
    auto zustand = [&](TBildZustand& z) {
        const int x = z.gibX(), y = z.gibY(), r = z.gibRadius();
        ellipse(x - r, y - r, x + r, y + r);
        if (z.istAkzeptiert())
            ellipse(x - r + 4, y - r + 4, x + r - 4, y + r - 4);
        const QString name = ausWindows1252(z.gibZustand()->gibName());
        text(x - m.horizontalAdvance(name) / 2, y - m.height() / 2, name);
    };
    for (auto& p : d.pfade) {
        const QString beschriftung = ausWindows1252(p->gibBeschriftung());
        const int tw = m.horizontalAdvance(beschriftung);
        const int th = m.height();
        // A path whose source and target are the same state is treated as a loop.
        if (p->gibVon() == p->gibNach()) {
            const TSchleife s = p->gibSchleife();
            ellipse(s.q1.x, s.q1.y, s.q2.x, s.q2.y);
            pfeil(s.schaft, s.p2);
            const TPunkt ecke = schleifenTextEcke(s, tw, th);
            text(ecke.x, ecke.y, beschriftung);
        } else {
            const TGerade g = p->gibGerade();
            pfeil(g.anfang, g.ende);
            const TPunkt c = g.textMitte;
            // For example, with tw 8, th 16 and c (100, 50), the frame is (95, 41)–(104, 58), one
            // pixel wider than the text on the left and top.
            liste.push_back(
                {Primitiv::Rahmen,
                 QRect(QPoint(c.x - tw / 2 - 1, c.y - th / 2 - 1), QPoint(c.x + tw / 2, c.y + th / 2)),
                 {},
                 {},
                 {},
                 Qt::white});
            text(c.x - tw / 2, c.y - th / 2, beschriftung);
        }
        // The source state is appended after every connection as well. The list therefore holds
        // 600 state drawings from this loop plus 200 more below.
        zustand(*p->gibVon());
    }
    for (auto& z : d.zustaende)
        zustand(*z);
    return liste;
}

// A fresh painter starts without these settings, so this must run for every painter. Turning
// antialiasing off matches the font's NoAntialias strategy.
void richteEin(QPainter& p, const QFont& schrift) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(schrift);
}

void zeichnePrimitiv(QPainter& p, const Primitiv& x, const QFontMetrics& m) {
    switch (x.art) {
    case Primitiv::Ellipse:
        p.setPen(Qt::black);
        p.setBrush(x.pinsel);
        p.drawEllipse(x.box.adjusted(0, 0, -1, -1));
        break;
    case Primitiv::Linie:
        p.setPen(Qt::black);
        p.drawLine(x.von, x.nach);
        break;
    case Primitiv::Rahmen:
        p.setPen(Qt::white);
        p.setBrush(x.pinsel);
        p.drawRect(x.box.adjusted(0, 0, -1, -1));
        break;
    case Primitiv::Text:
        // The text first clears its box with its fill colour. drawText takes a baseline, so the
        // ascent is added to the top edge.
        p.fillRect(QRect(x.von, QSize(m.horizontalAdvance(x.text), m.height())), x.pinsel);
        p.setPen(Qt::black);
        p.drawText(x.von.x(), x.von.y() + m.ascent(), x.text);
        break;
    }
}

QFont benchSchrift() {
    QFont schrift;
    schrift.setBold(true);
    schrift.setPixelSize(13);
    schrift.setStyleStrategy(QFont::NoAntialias);
    return schrift;
}

void BM_GanzesDiagramm(benchmark::State& state) {
    Diagramm d;
    for (auto _ : state) {
        d.zeichneAlles();
        // Passing the pixels to DoNotOptimize makes the drawing count as used, so it cannot be
        // dropped.
        benchmark::DoNotOptimize(d.bild.gibBild().constBits());
    }
    state.counters["Zustaende"] = double(d.zustaende.size());
    state.counters["Verbindungen"] = double(d.pfade.size());
}
BENCHMARK(BM_GanzesDiagramm)->Unit(benchmark::kMillisecond);

// The same, but the painter is closed after every step: each change notice reads the picture.
void BM_GanzesDiagrammMalerJeSchritt(benchmark::State& state) {
    Diagramm d;
    // This callback is the only difference from BM_GanzesDiagramm: it touches the picture's pixels
    // on each change notice.
    d.bild.beiAenderung = [&d](const QRect&) { benchmark::DoNotOptimize(d.bild.gibBild().constBits()); };
    for (auto _ : state) {
        d.zeichneAlles();
        benchmark::DoNotOptimize(d.bild.gibBild().constBits());
    }
}
BENCHMARK(BM_GanzesDiagrammMalerJeSchritt)->Unit(benchmark::kMillisecond);

void BM_NackteQPainterSchleife(benchmark::State& state) {
    Diagramm d;
    const std::vector<Primitiv> liste = alsPrimitive(d);
    const QFont schrift = benchSchrift();
    const QFontMetrics m(schrift);
    // The image is filled once only; each iteration paints over the one before.
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    for (auto _ : state) {
        QPainter p(&bild);
        richteEin(p, schrift);
        for (const Primitiv& x : liste)
            zeichnePrimitiv(p, x, m);
        // The painter is ended before the pixels are read, so all painting on the image is
        // finished by then.
        p.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["Primitive"] = double(liste.size());
}
BENCHMARK(BM_NackteQPainterSchleife)->Unit(benchmark::kMillisecond);

void BM_QPainterJePrimitiv(benchmark::State& state) {
    Diagramm d;
    const std::vector<Primitiv> liste = alsPrimitive(d);
    const QFont schrift = benchSchrift();
    const QFontMetrics m(schrift);
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    for (auto _ : state) {
        for (const Primitiv& x : liste) {
            // A new painter is built for each primitive, so its setup and teardown are timed once
            // per primitive.
            QPainter p(&bild);
            richteEin(p, schrift);
            zeichnePrimitiv(p, x, m);
        }
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_QPainterJePrimitiv)->Unit(benchmark::kMillisecond);

// The path of a drag: one state moved, i.e. erased and drawn again.
void BM_ZustandVerschieben(benchmark::State& state) {
    Diagramm d;
    // State 42 is column 2, row 2, at (200, 250).
    TBildZustand& z = *d.zustaende[42];
    const int x = z.gibX(), y = z.gibY();
    int schritt = 0;
    for (auto _ : state) {
        ++schritt;
        // The offsets run 0–7 and 0–3, so the state stays within 8 × 4 pixels of its start. Step 1
        // moves it to (201, 251); step 8 returns it to (200, 250).
        z.verschiebe(x + (schritt & 7), y + (schritt & 3));
    }
}
BENCHMARK(BM_ZustandVerschieben)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // This must be set before QGuiApplication is built. The QFont and QFontMetrics used above need
    // that application to exist.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The program exits with 1 if any arguments remain that the benchmark library did not
    // recognise.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
