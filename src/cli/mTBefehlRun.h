#pragma once

#include "cli/mTUnterbefehl.h"

// zanto-cli run FILE [WORD...] [--words LISTFILE] [--format text|csv|json]: runs every word
// from the start state, as the window's symbol step does, and shows its outputs, final state
// and acceptance.
class TBefehlRun : public TUnterbefehl {
public:
    QString gibName() const override;
    QString gibBeschreibung() const override;
    void richteEin(QCommandLineParser& parser) override;
    int fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) override;
};
