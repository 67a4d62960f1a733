// The pointer on the picture: a press marks the state under it and completes a pending
// two-click command or starts a drag; moving drags the marked state; releasing ends the drag.
#include "diagram/mTZantoEngine.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTVerbindungBearbeiten.h"
#include "diagram/mTVerbindungErstellen.h"
#include "diagram/mTVerbindungLoeschen.h"
#include "diagram/mTZustandSetzen.h"
#include "diagram/mTZustandVerschieben.h"

#include <QUndoStack>
#include "platform/mDateiTexte.h"
#include "platform/mTextHilfen.h"

#include <algorithm>

namespace {

// Pointer handling on the picture is driven by modus. In modusZustandSetzen a press places the
// waiting state; in modusNormal a press on a state starts a drag; in the three connection modes a
// press completes the command with the earlier marked state as source and the state hit as target.
// The completion methods leave at most one undo step in schrittDesDrucks, which mausGedrueckt
// hands on after the marking is updated. Moving the pointer drags the marked state and redraws
// according to gibNeuzeichnenModus. Releasing pushes the state off any overlap, records one move
// from ziehStartX, ziehStartY and returns to modusNormal.
const char* const keineVerbindung = "Zwischen gewählten Zuständen besteht keine Verbindung!";
const char* const nameVorhanden = "Ein Zustand mit diesem Namen ist bereits vorhanden.";

// The warning for a label entry the file cannot carry, or empty.
std::string pruefeEintrag(const TVerbindungsDaten& eintrag) {
    // The input is checked first, and the output only when the input passes, so at most one
    // warning comes back.
    std::string warnung = pruefeEingabe(eintrag.eingabe);
    if (warnung.empty())
        warnung = pruefeAusgabe(eintrag.ausgabe);
    return warnung;
}

} // namespace

void TZantoEngine::mausGedrueckt(TBild*, TMausTaste, TShiftZustand, int x, int y) {
    // The hit is marked at once, and a miss removes the mark; vorher keeps the earlier mark, which
    // the connection modes use as the source.
    TBildZustand* vorher = markierterZustand;
    TBildZustand* treffer = findeZustandBei(x, y);
    markierterZustand = treffer;
    // Moves by keys after a press are a step of their own.
    tastenZustand = nullptr;

    switch (modus) {
    case modusZustandSetzen:
        // The new state becomes the marked one there.
        setzeWartendenZustand(x, y);
        break;
    case modusNormal:
        if (treffer != nullptr) {
            modus = modusZiehen;
            // markiertVorDemZiehen and the start position let schliesseZiehenAb record the move
            // together with the marking from before the press.
            markiertVorDemZiehen = vorher;
            ziehStartX = treffer->gibX();
            ziehStartY = treffer->gibY();
            // In redraw mode 1 only the connections that touch the state are redrawn during the
            // drag, so they are collected once here after the old list is freed.
            if (gibNeuzeichnenModus() == 1) {
                loescheGezogeneVerbindungen();
                gezogeneVerbindungen = new Liste<TBildPfad>;
                verbindungen.zumAnfang();
                while (!verbindungen.istHinterEnde()) {
                    TBildPfad* pfad = verbindungen.gibAktuelles();
                    if (pfad->gibVon() == treffer || pfad->gibNach() == treffer)
                        gezogeneVerbindungen->fuegeAmEndeEin(pfad);
                    verbindungen.vor();
                }
            }
        }
        break;
    case modusZiehen:
        break;
    case modusVerbindungErstellen:
        if (treffer == nullptr || treffer == fehlerZustand) {
            // A miss keeps the source marked and the command waiting.
            markierterZustand = vorher;
        } else {
            vollendeVerbindungErstellen(vorher, treffer);
        }
        break;
    case modusVerbindungLoeschen:
        // Deleting and editing end after one target click, whether or not it hit a state.
        if (treffer != nullptr && treffer != fehlerZustand)
            vollendeVerbindungLoeschen(vorher, treffer);
        modus = modusNormal;
        break;
    case modusVerbindungBearbeiten:
        if (treffer != nullptr && treffer != fehlerZustand)
            vollendeVerbindungBearbeiten(vorher, treffer);
        modus = modusNormal;
        zeichneAlles();
        break;
    default:
        break;
    }

    // The marked flags change only when the marking changed, so a press on the state that is
    // already marked leaves it as it is.
    if (markierterZustand != vorher) {
        if (vorher != nullptr)
            vorher->setzeMarkiert(false);
        if (markierterZustand != nullptr)
            markierterZustand->setzeMarkiert(true);
    }
    meldeMarkierung();
    // The step gets vorher, the marking from before the press.
    if (schrittDesDrucks)
        legeSchrittAb(schrittDesDrucks.release(), vorher);
}

