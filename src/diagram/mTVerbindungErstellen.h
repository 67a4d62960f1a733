#pragma once

#include "diagram/mTSchritt.h"
#include "diagram/mThilfstypen.h"

class TBildPfad;

// A label entry added by the create command: a new connection, or one more entry at the end of
// the connection between the same pair. A new connection may turn the opposite one aside.
class TVerbindungErstellen : public TSchritt {
public:
    // `neu`: the new connection `pfad`, put at `stelle`; else, when `angehaengt`, the entry
    // `eintrag` appended to the existing connection `pfad`. `gegen`: the opposite connection
    // whose versatz went from `gegenAlt` to `gegenNeu`, or none.
    TVerbindungErstellen(TZantoEngine& engine, TBildPfad* pfad, bool neu, bool angehaengt, int stelle,
                         const TVerbindungsDaten& eintrag, TBildPfad* gegen, int gegenAlt, int gegenNeu);
    // A new connection taken back goes with the step.
    ~TVerbindungErstellen() override;

public:
    QString gibText() const override;

protected:
    void nimmZurueck() override;
    void fuehreAus() override;

private:
    TBildPfad* pfad;
    bool neu;
    // An entry was appended.
    bool angehaengt;
    int stelle;
    TBildPfad* gegen;
    int gegenAlt;
    int gegenNeu;
    TVerbindungsDaten eintrag;
};
