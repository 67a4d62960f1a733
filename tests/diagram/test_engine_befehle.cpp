// The editing commands: their warnings and hints, and what each does to the document.
#include "test_engine_hilfen.h"

#include "platform/mDateiTexte.h"
#include "platform/mTextHilfen.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// What a warning must leave alone.
struct Schnappschuss {
    // The defaulted operator== compares these vectors element by element and in order, so a
    // reordering of states or connections also counts as a change.
    std::vector<std::string> namen;
    std::vector<bool> akzeptiert;
    std::vector<TStringArray> eintraege;
    std::uint8_t modus;
    // Pointers compare by identity: a state replaced by an equal-looking new object would also
    // show as a change.
    TBildZustand* start;
    TBildZustand* fehler;
    TBildZustand* markiert;
    bool bearbeitung;
    // Records only whether an automaton exists, not its contents.
    bool mitAutomat;

    // Reads every value through the workbench and engine getters. akzeptiert follows the order of
    // zustaende() and eintraege the order of verbindungen().
    static Schnappschuss von(EngineArbeitsplatz& p) {
        Schnappschuss s{};
        s.namen = p.namen();
        for (TBildZustand* z : p.zustaende())
            s.akzeptiert.push_back(z->istAkzeptiert());
        for (TBildPfad* v : p.verbindungen())
            s.eintraege.push_back(v->gibVerbindungen());
        s.modus = p.engine->gibModus();
        s.start = p.engine->gibStartZustand();
        s.fehler = p.engine->gibFehlerZustand();
        s.markiert = p.engine->gibMarkiertenZustand();
        s.bearbeitung = p.engine->wirdBearbeitet();
        s.mitAutomat = p.engine->gibAutomat() != nullptr;
        return s;
    }
    bool operator==(const Schnappschuss&) const = default;
};

// q0 and q1 without connections; the error state at the lower right when asked for.
void zweiZustaende(EngineArbeitsplatz& p, bool mitFehlerZustand) {
    p.setze("q0", 100, 100);
    p.setze("q1", 250, 100);
    if (mitFehlerZustand)
        p.engine->schalteFehlerZustand(true);
}
// Presses a point 120 below the line through q0 at (100,100) and q1 at (250,100), where no state
// is meant to be, so the press should leave nothing marked; every "nothing marked" case depends on
// this.
void markiereNichts(EngineArbeitsplatz& p) {
    p.klicke(200, 220);
}
void markiereFehlerZustand(EngineArbeitsplatz& p) {
    p.klicke(p.engine->gibFehlerZustand());
}
// Finds the state by exact name and presses it. FAIL() is a fatal failure that returns only from
// this helper, so the test goes on with nothing newly marked.
void markiere(EngineArbeitsplatz& p, const std::string& name) {
    for (TBildZustand* z : p.zustaende())
        if (z->gibZustand()->gibName() == name)
            return p.klicke(z);
    FAIL() << "no state " << name;
}

// One row per warning: a setup, the step that should warn, the exact text expected and whether
// that step is the second press of a two-click command.
struct WarnFall {
    const char* wo;
    std::function<void(EngineArbeitsplatz&)> vorbereiten;
    std::function<void(EngineArbeitsplatz&)> ausloesen;
    // Compared byte for byte with meldungen.letzte(), so one changed character in the engine's
    // text fails the row.
    const char* text; // UTF-8
    bool endetBefehl; // the press ends a two-click command: modus 1 afterwards
};

// These texts are shared because several different commands must give the very same warning.
const char* const nameVorhanden = "Ein Zustand mit diesem Namen ist bereits vorhanden.";
const char* const vomFehlerZustand = "Vom Fehlerzustand können keine Verbindungen ausgehen!";
const char* const keinStart = "Sie müssen zuerst den Startzustand festlegen.";
const char* const keineVerbindung = "Zwischen gewählten Zuständen besteht keine Verbindung!";

