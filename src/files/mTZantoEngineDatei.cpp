#include "diagram/mTZantoEngine.h"
// STUB: being written.
bool TZantoEngine::speichere(const std::string&, bool) { return false; }
bool TZantoEngine::lade(const std::string&) { return false; }
bool TZantoEngine::ladeAltesFormat(const std::string&) { return false; }
