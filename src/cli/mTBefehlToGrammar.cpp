/*
 * Implements the to-grammar subcommand. It requires exactly one input, loads it, checks it with
 * pruefeErkenner and prints its right-linear grammar as text or, with --latex, as a LaTeX array.
 */
#include "cli/mTBefehlToGrammar.h"

#include "cli/mEKommandozeilenFehler.h"
#include "cli/mSprachArgumente.h"
#include "cli/mTGeladenerAutomat.h"
#include "cli/mTKonsole.h"
#include "cli/mTMeldungenKonsole.h"
#include "languages/mESprachFehler.h"
#include "languages/mTGrammatik.h"
#include "platform/mTextHilfen.h"

#include <QCommandLineParser>

QString TBefehlToGrammar::gibName() const {
    return QStringLiteral("to-grammar");
}

QString TBefehlToGrammar::gibBeschreibung() const {
    return QStringLiteral("Gibt die rechtslineare Grammatik eines EDEA oder NEA aus.");
}

void TBefehlToGrammar::richteEin(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(QStringLiteral("latex"),
                                        QStringLiteral("Die Grammatik als LaTeX-Formel (array) statt als Text.")));
    parser.addPositionalArgument(QStringLiteral("eingabe"),
                                 QStringLiteral("Die Automatendatei (.ea oder .jff), regex:AUSDRUCK oder "
                                                "grammar:DATEI."));
}

int TBefehlToGrammar::fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) {
    const QStringList argumente = parser.positionalArguments();
    if (argumente.size() != 1)
        throw EKommandozeilenFehler(std::string(argumente.isEmpty() ? "Zu wenige" : "Zu viele") +
                                    " Argumente. Aufruf: zanto-cli to-grammar EINGABE [--latex]");
    TMeldungenKonsole meldungen(&konsole);
    TGeladenerAutomat automat(qStringZuPfad(argumente.first()), &meldungen);
    automat.lade();
    // The input is checked before the grammar is built, so an unsuitable automaton fails with that
    // check's message.
    pruefeErkenner(automat);
    try {
        const TGrammatik g = gibGrammatik(automat.gibTabelle());
        konsole.schreibe(parser.isSet(QStringLiteral("latex")) ? schreibeGrammatikLatex(g) : schreibeGrammatik(g));
    } catch (const ESprachFehler& e) {
        // A language error from building or writing the grammar becomes a command-line error, with
        // the input's file name given as its source.
        throw EKommandozeilenFehler(mitQuelle("„" + automat.gibDatei() + "“", e));
    }
    return 0;
}