// For each row this builds a fresh workbench, runs the setup and clears the messages. It then
// takes a snapshot, triggers the step, requires exactly one message of kind Warnung with the row's
// text, and requires the snapshot to be unchanged.
TEST(EngineWarnungen, EveryWarningHasItsExactTextAndChangesNothingElse) {
    auto ohne = [](EngineArbeitsplatz& p) { zweiZustaende(p, false); };
    auto mitF = [](EngineArbeitsplatz& p) { zweiZustaende(p, true); };
    // Both setups switch the error state on, so the "nothing marked" warnings are checked with F
    // present as well.
    auto nichts = [](EngineArbeitsplatz& p) {
        zweiZustaende(p, true);
        markiereNichts(p);
    };
    auto fehlerMarkiert = [](EngineArbeitsplatz& p) {
        zweiZustaende(p, true);
        markiereFehlerZustand(p);
    };
    // Rows that expect the same text, such as keinStart or nameVorhanden, come from different
    // preconditions. The engine must not let any one of them through.
    const WarnFall faelle[] = {
        {"create with empty name", ohne, [](auto& p) { p.engine->erstelleZustand(""); },
         "Sie müssen einen Namen für den neuen Zustand eingeben.", false},
        {"create with a present name", ohne, [](auto& p) { p.engine->erstelleZustand("q1"); }, nameVorhanden,
         false},
        {"create F while the error state is on", mitF, [](auto& p) { p.engine->erstelleZustand("F"); },
         nameVorhanden, false},
        {"start, nothing marked", nichts, [](auto& p) { p.engine->setzeMarkiertenAlsStart(); },
         "Sie müssen zuerst den Zustand anklicken der als Startzustand festgelegt werden soll.", false},
        {"start, error state marked", fehlerMarkiert, [](auto& p) { p.engine->setzeMarkiertenAlsStart(); },
         "Der Fehlerzustand kann nicht der Startzustand sein!", false},
        {"acceptance, nothing marked", nichts, [](auto& p) { p.engine->wechsleAkzeptiertheit(); },
         "Sie müssen zuerst den Zustand anklicken dessen Akzeptiertheit gewechselt werden soll.", false},
        {"acceptance, error state marked", fehlerMarkiert, [](auto& p) { p.engine->wechsleAkzeptiertheit(); },
         "Der Fehlerzustand kann nicht Akzeptiert sein!", false},
        {"rename, nothing marked", nichts, [](auto& p) { p.engine->benenneMarkiertenUm(); },
         "Sie müssen zuerst den Zustand anklicken der Umbenannt werden soll.", false},
        {"rename, error state marked", fehlerMarkiert, [](auto& p) { p.engine->benenneMarkiertenUm(); },
         "Der Fehlerzustand kann nicht umbenannt werden!", false},
        {"rename to another state's name",
         [](auto& p) {
             zweiZustaende(p, false);
             markiere(p, "q0");
         },
         [](auto& p) {
             // The queued answer is what the rename prompt returns. q1 already exists, so the
             // rename must refuse it.
             p.namensAntworten.push_back("q1");
             p.engine->benenneMarkiertenUm();
         },
         nameVorhanden, false},
        {"rename to the error state's name",
         [](auto& p) {
             zweiZustaende(p, true);
             markiere(p, "q0");
         },
         [](auto& p) {
             // F is taken only because the error state is on.
             // FIsAnOrdinaryNameWhileTheErrorStateIsOff shows the same name is accepted while it
             // is off.
             p.namensAntworten.push_back("F");
             p.engine->benenneMarkiertenUm();
         },
         nameVorhanden, false},
        {"delete, nothing marked", nichts, [](auto& p) { p.engine->loescheMarkierten(); },
         "Sie müssen zuerst den Zustand anklicken der gelöscht werden soll.", false},
        {"create connection, nothing marked", nichts, [](auto& p) { p.engine->beginneVerbindungErstellen(); },
         "Sie müssen zuerst den Zustand anklicken von dem die Verbindung ausgehen soll.", false},
        {"delete connection, nothing marked", nichts, [](auto& p) { p.engine->beginneVerbindungLoeschen(); },
         "Sie müssen zuerst den Zustand anklicken von dem die Verbindung ausgeht.", false},
        {"edit connection, nothing marked", nichts, [](auto& p) { p.engine->beginneVerbindungBearbeiten(); },
         "Sie müssen zuerst den Zustand anklicken von dem die Verbindung ausgeht.", false},
        {"create connection, error state marked", fehlerMarkiert,
         [](auto& p) { p.engine->beginneVerbindungErstellen(); }, vomFehlerZustand, false},
        {"delete connection, error state marked", fehlerMarkiert,
         [](auto& p) { p.engine->beginneVerbindungLoeschen(); }, vomFehlerZustand, false},
        {"edit connection, error state marked", fehlerMarkiert,
         [](auto& p) { p.engine->beginneVerbindungBearbeiten(); }, vomFehlerZustand, false},
        {"run without any state", [](auto&) {}, [](auto& p) { p.engine->wechsleModus(); }, keinStart, false},
        {"run without a start state",
         [](auto& p) {
             // A connection exists but no start state is set, so the run is refused with
             // keinStart.
             zweiZustaende(p, false);
             p.verbinde(p.zustaende()[0], p.zustaende()[1], "a");
         },
         [](auto& p) { p.engine->wechsleModus(); }, keinStart, false},
        {"run with a start state but no connection",
         [](auto& p) {
             // A start state is set but no connection exists. The row expects the same keinStart
             // text here too.
             zweiZustaende(p, false);
             markiere(p, "q0");
             p.engine->setzeMarkiertenAlsStart();
         },
         [](auto& p) { p.engine->wechsleModus(); }, keinStart, false},
        {"delete a connection that is not there",
         [](auto& p) {
             zweiZustaende(p, false);
             p.verbinde(p.zustaende()[1], p.zustaende()[0], "a"); // only the other direction
             markiere(p, "q0");
             // Marking q0 and beginning the delete puts the engine into its two-click mode. The
             // press at q1's position (250,100) then looks for q0→q1, and only q1→q0 exists.
             p.engine->beginneVerbindungLoeschen();
         },
         [](auto& p) { p.druecke(250, 100); }, keineVerbindung, true},
        {"edit a connection that is not there",
         [](auto& p) {
             zweiZustaende(p, false);
             p.verbinde(p.zustaende()[1], p.zustaende()[0], "a");
             markiere(p, "q0");
             p.engine->beginneVerbindungBearbeiten();
         },
         [](auto& p) { p.druecke(250, 100); }, keineVerbindung, true},
    };

    for (const WarnFall& f : faelle) {
        SCOPED_TRACE(f.wo);
        // A fresh workbench per row, so nothing marked or created by one row can affect the next.
        EngineArbeitsplatz p;
        // Hints are switched on so that any hint the trigger gives would appear as a second
        // message and fail the size check of one.
        p.optionen.setzeHinweisNachrichtenAnzeigen(true);
        f.vorbereiten(p);
        // Clears what the setup produced, for example the hint from beginneVerbindungLoeschen, so
        // that only the trigger's messages are counted.
        p.meldungen.leere();
        Schnappschuss vorher = Schnappschuss::von(p);
        // Kept apart from the snapshot because the snapshot's markiert field is overwritten below
        // before the comparison.
        TBildZustand* markiertVorher = p.engine->gibMarkiertenZustand();

        f.ausloesen(p);

        // ASSERT rather than EXPECT, so index 0 below is never read from an empty list.
        ASSERT_EQ(p.meldungen.meldungen.size(), 1u);
        EXPECT_EQ(p.meldungen.meldungen[0].art, TMeldungenRecorder::Art::Warnung);
        EXPECT_EQ(p.meldungen.letzte(), f.text);
        Schnappschuss nachher = Schnappschuss::von(p);
        if (f.endetBefehl) {
            // The press marks the state it landed on and ends the command; nothing else.
            EXPECT_EQ(nachher.modus, TZantoEngine::modusNormal);
            nachher.modus = vorher.modus;
            // In both two-click rows q0 was marked and the press lands on q1, so the mark must
            // have moved. Both fields are then set back so that the equality checks everything
            // else.
            EXPECT_NE(nachher.markiert, markiertVorher);
            nachher.markiert = vorher.markiert;
        }
        // The defaulted comparison covers names, acceptance, connection entries, mode, the three
        // state pointers, the editing flag and whether an automaton exists.
        EXPECT_TRUE(nachher == vorher);
    }
}

