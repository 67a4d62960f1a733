/*
 * Turns a recogniser table into a regular expression by state elimination. gibErkennerGraph brings
 * an NEA or EDEA table to one list of edges, and gibNuetzliche keeps the states lying on some path
 * from the start to an accepting state. bestimmeAusdruck loads those edges into TElimination,
 * whose parts between pairs of states grow as states are removed one by one. Each new part passes
 * through fuegeHinzu, where the length and depth limits are checked, and gewicht reads the stored
 * lengths to choose the next state.
 */
#include "languages/mZustandsElimination.h"

#include "algorithms/mTUebergangsTafel.h"
#include "languages/mAusdruckLeser.h"
#include "languages/mAusdruckSchrift.h"
#include "languages/mAusdruckVereinfachung.h"
#include "languages/mESprachFehler.h"

#include <limits>
#include <map>
#include <set>
#include <unordered_set>

TErkennerGraph gibErkennerGraph(const TAutomatenTabelle& tabelle) {
    TErkennerGraph g;
    // An NEA's entries are already edges; they are copied in table order, ε kept as the empty
    // input.
    if (tabelle.nea) {
        g.anzahl = tabelle.gibAnzahl();
        g.start = tabelle.start.value_or(0);
        g.akzeptiert = tabelle.akzeptiert;
        for (const TTabellenEintrag& e : tabelle.eintraege)
            g.kanten.push_back({e.von, e.eingabe, e.nach});
        return g;
    }
    // The alphabet is extended by every entry input it lacks, in order of first appearance, so the
    // transition table below covers each symbol used.
    std::vector<std::string> alphabet = tabelle.alphabet;
    std::unordered_set<std::string> bekannt(alphabet.begin(), alphabet.end());
    for (const TTabellenEintrag& e : tabelle.eintraege)
        if (bekannt.insert(e.eingabe).second)
            alphabet.push_back(e.eingabe);
    TAusgabenVerzeichnis ausgaben;
    const TUebergangsTafel tafel(tabelle, alphabet, ausgaben);
    g.anzahl = tafel.gibAnzahl();
    g.start = tafel.gibStart();
    // Every state gets one edge per symbol, making the graph complete: three states and two
    // symbols give six edges.
    for (std::uint32_t q = 0; q < tafel.gibAnzahl(); ++q) {
        g.akzeptiert.push_back(tafel.istAkzeptiert(q));
        for (std::uint32_t a = 0; a < tafel.gibSymbolAnzahl(); ++a)
            g.kanten.push_back({q, alphabet[a], tafel.folge(q, a)});
    }
    return g;
}

std::vector<bool> TErkennerGraph::gibNuetzliche() const {
    std::vector<std::vector<std::size_t>> vor(anzahl), nach(anzahl);
    for (const TKante& k : kanten) {
        nach[k.von].push_back(k.nach);
        vor[k.nach].push_back(k.von);
    }
    // Depth-first search from all of `offen` at once along `wege`; every seed counts as found.
    auto suche = [&](std::vector<std::size_t> offen, const std::vector<std::vector<std::size_t>>& wege) {
        std::vector<bool> gefunden(anzahl, false);
        for (const std::size_t q : offen)
            gefunden[q] = true;
        while (!offen.empty()) {
            const std::size_t q = offen.back();
            offen.pop_back();
            for (const std::size_t z : wege[q])
                if (!gefunden[z]) {
                    gefunden[z] = true;
                    offen.push_back(z);
                }
        }
        return gefunden;
    };
    std::vector<bool> nuetzlich(anzahl, false);
    if (anzahl == 0)
        return nuetzlich;
    // Forward search from the start finds the reachable states, and backward search along vor from
    // the accepting ones finds those that reach acceptance; a state is useful only when it is in
    // both.
    const std::vector<bool> erreicht = suche({start}, nach);
    std::vector<std::size_t> akzeptierende;
    for (std::size_t q = 0; q < anzahl; ++q)
        if (akzeptiert[q])
            akzeptierende.push_back(q);
    const std::vector<bool> produktiv = suche(akzeptierende, vor);
    for (std::size_t q = 0; q < anzahl; ++q)
        nuetzlich[q] = erreicht[q] && produktiv[q];
    return nuetzlich;
}

