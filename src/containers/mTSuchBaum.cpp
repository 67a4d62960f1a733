#include "containers/mTSuchBaum.h"
// STUB: being written.
TSuchBaum::TSuchBaum(TSortierbaresObject* i) : TBinBaum(Leer{}) { inhalt = i; }
TSuchBaum::TSuchBaum(Leer) : TBinBaum(Leer{}) {}
TSuchBaum* TSuchBaum::initLeer() { return new TSuchBaum(Leer{}); }
void TSuchBaum::setzeInhalt(TSortierbaresObject* i) { inhalt = i; }
TSuchBaum* TSuchBaum::suche(const TSortierbaresObject*) { return nullptr; }
TBinBaum* TSuchBaum::neuerLeererKnoten() const { return new TSuchBaum(Leer{}); }
