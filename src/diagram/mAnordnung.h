#pragma once

#include "diagram/mPfadGeometrie.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Laying out an automaton: a plain table of states and edges in, a centre for every state out.
// Graphviz's layout library does the work (the `dot` engine, left to right); no other unit
// includes its headers.
struct TAnordnungsKante {
    std::size_t von = 0;
    std::size_t nach = 0;
    // The label as drawn, so that the layout makes room for it.
    std::string beschriftung;
};

struct TAnordnungsAufgabe {
    // The states' names (Windows-1252), in order; the result has one centre for each.
    std::vector<std::string> namen;
    std::vector<TAnordnungsKante> kanten;
    // The start state goes to the left edge.
    std::optional<std::size_t> start;
    // The states' radius and the label font's pixel size, for the room they take.
    int radius = 20;
    int schriftPixel = 13;
    // The smallest distance of a circle from the top and left edges of the picture.
    int rand = 40;
};

// The centres, in picture pixels (x to the right, y downwards), of the states in the order
// given. Throws EZantoFehler when the layout library fails.
std::vector<TPunkt> ordneAn(const TAnordnungsAufgabe& aufgabe);
