/*
 * Undo step for deleting a state. Carrying it out clears the start role first, then takes out the
 * connections and then the state. Taking it back puts the state back at its old place before the
 * connections, then restores the start role. While the deletion is in effect, the removed objects
 * belong to the step, and its destructor disposes of them.
 */
#include "diagram/mTZustandLoeschen.h"

#include "diagram/mTBildPfad.h"
#include "diagram/mTZantoEngine.h"

TZustandLoeschen::TZustandLoeschen(TZantoEngine& e, TBildZustand* z, int s, bool start, std::vector<Verbindung> v)
    : TSchritt(e), zustand(z), stelle(s), warStart(start),
      verbindungen(std::move(v)) {}

TZustandLoeschen::~TZustandLoeschen() {
    // A step that was taken back has already returned its state and connections to the engine, so
    // it leaves them alone.
    if (!istAusgefuehrt())
        return;
    for (const Verbindung& v : verbindungen)
        delete v.pfad;
    TZantoEngine::zerstoereAusserhalb(zustand);
}

QString TZustandLoeschen::gibText() const {
    return QStringLiteral("Zustand %1 löschen").arg(nameVon(zustand));
}

void TZustandLoeschen::nimmZurueck() {
    engine.fuegeZustandEin(zustand, stelle);
    // In ascending order every connection finds the ones before it in place.
    for (const Verbindung& v : verbindungen)
        engine.fuegeVerbindungEin(v.pfad, v.stelle);
    if (warStart)
        engine.setzeStartZustand(zustand);
}

void TZustandLoeschen::fuehreAus() {
    if (warStart)
        engine.setzeStartZustand(nullptr);
    for (const Verbindung& v : verbindungen)
        engine.nimmVerbindungHeraus(v.pfad);
    engine.nimmZustandHeraus(zustand);
}
