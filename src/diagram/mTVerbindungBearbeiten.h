#pragma once

#include "diagram/mTSchritt.h"
#include "diagram/mThilfstypen.h"

class TBildPfad;

// Label entries of one connection edited: all entries edited in one command are one step.
class TVerbindungBearbeiten : public TSchritt {
public:
    TVerbindungBearbeiten(TZantoEngine& engine, TBildPfad* pfad, TStringArray alt, TStringArray neu);

public:
    QString gibText() const override;

protected:
    void nimmZurueck() override;
    void fuehreAus() override;

private:
    TBildPfad* pfad;
    TStringArray alt;
    TStringArray neu;
};
