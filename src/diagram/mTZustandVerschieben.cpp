/*
 * Undo step for a drag: it keeps both positions, moving the state to the old one when taken back
 * and to the new one when carried out.
 */
#include "diagram/mTZustandVerschieben.h"

#include "diagram/mTBildZustand.h"

TZustandVerschieben::TZustandVerschieben(TZantoEngine& e, TBildZustand* z, int ax, int ay, int nx, int ny)
    : TSchritt(e), zustand(z), altX(ax), altY(ay), neuX(nx), neuY(ny) {}

QString TZustandVerschieben::gibText() const {
    return QStringLiteral("Zustand %1 verschieben").arg(nameVon(zustand));
}

void TZustandVerschieben::nimmZurueck() {
    zustand->verschiebe(altX, altY);
}

void TZustandVerschieben::fuehreAus() {
    zustand->verschiebe(neuX, neuY);
}
