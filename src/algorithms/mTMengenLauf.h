#pragma once

#include "algorithms/mTAutomatenTabelle.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// A set of states of a table: state indices, ascending, each once.
using TZustandsMenge = std::vector<std::size_t>;

// The name of a set of states: "{q0,q1}", the names in the table's order, separated by ",";
// "{}" for the empty set.
std::string gibMengenName(const std::vector<std::string>& namen, const TZustandsMenge& menge);

// Runs a nondeterministic table on sets of states. A set always holds its ε-closure: every
// state reached from one of its states by entries for the empty word. One step takes each
// state of the set along every entry for the input, then closes the result; an input without
// an entry (also one the table does not know) ends that path, and the set may become empty,
// which it then stays. The empty word as an input is no step: a set holds its closure already,
// so it stays as it is. A set accepts when it holds an accepting state.
//
// The table is not kept. Entries for inputs appear in any order; an entry given twice counts
// once. Questions on sets and a run of its own may be mixed; neither is safe for threads.
class TMengenLauf {
public:
    explicit TMengenLauf(const TAutomatenTabelle& nea);

    // --- sets ------------------------------------------------------------------------------------
    // The set with every state reachable by entries for the empty word.
    TZustandsMenge gibHuelle(const TZustandsMenge& menge) const;
    // The closure of the start state; empty when the table has none.
    TZustandsMenge gibStartMenge() const;
    // The set after one input: the entries for it from every state of `menge`, then closed.
    TZustandsMenge gibFolgeMenge(const TZustandsMenge& menge, const std::string& eingabe) const;
    bool istAkzeptierend(const TZustandsMenge& menge) const;

    // --- a run ---------------------------------------------------------------------------------
    // The current set becomes the start set.
    void setzeZurueck();
    void verarbeiteEingabe(const std::string& eingabe);
    // The current set, ascending.
    TZustandsMenge gibAktuelleMenge() const;
    std::size_t gibAktuelleAnzahl() const { return aktuell.size(); }
    bool istInAkzeptierenderMenge() const { return akzeptierendeAktuell > 0; }

    // --- by number, for the subset construction ------------------------------------------------
    std::size_t gibZustandsAnzahl() const { return akzeptiert.size(); }
    bool istAkzeptiert(std::uint32_t zustand) const { return akzeptiert[zustand] != 0; }
    // The inputs by number: the table's alphabet in its order, then any input of an entry that
    // the alphabet lacks, in the entries' order. Never the empty word.
    const std::vector<std::string>& gibEingaben() const { return eingaben; }
    // The set reached from the states [von, bis) with input number `symbol` (the closure
    // included) into `ziel`, in the order found, each state once.
    void folge(const std::uint32_t* von, const std::uint32_t* bis, std::uint32_t symbol,
               std::vector<std::uint32_t>& ziel) const;
    // Adds the closure of the states in `menge` to it, in the order found; `menge` holds each
    // state once.
    void schliesse(std::vector<std::uint32_t>& menge) const;

private:
    // Begins a new marking: no state is marked afterwards.
    void neueRunde() const;
    // Adds every state reachable by the empty word from `menge[ab..]` to `menge`; every state of
    // `menge` is marked in this round.
    void schliesseAb(std::vector<std::uint32_t>& menge, std::size_t ab) const;
    std::uint32_t zaehleAkzeptierende(const std::vector<std::uint32_t>& menge) const;

    std::vector<char> akzeptiert;
    std::vector<std::string> eingaben;
    std::unordered_map<std::string, std::uint32_t> symbolNummer;
    // The entries of state q for inputs stand in [anfang[q], anfang[q+1]) of `symbol` and `ziel`,
    // by input number, then target; those for the empty word in [leerAnfang[q], leerAnfang[q+1])
    // of `leerZiel`.
    std::vector<std::uint32_t> anfang;
    std::vector<std::uint32_t> symbol;
    std::vector<std::uint32_t> ziel;
    std::vector<std::uint32_t> leerAnfang;
    std::vector<std::uint32_t> leerZiel;
    bool hatStart = false;
    std::uint32_t start = 0;

    // Marks of the states: equal to `runde` when marked in the current round.
    mutable std::vector<std::uint32_t> marke;
    mutable std::uint32_t runde = 0;

    std::vector<std::uint32_t> aktuell;
    std::vector<std::uint32_t> naechste;
    std::uint32_t akzeptierendeAktuell = 0;
};
