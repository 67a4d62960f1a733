/*
 * Decides whether two loaded automata accept the same words and, when they do not, runs the
 * shortest distinguishing word through both and prints the two runs side by side. Both files are
 * loaded before gibVergleichsHindernis is asked whether the pair can be compared at all, and only
 * then does vergleiche run. The runs exist only for a non-equivalent result. Text, CSV and JSON
 * present the same result, and the exit code is 0 for equivalent, 1 for different.
 */
#include "cli/mTBefehlCompare.h"

#include "algorithms/mVergleich.h"
#include "cli/mAusgabeFormate.h"
#include "cli/mEKommandozeilenFehler.h"
#include "cli/mLaufAusgabe.h"
#include "cli/mTGeladenerAutomat.h"
#include "cli/mTKonsole.h"
#include "cli/mTMeldungenKonsole.h"
#include "cli/mVergleichsAusgabe.h"
#include "platform/mTextHilfen.h"

#include <QCommandLineParser>
#include <QJsonObject>

QString TBefehlCompare::gibName() const {
    return QStringLiteral("compare");
}

QString TBefehlCompare::gibBeschreibung() const {
    return QStringLiteral("Vergleicht zwei Automaten: gleichwertig, oder das kürzeste Wort, auf dem sie sich "
                          "unterscheiden.");
}

void TBefehlCompare::richteEin(QCommandLineParser& parser) {
    parser.addOption(gibFormatOption());
    parser.addPositionalArgument(QStringLiteral("a"), QStringLiteral("Die erste Automatendatei (.ea oder .jff), regex:AUSDRUCK oder grammar:DATEI."));
    parser.addPositionalArgument(QStringLiteral("b"), QStringLiteral("Die zweite Automatendatei (.ea oder .jff), regex:AUSDRUCK oder grammar:DATEI."));
}

int TBefehlCompare::fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) {
    const TAusgabeFormat format = leseFormat(parser);
    const QStringList argumente = parser.positionalArguments();
    if (argumente.size() != 2)
        throw EKommandozeilenFehler("Zwei Automatendateien erwartet. Aufruf: zanto-cli compare A B");

    TMeldungenKonsole meldungen(&konsole);
    TGeladenerAutomat a(qStringZuPfad(argumente.at(0)), &meldungen);
    TGeladenerAutomat b(qStringZuPfad(argumente.at(1)), &meldungen);
    // Both loads come before the obstacle check, since that check inspects both loaded automata.
    a.lade();
    b.lade();
    const std::string hindernis = gibVergleichsHindernis(a, b);
    // A non-empty string is the reason the pair cannot be compared; it ends the command as a usage
    // error.
    if (!hindernis.empty())
        throw EKommandozeilenFehler(hindernis);

    const TVergleichsErgebnis ergebnis = vergleiche(a.gibTabelle(), b.gibTabelle());
    TGegenbeispielLaeufe laeufe;
    // Runs are computed only for a counterexample; when the automata are equivalent laeufe stays
    // default-constructed and no branch below reads it.
    if (!ergebnis.gleichwertig)
        laeufe = laufeGegenbeispiel(a.gibTabelle(), b.gibTabelle(), ergebnis.gegenbeispiel);
    const std::string wort = verbinde(ergebnis.gegenbeispiel);

    switch (format) {
    case TAusgabeFormat::Json: {
        QJsonObject objekt;
        objekt.insert(QStringLiteral("equivalent"), ergebnis.gleichwertig);
        if (!ergebnis.gleichwertig) {
            objekt.insert(QStringLiteral("counterexample"), symboleAlsJson(ergebnis.gegenbeispiel));
            objekt.insert(QStringLiteral("a"), laufAlsJson(wort, laeufe.symbole, laeufe.a));
            objekt.insert(QStringLiteral("b"), laufAlsJson(wort, laeufe.symbole, laeufe.b));
        }
        konsole.schreibe(alsJson(QJsonDocument(objekt)));
        break;
    }
    case TAusgabeFormat::Csv: {
        const TTextZeile kopf{"Datei", "gleichwertig", "Gegenbeispiel", "Ausgaben", "Endzustand", "akzeptiert",
                              "ohne Übergang"};
        std::vector<TTextZeile> zeilen;
        // One row per automaton, a first and b second; an equivalent row fills the run columns
        // with empty cells so it has as many cells as the seven-column header.
        for (const auto& [automat, lauf] : {std::pair{&a, &laeufe.a}, std::pair{&b, &laeufe.b}}) {
            if (ergebnis.gleichwertig) {
                zeilen.push_back({automat->gibDatei(), "ja", "", "", "", "", ""});
            } else {
                TTextZeile zeile = laufAlsZeile(wort, laeufe.symbole, *lauf);
                // The run row gets the file name and "nein" put in front, matching the header's
                // first two columns.
                zeile.insert(zeile.begin(), {automat->gibDatei(), "nein"});
                zeilen.push_back(zeile);
            }
        }
        konsole.schreibe(alsCsv(kopf, zeilen));
        break;
    }
    case TAusgabeFormat::Text:
        if (ergebnis.gleichwertig) {
            konsole.schreibe("gleichwertig\n");
        } else {
            konsole.schreibe("nicht gleichwertig; kürzestes Gegenbeispiel: " +
                             wortFuerMenschen(ergebnis.gegenbeispiel) + "\n\n");
            TTextZeile kopf = gibLaufKopf();
            // The run header's first column is renamed to Datei and each row's first cell is
            // replaced by the file name, so each row names its automaton.
            kopf.front() = "Datei";
            std::vector<TTextZeile> zeilen;
            for (const auto& [automat, lauf] : {std::pair{&a, &laeufe.a}, std::pair{&b, &laeufe.b}}) {
                TTextZeile zeile = laufAlsZeile(wort, laeufe.symbole, *lauf);
                zeile.front() = automat->gibDatei();
                zeilen.push_back(zeile);
            }
            konsole.schreibe(alsTextTabelle(kopf, zeilen));
        }
        break;
    }
    return ergebnis.gleichwertig ? 0 : 1;
}
