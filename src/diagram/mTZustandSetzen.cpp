/*
 * Undo step for placing a new state. The constructor records the place that gibStelle reports for
 * the state; carrying the step out inserts the state there again, and taking it back removes it
 * from the engine.
 */
#include "diagram/mTZustandSetzen.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"

TZustandSetzen::TZustandSetzen(TZantoEngine& e, TBildZustand* neu)
    : TSchritt(e), zustand(neu),
      stelle(e.gibStelle(neu)) {}

TZustandSetzen::~TZustandSetzen() {
    if (!istAusgefuehrt())
        TZantoEngine::zerstoereAusserhalb(zustand);
}

QString TZustandSetzen::gibText() const {
    return QStringLiteral("Zustand %1 erstellen").arg(nameVon(zustand));
}

void TZustandSetzen::nimmZurueck() {
    engine.nimmZustandHeraus(zustand);
}

void TZustandSetzen::fuehreAus() {
    engine.fuegeZustandEin(zustand, stelle);
}
