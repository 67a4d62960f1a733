/*
 * Decides whether two automata behave alike, and finds a shortest counterexample if they do not.
 * vergleiche first makes nondeterministic tables deterministic, then builds both transition tables
 * over one shared alphabet. It then walks breadth first over pairs of states, with the node list
 * as the queue. TGesehenePaare makes sure each pair is expanded once. Each node keeps its
 * predecessor and symbol, so the word can be rebuilt when a difference appears.
 */
#include "algorithms/mVergleich.h"

#include "algorithms/mTUebergangsTafel.h"
#include "algorithms/mTeilmengenKonstruktion.h"

#include <algorithm>
#include <unordered_set>

namespace {

// The pairs seen so far: a flag per pair while there are not too many, a hash set beyond.
class TGesehenePaare {
public:
    TGesehenePaare(std::uint32_t na, std::uint32_t nb) : nb(nb) {
        const std::uint64_t alle = std::uint64_t(na) * nb;
        // At most 2^24 = 16,777,216 pairs use one flag byte each. For example, 3000 × 3000 =
        // 9,000,000 pairs use flags, but 5000 × 5000 = 25,000,000 pairs fall back to the hash set.
        if (alle <= dichteGrenze)
            flaggen.assign(alle, 0);
    }

    // Marks the pair; false when it was marked before.
    bool merke(std::uint32_t p, std::uint32_t q) {
        // p × nb + q is unique for every q below nb; for example, with nb = 10 the pair (3, 7)
        // gets key 37.
        const std::uint64_t schluessel = std::uint64_t(p) * nb + q;
        if (!flaggen.empty()) {
            if (flaggen[schluessel])
                return false;
            flaggen[schluessel] = 1;
            return true;
        }
        return menge.insert(schluessel).second;
    }

private:
    static constexpr std::uint64_t dichteGrenze = std::uint64_t(1) << 24;
    std::uint64_t nb;
    std::vector<char> flaggen;
    std::unordered_set<std::uint64_t> menge;
};

// A node is a pair of states, the index of the node it was reached from, and the symbol used to
// reach it. The root's last two fields are never read.
struct TKnoten {
    std::uint32_t p;
    std::uint32_t q;
    std::uint32_t vorgaenger;
    std::uint32_t symbol;
};

} // namespace

std::vector<std::string> gibVergleichsAlphabet(const TAutomatenTabelle& a, const TAutomatenTabelle& b) {
    std::vector<std::string> alphabet;
    std::unordered_set<std::string> gesehen;
    for (const TAutomatenTabelle* t : {&a, &b})
        for (const std::string& eingabe : t->alphabet)
            if (gesehen.insert(eingabe).second)
                alphabet.push_back(eingabe);
    return alphabet;
}

TVergleichsErgebnis vergleiche(const TAutomatenTabelle& a, const TAutomatenTabelle& b) {
    // Each nondeterministic table becomes an EDEA, so the recursive call compares two
    // deterministic tables and does not recurse further.
    if (a.nea || b.nea)
        return vergleiche(a.nea ? gibDeterministisch(a) : a, b.nea ? gibDeterministisch(b) : b);
    const std::vector<std::string> alphabet = gibVergleichsAlphabet(a, b);
    TAusgabenVerzeichnis ausgaben;
    // Both tables are built over the same alphabet, so symbol index s means the same input in
    // each.
    const TUebergangsTafel ta(a, alphabet, ausgaben);
    const TUebergangsTafel tb(b, alphabet, ausgaben);
    // The kind is taken from a alone; the declaration requires both tables to be of the same kind.
    const bool edea = a.edea;
    const auto k = static_cast<std::uint32_t>(alphabet.size());

    TVergleichsErgebnis ergebnis;
    std::vector<TKnoten> knoten;
    // Collects the failing symbol, then walks predecessors back to the root and reverses the list.
    // For example, a failure with symbol 1 at node 3 gives [1, 2, 0]; here node 3 was reached by
    // symbol 2 from node 1, and node 1 by 0 from the root, so the word is 0 2 1.
    auto gegenbeispiel = [&](std::uint32_t bis, std::uint32_t letztes) {
        std::vector<std::uint32_t> symbole{letztes};
        for (std::uint32_t i = bis; i != 0; i = knoten[i].vorgaenger)
            symbole.push_back(knoten[i].symbol);
        std::reverse(symbole.begin(), symbole.end());
        ergebnis.gleichwertig = false;
        for (const std::uint32_t s : symbole)
            ergebnis.gegenbeispiel.push_back(alphabet[s]);
    };

    // The start pair is never checked inside the loop, so it is tested here. If acceptance
    // differs, the empty word is the counterexample.
    if (edea && ta.istAkzeptiert(ta.gibStart()) != tb.istAkzeptiert(tb.gibStart())) {
        ergebnis.gleichwertig = false;
        return ergebnis;
    }
    TGesehenePaare gesehen(ta.gibAnzahl(), tb.gibAnzahl());
    gesehen.merke(ta.gibStart(), tb.gibStart());
    knoten.push_back({ta.gibStart(), tb.gibStart(), 0, 0});
    // The queue is the node list itself: nodes are taken in the order they were found, so the
    // words grow by length, and within a length in the alphabet's order.
    for (std::uint32_t i = 0; i < knoten.size(); ++i) {
        const std::uint32_t p = knoten[i].p;
        const std::uint32_t q = knoten[i].q;
        for (std::uint32_t s = 0; s < k; ++s) {
            // For a DEA the outputs on the edge are compared before moving, so the failing symbol
            // is the word's last.
            if (!edea && ta.ausgabe(p, s) != tb.ausgabe(q, s)) {
                gegenbeispiel(i, s);
                return ergebnis;
            }
            const std::uint32_t p2 = ta.folge(p, s);
            const std::uint32_t q2 = tb.folge(q, s);
            // A pair seen before has already been checked and queued, so it is skipped.
            if (!gesehen.merke(p2, q2))
                continue;
            // Acceptance is tested once per new pair, when it is first marked.
            if (edea && ta.istAkzeptiert(p2) != tb.istAkzeptiert(q2)) {
                gegenbeispiel(i, s);
                return ergebnis;
            }
            knoten.push_back({p2, q2, i, s});
        }
    }
    return ergebnis;
}
