/*
 * Swaps a connection's whole entry list between the copies from before and after the edit, so undo
 * and redo replace every entry at once.
 */
#include "diagram/mTVerbindungBearbeiten.h"

#include "diagram/mTBildPfad.h"
#include "diagram/mTZantoEngine.h"

TVerbindungBearbeiten::TVerbindungBearbeiten(TZantoEngine& e, TBildPfad* p, TStringArray a, TStringArray n)
    : TSchritt(e),
      pfad(p), alt(std::move(a)), neu(std::move(n)) {}

QString TVerbindungBearbeiten::gibText() const {
    return QStringLiteral("Verbindung von %1 nach %2 bearbeiten").arg(nameVon(pfad->gibVon()), nameVon(pfad->gibNach()));
}

void TVerbindungBearbeiten::nimmZurueck() {
    pfad->setzeVerbindungen(alt);
}

void TVerbindungBearbeiten::fuehreAus() {
    pfad->setzeVerbindungen(neu);
}
