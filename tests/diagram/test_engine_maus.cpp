// The pointer on the picture: marking, placing, the two-click connection commands and dragging
// in the three redraw modes.
#include "test_engine_hilfen.h"

#include "platform/mDateiTexte.h"
#include "platform/mTextHilfen.h"

namespace {

// Each test gets its own image, options, recorder and engine through EngineArbeitsplatz. The
// scripted answer queues start empty, so any dialog a test did not queue an answer for fails it
// through the handlers.
class EngineMaus : public ::testing::Test, public EngineArbeitsplatz {
protected:
    // Draws a short black stroke at y = 270, from x 200 to 206, straight onto the drawing surface
    // and past the engine. The tests read its disappearance as a full redraw by the engine, and
    // its survival as a partial one.
    void kratze() { bild.gibZeichenflaeche().linie(200, 270, 206, 270); }
    // Samples (202, 270), the middle of the stroke, on a copy so the live image is not touched.
    bool gekratzt() { return istSchwarz(bildKopie(), 202, 270); }
    // Keeps only each entry's input, in the order gibVerbindungen returns them, so entries can be
    // compared whatever their outputs are.
    std::vector<std::string> eingabenVon(const TBildPfad* p) {
        std::vector<std::string> e;
        for (const TVerbindungsDaten& d : p->gibVerbindungen())
            e.push_back(d.eingabe);
        return e;
    }
};

// --- marking ---------------------------------------------------------------------------------

TEST_F(EngineMaus, APressMarksTheHitOrClearsTheMarkAndAlwaysTellsTheWindow) {
    // With radius 20, a at (100, 100) and b at (120, 100) share the points within 20 of both
    // centres, for example (110, 100).
    TBildZustand* a = setze("a", 100, 100);
    TBildZustand* b = setze("b", 120, 100); // overlaps a
    markierungen.clear();

    struct Fall {
        int x, y;
        TBildZustand* markiert;
        std::uint8_t modus;
    };
    // Worked hits: (110, 100) is 10 from both centres and must pick a. (135, 100) is 35 from a and
    // 15 from b, so it hits only b. (300, 200) hits nothing. The fourth row presses b while b is
    // already marked.
    const Fall faelle[] = {
        {300, 200, nullptr, TZantoEngine::modusNormal},
        {110, 100, a, TZantoEngine::modusZiehen}, // overlap: the earlier state
        {135, 100, b, TZantoEngine::modusZiehen},
        {135, 100, b, TZantoEngine::modusZiehen}, // same state again
        {300, 200, nullptr, TZantoEngine::modusNormal},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << "," << f.y);
        // Cleared before each press so each row sees only its own notifications.
        markierungen.clear();
        druecke(f.x, f.y);
        EXPECT_EQ(engine->gibMarkiertenZustand(), f.markiert);
        EXPECT_EQ(engine->gibModus(), f.modus);
        // Exactly one notification per press, even when the mark stays the same or is cleared; a
        // cleared mark reports the empty name.
        EXPECT_EQ(markierungen,
                  std::vector<std::string>{f.markiert ? f.markiert->gibZustand()->gibName() : ""});
        // Only the expected state carries the marked flag, so the previous mark must have been
        // removed.
        for (TBildZustand* z : zustaende())
            EXPECT_EQ(z->istMarkiert(), z == f.markiert);
        // A press on a state enters drag mode until the release returns to normal mode.
        lasseLos(f.x, f.y);
        EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);
    }
}

TEST_F(EngineMaus, ThePointerButtonDoesNotMatter) {
    TBildZustand* a = setze("a", 100, 100);
    // Clears the mark first, so each following press must set it anew.
    klicke(300, 200);
    for (TMausTaste taste : {TMausTaste::Rechts, TMausTaste::Mitte}) {
        // The same hook druecke uses, but with other buttons and a nonzero third argument, neither
        // of which may change the result.
        bild.beiMausGedrueckt(&bild, taste, 7u, 100, 100);
        EXPECT_EQ(engine->gibMarkiertenZustand(), a);
        bild.beiMausLosgelassen(&bild, taste, 7u, 100, 100);
        klicke(300, 200);
    }
}

