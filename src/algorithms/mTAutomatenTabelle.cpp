/*
 * Builds a table piece by piece: each state's name and acceptance are pushed side by side, so one
 * index names both, and the alphabet is derived from the entries in their order.
 */
#include "algorithms/mTAutomatenTabelle.h"

#include <unordered_set>
#include <utility>

std::size_t TAutomatenTabelle::fuegeZustandHinzu(std::string name, bool istAkzeptiert) {
    namen.push_back(std::move(name));
    akzeptiert.push_back(istAkzeptiert);
    return namen.size() - 1;
}

void TAutomatenTabelle::fuegeEintragHinzu(std::size_t von, std::string eingabe, std::size_t nach,
                                          std::string ausgabe) {
    eintraege.push_back({von, std::move(eingabe), nach, std::move(ausgabe)});
}

void TAutomatenTabelle::bildeAlphabetAusEintraegen() {
    alphabet.clear();
    std::unordered_set<std::string> gesehen;
    // Each input counts once, and a nondeterministic table's entries for the empty word stay out.
    for (const TTabellenEintrag& eintrag : eintraege)
        if (!(nea && istLeeresWort(eintrag.eingabe)) && gesehen.insert(eintrag.eingabe).second)
            alphabet.push_back(eintrag.eingabe);
}
