// "Anordnen": the automaton laid out by Graphviz, from the start state on the left.
#include "diagram/mTZantoEngine.h"

#include "diagram/mAnordnung.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZustaendeAnordnen.h"

#include <QUndoStack>

#include <unordered_map>
#include <vector>

TAnordnungsAufgabe TZantoEngine::gibAnordnungsAufgabe() {
    TAnordnungsAufgabe aufgabe;
    aufgabe.radius = radius;
    aufgabe.schriftPixel = bild->gibZeichenflaeche().textHoehe("");
    std::unordered_map<const TBildZustand*, std::size_t> stelle;
    std::vector<TBildZustand*> eigene;
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        TBildZustand* bz = zustaende.gibAktuelles();
        if (bz == fehlerZustand)
            continue;
        stelle[bz] = eigene.size();
        eigene.push_back(bz);
        aufgabe.namen.push_back(bz->gibSchluessel());
    }
    if (startZustand != nullptr && stelle.count(startZustand) != 0)
        aufgabe.start = stelle[startZustand];
    for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor()) {
        const TBildPfad* pfad = verbindungen.gibAktuelles();
        const auto von = stelle.find(pfad->gibVon());
        const auto nach = stelle.find(pfad->gibNach());
        if (von != stelle.end() && nach != stelle.end())
            aufgabe.kanten.push_back({von->second, nach->second, pfad->gibBeschriftung()});
    }
    return aufgabe;
}

std::vector<TPunkt> TZantoEngine::gibAnordnung() {
    return ::ordneAn(gibAnordnungsAufgabe());
}

void TZantoEngine::ordneAn() {
    const std::vector<TPunkt> orte = gibAnordnung();
    beendeBedienung();
    std::vector<TZustaendeAnordnen::Ort> geaendert;
    std::size_t i = 0;
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        TBildZustand* bz = zustaende.gibAktuelles();
        if (bz == fehlerZustand)
            continue;
        const TPunkt neu = orte[i++];
        if (neu.x != bz->gibX() || neu.y != bz->gibY())
            geaendert.push_back({bz, {bz->gibX(), bz->gibY()}, neu});
    }
    if (geaendert.empty())
        return;
    for (const TZustaendeAnordnen::Ort& ort : geaendert)
        ort.zustand->verschiebe(ort.neu.x, ort.neu.y);
    legeSchrittAb(new TZustaendeAnordnen(*this, std::move(geaendert)), markierterZustand);
    zeichneAlles();
}

void TZantoEngine::ordneAnOhneSchritt() {
    const std::vector<TPunkt> orte = gibAnordnung();
    std::size_t i = 0;
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        TBildZustand* bz = zustaende.gibAktuelles();
        if (bz == fehlerZustand)
            continue;
        const TPunkt neu = orte[i++];
        bz->verschiebe(neu.x, neu.y);
    }
    zeichneAlles();
}
