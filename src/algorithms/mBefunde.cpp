/*
 * Checks an automaton table and lists what it finds as TBefund values, which then render as German
 * text. pruefeAutomat hands tables marked nea to pruefeNea, which works on the raw entries: a
 * forward search from the start, inputs with several targets or empty-input entries, and a
 * backward search from the accepting states. Other tables go through a TUebergangsTafel, which
 * supplies the reachable states, the missing and dead entries and, for an EDEA, the successor of
 * every state and symbol. gibText indexes names and entries by the numbers a finding stores, so a
 * finding must be rendered against the table it came from.
 */
#include "algorithms/mBefunde.h"

#include "algorithms/mTUebergangsTafel.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Quotation marks of German text in Windows-1252: „ and “.
std::string inZeichen(const std::string& text) {
    // The bytes are added around the text as they are; the text itself is not converted.
    return "\x84" + text + "\x93";
}

// The targets of the state's entries for the input, each once, in the entries' order:
// „q“, „r“ und „s“.
std::string zielAufzaehlung(const TAutomatenTabelle& tabelle, std::size_t zustand, const std::string& eingabe) {
    // Every entry is scanned, and repeated targets are dropped by a linear search. One target
    // gives just „q“, and no target gives an empty string.
    std::vector<std::size_t> ziele;
    for (const TTabellenEintrag& e : tabelle.eintraege)
        if (e.von == zustand && e.eingabe == eingabe && std::find(ziele.begin(), ziele.end(), e.nach) == ziele.end())
            ziele.push_back(e.nach);
    std::string text;
    for (std::size_t i = 0; i < ziele.size(); ++i) {
        // Example with three targets: index 1 gets ", " and index 2, the last, gets " und ".
        if (i > 0)
            text += i + 1 == ziele.size() ? " und " : ", ";
        text += inZeichen(tabelle.namen[ziele[i]]);
    }
    return text;
}

// The states reached from `von` along the given edges (pairs of source and target).
std::vector<char> erreichbarUeber(std::size_t n, const std::vector<std::pair<std::size_t, std::size_t>>& kanten,
                                  const std::vector<std::size_t>& von) {
    // A counting sort by source. After the prefix sum, anfang[q]..anfang[q+1] is q's slice of
    // nach. Example: n=3 and edges (0,1), (0,2), (2,0) give counts [0,2,0,1], then [0,2,2,3], and
    // nach = [1,2,0].
    std::vector<std::size_t> anfang(n + 1, 0);
    for (const auto& k : kanten)
        ++anfang[k.first + 1];
    for (std::size_t q = 0; q < n; ++q)
        anfang[q + 1] += anfang[q];
    std::vector<std::size_t> nach(kanten.size());
    std::vector<std::size_t> stelle(anfang.begin(), anfang.end() - 1);
    for (const auto& k : kanten)
        nach[stelle[k.first]++] = k.second;
    std::vector<char> erreicht(n, 0);
    std::vector<std::size_t> offen;
    // Repeated starting states are taken once, and each counts as reached itself. Every index in
    // von and in the edges must be below n.
    for (const std::size_t q : von)
        if (!erreicht[q]) {
            erreicht[q] = 1;
            offen.push_back(q);
        }
    while (!offen.empty()) {
        const std::size_t q = offen.back();
        offen.pop_back();
        for (std::size_t j = anfang[q]; j < anfang[q + 1]; ++j)
            if (!erreicht[nach[j]]) {
                erreicht[nach[j]] = 1;
                offen.push_back(nach[j]);
            }
    }
    return erreicht;
}

