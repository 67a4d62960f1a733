#include "diagram/mTStartzustandSetzen.h"

#include "diagram/mTZantoEngine.h"

TStartzustandSetzen::TStartzustandSetzen(TZantoEngine& e, TBildZustand* a, TBildZustand* n)
    : TSchritt(e, QStringLiteral("%1 als Startzustand festlegen").arg(nameVon(n))), alt(a), neu(n) {}

void TStartzustandSetzen::nimmZurueck() {
    engine.setzeStartZustand(alt);
}

void TStartzustandSetzen::fuehreAus() {
    engine.setzeStartZustand(neu);
}
