// Running a nondeterministic automaton in the engine: the set of current states is highlighted,
// each step records the set, and the set's acceptance is asked of the engine.
#include "test_engine_hilfen.h"

#include "algorithms/mTAutomatenTabelle.h"
#include "automaton/mTZustand.h"

namespace {

class EngineNea : public ::testing::Test, public EngineArbeitsplatz {
protected:
    // p -ε-> q, p -a-> p, p -a-> r, q -b-> r; r accepts; start p.
    void SetUp() override {
        TAutomatenTabelle t;
        t.edea = true;
        t.nea = true;
        t.fuegeZustandHinzu("p", false);
        t.fuegeZustandHinzu("q", false);
        t.fuegeZustandHinzu("r", true);
        t.fuegeEintragHinzu(0, "", 1, "");
        t.fuegeEintragHinzu(0, "a", 0, "");
        t.fuegeEintragHinzu(0, "a", 2, "");
        t.fuegeEintragHinzu(1, "b", 2, "");
        t.bildeAlphabetAusEintraegen();
        t.start = 0;
        engine->uebernimmTabelle(t);
        const std::vector<TBildZustand*> alle = zustaende();
        p = alle.at(0);
        q = alle.at(1);
        r = alle.at(2);
    }
    std::vector<TBildZustand*> hervorgehoben() {
        std::vector<TBildZustand*> aktive;
        for (TBildZustand* z : zustaende())
            if (z->istAktiv())
                aktive.push_back(z);
        return aktive;
    }
    TBildZustand* p = nullptr;
    TBildZustand* q = nullptr;
    TBildZustand* r = nullptr;
};

TEST_F(EngineNea, DieMengeWirdHervorgehobenUndJederSchrittNenntSie) {
    ASSERT_EQ(engine->gibTyp(), TZantoEngine::typNEA);
    engine->wechsleModus();
    ASSERT_FALSE(engine->wirdBearbeitet());
    ASSERT_TRUE(engine->istNeaLauf());
    // The start set is the start state's closure.
    EXPECT_EQ(hervorgehoben(), (std::vector<TBildZustand*>{p, q}));
    EXPECT_EQ(engine->gibAktiveBildZustaende(), (std::vector<TBildZustand*>{p, q}));
    EXPECT_FALSE(engine->istMengeAkzeptierend());
    EXPECT_EQ(engine->gibAktuellenBildZustand(), nullptr);

    const struct {
        const char* eingabe;
        std::vector<TBildZustand*> danach;
        const char* name;
        bool akzeptiert;
    } schritte[] = {
        {"a", {p, q, r}, "{p,q,r}", true},
        // The empty symbol is no step on the set.
        {"", {p, q, r}, "{p,q,r}", true},
        {"b", {r}, "{r}", true},
        {"a", {}, "{}", false},
        {"a", {}, "{}", false},
    };
    std::vector<std::string> eingaben;
    std::vector<std::string> ausgaben;
    for (const auto& s : schritte) {
        engine->verarbeiteSymbol(s.eingabe);
        eingaben.push_back(s.eingabe);
        ausgaben.push_back(s.name);
        EXPECT_EQ(hervorgehoben(), s.danach) << s.name;
        EXPECT_EQ(engine->gibAktiveBildZustaende(), s.danach) << s.name;
        EXPECT_EQ(engine->istMengeAkzeptierend(), s.akzeptiert) << s.name;
    }
    EXPECT_EQ(engine->gibEingaben(), eingaben);
    EXPECT_EQ(engine->gibAusgaben(), ausgaben);

    engine->setzeZurueck();
    EXPECT_EQ(hervorgehoben(), (std::vector<TBildZustand*>{p, q}));
    EXPECT_TRUE(engine->gibAusgaben().empty());
    engine->verarbeiteSymbol("a");

    // Back to editing: no highlight, no set.
    engine->wechsleModus();
    EXPECT_TRUE(engine->wirdBearbeitet());
    EXPECT_FALSE(engine->istNeaLauf());
    EXPECT_TRUE(hervorgehoben().empty());
    EXPECT_TRUE(engine->gibAktiveBildZustaende().empty());
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(EngineNea, EinenZustandDerMengeZuLoeschenBeendetDenLauf) {
    engine->wechsleModus();
    engine->verarbeiteSymbol("a");
    klicke(r);
    engine->loescheMarkierten();
    EXPECT_TRUE(engine->wirdBearbeitet());
    EXPECT_FALSE(engine->istNeaLauf());
    EXPECT_TRUE(hervorgehoben().empty());
    // Running again starts from the document as it is now.
    engine->wechsleModus();
    engine->verarbeiteSymbol("a");
    EXPECT_EQ(hervorgehoben(), (std::vector<TBildZustand*>{p, q}));
}

TEST_F(EngineNea, EineAndereArtLaeuftWieBisher) {
    // The same document as an EDEA: the first entry for a wins, the empty input is a symbol.
    engine->setzeTyp(TZantoEngine::typEDEA);
    engine->wechsleModus();
    EXPECT_FALSE(engine->istNeaLauf());
    EXPECT_EQ(hervorgehoben(), std::vector<TBildZustand*>{p});
    engine->verarbeiteSymbol("");
    EXPECT_EQ(hervorgehoben(), std::vector<TBildZustand*>{q});
    EXPECT_EQ(engine->gibAusgaben(), std::vector<std::string>{""});
}

} // namespace
