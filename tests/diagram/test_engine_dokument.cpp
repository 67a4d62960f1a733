// The engine's document: construction, the empty document, the queries and the pointer hooks.
#include "test_engine_hilfen.h"

#include "automaton/mTDEA.h"

namespace {

// Fixture that joins the gtest base with EngineArbeitsplatz, whose constructor builds the engine
// on bild, so each test starts from a new engine.
class EngineDokument : public ::testing::Test, public EngineArbeitsplatz {};

TEST_F(EngineDokument, NewEngineIsAnEmptyDeaBeingEditedOnABlankFramedPicture) {
    EXPECT_EQ(engine->gibTyp(), TZantoEngine::typDEA);
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);
    EXPECT_TRUE(engine->wirdBearbeitet());
    EXPECT_TRUE(engine->gibZustaende().istLeer());
    EXPECT_TRUE(engine->gibVerbindungenListe().istLeer());
    EXPECT_EQ(engine->gibStartZustand(), nullptr);
    EXPECT_EQ(engine->gibFehlerZustand(), nullptr);
    EXPECT_EQ(engine->gibMarkiertenZustand(), nullptr);
    EXPECT_EQ(engine->gibAktuellenBildZustand(), nullptr);
    EXPECT_EQ(engine->gibAutomat(), nullptr);
    EXPECT_FALSE(engine->hatFehlerZustand());
    EXPECT_EQ(engine->gibMarkiertenNamen(), "");
    EXPECT_TRUE(engine->gibEingaben().empty());
    EXPECT_TRUE(engine->gibAusgaben().empty());
    // The radius reported is the one passed at construction.
    EXPECT_EQ(engine->gibRadius(), radius);

    // Canvas defaults.
    TZeichenflaeche& f = bild.gibZeichenflaeche();
    EXPECT_EQ(f.gibStiftFarbe(), QColor(Qt::black));
    EXPECT_EQ(f.gibPinselFarbe(), QColor(Qt::white));
    EXPECT_TRUE(f.istSchriftFett());
    EXPECT_EQ(f.gibSchriftGroesse(), 10);

    // White inside a black frame on the outermost pixels.
    QImage img = bildKopie();
    // The top and bottom rows, then the left and right columns, must be black; every pixel
    // strictly inside must be white.
    for (int x = 0; x < breite; ++x) {
        ASSERT_TRUE(istSchwarz(img, x, 0)) << x;
        ASSERT_TRUE(istSchwarz(img, x, hoehe - 1)) << x;
    }
    for (int y = 0; y < hoehe; ++y) {
        ASSERT_TRUE(istSchwarz(img, 0, y)) << y;
        ASSERT_TRUE(istSchwarz(img, breite - 1, y)) << y;
    }
    for (int y = 1; y < hoehe - 1; ++y)
        for (int x = 1; x < breite - 1; ++x)
            ASSERT_TRUE(istWeiss(img, x, y)) << x << "," << y;
}

TEST_F(EngineDokument, LeereDokumentDropsTheDocumentButKeepsKindRadiusAndRunLists) {
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    // Besides input "a", the connection carries output "x", which is why the output list below
    // holds "x".
    verbinde(q0, q1, "a", "x");
    klicke(q0);
    engine->setzeMarkiertenAlsStart();
    engine->schalteFehlerZustand(true);
    engine->wechsleModus();
    // Processing one symbol records "a" in the input list, which leereDokument must keep.
    engine->verarbeiteSymbol("a");
    ASSERT_EQ(engine->gibEingaben().size(), 1u);
    engine->setzeTyp(TZantoEngine::typEDEA);
    // A state created but not yet placed and an open delete command are both pending when the
    // document is cleared.
    engine->erstelleZustand("wartet"); // a state waiting to be placed
    engine->beginneVerbindungLoeschen();

    engine->leereDokument();

    EXPECT_EQ(engine->gibTyp(), TZantoEngine::typEDEA);
    EXPECT_EQ(engine->gibRadius(), radius);
    // Input and output lists keep their contents, while states, connections, mode, start, error
    // and marked state are all reset.
    EXPECT_EQ(engine->gibEingaben(), std::vector<std::string>{"a"});
    EXPECT_EQ(engine->gibAusgaben(), std::vector<std::string>{"x"});
    EXPECT_TRUE(engine->gibZustaende().istLeer());
    EXPECT_TRUE(engine->gibVerbindungenListe().istLeer());
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);
    EXPECT_TRUE(engine->wirdBearbeitet());
    EXPECT_EQ(engine->gibAutomat(), nullptr);
    EXPECT_EQ(engine->gibStartZustand(), nullptr);
    EXPECT_EQ(engine->gibFehlerZustand(), nullptr);
    EXPECT_EQ(engine->gibMarkiertenZustand(), nullptr);
    EXPECT_EQ(engine->gibAktuellenBildZustand(), nullptr);

    // The waiting state went with the document: a press now places nothing.
    klicke(200, 200);
    EXPECT_TRUE(engine->gibZustaende().istLeer());
}

