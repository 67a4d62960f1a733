// Running the drawn automaton, and a whole session as a user goes through it.
#include "test_engine_hilfen.h"

#include "automaton/mTDEA.h"

namespace {

// The fixture is also the workplace, so its tests call setze, klicke and engine directly.
class EngineSimulation : public ::testing::Test, public EngineArbeitsplatz {
protected:
    TBildZustand* q0 = nullptr;
    TBildZustand* q1 = nullptr;

    // q0 -a|x-> q1, q1 -b-> q0, start q0.
    void SetUp() override {
        q0 = setze("q0", 100, 100);
        q1 = setze("q1", 250, 100);
        verbinde(q0, q1, "a", "x");
        verbinde(q1, q0, "b");
        // Marking q0 makes setzeMarkiertenAlsStart act on it.
        klicke(q0);
        engine->setzeMarkiertenAlsStart();
    }
    // Lists the highlighted states in the order of zustaende(); the tests use it to check that
    // exactly the expected state lights up.
    std::vector<TBildZustand*> hervorgehoben() {
        std::vector<TBildZustand*> aktive;
        for (TBildZustand* z : zustaende())
            if (z->istAktiv())
                aktive.push_back(z);
        return aktive;
    }
};

TEST(EngineSitzung, ScriptedSessionThroughTheEngineAlone) {
    EngineArbeitsplatz p;
    TBildZustand* q0 = p.setze("q0", 100, 120);
    TBildZustand* q1 = p.setze("q1", 260, 120);
    ASSERT_EQ(p.namen(), (std::vector<std::string>{"q0", "q1"}));
    // setze leaves the state it placed marked; `markierungen` records each mark in turn.
    EXPECT_EQ(p.markierungen.back(), "q1");

    // q0 -a|x-> q1 and q1 -b|y-> q0: an opposite pair.
    p.verbinde(q0, q1, "a", "x");
    p.verbinde(q1, q0, "b", "y");
    // One question per connection; both start with empty fields, and `mitAusgabe` is set because
    // the document is a DEA.
    ASSERT_EQ(p.verbindungsFragen.size(), 2u);
    for (const VerbindungsFrage& f : p.verbindungsFragen) {
        EXPECT_EQ(f.eingabe, "");
        EXPECT_EQ(f.ausgabe, "");
        EXPECT_TRUE(f.mitAusgabe); // a DEA
    }
    TBildPfad* hin = p.verbindung(q0, q1);
    TBildPfad* her = p.verbindung(q1, q0);
    ASSERT_NE(hin, nullptr);
    ASSERT_NE(her, nullptr);
    // The two directions of an opposite pair are drawn with offset 1 each.
    EXPECT_EQ(hin->gibVersatz(), 1);
    EXPECT_EQ(her->gibVersatz(), 1);

    // A loop on q1 with c|z.
    p.verbinde(q1, q1, "c", "z");
    TBildPfad* schleife = p.verbindung(q1, q1);
    ASSERT_NE(schleife, nullptr);
    // A loop keeps offset 0.
    EXPECT_EQ(schleife->gibVersatz(), 0);
    EXPECT_EQ(p.verbindungen(), (std::vector<TBildPfad*>{hin, her, schleife}));

    p.klicke(q0);
    p.engine->setzeMarkiertenAlsStart();
    p.engine->schalteFehlerZustand(true);
    TBildZustand* f = p.engine->gibFehlerZustand();
    ASSERT_NE(f, nullptr);
    // The error state is placed in the bottom right corner, inset by the radius plus 3 pixels on
    // each axis.
    EXPECT_EQ(f->gibX(), EngineArbeitsplatz::breite - EngineArbeitsplatz::radius - 3);
    EXPECT_EQ(f->gibY(), EngineArbeitsplatz::hoehe - EngineArbeitsplatz::radius - 3);

    p.engine->wechsleModus();
    ASSERT_FALSE(p.engine->wirdBearbeitet());
    EXPECT_TRUE(p.meldungen.meldungen.empty());
    EXPECT_EQ(p.engine->gibAktuellenBildZustand(), q0);
    EXPECT_TRUE(q0->istAktiv());

    struct Schritt {
        const char* eingabe;
        const char* ausgabe;
        TBildZustand* danach;
    };
    // From q0, c has no transition, so the run goes to the error state with an empty output; a
    // then keeps it there.
    const Schritt schritte[] = {{"a", "x", q1}, {"b", "y", q0}, {"c", "", f}, {"a", "", f}};
    std::vector<std::string> eingaben, ausgaben;
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.eingabe);
        p.engine->verarbeiteSymbol(s.eingabe);
        eingaben.push_back(s.eingabe);
        ausgaben.push_back(s.ausgabe);
        EXPECT_EQ(p.engine->gibEingaben(), eingaben);
        EXPECT_EQ(p.engine->gibAusgaben(), ausgaben);
        EXPECT_EQ(p.engine->gibAktuellenBildZustand(), s.danach);
        // Exactly one state is highlighted after each step, the one the run is in.
        for (TBildZustand* z : p.zustaende())
            EXPECT_EQ(z->istAktiv(), z == s.danach) << z->gibZustand()->gibName();
    }

    // Back to editing: runner, entries, lists and highlight are gone.
    p.engine->wechsleModus();
    EXPECT_TRUE(p.engine->wirdBearbeitet());
    EXPECT_EQ(p.engine->gibAutomat(), nullptr);
    EXPECT_TRUE(p.engine->gibEingaben().empty());
    EXPECT_TRUE(p.engine->gibAusgaben().empty());
    EXPECT_EQ(p.engine->gibAktuellenBildZustand(), nullptr);
    EXPECT_FALSE(f->istAktiv());
    // Leaving the run removes the transitions built from the labels, so the next start builds them
    // afresh.
    EXPECT_EQ(q0->gibZustand()->gibFolgezustand("a"), nullptr);
    EXPECT_EQ(q1->gibZustand()->gibFolgezustand("c"), nullptr);

    // Deleting q1 -> q0 whole gives q0 -> q1 its straight line back.
    p.klicke(q1);
    // In delete mode with q1 marked, pressing on q0 removes the whole q1 to q0 connection.
    p.engine->beginneVerbindungLoeschen();
    p.druecke(q0->gibX(), q0->gibY());
    EXPECT_EQ(p.verbindungen(), (std::vector<TBildPfad*>{hin, schleife}));
    EXPECT_EQ(hin->gibVersatz(), 0);

    // Deleting q1 takes its connections with it.
    p.klicke(q1);
    p.engine->loescheMarkierten();
    // Deleting q1 also removes its loop and q0 to q1; the error state, named F, remains.
    EXPECT_EQ(p.namen(), (std::vector<std::string>{"q0", "F"}));
    EXPECT_TRUE(p.verbindungen().empty());
    EXPECT_EQ(p.engine->gibStartZustand(), q0);
    EXPECT_TRUE(p.meldungen.meldungen.empty());
}

