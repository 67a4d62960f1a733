#include "automaton/mTEingabePaar.h"
// STUB: being written.
TEingabePaar::TEingabePaar(std::string e, TZustand* f, std::string a) : ausgabe(std::move(a)), eingabe(std::move(e)), folgezustand(f) {}
bool TEingabePaar::istGroesserAls(const TSortierbaresObject* o) const { return istSchluesselGroesser(eingabe, o->gibSchluessel()); }
std::string TEingabePaar::gibSchluessel() const { return eingabe; }
const std::string& TEingabePaar::gibAusgabe() const { return ausgabe; }
TZustand* TEingabePaar::gibFolgezustand() const { return folgezustand; }
