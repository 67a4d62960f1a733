#pragma once

// For the tests of nondeterministic automata: a runner of a few lines (sets of states, the
// entries looked at one by one), every word up to a length, and random automata.
#include "algorithms/mTAutomatenTabelle.h"

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace neahilfen {

using Wort = std::vector<std::string>;
using Menge = std::set<std::size_t>;

// --- the runner of reference: sets of states, entries looked at one by one -------------------

inline Menge huelle(const TAutomatenTabelle& t, Menge m) {
    for (bool neu = true; neu;) {
        neu = false;
        for (const TTabellenEintrag& e : t.eintraege)
            if (e.eingabe.empty() && m.count(e.von) != 0 && m.insert(e.nach).second)
                neu = true;
    }
    return m;
}

inline Menge schritt(const TAutomatenTabelle& t, const Menge& m, const std::string& a) {
    Menge r;
    for (const TTabellenEintrag& e : t.eintraege)
        if (e.eingabe == a && m.count(e.von) != 0)
            r.insert(e.nach);
    return huelle(t, r);
}

inline Menge lauf(const TAutomatenTabelle& t, const Wort& w) {
    Menge m = huelle(t, {*t.start});
    for (const std::string& a : w)
        m = schritt(t, m, a);
    return m;
}

inline bool akzeptiert(const TAutomatenTabelle& t, const Menge& m) {
    for (const std::size_t q : m)
        if (t.akzeptiert[q])
            return true;
    return false;
}

// -------------------------------------------------------------------------------------------------

inline std::vector<Wort> alleWoerter(const std::vector<std::string>& alphabet, std::size_t laenge) {
    std::vector<Wort> woerter{Wort{}};
    std::size_t anfang = 0;
    for (std::size_t l = 1; l <= laenge; ++l) {
        const std::size_t ende = woerter.size();
        for (std::size_t i = anfang; i < ende; ++i)
            for (const std::string& s : alphabet) {
                Wort w = woerter[i];
                w.push_back(s);
                woerter.push_back(std::move(w));
            }
        anfang = ende;
    }
    return woerter;
}

// The sets of the words of alleWoerter (alphabet, laenge), in its order, each found from the
// set of the word without its last symbol.
inline std::vector<Menge> alleMengen(const TAutomatenTabelle& t, const std::vector<std::string>& alphabet,
                                     std::size_t laenge) {
    std::vector<Menge> mengen{huelle(t, {*t.start})};
    std::size_t anfang = 0;
    for (std::size_t l = 1; l <= laenge; ++l) {
        const std::size_t ende = mengen.size();
        for (std::size_t i = anfang; i < ende; ++i)
            for (const std::string& s : alphabet)
                mengen.push_back(schritt(t, mengen[i], s));
        anfang = ende;
    }
    return mengen;
}

// Up to `hoechstens` states, up to three inputs, entries for the empty word, twice the same
// entry now and then, the entries in random order.
inline TAutomatenTabelle zufallsNea(std::mt19937& zufall, std::size_t hoechstens) {
    auto zahl = [&](std::size_t bis) { return std::uniform_int_distribution<std::size_t>(0, bis - 1)(zufall); };
    const std::vector<std::string> symbole{"a", "b", "cd"};
    TAutomatenTabelle t;
    t.edea = true;
    t.nea = true;
    const std::size_t n = 1 + zahl(hoechstens);
    for (std::size_t q = 0; q < n; ++q)
        t.fuegeZustandHinzu("q" + std::to_string(q), zahl(3) == 0);
    const std::size_t k = 1 + zahl(3);
    for (std::size_t q = 0; q < n; ++q) {
        for (std::size_t a = 0; a < k; ++a)
            for (std::size_t j = zahl(4); j > 0; --j)
                t.fuegeEintragHinzu(q, symbole[a], zahl(n), "");
        if (zahl(3) == 0)
            t.fuegeEintragHinzu(q, "", zahl(n), "");
        if (zahl(8) == 0)
            t.eintraege.push_back(t.eintraege.empty() ? TTabellenEintrag{q, "", q, ""} : t.eintraege.back());
    }
    std::shuffle(t.eintraege.begin(), t.eintraege.end(), zufall);
    t.bildeAlphabetAusEintraegen();
    // Now and then an input the entries do not have: its column leads to the empty set.
    if (zahl(6) == 0)
        t.alphabet.push_back("z");
    t.start = zahl(n);
    return t;
}

} // namespace neahilfen
