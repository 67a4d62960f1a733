/*
 * Parses the options of determinize and checks every argument and option before loading the NEA.
 * It then runs the subset construction and writes its deterministic result, its table, or both.
 * The target file goes through the shared export helpers, so its extension picks the format and
 * --kind/--class follow the same rules as in export. The table is printed by one of four
 * formatting functions picked from --format; without --tabelle a one-line summary of state counts
 * is printed instead.
 */
#include "cli/mTBefehlDeterminize.h"

#include "algorithms/mTeilmengenKonstruktion.h"
#include "algorithms/mTeilmengenTabelle.h"
#include "cli/mEKommandozeilenFehler.h"
#include "cli/mTBefehlExport.h"
#include "cli/mTGeladenerAutomat.h"
#include "cli/mTKonsole.h"
#include "diagram/mTZantoEngine.h"
#include "files/mTDateiAutomat.h"
#include "platform/mTextHilfen.h"

#include <QCommandLineParser>

namespace {

const QString optionTabelle = QStringLiteral("tabelle");
const QString optionFormat = QStringLiteral("format");
const QString optionGrenze = QStringLiteral("max-states");

// Returns the subset limit: 100000 when --max-states is absent, otherwise a positive whole number.
// A leading plus sign is refused on its own check, so "+5", "0" and "abc" are all rejected while
// "5" gives 5.
std::size_t leseGrenze(const QCommandLineParser& parser) {
    if (!parser.isSet(optionGrenze))
        return 100000;
    const QString text = parser.value(optionGrenze);
    bool ok = false;
    const qulonglong wert = text.toULongLong(&ok);
    if (!ok || wert == 0 || text.startsWith(QLatin1Char('+')))
        throw EKommandozeilenFehler("--max-states erwartet eine ganze Zahl ab 1, nicht „" + text.toStdString() + "“.");
    return std::size_t(wert);
}

using TTabellenForm = std::string (*)(const TTeilmengenKonstruktion&, std::size_t);

// Maps the --format value to the function that renders the construction table; any other value,
// including a different letter case, is a usage error.
TTabellenForm leseTabellenForm(const QString& format) {
    if (format == QLatin1String("text"))
        return alsTeilmengenText;
    if (format == QLatin1String("csv"))
        return alsTeilmengenCsv;
    if (format == QLatin1String("json"))
        return alsTeilmengenJson;
    if (format == QLatin1String("latex"))
        return alsTeilmengenLatex;
    throw EKommandozeilenFehler("Unbekanntes Ausgabeformat „" + format.toStdString() +
                                "“. Erlaubt sind text, csv, json und latex.");
}

} // namespace

QString TBefehlDeterminize::gibName() const {
    return QStringLiteral("determinize");
}

QString TBefehlDeterminize::gibBeschreibung() const {
    return QStringLiteral("Macht aus einem NEA einen EDEA (Teilmengenkonstruktion), auf Wunsch mit der Tabelle.");
}

void TBefehlDeterminize::richteEin(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(optionTabelle,
                                        QStringLiteral("Gibt die Tabelle der Konstruktion aus: je Teilmenge, wohin "
                                                       "jede Eingabe führt, und ob sie akzeptiert.")));
    parser.addOption(QCommandLineOption(optionFormat,
                                        QStringLiteral("Form der Tabelle: text (Spalten, voreingestellt), csv, json "
                                                       "oder latex (tabular)."),
                                        QStringLiteral("format"), QStringLiteral("text")));
    parser.addOption(QCommandLineOption(optionGrenze,
                                        QStringLiteral("Bricht ab, wenn mehr Teilmengen entstehen (voreingestellt "
                                                       "100000)."),
                                        QStringLiteral("anzahl")));
    fuegeExportOptionenHinzu(parser);
    parser.addPositionalArgument(QStringLiteral("datei"), QStringLiteral("Die Datei des NEA (.ea oder .jff), regex:AUSDRUCK oder grammar:DATEI."));
    parser.addPositionalArgument(QStringLiteral("ziel"),
                                 QStringLiteral("Die Zieldatei des EDEA; ihre Endung bestimmt das Format: ") +
                                     gibZielEndungen() + QStringLiteral(". Mit --tabelle darf sie fehlen."),
                                 QStringLiteral("[ZIEL]"));
}

int TBefehlDeterminize::fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) {
    const QStringList argumente = parser.positionalArguments();
    const bool tabelle = parser.isSet(optionTabelle);
    // One argument is allowed only with --tabelle, since then there is nothing to write; zero or
    // more than two arguments never are.
    if (argumente.isEmpty() || argumente.size() > 2 || (argumente.size() == 1 && !tabelle))
        throw EKommandozeilenFehler(std::string(argumente.size() > 2 ? "Zu viele" : "Zu wenige") +
                                    " Argumente. Aufruf: zanto-cli determinize DATEI ZIEL [--tabelle] oder "
                                    "zanto-cli determinize DATEI --tabelle");
    if (parser.isSet(optionFormat) && !tabelle)
        throw EKommandozeilenFehler("--format gilt nur mit --tabelle.");
    // --format defaults to text, so a form is chosen even without --tabelle; it is only used when
    // the table is printed.
    const TTabellenForm form = leseTabellenForm(parser.value(optionFormat));
    const std::size_t grenze = leseGrenze(parser);
    const bool mitZiel = argumente.size() == 2;
    // The target's extension and --kind/--class are checked here, before the NEA is loaded, so a
    // bad target fails without reading the source.
    if (mitZiel)
        pruefeZielFormat(argumente.at(1), parser);
    else if (parser.isSet(QStringLiteral("kind")) || parser.isSet(QStringLiteral("class")))
        throw EKommandozeilenFehler("--kind und --class gelten nur für eine Zieldatei .pas.");

    TExportMeldungen meldungen(&konsole);
    TGeladenerAutomat automat(qStringZuPfad(argumente.at(0)), &meldungen);
    automat.lade();
    const TAutomatenTabelle& nea = automat.gibTabelle();
    // Only a table flagged as NEA is accepted; the message says whether the input is an EDEA or a
    // DEA.
    if (!nea.nea)
        throw EKommandozeilenFehler("„" + automat.gibDatei() + "“ ist schon deterministisch (" +
                                    (nea.edea ? "ein EDEA" : "ein DEA") +
                                    "); determinize macht aus einem NEA einen EDEA.");
    if (!nea.start)
        throw EKommandozeilenFehler("„" + automat.gibDatei() + "“: " +
                                    nachUtf8(w1252("Sie müssen zuerst den Startzustand festlegen.")));

    const TTeilmengenKonstruktion k = konstruiereTeilmengen(nea, grenze);
    if (mitZiel) {
        TDateiAutomat neu(&meldungen);
        // The constructed table is handed to a fresh file automaton so the shared writer can save
        // it like any loaded automaton.
        neu.gibEngine().uebernimmTabelle(k.dea);
        schreibeNachEndung(neu, argumente.at(1), parser, meldungen);
    }
    // With both a target and --tabelle the file is written first and the table printed after it;
    // the summary line appears only without --tabelle.
    if (tabelle)
        konsole.schreibe(form(k, alleTeilmengenZeilen));
    else
        konsole.schreibe("„" + qStringZuPfad(argumente.at(1)) + "“: " + std::to_string(k.dea.gibAnzahl()) +
                         " Zustände aus " + std::to_string(nea.gibAnzahl()) + " Zuständen des NEA" +
                         (k.dea.fehlerZustand ? ", die leere Menge als Fehlerzustand" : "") + ".\n");
    return 0;
}
