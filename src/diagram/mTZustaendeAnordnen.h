#pragma once

#include "diagram/mPfadGeometrie.h"
#include "diagram/mTSchritt.h"

#include <vector>

// Every state moved to the places a layout gave them ("Anordnen").
class TZustaendeAnordnen : public TSchritt {
public:
    struct Ort {
        TBildZustand* zustand;
        TPunkt alt;
        TPunkt neu;
    };
    TZustaendeAnordnen(TZantoEngine& engine, std::vector<Ort> orte);

    QString gibText() const override;

protected:
    void nimmZurueck() override;
    void fuehreAus() override;

private:
    std::vector<Ort> orte;
};
