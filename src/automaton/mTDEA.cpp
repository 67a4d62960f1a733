#include "automaton/mTDEA.h"
#include "automaton/mTZustand.h"
// STUB: being written.
TDEA::TDEA(TZustand* s) : aktuellerZustand(s), startZustand(s) {}
std::string TDEA::AusgabeFunktionG(TZustand*, const std::string&) { return {}; }
TZustand* TDEA::UebergangsFunktionF(TZustand*, const std::string&) { return nullptr; }
TZustand* TDEA::gibAktuellenZustand() const { return aktuellerZustand; }
bool TDEA::istInAkzeptiertemZustand() const { return false; }
std::string TDEA::verarbeiteEingabe(const std::string&) { return {}; }
void TDEA::setzeZurueck() { aktuellerZustand = startZustand; }
void TDEA::setzeFehlerZustand(TZustand* z) { fehlerZustand = z; }
