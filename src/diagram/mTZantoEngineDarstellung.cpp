#include "diagram/mTZantoEngine.h"
// STUB: being written.
void TZantoEngine::zeichneAlles() {}
void TZantoEngine::leereBild() {}
void TZantoEngine::setzeBild(TBild* b) { bild = b; }
void TZantoEngine::speichereBild(const std::string&) {}
