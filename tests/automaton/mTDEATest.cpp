// The runner: one step at a time, the error state, reset, and the two redefinable functions.

#include "automaton/mTDEA.h"
#include "automaton/mTZustand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// q0 -a/x-> q1, q0 -b/y-> q0, q1 -a/z-> q0, q1 -c/e-> F, F -r/zurueck-> q0
class Automat : public ::testing::Test {
protected:
    // Builds the graph in the comment above; entries point at the fixture's own members, so
    // targets live as long as the fixture.
    Automat() {
        q0.FuegeEingabeHinzu("a", &q1, "x");
        q0.FuegeEingabeHinzu("b", &q0, "y");
        q1.FuegeEingabeHinzu("a", &q0, "z");
        q1.FuegeEingabeHinzu("c", &f, "e");
        f.FuegeEingabeHinzu("r", &q0, "zurueck");
    }
    // Turns a state name from a case table into the fixture's state, so cases can be written as
    // plain strings; an unknown name gives nullptr and the comparison fails.
    TZustand* zustand(const std::string& name) {
        for (TZustand* z : {&q0, &q1, &f})
            if (z->gibName() == name)
                return z;
        return nullptr;
    }

    TZustand q0{"q0"}, q1{"q1"}, f{"F"};
};

struct Schritt {
    std::string eingabe;
    std::string ausgabe;
    // Names must be among "q0", "q1" and "F" to be found by zustand.
    std::string danach; // name of the current state after the step
};

struct Lauf {
    // Becomes the test's name, so it must be a unique identifier.
    const char* fall;
    bool mitFehlerzustand;
    std::vector<Schritt> schritte;
};

class Laeufe : public Automat, public ::testing::WithParamInterface<Lauf> {};

// All steps of a case go through one runner, so each step starts where the previous one ended.
TEST_P(Laeufe, JederSchrittGibtAusgabeUndFolgezustand) {
    TDEA dea(&q0);
    if (GetParam().mitFehlerzustand)
        dea.setzeFehlerZustand(&f);
    for (const Schritt& s : GetParam().schritte) {
        EXPECT_EQ(dea.verarbeiteEingabe(s.eingabe), s.ausgabe) << s.eingabe;
        EXPECT_EQ(dea.gibAktuellenZustand(), zustand(s.danach)) << s.eingabe;
    }
}

// Without F a missing entry leaves the runner in place with an empty output; with F it moves into
// F. F is an ordinary state with entries of its own, so "r" leads back out, and "ab" is one input
// looked up whole, not split.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Laeufe,
    ::testing::Values(
        Lauf{"WechselUndSchleife", false, {{"a", "x", "q1"}, {"a", "z", "q0"}, {"b", "y", "q0"}}},
        Lauf{"OhneEintragMitFehlerzustand", true, {{"c", "", "F"}}},
        Lauf{"OhneEintragOhneFehlerzustand", false, {{"c", "", "q0"}, {"a", "x", "q1"}, {"b", "", "q1"}}},
        Lauf{"ImFehlerzustandBleiben", true, {{"c", "", "F"}, {"c", "", "F"}, {"a", "", "F"}}},
        Lauf{"EintragInDenFehlerzustand", true, {{"a", "x", "q1"}, {"c", "e", "F"}}},
        Lauf{"AusDemFehlerzustandHeraus", true, {{"zz", "", "F"}, {"r", "zurueck", "q0"}}},
        Lauf{"EingabeIstEinGanzesWort", true, {{"ab", "", "F"}}},
        Lauf{"LeereEingabeOhneEintrag", false, {{"", "", "q0"}}}),
    [](const auto& info) { return std::string(info.param.fall); });

// The constructor sets no error state: the missing "b" in q1 keeps the runner in q1.
TEST_F(Automat, NachInitImStartzustandOhneFehlerzustand) {
    TDEA dea(&q1);
    EXPECT_EQ(dea.gibAktuellenZustand(), &q1);
    EXPECT_EQ(dea.verarbeiteEingabe("b"), "");
    EXPECT_EQ(dea.gibAktuellenZustand(), &q1);
}

// Reset returns to the state given to the constructor and keeps the error state set before it.
TEST_F(Automat, SetzeZurueckBehaeltDenFehlerzustand) {
    TDEA dea(&q0);
    dea.setzeFehlerZustand(&f);
    dea.verarbeiteEingabe("a");
    ASSERT_EQ(dea.gibAktuellenZustand(), &q1);
    dea.setzeZurueck();
    EXPECT_EQ(dea.gibAktuellenZustand(), &q0);
    dea.verarbeiteEingabe("c");
    EXPECT_EQ(dea.gibAktuellenZustand(), &f);
}

