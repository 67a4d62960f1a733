// Running the automaton: the transition entries are built from the connections at the start
// of a run and dropped at its end; each step records input and output and moves the highlight.
#include "diagram/mTZantoEngine.h"

#include "algorithms/mTAutomatenTabelle.h"
#include "algorithms/mTMengenLauf.h"
#include "automaton/mTDEA.h"
#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mAutomatenTabellen.h"
#include "platform/mTextHilfen.h"

#include <algorithm>

// Simulation of the drawn automaton. starteSimulation rebuilds every state's transition entries
// from the connections and creates the TDEA runner, and for an NEA also a TMengenLauf built from
// the state table. verarbeiteSymbol feeds one input at a time, records the input, the output and
// whether a transition was missing, and moves the highlight, either to one state or to a set.
// beendeSimulation drops the runner and the entries. bearbeitung separates editing from running,
// and wechsleModus leaves editing only when the start succeeds.
void TZantoEngine::wechsleModus() {
    if (bearbeitung) {
        if (starteSimulation())
            bearbeitung = false;
    } else {
        beendeSimulation();
        bearbeitung = true;
    }
}

bool TZantoEngine::starteSimulation() {
    // A start state, at least one state and at least one connection are required, and each missing
    // one gives the same warning.
    if (startZustand == nullptr || verbindungen.istLeer() || zustaende.istLeer()) {
        warne(w1252("Sie müssen zuerst den Startzustand festlegen."));
        return false;
    }
    // A run that is still going is ended first, and the entries are built from nothing.
    beendeSimulation();
    setzeHervorhebung({});
    zustaende.zumAnfang();
    while (!zustaende.istHinterEnde()) {
        zustaende.gibAktuelles()->gibZustand()->loescheEingaben();
        zustaende.vor();
    }

    // Connection order decides: the first entry for an input stays in effect.
    verbindungen.zumAnfang();
    while (!verbindungen.istHinterEnde()) {
        const TBildPfad* pfad = verbindungen.gibAktuelles();
        TZustand* von = pfad->gibVon()->gibZustand();
        TZustand* nach = pfad->gibNach()->gibZustand();
        for (const TVerbindungsDaten& eintrag : pfad->gibVerbindungen())
            von->FuegeEingabeHinzu(eintrag.eingabe, nach, eintrag.ausgabe);
        verbindungen.vor();
    }

    automat = new TDEA(startZustand->gibZustand());
    if (fehlerZustand != nullptr)
        automat->setzeFehlerZustand(fehlerZustand->gibZustand());
    // An NEA runs on sets of states; the runner above only marks that a run is going.
    if (typ == typNEA) {
        // mengenZustaende holds every picture state except the error state, in list order;
        // zeigeAktuelleMenge indexes it by the positions in the current set.
        const TAutomatenTabelle tabelle = gibTabelle(*this);
        mengenLauf = std::make_unique<TMengenLauf>(tabelle);
        mengenNamen = tabelle.namen;
        mengenZustaende.clear();
        zustaende.zumAnfang();
        while (!zustaende.istHinterEnde()) {
            if (zustaende.gibAktuelles() != fehlerZustand)
                mengenZustaende.push_back(zustaende.gibAktuelles());
            zustaende.vor();
        }
    }

    modus = modusNormal;
    loescheGezogeneVerbindungen();
    // setzeZurueck clears the records and highlights the runner's current state.
    setzeZurueck();
    return true;
}

void TZantoEngine::beendeSimulation() {
    if (automat == nullptr)
        return;
    delete automat;
    automat = nullptr;
    ausgaben.clear();
    eingaben.clear();
    ohneUebergang.clear();
    for (TBildZustand* bz : aktiveZustaende)
        bz->setzeAktiv(false);
    aktiveZustaende.clear();
    mengenLauf.reset();
    mengenZustaende.clear();
    mengenNamen.clear();

    zustaende.zumAnfang();
    while (!zustaende.istHinterEnde()) {
        zustaende.gibAktuelles()->gibZustand()->loescheEingaben();
        zustaende.vor();
    }

    if (aktuellerBildZustand != nullptr) {
        aktuellerBildZustand->setzeAktiv(false);
        aktuellerBildZustand = nullptr;
    }
}

