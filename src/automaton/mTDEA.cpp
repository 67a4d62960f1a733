/*
 * Runs a deterministic automaton over linked state objects, one input at a time. It keeps the
 * start state, the current state and an optional error state. The output and the next state are
 * both taken from the state before the move. An input with no transition goes to the error state,
 * or, if none was set, leaves the current state as it is.
 */
#include "automaton/mTDEA.h"

#include "automaton/mTZustand.h"

TDEA::TDEA(TZustand* startZustand) : aktuellerZustand(startZustand), startZustand(startZustand) {}

std::string TDEA::AusgabeFunktionG(TZustand* zustand, const std::string& eingabe) {
    // A null state gives an empty output.
    if (zustand == nullptr)
        return {};
    return zustand->gibAusgabe(eingabe);
}

TZustand* TDEA::UebergangsFunktionF(TZustand* zustand, const std::string& eingabe) {
    if (zustand == nullptr)
        return nullptr;
    return zustand->gibFolgezustand(eingabe);
}

TZustand* TDEA::gibAktuellenZustand() const {
    return aktuellerZustand;
}

bool TDEA::istInAkzeptiertemZustand() const {
    return aktuellerZustand != nullptr && aktuellerZustand->istAkzeptiert();
}

std::string TDEA::verarbeiteEingabe(const std::string& eingabe) {
    // Both questions go to the state before the move, the transition first.
    TZustand* naechster = UebergangsFunktionF(aktuellerZustand, eingabe);
    std::string ausgabe = AusgabeFunktionG(aktuellerZustand, eingabe);
    // With no transition and no error state set, the automaton stays where it is. A null start
    // state stays null unless an error state is set.
    if (naechster != nullptr) {
        aktuellerZustand = naechster;
    } else if (fehlerZustand != nullptr) {
        aktuellerZustand = fehlerZustand;
    }
    return ausgabe;
}

void TDEA::setzeZurueck() {
    aktuellerZustand = startZustand;
}

void TDEA::setzeFehlerZustand(TZustand* zustand) {
    fehlerZustand = zustand;
}
