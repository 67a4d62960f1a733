#include "diagram/mTFehlerZustandSchalten.h"

#include "diagram/mTZantoEngine.h"

TFehlerZustandSchalten::TFehlerZustandSchalten(TZantoEngine& e, bool ein, TBildZustand* z, int s)
    : TSchritt(e, ein ? QStringLiteral("Fehlerzustand aktivieren") : QStringLiteral("Fehlerzustand deaktivieren")),
      an(ein), zustand(z), stelle(s) {}

TFehlerZustandSchalten::~TFehlerZustandSchalten() {
    if (an != istAusgefuehrt())
        TZantoEngine::zerstoereAusserhalb(zustand);
}

void TFehlerZustandSchalten::setze(bool ein) {
    if (ein) {
        engine.fuegeZustandEin(zustand, stelle);
        engine.setzeFehlerZustandObjekt(zustand);
    } else {
        engine.setzeFehlerZustandObjekt(nullptr);
        engine.nimmZustandHeraus(zustand);
    }
}

void TFehlerZustandSchalten::nimmZurueck() {
    setze(!an);
}

void TFehlerZustandSchalten::fuehreAus() {
    setze(an);
}
