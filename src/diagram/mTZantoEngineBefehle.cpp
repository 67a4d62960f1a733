// The editing commands of the engine, triggered by the buttons of the editing panel. The state
// commands act on the marked state; creating a state and the three connection commands only
// set the interaction mode, and the next pointer press completes them.
#include "diagram/mTZantoEngine.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTAkzeptiertheitWechseln.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTFehlerZustandSchalten.h"
#include "diagram/mTStartzustandSetzen.h"
#include "diagram/mTZustandLoeschen.h"
#include "diagram/mTZustandUmbenennen.h"
#include "platform/mDateiTexte.h"
#include "platform/mTextHilfen.h"

#include <algorithm>

namespace {

const char* const nameVorhanden = "Ein Zustand mit diesem Namen ist bereits vorhanden.";

} // namespace

bool TZantoEngine::pruefeMarkierten(const char* nichtsMarkiert, const char* fehlerZustandMarkiert) {
    if (markierterZustand == nullptr) {
        warne(w1252(nichtsMarkiert));
        return false;
    }
    if (markierterZustand == fehlerZustand) {
        warne(w1252(fehlerZustandMarkiert));
        return false;
    }
    return true;
}

bool TZantoEngine::erstelleZustand(const std::string& name) {
    if (name.empty()) {
        warne(w1252("Sie müssen einen Namen für den neuen Zustand eingeben."));
        return false;
    }
    const std::string unzulaessig = pruefeZustandsname(name);
    if (!unzulaessig.empty()) {
        warne(unzulaessig);
        return false;
    }
    if (findeZustandNamens(name, nullptr) != nullptr) {
        warne(w1252(nameVorhanden));
        return false;
    }

    modus = modusZustandSetzen;
    delete wartenderZustand;
    wartenderZustand = new TZustand(name);

    weiseHin(w1252("Ein neuer Zustand mit dem Namen: ") + fuerMeldung(name) + w1252(" wurde erstellt.") + "\r\n" +
             w1252("Bitte klicken sie nun an die Stelle wo er erscheinen soll."));
    return true;
}

void TZantoEngine::setzeMarkiertenAlsStart() {
    if (!pruefeMarkierten(
            "Sie müssen zuerst den Zustand anklicken der als Startzustand festgelegt werden soll.",
            "Der Fehlerzustand kann nicht der Startzustand sein!"))
        return;
    if (markierterZustand == startZustand)
        return;
    auto* schritt = new TStartzustandSetzen(*this, startZustand, markierterZustand);
    startZustand = markierterZustand;
    legeSchrittAb(schritt, markierterZustand);
    zeichneAlles();
}

void TZantoEngine::wechsleAkzeptiertheit() {
    if (!pruefeMarkierten(
            "Sie müssen zuerst den Zustand anklicken dessen Akzeptiertheit gewechselt werden soll.",
            "Der Fehlerzustand kann nicht Akzeptiert sein!"))
        return;
    markierterZustand->setzeAkzeptiert(!markierterZustand->istAkzeptiert());
    legeSchrittAb(new TAkzeptiertheitWechseln(*this, markierterZustand), markierterZustand);
}

void TZantoEngine::benenneMarkiertenUm() {
    if (!pruefeMarkierten("Sie müssen zuerst den Zustand anklicken der Umbenannt werden soll.",
                          "Der Fehlerzustand kann nicht umbenannt werden!"))
        return;
    if (!frageNamen)
        return;
    const std::string neuerName = frageNamen(markierterZustand->gibZustand()->gibName());
    if (neuerName.empty())
        return;

    const std::string unzulaessig = pruefeZustandsname(neuerName);
    if (!unzulaessig.empty()) {
        warne(unzulaessig);
        return;
    }
    // Files identify states by name: no two states may share one, the one waiting to be placed
    // included.
    if (findeZustandNamens(neuerName, markierterZustand) != nullptr ||
        (wartenderZustand != nullptr && wartenderZustand->gibName() == neuerName)) {
        warne(w1252(nameVorhanden));
        return;
    }

    // The same name again changes nothing.
    const std::string alterName = markierterZustand->gibZustand()->gibName();
    markierterZustand->radiere();
    markierterZustand->gibZustand()->setzeName(neuerName);
    markierterZustand->zeichne();
    if (neuerName != alterName)
        legeSchrittAb(new TZustandUmbenennen(*this, markierterZustand, alterName, neuerName), markierterZustand);
}

