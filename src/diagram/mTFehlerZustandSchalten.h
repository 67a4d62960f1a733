#pragma once

#include "diagram/mTSchritt.h"

// The error state switched on or off. It keeps its place, also one it was dragged to.
class TFehlerZustandSchalten : public TSchritt {
public:
    // Recorded after the change: `zustand` is the error state that came or went, `stelle` its
    // place among the states.
    TFehlerZustandSchalten(TZantoEngine& engine, bool an, TBildZustand* zustand, int stelle);
    // The error state goes with the step while it is out of the document.
    ~TFehlerZustandSchalten() override;

public:
    QString gibText() const override;

protected:
    void nimmZurueck() override;
    void fuehreAus() override;

private:
    void setze(bool ein);

    bool an;
    TBildZustand* zustand;
    int stelle;
};
