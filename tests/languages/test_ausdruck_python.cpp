// Expressions against a real reader of expressions: Python's re. From an expression, the
// ε-NEA of the construction (and of the simplified expression) accepts exactly the words that
// re.fullmatch matches; from an automaton, the expression found by elimination matches exactly
// the words the automaton accepts. Every word up to length 7.
#include "languages/mAusdruckLeser.h"
#include "languages/mAusdruckSchrift.h"
#include "languages/mAusdruckVereinfachung.h"
#include "languages/mSprachAutomaten.h"
#include "languages/mThompsonKonstruktion.h"
#include "languages/mZustandsElimination.h"
#include "sprachHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(AusdruckPython, KonstruktionAkzeptiertWasPythonTrifft) {
    const std::vector<std::string> woerter = alleWoerter("abc", 7);
    TAusdruckWuerfel wuerfel(2026);
    std::vector<TZufallsAusdruck> ausdruecke;
    std::vector<std::pair<std::string, std::string>> python;
    for (int i = 0; i < 300; ++i) {
        wuerfel.setzeSymbolZahl(i % 3 == 0 ? 1 : i % 3 == 1 ? 2 : 3);
        ausdruecke.push_back(wuerfel.wirf(1 + i % 5));
        python.emplace_back(ausdruecke.back().python, "abc");
    }
    const std::vector<std::string> erwartet = pythonTreffer(python, 7);
    int mitTreffern = 0;
    int ohneTreffer = 0;
    for (std::size_t i = 0; i < ausdruecke.size(); ++i) {
        const TAusdruck a = leseAusdruck(ausdruecke[i].zanto);
        EXPECT_EQ(treffer(baueThompsonAutomat(a), woerter), erwartet[i]) << ausdruecke[i].zanto;
        // The minimal EDEA that the program hands out refuses every other symbol as the NEA does
        // (every other expression: the deterministic runs are the slow part here).
        if (i % 2 == 0) {
            EXPECT_EQ(treffer(gibAusdrucksAutomat(ausdruecke[i].zanto, false), woerter), erwartet[i])
                << ausdruecke[i].zanto;
        }
        // The simplified expression, written and read again, has the same language.
        const std::string einfach = schreibeAusdruck(vereinfache(a));
        EXPECT_EQ(treffer(baueThompsonAutomat(leseAusdruck(einfach)), woerter), erwartet[i])
            << ausdruecke[i].zanto << " -> " << einfach;
        (erwartet[i].find('1') != std::string::npos ? mitTreffern : ohneTreffer)++;
    }
    // Both kinds of language came up: some matching words, and ∅.
    EXPECT_GT(mitTreffern, 200);
    EXPECT_GT(ohneTreffer, 3);
}

TEST(AusdruckPython, EliminationBeschreibtDieSpracheDesAutomaten) {
    std::mt19937 zufall(1812);
    std::vector<TAutomatenTabelle> automaten;
    std::vector<std::pair<std::string, std::string>> python;
    for (int i = 0; i < 300; ++i) {
        automaten.push_back(zufallsErkenner(zufall, i % 2 == 1, 5));
        // Every third in an order of its own instead of the heuristic's.
        TEliminationsVorgaben vorgaben;
        if (i % 3 == 2) {
            for (std::size_t q = automaten.back().gibAnzahl() + 1; q-- > 0;)
                vorgaben.reihenfolge.push_back(q);
            std::shuffle(vorgaben.reihenfolge.begin(), vorgaben.reihenfolge.end(), zufall);
        }
        // Words over the automaton's own inputs: an EDEA stays on any other.
        std::string symbole;
        for (const std::string& s : automaten.back().alphabet)
            symbole += s;
        python.emplace_back(alsPython(schreibeAusdruck(bestimmeAusdruck(automaten.back(), vorgaben))), symbole);
    }
    const std::vector<std::string> gefunden = pythonTreffer(python, 7);
    int leer = 0;
    for (std::size_t i = 0; i < automaten.size(); ++i) {
        EXPECT_EQ(gefunden[i], treffer(automaten[i], alleWoerter(python[i].second, 7))) << python[i].first;
        leer += gefunden[i].find('1') == std::string::npos;
    }
    // Most languages are not empty.
    EXPECT_LT(leer, 150);
}

} // namespace
