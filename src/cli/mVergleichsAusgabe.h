#pragma once

#include "algorithms/mTLaufAutomat.h"
#include "algorithms/mVergleich.h"

#include <QJsonArray>
#include <QJsonObject>

#include <string>
#include <vector>

class TGeladenerAutomat;

// The German reason why two read automata cannot be compared (one has no start state, or they
// are of different kinds), naming the files; empty when they can.
std::string gibVergleichsHindernis(const TGeladenerAutomat& a, const TGeladenerAutomat& b);

// A counterexample run through both automata.
struct TGegenbeispielLaeufe {
    std::vector<std::string> symbole;
    TLaufErgebnis a;
    TLaufErgebnis b;
};
TGegenbeispielLaeufe laufeGegenbeispiel(const TAutomatenTabelle& a, const TAutomatenTabelle& b,
                                        const std::vector<std::string>& gegenbeispiel);

// The symbols as a JSON list (texts of the model are Windows-1252).
QJsonArray symboleAlsJson(const std::vector<std::string>& symbole);
// The word for a person to read, in UTF-8: its symbols with a blank between them in „“, or
// "das leere Wort".
std::string wortFuerMenschen(const std::vector<std::string>& symbole);