namespace {

// A part's expression with the length of its written form, stored so that gewicht need not write
// it again.
struct TTeil {
    TAusdruck ausdruck;
    std::size_t laenge = 0;
};

// aus[p][s] holds the part from p to s and ein[s] holds each p with such a part; fuegeHinzu and
// eliminiere keep both sides in step.
class TElimination {
public:
    TElimination(std::size_t knoten, std::size_t hoechsteLaenge)
        : aus(knoten), ein(knoten), hoechsteLaenge(hoechsteLaenge) {}

    // Adds `a` to the part from p to s: R(p,s) | a.
    void fuegeHinzu(std::size_t p, std::size_t s, TAusdruck a) {
        auto stelle = aus[p].find(s);
        if (stelle != aus[p].end())
            a = alterniere({std::move(stelle->second.ausdruck), std::move(a)});
        // The limits are checked on the merged part before it is stored, so a part over either
        // limit is never kept.
        const std::size_t laenge = schreibeAusdruck(a).size();
        if (laenge > hoechsteLaenge)
            throw ESprachFehler("Der Ausdruck würde länger als " + std::to_string(hoechsteLaenge) + " Zeichen.", 0, 0);
        if (a.gibTiefe() > hoechsteAusdrucksTiefe)
            throw ESprachFehler("Der Ausdruck würde tiefer als " + std::to_string(hoechsteAusdrucksTiefe) +
                                    " Ebenen geschachtelt.",
                                0, 0);
        aus[p][s] = {std::move(a), laenge};
        ein[s].insert(p);
    }

    // How much longer the expression grows when q goes.
    long double gewicht(std::size_t q) const {
        const auto schleife = aus[q].find(q);
        // The loop q->q is left out of both counts.
        const long double ausgaenge = static_cast<long double>(aus[q].size() - (schleife != aus[q].end() ? 1 : 0));
        const long double eingaenge = static_cast<long double>(ein[q].size() - (ein[q].count(q) ? 1 : 0));
        long double w = 0;
        // Example: two predecessors with parts of length 3 and 4 and three successors with parts
        // of length 1, 1 and 2, no loop: w = (3+4)·2 + (1+1+2)·1 = 18; a loop of length 5 adds
        // 5·(2·3-1) = 25.
        for (const std::size_t p : ein[q])
            if (p != q)
                w += static_cast<long double>(aus[p].at(q).laenge) * (ausgaenge - 1);
        for (const auto& [s, teil] : aus[q])
            if (s != q)
                w += static_cast<long double>(teil.laenge) * (eingaenge - 1);
        if (schleife != aus[q].end())
            w += static_cast<long double>(schleife->second.laenge) * (eingaenge * ausgaenge - 1);
        return w;
    }

    void eliminiere(std::size_t q) {
        const auto schleife = aus[q].find(q);
        // Without a loop the middle of each new part is the empty word.
        const TAusdruck kreis = schleife != aus[q].end() ? stern(schleife->second.ausdruck) : TAusdruck::leeresWort();
        // Predecessors and successors are collected without q itself, so the loop does not become
        // a part of its own; when p is also a successor, the new part is a loop at p.
        std::vector<std::size_t> vorgaenger;
        for (const std::size_t p : ein[q])
            if (p != q)
                vorgaenger.push_back(p);
        std::vector<std::size_t> nachfolger;
        for (const auto& [s, teil] : aus[q])
            if (s != q)
                nachfolger.push_back(s);
        for (const std::size_t p : vorgaenger)
            for (const std::size_t s : nachfolger)
                fuegeHinzu(p, s, verkette({aus[p].at(q).ausdruck, kreis, aus[q].at(s).ausdruck}));
        // q's edges go only after all new parts exist, since building them reads aus[p].at(q) and
        // aus[q].at(s).
        for (const std::size_t p : vorgaenger)
            aus[p].erase(q);
        for (const std::size_t s : nachfolger)
            ein[s].erase(q);
        aus[q].clear();
        ein[q].clear();
    }

