// Words cut into symbols and run through the runner, as the window's symbol step does.
#include "algorithms/mTLaufAutomat.h"
#include "algorithms/mWortZerlegung.h"

#include <gtest/gtest.h>

namespace {

using Symbole = std::vector<std::string>;

// Cases for the default cut: runs of blanks count as one cut, a leading blank gives an empty first
// symbol, a trailing blank adds nothing, and a tab alone does not cut ("a\tb" stays one symbol).
TEST(WortZerlegung, SchneidetWieDerSymbolschritt) {
    struct Fall {
        std::string wort;
        Symbole symbole;
    };
    const Fall faelle[] = {
        {"", {}},
        {"a", {"a"}},
        {"ab c", {"ab", "c"}},
        {"ab  c", {"ab", "c"}},
        // Only the first blank separates; every character of code 32 or less after it goes.
        {"a \t\x01 b", {"a", "b"}},
        {" a", {"", "a"}},
        {"a ", {"a"}},
        {"a\tb", {"a\tb"}},
        {"\xE4 \xFC", {"\xE4", "\xFC"}},
    };
    // Streaming the word into the message names the failing case, since the table has no case
    // names.
    for (const Fall& fall : faelle)
        EXPECT_EQ(zerlegeWort(fall.wort), fall.symbole) << fall.wort;
}

// Character mode makes each remaining character one symbol: in "1 10\t\xE4" the blank and the tab
// are dropped, so "10" becomes "1" and "0". The default mode is character mode for one-character
// symbols such as 0 and 1, and blank mode once a longer symbol like "rot" appears or the alphabet
// is empty.
TEST(WortZerlegung, ZeichenweiseUndWasDieEingabenNahelegen) {
    EXPECT_EQ(zerlegeWort("1 10\t\xE4", TZerlegung::Zeichen), (Symbole{"1", "1", "0", "\xE4"}));
    EXPECT_EQ(zerlegeWort("1 10", TZerlegung::Leerzeichen), (Symbole{"1", "10"}));
    EXPECT_EQ(gibStandardZerlegung({"0", "1"}), TZerlegung::Zeichen);
    EXPECT_EQ(gibStandardZerlegung({"0", "rot"}), TZerlegung::Leerzeichen);
    EXPECT_EQ(gibStandardZerlegung({}), TZerlegung::Leerzeichen);
}

// q1 is accepting, so acceptance can be checked on the run's end state.
TEST(LaufAutomat, ErsterEintragGewinntFehlendeFuehrenInFOderBleiben) {
    TAutomatenTabelle t;
    const std::size_t q0 = t.fuegeZustandHinzu("q0", false);
    const std::size_t q1 = t.fuegeZustandHinzu("q1", true);
    const std::size_t q2 = t.fuegeZustandHinzu("q2", false);
    t.fuegeEintragHinzu(q0, "a", q1, "x");
    // A second entry for the same input after the first one.
    t.fuegeEintragHinzu(q0, "a", q2, "y"); // never fires
    t.fuegeEintragHinzu(q1, "b", q1, "z");
    t.start = q0;

    TLaufAutomat ohneF(t);
    TLaufErgebnis e = ohneF.lauf({"a", "b", "c"});
    // The third output is the empty one for "c", which q1 has no entry for; the runner still gives
    // one output per symbol.
    EXPECT_EQ(e.ausgaben, (Symbole{"x", "z", ""}));
    EXPECT_EQ(e.endzustandsName, "q1");
    EXPECT_EQ(e.endzustand, q1);
    EXPECT_TRUE(e.akzeptiert);
    // Index 2 is "c": the first symbol that found no entry.
    EXPECT_EQ(e.ohneUebergang, std::optional<std::size_t>(2)) << "c was not read";
    EXPECT_EQ(ohneF.lauf({"a", "b"}).ohneUebergang, std::nullopt);
    // A second run starts from the start state again.
    e = ohneF.lauf({});
    EXPECT_EQ(e.endzustandsName, "q0");
    EXPECT_FALSE(e.akzeptiert);

    t.fehlerZustand = true;
    TLaufAutomat mitF(t);
    e = mitF.lauf({"a", "c", "b"});
    EXPECT_EQ(e.ausgaben, (Symbole{"x", "", ""}));
    EXPECT_EQ(e.endzustandsName, "F");
    // F has no name in the table; its index is the state count, here 3, one past q2.
    EXPECT_EQ(e.endzustand, t.gibAnzahl());
    EXPECT_FALSE(e.akzeptiert);
    EXPECT_EQ(e.ohneUebergang, std::nullopt) << "with the error state every symbol is read";
}

} // namespace
