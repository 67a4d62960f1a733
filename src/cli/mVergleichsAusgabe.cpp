/*
 * Helpers for comparing two loaded automata: a check whether they can be compared, a run of a
 * counterexample through both tables, and conversion of symbol lists to JSON and to readable text.
 */
#include "cli/mVergleichsAusgabe.h"

#include "cli/mAusgabeFormate.h"
#include "cli/mTGeladenerAutomat.h"
#include "platform/mTextHilfen.h"

namespace {

std::string artName(const TAutomatenTabelle& tabelle) {
    return tabelle.nea ? "ein NEA" : tabelle.edea ? "ein EDEA" : "ein DEA";
}

} // namespace

std::string gibVergleichsHindernis(const TGeladenerAutomat& a, const TGeladenerAutomat& b) {
    // The first automaton is checked first, so when both lack a start state only its file is
    // named.
    for (const TGeladenerAutomat* automat : {&a, &b})
        if (!automat->gibTabelle().start)
            return "„" + automat->gibDatei() + "“: " + nachUtf8(w1252("Sie müssen zuerst den Startzustand festlegen."));
    // Kinds are compared by the edea flag alone; artName also tells NEA from DEA for the message.
    if (a.gibTabelle().edea != b.gibTabelle().edea)
        return "„" + a.gibDatei() + "“ ist " + artName(a.gibTabelle()) + ", „" + b.gibDatei() + "“ " +
               artName(b.gibTabelle()) + ": Automaten verschiedener Art werden nicht verglichen.";
    return {};
}

TGegenbeispielLaeufe laufeGegenbeispiel(const TAutomatenTabelle& a, const TAutomatenTabelle& b,
                                        const std::vector<std::string>& gegenbeispiel) {
    TLaufAutomat laufA(a);
    TLaufAutomat laufB(b);
    return {gegenbeispiel, laufA.lauf(gegenbeispiel), laufB.lauf(gegenbeispiel)};
}

QJsonArray symboleAlsJson(const std::vector<std::string>& symbole) {
    QJsonArray liste;
    for (const std::string& symbol : symbole)
        liste.append(ausWindows1252(symbol));
    return liste;
}

std::string wortFuerMenschen(const std::vector<std::string>& symbole) {
    if (symbole.empty())
        return "das leere Wort";
    // A non-empty word is joined by verbinde and converted to UTF-8 inside German quotes.
    return "„" + nachUtf8(verbinde(symbole)) + "“";
}
