#include "diagram/mTZustandSetzen.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"

TZustandSetzen::TZustandSetzen(TZantoEngine& e, TBildZustand* neu)
    : TSchritt(e, QStringLiteral("Zustand %1 erstellen").arg(nameVon(neu))), zustand(neu),
      stelle(e.gibStelle(neu)) {}

TZustandSetzen::~TZustandSetzen() {
    if (!istAusgefuehrt())
        TZantoEngine::zerstoereAusserhalb(zustand);
}

void TZustandSetzen::nimmZurueck() {
    engine.nimmZustandHeraus(zustand);
}

void TZustandSetzen::fuehreAus() {
    engine.fuegeZustandEin(zustand, stelle);
}
