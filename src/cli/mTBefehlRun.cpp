/*
 * Implements the run subcommand. It gathers words from the arguments after the automaton file and
 * from an optional list file, and it requires at least one word. It loads the automaton and checks
 * that it can run. It then splits each word into symbols, runs it from the start state and
 * collects one result per word. The results are written as a JSON array or as text or CSV rows,
 * with argument words first and list words after, each in its given order.
 */
#include "cli/mTBefehlRun.h"

#include "algorithms/mTLaufAutomat.h"
#include "algorithms/mWortZerlegung.h"
#include "cli/mAusgabeFormate.h"
#include "cli/mEKommandozeilenFehler.h"
#include "cli/mLaufAusgabe.h"
#include "cli/mTGeladenerAutomat.h"
#include "cli/mTKonsole.h"
#include "cli/mTMeldungenKonsole.h"
#include "platform/mTextHilfen.h"

#include <QCommandLineParser>
#include <QJsonArray>

QString TBefehlRun::gibName() const {
    return QStringLiteral("run");
}

QString TBefehlRun::gibBeschreibung() const {
    return QStringLiteral("Lässt Wörter durch einen Automaten laufen: Ausgaben, Endzustand, akzeptiert.");
}

void TBefehlRun::richteEin(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(QStringLiteral("words"),
                                        QStringLiteral("Liest weitere Wörter aus einer Textdatei, eines je Zeile."),
                                        QStringLiteral("datei")));
    parser.addOption(QCommandLineOption(QStringLiteral("zeichenweise"),
                                        QStringLiteral("Liest jedes Zeichen eines Worts als ein Symbol (Vorgabe, "
                                                       "wenn jede Eingabe des Automaten ein Zeichen ist).")));
    parser.addOption(QCommandLineOption(QStringLiteral("leerzeichen"),
                                        QStringLiteral("Symbole enden an einem Leerzeichen, wie im Feld "
                                                       "„Eingabewort“ (Vorgabe sonst).")));
    parser.addOption(gibFormatOption());
    parser.addPositionalArgument(QStringLiteral("datei"), QStringLiteral("Die Automatendatei (.ea oder .jff), regex:AUSDRUCK oder grammar:DATEI."));
    parser.addPositionalArgument(QStringLiteral("wort"),
                                 QStringLiteral("Ein Wort; zeichenweise oder durch Leerzeichen getrennt "
                                                "(siehe --zeichenweise, --leerzeichen)."),
                                 QStringLiteral("[WORT...]"));
}

int TBefehlRun::fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) {
    const TAusgabeFormat format = leseFormat(parser);
    const QStringList argumente = parser.positionalArguments();
    if (argumente.isEmpty())
        throw EKommandozeilenFehler("Keine Automatendatei angegeben. Aufruf: zanto-cli run DATEI [WORT...] "
                                    "[--words LISTE]");

    std::vector<std::string> woerter;
    // Argument words are taken in command-line order and come before the list's words in the
    // output.
    for (qsizetype i = 1; i < argumente.size(); ++i)
        woerter.push_back(wortAusArgument(argumente.at(i)));
    // The list's words stay in the list: it holds them in far less memory than one string each.
    TWortliste liste;
    if (parser.isSet(QStringLiteral("words")))
        liste = leseWortliste(qStringZuPfad(parser.value(QStringLiteral("words"))));
    // An empty list file counts the same as no list, so at least one word must come from
    // somewhere.
    if (woerter.empty() && liste.gibAnzahl() == 0)
        throw EKommandozeilenFehler("Keine Wörter angegeben: Wörter nach der Datei oder --words LISTE.");
    const bool zeichenweise = parser.isSet(QStringLiteral("zeichenweise"));
    const bool leerzeichen = parser.isSet(QStringLiteral("leerzeichen"));
    // The two splitting options contradict each other, so giving both is rejected instead of
    // letting one silently win.
    if (zeichenweise && leerzeichen)
        throw EKommandozeilenFehler("--zeichenweise und --leerzeichen schließen einander aus.");

    TMeldungenKonsole meldungen(&konsole);
    TGeladenerAutomat automat(qStringZuPfad(argumente.first()), &meldungen);
    automat.lade();
    // The run check comes after loading and before any word is run, so an automaton that cannot
    // run stops the command with no partial output.
    automat.pruefeLauffaehig();

    // An explicit option wins. Without one, the alphabet decides the splitting, which is character
    // by character when every input is one character (per the option's help text).
    const TZerlegung zerlegung = zeichenweise  ? TZerlegung::Zeichen
                                 : leerzeichen ? TZerlegung::Leerzeichen
                                               : gibStandardZerlegung(automat.gibTabelle().alphabet);
    // One run object is built from the table and reused for every word.
    TLaufAutomat lauf(automat.gibTabelle());
    QJsonArray json;
    std::vector<TTextZeile> zeilen;
    // Only the container for the chosen format is filled; in JSON mode the rows stay empty, and
    // otherwise the JSON array stays empty.
    const auto laufe = [&](const std::string& wort) {
        const std::vector<std::string> symbole = zerlegeWort(wort, zerlegung);
        const TLaufErgebnis ergebnis = lauf.lauf(symbole);
        if (format == TAusgabeFormat::Json)
            json.append(laufAlsJson(wort, symbole, ergebnis));
        else
            zeilen.push_back(laufAlsZeile(wort, symbole, ergebnis));
    };
    for (const std::string& wort : woerter)
        laufe(wort);
    for (std::size_t i = 0; i < liste.gibAnzahl(); ++i)
        laufe(std::string(liste.gibWort(i)));
    switch (format) {
    case TAusgabeFormat::Json:
        konsole.schreibe(alsJson(QJsonDocument(json)));
        break;
    case TAusgabeFormat::Csv:
        konsole.schreibe(alsCsv(gibLaufKopf(), zeilen));
        break;
    case TAusgabeFormat::Text:
        konsole.schreibe(alsTextTabelle(gibLaufKopf(), zeilen));
        break;
    }
    return 0;
}
