/*
 * Turns a table into runnable states and answers one run at a time. A deterministic table becomes
 * one TZustand per state, linked by its entries and driven by a TDEA, and a map from state address
 * to index turns the final state back into a table index. A nondeterministic table instead gets a
 * TMengenLauf, and lauf takes that branch whenever it is set.
 */
#include "algorithms/mTLaufAutomat.h"

#include "algorithms/mTMengenLauf.h"

#include "automaton/mTDEA.h"
#include "automaton/mTZustand.h"

#include <algorithm>

// The names are copied since the table is not kept.
struct TLaufAutomat::TNeaLauf {
    TMengenLauf lauf;
    std::vector<std::string> namen;
};

TLaufAutomat::TLaufAutomat(const TAutomatenTabelle& tabelle) {
    if (tabelle.nea) {
        neaLauf = std::make_unique<TNeaLauf>(TNeaLauf{TMengenLauf(tabelle), tabelle.namen});
        return;
    }
    zustaende.reserve(tabelle.gibAnzahl());
    for (const std::string& name : tabelle.namen)
        zustaende.push_back(std::make_unique<TZustand>(name));
    for (std::size_t i = 0; i < zustaende.size(); ++i) {
        zustaende[i]->SetzeIstAkzeptiert(tabelle.akzeptiert[i]);
        indexVon.emplace(zustaende[i].get(), i);
    }
    for (const TTabellenEintrag& eintrag : tabelle.eintraege)
        zustaende[eintrag.von]->FuegeEingabeHinzu(eintrag.eingabe, zustaende[eintrag.nach].get(), eintrag.ausgabe);
    // value and at throw when the start is missing or out of range.
    automat = std::make_unique<TDEA>(zustaende.at(tabelle.start.value()).get());
    if (tabelle.fehlerZustand) {
        fehlerZustand = std::make_unique<TZustand>(fehlerZustandsName);
        automat->setzeFehlerZustand(fehlerZustand.get());
    }
}

// Defaulted here, where TNeaLauf, TDEA and TZustand are complete, so the unique_ptr members can
// delete them.
TLaufAutomat::~TLaufAutomat() = default;

TLaufErgebnis TLaufAutomat::lauf(const std::vector<std::string>& symbole) {
    TLaufErgebnis ergebnis;
    if (neaLauf) {
        TMengenLauf& mengenLauf = neaLauf->lauf;
        const std::vector<std::string>& namen = neaLauf->namen;
        mengenLauf.setzeZurueck();
        for (const std::string& symbol : symbole)
            mengenLauf.verarbeiteEingabe(symbol);
        ergebnis.nea = true;
        ergebnis.ausgaben.assign(symbole.size(), std::string());
        ergebnis.endmenge = mengenLauf.gibAktuelleMenge();
        ergebnis.akzeptiert = mengenLauf.istInAkzeptierenderMenge();
        ergebnis.endzustand = ergebnis.endmenge.empty() ? namen.size() : ergebnis.endmenge.front();
        ergebnis.endzustandsName = gibMengenName(namen, ergebnis.endmenge);
        for (const std::size_t q : ergebnis.endmenge)
            ergebnis.endzustaende.push_back(namen[q]);
        std::sort(ergebnis.endzustaende.begin(), ergebnis.endzustaende.end());
        return ergebnis;
    }
    automat->setzeZurueck();
    ergebnis.ausgaben.reserve(symbole.size());
    for (const std::string& symbol : symbole) {
        // Checked before the step, so the recorded place equals the outputs given so far: in a,b,c
        // with no entry for b it is 1.
        if (!ergebnis.ohneUebergang && !fehlerZustand &&
            automat->gibAktuellenZustand()->gibFolgezustand(symbol) == nullptr)
            ergebnis.ohneUebergang = ergebnis.ausgaben.size();
        ergebnis.ausgaben.push_back(automat->verarbeiteEingabe(symbol));
    }
    const TZustand* ende = automat->gibAktuellenZustand();
    ergebnis.akzeptiert = automat->istInAkzeptiertemZustand();
    ergebnis.endzustandsName = ende->gibName();
    const auto stelle = indexVon.find(ende);
    // The error state is not in the map, so it reports the state count.
    ergebnis.endzustand = stelle == indexVon.end() ? zustaende.size() : stelle->second;
    return ergebnis;
}
