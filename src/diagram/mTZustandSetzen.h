#pragma once

#include "diagram/mTSchritt.h"

// A new state placed by the click that completes the create command.
class TZustandSetzen : public TSchritt {
public:
    TZustandSetzen(TZantoEngine& engine, TBildZustand* neu);
    // A placing taken back takes its state with it.
    ~TZustandSetzen() override;

public:
    QString gibText() const override;

protected:
    void nimmZurueck() override;
    void fuehreAus() override;

private:
    TBildZustand* zustand;
    int stelle;
};