void TZantoEngine::setzeWartendenZustand(int x, int y) {
    // The mode ends even when no state is waiting.
    modus = modusNormal;
    if (wartenderZustand == nullptr)
        return;
    // The name may have been taken while the state waited (the error state "F" switched on).
    if (findeZustandNamens(wartenderZustand->gibName(), nullptr) != nullptr) {
        delete wartenderZustand;
        wartenderZustand = nullptr;
        warne(w1252(nameVorhanden));
        return;
    }
    // The waiting TZustand goes into the new picture state, and wartenderZustand is cleared so the
    // same TZustand cannot be placed twice.
    auto* neu = new TBildZustand(x, y, wartenderZustand, &bild->gibZeichenflaeche(), radius);
    wartenderZustand = nullptr;
    zustaende.fuegeAmEndeEin(neu);
    markierterZustand = neu;
    // The step is kept until mausGedrueckt hands it on.
    schrittDesDrucks = std::make_unique<TZustandSetzen>(*this, neu);
    if (fehlerZustand != nullptr)
        zeichneAlles();
}

void TZantoEngine::vollendeVerbindungErstellen(TBildZustand* vorher, TBildZustand* treffer) {
    modus = modusNormal;
    // The source was deleted after the command began: nothing to connect.
    if (vorher == nullptr)
        return;

    // Without a question callback nothing is created. An empty input is only accepted for an NEA.
    const std::optional<TVerbindungsDaten> antwort =
        frageVerbindungsdaten ? frageVerbindungsdaten("", "", typ == typDEA) : std::nullopt;
    if (!antwort || (antwort->eingabe.empty() && typ != typNEA))
        return;
    const TVerbindungsDaten& daten = *antwort;
    const std::string unzulaessig = pruefeEintrag(daten);
    if (!unzulaessig.empty()) {
        warne(unzulaessig);
        return;
    }

    // The opposite connection's offset is noted before the loop, which may change it, so the step
    // can hold both values. The entry count of an existing connection in the same direction later
    // shows whether an entry was really added.
    TBildPfad* gegen = findeVerbindung(treffer, vorher);
    const int gegenAlt = gegen != nullptr ? gegen->gibVersatz() : 0;
    TBildPfad* vorhanden = findeVerbindung(vorher, treffer);
    const std::size_t eintraegeVorher = vorhanden != nullptr ? vorhanden->gibVerbindungen().size() : 0;

    // A new path is built before the list is walked once, and it is deleted if a connection in the
    // same direction turns up.
    auto* neu = new TBildPfad(vorher, treffer, daten.eingabe, daten.ausgabe, bild);
    neu->setzeLeeresWortSichtbar(typ == typNEA);
    verbindungen.zumAnfang();
    while (!verbindungen.istHinterEnde()) {
        TBildPfad* pfad = verbindungen.gibAktuelles();
        if (pfad->gibVon() == vorher && pfad->gibNach() == treffer) {
            // Further labels between the same pair go into the one connection.
            pfad->fuegeVerbindungHinzu(daten.eingabe, daten.ausgabe);
            delete neu;
            neu = nullptr;
        } else if (neu != nullptr && pfad->gibVon() == treffer && pfad->gibNach() == vorher) {
            // An opposite pair runs on two parallel lines.
            pfad->radiere();
            // The opposite line is erased at its old place before its offset changes and drawn
            // again afterwards; the new path takes offset 1 as well.
            pfad->setzeVersatz(1);
            pfad->zeichne();
            neu->setzeVersatz(1);
        }
        verbindungen.vor();
    }
    // The opposite connection only belongs in the step when its offset really changed. It is also
    // dropped for a loop, where both lookups find the same path.
    if (gegen == vorhanden || (gegen != nullptr && gegen->gibVersatz() == gegenAlt))
        gegen = nullptr;
    const int gegenNeu = gegen != nullptr ? gegen->gibVersatz() : 0;
    if (neu != nullptr) {
        verbindungen.fuegeAmEndeEin(neu);
        neu->zeichne();
        schrittDesDrucks = std::make_unique<TVerbindungErstellen>(*this, neu, true, false, gibStelle(neu), daten,
                                                                  gegen, gegenAlt, gegenNeu);
    } else {
        // An entry counts as added only when the count grew. Without that, a step is made only if
        // the opposite offset changed.
        const bool angehaengt = vorhanden->gibVerbindungen().size() != eintraegeVorher;
        if (angehaengt || gegen != nullptr)
            schrittDesDrucks = std::make_unique<TVerbindungErstellen>(*this, vorhanden, false, angehaengt, 0, daten,
                                                                      gegen, gegenAlt, gegenNeu);
    }
    if (fehlerZustand != nullptr)
        zeichneAlles();
}

