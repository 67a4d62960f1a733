#pragma once

#include "algorithms/mTAutomatenTabelle.h"

#include <cstddef>
#include <string>
#include <vector>

// What a check of an automaton finds.
struct TBefund {
    enum class Art {
        KeinStartzustand,      // no start state: the automaton cannot run
        Unerreichbar,          // the start state cannot reach `zustand`
        FehlendeEingabe,       // `zustand` has no entry for `eingabe`
        ToterEintrag,          // the entry `eintrag` of `zustand` never fires
        KeinAkzeptierenErreichbar, // (EDEA) no accepting state can be reached from `zustand`
        Nichtdeterministisch,  // (NEA) `zustand` has several entries for `eingabe`, or entries for
                               // the empty word when `eingabe` is empty: information, no fault
    };
    Art art = Art::KeinStartzustand;
    std::size_t zustand = 0;
    std::string eingabe;
    std::size_t eintrag = 0;
    // FehlendeEingabe: true when the input leads to the error state, false when the automaton stays.
    bool fuehrtInFehlerZustand = false;

    // The finding in German (Windows-1252), naming states and inputs of the table.
    std::string gibText(const TAutomatenTabelle& tabelle) const;
    // A short German name of the kind ("fehlende Eingabe").
    std::string gibArtText() const;
    // Whether the finding only informs (nondeterminism), rather than pointing at a fault.
    bool istHinweis() const { return art == Art::Nichtdeterministisch; }
};

// Every finding, in this order: no start state; unreachable states; per state in the table's
// order, its missing inputs (in the alphabet's order) and its entries that never fire; states
// that cannot reach acceptance (EDEA only).
//
// A nondeterministic table misses no input and has no entry that never fires: a path without
// an entry ends, every entry is taken. Per state it names instead, as information, the inputs
// with several targets (in the alphabet's order) and then the entries for the empty word. Its
// states are reachable, and reach acceptance, along every entry, those for the empty word
// included.
std::vector<TBefund> pruefeAutomat(const TAutomatenTabelle& tabelle);
