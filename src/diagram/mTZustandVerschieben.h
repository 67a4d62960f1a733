#pragma once

#include "diagram/mTSchritt.h"

// A state dragged from press to release, recorded once when the drag ends; a drag that ends where
// it began leaves no step.
class TZustandVerschieben : public TSchritt {
public:
    TZustandVerschieben(TZantoEngine& engine, TBildZustand* zustand, int altX, int altY, int neuX, int neuY);

public:
    QString gibText() const override;

protected:
    void nimmZurueck() override;
    void fuehreAus() override;

private:
    TBildZustand* zustand;
    int altX, altY, neuX, neuY;
};
