// A document made from an automaton given as a table (a minimal automaton, for instance).
#include "diagram/mTZantoEngine.h"

#include "algorithms/mTAutomatenTabelle.h"
#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "platform/mEZantoFehler.h"

#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

void TZantoEngine::uebernimmTabelle(const TAutomatenTabelle& tabelle) {
    leereDokument();
    typ = tabelle.nea ? typNEA : tabelle.edea ? typEDEA : typDEA;

    // The states on a circle around the picture's centre, the first one on the left, the others
    // following clockwise; the circle keeps a margin of a state's size to the picture's edges.
    const int breite = bild->gibBreite();
    const int hoehe = bild->gibHoehe();
    const double mitteX = breite / 2.0;
    const double mitteY = hoehe / 2.0;
    const double kreis = std::max(0.0, std::min(breite, hoehe) / 2.0 - radius - 4);
    const std::size_t n = tabelle.gibAnzahl();
    std::vector<TBildZustand*> bildZustaende;
    bildZustaende.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double winkel = std::numbers::pi + 2 * std::numbers::pi * double(i) / double(n);
        const int x = n == 1 ? int(mitteX) : int(std::lround(mitteX + kreis * std::cos(winkel)));
        const int y = n == 1 ? int(mitteY) : int(std::lround(mitteY + kreis * std::sin(winkel)));
        auto zustand = std::make_unique<TZustand>(tabelle.namen[i]);
        auto* bz = new TBildZustand(x, y, zustand.get(), nullptr, radius);
        zustand.release(); // the drawn state's TZustand belongs to the engine from here on
        zustaende.fuegeAmEndeEin(bz);
        bz->setzeAkzeptiert(tabelle.akzeptiert[i]);
        bildZustaende.push_back(bz);
    }

    // One connection per pair of states in the order of the pairs' first entries, its entries
    // in the table's order; a pair that also runs the other way is drawn on two parallel lines,
    // as the editor draws it. (The runner receives the entries connection by connection, which
    // is the table's order whenever a state has one entry per input.)
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> paarNummer;
    std::vector<std::pair<std::size_t, std::size_t>> paare;
    std::vector<TStringArray> eintraegeJePaar;
    for (const TTabellenEintrag& eintrag : tabelle.eintraege) {
        const auto [stelle, neu] = paarNummer.try_emplace({eintrag.von, eintrag.nach}, paare.size());
        if (neu) {
            paare.emplace_back(eintrag.von, eintrag.nach);
            eintraegeJePaar.emplace_back();
        }
        eintraegeJePaar[stelle->second].push_back({eintrag.eingabe, eintrag.ausgabe});
    }
    for (std::size_t i = 0; i < paare.size(); ++i) {
        const auto [von, nach] = paare[i];
        const TStringArray& eintraege = eintraegeJePaar[i];
        auto* pfad = new TBildPfad(bildZustaende[von], bildZustaende[nach], eintraege.front().eingabe,
                                   eintraege.front().ausgabe, nullptr);
        verbindungen.fuegeAmEndeEin(pfad);
        pfad->uebernimmEintraege(TStringArray(eintraege.begin() + 1, eintraege.end()));
        if (von != nach && paarNummer.count({nach, von}) != 0)
            pfad->setzeVersatz(1);
    }

    for (TBildZustand* bz : bildZustaende)
        bz->setzeZeichenflaeche(&bild->gibZeichenflaeche());
    for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor())
        verbindungen.gibAktuelles()->setzeBild(bild);
    if (tabelle.start)
        startZustand = bildZustaende[*tabelle.start];
    // Laid out as "Anordnen" does; where the layout fails they stay on the circle.
    try {
        ordneAnOhneSchritt();
    } catch (const EZantoFehler&) {
    }
    if (tabelle.fehlerZustand)
        schalteFehlerZustand(true);
    // A document taken over as a whole starts without steps, as a loaded one does.
    schritte->clear();
    zeichneAlles();
}

void TZantoEngine::markiereZustand(TBildZustand* zustand) {
    if (zustand == markierterZustand)
        return;
    if (markierterZustand != nullptr)
        markierterZustand->setzeMarkiert(false);
    markierterZustand = zustand;
    if (markierterZustand != nullptr)
        markierterZustand->setzeMarkiert(true);
    meldeMarkierung();
}
