// A state: name, accepting flag, and the lookup of its transition entries.

#include "automaton/mTZustand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ZustandTest : public ::testing::Test {
protected:
    // s1 and s2 serve only as targets of q0's entries.
    TZustand q0{"q0"}, s1{"s1"}, s2{"s2"};
};

// A new state has no entries: every lookup, even of the empty input or the state's own name, gives
// "" and nullptr.
TEST_F(ZustandTest, NeuerZustand) {
    EXPECT_EQ(q0.gibName(), "q0");
    EXPECT_FALSE(q0.istAkzeptiert());
    for (const char* eingabe : {"", "a", "q0"}) {
        EXPECT_EQ(q0.gibAusgabe(eingabe), "") << eingabe;
        EXPECT_EQ(q0.gibFolgezustand(eingabe), nullptr) << eingabe;
    }
}

TEST_F(ZustandTest, AkzeptiertUndName) {
    q0.SetzeIstAkzeptiert(true);
    EXPECT_TRUE(q0.istAkzeptiert());
    q0.SetzeIstAkzeptiert(false);
    EXPECT_FALSE(q0.istAkzeptiert());
    q0.setzeName("Zust\xE4nde");
    EXPECT_EQ(q0.gibName(), "Zust\xE4nde");
}

// Lookup finds the first entry for an input; adding a second one changes nothing that can be read.
TEST_F(ZustandTest, DerErsteEintragFuerEineEingabeBleibt) {
    q0.FuegeEingabeHinzu("a", &s1, "x");
    q0.FuegeEingabeHinzu("a", &s2, "y"); // not used; released by the state (the leak check sees it)
    EXPECT_EQ(q0.gibAusgabe("a"), "x");
    EXPECT_EQ(q0.gibFolgezustand("a"), &s1);
}

struct Nachschlag {
    std::string eingabe;
    std::string ausgabe;
    int folge; // index into {s1, s2, q0}, -1 for none
};

class ZustandNachschlagen : public ZustandTest, public ::testing::WithParamInterface<Nachschlag> {
protected:
    // The keys differ by case, by length, by being empty and by a high byte, so each lookup below
    // must match exactly one of them.
    void SetUp() override {
        q0.FuegeEingabeHinzu("a", &s1, "klein");
        q0.FuegeEingabeHinzu("A", &s2, "gross");
        q0.FuegeEingabeHinzu("ab", &q0, "wort");
        q0.FuegeEingabeHinzu("", &s2, "leer");
        q0.FuegeEingabeHinzu("\xE4", &s1, "umlaut");
        q0.FuegeEingabeHinzu("b", &s1, "");
    }
    // -1 stands for no target and maps to nullptr.
    TZustand* ziel(int index) {
        TZustand* ziele[] = {&s1, &s2, &q0};
        return index < 0 ? nullptr : ziele[index];
    }
};

TEST_P(ZustandNachschlagen, FindetGenauDenEintragDerEingabe) {
    const Nachschlag& n = GetParam();
    EXPECT_EQ(q0.gibAusgabe(n.eingabe), n.ausgabe);
    EXPECT_EQ(q0.gibFolgezustand(n.eingabe), ziel(n.folge));
}

// Lookup is exact: no case folding ("B", "\xC4"), no prefix match ("aB", "abc"), no trimming ("
// a"). "b" has an empty output but still a target, so an empty output alone does not mean there is
// no entry.
INSTANTIATE_TEST_SUITE_P(Eingaben, ZustandNachschlagen,
                         ::testing::Values(Nachschlag{"a", "klein", 0}, Nachschlag{"A", "gross", 1},
                                           Nachschlag{"ab", "wort", 2}, Nachschlag{"", "leer", 1},
                                           Nachschlag{"\xE4", "umlaut", 0}, Nachschlag{"b", "", 0},
                                           Nachschlag{"\xC4", "", -1}, Nachschlag{"B", "", -1},
                                           Nachschlag{"aB", "", -1}, Nachschlag{"abc", "", -1},
                                           Nachschlag{" a", "", -1}));

// After clearing, "a" can be added again with a new target, and "b" stays gone.
TEST_F(ZustandTest, LoescheEingabenEntferntAlleUndErlaubtNeue) {
    q0.FuegeEingabeHinzu("a", &s1, "x");
    q0.FuegeEingabeHinzu("b", &s2, "y");
    q0.loescheEingaben();
    for (const char* eingabe : {"a", "b"}) {
        EXPECT_EQ(q0.gibAusgabe(eingabe), "");
        EXPECT_EQ(q0.gibFolgezustand(eingabe), nullptr);
    }
    q0.FuegeEingabeHinzu("a", &s2, "z");
    EXPECT_EQ(q0.gibAusgabe("a"), "z");
    EXPECT_EQ(q0.gibFolgezustand("a"), &s2);
    EXPECT_EQ(q0.gibFolgezustand("b"), nullptr);
}

// Clearing an empty state twice leaves it able to take new entries.
TEST_F(ZustandTest, LoescheEingabenAufLeeremZustand) {
    q0.loescheEingaben();
    q0.loescheEingaben();
    EXPECT_EQ(q0.gibFolgezustand("a"), nullptr);
    q0.FuegeEingabeHinzu("a", &s1, "x");
    EXPECT_EQ(q0.gibFolgezustand("a"), &s1);
}

TEST_F(ZustandTest, VieleEintraegeBleibenAuffindbar) {
    std::vector<std::string> eingaben;
    for (int i = 0; i < 300; ++i)
        eingaben.push_back(std::to_string((i * 7919) % 1000));
    for (const std::string& e : eingaben)
        q0.FuegeEingabeHinzu(e, (e.size() % 2 == 0) ? &s1 : &s2, "o" + e);
    for (const std::string& e : eingaben) {
        EXPECT_EQ(q0.gibAusgabe(e), "o" + e);
        EXPECT_EQ(q0.gibFolgezustand(e), (e.size() % 2 == 0) ? &s1 : &s2);
    }
    // "1000" has four digits and cannot be among the keys.
    EXPECT_EQ(q0.gibFolgezustand("1000"), nullptr);
}

} // namespace