void TZantoEngine::verarbeiteSymbol(const std::string& eingabe) {
    if (automat == nullptr)
        return;
    if (mengenLauf) {
        mengenLauf->verarbeiteEingabe(eingabe);
        // In an NEA run a missing transition is never recorded.
        ohneUebergang.push_back(0);
        ausgaben.push_back(gibMengenName(mengenNamen, mengenLauf->gibAktuelleMenge()));
        eingaben.push_back(eingabe);
        zeigeAktuelleMenge();
        return;
    }
    // Without the error state an input without an entry leaves the runner where it is.
    ohneUebergang.push_back(fehlerZustand == nullptr &&
                            automat->gibAktuellenZustand()->gibFolgezustand(eingabe) == nullptr);
    // The missing-transition check above has to come before this call, which moves the runner.
    const std::string ausgabe = automat->verarbeiteEingabe(eingabe);
    ausgaben.push_back(ausgabe);
    eingaben.push_back(eingabe);
    zeigeAktuellenZustand();
}

void TZantoEngine::setzeZurueck() {
    if (automat == nullptr)
        return;
    if (mengenLauf)
        mengenLauf->setzeZurueck();
    automat->setzeZurueck();
    ausgaben.clear();
    eingaben.clear();
    ohneUebergang.clear();
    zeigeAktuellenZustand();
}

void TZantoEngine::zeigeAktuellenZustand() {
    if (automat == nullptr)
        return;
    if (mengenLauf) {
        zeigeAktuelleMenge();
        return;
    }
    TZustand* aktuell = automat->gibAktuellenZustand();
    // Nothing is redrawn when the runner stayed on the highlighted state.
    if (aktuellerBildZustand != nullptr && aktuellerBildZustand->gibZustand() == aktuell)
        return;

    if (aktuellerBildZustand != nullptr)
        aktuellerBildZustand->setzeAktiv(false);
    aktuellerBildZustand = findeBildZustand(aktuell);
    if (aktuellerBildZustand != nullptr)
        aktuellerBildZustand->setzeAktiv(true);
}

const std::string* TZantoEngine::gibErsteEingabeOhneUebergang() const {
    // Returns the input of the first recorded step that had no transition, or null; the pointer
    // points into eingaben and is no longer valid once that list changes.
    for (std::size_t i = 0; i < ohneUebergang.size(); ++i)
        if (ohneUebergang[i])
            return &eingaben[i];
    return nullptr;
}

void TZantoEngine::zeigeAktuelleMenge() {
    std::vector<TBildZustand*> neu;
    // Each position in the set picks its picture state from mengenZustaende.
    for (const std::size_t q : mengenLauf->gibAktuelleMenge())
        neu.push_back(mengenZustaende[q]);
    // Only the states whose highlight changes are drawn again.
    for (TBildZustand* bz : aktiveZustaende)
        if (std::find(neu.begin(), neu.end(), bz) == neu.end())
            bz->setzeAktiv(false);
    for (TBildZustand* bz : neu)
        if (std::find(aktiveZustaende.begin(), aktiveZustaende.end(), bz) == aktiveZustaende.end())
            bz->setzeAktiv(true);
    aktiveZustaende = std::move(neu);
}

bool TZantoEngine::istMengeAkzeptierend() const {
    return mengenLauf != nullptr && mengenLauf->istInAkzeptierenderMenge();
}

void TZantoEngine::setzeHervorhebung(const std::vector<TBildZustand*>& neu) {
    // During a run the highlight belongs to the simulation, so nothing changes here.
    if (automat != nullptr)
        return;
    for (TBildZustand* bz : hervorgehobene)
        if (std::find(neu.begin(), neu.end(), bz) == neu.end())
            bz->setzeAktiv(false);
    // Only states that are not yet active are switched on.
    for (TBildZustand* bz : neu)
        if (!bz->istAktiv())
            bz->setzeAktiv(true);
    hervorgehobene = neu;
}
