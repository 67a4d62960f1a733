/*
 * An undoable step that flips a state's accepting flag. The flip is its own inverse, so doing and
 * undoing both call wechsle.
 */
#include "diagram/mTAkzeptiertheitWechseln.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildZustand.h"

TAkzeptiertheitWechseln::TAkzeptiertheitWechseln(TZantoEngine& e, TBildZustand* z)
    : TSchritt(e), zustand(z) {}

void TAkzeptiertheitWechseln::wechsle() {
    // Changes the model state alone; the drawn state is not redrawn here.
    zustand->gibZustand()->SetzeIstAkzeptiert(!zustand->gibZustand()->istAkzeptiert());
}

QString TAkzeptiertheitWechseln::gibText() const {
    return QStringLiteral("Akzeptiertheit von %1 wechseln").arg(nameVon(zustand));
}

void TAkzeptiertheitWechseln::nimmZurueck() {
    wechsle();
}

void TAkzeptiertheitWechseln::fuehreAus() {
    wechsle();
}
