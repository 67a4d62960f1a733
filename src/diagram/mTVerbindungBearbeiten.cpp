#include "diagram/mTVerbindungBearbeiten.h"

#include "diagram/mTBildPfad.h"
#include "diagram/mTZantoEngine.h"

TVerbindungBearbeiten::TVerbindungBearbeiten(TZantoEngine& e, TBildPfad* p, TStringArray a, TStringArray n)
    : TSchritt(e, QStringLiteral("Verbindung von %1 nach %2 bearbeiten")
                      .arg(TSchritt::nameVon(p->gibVon()), TSchritt::nameVon(p->gibNach()))),
      pfad(p), alt(std::move(a)), neu(std::move(n)) {}

void TVerbindungBearbeiten::nimmZurueck() {
    pfad->setzeVerbindungen(alt);
}

void TVerbindungBearbeiten::fuehreAus() {
    pfad->setzeVerbindungen(neu);
}