std::vector<TBefund> pruefeNea(const TAutomatenTabelle& tabelle) {
    std::vector<TBefund> befunde;
    const std::size_t n = tabelle.gibAnzahl();
    // The same edges turned around let the one search also find the states that can still reach
    // acceptance.
    std::vector<std::pair<std::size_t, std::size_t>> vorwaerts;
    std::vector<std::pair<std::size_t, std::size_t>> rueckwaerts;
    for (const TTabellenEintrag& e : tabelle.eintraege) {
        vorwaerts.emplace_back(e.von, e.nach);
        rueckwaerts.emplace_back(e.nach, e.von);
    }

    if (!tabelle.start) {
        // Without a start there is nothing to measure from, so no state is reported as
        // unreachable.
        befunde.push_back({TBefund::Art::KeinStartzustand, 0, {}, 0, false});
    } else {
        const std::vector<char> erreichbar = erreichbarUeber(n, vorwaerts, {*tabelle.start});
        for (std::size_t q = 0; q < n; ++q)
            if (!erreichbar[q])
                befunde.push_back({TBefund::Art::Unerreichbar, q, {}, 0, false});
    }

    // Per state, its inputs in the alphabet's order and then the empty word.
    std::vector<std::string> eingaben = tabelle.alphabet;
    // Inputs outside the alphabet are added in the order in which their entries first appear.
    for (const TTabellenEintrag& e : tabelle.eintraege)
        if (!TAutomatenTabelle::istLeeresWort(e.eingabe) &&
            std::find(eingaben.begin(), eingaben.end(), e.eingabe) == eingaben.end())
            eingaben.push_back(e.eingabe);
    // An empty input is appended last, so each state's empty-word finding comes after its symbol
    // findings.
    eingaben.emplace_back();
    std::vector<std::vector<std::pair<std::string, std::size_t>>> jeZustand(n);
    for (const TTabellenEintrag& e : tabelle.eintraege)
        jeZustand[e.von].emplace_back(e.eingabe, e.nach);
    for (std::size_t q = 0; q < n; ++q) {
        // Sorting and removing duplicates makes repeated entries with the same input and target
        // count once. Example: (a,1), (a,1), (a,2) becomes (a,1), (a,2), which is still two
        // targets and gives a finding.
        std::sort(jeZustand[q].begin(), jeZustand[q].end());
        jeZustand[q].erase(std::unique(jeZustand[q].begin(), jeZustand[q].end()), jeZustand[q].end());
        for (const std::string& eingabe : eingaben) {
            // Target 0 as the lower key and SIZE_MAX as the upper key bracket every pair with this
            // input.
            const auto von = std::lower_bound(jeZustand[q].begin(), jeZustand[q].end(), std::pair(eingabe, std::size_t(0)));
            const auto bis =
                std::upper_bound(jeZustand[q].begin(), jeZustand[q].end(), std::pair(eingabe, SIZE_MAX));
            const bool mehrere = bis - von > 1;
            // For a symbol, a single target is deterministic. For the empty word, any entry at all
            // is reported.
            if (mehrere || (TAutomatenTabelle::istLeeresWort(eingabe) && von != bis))
                befunde.push_back({TBefund::Art::Nichtdeterministisch, q, eingabe, 0, false});
        }
    }

    std::vector<std::size_t> akzeptierende;
    for (std::size_t q = 0; q < n; ++q)
        if (tabelle.akzeptiert[q])
            akzeptierende.push_back(q);
    const std::vector<char> lebendig = erreichbarUeber(n, rueckwaerts, akzeptierende);
    for (std::size_t q = 0; q < n; ++q)
        if (!lebendig[q])
            befunde.push_back({TBefund::Art::KeinAkzeptierenErreichbar, q, {}, 0, false});
    return befunde;
}

} // namespace

// The text names states through tabelle.namen[zustand] and, for a dead entry, reads the entry at
// index eintrag. Both indices must be valid in this table.
std::string TBefund::gibText(const TAutomatenTabelle& tabelle) const {
    switch (art) {
    case Art::KeinStartzustand:
        return "Es ist kein Startzustand festgelegt.";
    case Art::Unerreichbar:
        return "Der Zustand " + inZeichen(tabelle.namen[zustand]) + " ist vom Startzustand aus nicht erreichbar.";
    case Art::FehlendeEingabe:
        return "Der Zustand " + inZeichen(tabelle.namen[zustand]) + " hat keinen Eintrag f\xFCr die Eingabe " +
               inZeichen(eingabe) +
               (fuehrtInFehlerZustand ? ": sie f\xFChrt in den Fehlerzustand " + inZeichen(fehlerZustandsName) + "."
                                      : ": der Automat bleibt in " + inZeichen(tabelle.namen[zustand]) + ".");
    // The entry's input and both of its states come from the table, not from the finding's own
    // fields.
    case Art::ToterEintrag: {
        const TTabellenEintrag& e = tabelle.eintraege[eintrag];
        return "Der Eintrag " + inZeichen(e.eingabe) + " von " + inZeichen(tabelle.namen[e.von]) + " nach " +
               inZeichen(tabelle.namen[e.nach]) +
               " wird nie benutzt: ein fr\xFCherer Eintrag desselben Zustands hat dieselbe Eingabe.";
    }
    case Art::KeinAkzeptierenErreichbar:
        return "Vom Zustand " + inZeichen(tabelle.namen[zustand]) + " aus ist kein akzeptierender Zustand erreichbar.";
    case Art::Nichtdeterministisch:
        if (TAutomatenTabelle::istLeeresWort(eingabe))
            return "Der Zustand " + inZeichen(tabelle.namen[zustand]) +
                   " hat \xDC" "berg\xE4nge ohne Eingabe (leeres Wort) nach " +
                   zielAufzaehlung(tabelle, zustand, eingabe) + ".";
        return "Der Zustand " + inZeichen(tabelle.namen[zustand]) + " hat f\xFCr die Eingabe " + inZeichen(eingabe) +
               " mehrere \xDC" "berg\xE4nge: nach " + zielAufzaehlung(tabelle, zustand, eingabe) + ".";
    }
    // Reached only for a value outside the listed kinds; it gives an empty text.
    return {};
}

