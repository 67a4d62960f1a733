// The example files in examples/ open without a word and do what their names promise.
#include "test_datei_hilfen.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "platform/mTextHilfen.h"

#include <string>
#include <vector>

namespace {

using namespace eadatei;

// The path points into the source tree, so the tests read the example files as they are shipped.
std::string beispiel(const std::string& name) {
    return std::string(ZANTO_SOURCE_DIR) + "/examples/" + name;
}

// A word run through the document as drawn: from the start state each symbol follows the
// connection whose entries hold it; a symbol without one leads to the error state (or nowhere).
struct Lauf {
    // ende stays null when there is no start state, or when a symbol has no transition and there
    // is no error state.
    const TBildZustand* ende = nullptr;
    std::vector<std::string> ausgaben;
};

// Each step scans every connection. If several entries match, the last one wins because the loop
// does not stop. With no match the run goes to the error state and the output is empty. Once
// aktuell is null the scan is skipped, so the next step falls back to the error state again.
Lauf laufe(TZantoEngine& engine, const std::vector<std::string>& symbole) {
    Lauf lauf;
    const TBildZustand* aktuell = engine.gibStartZustand();
    Liste<TBildPfad>& verbindungen = engine.gibVerbindungenListe();
    for (const std::string& symbol : symbole) {
        const TBildZustand* weiter = engine.gibFehlerZustand();
        std::string ausgabe;
        for (verbindungen.zumAnfang(); aktuell != nullptr && !verbindungen.istHinterEnde();
             verbindungen.vor()) {
            const TBildPfad* pfad = verbindungen.gibAktuelles();
            if (pfad->gibVon() != aktuell)
                continue;
            for (const TVerbindungsDaten& e : pfad->gibVerbindungen())
                if (e.eingabe == symbol) {
                    weiter = pfad->gibNach();
                    ausgabe = e.ausgabe;
                }
        }
        aktuell = weiter;
        // The output is converted to UTF-8 so expectations such as "grün" can be written as UTF-8
        // literals.
        lauf.ausgaben.push_back(nachUtf8(ausgabe));
    }
    lauf.ende = aktuell;
    return lauf;
}

// Each byte becomes its own symbol, so only single-byte words such as ASCII are split correctly.
std::vector<std::string> zeichen(const std::string& wort) {
    std::vector<std::string> symbole;
    for (char c : wort)
        symbole.emplace_back(1, c);
    return symbole;
}

class EaBeispiele : public ::testing::TestWithParam<const char*> {};

// Every listed example must load with no messages and have a start state and at least one
// connection.
TEST_P(EaBeispiele, oeffnenOhneMeldung) {
    TDokument dok;
    ASSERT_TRUE(dok.engine.lade(beispiel(GetParam())));
    EXPECT_TRUE(dok.meldungen.meldungen.empty()) << dok.meldungen.letzte();
    EXPECT_NE(dok.engine.gibStartZustand(), nullptr);
    EXPECT_FALSE(dok.engine.gibVerbindungenListe().istLeer());
}

INSTANTIATE_TEST_SUITE_P(Dateien, EaBeispiele,
                         ::testing::Values("ampel.ea", "teilbar_durch_3.ea", "altes_format.ea"));

TEST(EaBeispiel, ampelSchaltetReihum) {
    TDokument dok;
    ASSERT_TRUE(dok.engine.lade(beispiel("ampel.ea")));
    EXPECT_EQ(dok.engine.gibTyp(), TZantoEngine::typDEA);
    EXPECT_EQ(dok.engine.gibFehlerZustand(), nullptr);
    // This is a DEA with outputs and no error state. Each step's output is recorded, and the final
    // state is checked by name.
    const Lauf lauf = laufe(dok.engine, {"w", "t", "w", "t", "t", "t", "t"});
    EXPECT_EQ(lauf.ausgaben,
              (std::vector<std::string>{"rot", "rot+gelb", "rot+gelb", "grün", "gelb", "rot", "rot+gelb"}));
    ASSERT_NE(lauf.ende, nullptr);
    EXPECT_EQ(lauf.ende->gibZustand()->gibName(), "RotGelb");
}

TEST(EaBeispiel, teilbarDurchDreiAkzeptiertGenauDieVielfachen) {
    TDokument dok;
    ASSERT_TRUE(dok.engine.lade(beispiel("teilbar_durch_3.ea")));
    EXPECT_EQ(dok.engine.gibTyp(), TZantoEngine::typEDEA);
    ASSERT_NE(dok.engine.gibFehlerZustand(), nullptr);
    // The binary text is built most significant digit first, for example 6 gives "110". 0 would
    // give an empty string, so it is written as "0".
    for (int n = 0; n <= 100; ++n) {
        std::string binaer;
        for (int k = n; k > 0; k /= 2)
            binaer.insert(binaer.begin(), char('0' + k % 2));
        if (binaer.empty())
            binaer.push_back('0');
        const Lauf lauf = laufe(dok.engine, zeichen(binaer));
        ASSERT_NE(lauf.ende, nullptr) << binaer;
        EXPECT_EQ(lauf.ende->istAkzeptiert(), n % 3 == 0) << binaer;
    }
    // '2' is not an input of the automaton, so the run enters the error state and stays there for
    // the final '1'.
    EXPECT_EQ(laufe(dok.engine, zeichen("1021")).ende, dok.engine.gibFehlerZustand());
}

TEST(EaBeispiel, altesFormatZaehltDieA) {
    TDokument dok;
    ASSERT_TRUE(dok.engine.lade(beispiel("altes_format.ea")));
    EXPECT_EQ(dok.engine.gibTyp(), TZantoEngine::typEDEA);
    // The automaton accepts words with an even number of 'a', whatever 'b' and 'c' appear, and the
    // empty word counts as zero.
    for (const std::string wort : {"", "a", "b", "aa", "abca", "cab", "aaa", "bcbcb", "abab", "aabca"}) {
        int a = 0;
        for (char c : wort)
            a += c == 'a';
        const Lauf lauf = laufe(dok.engine, zeichen(wort));
        ASSERT_NE(lauf.ende, nullptr) << wort;
        EXPECT_EQ(lauf.ende->istAkzeptiert(), a % 2 == 0) << wort;
    }
}

} // namespace
