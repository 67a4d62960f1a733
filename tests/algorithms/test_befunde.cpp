// The findings of a check.
#include "algorithms/mBefunde.h"

#include <gtest/gtest.h>

namespace {

using Art = TBefund::Art;

// q0 -a-> q1 (accepting), q0 -b-> q2, q2 -a,b-> q2, q0 -a-> q2 (never fires), q3 unreachable
// with q3 -a-> q1.
TAutomatenTabelle beispiel(bool edea, bool fehlerZustand) {
    TAutomatenTabelle t;
    t.edea = edea;
    // The flag decides the text of a missing input: it leads into the error state, or the
    // automaton stays in its state, as the second test shows.
    t.fehlerZustand = fehlerZustand;
    for (const char* name : {"q0", "q1", "q2", "q3"})
        t.fuegeZustandHinzu(name, std::string(name) == "q1");
    t.fuegeEintragHinzu(0, "a", 1, "");
    t.fuegeEintragHinzu(0, "b", 2, "");
    t.fuegeEintragHinzu(2, "a", 2, "");
    t.fuegeEintragHinzu(2, "b", 2, "");
    // The fifth entry added, index 4, comes after 0 -a-> 1 with the same input. It is the entry
    // the first test expects as unused.
    t.fuegeEintragHinzu(0, "a", 2, "");
    t.fuegeEintragHinzu(3, "a", 1, "");
    t.bildeAlphabetAusEintraegen();
    t.start = 0;
    return t;
}

// Reduces each finding to kind, state and input, so a whole list compares in one EXPECT_EQ. The
// entry index and the texts are checked separately.
std::vector<std::tuple<Art, std::size_t, std::string>> kurz(const std::vector<TBefund>& befunde) {
    std::vector<std::tuple<Art, std::size_t, std::string>> ergebnis;
    for (const TBefund& b : befunde)
        ergebnis.emplace_back(b.art, b.zustand, b.eingabe);
    return ergebnis;
}

TEST(Befunde, AlleArtenInIhrerReihenfolge) {
    const TAutomatenTabelle t = beispiel(true, true);
    const std::vector<TBefund> befunde = pruefeAutomat(t);
    // The order: the unreachable state, then the unused entry, then missing inputs by state and
    // within a state by input, then states from which no accepting state is reached. For example,
    // q1 lacks both a and b, and q3 lacks only b.
    const std::vector<std::tuple<Art, std::size_t, std::string>> erwartet = {
        {Art::Unerreichbar, 3, ""},
        {Art::ToterEintrag, 0, "a"},
        {Art::FehlendeEingabe, 1, "a"},
        {Art::FehlendeEingabe, 1, "b"},
        {Art::FehlendeEingabe, 3, "b"},
        // q1 accepts but leads only to F; q2 loops; q3 reaches q1.
        {Art::KeinAkzeptierenErreichbar, 2, ""},
    };
    EXPECT_EQ(kurz(befunde), erwartet);
    // The unused entry is index 4, the later 0 -a-> 2.
    EXPECT_EQ(befunde[1].eintrag, 4u);
    EXPECT_TRUE(befunde[2].fuehrtInFehlerZustand);
    EXPECT_EQ(befunde[2].gibText(t),
              "Der Zustand \x84q1\x93 hat keinen Eintrag f\xFCr die Eingabe \x84" "a\x93: sie f\xFChrt in den "
              "Fehlerzustand \x84" "F\x93.");
    EXPECT_EQ(befunde[1].gibText(t), "Der Eintrag \x84" "a\x93 von \x84q0\x93 nach \x84q2\x93 wird nie benutzt: "
                                     "ein fr\xFCherer Eintrag desselben Zustands hat dieselbe Eingabe.");
}

TEST(Befunde, OhneFehlerzustandBleibtErUndDeaKenntKeineAkzeptanz) {
    TAutomatenTabelle t = beispiel(false, false);
    std::vector<TBefund> befunde = pruefeAutomat(t);
    // Five findings: the same as in the first test, less KeinAkzeptierenErreichbar.
    ASSERT_EQ(befunde.size(), 5u);
    EXPECT_FALSE(befunde[2].fuehrtInFehlerZustand);
    EXPECT_EQ(befunde[2].gibText(t), "Der Zustand \x84q1\x93 hat keinen Eintrag f\xFCr die Eingabe \x84"
                                     "a\x93: der Automat bleibt in \x84q1\x93.");
    for (const TBefund& b : befunde)
        EXPECT_NE(b.art, Art::KeinAkzeptierenErreichbar);

    // Without an error state q1 stays in itself: still no way on from there, but it accepts.
    t.edea = true;
    // With only edea changed, the finding for q2 returns and stands last.
    befunde = pruefeAutomat(t);
    EXPECT_EQ(befunde.back().art, Art::KeinAkzeptierenErreichbar);
    EXPECT_EQ(befunde.back().zustand, 2u);

    // With the start removed, KeinStartzustand comes first among the findings.
    t.start.reset();
    befunde = pruefeAutomat(t);
    ASSERT_FALSE(befunde.empty());
    EXPECT_EQ(befunde.front().art, Art::KeinStartzustand);
    EXPECT_EQ(befunde.front().gibText(t), "Es ist kein Startzustand festgelegt.");
}

} // namespace
