/*
 * Each check returns the empty text, so every text is accepted.
 */
#include "files/mDateiTexte.h"
// STUB: being written.
std::string pruefeZustandsname(const std::string&) { return {}; }
std::string pruefeEingabe(const std::string&) { return {}; }
std::string pruefeAusgabe(const std::string&) { return {}; }
