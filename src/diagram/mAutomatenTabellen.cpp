/*
 * Turns the engine's drawn document into a TAutomatenTabelle, and maps a table index back to its
 * drawn state. Both functions walk the engine's state list in the same order and skip the error
 * state, so the index gibTabelle gives a state is the count gibBildZustandZuIndex reaches for it.
 * A change to one walk must be made to the other.
 */
#include "diagram/mAutomatenTabellen.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTextHilfen.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

TAutomatenTabelle gibTabelle(TZantoEngine& engine) {
    TAutomatenTabelle tabelle;
    // edea is set for every engine type except typDEA, and nea only for typNEA.
    tabelle.edea = engine.gibTyp() != TZantoEngine::typDEA;
    tabelle.nea = engine.gibTyp() == TZantoEngine::typNEA;
    tabelle.fehlerZustand = engine.hatFehlerZustand();

    // Holds the index fuegeZustandHinzu returned for each drawn state, so connections below can
    // name their ends by index.
    std::unordered_map<const TBildZustand*, std::size_t> indexVon;
    Liste<TBildZustand>& zustaende = engine.gibZustaende();
    zustaende.zumAnfang();
    while (!zustaende.istHinterEnde()) {
        const TBildZustand* bz = zustaende.gibAktuelles();
        if (bz != engine.gibFehlerZustand())
            indexVon.emplace(bz, tabelle.fuegeZustandHinzu(bz->gibZustand()->gibName(), bz->istAkzeptiert()));
        zustaende.vor();
    }
    if (engine.gibStartZustand() != nullptr)
        tabelle.start = indexVon.at(engine.gibStartZustand());

    // The file groups connections by section name; the alphabet follows the sections' order.
    std::vector<std::vector<std::string>> eingabenJeSektion;
    std::unordered_map<std::string, std::size_t> sektionNachName;
    Liste<TBildPfad>& verbindungen = engine.gibVerbindungenListe();
    verbindungen.zumAnfang();
    while (!verbindungen.istHinterEnde()) {
        const TBildPfad* pfad = verbindungen.gibAktuelles();
        const std::size_t von = indexVon.at(pfad->gibVon());
        const std::size_t nach = indexVon.at(pfad->gibNach());
        // The key joins versatz, source name, a separator byte and target name. Connections with
        // equal keys share one section, and that section's inputs sit where its first connection
        // appeared.
        const std::string sektion = intZuStr(pfad->gibVersatz()) + tabelle.namen[von] + '\xBA' + tabelle.namen[nach];
        // try_emplace gives the key the next slot only when it is new; `neu` then creates that
        // slot.
        const auto [stelle, neu] = sektionNachName.try_emplace(sektion, eingabenJeSektion.size());
        if (neu)
            eingabenJeSektion.emplace_back();
        for (const TVerbindungsDaten& eintrag : pfad->gibVerbindungen()) {
            tabelle.fuegeEintragHinzu(von, eintrag.eingabe, nach, eintrag.ausgabe);
            eingabenJeSektion[stelle->second].push_back(eintrag.eingabe);
        }
        verbindungen.vor();
    }
    // Keeps each input's first appearance across sections in order, leaving out the empty word for
    // an NEA. Sections [a, b] and [b, c] give the alphabet a, b, c.
    std::unordered_set<std::string> gesehen;
    for (const std::vector<std::string>& eingaben : eingabenJeSektion)
        for (const std::string& eingabe : eingaben)
            if (!(tabelle.nea && TAutomatenTabelle::istLeeresWort(eingabe)) && gesehen.insert(eingabe).second)
                tabelle.alphabet.push_back(eingabe);
    return tabelle;
}

// Counts only non-error states, matching gibTabelle's numbering; an index past the last one yields
// null.
TBildZustand* gibBildZustandZuIndex(TZantoEngine& engine, std::size_t index) {
    std::size_t i = 0;
    Liste<TBildZustand>& zustaende = engine.gibZustaende();
    zustaende.zumAnfang();
    while (!zustaende.istHinterEnde()) {
        TBildZustand* bz = zustaende.gibAktuelles();
        if (bz != engine.gibFehlerZustand()) {
            if (i == index)
                return bz;
            ++i;
        }
        zustaende.vor();
    }
    return nullptr;
}
