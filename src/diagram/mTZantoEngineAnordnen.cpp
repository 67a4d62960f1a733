// "Anordnen": the automaton laid out by Graphviz, from the start state on the left.
#include "diagram/mTZantoEngine.h"

#include "diagram/mAnordnung.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZustaendeAnordnen.h"

#include <QUndoStack>

#include <algorithm>
#include <unordered_map>
#include <vector>

TAnordnungsAufgabe TZantoEngine::gibAnordnungsAufgabe() {
    TAnordnungsAufgabe aufgabe;
    aufgabe.radius = radius;
    aufgabe.schriftPixel = bild->gibZeichenflaeche().textHoehe("");
    std::unordered_map<const TBildZustand*, std::size_t> stelle;
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        TBildZustand* bz = zustaende.gibAktuelles();
        if (bz == fehlerZustand)
            continue;
        stelle[bz] = aufgabe.namen.size();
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

// Every state but the error state to its place of the layout. The layout keeps its margin around
// the circles; a loop or a label on the far side of an outer state may still reach past the
// picture's left or upper edge: then they all move right or down by as much, with a few pixels
// to spare.
void TZantoEngine::setzeAnordnung(const std::vector<TPunkt>& orte) {
    std::vector<TBildZustand*> bewegt;
    std::size_t i = 0;
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        TBildZustand* bz = zustaende.gibAktuelles();
        if (bz == fehlerZustand)
            continue;
        bz->verschiebe(orte[i].x, orte[i].y);
        ++i;
        bewegt.push_back(bz);
    }
    constexpr int mindestens = 10;
    const QRect grenzen = gibZeichnungsGrenzen(false);
    const int dx = grenzen.isEmpty() ? 0 : std::max(0, mindestens - grenzen.left());
    const int dy = grenzen.isEmpty() ? 0 : std::max(0, mindestens - grenzen.top());
    if (dx != 0 || dy != 0)
        for (TBildZustand* bz : bewegt)
            bz->verschiebe(bz->gibX() + dx, bz->gibY() + dy);
}

void TZantoEngine::ordneAn() {
    const std::vector<TPunkt> orte = gibAnordnung();
    beendeBedienung();
    std::vector<TZustaendeAnordnen::Ort> geaendert;
    std::vector<TPunkt> vorher;
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor())
        vorher.push_back({zustaende.gibAktuelles()->gibX(), zustaende.gibAktuelles()->gibY()});
    setzeAnordnung(orte);
    std::size_t i = 0;
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor(), ++i) {
        TBildZustand* bz = zustaende.gibAktuelles();
        const TPunkt neu{bz->gibX(), bz->gibY()};
        if (neu.x != vorher[i].x || neu.y != vorher[i].y)
            geaendert.push_back({bz, vorher[i], neu});
    }
    if (geaendert.empty())
        return;
    legeSchrittAb(new TZustaendeAnordnen(*this, std::move(geaendert)), markierterZustand);
    zeichneAlles();
}

void TZantoEngine::ordneAnOhneSchritt() {
    setzeAnordnung(gibAnordnung());
    zeichneAlles();
}