// One row per command that can give a hint: the hint text and the mode the command must leave the
// engine in.
struct HinweisFall {
    const char* wo;
    std::function<void(EngineArbeitsplatz&)> befehl;
    const char* text; // UTF-8
    // Checked with hints both on and off: the option may decide only whether a message appears,
    // never what the command does.
    std::uint8_t modus;
};

TEST(EngineHinweise, HintsAppearOnlyWhileTheOptionIsOnAndTheCommandsActTheSame) {
    // Names go in through w1252 while the expected texts are UTF-8 literals. A match therefore
    // requires the message to show the name with its umlaut in UTF-8.
    const HinweisFall faelle[] = {
        {"create state", [](auto& p) { p.engine->erstelleZustand(w1252("Zustand ä")); },
         "Ein neuer Zustand mit dem Namen: Zustand ä wurde erstellt.\r\n"
         "Bitte klicken sie nun an die Stelle wo er erscheinen soll.",
         TZantoEngine::modusZustandSetzen},
        {"create connection", [](auto& p) { p.engine->beginneVerbindungErstellen(); },
         "Klicken sie bitte nun den Zustand an der mit dem Zustand qö verbunden werden soll.",
         TZantoEngine::modusVerbindungErstellen},
        {"delete connection", [](auto& p) { p.engine->beginneVerbindungLoeschen(); },
         "Klicken sie bitte nun den Zustand an auf den die zu löschende Verbindung zeigt.",
         TZantoEngine::modusVerbindungLoeschen},
        {"edit connection", [](auto& p) { p.engine->beginneVerbindungBearbeiten(); },
         "Klicken sie bitte nun den Zustand an auf den die zu bearbeitende Verbindung zeigt.",
         TZantoEngine::modusVerbindungBearbeiten},
    };
    for (const HinweisFall& f : faelle) {
        for (bool an : {true, false}) {
            SCOPED_TRACE(std::string(f.wo) + (an ? ", hints on" : ", hints off"));
            EngineArbeitsplatz p;
            // qö is the only state and is marked, so the connection commands have a source state,
            // and the create-connection hint names it.
            p.setze(w1252("qö"), 100, 100); // marked
            p.optionen.setzeHinweisNachrichtenAnzeigen(an);
            // Drops whatever placing qö produced, so the checks below see only the command's own
            // messages.
            p.meldungen.leere();
            f.befehl(p);
            EXPECT_EQ(p.engine->gibModus(), f.modus);
            if (an) {
                ASSERT_EQ(p.meldungen.meldungen.size(), 1u);
                EXPECT_EQ(p.meldungen.meldungen[0].art, TMeldungenRecorder::Art::Hinweis);
                EXPECT_EQ(p.meldungen.letzte(), f.text);
            } else {
                EXPECT_TRUE(p.meldungen.meldungen.empty());
            }
        }
    }
}