TEST_F(EngineSimulation, StartBuildsEntriesHighlightsTheStartAndEndsPendingCommands) {
    engine->beginneVerbindungErstellen();
    ASSERT_EQ(engine->gibModus(), TZantoEngine::modusVerbindungErstellen);
    // Starting ends the pending connection command and builds the transitions from the drawn
    // labels.
    ASSERT_TRUE(engine->starteSimulation());
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);
    ASSERT_NE(engine->gibAutomat(), nullptr);
    EXPECT_EQ(engine->gibAutomat()->gibAktuellenZustand(), q0->gibZustand());
    EXPECT_EQ(q0->gibZustand()->gibFolgezustand("a"), q1->gibZustand());
    EXPECT_EQ(q0->gibZustand()->gibAusgabe("a"), "x");
    EXPECT_EQ(q1->gibZustand()->gibFolgezustand("b"), q0->gibZustand());
    EXPECT_EQ(hervorgehoben(), std::vector<TBildZustand*>{q0});
    engine->beendeSimulation();
}

// Runs first without and then with the error state, starting from q0 each time.
TEST_F(EngineSimulation, AnInputWithoutTransitionStaysOrGoesToTheErrorState) {
    for (bool mitFehler : {false, true}) {
        SCOPED_TRACE(mitFehler);
        engine->schalteFehlerZustand(mitFehler);
        engine->wechsleModus();
        ASSERT_FALSE(engine->wirdBearbeitet());
        engine->verarbeiteSymbol("A"); // inputs are case-sensitive
        EXPECT_EQ(engine->gibEingaben(), std::vector<std::string>{"A"});
        // An input without a transition still adds an empty output entry.
        EXPECT_EQ(engine->gibAusgaben(), std::vector<std::string>{""});
        TBildZustand* erwartet = mitFehler ? engine->gibFehlerZustand() : q0;
        EXPECT_EQ(engine->gibAktuellenBildZustand(), erwartet);
        engine->verarbeiteSymbol("a"); // the error state keeps the run
        // Without the error state, the run stayed on q0, so a now leads to q1.
        EXPECT_EQ(engine->gibAktuellenBildZustand(), mitFehler ? erwartet : q1);
        EXPECT_EQ(hervorgehoben().size(), 1u);
        // Back to editing so that the next pass starts a new run.
        engine->wechsleModus();
    }
}

TEST_F(EngineSimulation, AStepThatStaysDoesNotRedraw) {
    // A loop on q0 that the input "s" takes.
    verbinde(q0, q0, "s");
    engine->wechsleModus();
    // A mark drawn by hand near q0; because the picture must stay the same pixel for pixel, any
    // redraw of q0 that covers the mark shows up as a difference.
    bild.gibZeichenflaeche().linie(q0->gibX() - 3, q0->gibY() + 8, q0->gibX() + 3, q0->gibY() + 8);
    QImage vorher = bildKopie();
    engine->verarbeiteSymbol("s"); // the loop
    engine->verarbeiteSymbol("?"); // no transition, no error state
    EXPECT_EQ(engine->gibAktuellenBildZustand(), q0);
    EXPECT_EQ(zaehleUnterschiede(vorher, bildKopie()), 0);
}

