#pragma once

#include "cli/mTUnterbefehl.h"

// zanto-cli compare A B [--format text|csv|json]: whether two automata of the same kind behave
// alike; otherwise a shortest word on which they differ, run through both. Exit code 0 when they
// are equivalent, 1 when not.
class TBefehlCompare : public TUnterbefehl {
public:
    QString gibName() const override;
    QString gibBeschreibung() const override;
    void richteEin(QCommandLineParser& parser) override;
    int fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) override;
};
