#pragma once

#include "cli/mTUnterbefehl.h"

// zanto-cli to-regex IN: prints an expression for the language of the recogniser IN (an EDEA or
// NEA file, or regex:/grammar:), found by eliminating states and simplified as it is built.
class TBefehlToRegex : public TUnterbefehl {
public:
    QString gibName() const override;
    QString gibBeschreibung() const override;
    void richteEin(QCommandLineParser& parser) override;
    int fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) override;
};
