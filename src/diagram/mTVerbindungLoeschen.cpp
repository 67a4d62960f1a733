/*
 * Deletes a whole connection or some of its entries, and restores them. The whole connection
 * leaves the document after the opposite one is set straight (versatz 0); undo puts it back at its
 * place and restores the old versatz.
 */
#include "diagram/mTVerbindungLoeschen.h"

#include "diagram/mTBildPfad.h"
#include "diagram/mTZantoEngine.h"

namespace {

QString schrittText(const QString& was, const TBildPfad* pfad) {
    return QStringLiteral("%1 von %2 nach %3 löschen")
        .arg(was, TSchritt::nameVon(pfad->gibVon()), TSchritt::nameVon(pfad->gibNach()));
}

} // namespace

TVerbindungLoeschen::TVerbindungLoeschen(TZantoEngine& e, TBildPfad* p, int s, TBildPfad* g, int ga)
    : TSchritt(e), pfad(p), ganz(true), stelle(s), gegen(g), gegenAlt(ga) {}

TVerbindungLoeschen::TVerbindungLoeschen(TZantoEngine& e, TBildPfad* p, std::vector<Eintrag> w)
    : TSchritt(e), pfad(p), ganz(false), weg(std::move(w)) {}

TVerbindungLoeschen::~TVerbindungLoeschen() {
    // A connection that is still deleted is out of the document and belongs to the step.
    if (ganz && istAusgefuehrt())
        delete pfad;
}

QString TVerbindungLoeschen::gibText() const {
    return schrittText(ganz ? QStringLiteral("Verbindung") : QStringLiteral("Einträge der Verbindung"), pfad);
}

void TVerbindungLoeschen::nimmZurueck() {
    if (ganz) {
        engine.fuegeVerbindungEin(pfad, stelle);
        if (gegen != nullptr)
            gegen->setzeVersatz(gegenAlt);
        return;
    }
    TStringArray eintraege = pfad->gibVerbindungen();
    // Ascending reinsertion restores each place. For example, with places 1 and 3 taken from
    // [a,b,c,d,e], the list is [a,c,e]; b goes to 1, giving [a,b,c,e], then d goes to 3.
    for (const Eintrag& e : weg)
        eintraege.insert(eintraege.begin() + std::ptrdiff_t(e.stelle), e.daten);
    pfad->setzeVerbindungen(std::move(eintraege));
}

void TVerbindungLoeschen::fuehreAus() {
    if (ganz) {
        if (gegen != nullptr)
            gegen->setzeVersatz(0);
        engine.nimmVerbindungHeraus(pfad);
        return;
    }
    TStringArray eintraege = pfad->gibVerbindungen();
    // Erasing from the highest place down keeps the lower places valid.
    for (auto e = weg.rbegin(); e != weg.rend(); ++e)
        eintraege.erase(eintraege.begin() + std::ptrdiff_t(e->stelle));
    pfad->setzeVerbindungen(std::move(eintraege));
}
