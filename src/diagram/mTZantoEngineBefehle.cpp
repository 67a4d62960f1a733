#include "diagram/mTZantoEngine.h"
// STUB: being written.
void TZantoEngine::erstelleZustand(const std::string&) {}
void TZantoEngine::setzeMarkiertenAlsStart() {}
void TZantoEngine::wechsleAkzeptiertheit() {}
void TZantoEngine::benenneMarkiertenUm() {}
void TZantoEngine::loescheMarkierten() {}
void TZantoEngine::beginneVerbindungErstellen() {}
void TZantoEngine::beginneVerbindungLoeschen() {}
void TZantoEngine::beginneVerbindungBearbeiten() {}
void TZantoEngine::schalteFehlerZustand(bool) {}