TEST_F(EngineMaus, AWaitingStateIsPlacedWhereverThePressLandsAndMarked) {
    TBildZustand* a = setze("a", 100, 100);
    // Starts a pending placement, so the next press places b instead of hit-testing the existing
    // states.
    engine->erstelleZustand("b");
    markierungen.clear();
    kratze();
    // This point is 5 from a's centre, inside its circle, yet it must still place b rather than
    // mark a.
    druecke(105, 100); // on a
    ASSERT_EQ(namen(), (std::vector<std::string>{"a", "b"}));
    TBildZustand* b = zustaende()[1];
    EXPECT_EQ(engine->gibMarkiertenZustand(), b);
    EXPECT_TRUE(b->istMarkiert());
    EXPECT_FALSE(a->istMarkiert());
    // Placing does not start a drag, unlike a press on an existing state.
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);
    EXPECT_EQ(markierungen, std::vector<std::string>{"b"});
    EXPECT_TRUE(gekratzt()) << "no full redraw without the error state";

    // Turns the error state on; from here placement must repaint everything and so erase the
    // stroke.
    engine->schalteFehlerZustand(true);
    engine->erstelleZustand("c");
    kratze();
    druecke(250, 150);
    EXPECT_FALSE(gekratzt()) << "with the error state on, placing redraws everything";
}

// --- creating a connection ----------------------------------------------------------------

TEST_F(EngineMaus, CreatingAddsToAnExistingConnectionAndSkipsAPresentInput) {
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    verbinde(q0, q1, "a", "x");
    verbinde(q0, q1, "b", "y");
    // Input a already exists on this connection, so the whole answer is skipped, including its
    // different output.
    verbinde(q0, q1, "a", "anders");
    ASSERT_EQ(verbindungen().size(), 1u);
    EXPECT_EQ(verbindungen()[0]->gibVerbindungen(), (TStringArray{{"a", "x"}, {"b", "y"}}));
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);
    // After creating, the target becomes the marked state.
    EXPECT_EQ(engine->gibMarkiertenZustand(), q1);
    EXPECT_EQ(verbindungen()[0]->gibVersatz(), 0);
}

TEST_F(EngineMaus, OppositeConnectionsBothGetVersatzButLoopsNever) {
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    // A loop created first, so the test can check below that it never gets an offset.
    verbinde(q0, q0, "s");
    verbinde(q0, q1, "a");
    // With one direction only, the offset stays 0.
    EXPECT_EQ(verbindung(q0, q1)->gibVersatz(), 0);
    // The opposite connection raises the offset of both directions to 1.
    verbinde(q1, q0, "b");
    EXPECT_EQ(verbindung(q0, q1)->gibVersatz(), 1);
    EXPECT_EQ(verbindung(q1, q0)->gibVersatz(), 1);
    // Adds entry c to the existing q1 -> q0 path rather than creating another, so three paths
    // remain: the loop, q0 -> q1 and q1 -> q0.
    verbinde(q1, q0, "c"); // into the existing one
    EXPECT_EQ(verbindungen().size(), 3u);
    verbinde(q0, q0, "t");
    // The loop stays at 0 even with an opposite pair beside it, and its entries keep creation
    // order.
    EXPECT_EQ(verbindung(q0, q0)->gibVersatz(), 0);
    EXPECT_EQ(eingabenVon(verbindung(q0, q0)), (std::vector<std::string>{"s", "t"}));
}

