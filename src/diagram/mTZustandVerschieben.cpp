#include "diagram/mTZustandVerschieben.h"

#include "diagram/mTBildZustand.h"

TZustandVerschieben::TZustandVerschieben(TZantoEngine& e, TBildZustand* z, int ax, int ay, int nx, int ny,
                                         unsigned zi)
    : TSchritt(e), zustand(z), altX(ax), altY(ay),
      neuX(nx), neuY(ny), ziehen(zi) {}

int TZustandVerschieben::id() const {
    return 1;
}

bool TZustandVerschieben::mergeWith(const QUndoCommand* anderer) {
    const auto* weiter = static_cast<const TZustandVerschieben*>(anderer);
    if (weiter->ziehen != ziehen || weiter->zustand != zustand)
        return false;
    neuX = weiter->neuX;
    neuY = weiter->neuY;
    setObsolete(neuX == altX && neuY == altY);
    return true;
}

QString TZustandVerschieben::gibText() const {
    return QStringLiteral("Zustand %1 verschieben").arg(nameVon(zustand));
}

void TZustandVerschieben::nimmZurueck() {
    zustand->verschiebe(altX, altY);
}

void TZustandVerschieben::fuehreAus() {
    zustand->verschiebe(neuX, neuY);
}