// a and b have radius 20 (a's rim is at x = 80), so their circles overlap between x = 100 and 120.
TEST_F(EngineDokument, FindeZustandBeiTakesTheEarliestOfOverlappingCirclesAndNotTheRim) {
    TBildZustand* a = setze("a", 100, 100);
    TBildZustand* b = setze("b", 120, 100); // placed over a
    struct Fall {
        int x, y;
        TBildZustand* erwartet;
    };
    // (120, 80) is exactly 20 from b, so on its rim, and about 28.3 from a, so outside a: no hit.
    // A point counts only when strictly inside a circle.
    const Fall faelle[] = {
        {110, 100, a},       // inside both: the one created earlier
        {85, 100, a},        // inside a only
        {135, 100, b},       // inside b only
        {80, 100, nullptr},  // exactly on a's rim
        {140, 100, nullptr}, // exactly on b's rim
        {120, 80, nullptr},  // on b's rim, 28 pixels from a
        {300, 250, nullptr},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(engine->findeZustandBei(f.x, f.y), f.erwartet) << f.x << "," << f.y;
    // 19 pixels from a's centre is still strictly inside, so the rim is the first pixel that
    // misses.
    EXPECT_EQ(engine->findeZustandBei(100, 119), a); // radius - 1 away
}

TEST_F(EngineDokument, FindeBildZustandComparesObjectsNotNames) {
    TBildZustand* f1 = setze("F", 100, 100);
    // The error state takes the name "F" too, so a lookup by name could not tell the two apart.
    engine->schalteFehlerZustand(true); // a second state named "F"
    TBildZustand* f2 = engine->gibFehlerZustand();
    ASSERT_NE(f2, nullptr);
    ASSERT_NE(f1, f2);
    EXPECT_EQ(engine->findeBildZustand(f1->gibZustand()), f1);
    EXPECT_EQ(engine->findeBildZustand(f2->gibZustand()), f2);
    // A state of the same name that is not part of the document is not found, and neither is
    // nullptr.
    TZustand fremd("F");
    EXPECT_EQ(engine->findeBildZustand(&fremd), nullptr);
    EXPECT_EQ(engine->findeBildZustand(nullptr), nullptr);
}

// entferneAusListe removes every entry pointing to the given object, keeps the others in order and
// works on an empty list or an absent pointer.
TEST(EngineEntferneAusListe, RemovesEveryOccurrenceAndKeepsTheRestInOrder) {
    int a = 1, b = 2, c = 3;
    struct Fall {
        std::vector<int*> vorher;
        int* weg;
        std::vector<int*> nachher;
    };
    const Fall faelle[] = {
        {{&a, &b, &a, &a, &c, &a}, &a, {&b, &c}},
        {{&a, &b, &c}, &b, {&a, &c}},
        {{&a, &a}, &a, {}},
        {{&a, &b}, &c, {&a, &b}},
        {{}, &a, {}},
    };
    for (const Fall& f : faelle) {
        Liste<int> liste;
        for (int* p : f.vorher)
            liste.fuegeAmEndeEin(p);
        TZantoEngine::entferneAusListe(f.weg, liste);
        // After removal the list's cursor stands behind its end.
        EXPECT_TRUE(liste.istHinterEnde());
        std::vector<int*> rest;
        for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor())
            rest.push_back(liste.gibAktuelles());
        EXPECT_EQ(rest, f.nachher);
        EXPECT_EQ(liste.gibAnzahl(), static_cast<std::int32_t>(f.nachher.size()));
    }
}

TEST_F(EngineDokument, GibMarkiertenNamenFollowsTheMark) {
    EXPECT_EQ(engine->gibMarkiertenNamen(), "");
    TBildZustand* q = setze("Zustand 1", 100, 100);
    EXPECT_EQ(engine->gibMarkiertenNamen(), "Zustand 1");
    // A click in empty space clears the mark, and the name becomes empty again.
    klicke(300, 200);
    EXPECT_EQ(engine->gibMarkiertenNamen(), "");
    klicke(q);
    EXPECT_EQ(engine->gibMarkiertenNamen(), "Zustand 1");
}