TEST_F(EngineMaus, AMissInCreateModeKeepsTheSourceAndWaits) {
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    // Needed so the error state exists and has a position to press on.
    engine->schalteFehlerZustand(true);
    klicke(q0);
    engine->beginneVerbindungErstellen();
    markierungen.clear();
    // Two presses that miss a usable target: an empty spot and the error state. Neither ends the
    // command or opens the dialog, and each reports the source q0 again.
    for (QPoint p :
         {QPoint(200, 220), QPoint(engine->gibFehlerZustand()->gibX(), engine->gibFehlerZustand()->gibY())}) {
        druecke(p.x(), p.y());
        EXPECT_EQ(engine->gibModus(), TZantoEngine::modusVerbindungErstellen);
        EXPECT_EQ(engine->gibMarkiertenZustand(), q0);
        EXPECT_TRUE(q0->istMarkiert());
    }
    EXPECT_EQ(markierungen, (std::vector<std::string>{"q0", "q0"}));
    EXPECT_TRUE(verbindungsFragen.empty());
    // Missing a target is silent: no message box either.
    EXPECT_TRUE(meldungen.meldungen.empty());

    verbindungsAntworten.push_back({"a", ""});
    // A real target then completes the command that is still pending.
    druecke(q1->gibX(), q1->gibY());
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);
    EXPECT_NE(verbindung(q0, q1), nullptr);
}

// A plain test that builds a new workplace for each type, since one fixture instance cannot be
// rebuilt inside the loop.
TEST(EngineMausTyp, TheConnectionDialogOffersTheOutputOnlyForADea) {
    for (std::uint8_t typ : {TZantoEngine::typDEA, TZantoEngine::typEDEA}) {
        EngineArbeitsplatz p;
        p.engine->setzeTyp(typ);
        TBildZustand* q0 = p.setze("q0", 100, 100);
        TBildZustand* q1 = p.setze("q1", 250, 100);
        p.verbinde(q0, q1, "a");
        ASSERT_EQ(p.verbindungsFragen.size(), 1u);
        // The output field is offered for typDEA and not for typEDEA.
        EXPECT_EQ(p.verbindungsFragen[0].mitAusgabe, typ == TZantoEngine::typDEA);

        p.klicke(q0);
        // With a single entry, editing asks the connection dialog directly. No choice answer is
        // queued, so a choice dialog here would fail the test.
        p.engine->beginneVerbindungBearbeiten();
        p.verbindungsAntworten.push_back({"a", ""});
        p.druecke(q1->gibX(), q1->gibY());
        ASSERT_EQ(p.verbindungsFragen.size(), 2u);
        EXPECT_EQ(p.verbindungsFragen[1].mitAusgabe, typ == TZantoEngine::typDEA);
    }
}

TEST_F(EngineMaus, ACancelledOrSourcelessCreateMakesNothingAndEndsTheCommand) {
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);

    // Cancelled: the dialog answers an empty input.
    klicke(q0);
    engine->beginneVerbindungErstellen();
    // An empty input counts as cancel even with an output given: no path is made and the command
    // ends.
    verbindungsAntworten.push_back({"", "x"});
    druecke(q1->gibX(), q1->gibY());
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);
    EXPECT_TRUE(verbindungen().empty());

    // The source is deleted after the command began.
    setze("q2", 175, 200);
    engine->beginneVerbindungErstellen();
    // Removes the source while the command is pending.
    engine->loescheMarkierten();
    verbindungsFragen.clear();
    meldungen.leere();
    // With the source gone, the press on q1 asks nothing and warns nothing. It ends the command
    // and only marks q1.
    druecke(q1->gibX(), q1->gibY());
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);
    EXPECT_TRUE(verbindungen().empty());
    EXPECT_TRUE(verbindungsFragen.empty());
    EXPECT_TRUE(meldungen.meldungen.empty());
    EXPECT_EQ(engine->gibMarkiertenZustand(), q1);
    EXPECT_EQ(namen(), (std::vector<std::string>{"q0", "q1"}));
}

TEST_F(EngineMaus, CreatingRedrawsEverythingOnlyWithTheErrorState) {
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    for (bool fehler : {false, true}) {
        SCOPED_TRACE(fehler);
        engine->schalteFehlerZustand(fehler);
        klicke(q0);
        engine->beginneVerbindungErstellen();
        kratze();
        // Each round uses a new input, because repeating "a" on the same pair would be skipped and
        // test no drawing.
        verbindungsAntworten.push_back({fehler ? "b" : "a", ""});
        druecke(q1->gibX(), q1->gibY());
        // The stroke survives without the error state and is erased with it.
        EXPECT_EQ(gekratzt(), !fehler);
    }
}