// Combines the gtest fixture with the workbench, so each test calls setze, klicke, verbinde and
// the recorders directly on itself.
class EngineBefehle : public ::testing::Test, public EngineArbeitsplatz {
protected:
    // Paints a dot where nothing is drawn: only a whole redraw removes it.
    void kratze() { bild.gibZeichenflaeche().linie(200, 250, 206, 250); }
    // Samples (202,250) inside the 200–206 line drawn by kratze. Black means the picture was not
    // fully redrawn since then.
    bool gekratzt() { return istSchwarz(bildKopie(), 202, 250); }
};

TEST_F(EngineBefehle, CreatingTwiceBeforeThePressPlacesOnlyTheSecond) {
    engine->erstelleZustand("erst");
    // The state does not exist until a press places it.
    EXPECT_TRUE(zustaende().empty()); // nothing drawn before the press
    // The second create replaces the pending one. The press then places only "dann", with the
    // default radius and not accepted.
    engine->erstelleZustand("dann");
    klicke(120, 130);
    ASSERT_EQ(namen(), std::vector<std::string>{"dann"});
    EXPECT_EQ(zustaende()[0]->gibX(), 120);
    EXPECT_EQ(zustaende()[0]->gibY(), 130);
    EXPECT_EQ(zustaende()[0]->gibRadius(), radius);
    EXPECT_FALSE(zustaende()[0]->istAkzeptiert());
    // The name "erst" is free again.
    engine->erstelleZustand("erst");
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusZustandSetzen);
}

