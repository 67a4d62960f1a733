#pragma once

#include "diagram/mPfadGeometrie.h"

#include <cstddef>
#include <string>
#include <vector>

class TZantoEngine;

// The drawn document as the text formats of the picture (TikZ, Graphviz) need it: what the
// picture shows, in the picture's order and coordinates. Texts are Windows-1252.
struct TAuszugZustand {
    std::string name;
    int x = 0;
    int y = 0;
    bool akzeptiert = false;
    bool start = false;
    bool fehler = false;
};

struct TAuszugVerbindung {
    std::size_t von = 0;
    std::size_t nach = 0;
    // As the picture labels it: "a, b" or "a | x, b | y"; empty for an arrow to the error state.
    std::string beschriftung;
    // Where the label shows the empty word "ε", which Windows-1252 lacks (an NEA's empty
    // input): places in `beschriftung`, ascending.
    std::vector<std::size_t> leereWorte;
    // One of an opposite pair: the two are drawn apart.
    bool gebogen = false;
    // Where a loop points (toward the nearest edge of the picture).
    TSchleifenRichtung schleife = TSchleifenRichtung::Oben;
};

struct TDiagrammAuszug {
    bool dea = true;
    bool nea = false;
    int breite = 0;
    int hoehe = 0;
    // The drawn states in the document's order; the error state among them when it is on.
    std::vector<TAuszugZustand> zustaende;
    // The connections in the document's order, then, when the error state is on and its arrows
    // are drawn, one arrow from every other state to it.
    std::vector<TAuszugVerbindung> verbindungen;
};

TDiagrammAuszug gibDiagrammAuszug(TZantoEngine& engine);

// Whether the connection has a label to show.
bool hatBeschriftung(const TAuszugVerbindung& v);
// The label in a format: its pieces between the places of the empty word, each turned into the
// format by `text`, joined by `leeresWort`.
template <typename Text>
std::string gibBeschriftung(const TAuszugVerbindung& v, Text text, const std::string& leeresWort) {
    std::string ergebnis;
    std::size_t anfang = 0;
    for (const std::size_t stelle : v.leereWorte) {
        ergebnis += text(v.beschriftung.substr(anfang, stelle - anfang)) + leeresWort;
        anfang = stelle;
    }
    return ergebnis + text(v.beschriftung.substr(anfang));
}
