#pragma once

#include "cli/mTUnterbefehl.h"

// zanto-cli from-regex EXPR OUT [--nea]: writes the minimal EDEA of the expression EXPR (with
// --nea the ε-NEA of the construction) in the format that OUT's extension names, as export does.
class TBefehlFromRegex : public TUnterbefehl {
public:
    QString gibName() const override;
    QString gibBeschreibung() const override;
    void richteEin(QCommandLineParser& parser) override;
    int fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) override;
};
