/*
 * Switches the start state between the recorded old and new one; undoing sets none when there was
 * none before.
 */
#include "diagram/mTStartzustandSetzen.h"

#include "diagram/mTZantoEngine.h"

TStartzustandSetzen::TStartzustandSetzen(TZantoEngine& e, TBildZustand* a, TBildZustand* n)
    : TSchritt(e), alt(a), neu(n) {}

QString TStartzustandSetzen::gibText() const {
    return QStringLiteral("%1 als Startzustand festlegen").arg(nameVon(neu));
}

void TStartzustandSetzen::nimmZurueck() {
    engine.setzeStartZustand(alt);
}

void TStartzustandSetzen::fuehreAus() {
    engine.setzeStartZustand(neu);
}
