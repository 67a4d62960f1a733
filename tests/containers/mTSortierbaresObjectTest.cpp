// The order of keys and the comparisons built on it.

#include "baumHilfen.h"

#include <gtest/gtest.h>

namespace {

// One ordered pair of keys and the expected result of comparing them.
struct Vergleich {
    std::string a;
    std::string b;
    bool groesser; // a sorts strictly after b
};

class SchluesselOrdnung : public ::testing::TestWithParam<Vergleich> {};

// istSchluesselGroesser, istGroesserAls and istKleinerAls in the reverse direction must all agree,
// and istGleich must be true, in both directions, exactly for identical strings.
TEST_P(SchluesselOrdnung, VergleichtByteweiseOhneVorzeichen) {
    const Vergleich& v = GetParam();
    TSchluessel a(v.a), b(v.b);
    EXPECT_EQ(istSchluesselGroesser(v.a, v.b), v.groesser);
    EXPECT_EQ(a.istGroesserAls(&b), v.groesser);
    EXPECT_EQ(b.istKleinerAls(&a), v.groesser);
    bool gleich = v.a == v.b;
    EXPECT_EQ(a.istGleich(&b), gleich);
    EXPECT_EQ(b.istGleich(&a), gleich);
}

// "\x80" after "\x7F" shows the bytes are compared as unsigned, "ab" after "a" puts a prefix
// first, and "b" after "abc" shows that the first differing byte decides.
INSTANTIATE_TEST_SUITE_P(Paare, SchluesselOrdnung,
                         ::testing::Values(Vergleich{"a", "B", true}, Vergleich{"B", "a", false},
                                           Vergleich{"z", "a", true}, Vergleich{"\xE4", "z", true},
                                           Vergleich{"z", "\xE4", false}, Vergleich{"\x80", "\x7F", true},
                                           Vergleich{"\xFF", "\x01", true}, Vergleich{"ab", "a", true},
                                           Vergleich{"a", "ab", false}, Vergleich{"a", "", true},
                                           Vergleich{"", "a", false}, Vergleich{"a", "a", false},
                                           Vergleich{"", "", false}, Vergleich{"abc", "abd", false},
                                           Vergleich{"b", "abc", true}));

// Records which side was asked.
class TFrageZaehler : public TSortierbaresObject {
public:
    TFrageZaehler(int wert, int& fragen) : wert(wert), fragen(fragen) {}
    // Counts every call on this object and compares the stored ints; the cast assumes the other
    // side is also a TFrageZaehler.
    bool istGroesserAls(const TSortierbaresObject* anderes) const override {
        ++fragen;
        return wert > static_cast<const TFrageZaehler*>(anderes)->wert;
    }
    std::string gibSchluessel() const override { return std::to_string(wert); }

private:
    int wert;
    int& fragen;
};

// From gross, 2 > 1 is true, so istGleich stops after one question. From klein, 1 > 2 is false, so
// istGleich then asks gross, giving one question on each side.
TEST(SortierbaresObject, IstGleichFragtDieseSeiteZuerstUndHoertBeiJaAuf) {
    int fragenGross = 0, fragenKlein = 0;
    TFrageZaehler gross(2, fragenGross), klein(1, fragenKlein);
    EXPECT_FALSE(gross.istGleich(&klein));
    EXPECT_EQ(fragenGross, 1);
    EXPECT_EQ(fragenKlein, 0);

    fragenGross = fragenKlein = 0;
    EXPECT_FALSE(klein.istGleich(&gross));
    EXPECT_EQ(fragenKlein, 1);
    EXPECT_EQ(fragenGross, 1);
}

// klein.istKleinerAls(&gross) is answered by gross.istGroesserAls(&klein), so only gross counts a
// question.
TEST(SortierbaresObject, IstKleinerAlsFragtDieAndereSeite) {
    int fragenGross = 0, fragenKlein = 0;
    TFrageZaehler gross(2, fragenGross), klein(1, fragenKlein);
    EXPECT_TRUE(klein.istKleinerAls(&gross));
    EXPECT_EQ(fragenGross, 1);
    EXPECT_EQ(fragenKlein, 0);
}

} // namespace
