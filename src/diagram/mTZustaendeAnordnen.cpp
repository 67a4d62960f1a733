/*
 * Undo step for a layout: carrying it out moves each recorded state to its new place, and taking
 * it back moves each to its old place.
 */
#include "diagram/mTZustaendeAnordnen.h"

#include "diagram/mTBildZustand.h"

TZustaendeAnordnen::TZustaendeAnordnen(TZantoEngine& e, std::vector<Ort> o) : TSchritt(e), orte(std::move(o)) {}

QString TZustaendeAnordnen::gibText() const {
    return QStringLiteral("Anordnen");
}

void TZustaendeAnordnen::nimmZurueck() {
    for (const Ort& ort : orte)
        ort.zustand->verschiebe(ort.alt.x, ort.alt.y);
}

void TZustaendeAnordnen::fuehreAus() {
    for (const Ort& ort : orte)
        ort.zustand->verschiebe(ort.neu.x, ort.neu.y);
}
