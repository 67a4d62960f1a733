#include "diagram/mAnordnung.h"

#include "platform/mEZantoFehler.h"
#include "platform/mTextHilfen.h"

#include <graphviz/gvc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <string>

namespace {

// Graphviz's attribute functions take `char*`; the texts are not changed.
char* cz(const char* text) {
    return const_cast<char*>(text);
}

void setze(void* objekt, const char* name, const std::string& wert) {
    agsafeset(objekt, cz(name), cz(wert.c_str()), cz(""));
}

// Graphviz counts in points: a point of the layout is a pixel of the picture here. Its labels
// are UTF-8 texts.
std::string alsUtf8(const std::string& text) {
    return ausWindows1252(text).toStdString();
}

// One context for the program's whole run: the text plugin keeps the last font it measured
// across contexts, so a context freed and made anew would leave it pointing at freed memory.
GVC_t* gibGvc() {
    static GVC_t* const gvc = gvContext();
    return gvc;
}

struct Kontext {
    GVC_t* gvc = gibGvc();
    Agraph_t* graph = nullptr;
    bool angeordnet = false;
    ~Kontext() {
        if (graph != nullptr) {
            if (angeordnet)
                gvFreeLayout(gvc, graph);
            agclose(graph);
        }
    }
};

} // namespace

// How Graphviz lays a graph of this size out. dot's search for few crossings and its placement
// grow fast on long cycles (every connection that runs back over many ranks becomes a chain of
// helper nodes, its label one more): a textbook's automaton gets the whole search, a larger one
// a bounded search, and one of some hundred states and more neato's spring model, which takes
// seconds where dot would take hours. Beyond some thousands, where neato too would take minutes
// and its memory grows with the square of the states, the states go on a grid in the order a
// breadth-first walk from the start state meets them.
TAnordnungsVerfahren waehleVerfahren(const TAnordnungsAufgabe& aufgabe) {
    const std::size_t groesse = aufgabe.namen.size() + aufgabe.kanten.size();
    if (groesse <= 200)
        return TAnordnungsVerfahren::dot;
    if (groesse <= 1200)
        return TAnordnungsVerfahren::dotBegrenzt;
    if (groesse <= 6000)
        return TAnordnungsVerfahren::neato;
    return TAnordnungsVerfahren::raster;
}

namespace {

// The graph as it goes to the layout library, with its attributes for the way chosen.
void baueGraph(Kontext& k, const TAnordnungsAufgabe& aufgabe, TAnordnungsVerfahren verfahren,
               std::vector<Agnode_t*>& knoten) {
    const std::size_t n = aufgabe.namen.size();
    Agdesc_t art = Agdirected;
    k.graph = agopen(cz("Automat"), art, nullptr);
    const double zoll = 2.0 * aufgabe.radius / 72.0;
    // Only the states' places are taken; the picture draws the connections itself. No lines
    // are routed at all: routing takes most of dot's time on large automata, and dot 2.43 may
    // crash routing straight lines and loops.
    setze(k.graph, "splines", "none");
    if (verfahren == TAnordnungsVerfahren::neato) {
        setze(k.graph, "overlap", "false");
    } else {
        setze(k.graph, "rankdir", "LR");
        setze(k.graph, "nodesep", "0.4");
        setze(k.graph, "ranksep", "0.6");
    }
    if (verfahren == TAnordnungsVerfahren::dotBegrenzt) {
        setze(k.graph, "mclimit", "0.01");
        setze(k.graph, "remincross", "false");
        setze(k.graph, "nslimit", "1");
        setze(k.graph, "nslimit1", "1");
        setze(k.graph, "searchsize", "10");
    }
    // Labels are set in the picture's font size; the face matters little for the room.
    const std::string schrift = std::to_string(aufgabe.schriftPixel);

    knoten.assign(n, nullptr);
    // The start state is made first: dot breaks cycles by a walk that begins at the first node,
    // so every cycle through the start state is turned back towards it and it comes to lie on
    // the first rank, the left edge. (Holding it there with a rank=min subgraph makes dot 2.43
    // free one of its helper edges twice.)
    const bool mitStart = aufgabe.start && *aufgabe.start < n;
    std::vector<std::size_t> reihenfolge;
    reihenfolge.reserve(n);
    if (mitStart)
        reihenfolge.push_back(*aufgabe.start);
    for (std::size_t i = 0; i < n; ++i)
        if (!mitStart || i != *aufgabe.start)
            reihenfolge.push_back(i);
    for (const std::size_t i : reihenfolge) {
        std::string id = "n";
        id += std::to_string(i);
        knoten[i] = agnode(k.graph, cz(id.c_str()), 1);
        setze(knoten[i], "shape", "circle");
        setze(knoten[i], "fixedsize", "true");
        setze(knoten[i], "width", std::to_string(zoll));
        setze(knoten[i], "height", std::to_string(zoll));
        setze(knoten[i], "label", "");
    }
    for (std::size_t i = 0; i < aufgabe.kanten.size(); ++i) {
        const TAnordnungsKante& kante = aufgabe.kanten[i];
        if (kante.von >= n || kante.nach >= n)
            continue;
        std::string id = "k";
        id += std::to_string(i);
        Agedge_t* e = agedge(k.graph, knoten[kante.von], knoten[kante.nach], cz(id.c_str()), 1);
        if (!kante.beschriftung.empty()) {
            setze(e, "label", alsUtf8(kante.beschriftung));
            setze(e, "fontsize", schrift);
        }
    }
}

const char* nameDes(TAnordnungsVerfahren verfahren) {
    return verfahren == TAnordnungsVerfahren::neato ? "neato" : "dot";
}

// The grid: column by column, each as high as the grid is wide, from the start state on in the
// order of a breadth-first walk (states it does not reach follow in their order).
std::vector<TPunkt> ordneImRasterAn(const TAnordnungsAufgabe& aufgabe) {
    const std::size_t n = aufgabe.namen.size();
    std::vector<std::vector<std::size_t>> nachfolger(n);
    for (const TAnordnungsKante& kante : aufgabe.kanten)
        if (kante.von < n && kante.nach < n)
            nachfolger[kante.von].push_back(kante.nach);
    std::vector<std::size_t> folge;
    folge.reserve(n);
    std::vector<bool> gesehen(n, false);
    const auto besuche = [&](std::size_t anfang) {
        if (gesehen[anfang])
            return;
        gesehen[anfang] = true;
        std::size_t i = folge.size();
        folge.push_back(anfang);
        for (; i < folge.size(); ++i)
            for (const std::size_t nach : nachfolger[folge[i]])
                if (!gesehen[nach]) {
                    gesehen[nach] = true;
                    folge.push_back(nach);
                }
    };
    if (aufgabe.start && *aufgabe.start < n)
        besuche(*aufgabe.start);
    for (std::size_t i = 0; i < n; ++i)
        besuche(i);

    const std::size_t zeilen = std::max<std::size_t>(1, std::size_t(std::ceil(std::sqrt(double(n)))));
    const int abstand = 4 * aufgabe.radius;
    std::vector<TPunkt> ergebnis(n);
    for (std::size_t i = 0; i < n; ++i)
        ergebnis[folge[i]] = {aufgabe.rand + aufgabe.radius + int(i / zeilen) * abstand,
                              aufgabe.rand + aufgabe.radius + int(i % zeilen) * abstand};
    return ergebnis;
}

} // namespace