TEST_F(EngineMaus, LabelTextsTheFileCannotCarryAreRefusedWithTheirWarning) {
    const TVerbindungsDaten schlechteEingabe{"a\nb", ""};
    const TVerbindungsDaten schlechteAusgabe{"a", "x\ny"};
    // The expected texts come from pruefeEingabe and pruefeAusgabe, so the test compares against
    // whatever warning those checks return.
    const std::string warnungEingabe = pruefeEingabe(schlechteEingabe.eingabe);
    const std::string warnungAusgabe = pruefeAusgabe(schlechteAusgabe.ausgabe);
    ASSERT_FALSE(warnungEingabe.empty()) << "a line break cannot stand in an input of the file";
    ASSERT_FALSE(warnungAusgabe.empty()) << "a line break cannot stand in an output of the file";

    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    // Each bad answer, in the input or in the output, must refuse the whole creation and show
    // exactly one message carrying the matching warning.
    for (const auto& [daten, warnung] :
         {std::pair{schlechteEingabe, warnungEingabe}, std::pair{schlechteAusgabe, warnungAusgabe}}) {
        meldungen.leere();
        klicke(q0);
        engine->beginneVerbindungErstellen();
        verbindungsAntworten.push_back(daten);
        druecke(q1->gibX(), q1->gibY());
        EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);
        EXPECT_TRUE(verbindungen().empty());
        ASSERT_EQ(meldungen.meldungen.size(), 1u);
        EXPECT_EQ(meldungen.meldungen[0].text, warnung);
    }

    // Editing: a refused answer skips that entry only.
    verbinde(q0, q1, "a", "x");
    verbinde(q0, q1, "b", "y");
    meldungen.leere();
    klicke(q0);
    engine->beginneVerbindungBearbeiten();
    // Choosing both entries means the dialog is asked once per chosen entry, in this order.
    auswahlAntworten.push_back({{"a", "x"}, {"b", "y"}});
    // The first answer has a line break in its output and is refused: entry a keeps x, and one
    // warning appears.
    verbindungsAntworten.push_back(schlechteAusgabe);
    // The second answer still applies, so a refused entry does not stop the rest.
    verbindungsAntworten.push_back({"b", "neu"});
    druecke(q1->gibX(), q1->gibY());
    EXPECT_EQ(verbindung(q0, q1)->gibVerbindungen(), (TStringArray{{"a", "x"}, {"b", "neu"}}));
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_EQ(meldungen.meldungen[0].text, warnungAusgabe);
}

// --- deleting and editing connections --------------------------------------------------------