TEST_F(EngineBefehle, NamesAreComparedExactly) {
    setze("q", 100, 100);
    // Only the presses for "Q" and "q1" are checked for messages. They may differ from "q" by case
    // or by a suffix and still must not warn.
    meldungen.leere();
    setze("Q", 200, 100);
    setze("q1", 300, 100);
    EXPECT_EQ(namen(), (std::vector<std::string>{"q", "Q", "q1"}));
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(EngineBefehle, FIsAnOrdinaryNameWhileTheErrorStateIsOff) {
    setze("F", 100, 100);
    // Switching the error state on does not check the existing names: a second "F" appears without
    // any message.
    engine->schalteFehlerZustand(true);
    EXPECT_EQ(namen(), (std::vector<std::string>{"F", "F"}));
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(EngineBefehle, StartStateChangeRedrawsAndTheSameStartChangesNothing) {
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    klicke(q0);
    engine->setzeMarkiertenAlsStart();
    EXPECT_EQ(engine->gibStartZustand(), q0);

    // The mark is drawn over the pixel. Repeating the same start state must leave it black.
    kratze();
    engine->setzeMarkiertenAlsStart();
    EXPECT_TRUE(gekratzt()) << "the same start state must not redraw";

    klicke(q1);
    // After marking q1 the pixel is made black again, so only the start-state change itself can
    // clear it.
    kratze();
    engine->setzeMarkiertenAlsStart();
    EXPECT_EQ(engine->gibStartZustand(), q1);
    EXPECT_FALSE(gekratzt()) << "a new start state redraws the whole picture";
}

TEST_F(EngineBefehle, AcceptanceFlipsTheMarkedStateOnly) {
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    // Nothing was pressed after setze, and q1 was placed last. The toggle acts on q1, so setze is
    // expected to leave its state marked.
    engine->wechsleAkzeptiertheit();
    EXPECT_TRUE(q1->istAkzeptiert());
    EXPECT_FALSE(q0->istAkzeptiert());
    engine->wechsleAkzeptiertheit();
    EXPECT_FALSE(q1->istAkzeptiert());
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(EngineBefehle, RenameAsksWithTheCurrentNameAndKeepsNamesUnique) {
    TBildZustand* q0 = setze("q0", 100, 100);
    setze("q1", 250, 100);
    klicke(q0);

    struct Fall {
        std::string antwort;
        std::string nameDanach;
        bool warnung;
    };
    // The cases run in this order on the same q0. An empty answer counts as cancelled and keeps
    // the name without a warning; "Q1" and then "neu" really rename it.
    const Fall faelle[] = {
        {"", "q0", false},   // cancelled
        {"q1", "q0", true},  // another state's name
        {"q0", "q0", false}, // its own name is fine
        {"Q1", "Q1", false}, // differs in case only
        {"neu", "neu", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antwort);
        // Taken before each rename, so the prompt must be offered the current name: "Q1" in the
        // last case, not the original "q0".
        std::string vorschlag = q0->gibZustand()->gibName();
        namensVorschlaege.clear();
        meldungen.leere();
        namensAntworten.push_back(f.antwort);
        engine->benenneMarkiertenUm();
        EXPECT_EQ(namensVorschlaege, std::vector<std::string>{vorschlag});
        EXPECT_EQ(q0->gibZustand()->gibName(), f.nameDanach);
        EXPECT_EQ(meldungen.meldungen.size(), f.warnung ? 1u : 0u);
    }
    // The renamed q0 keeps its place before q1 in the list.
    EXPECT_EQ(namen(), (std::vector<std::string>{"neu", "q1"}));
}

// The names of the states as a saved file lists them in its section "Zustände".
std::vector<std::string> gespeicherteNamen(TZantoEngine& e, const QString& datei) {
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // A failed save therefore still goes on and yields whatever the file holds.
    EXPECT_TRUE(e.speichere(datei.toStdString(), false));
    QFile f(datei);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<std::string> namen;
    bool drin = false;
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        const QByteArray z = zeile.trimmed();
        // Any header line sets drin again, so a following section ends the collecting.
        if (z.startsWith('['))
            drin = z == "[Zust\xE4nde]";
        else if (drin && z.contains('='))
            namen.push_back(z.mid(z.indexOf(',') + 1, z.indexOf('=') - z.indexOf(',') - 1).toStdString());
    }
    return namen;
}

TEST_F(EngineBefehle, NamesStayUniqueWhileAStateWaitsToBePlaced) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("a.ea"));
    TBildZustand* a = setze("A", 80, 80);
    TBildZustand* b = setze("B", 220, 80);
    // setze leaves the state just placed marked, which is why the rename below acts on B.
    ASSERT_EQ(engine->gibMarkiertenZustand(), b);
    engine->erstelleZustand("C");
    ASSERT_EQ(engine->gibModus(), TZantoEngine::modusZustandSetzen);

    // B cannot take the name of the state that waits for its place.
    meldungen.leere();
    // "C" is only waiting for its place, but it already holds the name. The rename is refused and
    // the engine stays in the placing mode.
    namensAntworten.push_back("C");
    engine->benenneMarkiertenUm();
    EXPECT_EQ(meldungen.letzte(), nameVorhanden);
    EXPECT_EQ(b->gibZustand()->gibName(), "B");
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusZustandSetzen);

    // This press places the pending C and marks it.
    klicke(150, 200);
    TBildZustand* c = engine->gibMarkiertenZustand();
    ASSERT_NE(c, nullptr);
    // The connection A→C lets the reload below find C by its position.
    verbinde(a, c, "x");
    EXPECT_EQ(gespeicherteNamen(*engine, datei), (std::vector<std::string>{"A", "B", "C"}));

    // After reloading into a fresh workbench, the single connection's target is at x=150, where C
    // was placed.
    EngineArbeitsplatz wieder;
    ASSERT_TRUE(wieder.engine->lade(datei.toStdString()));
    ASSERT_EQ(wieder.verbindungen().size(), 1u);
    EXPECT_EQ(wieder.verbindungen()[0]->gibNach()->gibX(), 150);
}

