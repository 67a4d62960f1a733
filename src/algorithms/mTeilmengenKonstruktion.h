#pragma once

#include "algorithms/mTAutomatenTabelle.h"
#include "algorithms/mTMengenLauf.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// One row of the construction: a subset of the nondeterministic automaton's states, for each
// input the row of the subset it goes to, and whether it accepts.
struct TTeilmengenZeile {
    TZustandsMenge menge;
    std::vector<std::size_t> ziele;
    bool akzeptiert = false;
    // The deterministic automaton's state for this subset; none for the empty set, which is its
    // error state.
    std::optional<std::size_t> zustand;
};

// The deterministic automaton built from a nondeterministic one, and the construction that
// led to it, row by row in the order in which the subsets were found (breadth first from the
// start set, the inputs in their order).
struct TTeilmengenKonstruktion {
    // An EDEA: the non-empty subsets that were reached, in the rows' order, each named by its
    // set ("{q0,q1}": the states' names in the table's order, separated by ","; a name that is
    // already taken gets a "'" more); the start set first; an entry for every input whose
    // subset is not empty; the error state switched on exactly when the empty set was reached.
    TAutomatenTabelle dea;
    // The inputs: the columns of the rows.
    std::vector<std::string> eingaben;
    // The nondeterministic automaton's state names, by index.
    std::vector<std::string> neaNamen;
    std::vector<TTeilmengenZeile> zeilen;

    // The name of a row's subset: the deterministic state's name, or, for the empty set, the
    // given text.
    std::string gibName(std::size_t zeile, const std::string& leereMenge) const;
};

// The construction stopped at a limit; the message (German, Windows-1252) names it.
class ETeilmengenGrenze : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bounds beside the number of subsets, so that memory stays bounded for any table: the
// subsets together hold this many states at most, and the table has at most this many fields
// (subsets times inputs), and the names of the states are at most this long together.
constexpr std::size_t maxTeilmengenUmfang = 5000000;
constexpr std::size_t maxTeilmengenFelder = 4000000;
constexpr std::size_t maxTeilmengenNamensUmfang = 64000000;

// The subset construction of a nondeterministic table (`nea`). Without a start state there is
// nothing to construct: the result has no rows and an automaton without states. Throws
// ETeilmengenGrenze when more than `maxZustaende` subsets arise (the empty set counts), when
// the subsets together hold more than maxTeilmengenUmfang states, or when the table gets more
// than maxTeilmengenFelder fields or longer names than maxTeilmengenNamensUmfang.
TTeilmengenKonstruktion konstruiereTeilmengen(const TAutomatenTabelle& nea, std::size_t maxZustaende = 100000);

// A deterministic table that answers every word as the given one does, also a word with inputs
// outside its alphabet: a nondeterministic table through the construction, with the error
// state switched on (an input without an entry ends every path); any other table as it is.
TAutomatenTabelle gibDeterministisch(const TAutomatenTabelle& tabelle, std::size_t maxZustaende = 100000);
