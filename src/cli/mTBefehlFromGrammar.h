#pragma once

#include "cli/mTUnterbefehl.h"

// zanto-cli from-grammar FILE OUT [--nea]: writes the minimal EDEA of the right-linear grammar in
// FILE (with --nea its NEA) in the format that OUT's extension names, as export does.
class TBefehlFromGrammar : public TUnterbefehl {
public:
    QString gibName() const override;
    QString gibBeschreibung() const override;
    void richteEin(QCommandLineParser& parser) override;
    int fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) override;
};