TEST_F(EngineMaus, DeletingConnectionEntries) {
    // One row per deletion scenario. versatzGegen is the offset of the reverse path q1 -> q0 after
    // the deletion.
    struct Fall {
        const char* wo;
        TStringArray eintraege;
        bool mitAuswahl;      // whether the choice dialog is asked
        TStringArray auswahl; // its answer
        TStringArray rest;    // entries left; empty when the connection went
        int versatzGegen;     // of q1 -> q0 afterwards
    };
    // The last row answers two copies of {a, x}. That is as many items as there are entries, yet
    // only a is removed, so a matching count alone does not delete the whole path.
    const Fall faelle[] = {
        {"single entry, no choice", {{"a", "x"}}, false, {}, {}, 0},
        {"all chosen", {{"a", "x"}, {"b", ""}}, true, {{"b", ""}, {"a", "x"}}, {}, 0},
        {"some chosen", {{"a", "x"}, {"b", ""}, {"c", "z"}}, true, {{"b", ""}}, {{"a", "x"}, {"c", "z"}}, 1},
        {"none chosen", {{"a", "x"}, {"b", ""}}, true, {}, {{"a", "x"}, {"b", ""}}, 1},
        {"as many but not all", {{"a", "x"}, {"b", ""}}, true, {{"a", "x"}, {"a", "x"}}, {{"b", ""}}, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        // A fresh workplace per row, so earlier rows leave no paths or queued answers behind.
        EngineArbeitsplatz p;
        TBildZustand* q0 = p.setze("q0", 100, 100);
        TBildZustand* q1 = p.setze("q1", 250, 100);
        for (const TVerbindungsDaten& d : f.eintraege)
            p.verbinde(q0, q1, d.eingabe, d.ausgabe);
        // The reverse path gives both directions offset 1; once q0 -> q1 disappears, the reverse
        // must fall back to 0.
        p.verbinde(q1, q0, "r");
        TBildPfad* gegen = p.verbindung(q1, q0);
        ASSERT_EQ(gegen->gibVersatz(), 1);

        p.klicke(q0);
        p.engine->beginneVerbindungLoeschen();
        if (f.mitAuswahl)
            p.auswahlAntworten.push_back(f.auswahl);
        p.druecke(q1->gibX(), q1->gibY());

        // A single entry is deleted without asking. With two or more, the choice dialog is asked
        // once and offered the entries in creation order.
        EXPECT_EQ(p.auswahlAngebote.size(), f.mitAuswahl ? 1u : 0u);
        if (f.mitAuswahl) {
            EXPECT_EQ(p.auswahlAngebote[0], f.eintraege);
        }
        TBildPfad* pfad = p.verbindung(q0, q1);
        if (f.rest.empty()) {
            EXPECT_EQ(pfad, nullptr);
            // Only the reverse path q1 -> q0 is left.
            EXPECT_EQ(p.verbindungen().size(), 1u);
        } else {
            ASSERT_NE(pfad, nullptr);
            EXPECT_EQ(pfad->gibVerbindungen(), f.rest);
        }
        // The reverse offset follows whether q0 -> q1 survives: 0 when it is gone, 1 when any
        // entries remain, including when none were chosen.
        EXPECT_EQ(gegen->gibVersatz(), f.versatzGegen);
        EXPECT_EQ(p.engine->gibModus(), TZantoEngine::modusNormal);
        EXPECT_TRUE(p.meldungen.meldungen.empty());
    }
}

// In delete or edit mode, a press on empty space or on the error state ends the command without a
// dialog or message, and the mark moves to whatever was hit.
TEST_F(EngineMaus, DeleteAndEditEndSilentlyOffStatesAndOnTheErrorState) {
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    verbinde(q0, q1, "a");
    engine->schalteFehlerZustand(true);
    TBildZustand* f = engine->gibFehlerZustand();
    struct Fall {
        int x, y;
        TBildZustand* markiert;
    };
    for (bool bearbeiten : {false, true}) {
        for (const Fall& fall : {Fall{200, 220, nullptr}, Fall{f->gibX(), f->gibY(), f}}) {
            SCOPED_TRACE(testing::Message() << bearbeiten << " at " << fall.x << "," << fall.y);
            klicke(q0);
            if (bearbeiten)
                engine->beginneVerbindungBearbeiten();
            else
                engine->beginneVerbindungLoeschen();
            meldungen.leere();
            markierungen.clear();
            druecke(fall.x, fall.y);
            EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);
            EXPECT_EQ(engine->gibMarkiertenZustand(), fall.markiert);
            // The error state reports the name "F"; an empty spot reports the empty name.
            EXPECT_EQ(markierungen, std::vector<std::string>{fall.markiert ? "F" : ""});
            EXPECT_TRUE(meldungen.meldungen.empty());
            // Still only the one question from creating q0 -> q1 above.
            EXPECT_EQ(verbindungsFragen.size(), 1u); // only the one from creating
            ASSERT_NE(verbindung(q0, q1), nullptr);
            // Pairs the press so the next round starts with the pointer released.
            lasseLos(fall.x, fall.y);
        }
    }
}

