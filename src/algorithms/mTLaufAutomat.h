#pragma once

#include "algorithms/mTAutomatenTabelle.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

class TDEA;
class TZustand;

// The answer of one run: every step's output, the final state and whether it accepts.
struct TLaufErgebnis {
    std::vector<std::string> ausgaben;
    // Index of the final state in the table; the table's state count stands for the error state.
    // A nondeterministic run: the first state of the final set, the state count when it is empty.
    std::size_t endzustand = 0;
    // A nondeterministic run: the final set's name ("{q0,q1}").
    std::string endzustandsName;
    bool akzeptiert = false;
    // The first symbol (by its place in the word) for which the state had no entry, while no
    // error state was switched on: the runner stayed where it was, the symbol was not read.
    // Never in a nondeterministic run, where such a symbol ends the paths it meets.
    std::optional<std::size_t> ohneUebergang;
    // A nondeterministic run: the final set (state indices, ascending), and its states' names
    // sorted.
    bool nea = false;
    std::vector<std::size_t> endmenge;
    std::vector<std::string> endzustaende;
};

// A table turned into the states and the runner the window runs: one `TZustand` per state with
// its entries added in the table's order, the error state "F" given to the runner when it is
// switched on. Every run goes through `TDEA`, so its answers are the window's answers; a
// nondeterministic table runs on sets of states (`TMengenLauf`), as the window runs it, and
// gives an empty output per step.
class TLaufAutomat {
public:
    // The table must have a start state; it is not kept.
    explicit TLaufAutomat(const TAutomatenTabelle& tabelle);
    ~TLaufAutomat();

    TLaufAutomat(const TLaufAutomat&) = delete;
    TLaufAutomat& operator=(const TLaufAutomat&) = delete;

    // Runs the symbols from the start state.
    TLaufErgebnis lauf(const std::vector<std::string>& symbole);

private:
    std::vector<std::unique_ptr<TZustand>> zustaende;
    std::unique_ptr<TZustand> fehlerZustand;
    std::unique_ptr<TDEA> automat;
    std::unordered_map<const TZustand*, std::size_t> indexVon;
    // The run of a nondeterministic table.
    struct TNeaLauf;
    std::unique_ptr<TNeaLauf> neaLauf;
};