    TAusdruck gibTeil(std::size_t p, std::size_t s) const {
        const auto stelle = aus[p].find(s);
        return stelle != aus[p].end() ? stelle->second.ausdruck : TAusdruck::leereSprache();
    }

private:
    std::vector<std::map<std::size_t, TTeil>> aus;
    std::vector<std::set<std::size_t>> ein;
    std::size_t hoechsteLaenge;
};

} // namespace

TAusdruck bestimmeAusdruck(const TAutomatenTabelle& tabelle, const TEliminationsVorgaben& vorgaben) {
    if (!tabelle.start)
        return TAusdruck::leereSprache();
    const TErkennerGraph g = gibErkennerGraph(tabelle);
    const std::vector<bool> nuetzlich = g.gibNuetzliche();
    // A start that reaches no accepting state means no word is accepted.
    if (!nuetzlich[g.start])
        return TAusdruck::leereSprache();

    // The two new states take the indices after the graph's, so they never collide with a graph
    // state and are never eliminated, as only indices below anzahl are considered.
    const std::size_t neuerStart = g.anzahl;
    const std::size_t neuesEnde = g.anzahl + 1;
    TElimination e(g.anzahl + 2, vorgaben.hoechsteLaenge);
    // The symbols of one pair of states become one alternation, in the edges' order.
    std::map<std::pair<std::size_t, std::size_t>, std::vector<TAusdruck>> symbole;
    std::vector<std::pair<std::size_t, std::size_t>> paare;
    for (const TErkennerGraph::TKante& k : g.kanten) {
        // Edges touching a useless state are dropped, so such states never enter the elimination.
        if (!nuetzlich[k.von] || !nuetzlich[k.nach])
            continue;
        std::vector<TAusdruck>& liste = symbole[{k.von, k.nach}];
        if (liste.empty())
            paare.emplace_back(k.von, k.nach);
        liste.push_back(k.symbol.empty() ? TAusdruck::leeresWort() : TAusdruck::zeichen(k.symbol));
    }
    // paare keeps the order of first appearance, so the parts are added in the order of the edges.
    for (const auto& paar : paare)
        e.fuegeHinzu(paar.first, paar.second, alterniere(std::move(symbole[paar])));
    e.fuegeHinzu(neuerStart, g.start, TAusdruck::leeresWort());
    for (std::size_t q = 0; q < g.anzahl; ++q)
        if (nuetzlich[q] && g.akzeptiert[q])
            e.fuegeHinzu(q, neuesEnde, TAusdruck::leeresWort());

    // Only useful states are open; the given order goes first, skipping indices out of range,
    // useless states and repeats.
    std::vector<bool> offen = nuetzlich;
    if (!vorgaben.reihenfolge.empty()) {
        for (const std::size_t q : vorgaben.reihenfolge)
            if (q < g.anzahl && offen[q]) {
                e.eliminiere(q);
                offen[q] = false;
            }
    }
    while (true) {
        std::size_t bester = g.anzahl;
        long double kleinstes = std::numeric_limits<long double>::infinity();
        // The strict < keeps the first state on equal weights; bester stays anzahl when no state
        // is open, which ends the loop.
        for (std::size_t q = 0; q < g.anzahl; ++q)
            if (offen[q]) {
                const long double w = e.gewicht(q);
                if (w < kleinstes) {
                    kleinstes = w;
                    bester = q;
                }
            }
        if (bester == g.anzahl)
            break;
        e.eliminiere(bester);
        offen[bester] = false;
    }
    // The part from the new start to the new end is the answer, or ∅ when no part joins them.
    return e.gibTeil(neuerStart, neuesEnde);
}
