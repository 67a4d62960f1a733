/*
 * Runs the checks of pruefeAutomat on one loaded automaton and prints the findings as text, CSV or
 * JSON. The automaton is loaded through TGeladenerAutomat, whose messages go to the console. Its
 * table is the input of the checks and also supplies the state names, inputs and messages in the
 * output. The exit code counts only findings that are not hints, so an automaton with nothing but
 * hints still ends with 0.
 */
#include "cli/mTBefehlCheck.h"

#include "algorithms/mBefunde.h"
#include "cli/mAusgabeFormate.h"
#include "cli/mEKommandozeilenFehler.h"
#include "cli/mTGeladenerAutomat.h"
#include "cli/mTKonsole.h"
#include "cli/mTMeldungenKonsole.h"
#include "platform/mTextHilfen.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

// The kind as a stable key for programs that read the JSON.
QString artSchluessel(TBefund::Art art) {
    // Each kind has a fixed English key, separate from the German display text, so JSON readers
    // need not parse messages; a value outside the listed kinds falls through to an empty key.
    switch (art) {
    case TBefund::Art::KeinStartzustand:
        return QStringLiteral("no-start-state");
    case TBefund::Art::Unerreichbar:
        return QStringLiteral("unreachable");
    case TBefund::Art::FehlendeEingabe:
        return QStringLiteral("missing-input");
    case TBefund::Art::ToterEintrag:
        return QStringLiteral("unused-entry");
    case TBefund::Art::KeinAkzeptierenErreichbar:
        return QStringLiteral("no-way-to-acceptance");
    case TBefund::Art::Nichtdeterministisch:
        return QStringLiteral("nondeterministic");
    }
    return {};
}

// Builds one JSON object per finding; which fields appear depends on the kind, so a reader must
// check kind before reading state, input, goes_to or target.
QJsonObject befundAlsJson(const TBefund& befund, const TAutomatenTabelle& tabelle) {
    QJsonObject objekt;
    objekt.insert(QStringLiteral("kind"), artSchluessel(befund.art));
    // A missing start state has no state index, so it is the one kind written without a state
    // field.
    if (befund.art != TBefund::Art::KeinStartzustand)
        objekt.insert(QStringLiteral("state"), ausWindows1252(tabelle.namen[befund.zustand]));
    if (befund.art == TBefund::Art::FehlendeEingabe || befund.art == TBefund::Art::ToterEintrag)
        objekt.insert(QStringLiteral("input"), ausWindows1252(befund.eingabe));
    // Nondeterminism is information: on an input, or (null) on the empty word.
    if (befund.art == TBefund::Art::Nichtdeterministisch) {
        objekt.insert(QStringLiteral("input"), befund.eingabe.empty() ? QJsonValue() : QJsonValue(ausWindows1252(befund.eingabe)));
        objekt.insert(QStringLiteral("information"), true);
    }
    // For a missing input, goes_to names the error state when the finding says the input leads
    // there, and otherwise the finding's own state; for example a missing input on q1 without an
    // error state gives goes_to q1.
    if (befund.art == TBefund::Art::FehlendeEingabe)
        objekt.insert(QStringLiteral("goes_to"),
                      ausWindows1252(befund.fuehrtInFehlerZustand ? fehlerZustandsName : tabelle.namen[befund.zustand]));
    // For an unused entry the finding carries an index into the table's entries, and target is the
    // name of that entry's destination state.
    if (befund.art == TBefund::Art::ToterEintrag)
        objekt.insert(QStringLiteral("target"), ausWindows1252(tabelle.namen[tabelle.eintraege[befund.eintrag].nach]));
    objekt.insert(QStringLiteral("message"), ausWindows1252(befund.gibText(tabelle)));
    return objekt;
}

} // namespace

QString TBefehlCheck::gibName() const {
    return QStringLiteral("check");
}

QString TBefehlCheck::gibBeschreibung() const {
    return QStringLiteral("Prüft einen Automaten: unerreichbare Zustände, fehlende Eingaben, unbenutzte Einträge.");
}

void TBefehlCheck::richteEin(QCommandLineParser& parser) {
    parser.addOption(gibFormatOption());
    parser.addPositionalArgument(QStringLiteral("datei"), QStringLiteral("Die Automatendatei (.ea oder .jff), regex:AUSDRUCK oder grammar:DATEI."));
}

int TBefehlCheck::fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) {
    const TAusgabeFormat format = leseFormat(parser);
    const QStringList argumente = parser.positionalArguments();
    if (argumente.size() != 1)
        throw EKommandozeilenFehler("Genau eine Automatendatei erwartet. Aufruf: zanto-cli check DATEI");

    TMeldungenKonsole meldungen(&konsole);
    TGeladenerAutomat automat(qStringZuPfad(argumente.first()), &meldungen);
    automat.lade();
    const TAutomatenTabelle& tabelle = automat.gibTabelle();
    const std::vector<TBefund> befunde = pruefeAutomat(tabelle);

    switch (format) {
    case TAusgabeFormat::Json: {
        QJsonArray liste;
        for (const TBefund& befund : befunde)
            liste.append(befundAlsJson(befund, tabelle));
        konsole.schreibe(alsJson(QJsonDocument(liste)));
        break;
    }
    case TAusgabeFormat::Csv:
    case TAusgabeFormat::Text: {
        std::vector<TTextZeile> zeilen;
        for (const TBefund& befund : befunde)
            zeilen.push_back({nachUtf8(befund.gibArtText()), nachUtf8(befund.gibText(tabelle))});
        const TTextZeile kopf{"Art", "Befund"};
        // CSV always writes the header, even with no findings; only the text form prints a
        // sentence instead of an empty table.
        if (format == TAusgabeFormat::Csv)
            konsole.schreibe(alsCsv(kopf, zeilen));
        else if (befunde.empty())
            konsole.schreibe("Keine Befunde.\n");
        else
            konsole.schreibe(alsTextTabelle(kopf, zeilen));
        break;
    }
    }
    // Only faults count: an NEA's nondeterminism is what it is made for.
    const bool fehlerfrei = std::all_of(befunde.begin(), befunde.end(), [](const TBefund& b) { return b.istHinweis(); });
    // Exit 0 when the list is empty or holds only hints, 1 as soon as one finding is not a hint;
    // usage errors leave by exception instead.
    return fehlerfrei ? 0 : 1;
}
