#pragma once

#include <QString>

class QCommandLineParser;
class TKonsole;

// One subcommand of the command-line tool. The dispatcher gives it a parser of its own for the
// arguments after its name, with the help option already added.
class TUnterbefehl {
public:
    virtual ~TUnterbefehl() = default;

    // The name typed on the command line ("run").
    virtual QString gibName() const = 0;
    // One German line for the list of commands.
    virtual QString gibBeschreibung() const = 0;
    // Adds the options and positional arguments.
    virtual void richteEin(QCommandLineParser& parser) = 0;
    // Runs on the parsed arguments and returns the exit code; throws EKommandozeilenFehler for a
    // usage error or a file that cannot be read (exit code 2).
    virtual int fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) = 0;
};