TEST_F(EngineDokument, DestructionUnhooksOnlyItsOwnPointerHooks) {
    // A second engine takes the image over: its hooks must survive the first one's end.
    auto zweite = std::make_unique<TZantoEngine>(&bild, radius, &optionen, &meldungen);
    engine.reset();
    ASSERT_TRUE(bild.beiMausGedrueckt);
    ASSERT_TRUE(bild.beiMausBewegt);
    ASSERT_TRUE(bild.beiMausLosgelassen);
    // The waiting state is placed by the click at (100, 100) through the second engine's hooks.
    zweite->erstelleZustand("q");
    klicke(100, 100);
    EXPECT_EQ(zweite->gibMarkiertenNamen(), "q");

    // Ending the engine that owns the current hooks clears all three.
    zweite.reset();
    EXPECT_FALSE(bild.beiMausGedrueckt);
    EXPECT_FALSE(bild.beiMausBewegt);
    EXPECT_FALSE(bild.beiMausLosgelassen);

    // Hooks set by somebody else are left alone.
    int aufrufe = 0;
    auto dritte = std::make_unique<TZantoEngine>(&bild, radius, &optionen, &meldungen);
    // The hook is replaced after the third engine set it, so that engine must leave it in place
    // when it ends while still clearing its own press hook.
    bild.beiMausBewegt = [&](TBild*, TShiftZustand, int, int) { ++aufrufe; };
    dritte.reset();
    ASSERT_TRUE(bild.beiMausBewegt);
    bild.beiMausBewegt(&bild, 0, 1, 1);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_FALSE(bild.beiMausGedrueckt);
}

TEST_F(EngineDokument, DestructionReleasesARunningDocumentWithDragAndWaitingState) {
    // Runs clean under the leak checker only if everything owned is released.
    optionen.setzeNeuzeichnenModus(1);
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    verbinde(q0, q1, "a");
    verbinde(q1, q1, "b");
    klicke(q0);
    engine->setzeMarkiertenAlsStart();
    engine->schalteFehlerZustand(true);
    engine->wechsleModus();
    ASSERT_NE(engine->gibAutomat(), nullptr);
    engine->erstelleZustand("wartet");
    // The first press places the waiting state, the second starts a drag on q1, so the engine is
    // ended mid-drag with another state still waiting.
    druecke(q1->gibX(), q1->gibY()); // mode 0 places it; press again to drag
    druecke(q1->gibX(), q1->gibY());
    engine->erstelleZustand("noch einer");
    engine.reset();
    EXPECT_FALSE(bild.beiMausGedrueckt);
}

TEST(EngineOhneEreignisse, UnsetEventsCountAsCancelled) {
    EngineArbeitsplatz p;
    TBildZustand* q0 = p.setze("q0", 100, 100);
    TBildZustand* q1 = p.setze("q1", 250, 100);
    p.verbinde(q0, q1, "a");
    p.verbinde(q0, q1, "b");
    // With all four callbacks null, every command that would ask the user behaves as if the dialog
    // were cancelled.
    p.engine->frageVerbindungsdaten = nullptr;
    p.engine->frageNamen = nullptr;
    p.engine->waehleVerbindungen = nullptr;
    p.engine->markierungGeaendert = nullptr;

    // Creating a connection: nothing created, the command ends.
    p.klicke(q1);
    // With no answer for the connection data, the command ends and the one existing path q0 to q1
    // stays the only one.
    p.engine->beginneVerbindungErstellen();
    p.druecke(q0->gibX(), q0->gibY());
    EXPECT_EQ(p.engine->gibModus(), TZantoEngine::modusNormal);
    EXPECT_EQ(p.verbindungen().size(), 1u);

    // Renaming: the name stays.
    p.klicke(q1);
    p.engine->benenneMarkiertenUm();
    EXPECT_EQ(q1->gibZustand()->gibName(), "q1");

    // Deleting entries of a connection with two: nothing chosen, nothing removed.
    p.klicke(q0);
    // Deleting entries of the q0 to q1 path, which holds two entries, needs a choice; with none
    // made both entries stay and no message is shown.
    p.engine->beginneVerbindungLoeschen();
    p.druecke(q1->gibX(), q1->gibY());
    ASSERT_EQ(p.verbindungen().size(), 1u);
    EXPECT_EQ(p.verbindungen()[0]->gibVerbindungen().size(), 2u);
    EXPECT_TRUE(p.meldungen.meldungen.empty());
}

} // namespace
