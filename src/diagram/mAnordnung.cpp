#include "diagram/mAnordnung.h"

#include "platform/mEZantoFehler.h"
#include "platform/mTextHilfen.h"

#include <graphviz/gvc.h>

#include <algorithm>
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

std::vector<TPunkt> ordneAn(const TAnordnungsAufgabe& aufgabe) {
    const std::size_t n = aufgabe.namen.size();
    std::vector<TPunkt> ergebnis(n);
    if (n == 0)
        return ergebnis;

    Kontext k;
    if (k.gvc == nullptr)
        throw EZantoFehler(w1252("Die Anordnung konnte nicht berechnet werden (Graphviz fehlt)."));
    Agdesc_t art = Agdirected;
    k.graph = agopen(cz("Automat"), art, nullptr);
    const double zoll = 2.0 * aufgabe.radius / 72.0;
    setze(k.graph, "rankdir", "LR");
    setze(k.graph, "nodesep", "0.4");
    setze(k.graph, "ranksep", "0.6");
    // Labels are set in the picture's font size; the face matters little for the room.
    const std::string schrift = std::to_string(aufgabe.schriftPixel);

    std::vector<Agnode_t*> knoten(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::string id = "n";
        id += std::to_string(i);
        knoten[i] = agnode(k.graph, cz(id.c_str()), 1);
        setze(knoten[i], "shape", "circle");
        setze(knoten[i], "fixedsize", "true");
        setze(knoten[i], "width", std::to_string(zoll));
        setze(knoten[i], "height", std::to_string(zoll));
        setze(knoten[i], "label", "");
    }
    if (aufgabe.start && *aufgabe.start < n) {
        // The start state alone on the first rank, the left edge.
        Agraph_t* links = agsubg(k.graph, cz("anfang"), 1);
        setze(links, "rank", "min");
        agsubnode(links, knoten[*aufgabe.start], 1);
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

    if (gvLayout(k.gvc, k.graph, "dot") != 0)
        throw EZantoFehler(w1252("Die Anordnung konnte nicht berechnet werden."));
    k.angeordnet = true;

    // Graphviz's y grows upwards; the picture's downwards.
    const boxf rahmen = GD_bb(k.graph);
    for (std::size_t i = 0; i < n; ++i) {
        const pointf p = ND_coord(knoten[i]);
        ergebnis[i] = {int(std::lround(p.x - rahmen.LL.x)) + aufgabe.rand,
                       int(std::lround(rahmen.UR.y - p.y)) + aufgabe.rand};
    }
    return ergebnis;
}
