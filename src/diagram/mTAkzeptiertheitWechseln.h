/*
 * Declares the undo step that toggles a drawn state's accepting flag; it keeps a pointer to that
 * state.
 */
#pragma once

#include "diagram/mTSchritt.h"

class TAkzeptiertheitWechseln : public TSchritt {
public:
    TAkzeptiertheitWechseln(TZantoEngine& engine, TBildZustand* zustand);

public:
    QString gibText() const override;

protected:
    void nimmZurueck() override;
    void fuehreAus() override;

private:
    void wechsle();

    TBildZustand* zustand;
};
