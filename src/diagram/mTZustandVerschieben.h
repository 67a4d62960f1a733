#pragma once

#include "diagram/mTSchritt.h"

// A state dragged from press to release. Every pointer move of one drag is recorded as a step
// of its own and merged into the first; a drag that ends where it began leaves no step.
class TZustandVerschieben : public TSchritt {
public:
    // `ziehen` numbers the drags of the engine: moves of different drags are never merged.
    TZustandVerschieben(TZantoEngine& engine, TBildZustand* zustand, int altX, int altY, int neuX, int neuY,
                        unsigned ziehen);

    int id() const override;
    bool mergeWith(const QUndoCommand* anderer) override;

public:
    QString gibText() const override;

protected:
    void nimmZurueck() override;
    void fuehreAus() override;

private:
    TBildZustand* zustand;
    int altX, altY, neuX, neuY;
    unsigned ziehen;
};