TEST_F(EngineBefehle, AStateWhoseNameWasTakenWhileItWaitedIsNotPlaced) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    setze("q0", 100, 100);
    engine->erstelleZustand("F");
    ASSERT_EQ(engine->gibModus(), TZantoEngine::modusZustandSetzen);
    // The error state takes the name "F" while a state of that name is still waiting to be placed.
    engine->schalteFehlerZustand(true);
    meldungen.leere();

    // The press that would place the waiting F warns instead and ends the command. The "F" in the
    // list below is the error state.
    klicke(250, 100);
    EXPECT_EQ(meldungen.letzte(), nameVorhanden);
    EXPECT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_EQ(namen(), (std::vector<std::string>{"q0", "F"}));
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);
    // The next press places nothing more.
    klicke(300, 150);
    EXPECT_EQ(zustaende().size(), 2u);
    // The test expects the saved state section to list only q0, so the error state's F is not
    // written there.
    EXPECT_EQ(gespeicherteNamen(*engine, ordner.filePath(QStringLiteral("f.ea"))), std::vector<std::string>{"q0"});
}

TEST_F(EngineBefehle, RefusesTextsTheFileCannotCarry) {
    const std::string schlechterName = "q\nx";
    // pruefeZustandsname gives an empty string for an acceptable name and otherwise the warning
    // text. The two commands below must give exactly that text.
    const std::string warnung = pruefeZustandsname(schlechterName);
    ASSERT_FALSE(warnung.empty()) << "a line break cannot stand in a state name of the file";

    // Creating is refused before any waiting starts, so the mode stays normal.
    engine->erstelleZustand(schlechterName);
    EXPECT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_EQ(meldungen.meldungen.back().text, warnung);
    EXPECT_EQ(engine->gibModus(), TZantoEngine::modusNormal);

    TBildZustand* q0 = setze("q0", 100, 100);
    meldungen.leere();
    // Renaming applies the same check, so q0 keeps its name.
    namensAntworten.push_back(schlechterName);
    engine->benenneMarkiertenUm();
    EXPECT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_EQ(meldungen.meldungen.back().text, warnung);
    EXPECT_EQ(q0->gibZustand()->gibName(), "q0");
}