TEST_F(EngineSimulation, TheEarlierConnectionWinsForTheSameInput) {
    TBildZustand* q2 = setze("q2", 175, 220);
    // Both connections carry the input a from q0; the run must take the one made first.
    verbinde(q0, q2, "a", "zwei"); // q0 -a-> q1 was made first
    engine->wechsleModus();
    engine->verarbeiteSymbol("a");
    EXPECT_EQ(engine->gibAktuellenBildZustand(), q1);
    EXPECT_EQ(engine->gibAusgaben(), std::vector<std::string>{"x"});
}

TEST_F(EngineSimulation, ResetReturnsToTheStartWithEmptyLists) {
    engine->wechsleModus();
    engine->verarbeiteSymbol("a");
    engine->verarbeiteSymbol("b");
    engine->verarbeiteSymbol("a");
    ASSERT_EQ(engine->gibAktuellenBildZustand(), q1);
    // Reset returns to the start state and empties both lists, while the run goes on.
    engine->setzeZurueck();
    EXPECT_EQ(engine->gibAktuellenBildZustand(), q0);
    EXPECT_EQ(hervorgehoben(), std::vector<TBildZustand*>{q0});
    EXPECT_TRUE(engine->gibEingaben().empty());
    EXPECT_TRUE(engine->gibAusgaben().empty());
}

TEST_F(EngineSimulation, EntriesAreRebuiltAtEveryStart) {
    engine->wechsleModus();
    // One run started and ended, so the edit below falls between two runs.
    engine->wechsleModus();
    // Change the label a|x to a|neu between two runs.
    klicke(q0);
    engine->beginneVerbindungBearbeiten();
    // The answer is queued before the press, because pressing on q1 asks for the label.
    verbindungsAntworten.push_back({"a", "neu"});
    druecke(q1->gibX(), q1->gibY());
    ASSERT_EQ(verbindung(q0, q1)->gibVerbindungen(), (TStringArray{{"a", "neu"}}));
    engine->wechsleModus();
    engine->verarbeiteSymbol("a");
    EXPECT_EQ(engine->gibAusgaben(), std::vector<std::string>{"neu"});
}

// No run was started, so each of these calls must leave the engine as it was.
TEST_F(EngineSimulation, WithoutARunnerTheStepsDoNothing) {
    engine->verarbeiteSymbol("a");
    engine->setzeZurueck();
    engine->zeigeAktuellenZustand();
    engine->beendeSimulation();
    EXPECT_TRUE(engine->gibEingaben().empty());
    EXPECT_TRUE(hervorgehoben().empty());
    EXPECT_TRUE(engine->wirdBearbeitet());
}

TEST_F(EngineSimulation, AFailedStartStaysInEditingAndBuildsNothing) {
    klicke(q0);
    engine->loescheMarkierten(); // the start state goes
    // Clears earlier messages so that `letzte` is the one from the failed start.
    meldungen.leere();
    engine->wechsleModus();
    EXPECT_TRUE(engine->wirdBearbeitet());
    EXPECT_EQ(engine->gibAutomat(), nullptr);
    EXPECT_EQ(meldungen.letzte(), "Sie müssen zuerst den Startzustand festlegen.");
}

TEST_F(EngineSimulation, AnEdeaRunsLikeADea) {
    engine->setzeTyp(TZantoEngine::typEDEA);
    klicke(q1);
    // With q1 marked, q1 becomes accepting, so the run must end in an accepting state after a.
    engine->wechsleAkzeptiertheit();
    engine->wechsleModus();
    engine->verarbeiteSymbol("a");
    EXPECT_EQ(engine->gibAktuellenBildZustand(), q1);
    EXPECT_TRUE(engine->gibAutomat()->istInAkzeptiertemZustand());
}

TEST_F(EngineSimulation, PointerSelectionAndDraggingWorkWhileRunning) {
    engine->wechsleModus();
    druecke(q0->gibX(), q0->gibY());
    // A press on a state starts a drag even while the automaton runs.
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusZiehen);
    bewege(120, 200);
    lasseLos(120, 200);
    EXPECT_EQ(q0->gibX(), 120);
    EXPECT_EQ(q0->gibY(), 200);
    EXPECT_TRUE(q0->istAktiv());
    QImage img = bildKopie();
    // The point 5 pixels above the moved centre must keep the highlight's yellow fill after the
    // redraw the drag caused.
    EXPECT_EQ(img.pixelColor(120, 195), QColor(Qt::yellow)) << "the highlight keeps its fill in a redraw";
    EXPECT_FALSE(engine->wirdBearbeitet());
}

} // namespace
