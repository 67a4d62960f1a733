/*
 * Prints a regular expression for the language of one loaded automaton. The single positional
 * argument is loaded through TGeladenerAutomat and passed to pruefeErkenner. Its table is then
 * turned into an expression by bestimmeAusdruck, and schreibeAusdruck writes that expression as
 * one line on standard output.
 */
#include "cli/mTBefehlToRegex.h"

#include "cli/mEKommandozeilenFehler.h"
#include "cli/mSprachArgumente.h"
#include "cli/mTGeladenerAutomat.h"
#include "cli/mTKonsole.h"
#include "cli/mTMeldungenKonsole.h"
#include "languages/mAusdruckSchrift.h"
#include "languages/mESprachFehler.h"
#include "languages/mZustandsElimination.h"
#include "platform/mTextHilfen.h"

#include <QCommandLineParser>

QString TBefehlToRegex::gibName() const {
    return QStringLiteral("to-regex");
}

QString TBefehlToRegex::gibBeschreibung() const {
    return QStringLiteral("Gibt einen regulären Ausdruck für die Sprache eines EDEA oder NEA aus.");
}

void TBefehlToRegex::richteEin(QCommandLineParser& parser) {
    parser.addPositionalArgument(QStringLiteral("eingabe"),
                                 QStringLiteral("Die Automatendatei (.ea oder .jff), regex:AUSDRUCK oder "
                                                "grammar:DATEI."));
}

int TBefehlToRegex::fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) {
    const QStringList argumente = parser.positionalArguments();
    // Exactly one input is accepted. None gives "Zu wenige" and two or more give "Zu viele"; both
    // end in exit code 2 at the dispatcher.
    if (argumente.size() != 1)
        throw EKommandozeilenFehler(std::string(argumente.isEmpty() ? "Zu wenige" : "Zu viele") +
                                    " Argumente. Aufruf: zanto-cli to-regex EINGABE");
    TMeldungenKonsole meldungen(&konsole);
    TGeladenerAutomat automat(qStringZuPfad(argumente.first()), &meldungen);
    automat.lade();
    pruefeErkenner(automat);
    try {
        konsole.schreibe(schreibeAusdruck(bestimmeAusdruck(automat.gibTabelle())) + "\n");
    } catch (const ESprachFehler& e) {
        // A language error raised while the expression is built is rethrown with the file, in
        // quotes, as its source, so the dispatcher reports it and exits with 2.
        throw EKommandozeilenFehler(mitQuelle("„" + automat.gibDatei() + "“", e));
    }
    return 0;
}
