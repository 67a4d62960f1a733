#pragma once

#include "algorithms/mTAutomatenTabelle.h"
#include "languages/mTAusdruck.h"

#include <cstddef>
#include <vector>

// What `bestimmeAusdruck` is told: the order in which the states go (indices of the table;
// states that play no part are skipped; empty: the order chosen below), and how long a part may
// grow (in characters as `schreibeAusdruck` writes it).
struct TEliminationsVorgaben {
    std::vector<std::size_t> reihenfolge;
    std::size_t hoechsteLaenge = 1000000;
};

// An expression for the language of a recogniser (an EDEA as the window runs it, with the error
// state and with staying on a missing input; or an NEA, with ε entries), by eliminating states:
// a new start and a new end are joined to the automaton by ε; the states that the start cannot
// reach or from which no accepting state can be reached are dropped; every other state goes in
// turn, each pair of a predecessor p and a successor s of the state q getting
//   R(p,s) | R(p,q) R(q,q)* R(q,s),
// built through the simplifying operations of mAusdruckVereinfachung. The expression between
// the new start and end remains; ∅ when no word is accepted.
//
// The order: at each step the state of the least weight goes (the heuristic of Delgado and
// Morais): the lengths of its incoming parts times (successors - 1), of its outgoing parts times
// (predecessors - 1), and of its loop times (predecessors * successors - 1), the loop itself not
// counted among them; that is about how much longer the expression grows by its going. On a tie
// the state first in the table goes.
//
// Throws ESprachFehler when a part would grow longer than `hoechsteLaenge` or deeper than
// `hoechsteAusdrucksTiefe`. The table must be a recogniser with a start state (without one the
// answer is ∅).
TAusdruck bestimmeAusdruck(const TAutomatenTabelle& tabelle, const TEliminationsVorgaben& vorgaben = {});

// The graph that both elimination and grammars start from: the states of a recogniser with
// their edges (each symbol an edge of its own; the empty text is ε in an NEA), in a fixed order:
// per state, the table's entries (NEA) or the alphabet (EDEA, the error state last as the
// table's state count).
struct TErkennerGraph {
    struct TKante {
        std::size_t von;
        std::string symbol; // Windows-1252; empty: ε
        std::size_t nach;
    };
    std::size_t anzahl = 0;
    std::size_t start = 0;
    std::vector<bool> akzeptiert;
    std::vector<TKante> kanten;
    // The states the start reaches and from which an accepting state can be reached.
    std::vector<bool> gibNuetzliche() const;
};
TErkennerGraph gibErkennerGraph(const TAutomatenTabelle& tabelle);
