/*
 * Adds or takes back a created label entry. A new connection goes into or out of the document at
 * its place. An appended entry is pushed onto or popped off the end of the existing list. The
 * opposite connection's versatz is set to its value from before or after.
 */
#include "diagram/mTVerbindungErstellen.h"

#include "diagram/mTBildPfad.h"
#include "diagram/mTZantoEngine.h"

namespace {

QString schrittText(const QString& art, const TBildPfad* pfad) {
    return QStringLiteral("Verbindung von %1 nach %2 %3")
        .arg(TSchritt::nameVon(pfad->gibVon()), TSchritt::nameVon(pfad->gibNach()), art);
}

} // namespace

TVerbindungErstellen::TVerbindungErstellen(TZantoEngine& e, TBildPfad* p, bool n, bool a, int s,
                                           const TVerbindungsDaten& d, TBildPfad* g, int ga, int gn)
    : TSchritt(e), pfad(p), neu(n),
      angehaengt(a), stelle(s), gegen(g), gegenAlt(ga), gegenNeu(gn), eintrag(d) {}

TVerbindungErstellen::~TVerbindungErstellen() {
    // A new connection that is undone is out of the document, so the step deletes it.
    if (neu && !istAusgefuehrt())
        delete pfad;
}

QString TVerbindungErstellen::gibText() const {
    return schrittText(neu ? QStringLiteral("erstellen") : QStringLiteral("ergänzen"), pfad);
}

void TVerbindungErstellen::nimmZurueck() {
    if (neu) {
        engine.nimmVerbindungHeraus(pfad);
    } else if (angehaengt) {
        TStringArray eintraege = pfad->gibVerbindungen();
        // The appended entry was last, and later steps are undone before this one, so it is still
        // last.
        eintraege.pop_back();
        pfad->setzeVerbindungen(std::move(eintraege));
    }
    if (gegen != nullptr)
        gegen->setzeVersatz(gegenAlt);
}

void TVerbindungErstellen::fuehreAus() {
    if (neu) {
        engine.fuegeVerbindungEin(pfad, stelle);
    } else if (angehaengt) {
        TStringArray eintraege = pfad->gibVerbindungen();
        eintraege.push_back(eintrag);
        pfad->setzeVerbindungen(std::move(eintraege));
    }
    if (gegen != nullptr)
        gegen->setzeVersatz(gegenNeu);
}
