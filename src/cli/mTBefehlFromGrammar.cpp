/*
 * Turns a right-linear grammar file into an automaton and writes it in the format of the target's
 * extension: the minimal EDEA by default, or the construction's NEA with --nea.
 */
#include "cli/mTBefehlFromGrammar.h"

#include "cli/mEKommandozeilenFehler.h"
#include "cli/mSprachArgumente.h"
#include "cli/mTBefehlExport.h"
#include "platform/mTextHilfen.h"

#include <QCommandLineParser>

QString TBefehlFromGrammar::gibName() const {
    return QStringLiteral("from-grammar");
}

QString TBefehlFromGrammar::gibBeschreibung() const {
    return QStringLiteral("Schreibt den minimalen EDEA einer rechtslinearen Grammatik (mit --nea ihren NEA).");
}

void TBefehlFromGrammar::richteEin(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(QStringLiteral("nea"),
                                        QStringLiteral("Den NEA der Konstruktion schreiben, nicht den minimalen EDEA.")));
    fuegeExportOptionenHinzu(parser);
    parser.addPositionalArgument(QStringLiteral("grammatik"), QStringLiteral("Die Datei mit der Grammatik (UTF-8, eine Regel je Zeile: S -> a A | b | ε)."));
    parser.addPositionalArgument(QStringLiteral("ziel"),
                                 QStringLiteral("Die Zieldatei; ihre Endung bestimmt das Format: ") + gibZielEndungen() +
                                     QLatin1Char('.'));
}

int TBefehlFromGrammar::fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) {
    const QStringList argumente = parser.positionalArguments();
    if (argumente.size() != 2)
        throw EKommandozeilenFehler(std::string(argumente.size() < 2 ? "Zu wenige" : "Zu viele") +
                                    " Argumente. Aufruf: zanto-cli from-grammar GRAMMATIK ZIEL [--nea]");
    // The target and --kind/--class are checked before the grammar is read, so a bad target fails
    // first.
    pruefeZielFormat(argumente.at(1), parser);
    const bool nea = parser.isSet(QStringLiteral("nea"));
    TAutomatenTabelle tabelle;
    // versucheGrammatikAutomat fills tabelle and returns an empty string on success; a non-empty
    // result is the reason and ends the command as a usage error.
    const std::string grund = versucheGrammatikAutomat(qStringZuPfad(argumente.at(0)), nea, tabelle);
    if (!grund.empty())
        throw EKommandozeilenFehler(grund);
    // The nea flag goes both to the construction above and to the writer here.
    schreibeSprachAutomat(tabelle, nea, argumente.at(1), parser, konsole);
    return 0;
}
