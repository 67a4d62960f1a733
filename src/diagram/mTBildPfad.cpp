#include "diagram/mTBildPfad.h"
// STUB: being written.
TBildPfad::TBildPfad(TBildZustand* v, TBildZustand* n, const std::string& e, const std::string& a, TBild* b) : von(v), nach(n), bild(b), verbindungsDaten{{e, a}} {}
void TBildPfad::zeichne() {}
void TBildPfad::radiere() {}
void TBildPfad::zeichnePfeil(int, int, int, int) {}
double TBildPfad::berechneWinkel(int, int, int, int) { return 0; }
void TBildPfad::fuegeVerbindungHinzu(const std::string&, const std::string&) {}
void TBildPfad::aendereVerbindung(const TVerbindungsDaten&, const TVerbindungsDaten&) {}
void TBildPfad::entferneVerbindungen(const TStringArray&) {}
std::string TBildPfad::gibBeschriftung() const { return {}; }
void TBildPfad::zeichneGerade() {}
void TBildPfad::zeichneSchleife() {}
