/*
 * Holds three editor options, each set by the constructor and then read or changed through its own
 * getter and setter: the redraw mode, whether hint messages show, and whether arrows are drawn to
 * the error state. The constructor takes them in the order mode, hints, arrows, so TDateiAutomat's
 * (0, true, false) means redraw mode 0, hints shown and no arrows.
 */
#include "files/mTOptionenSpeicher.h"
// STUB: being written.
TOptionenSpeicher::TOptionenSpeicher(int m, bool h, bool p) : hinweisNachrichtenAnzeigen(h), zeichnePfeileZumFehlerZustand(p), neuzeichnenModus(m) {}
void TOptionenSpeicher::setzeHinweisNachrichtenAnzeigen(bool w) { hinweisNachrichtenAnzeigen = w; }
void TOptionenSpeicher::setzeNeuzeichnenModus(int w) { neuzeichnenModus = w; }
void TOptionenSpeicher::setzeZeichnePfeileZumFehlerZustand(bool w) { zeichnePfeileZumFehlerZustand = w; }
bool TOptionenSpeicher::gibHinweisNachrichtenAnzeigen() const { return hinweisNachrichtenAnzeigen; }
int TOptionenSpeicher::gibNeuzeichnenModus() const { return neuzeichnenModus; }
bool TOptionenSpeicher::gibZeichnePfeileZumFehlerZustand() const { return zeichnePfeileZumFehlerZustand; }
void TOptionenSpeicher::lade(const std::string&) {}
void TOptionenSpeicher::speichere(const std::string&) const {}
