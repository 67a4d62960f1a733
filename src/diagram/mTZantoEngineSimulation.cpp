#include "diagram/mTZantoEngine.h"
// STUB: being written.
void TZantoEngine::wechsleModus() {}
bool TZantoEngine::starteSimulation() { return false; }
void TZantoEngine::beendeSimulation() {}
void TZantoEngine::verarbeiteSymbol(const std::string&) {}
void TZantoEngine::setzeZurueck() {}
void TZantoEngine::zeigeAktuellenZustand() {}
