#pragma once

#include "diagram/mTSchritt.h"

class TAkzeptiertheitWechseln : public TSchritt {
public:
    TAkzeptiertheitWechseln(TZantoEngine& engine, TBildZustand* zustand);

protected:
    void nimmZurueck() override;
    void fuehreAus() override;

private:
    void wechsle();

    TBildZustand* zustand;
};
