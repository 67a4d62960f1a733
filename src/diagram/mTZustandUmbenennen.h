/*
 * Declares the rename step, which keeps the drawn state with its name before and after, and sets
 * one or the other on undo and redo.
 */
#pragma once

#include "diagram/mTSchritt.h"

#include <string>

class TZustandUmbenennen : public TSchritt {
public:
    TZustandUmbenennen(TZantoEngine& engine, TBildZustand* zustand, std::string alt, std::string neu);

public:
    QString gibText() const override;

protected:
    void nimmZurueck() override;
    void fuehreAus() override;

private:
    TBildZustand* zustand;
    std::string alt;
    std::string neu;
};
