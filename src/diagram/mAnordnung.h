#pragma once

#include "diagram/mPfadGeometrie.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Laying out an automaton: a plain table of states and edges in, a centre for every state out.
// Graphviz's layout library does the work (the `dot` engine, left to right, and `neato` for
// large automata); no other unit includes its headers.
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

// The ways of laying out: dot with its whole search for few crossings, dot with a bounded search,
// neato's spring model turned so that the start state lies left of the centre, and, for the
// largest, a grid filled column by column from the start state on without Graphviz.
enum class TAnordnungsVerfahren { dot, dotBegrenzt, neato, raster };

// The way ordneAn takes for the automaton, by its number of states and connections.
TAnordnungsVerfahren waehleVerfahren(const TAnordnungsAufgabe& aufgabe);

// The graph that ordneAn hands to Graphviz, as a DOT text with every attribute, and the name of
// the layout engine it runs on it (as for `dot -K`): Graphviz's own programs lay out the same.
// For the grid, the graph that neato would be given.
struct TAnordnungsGraph {
    std::string dot;
    std::string verfahren;
};
TAnordnungsGraph gibAnordnungsGraph(const TAnordnungsAufgabe& aufgabe);
