#pragma once

#include "containers/mTBinBaum.h"

// An ordered tree: left contents sort before, right contents after the node's content.
class TSuchBaum : public TBinBaum {
public:
    explicit TSuchBaum(TSortierbaresObject* inhalt);
    static TSuchBaum* initLeer();

    void setzeInhalt(TSortierbaresObject* inhalt) override;

    // The node whose content is equal to `objekt` (usually a throw-away probe), or null.
    TSuchBaum* suche(const TSortierbaresObject* objekt);

protected:
    explicit TSuchBaum(Leer);
    TBinBaum* neuerLeererKnoten() const override;
};
