#pragma once

#include "cli/mTMeldungenKonsole.h"
#include "cli/mTUnterbefehl.h"

#include <string>

class TDateiAutomat;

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

// The engine's message boxes during an export: a warning is the writer's refusal and is kept
// as the reason; the note of success is left out; everything else goes to standard error.
class TExportMeldungen : public TMeldungenKonsole {
public:
    using TMeldungenKonsole::TMeldungenKonsole;

    void warnung(const std::string& text) override;
    void hinweis(const std::string&) override {}

    // The first warning, in UTF-8 on one line; empty when there was none.
    std::string gibGrund() const;

private:
    std::string grund;
};

// For every command that writes an automaton as `export` does: the options --kind and --class,
// the check of the target's extension and of those options (EKommandozeilenFehler when they do
// not fit), the list of extensions, and the writing itself (EKommandozeilenFehler with the
// reason when the target was not written).
void fuegeExportOptionenHinzu(QCommandLineParser& parser);
void pruefeZielFormat(const QString& ziel, const QCommandLineParser& parser);
QString gibZielEndungen();
void schreibeNachEndung(TDateiAutomat& automat, const QString& ziel, const QCommandLineParser& parser,
                        TExportMeldungen& meldungen);
