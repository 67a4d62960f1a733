#pragma once

#include "cli/mTUnterbefehl.h"

// zanto-cli task create REFERENCE OUT --title TITLE [--text-file FILE] [--kind KIND]
// [--alphabet "a b"] [--max-states N] [--deterministic] [--complete] [--points N]: writes a task
// file (.zaufgabe) whose reference is the automaton of an .ea or .jff file, `regex:EXPR` or
// `grammar:FILE`. The kind and the alphabet default to the reference's. The file is read back
// and its reference built before anything is written; exit code 2 for anything unusable.
class TBefehlAufgabe : public TUnterbefehl {
public:
    QString gibName() const override;
    QString gibBeschreibung() const override;
    void richteEin(QCommandLineParser& parser) override;
    int fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) override;
};