TEST_F(EngineMaus, EditingAsksForEachChosenEntryAndRedrawsEverything) {
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    verbinde(q0, q1, "a", "x");
    verbinde(q0, q1, "b", "y");
    verbinde(q0, q1, "c", "z");
    verbindungsFragen.clear();

    klicke(q0);
    engine->beginneVerbindungBearbeiten();
    // Choosing all three means one question per chosen entry, each prefilled with that entry's
    // current input and output.
    auswahlAntworten.push_back({{"a", "x"}, {"b", "y"}, {"c", "z"}});
    verbindungsAntworten.push_back({"a", "neu"}); // the output only
    // Refused because c is already the input of another entry, so b stays as it was.
    verbindungsAntworten.push_back({"c", "y"});   // the input of another entry: refused
    // An empty input cancels only this entry, so c keeps its output z.
    verbindungsAntworten.push_back({"", "z"});    // cancelled
    kratze();
    druecke(q1->gibX(), q1->gibY());

    ASSERT_EQ(verbindungsFragen.size(), 3u);
    EXPECT_EQ(verbindungsFragen[0].eingabe, "a");
    EXPECT_EQ(verbindungsFragen[0].ausgabe, "x");
    EXPECT_EQ(verbindungsFragen[1].eingabe, "b");
    EXPECT_EQ(verbindungsFragen[1].ausgabe, "y");
    EXPECT_EQ(verbindungsFragen[2].eingabe, "c");
    EXPECT_EQ(verbindung(q0, q1)->gibVerbindungen(), (TStringArray{{"a", "neu"}, {"b", "y"}, {"c", "z"}}));
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);
    // Editing erases the stroke even without the error state, so it redraws everything.
    EXPECT_FALSE(gekratzt());

    // A press that hits no state still redraws.
    klicke(q0);
    engine->beginneVerbindungBearbeiten();
    kratze();
    // This press misses every state, yet the stroke is still erased.
    druecke(200, 220);
    EXPECT_FALSE(gekratzt());
}

// --- dragging ------------------------------------------------------------------------------------

class EngineZiehen : public EngineMaus {
protected:
    TBildZustand* q0 = nullptr;
    TBildZustand* q1 = nullptr;

    // q0 -> q1 along y = 200; q1 is then dragged to straight above q0.
    void SetUp() override {
        q0 = setze("q0", 100, 200);
        q1 = setze("q1", 300, 200);
        verbinde(q0, q1, "a");
        // The point is 160 from q1, so the press clears the mark that connecting left; the full
        // draw after it gives a clean baseline.
        klicke(300, 40);
        engine->zeichneAlles();
    }
    // (150, 200) lies on the old q0 -> q1 line, 30 beyond q0's circle.
    bool alteLinie(const QImage& img) { return istSchwarz(img, 150, 200); }
    // After q1 moves to (100, 80), the line runs straight up from q0. The point (100, 170) is 30
    // above q0's centre, outside its circle, so only the new line can blacken it.
    bool neueLinie(const QImage& img) { return schwarzNahe(img, 100, 170, 0); }
    // Checks the top of a circle centred at (x, y): the point one radius above the centre, with
    // one pixel of slack.
    bool kreisBei(const QImage& img, int x, int y) { return schwarzNahe(img, x, y - radius, 1); }
    QImage vollBild() {
        engine->zeichneAlles();
        return bildKopie();
    }
};

