#pragma once

#include "algorithms/mTAutomatenTabelle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Output texts by number, shared by the tables of the automata compared; 0 is the empty text.
class TAusgabenVerzeichnis {
public:
    TAusgabenVerzeichnis();
    std::uint32_t nummer(const std::string& ausgabe);
    const std::string& text(std::uint32_t nummer) const { return texte[nummer]; }

private:
    std::unordered_map<std::string, std::uint32_t> nummern;
    std::vector<std::string> texte;
};

// A table made complete for the algorithms, over a given alphabet: states 0 to n-1 are the
// table's, the state n is the error state when it is switched on. Every state has one successor
// and one output per symbol, as the runner moves: the first entry for an input fires; without
// one the runner goes to the error state (when on) or stays, with the empty output.
class TUebergangsTafel {
public:
    // `alphabet` must hold every input of the table.
    TUebergangsTafel(const TAutomatenTabelle& tabelle, const std::vector<std::string>& alphabet,
                     TAusgabenVerzeichnis& ausgaben);

    std::uint32_t gibAnzahl() const { return anzahl; }
    std::uint32_t gibSymbolAnzahl() const { return symbole; }
    std::uint32_t folge(std::uint32_t zustand, std::uint32_t symbol) const { return folgen[std::size_t(zustand) * symbole + symbol]; }
    std::uint32_t ausgabe(std::uint32_t zustand, std::uint32_t symbol) const {
        return ausgabeNummern[std::size_t(zustand) * symbole + symbol];
    }
    // The index of the entry that fires, or -1 when there is none.
    std::int64_t eintrag(std::uint32_t zustand, std::uint32_t symbol) const {
        return eintraege[std::size_t(zustand) * symbole + symbol];
    }
    bool istAkzeptiert(std::uint32_t zustand) const { return akzeptiert[zustand] != 0; }
    std::uint32_t gibStart() const { return start; }
    bool hatFehlerZustand() const { return fehlerZustand.has_value(); }
    std::uint32_t gibFehlerZustand() const { return *fehlerZustand; }
    // The entries that never fire: a state has an earlier entry for the same input.
    const std::vector<std::size_t>& gibToteEintraege() const { return toteEintraege; }
    // The states reachable from the start state, as a flag per state.
    std::vector<char> gibErreichbare() const;

private:
    std::uint32_t anzahl = 0;
    std::uint32_t symbole = 0;
    std::vector<std::uint32_t> folgen;
    std::vector<std::uint32_t> ausgabeNummern;
    std::vector<std::int64_t> eintraege;
    std::vector<char> akzeptiert;
    std::uint32_t start = 0;
    std::optional<std::uint32_t> fehlerZustand;
    std::vector<std::size_t> toteEintraege;
};
