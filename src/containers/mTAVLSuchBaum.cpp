#include "containers/mTAVLSuchBaum.h"
// STUB: being written.
TAVLSuchBaum::TAVLSuchBaum(TSortierbaresObject* i) : TSuchBaum(Leer{}) { inhalt = i; }
TAVLSuchBaum::TAVLSuchBaum(Leer) : TSuchBaum(Leer{}) {}
TAVLSuchBaum* TAVLSuchBaum::initLeer() { return new TAVLSuchBaum(Leer{}); }
void TAVLSuchBaum::setzeInhalt(TSortierbaresObject* i) { inhalt = i; }
bool TAVLSuchBaum::fuegeEin(TSortierbaresObject*) { return false; }
int TAVLSuchBaum::gibHoehe() const { return 0; }
bool TAVLSuchBaum::istAusgeglichen() const { return true; }
void TAVLSuchBaum::balanciere() {}
void TAVLSuchBaum::rotiereLinks() {}
void TAVLSuchBaum::rotiereRechts() {}
TBinBaum* TAVLSuchBaum::neuerLeererKnoten() const { return new TAVLSuchBaum(Leer{}); }