TEST_F(EngineZiehen, EachRedrawModeRepaintsWhatItSaysDuringTheDrag) {
    struct Fall {
        int neuzeichnen;
        bool alteLinieBleibt;
        bool neueLinieDa;
    };
    // During the move, modes 1 and 2 redraw the lines, while modes 0 and 7 keep the old line and
    // draw no new one. All four erase the old circle and draw the new one.
    const Fall faelle[] = {{0, true, false}, {1, false, true}, {2, false, true}, {7, true, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.neuzeichnen);
        optionen.setzeNeuzeichnenModus(f.neuzeichnen);
        druecke(300, 200);
        ASSERT_EQ(engine->gibModus(), TZantoEngine::modusZiehen);
        bewege(100, 80);
        EXPECT_EQ(q1->gibX(), 100);
        EXPECT_EQ(q1->gibY(), 80);
        QImage img = bildKopie();
        EXPECT_TRUE(kreisBei(img, 100, 80));
        EXPECT_FALSE(kreisBei(img, 300, 200));
        EXPECT_EQ(alteLinie(img), f.alteLinieBleibt);
        EXPECT_EQ(neueLinie(img), f.neueLinieDa);

        // The release repaints everything in every mode.
        lasseLos(100, 80);
        EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);
        QImage danach = bildKopie();
        // vollBild redraws and copies only after danach was taken, so zero differences mean the
        // release had already left the full picture.
        EXPECT_EQ(zaehleUnterschiede(danach, vollBild()), 0);
        EXPECT_TRUE(neueLinie(danach));

        // Back for the next case.
        druecke(100, 80);
        bewege(300, 200);
        lasseLos(300, 200);
        ASSERT_EQ(q1->gibX(), 300);
    }
}

TEST_F(EngineZiehen, InRedrawModeTwoEveryMovementShowsTheWholeDocument) {
    optionen.setzeNeuzeichnenModus(2);
    // The error state, the arrows to it and a start state add more to draw, and mode 2 must redraw
    // all of them on each move.
    engine->schalteFehlerZustand(true);
    optionen.setzeZeichnePfeileZumFehlerZustand(true);
    klicke(q0);
    engine->setzeMarkiertenAlsStart();
    druecke(300, 200);
    for (QPoint p : {QPoint(290, 180), QPoint(200, 100), QPoint(120, 60), QPoint(380, 40)}) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        bewege(p.x(), p.y());
        QImage nachBewegung = bildKopie();
        // Every intermediate frame must equal a full redraw pixel for pixel.
        EXPECT_EQ(zaehleUnterschiede(nachBewegung, vollBild()), 0);
    }
    lasseLos(380, 40);
}

TEST_F(EngineZiehen, InRedrawModeOneTheConnectionsFollowIncludingLoopsAndIncoming) {
    optionen.setzeNeuzeichnenModus(1);
    // q2 gets an incoming path into q1, q1 gets a loop, and q0 -> q2 does not touch q1 at all.
    TBildZustand* q2 = setze("q2", 300, 60);
    verbinde(q2, q1, "b"); // into q1
    verbinde(q1, q1, "s"); // loop
    verbinde(q0, q2, "c"); // not touching q1
    // This point is 70 from q1 and far from the others, so the press clears the mark before the
    // baseline drawing.
    klicke(300, 270);
    engine->zeichneAlles();
    // q0 -> q1 will run from (100,200) to (200,150), q2 -> q1 from (300,60) down to the left.
    QImage vorher = bildKopie();
    // Worked points: after the move, q0 -> q1 runs from (100, 200) to (200, 150), falling 0.5 per
    // unit of x, so at x = 130 it is at y = 185. q2 -> q1 runs from (300, 60) to (200, 150),
    // rising 0.9 per unit of x leftward, so at x = 270 it is at y = 87. Both points must be blank
    // before the drag.
    ASSERT_FALSE(schwarzNahe(vorher, 130, 185, 1));
    ASSERT_FALSE(schwarzNahe(vorher, 270, 87, 1));

    druecke(300, 200);
    bewege(200, 150);
    QImage img = bildKopie();
    // Both the outgoing and the incoming connection of the dragged state are drawn at its new
    // place during the move.
    EXPECT_TRUE(schwarzNahe(img, 130, 185, 1));
    EXPECT_TRUE(schwarzNahe(img, 270, 87, 1));
    EXPECT_FALSE(alteLinie(img));
    lasseLos(200, 150);
    EXPECT_EQ(zaehleUnterschiede(bildKopie(), vollBild()), 0);
    // Dragging q1 does not move q2.
    EXPECT_EQ(q2->gibX(), 300);
}

