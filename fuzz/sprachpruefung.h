/*
 * Compares the languages of two NEAs by running both on the same short words side by side.
 * TMengenLauf splits a table's entries once into per-state lists of empty-input and symbol
 * entries, and represents a run as one flag per state, closed under the empty-input entries after
 * the start and after every step. pruefeGleicheSprache walks every word up to length 4
 * depth-first, carrying one such set per automaton. It aborts at the first word that one automaton
 * accepts and the other does not.
 */
#pragma once

#include "algorithms/mTAutomatenTabelle.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// A runner over sets of states of its own, for the fuzz targets: a flag per state, the
// ε-closure after every step.
class TMengenLauf {
public:
    // The runner holds a reference to the table and pointers into its entries, so the table must
    // outlive the runner and stay unchanged while it runs.
    explicit TMengenLauf(const TAutomatenTabelle& t) : t(t), epsilon(t.gibAnzahl()), folgen(t.gibAnzahl()) {
        for (const TTabellenEintrag& e : t.eintraege)
            (e.eingabe.empty() ? epsilon[e.von] : folgen[e.von]).push_back(&e);
    }
    std::vector<char> anfang() const {
        std::vector<char> menge(t.gibAnzahl(), 0);
        // Without a start state the set stays empty, so every word is rejected.
        if (t.start)
            menge[*t.start] = 1;
        return huelle(std::move(menge));
    }
    std::vector<char> schritt(const std::vector<char>& menge, const std::string& symbol) const {
        std::vector<char> weiter(t.gibAnzahl(), 0);
        // Only entries whose input equals the symbol exactly move a state. A symbol that no entry
        // carries gives the empty set, which stays empty for every later step.
        for (std::size_t q = 0; q < menge.size(); ++q)
            if (menge[q])
                for (const TTabellenEintrag* e : folgen[q])
                    if (e->eingabe == symbol)
                        weiter[e->nach] = 1;
        return huelle(std::move(weiter));
    }
    bool akzeptiert(const std::vector<char>& menge) const {
        for (std::size_t q = 0; q < menge.size(); ++q)
            if (menge[q] && t.akzeptiert[q])
                return true;
        return false;
    }

private:
    const TAutomatenTabelle& t;
    std::vector<std::vector<const TTabellenEintrag*>> epsilon;
    std::vector<std::vector<const TTabellenEintrag*>> folgen;

    // A state is pushed only when its flag is first set, so each state is expanded at most once
    // and the closure ends even on cycles of empty-input entries.
    std::vector<char> huelle(std::vector<char> menge) const {
        std::vector<std::size_t> offen;
        for (std::size_t q = 0; q < menge.size(); ++q)
            if (menge[q])
                offen.push_back(q);
        while (!offen.empty()) {
            const std::size_t q = offen.back();
            offen.pop_back();
            for (const TTabellenEintrag* e : epsilon[q])
                if (!menge[e->nach]) {
                    menge[e->nach] = 1;
                    offen.push_back(e->nach);
                }
        }
        return menge;
    }
};

// Aborts unless two NEAs accept the same words up to length 4 over the first three symbols of
// the first one and a symbol of neither.
inline void pruefeGleicheSprache(const TAutomatenTabelle& a, const TAutomatenTabelle& b) {
    // Example: an alphabet of a, b, c and d gives a, b and c plus the foreign symbol, 4 symbols in
    // all, so 1+4+16+64+256 = 341 words are checked.
    std::vector<std::string> symbole(a.alphabet.begin(), a.alphabet.begin() + std::min<std::ptrdiff_t>(3, std::ptrdiff_t(a.alphabet.size())));
    // The foreign symbol grows by one \x01 until neither alphabet holds it. Both automata must
    // then treat an input outside their alphabets alike.
    std::string fremd = "\x01";
    while (std::find(a.alphabet.begin(), a.alphabet.end(), fremd) != a.alphabet.end() ||
           std::find(b.alphabet.begin(), b.alphabet.end(), fremd) != b.alphabet.end())
        fremd += '\x01';
    symbole.push_back(fremd);

    const TMengenLauf la(a);
    const TMengenLauf lb(b);
    struct TStand {
        std::vector<char> a, b;
        std::size_t laenge;
    };
    std::vector<TStand> offen{{la.anfang(), lb.anfang(), 0}};
    while (!offen.empty()) {
        TStand s = std::move(offen.back());
        offen.pop_back();
        // The check runs for every word, the empty word at length 0 included, before that word is
        // extended.
        if (la.akzeptiert(s.a) != lb.akzeptiert(s.b))
            std::abort();
        if (s.laenge == 4)
            continue;
        for (const std::string& symbol : symbole)
            offen.push_back({la.schritt(s.a, symbol), lb.schritt(s.b, symbol), s.laenge + 1});
    }
}
