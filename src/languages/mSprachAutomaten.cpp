#include "languages/mSprachAutomaten.h"

#include "algorithms/mMinimierung.h"
#include "algorithms/mTeilmengenKonstruktion.h"
#include "languages/mAusdruckLeser.h"
#include "languages/mTGrammatik.h"
#include "languages/mThompsonKonstruktion.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

TAutomatenTabelle gibMinimalenErkenner(const TAutomatenTabelle& erkenner) {
    // Through the deterministic table that refuses inputs outside the alphabet as the NEA does.
    const TAutomatenTabelle minimal = minimiere(gibDeterministisch(erkenner));
    const std::size_t n = minimal.gibAnzahl();
    if (!minimal.start)
        return minimal;

    // The new number of each state, breadth first from the start over the entries in the
    // alphabet's order.
    std::vector<std::vector<const TTabellenEintrag*>> ausgehend(n);
    for (const TTabellenEintrag& e : minimal.eintraege)
        ausgehend[e.von].push_back(&e);
    auto rangVon = [&](const std::string& eingabe) {
        return std::size_t(std::find(minimal.alphabet.begin(), minimal.alphabet.end(), eingabe) -
                           minimal.alphabet.begin());
    };
    for (auto& liste : ausgehend)
        std::stable_sort(liste.begin(), liste.end(), [&](const TTabellenEintrag* a, const TTabellenEintrag* b) {
            return rangVon(a->eingabe) < rangVon(b->eingabe);
        });
    constexpr std::size_t keiner = static_cast<std::size_t>(-1);
    std::vector<std::size_t> neu(n, keiner);
    std::vector<std::size_t> reihe{*minimal.start};
    neu[*minimal.start] = 0;
    for (std::size_t i = 0; i < reihe.size(); ++i)
        for (const TTabellenEintrag* e : ausgehend[reihe[i]])
            if (neu[e->nach] == keiner) {
                neu[e->nach] = reihe.size();
                reihe.push_back(e->nach);
            }
    // States the start does not reach (the minimal automaton has none) keep their order behind.
    for (std::size_t q = 0; q < n; ++q)
        if (neu[q] == keiner) {
            neu[q] = reihe.size();
            reihe.push_back(q);
        }

    TAutomatenTabelle t;
    t.edea = true;
    t.fehlerZustand = minimal.fehlerZustand;
    t.alphabet = minimal.alphabet;
    for (std::size_t i = 0; i < reihe.size(); ++i) {
        // In steps: GCC 12 warns wrongly about "q" + std::string.
        std::string name = "q";
        name += std::to_string(i);
        t.fuegeZustandHinzu(std::move(name), minimal.akzeptiert[reihe[i]]);
    }
    for (const std::size_t q : reihe)
        for (const TTabellenEintrag* e : ausgehend[q])
            t.fuegeEintragHinzu(neu[e->von], e->eingabe, neu[e->nach], "");
    t.start = 0;
    return t;
}

TAutomatenTabelle gibAusdrucksAutomat(std::string_view ausdruck, bool nea) {
    TAutomatenTabelle t = baueThompsonAutomat(leseAusdruck(ausdruck));
    return nea ? t : gibMinimalenErkenner(t);
}

TAutomatenTabelle gibGrammatikAutomat(std::string_view grammatik, bool nea) {
    TAutomatenTabelle t = baueGrammatikAutomat(leseGrammatik(grammatik));
    return nea ? t : gibMinimalenErkenner(t);
}
