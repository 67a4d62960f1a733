/*
 * Builds the ε-NEA of an expression tree by recursion: TThompson::baue makes, for each node, a
 * fragment with one start and one end state, joining the fragments of the parts by ε entries.
 * baueThompsonAutomat then marks the whole fragment's start and end. States are added only through
 * zustand, so their numbers and names follow the order of the recursion.
 */
#include "languages/mThompsonKonstruktion.h"

#include <utility>

namespace {

using Art = TAusdruck::Art;

class TThompson {
public:
    TAutomatenTabelle tabelle;

    TThompson() { tabelle.edea = tabelle.nea = true; }

    // Builds the fragment of `a`: its start and end state.
    std::pair<std::size_t, std::size_t> baue(const TAusdruck& a) {
        switch (a.art) {
        case Art::LeereSprache: {
            const std::size_t s = zustand();
            return {s, zustand()};
        }
        case Art::LeeresWort:
        case Art::Symbol: {
            const std::size_t s = zustand();
            const std::size_t e = zustand();
            tabelle.fuegeEintragHinzu(s, a.symbol, e, "");
            return {s, e};
        }
        case Art::Verkettung: {
            // A concatenation needs at least one part (front()) and makes no states of its own;
            // the fragment runs from the first part's start to the last part's end.
            const auto [s, ersteEnde] = baue(a.teile.front());
            std::size_t e = ersteEnde;
            for (std::size_t i = 1; i < a.teile.size(); ++i) {
                const auto [ts, te] = baue(a.teile[i]);
                epsilon(e, ts);
                e = te;
            }
            return {s, e};
        }
        case Art::Alternative: {
            // s is made before the branches and e after them, so a|b alone gives s=q0, q1 and q2
            // for a, q3 and q4 for b, and e=q5.
            const std::size_t s = zustand();
            std::vector<std::size_t> enden;
            for (const TAusdruck& t : a.teile) {
                const auto [ts, te] = baue(t);
                epsilon(s, ts);
                enden.push_back(te);
            }
            const std::size_t e = zustand();
            for (const std::size_t te : enden)
                epsilon(te, e);
            return {s, e};
        }
        case Art::Stern:
        case Art::Plus:
        case Art::Option: {
            // For a* alone the states are s=q0, the part's q1 and q2, and e=q3; Plus drops s -ε->
            // e, so the part is passed at least once, and Option drops te -ε-> ts, so it is passed
            // at most once.
            const std::size_t s = zustand();
            const auto [ts, te] = baue(a.teile.front());
            const std::size_t e = zustand();
            epsilon(s, ts);
            if (a.art != Art::Plus)
                epsilon(s, e);
            if (a.art != Art::Option)
                epsilon(te, ts);
            epsilon(te, e);
            return {s, e};
        }
        }
        return {0, 0};
    }

private:
    std::size_t zustand() {
        std::string name = "q";
        // The name uses the count before adding, so the first state is q0 and the fourth q3.
        name += std::to_string(tabelle.gibAnzahl());
        return tabelle.fuegeZustandHinzu(std::move(name), false);
    }
    void epsilon(std::size_t von, std::size_t nach) { tabelle.fuegeEintragHinzu(von, "", nach, ""); }
};

} // namespace

TAutomatenTabelle baueThompsonAutomat(const TAusdruck& ausdruck) {
    TThompson thompson;
    const auto [s, e] = thompson.baue(ausdruck);
    TAutomatenTabelle& t = thompson.tabelle;
    t.start = s;
    t.akzeptiert[e] = true;
    t.bildeAlphabetAusEintraegen();
    // t refers to a member of the local thompson, so without the move the table would be copied on
    // return.
    return std::move(t);
}
