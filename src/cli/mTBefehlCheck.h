#pragma once

#include "cli/mTUnterbefehl.h"

// zanto-cli check FILE [--format text|csv|json]: what a check of the automaton finds (no start
// state, unreachable states, missing inputs, entries that never fire, states without a way to
// acceptance). Exit code 1 when it finds anything, 0 when not.
class TBefehlCheck : public TUnterbefehl {
public:
    QString gibName() const override;
    QString gibBeschreibung() const override;
    void richteEin(QCommandLineParser& parser) override;
    int fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) override;
};
