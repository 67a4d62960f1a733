#include "diagram/mTBildZustand.h"
#include "automaton/mTZustand.h"
// STUB: being written.
TBildZustand::TBildZustand(int px, int py, TZustand* z, TZeichenflaeche* f, int r) : radius(r), x(px), y(py), zeichenflaeche(f), zustand(z) {}
TBildZustand::~TBildZustand() = default;
void TBildZustand::zeichne() {}
void TBildZustand::zeichneUmriss() {}
void TBildZustand::radiere() {}
void TBildZustand::verschiebe(int nx, int ny) { x = nx; y = ny; }
void TBildZustand::setzeZeichenflaeche(TZeichenflaeche* f) { zeichenflaeche = f; }
void TBildZustand::setzeAktiv(bool w) { aktiv = w; }
void TBildZustand::setzeMarkiert(bool w) { markiert = w; }
void TBildZustand::setzeAkzeptiert(bool w) { if (zustand) zustand->SetzeIstAkzeptiert(w); }
bool TBildZustand::istAkzeptiert() const { return zustand && zustand->istAkzeptiert(); }
bool TBildZustand::enthaeltPunkt(int, int) const { return false; }
bool TBildZustand::istGroesserAls(const TSortierbaresObject* o) const { return istSchluesselGroesser(gibSchluessel(), o->gibSchluessel()); }
std::string TBildZustand::gibSchluessel() const { return zustand->gibName(); }
