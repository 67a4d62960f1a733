#pragma once

#include "cli/mTUnterbefehl.h"

// zanto-cli minimize IN OUT: writes the automaton with the fewest states that behaves like IN
// (same acceptance for an EDEA, same outputs for a DEA) as an .ea file, its states on a circle.
class TBefehlMinimize : public TUnterbefehl {
public:
    QString gibName() const override;
    QString gibBeschreibung() const override;
    void richteEin(QCommandLineParser& parser) override;
    int fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) override;
};
