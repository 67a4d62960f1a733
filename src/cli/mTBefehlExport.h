#pragma once

#include "cli/mTUnterbefehl.h"

// zanto-cli export IN OUT [--kind class|param] [--class NAME]: writes the automaton of IN in the
// format that OUT's extension names (.ea, .bmp, .pas, ...). A format the automaton cannot be
// written in, or a refusal of the writer, ends with exit code 2 and the reason.
class TBefehlExport : public TUnterbefehl {
public:
    QString gibName() const override;
    QString gibBeschreibung() const override;
    void richteEin(QCommandLineParser& parser) override;
    int fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) override;
};
