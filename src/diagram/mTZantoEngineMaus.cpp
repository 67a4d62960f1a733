#include "diagram/mTZantoEngine.h"
// STUB: being written.
void TZantoEngine::mausGedrueckt(TBild*, TMausTaste, TShiftZustand, int, int) {}
void TZantoEngine::mausBewegt(TBild*, TShiftZustand, int, int) {}
void TZantoEngine::mausLosgelassen(TBild*, TMausTaste, TShiftZustand, int, int) {}
