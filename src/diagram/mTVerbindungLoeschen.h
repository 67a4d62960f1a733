#pragma once

#include "diagram/mTSchritt.h"
#include "diagram/mThilfstypen.h"

#include <cstddef>
#include <vector>

class TBildPfad;

// Label entries deleted from a connection, or the whole connection with its last entries; the
// opposite connection then runs straight again.
class TVerbindungLoeschen : public TSchritt {
public:
    struct Eintrag {
        std::size_t stelle;
        TVerbindungsDaten daten;
    };

    // The whole connection `pfad`, which stood at `stelle`; `gegen` the opposite connection
    // whose versatz went from `gegenAlt` to 0, or none.
    TVerbindungLoeschen(TZantoEngine& engine, TBildPfad* pfad, int stelle, TBildPfad* gegen, int gegenAlt);
    // Some entries of `pfad`, with the places where they stood, in ascending order.
    TVerbindungLoeschen(TZantoEngine& engine, TBildPfad* pfad, std::vector<Eintrag> weg);
    // A deleted connection goes with the step.
    ~TVerbindungLoeschen() override;

public:
    QString gibText() const override;

protected:
    void nimmZurueck() override;
    void fuehreAus() override;

private:
    TBildPfad* pfad;
    bool ganz;
    int stelle = 0;
    TBildPfad* gegen = nullptr;
    int gegenAlt = 0;
    std::vector<Eintrag> weg;
};
