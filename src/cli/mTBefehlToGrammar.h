#pragma once

#include "cli/mTUnterbefehl.h"

// zanto-cli to-grammar IN [--latex]: prints the right-linear grammar of the recogniser IN (an
// EDEA or NEA file, or regex:/grammar:), one nonterminal per state, as text or as LaTeX.
class TBefehlToGrammar : public TUnterbefehl {
public:
    QString gibName() const override;
    QString gibBeschreibung() const override;
    void richteEin(QCommandLineParser& parser) override;
    int fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) override;
};
