#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TKonsole;
class TUnterbefehl;

// The command-line tool's dispatcher: global --help and --version, then the subcommand named
// by the first argument, which parses the rest itself. Exit codes: what the subcommand returns,
// 0 for help and version, 2 for a usage error or a file that cannot be read.
class TKommandozeile {
public:
    TKommandozeile();
    ~TKommandozeile();

    TKommandozeile(const TKommandozeile&) = delete;
    TKommandozeile& operator=(const TKommandozeile&) = delete;

    void registriere(std::unique_ptr<TUnterbefehl> befehl);
    // `argumente` as QCoreApplication::arguments() gives them, the program first.
    int fuehreAus(const QStringList& argumente, TKonsole& konsole);

private:
    TUnterbefehl* finde(const QString& name) const;
    QString gibBefehlsliste() const;
    std::vector<std::unique_ptr<TUnterbefehl>> befehle;
};

// The German message for a parser's complaint.
QString deutscheParserMeldung(const class QCommandLineParser& parser);
