/*
 * Implements the minimize subcommand. It loads the input, requires a start state, minimises the
 * table and saves the result through a fresh TDateiAutomat's engine. It then reports the state
 * counts before and after.
 */
#include "cli/mTBefehlMinimize.h"

#include "algorithms/mMinimierung.h"
#include "cli/mEKommandozeilenFehler.h"
#include "cli/mTGeladenerAutomat.h"
#include "cli/mTKonsole.h"
#include "cli/mTMeldungenKonsole.h"
#include "diagram/mTZantoEngine.h"
#include "files/mTDateiAutomat.h"
#include "platform/mTextHilfen.h"

#include <QCommandLineParser>

QString TBefehlMinimize::gibName() const {
    return QStringLiteral("minimize");
}

QString TBefehlMinimize::gibBeschreibung() const {
    return QStringLiteral("Schreibt den Automaten mit den wenigsten Zuständen, der sich gleich verhält.");
}

void TBefehlMinimize::richteEin(QCommandLineParser& parser) {
    parser.addPositionalArgument(QStringLiteral("eingabe"), QStringLiteral("Die Automatendatei (.ea oder .jff), regex:AUSDRUCK oder grammar:DATEI."));
    parser.addPositionalArgument(QStringLiteral("ausgabe"),
                                 QStringLiteral("Die Datei, in die der minimale Automat geschrieben wird (.ea oder .jff)."));
}

int TBefehlMinimize::fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) {
    const QStringList argumente = parser.positionalArguments();
    if (argumente.size() != 2)
        throw EKommandozeilenFehler("Eingabe- und Ausgabedatei erwartet. Aufruf: zanto-cli minimize EINGABE AUSGABE");

    TMeldungenKonsole meldungen(&konsole);
    TGeladenerAutomat automat(qStringZuPfad(argumente.at(0)), &meldungen);
    automat.lade();
    // Minimising needs a start state, so a file without one is rejected before any work is done.
    if (!automat.gibTabelle().start)
        throw EKommandozeilenFehler("„" + automat.gibDatei() + "“: " +
                                    nachUtf8(w1252("Sie müssen zuerst den Startzustand festlegen.")));

    const TAutomatenTabelle minimal = minimiere(automat.gibTabelle());
    const std::string ziel = qStringZuPfad(argumente.at(1));
    // The minimal table is saved through a new file automaton, so the loaded input's file object
    // is left as it was.
    TDateiAutomat neu(&meldungen);
    neu.gibEngine().uebernimmTabelle(minimal);
    if (!neu.gibEngine().speichere(ziel, false))
        throw EKommandozeilenFehler("Die Datei „" + ziel + "“ wurde nicht geschrieben.");
    // Example: a five-state input reduced to three prints "„out.ea“: 3 Zustände (vorher 5)." for
    // target out.ea.
    konsole.schreibe("„" + ziel + "“: " + std::to_string(minimal.gibAnzahl()) + " Zustände (vorher " +
                     std::to_string(automat.gibTabelle().gibAnzahl()) + ").\n");
    return 0;
}
