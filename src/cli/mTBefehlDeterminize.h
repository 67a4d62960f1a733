#pragma once

#include "cli/mTUnterbefehl.h"

// zanto-cli determinize IN [OUT] [--tabelle [--format text|csv|json|latex]] [--max-states N]:
// the subset construction of the NEA in IN. OUT receives the deterministic automaton (an EDEA)
// in the format its extension names, as `export` writes it; --tabelle prints the construction
// table. More subsets than N (100000 unless given) end the construction with exit code 2.
class TBefehlDeterminize : public TUnterbefehl {
public:
    QString gibName() const override;
    QString gibBeschreibung() const override;
    void richteEin(QCommandLineParser& parser) override;
    int fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) override;
};