// A single entry is used without asking. With several entries the chooser decides, and without a
// chooser nothing is chosen.
TStringArray TZantoEngine::waehleEintraege(const TBildPfad* pfad) {
    TStringArray alle = pfad->gibVerbindungen();
    if (alle.size() == 1)
        return alle;
    return waehleVerbindungen ? waehleVerbindungen(alle) : TStringArray{};
}

void TZantoEngine::vollendeVerbindungLoeschen(TBildZustand* vorher, TBildZustand* treffer) {
    TBildPfad* pfad = findeVerbindung(vorher, treffer);
    if (pfad == nullptr) {
        warne(w1252(keineVerbindung));
        return;
    }
    const TStringArray alle = pfad->gibVerbindungen();
    const TStringArray auswahl = waehleEintraege(pfad);
    // The whole connection is removed only when every entry was chosen. Choosing none of several
    // entries removes nothing and makes no step.
    const bool alleGewaehlt = std::all_of(alle.begin(), alle.end(), [&](const TVerbindungsDaten& e) {
        return std::find(auswahl.begin(), auswahl.end(), e) != auswahl.end();
    });
    if (alleGewaehlt) {
        // The connection goes out of the document into the step, which keeps it for an undo.
        const int stelle = nimmVerbindungHeraus(pfad);
        // The opposite connection, if there is one, goes back to offset 0, a single line, and its
        // old offset goes into the step.
        TBildPfad* gegen = findeVerbindung(treffer, vorher);
        const int gegenAlt = gegen != nullptr ? gegen->gibVersatz() : 0;
        if (gegen != nullptr)
            gegen->setzeVersatz(0);
        schrittDesDrucks = std::make_unique<TVerbindungLoeschen>(*this, pfad, stelle, gegen, gegenAlt);
    } else {
        pfad->entferneVerbindungen(auswahl);
        std::vector<TVerbindungLoeschen::Eintrag> weg;
        const TStringArray& rest = pfad->gibVerbindungen();
        // Each entry missing after the removal is recorded with its former index.
        for (std::size_t i = 0; i < alle.size(); ++i)
            if (std::find(rest.begin(), rest.end(), alle[i]) == rest.end())
                weg.push_back({i, alle[i]});
        if (!weg.empty())
            schrittDesDrucks = std::make_unique<TVerbindungLoeschen>(*this, pfad, std::move(weg));
    }
    zeichneAlles();
}

