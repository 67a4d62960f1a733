// A transition entry and its order by input text.

#include "automaton/mTEingabePaar.h"
#include "automaton/mTZustand.h"

#include <gtest/gtest.h>

namespace {

// The constructor keeps the input as key, the target and the output as given.
TEST(EingabePaar, HaeltSeineDreiWerte) {
    TZustand ziel("q1");
    TEingabePaar paar("ab", &ziel, "x");
    EXPECT_EQ(paar.gibSchluessel(), "ab");
    EXPECT_EQ(paar.gibAusgabe(), "x");
    EXPECT_EQ(paar.gibFolgezustand(), &ziel);
}

struct Ordnung {
    std::string eingabe;
    std::string andere;
    bool groesser;
};

class EingabePaarOrdnung : public ::testing::TestWithParam<Ordnung> {};

// The two outputs differ on purpose, so the result can only come from the inputs.
TEST_P(EingabePaarOrdnung, SortiertNachEingabeByteweise) {
    const Ordnung& o = GetParam();
    TEingabePaar a(o.eingabe, nullptr, "zz"), b(o.andere, nullptr, "");
    EXPECT_EQ(a.istGroesserAls(&b), o.groesser);
    EXPECT_EQ(a.istGleich(&b), o.eingabe == o.andere);
}

// Inputs compare byte by byte: "a" is above "B", a byte above 127 is above "z", a longer input is
// above its own prefix, and the empty input is above nothing.
INSTANTIATE_TEST_SUITE_P(Paare, EingabePaarOrdnung,
                         ::testing::Values(Ordnung{"a", "B", true}, Ordnung{"B", "a", false},
                                           Ordnung{"\xE4", "z", true}, Ordnung{"z", "\xE4", false},
                                           Ordnung{"ab", "a", true}, Ordnung{"a", "ab", false},
                                           Ordnung{"a", "", true}, Ordnung{"", "", false},
                                           Ordnung{"a", "a", false}));

// Equality ignores target and output; neither order holds for two equal inputs.
TEST(EingabePaar, GleicheEingabeMitAndererAusgabeIstGleich) {
    TZustand s1("s1"), s2("s2");
    TEingabePaar a("a", &s1, "x"), b("a", &s2, "y");
    EXPECT_TRUE(a.istGleich(&b));
    EXPECT_FALSE(a.istGroesserAls(&b));
    EXPECT_FALSE(b.istGroesserAls(&a));
}

} // namespace
