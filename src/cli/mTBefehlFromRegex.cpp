/*
 * Implements the from-regex subcommand. It requires exactly an expression and a target path, and
 * it checks the target's format before anything is built. It then builds the expression's
 * automaton, or the construction's NEA when --nea is set, and passes the table to the writer that
 * also handles the export options added in richteEin.
 */
#include "cli/mTBefehlFromRegex.h"

#include "cli/mEKommandozeilenFehler.h"
#include "cli/mSprachArgumente.h"
#include "cli/mTBefehlExport.h"
#include "platform/mTextHilfen.h"

#include <QCommandLineParser>

QString TBefehlFromRegex::gibName() const {
    return QStringLiteral("from-regex");
}

QString TBefehlFromRegex::gibBeschreibung() const {
    return QStringLiteral("Schreibt den minimalen EDEA eines regulären Ausdrucks (mit --nea den ε-NEA der Konstruktion).");
}

void TBefehlFromRegex::richteEin(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(QStringLiteral("nea"),
                                        QStringLiteral("Den NEA der Konstruktion schreiben, nicht den minimalen EDEA.")));
    fuegeExportOptionenHinzu(parser);
    parser.addPositionalArgument(QStringLiteral("ausdruck"), QStringLiteral("Der reguläre Ausdruck, z. B. \"(a|b)*abb\"."));
    parser.addPositionalArgument(QStringLiteral("ziel"),
                                 QStringLiteral("Die Zieldatei; ihre Endung bestimmt das Format: ") + gibZielEndungen() +
                                     QLatin1Char('.'));
}

int TBefehlFromRegex::fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) {
    const QStringList argumente = parser.positionalArguments();
    if (argumente.size() != 2)
        throw EKommandozeilenFehler(std::string(argumente.size() < 2 ? "Zu wenige" : "Zu viele") +
                                    " Argumente. Aufruf: zanto-cli from-regex AUSDRUCK ZIEL [--nea]");
    // The target's format is checked first, so a wrong extension fails before the construction
    // runs.
    pruefeZielFormat(argumente.at(1), parser);
    const bool nea = parser.isSet(QStringLiteral("nea"));
    TAutomatenTabelle tabelle;
    // An empty reason means success, and then tabelle holds the automaton. A non-empty reason
    // becomes the command-line error, and nothing is written.
    const std::string grund = versucheAusdrucksAutomat(qStringZuPfad(argumente.at(0)), nea, tabelle);
    if (!grund.empty())
        throw EKommandozeilenFehler(grund);
    schreibeSprachAutomat(tabelle, nea, argumente.at(1), parser, konsole);
    return 0;
}