TEST_F(EngineBefehle, DeletingAStateRemovesExactlyItsConnections) {
    TBildZustand* a = setze("a", 80, 80);
    TBildZustand* b = setze("b", 220, 80);
    TBildZustand* c = setze("c", 150, 200);
    // Each connection's input names it. The four touching b ("1", "2", "3" including its
    // self-loop, and "5") must go; "4" (a→c) and "6" (c→a) must stay.
    verbinde(a, b, "1");
    verbinde(b, a, "2");
    verbinde(b, b, "3");
    verbinde(a, c, "4");
    verbinde(c, b, "5");
    verbinde(c, a, "6");
    klicke(b);
    // b is also the start state, so deleting it must clear the start as well.
    engine->setzeMarkiertenAlsStart();
    // Cleared so that only the notifications from the delete are counted.
    markierungen.clear();

    engine->loescheMarkierten();

    EXPECT_EQ(namen(), (std::vector<std::string>{"a", "c"}));
    std::vector<std::string> rest;
    for (TBildPfad* v : verbindungen())
        rest.push_back(v->gibVerbindungen()[0].eingabe);
    EXPECT_EQ(rest, (std::vector<std::string>{"4", "6"}));
    EXPECT_EQ(engine->gibStartZustand(), nullptr);
    EXPECT_EQ(engine->gibMarkiertenZustand(), nullptr);
    // Exactly one mark notification, with an empty name: the mark was cleared.
    EXPECT_EQ(markierungen, std::vector<std::string>{""});
    ASSERT_EQ(verbindungen().size(), 2u);
    // The survivors are the same path objects as before the delete and keep their order.
    EXPECT_EQ(verbindungen()[0], verbindung(a, c));
    EXPECT_EQ(verbindungen()[1], verbindung(c, a));
}

