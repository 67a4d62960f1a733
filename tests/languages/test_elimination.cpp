// Automaton -> expression by eliminating states: the textbook cases come out short and as a
// teacher would write them; the window's way of running an EDEA (staying on a missing input,
// the error state) and an NEA's ε entries are what the expression describes.
#include "languages/mAusdruckSchrift.h"
#include "languages/mESprachFehler.h"
#include "languages/mZustandsElimination.h"
#include "sprachHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct TKante {
    const char* von;
    const char* eingabe;
    const char* nach;
};

// A table from names: the first state is the start, `akzeptierend` lists the accepting ones.
TAutomatenTabelle tabelle(std::vector<std::string> zustaende, std::vector<std::string> akzeptierend,
                          std::vector<TKante> kanten, bool nea = false, bool fehlerZustand = false) {
    TAutomatenTabelle t;
    t.edea = true;
    t.nea = nea;
    t.fehlerZustand = fehlerZustand;
    for (const std::string& z : zustaende)
        t.fuegeZustandHinzu(z, std::find(akzeptierend.begin(), akzeptierend.end(), z) != akzeptierend.end());
    auto index = [&](const std::string& name) {
        return std::size_t(std::find(zustaende.begin(), zustaende.end(), name) - zustaende.begin());
    };
    for (const TKante& k : kanten)
        t.fuegeEintragHinzu(index(k.von), k.eingabe, index(k.nach), "");
    t.bildeAlphabetAusEintraegen();
    t.start = 0;
    return t;
}

std::string ausdruck(const TAutomatenTabelle& t) { return schreibeAusdruck(bestimmeAusdruck(t)); }

TEST(Elimination, Lehrbuchfaelle) {
    // An even number of a's.
    EXPECT_EQ(ausdruck(tabelle({"g", "u"}, {"g"}, {{"g", "a", "u"}, {"g", "b", "g"}, {"u", "a", "g"}, {"u", "b", "u"}})),
              "(b|ab*a)*");
    // Binary numbers divisible by 3 (examples/teilbar_durch_3.ea).
    EXPECT_EQ(ausdruck(tabelle({"Rest 0", "Rest 1", "Rest 2"}, {"Rest 0"},
                               {{"Rest 0", "0", "Rest 0"}, {"Rest 0", "1", "Rest 1"}, {"Rest 1", "1", "Rest 0"},
                                {"Rest 1", "0", "Rest 2"}, {"Rest 2", "0", "Rest 1"}, {"Rest 2", "1", "Rest 2"}},
                               false, true)),
              "(0|1(01*0)*1)*");
    // Contains ab.
    EXPECT_EQ(ausdruck(tabelle({"q0", "q1", "q2"}, {"q2"},
                               {{"q0", "a", "q1"}, {"q0", "b", "q0"}, {"q1", "a", "q1"}, {"q1", "b", "q2"},
                                {"q2", "a", "q2"}, {"q2", "b", "q2"}})),
              "b*a+b(a|b)*");
    // examples/altes_format.ea: an even number of a's among b's and c's.
    EXPECT_EQ(ausdruck(tabelle({"gerade", "ungerade"}, {"gerade"},
                               {{"gerade", "a", "ungerade"}, {"ungerade", "a", "gerade"}, {"gerade", "b", "gerade"},
                                {"gerade", "c", "gerade"}, {"ungerade", "b", "ungerade"}, {"ungerade", "c", "ungerade"}})),
              "(b|c|a(b|c)*a)*");
    // Ends in ab, as an NEA.
    EXPECT_EQ(ausdruck(tabelle({"p", "q", "r"}, {"r"}, {{"p", "a", "p"}, {"p", "b", "p"}, {"p", "a", "q"}, {"q", "b", "r"}}, true)),
              "(a|b)*ab");
}

TEST(Elimination, WieDasFensterLaeuft) {
    // Without an entry an EDEA stays: q1 keeps accepting a's and b's that it has no entry for.
    EXPECT_EQ(ausdruck(tabelle({"q0", "q1"}, {"q1"}, {{"q0", "a", "q1"}, {"q0", "b", "q0"}})), "b*a(a|b)*");
    // With the error state switched on, a missing input ends every hope.
    EXPECT_EQ(ausdruck(tabelle({"q0", "q1"}, {"q1"}, {{"q0", "a", "q1"}, {"q0", "b", "q0"}}, false, true)), "b*a");
    // An NEA: a missing input ends that path; ε entries.
    EXPECT_EQ(ausdruck(tabelle({"q0", "q1", "q2"}, {"q2"}, {{"q0", "a", "q1"}, {"q1", "", "q2"}, {"q0", "", "q2"}, {"q2", "b", "q2"}},
                               true)),
              "a?b*");
    // Nothing accepted, or nothing reachable that accepts: ∅; only the empty word: ε.
    EXPECT_EQ(ausdruck(tabelle({"q0", "q1"}, {}, {{"q0", "a", "q1"}})), "∅");
    EXPECT_EQ(ausdruck(tabelle({"q0", "q1"}, {"q1"}, {{"q1", "a", "q0"}}, true)), "∅");
    EXPECT_EQ(ausdruck(tabelle({"q0", "q1"}, {"q0"}, {{"q0", "a", "q1"}}, true)), "ε");
    TAutomatenTabelle ohneStart = tabelle({"q0"}, {"q0"}, {});
    ohneStart.start.reset();
    EXPECT_EQ(ausdruck(ohneStart), "∅");
    // Symbols that mean something in an expression are written so that they read back.
    EXPECT_EQ(ausdruck(tabelle({"q0", "q1"}, {"q1"}, {{"q0", "*", "q1"}, {"q0", "rot", "q1"}, {"q1", "(", "q1"}}, true)),
              "(\\*|{rot})\\(*");
}

TEST(Elimination, ReihenfolgeUndGrenzen) {
    const TAutomatenTabelle t = tabelle({"Rest 0", "Rest 1", "Rest 2"}, {"Rest 0"},
                                        {{"Rest 0", "0", "Rest 0"}, {"Rest 0", "1", "Rest 1"}, {"Rest 1", "1", "Rest 0"},
                                         {"Rest 1", "0", "Rest 2"}, {"Rest 2", "0", "Rest 1"}, {"Rest 2", "1", "Rest 2"}});
    // An order given is kept: Rest 1 first gives a longer expression of the same language.
    TEliminationsVorgaben vorgaben;
    vorgaben.reihenfolge = {1, 2, 0};
    EXPECT_EQ(schreibeAusdruck(bestimmeAusdruck(t, vorgaben)), "(0|1(0(1|00)*0)?1)*");
    // A part longer than allowed: a message, no expression.
    vorgaben.hoechsteLaenge = 12;
    try {
        bestimmeAusdruck(t, vorgaben);
        ADD_FAILURE() << "keine Meldung";
    } catch (const ESprachFehler& e) {
        EXPECT_STREQ(e.what(), "Der Ausdruck würde länger als 12 Zeichen.");
    }
}

} // namespace
