#include "diagram/mTZantoEngine.h"
// STUB: being written.
void TZantoEngine::exportiere() {}
bool TZantoEngine::exportiereKlasse(const std::string&) { return false; }
bool TZantoEngine::exportiereParameter(const std::string&) { return false; }