TEST_F(EngineBefehle, DeletingTheMarkedErrorStateSwitchesItOff) {
    setze("q0", 100, 100);
    engine->schalteFehlerZustand(true);
    klicke(engine->gibFehlerZustand());
    // The name check confirms the press really marked the error state before the delete.
    ASSERT_EQ(engine->gibMarkiertenNamen(), "F");
    engine->loescheMarkierten();
    EXPECT_FALSE(engine->hatFehlerZustand());
    EXPECT_EQ(engine->gibMarkiertenZustand(), nullptr);
    EXPECT_EQ(namen(), std::vector<std::string>{"q0"});
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(EngineBefehle, ErrorStateSitsAtTheLowerRightOfThePictureAsItIsThen) {
    struct Fall {
        int breite, hoehe;
    };
    // Two sizes, so the position must follow the picture's size. With 400×300 the centre lies at
    // (397 − radius, 297 − radius).
    for (const Fall f : {Fall{400, 300}, Fall{640, 200}}) {
        SCOPED_TRACE(f.breite);
        bild.setzeGroesse(f.breite, f.hoehe);
        engine->schalteFehlerZustand(true);
        TBildZustand* fz = engine->gibFehlerZustand();
        ASSERT_NE(fz, nullptr);
        EXPECT_EQ(fz->gibX(), f.breite - radius - 3);
        EXPECT_EQ(fz->gibY(), f.hoehe - radius - 3);
        EXPECT_EQ(fz->gibRadius(), radius);
        EXPECT_EQ(fz->gibZustand()->gibName(), "F");
        EXPECT_EQ(zustaende().back(), fz);
        // The circle's top edge at (x, y − radius) must be drawn black, within one pixel.
        EXPECT_TRUE(schwarzNahe(bildKopie(), fz->gibX(), fz->gibY() - radius, 1));

        // Switching on again makes no second one; a resize does not move it.
        engine->schalteFehlerZustand(true);
        bild.setzeGroesse(f.breite + 50, f.hoehe + 50);
        EXPECT_EQ(zustaende().size(), 1u);
        EXPECT_EQ(engine->gibFehlerZustand(), fz);
        EXPECT_EQ(fz->gibX(), f.breite - radius - 3);

        engine->schalteFehlerZustand(false);
        EXPECT_TRUE(zustaende().empty());
        EXPECT_FALSE(engine->hatFehlerZustand());
        // Switching off when already off must do nothing further.
        engine->schalteFehlerZustand(false);
        EXPECT_FALSE(engine->hatFehlerZustand());
    }
}

TEST_F(EngineBefehle, SwitchingTheMarkedErrorStateOffClearsTheMarkSilently) {
    engine->schalteFehlerZustand(true);
    klicke(engine->gibFehlerZustand());
    markierungen.clear();
    // Unlike deleting the marked state, which reports an empty mark, switching the error state off
    // clears the mark without any notification.
    engine->schalteFehlerZustand(false);
    EXPECT_EQ(engine->gibMarkiertenZustand(), nullptr);
    EXPECT_TRUE(markierungen.empty());
}

TEST_F(EngineBefehle, TheErrorStateSwitchRedrawsTheWholePicture) {
    // Off is repeated on purpose: even switching off when already off redraws the whole picture.
    for (bool an : {true, false, false}) {
        kratze();
        engine->schalteFehlerZustand(an);
        EXPECT_FALSE(gekratzt()) << an;
    }
}

TEST_F(EngineBefehle, DeletingStatesWhileRunningEndsTheRunFirst) {
    // Not reachable from the window, which hides the editing panel while running; the runner
    // must still never be left on a released state.
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    verbinde(q0, q1, "a");
    klicke(q0);
    engine->setzeMarkiertenAlsStart();
    // The error state is on, so a symbol without a connection leads to it.
    engine->schalteFehlerZustand(true);
    engine->wechsleModus();
    // The single connection q0→q1 labelled "a" moves the runner onto q1.
    engine->verarbeiteSymbol("a");
    ASSERT_EQ(engine->gibAktuellenBildZustand(), q1);

    klicke(q1);
    // Deleting the state the runner stands on first ends the run. The engine is editing again,
    // with no automaton and no current state, and a further symbol records no input.
    engine->loescheMarkierten();
    EXPECT_TRUE(engine->wirdBearbeitet());
    EXPECT_EQ(engine->gibAutomat(), nullptr);
    EXPECT_EQ(engine->gibAktuellenBildZustand(), nullptr);
    engine->verarbeiteSymbol("a");
    EXPECT_TRUE(engine->gibEingaben().empty());

    // The run is refused because q0→q1 went away with q1.
    engine->wechsleModus(); // no connection left
    EXPECT_TRUE(engine->wirdBearbeitet());
    // A self-loop on q0 gives a connection again, so the run can start.
    verbinde(q0, q0, "b");
    engine->wechsleModus();
    ASSERT_FALSE(engine->wirdBearbeitet());
    // "x" has no connection, so the runner moves to the error state.
    engine->verarbeiteSymbol("x");
    ASSERT_EQ(engine->gibAktuellenBildZustand(), engine->gibFehlerZustand());
    // Removing the error state that the runner stands on ends the run in the same way as deleting
    // a state.
    engine->schalteFehlerZustand(false);
    EXPECT_TRUE(engine->wirdBearbeitet());
    EXPECT_EQ(engine->gibAktuellenBildZustand(), nullptr);
    EXPECT_EQ(namen(), std::vector<std::string>{"q0"});
}

} // namespace