void TZantoEngine::vollendeVerbindungBearbeiten(TBildZustand* vorher, TBildZustand* treffer) {
    TBildPfad* pfad = findeVerbindung(vorher, treffer);
    if (pfad == nullptr) {
        warne(w1252(keineVerbindung));
        return;
    }
    TStringArray eintraegeVorher = pfad->gibVerbindungen();
    // Each chosen entry is asked about in turn. A cancelled answer, an empty one outside an NEA or
    // an invalid one skips only that entry.
    for (const TVerbindungsDaten& eintrag : waehleEintraege(pfad)) {
        if (!frageVerbindungsdaten)
            break;
        fragtNachEintrag = true;
        const std::optional<TVerbindungsDaten> antwort = [&] {
            // fragtNachEintrag is true exactly while the question runs; the guard's destructor
            // clears it even if the callback throws.
            const struct Ende {
                bool& frage;
                ~Ende() { frage = false; }
            } ende{fragtNachEintrag};
            return frageVerbindungsdaten(eintrag.eingabe, eintrag.ausgabe, typ == typDEA);
        }();
        if (!antwort || (antwort->eingabe.empty() && typ != typNEA))
            continue;
        const TVerbindungsDaten& neu = *antwort;
        const std::string unzulaessig = pruefeEintrag(neu);
        if (!unzulaessig.empty()) {
            warne(unzulaessig);
            continue;
        }
        pfad->aendereVerbindung(eintrag, neu);
    }
    // All entries edited in one command are one step.
    if (pfad->gibVerbindungen() != eintraegeVorher)
        schrittDesDrucks = std::make_unique<TVerbindungBearbeiten>(*this, pfad, std::move(eintraegeVorher),
                                                                   pfad->gibVerbindungen());
}

void TZantoEngine::mausBewegt(TBild*, TShiftZustand, int x, int y) {
    // Positions on or past the picture's border are ignored, so a drag cannot put a state there.
    if (x <= 0 || x >= bild->gibBreite() || y <= 0 || y >= bild->gibHoehe())
        return;
    if (modus != modusZiehen || markierterZustand == nullptr)
        return;

    const int neuzeichnen = gibNeuzeichnenModus();
    // In mode 1 the touching connections are erased before the move and drawn after it. Mode 2
    // redraws the whole picture, and other modes draw nothing here.
    if (neuzeichnen == 1 && gezogeneVerbindungen != nullptr) {
        gezogeneVerbindungen->zumAnfang();
        while (!gezogeneVerbindungen->istHinterEnde()) {
            gezogeneVerbindungen->gibAktuelles()->radiere();
            gezogeneVerbindungen->vor();
        }
    }
    // The step is recorded when the drag ends: a drag back to where it began leaves the stack,
    // and what can be redone, as it was.
    markierterZustand->verschiebe(x, y);
    if (neuzeichnen == 1 && gezogeneVerbindungen != nullptr) {
        gezogeneVerbindungen->zumAnfang();
        while (!gezogeneVerbindungen->istHinterEnde()) {
            gezogeneVerbindungen->gibAktuelles()->zeichne();
            gezogeneVerbindungen->vor();
        }
    }
    if (neuzeichnen == 2)
        zeichneAlles();
}

void TZantoEngine::schliesseZiehenAb() {
    if (modus != modusZiehen || markierterZustand == nullptr)
        return;
    const int x = markierterZustand->gibX();
    const int y = markierterZustand->gibY();
    // A drag back to its start adds no step.
    if (x == ziehStartX && y == ziehStartY)
        return;
    auto* schritt = new TZustandVerschieben(*this, markierterZustand, ziehStartX, ziehStartY, x, y);
    schritt->setzeMarkierungen(markiertVorDemZiehen, markierterZustand);
    schritte->push(schritt);
    // Moves after this step form a drag of their own.
    ziehStartX = x;
    ziehStartY = y;
    markiertVorDemZiehen = markierterZustand;
}

void TZantoEngine::mausLosgelassen(TBild*, TMausTaste, TShiftZustand, int, int) {
    if (modus != modusZiehen)
        return;
    // The state is moved off any overlap before the step is recorded, so the step ends at the
    // state's final place.
    legeGezogenenFrei();
    schliesseZiehenAb();
    modus = modusNormal;
    loescheGezogeneVerbindungen();
    zeichneAlles();
}
