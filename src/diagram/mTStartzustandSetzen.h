/*
 * A change of the start state as an undo step, holding the previous and the new drawn state.
 */
#pragma once

#include "diagram/mTSchritt.h"

class TStartzustandSetzen : public TSchritt {
public:
    // `alt` may be none.
    TStartzustandSetzen(TZantoEngine& engine, TBildZustand* alt, TBildZustand* neu);

public:
    QString gibText() const override;

protected:
    void nimmZurueck() override;
    void fuehreAus() override;

private:
    TBildZustand* alt;
    TBildZustand* neu;
};