TEST_F(EngineZiehen, MovementsOnOrBeyondTheBorderAreIgnored) {
    optionen.setzeNeuzeichnenModus(2);
    druecke(300, 200);
    bewege(250, 150);
    QImage vorher = bildKopie();
    // x = 0, y = 0, x = breite and y = hoehe already count as outside, as does anything beyond
    // them; each such move is dropped.
    const QPoint aussen[] = {{0, 150},  {breite, 150},      {250, 0},  {250, hoehe},
                             {-5, 150}, {breite + 10, 150}, {250, -1}, {250, hoehe + 3}};
    for (QPoint p : aussen) {
        bewege(p.x(), p.y());
        EXPECT_EQ(q1->gibX(), 250) << p.x() << "," << p.y();
        EXPECT_EQ(q1->gibY(), 150) << p.x() << "," << p.y();
    }
    // Ignored moves draw nothing.
    EXPECT_EQ(zaehleUnterschiede(vorher, bildKopie()), 0);
    // (1, 1) is inside and is taken as the new centre.
    bewege(1, 1); // just inside
    EXPECT_EQ(q1->gibX(), 1);
    EXPECT_EQ(q1->gibY(), 1);
    lasseLos(1, 1);
}

TEST_F(EngineZiehen, MovementWithoutADragAndReleaseOutsideADragDoNothing) {
    optionen.setzeNeuzeichnenModus(2);
    kratze();
    // With nothing pressed there is no drag: the move and the release neither move q1 nor redraw.
    bewege(150, 150); // mode 1, nothing pressed
    lasseLos(150, 150);
    EXPECT_TRUE(gekratzt());
    EXPECT_EQ(q1->gibX(), 300);

    // A pending command: the release does nothing.
    klicke(q0);
    engine->beginneVerbindungLoeschen();
    kratze();
    // A release with no matching press leaves the command pending and draws nothing.
    lasseLos(10, 10);
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusVerbindungLoeschen);
    EXPECT_TRUE(gekratzt());
}

TEST_F(EngineZiehen, TheErrorStateCanBeDragged) {
    engine->schalteFehlerZustand(true);
    TBildZustand* f = engine->gibFehlerZustand();
    // Pressing on the error state starts a drag of it, like any other state.
    druecke(f->gibX(), f->gibY());
    bewege(200, 250);
    lasseLos(200, 250);
    EXPECT_EQ(f->gibX(), 200);
    EXPECT_EQ(f->gibY(), 250);
    EXPECT_EQ(engine->gibMarkiertenZustand(), f);
}

TEST_F(EngineZiehen, DeletingConnectionsDuringARedrawModeOneDragIsSafe) {
    // A command that arrives between press and release must not leave the drag list stale.
    optionen.setzeNeuzeichnenModus(1);
    // In mode 1, the drag keeps the connections of q1 so it can redraw them during the move.
    druecke(300, 200); // drags q1, collects q0 -> q1
    // Deletes q1, which the press marked, in the middle of the drag; the move and release after it
    // must cope with q1 and its path being gone.
    engine->loescheMarkierten();
    bewege(200, 150);
    lasseLos(200, 150);
    EXPECT_EQ(namen(), std::vector<std::string>{"q0"});
    EXPECT_TRUE(verbindungen().empty());

    TBildZustand* q2 = setze("q2", 300, 200);
    verbinde(q0, q2, "a");
    druecke(q0->gibX(), q0->gibY()); // drags q0, collects q0 -> q2
    engine->beginneVerbindungLoeschen();
    // This press, made during the pending delete, removes q0 -> q2 while the drag still holds it
    // among its collected paths.
    druecke(q2->gibX(), q2->gibY()); // deletes q0 -> q2 before any release
    EXPECT_TRUE(verbindungen().empty());
    // Returns to drag mode. The move then lands on q2, the state the deleting press hit, not on q0
    // where the drag began.
    engine->beginneZiehen();
    bewege(150, 150);
    EXPECT_EQ(q2->gibX(), 150);
    lasseLos(150, 150);
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);
}

} // namespace