// Setting F does not move the runner, and passing nullptr removes it again, so the missing "b" is
// once more just skipped.
TEST_F(Automat, FehlerzustandSetzenBewegtNichtUndLaesstSichEntfernen) {
    TDEA dea(&q0);
    dea.verarbeiteEingabe("a");
    dea.setzeFehlerZustand(&f);
    EXPECT_EQ(dea.gibAktuellenZustand(), &q1);
    dea.setzeFehlerZustand(nullptr);
    dea.verarbeiteEingabe("b");
    EXPECT_EQ(dea.gibAktuellenZustand(), &q1);
}

// Acceptance is read from the current state's flag at each query, not stored at the step: changing
// q1's flag after the step changes the answer.
TEST_F(Automat, AkzeptiertFolgtDerMarkeDesAktuellenZustands) {
    TDEA dea(&q0);
    q1.SetzeIstAkzeptiert(true);
    EXPECT_FALSE(dea.istInAkzeptiertemZustand());
    dea.verarbeiteEingabe("a");
    EXPECT_TRUE(dea.istInAkzeptiertemZustand());
    q1.SetzeIstAkzeptiert(false);
    EXPECT_FALSE(dea.istInAkzeptiertemZustand());
    q0.SetzeIstAkzeptiert(true);
    dea.setzeZurueck();
    EXPECT_TRUE(dea.istInAkzeptiertemZustand());
}

// Both functions take the state as an argument and leave the runner where it is; with no entry
// they give "" and nullptr.
TEST_F(Automat, AusgabeUndUebergangsFunktionFragenDenGegebenenZustand) {
    TDEA dea(&q0);
    EXPECT_EQ(dea.AusgabeFunktionG(&q1, "a"), "z");
    EXPECT_EQ(dea.UebergangsFunktionF(&q1, "c"), &f);
    EXPECT_EQ(dea.AusgabeFunktionG(&q1, "b"), "");
    EXPECT_EQ(dea.UebergangsFunktionF(&q1, "b"), nullptr);
    EXPECT_EQ(dea.gibAktuellenZustand(), &q0);
}

// Answers from its own table instead of the states' entries and records every question.
class TProtokollDEA : public TDEA {
public:
    TProtokollDEA(TZustand* start, TZustand* ziel) : TDEA(start), ziel(ziel) {}

    // Answers with the state's name instead of its entries, so the test can tell where an output
    // came from.
    std::string AusgabeFunktionG(TZustand* zustand, const std::string& eingabe) override {
        protokoll.push_back("G " + zustand->gibName() + " " + eingabe);
        return "G von " + zustand->gibName();
    }
    // Ignores the state's entries and returns whatever ziel holds at the moment of the call.
    TZustand* UebergangsFunktionF(TZustand* zustand, const std::string& eingabe) override {
        protokoll.push_back("F " + zustand->gibName() + " " + eingabe);
        return ziel;
    }

    // Public so a test can change the target between steps.
    TZustand* ziel;
    std::vector<std::string> protokoll;
};

// The log shows each step asks F first and G second, both with the state held before the step: G
// is asked for q0 although the runner moves to q1.
TEST_F(Automat, SchrittGehtNurUeberDieBeidenFunktionen) {
    // q0 has no entry for "w": the result can only come from the redefined functions.
    TProtokollDEA dea(&q0, &q1);
    EXPECT_EQ(dea.verarbeiteEingabe("w"), "G von q0");
    EXPECT_EQ(dea.gibAktuellenZustand(), &q1);
    // q1 has an entry for "a" to q0, but the redefined transition sends the runner to F.
    dea.ziel = &f;
    EXPECT_EQ(dea.verarbeiteEingabe("a"), "G von q1");
    EXPECT_EQ(dea.gibAktuellenZustand(), &f);
    EXPECT_EQ(dea.protokoll, (std::vector<std::string>{"F q0 w", "G q0 w", "F q1 a", "G q1 a"}));
}

// A nullptr from the redefined F is treated like a missing entry: the runner stays without an
// error state and goes to F with one.
TEST_F(Automat, OhneFolgezustandDerFunktionGiltDerFehlerzustand) {
    TProtokollDEA dea(&q0, nullptr);
    EXPECT_EQ(dea.verarbeiteEingabe("a"), "G von q0");
    EXPECT_EQ(dea.gibAktuellenZustand(), &q0);
    dea.setzeFehlerZustand(&f);
    dea.verarbeiteEingabe("a");
    EXPECT_EQ(dea.gibAktuellenZustand(), &f);
}

} // namespace
