/*
 * Builds a flat copy of the engine's drawing for the picture exporters. States are numbered in
 * list order while a map from each drawn state to its number is filled. Connections then name
 * their ends by these numbers and note where the label shows the empty word. Arrows to the error
 * state are appended last, when the engine draws them.
 */
#include "files/mDiagrammAuszug.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"

#include <unordered_map>

TDiagrammAuszug gibDiagrammAuszug(TZantoEngine& engine) {
    TDiagrammAuszug auszug;
    // Neither flag set means an EDEA.
    auszug.dea = engine.gibTyp() == TZantoEngine::typDEA;
    auszug.nea = engine.gibTyp() == TZantoEngine::typNEA;
    // Without a picture, the width and height stay 0.
    if (const TBild* bild = engine.gibBildControl()) {
        auszug.breite = bild->gibBreite();
        auszug.hoehe = bild->gibHoehe();
    }

    std::unordered_map<const TBildZustand*, std::size_t> stelle;
    const TBildZustand* fehler = engine.gibFehlerZustand();
    Liste<TBildZustand>& zustaende = engine.gibZustaende();
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        const TBildZustand* z = zustaende.gibAktuelles();
        stelle.emplace(z, auszug.zustaende.size());
        TAuszugZustand a;
        // A drawn state without a state behind it gets an empty name.
        a.name = z->gibZustand() ? z->gibZustand()->gibName() : std::string();
        a.x = z->gibX();
        a.y = z->gibY();
        a.akzeptiert = z->istAkzeptiert();
        a.start = z == engine.gibStartZustand();
        a.fehler = z == fehler;
        auszug.zustaende.push_back(a);
    }

    Liste<TBildPfad>& verbindungen = engine.gibVerbindungenListe();
    for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor()) {
        const TBildPfad* p = verbindungen.gibAktuelles();
        const auto von = stelle.find(p->gibVon());
        const auto nach = stelle.find(p->gibNach());
        // A connection whose end is not among the listed states is left out.
        if (von == stelle.end() || nach == stelle.end())
            continue;
        TAuszugVerbindung v;
        v.von = von->second;
        v.nach = nach->second;
        v.beschriftung = p->gibBeschriftung();
        if (p->istLeeresWortSichtbar()) {
            // Each entry stands in the label as "eingabe" or "eingabe | ausgabe", joined by ", ".
            std::size_t stelle = 0;
            for (const TVerbindungsDaten& eintrag : p->gibVerbindungen()) {
                if (stelle > 0)
                    stelle += 2;
                if (eintrag.eingabe.empty())
                    v.leereWorte.push_back(stelle);
                stelle += eintrag.eingabe.size() + (eintrag.ausgabe.empty() ? 0 : 3 + eintrag.ausgabe.size());
            }
        }
        // Loops are never marked as bent; a loop's direction is worked out from its state's
        // centre, its radius and the picture's size.
        v.gebogen = p->gibVon() != p->gibNach() && p->gibVersatz() != 0;
        if (p->gibVon() == p->gibNach())
            v.schleife = berechneSchleife({p->gibVon()->gibX(), p->gibVon()->gibY()}, p->gibVon()->gibRadius(),
                                          auszug.breite, auszug.hoehe)
                             .richtung;
        auszug.verbindungen.push_back(v);
    }

    if (fehler != nullptr && engine.zeichnePfeileZumFehlerZustand()) {
        // at() throws when the error state is not among the listed states.
        const std::size_t ziel = stelle.at(fehler);
        // With n states this adds n − 1 arrows, each with an empty label.
        for (std::size_t i = 0; i < auszug.zustaende.size(); ++i)
            if (i != ziel) {
                TAuszugVerbindung v;
                v.von = i;
                v.nach = ziel;
                auszug.verbindungen.push_back(v);
            }
    }
    return auszug;
}

bool hatBeschriftung(const TAuszugVerbindung& v) {
    // A label that holds only the empty word counts as a label, though its text is empty.
    return !v.beschriftung.empty() || !v.leereWorte.empty();
}
