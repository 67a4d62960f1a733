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
    std::size_t endzustand = 0;
    std::string endzustandsName;
    bool akzeptiert = false;
    // The first symbol (by its place in the word) for which the state had no entry, while no
    // error state was switched on: the runner stayed where it was, the symbol was not read.
    std::optional<std::size_t> ohneUebergang;
};

// A table turned into the states and the runner the window runs: one `TZustand` per state with
// its entries added in the table's order, the error state "F" given to the runner when it is
// switched on. Every run goes through `TDEA`, so its answers are the window's answers.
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
};
