#include "containers/mTBinBaum.h"
// STUB: being written.
TBinBaum::TBinBaum(TSortierbaresObject* i) : links(new TBinBaum(Leer{})), rechts(new TBinBaum(Leer{})), inhalt(i) {}
TBinBaum::TBinBaum(Leer) {}
TBinBaum* TBinBaum::initLeer() { return new TBinBaum(Leer{}); }
TBinBaum::~TBinBaum() { delete links; delete rechts; }
bool TBinBaum::istLeer() const { return !inhalt && !links && !rechts; }
void TBinBaum::setzeInhalt(TSortierbaresObject* i) { inhalt = i; }
void TBinBaum::setzeLinks(TBinBaum* b) { links = b; }
void TBinBaum::setzeRechts(TBinBaum* b) { rechts = b; }
TBinBaum* TBinBaum::neuerLeererKnoten() const { return new TBinBaum(Leer{}); }
