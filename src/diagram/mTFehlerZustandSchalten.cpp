/*
 * Undoes and redoes switching the error state: fuehreAus applies the recorded direction `an`, and
 * nimmZurueck applies the opposite, both through setze.
 */
#include "diagram/mTFehlerZustandSchalten.h"

#include "diagram/mTZantoEngine.h"

TFehlerZustandSchalten::TFehlerZustandSchalten(TZantoEngine& e, bool ein, TBildZustand* z, int s)
    : TSchritt(e),
      an(ein), zustand(z), stelle(s) {}

TFehlerZustandSchalten::~TFehlerZustandSchalten() {
    // The error state is out of the document either when it was switched on and that is undone, or
    // when it was switched off and that still holds; only then does the step destroy it.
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

QString TFehlerZustandSchalten::gibText() const {
    return an ? QStringLiteral("Fehlerzustand aktivieren") : QStringLiteral("Fehlerzustand deaktivieren");
}

void TFehlerZustandSchalten::nimmZurueck() {
    setze(!an);
}

void TFehlerZustandSchalten::fuehreAus() {
    setze(an);
}
