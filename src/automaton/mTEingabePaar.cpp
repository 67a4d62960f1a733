#include "automaton/mTEingabePaar.h"

#include <utility>

TEingabePaar::TEingabePaar(std::string eingabe, TZustand* folgezustand, std::string ausgabe)
    : ausgabe(std::move(ausgabe)), eingabe(std::move(eingabe)), folgezustand(folgezustand) {}

// Keys compare byte by byte as unsigned values; a proper prefix sorts first.
bool TEingabePaar::istGroesserAls(const TSortierbaresObject* anderes) const {
    return istSchluesselGroesser(eingabe, anderes->gibSchluessel());
}

std::string TEingabePaar::gibSchluessel() const {
    return eingabe;
}

const std::string& TEingabePaar::gibAusgabe() const {
    return ausgabe;
}

TZustand* TEingabePaar::gibFolgezustand() const {
    return folgezustand;
}