std::vector<TPunkt> ordneAn(const TAnordnungsAufgabe& aufgabe) {
    const std::size_t n = aufgabe.namen.size();
    std::vector<TPunkt> ergebnis(n);
    if (n == 0)
        return ergebnis;
    const TAnordnungsVerfahren verfahren = waehleVerfahren(aufgabe);
    if (verfahren == TAnordnungsVerfahren::raster)
        return ordneImRasterAn(aufgabe);

    Kontext k;
    if (k.gvc == nullptr)
        throw EZantoFehler(w1252("Die Anordnung konnte nicht berechnet werden (Graphviz fehlt)."));
    std::vector<Agnode_t*> knoten;
    baueGraph(k, aufgabe, verfahren, knoten);
    if (gvLayout(k.gvc, k.graph, nameDes(verfahren)) != 0)
        throw EZantoFehler(w1252("Die Anordnung konnte nicht berechnet werden."));
    k.angeordnet = true;

    // Graphviz's y grows upwards; the picture's downwards.
    std::vector<pointf> orte(n);
    for (std::size_t i = 0; i < n; ++i)
        orte[i] = {ND_coord(knoten[i]).x, -ND_coord(knoten[i]).y};
    if (verfahren == TAnordnungsVerfahren::neato && aufgabe.start && *aufgabe.start < n && n > 1) {
        // A spring model has no direction: it is turned about its centre until the start state
        // lies straight left of it. Turning keeps every distance.
        pointf mitte{0, 0};
        for (const pointf& p : orte) {
            mitte.x += p.x / double(n);
            mitte.y += p.y / double(n);
        }
        const pointf s = orte[*aufgabe.start];
        const double winkel = std::acos(-1.0) - std::atan2(s.y - mitte.y, s.x - mitte.x);
        const double c = std::cos(winkel), sn = std::sin(winkel);
        for (pointf& p : orte) {
            const double dx = p.x - mitte.x, dy = p.y - mitte.y;
            p = {mitte.x + c * dx - sn * dy, mitte.y + sn * dx + c * dy};
        }
    }
    // dot's bounding box holds the circles, the labels and the loops; the turned spring model
    // is held by its circles.
    double links = GD_bb(k.graph).LL.x, oben = -GD_bb(k.graph).UR.y;
    if (verfahren == TAnordnungsVerfahren::neato) {
        links = orte[0].x;
        oben = orte[0].y;
        for (const pointf& p : orte) {
            links = std::min(links, p.x);
            oben = std::min(oben, p.y);
        }
        links -= aufgabe.radius;
        oben -= aufgabe.radius;
    }
    for (std::size_t i = 0; i < n; ++i)
        ergebnis[i] = {int(std::lround(orte[i].x - links)) + aufgabe.rand,
                       int(std::lround(orte[i].y - oben)) + aufgabe.rand};
    return ergebnis;
}

TAnordnungsGraph gibAnordnungsGraph(const TAnordnungsAufgabe& aufgabe) {
    TAnordnungsGraph ergebnis;
    TAnordnungsVerfahren verfahren = waehleVerfahren(aufgabe);
    if (verfahren == TAnordnungsVerfahren::raster)
        verfahren = TAnordnungsVerfahren::neato;
    ergebnis.verfahren = nameDes(verfahren);
    Kontext k;
    std::vector<Agnode_t*> knoten;
    baueGraph(k, aufgabe, verfahren, knoten);
    char* puffer = nullptr;
    std::size_t laenge = 0;
    FILE* strom = open_memstream(&puffer, &laenge);
    if (strom == nullptr)
        throw EZantoFehler(w1252("Der Graph der Anordnung konnte nicht geschrieben werden."));
    agwrite(k.graph, strom);
    std::fclose(strom);
    ergebnis.dot.assign(puffer, laenge);
    std::free(puffer);
    return ergebnis;
}