std::string TBefund::gibArtText() const {
    switch (art) {
    case Art::KeinStartzustand:
        return "kein Startzustand";
    case Art::Unerreichbar:
        return "nicht erreichbar";
    case Art::FehlendeEingabe:
        return "fehlende Eingabe";
    case Art::ToterEintrag:
        return "unbenutzter Eintrag";
    case Art::KeinAkzeptierenErreichbar:
        return "ohne Weg zur Akzeptanz";
    case Art::Nichtdeterministisch:
        return "nichtdeterministisch";
    }
    return {};
}

// Tables marked nea skip the TUebergangsTafel entirely.
std::vector<TBefund> pruefeAutomat(const TAutomatenTabelle& tabelle) {
    if (tabelle.nea)
        return pruefeNea(tabelle);
    std::vector<TBefund> befunde;
    TAusgabenVerzeichnis ausgaben;
    const TUebergangsTafel tafel(tabelle, tabelle.alphabet, ausgaben);
    const std::size_t n = tabelle.gibAnzahl();
    const auto k = static_cast<std::uint32_t>(tabelle.alphabet.size());

    if (!tabelle.start) {
        befunde.push_back({TBefund::Art::KeinStartzustand, 0, {}, 0, false});
    } else {
        const std::vector<char> erreichbar = tafel.gibErreichbare();
        for (std::size_t q = 0; q < n; ++q)
            if (!erreichbar[q])
                befunde.push_back({TBefund::Art::Unerreichbar, q, {}, 0, false});
    }

    // Dead entries are grouped by their source state, so each state's findings stay together,
    // after its missing inputs.
    std::vector<std::vector<std::size_t>> toteJeZustand(n);
    for (const std::size_t e : tafel.gibToteEintraege())
        toteJeZustand[tabelle.eintraege[e].von].push_back(e);
    for (std::size_t q = 0; q < n; ++q) {
        // A negative entry index means the state has no entry of its own for that symbol. The
        // finding copies whether the table has an error state, and gibText chooses its wording by
        // that flag.
        for (std::uint32_t a = 0; a < k; ++a)
            if (tafel.eintrag(static_cast<std::uint32_t>(q), a) < 0)
                befunde.push_back({TBefund::Art::FehlendeEingabe, q, tabelle.alphabet[a], 0, tabelle.fehlerZustand});
        for (const std::size_t e : toteJeZustand[q])
            befunde.push_back({TBefund::Art::ToterEintrag, q, tabelle.eintraege[e].eingabe, e, false});
    }

    // The backward search covers all of the tafel's states (alle), while findings are reported
    // only for the table's n states.
    if (tabelle.edea) {
        // Backwards from the accepting states along the transitions.
        const std::uint32_t alle = tafel.gibAnzahl();
        // The same counting layout as erreichbarUeber, keyed by successor, so von lists each
        // state's predecessors. Every state adds k transitions. Example: alle=2, k=1, both states
        // going to 1 gives anfang [0,0,2] and von [0,1] for state 1.
        std::vector<std::uint32_t> anfang(std::size_t(alle) + 1, 0);
        for (std::uint32_t q = 0; q < alle; ++q)
            for (std::uint32_t a = 0; a < k; ++a)
                ++anfang[tafel.folge(q, a) + 1];
        for (std::uint32_t q = 0; q < alle; ++q)
            anfang[q + 1] += anfang[q];
        std::vector<std::uint32_t> von(anfang.back());
        std::vector<std::uint32_t> stelle(anfang.begin(), anfang.end() - 1);
        for (std::uint32_t q = 0; q < alle; ++q)
            for (std::uint32_t a = 0; a < k; ++a)
                von[stelle[tafel.folge(q, a)]++] = q;
        std::vector<char> lebendig(alle, 0);
        std::vector<std::uint32_t> offen;
        for (std::uint32_t q = 0; q < alle; ++q)
            if (tafel.istAkzeptiert(q)) {
                lebendig[q] = 1;
                offen.push_back(q);
            }
        while (!offen.empty()) {
            const std::uint32_t q = offen.back();
            offen.pop_back();
            for (std::uint32_t j = anfang[q]; j < anfang[q + 1]; ++j)
                if (!lebendig[von[j]]) {
                    lebendig[von[j]] = 1;
                    offen.push_back(von[j]);
                }
        }
        for (std::size_t q = 0; q < n; ++q)
            if (!lebendig[q])
                befunde.push_back({TBefund::Art::KeinAkzeptierenErreichbar, q, {}, 0, false});
    }
    return befunde;
}