void TZantoEngine::loescheMarkierten() {
    if (markierterZustand == nullptr) {
        warne(w1252("Sie müssen zuerst den Zustand anklicken der gelöscht werden soll."));
        return;
    }
    if (markierterZustand == fehlerZustand) {
        schalteFehlerZustand(false);
        return;
    }

    // The runner and the transition entries refer to the state: a run ends before it goes.
    if (automat != nullptr) {
        beendeSimulation();
        bearbeitung = true;
    }

    // The state and its connections go out of the document into the step, which keeps them for
    // an undo.
    TBildZustand* weg = markierterZustand;
    std::vector<TZustandLoeschen::Verbindung> wegVerbindungen;
    int stelle = 0;
    verbindungen.zumAnfang();
    while (!verbindungen.istHinterEnde()) {
        TBildPfad* pfad = verbindungen.gibAktuelles();
        if (pfad->gibVon() == weg || pfad->gibNach() == weg) {
            pfad->radiere();
            verbindungen.loescheAktuelles();
            if (gezogeneVerbindungen != nullptr)
                entferneAusListe(pfad, *gezogeneVerbindungen);
            wegVerbindungen.push_back({pfad, stelle});
        } else {
            verbindungen.vor();
        }
        ++stelle;
    }

    const bool warStart = startZustand == weg;
    weg->radiere();
    const int zustandsStelle = nimmZustandHeraus(weg);
    legeSchrittAb(new TZustandLoeschen(*this, weg, zustandsStelle, warStart, std::move(wegVerbindungen)), weg);

    meldeMarkierung();
    zeichneAlles();
}

void TZantoEngine::beginneVerbindungErstellen() {
    if (!pruefeMarkierten("Sie müssen zuerst den Zustand anklicken von dem die Verbindung ausgehen soll.",
                          "Vom Fehlerzustand können keine Verbindungen ausgehen!"))
        return;
    modus = modusVerbindungErstellen;
    weiseHin(w1252("Klicken sie bitte nun den Zustand an der mit dem Zustand ") +
             markierterZustand->gibZustand()->gibName() + w1252(" verbunden werden soll."));
}

void TZantoEngine::beginneVerbindungLoeschen() {
    if (!pruefeMarkierten("Sie müssen zuerst den Zustand anklicken von dem die Verbindung ausgeht.",
                          "Vom Fehlerzustand können keine Verbindungen ausgehen!"))
        return;
    modus = modusVerbindungLoeschen;
    weiseHin(w1252("Klicken sie bitte nun den Zustand an auf den die zu löschende Verbindung zeigt."));
}

void TZantoEngine::beginneVerbindungBearbeiten() {
    if (!pruefeMarkierten("Sie müssen zuerst den Zustand anklicken von dem die Verbindung ausgeht.",
                          "Vom Fehlerzustand können keine Verbindungen ausgehen!"))
        return;
    modus = modusVerbindungBearbeiten;
    weiseHin(w1252("Klicken sie bitte nun den Zustand an auf den die zu bearbeitende Verbindung zeigt."));
}

void TZantoEngine::schalteFehlerZustand(bool an) {
    if (an && fehlerZustand == nullptr) {
        // Placed in the lower right corner of the drawing at this moment (a later resize does not
        // move it), or at the nearest place from there where it covers no state.
        const QRect zustaendeMitRand = gibZustandsGrenzen(3);
        const int rechts = std::max(bild->gibBreite(), zustaendeMitRand.isEmpty() ? 0 : zustaendeMitRand.right() + 1);
        const int unten = std::max(bild->gibHoehe(), zustaendeMitRand.isEmpty() ? 0 : zustaendeMitRand.bottom() + 1);
        const TPunkt ort = gibFreienPlatz(rechts - radius - 3, unten - radius - 3, nullptr, 3, true);
        auto* z = new TZustand("F");
        fehlerZustand = new TBildZustand(ort.x, ort.y, z, &bild->gibZeichenflaeche(), radius);
        zustaende.fuegeAmEndeEin(fehlerZustand);
        legeSchrittAb(new TFehlerZustandSchalten(*this, true, fehlerZustand, gibStelle(fehlerZustand)),
                      markierterZustand);
    } else if (!an && fehlerZustand != nullptr) {
        // The runner may stand in the error state: a run ends before it goes.
        if (automat != nullptr) {
            beendeSimulation();
            bearbeitung = true;
        }
        // It goes out of the document into the step, which keeps it, and its place, for an undo.
        TBildZustand* markiertVorher = markierterZustand;
        TBildZustand* weg = fehlerZustand;
        weg->radiere();
        const int stelle = nimmZustandHeraus(weg);
        legeSchrittAb(new TFehlerZustandSchalten(*this, false, weg, stelle), markiertVorher);
    }
    zeichneAlles();
}
