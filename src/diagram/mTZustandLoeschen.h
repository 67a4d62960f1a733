#pragma once

#include "diagram/mTSchritt.h"

#include <vector>

class TBildPfad;

// A state deleted with every connection that starts or ends at it, and its start role.
class TZustandLoeschen : public TSchritt {
public:
    struct Verbindung {
        TBildPfad* pfad;
        int stelle;
    };

    // Recorded after the engine took the state and its connections out: `stelle` is where the
    // state stood, the connections in ascending order of the places where they stood.
    TZustandLoeschen(TZantoEngine& engine, TBildZustand* zustand, int stelle, bool warStart,
                     std::vector<Verbindung> verbindungen);
    // A deletion in effect takes the state and its connections with it.
    ~TZustandLoeschen() override;

public:
    QString gibText() const override;

protected:
    void nimmZurueck() override;
    void fuehreAus() override;

private:
    TBildZustand* zustand;
    int stelle;
    bool warStart;
    std::vector<Verbindung> verbindungen;
};
