// Undo and redo: every change of a document is one step on the engine's stack, and taking the
// steps back and forth gives exactly the documents between them.
#include "test_engine_hilfen.h"

#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <random>

namespace {

// What undo must give back: the saved bytes, the error state's place (never saved), the marked
// state, and whether the flags drawn agree with the roles.
struct Fingerabdruck {
    // Holds the document as gibDateiInhalt serializes it, so any change that reaches the saved
    // file shows up as a byte difference.
    std::string bytes;
    // Records the error state apart from the bytes; fehlerX and fehlerY stay 0 when there is none,
    // so two fingerprints without an error state agree on all three fields.
    bool fehler = false;
    int fehlerX = 0;
    int fehlerY = 0;
    // Compared by address, so undo must leave the engine pointing at the very object that was
    // marked before.
    const TBildZustand* markiert = nullptr;
    // Filled in the order of zustaende(); comparing it against markiert catches a drawn mark flag
    // left on a state the engine no longer marks.
    std::vector<const TBildZustand*> alsMarkiertGezeichnet;

    // Reads the engine and the state list as they are now; taken right before and right after a
    // command, it gives the two documents a step lies between.
    static Fingerabdruck von(EngineArbeitsplatz& p) {
        Fingerabdruck f;
        f.bytes = p.engine->gibDateiInhalt();
        if (const TBildZustand* fz = p.engine->gibFehlerZustand()) {
            f.fehler = true;
            f.fehlerX = fz->gibX();
            f.fehlerY = fz->gibY();
        }
        f.markiert = p.engine->gibMarkiertenZustand();
        for (const TBildZustand* z : p.zustaende())
            if (z->istMarkiert())
                f.alsMarkiertGezeichnet.push_back(z);
        return f;
    }
    // The defaulted comparison checks all six fields memberwise, the vector element by element in
    // order.
    bool operator==(const Fingerabdruck&) const = default;
};

// A user at random: every command that changes a document, the questions answered at random.
class Zufallsnutzer {
public:
    // All randomness comes from one mt19937 seeded with `saat`, so a seed always replays the same
    // commands and answers; the engine's question callbacks are replaced here so no command waits
    // for input.
    Zufallsnutzer(EngineArbeitsplatz& p, unsigned saat) : p(p), zufall(saat) {
        TZantoEngine& e = *p.engine;
        // One answer in ten is an empty TVerbindungsDaten (a cancelled dialog); otherwise the
        // input is one letter from a to f, and the output is empty in about a third of the cases,
        // else "x" followed by 0, 1 or 2.
        e.frageVerbindungsdaten = [this](const std::string&, const std::string&, bool) {
            if (zahl(0, 9) == 0)
                return TVerbindungsDaten{}; // cancelled
            return TVerbindungsDaten{std::string(1, char('a' + zahl(0, 5))),
                                     zahl(0, 2) == 0 ? std::string() : std::string("x").append(text(3))};
        };
        // One name in ten is empty; the rest are "q0" to "q39", so duplicate names come up often
        // in a 200-command run.
        e.frageNamen = [this](const std::string&) {
            return zahl(0, 9) == 0 ? std::string() : std::string("q").append(text(40));
        };
        // Keeps each offered connection with probability one half, so the selection may be empty
        // or hold them all.
        e.waehleVerbindungen = [this](const TStringArray& alle) {
            TStringArray auswahl;
            for (const TVerbindungsDaten& d : alle)
                if (zahl(0, 1) == 0)
                    auswahl.push_back(d);
            return auswahl;
        };
        e.markierungGeaendert = nullptr;
    }

    // Prepares one command; `tue` then makes the change.
    struct Befehl {
        std::function<void()> vorbereiten;
        std::function<void()> tue;
    };

    // The chosen state and connection pointers are captured now and used right away by the caller,
    // before any later command can delete them.
    Befehl naechster() {
        std::vector<TBildZustand*> alle = p.zustaende();
        // The error state is left out of `eigene`, so connections drawn between two picked states
        // never start or end on it.
        std::vector<TBildZustand*> eigene;
        for (TBildZustand* z : alle)
            if (z != p.engine->gibFehlerZustand())
                eigene.push_back(z);
        std::vector<TBildPfad*> pfade = p.verbindungen();
        // A quarter of the commands are the gestures of drawing by hand.
        if (eigene.size() >= 2 && zahl(0, 3) == 0) {
            const int geste = zahl(0, 3);
            if (geste == 0) {
                const std::string name = zahl(0, 1) == 0 ? std::string() : "q" + text(40);
                const int x = zahl(25, EngineArbeitsplatz::breite - 25), y = zahl(25, EngineArbeitsplatz::hoehe - 25);
                return {[] {}, [this, name, x, y] { p.engine->erstelleZustandBei(name, x, y); }};
            }
            // Gestures 2 and 3 also end up here when there is no connection yet, so they connect
            // instead.
            if (geste == 1 || pfade.empty()) {
                TBildZustand* von = waehle(eigene);
                TBildZustand* nach = waehle(eigene);
                return {[] {}, [this, von, nach] { p.engine->erstelleVerbindung(von, nach); }};
            }
            if (geste == 2) {
                TBildPfad* pfad = waehle(pfade);
                if (zahl(0, 1) == 0)
                    return {[] {}, [this, pfad] { p.engine->bearbeiteVerbindung(pfad); }};
                return {[] {}, [this, pfad] { p.engine->loescheVerbindung(pfad); }};
            }
            // Picked from `alle`, so the error state can be marked and moved too.
            TBildZustand* z = waehle(alle);
            const int dx = zahl(-30, 30), dy = zahl(-30, 30);
            // dx and dy may both be 0, which moves the marked state nowhere.
            return {[this, z] { p.klicke(z); }, [this, dx, dy] { p.engine->verschiebeMarkierten(dx, dy); }};
        }
        // art 0..99 splits the rest: below 22 create, 22 to 46 connect, 47 to 61 delete or edit a
        // connection, 62 to 74 drag, 75 to 83 delete, 84 to 88 rename, 89 to 92 toggle accepting,
        // 93 to 95 set the start, 96 to 99 switch the error state.
        const int art = zahl(0, 99);

        // With fewer than two own states every command creates one, so the connect branch below
        // always has a state to pick; `von` and `nach` may be the same state, giving a loop.
        if (eigene.size() < 2 || art < 22) {
            const std::string name = std::string("q").append(text(40));
            const int x = zahl(25, EngineArbeitsplatz::breite - 25), y = zahl(25, EngineArbeitsplatz::hoehe - 25);
            // `erstelleZustand` only enters placement mode; the click in `tue` is what places the
            // state.
            return {[this, name] { p.engine->erstelleZustand(name); }, [this, x, y] { p.klicke(x, y); }};
        }
        if (art < 47) {
            TBildZustand* von = waehle(eigene);
            TBildZustand* nach = waehle(eigene);
            // Marking the source and entering connection mode must stay stepless; clicking the
            // target makes the connection.
            return {[this, von] {
                        p.klicke(von);
                        p.engine->beginneVerbindungErstellen();
                    },
                    [this, nach] { p.klicke(nach); }};
        }
        // Without a connection, art 47 to 61 falls through to the drag branch; with one, 47 to 54
        // delete and 55 to 61 edit.
        if (art < 62 && !pfade.empty()) {
            TBildPfad* pfad = waehle(pfade);
            TBildZustand* von = pfad->gibVon();
            TBildZustand* nach = pfad->gibNach();
            const bool loeschen = art < 55;
            // Marks the connection's source, and clicking its target then applies the delete or
            // edit.
            return {[this, von, loeschen] {
                        p.klicke(von);
                        if (loeschen)
                            p.engine->beginneVerbindungLoeschen();
                        else
                            p.engine->beginneVerbindungBearbeiten();
                    },
                    [this, nach] { p.klicke(nach); }};
        }
        if (art < 75) {
            TBildZustand* z = waehle(alle);
            const int modus = zahl(0, 2);
            std::vector<std::pair<int, int>> wege;
            // One to five waypoints anywhere on the picture, so `wege` is never empty and
            // `wege.back()` below is valid.
            for (int i = zahl(1, 5); i > 0; --i)
                wege.emplace_back(zahl(1, EngineArbeitsplatz::breite), zahl(1, EngineArbeitsplatz::hoehe));
            // About one drag in six ends on its starting point, which must leave no step.
            if (zahl(0, 5) == 0)
                wege.emplace_back(z->gibX(), z->gibY()); // back where it began
            // The redraw mode is set in `vorbereiten` because changing an option is not a step.
            return {[this, modus] { p.optionen.setzeNeuzeichnenModus(modus); },
                    [this, z, wege] {
                        // Reads z's position when the drag runs, not when it was chosen.
                        const int x = z->gibX(), y = z->gibY();
                        p.druecke(x, y);
                        for (auto [wx, wy] : wege)
                            p.bewege(wx, wy);
                        p.lasseLos(wege.back().first, wege.back().second);
                    }};
        }
        if (art < 84) {
            // Half the time the state with the most connections.
            TBildZustand* z = waehle(alle);
            if (zahl(0, 1) == 0) {
                std::size_t meiste = 0;
                for (TBildZustand* k : alle) {
                    const auto n = std::size_t(std::count_if(pfade.begin(), pfade.end(), [k](TBildPfad* v) {
                        return v->gibVon() == k || v->gibNach() == k;
                    }));
                    if (n > meiste) {
                        meiste = n;
                        z = k;
                    }
                }
            }
            return {[this, z] { p.klicke(z); }, [this] { p.engine->loescheMarkierten(); }};
        }
        TBildZustand* z = waehle(alle);
        if (art < 89)
            return {[this, z] { p.klicke(z); }, [this] { p.engine->benenneMarkiertenUm(); }};
        if (art < 93)
            return {[this, z] { p.klicke(z); }, [this] { p.engine->wechsleAkzeptiertheit(); }};
        if (art < 96)
            return {[this, z] { p.klicke(z); }, [this] { p.engine->setzeMarkiertenAlsStart(); }};
        // Switches the error state on two times in three and off otherwise.
        const bool an = zahl(0, 2) != 0;
        return {[] {}, [this, an] { p.engine->schalteFehlerZustand(an); }};
    }

private:
    // Both bounds are inclusive: zahl(0, 3) is 0, 1, 2 or 3.
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }
    // Gives the decimal digits of a number from 0 to n - 1; text(40) ranges from "0" to "39".
    std::string text(int n) { return std::to_string(zahl(0, n - 1)); }
    // The vector must not be empty; every caller checks the size or picks from a list known to
    // hold a state.
    template <typename T> T* waehle(const std::vector<T*>& aus) {
        return aus[std::size_t(zahl(0, int(aus.size()) - 1))];
    }

    EngineArbeitsplatz& p;
    std::mt19937 zufall;
};

// The whole picture as a full repaint draws it.
bool istWieNeuGezeichnet(EngineArbeitsplatz& p) {
    const QImage vorher = p.bildKopie();
    p.engine->zeichneAlles();
    return p.bildKopie() == vorher;
}

class SchritteZufall : public ::testing::TestWithParam<unsigned> {};

TEST_P(SchritteZufall, AllesZurueckUndWiederVorGibtDieDokumenteDazwischen) {
    EngineArbeitsplatz p;
    p.optionen.setzeZeichnePfeileZumFehlerZustand(true);
    QUndoStack& stapel = p.engine->gibSchritte();
    Zufallsnutzer nutzer(p, GetParam());

    std::vector<Fingerabdruck> vor;
    std::vector<Fingerabdruck> nach;
    int befehle = 0;
    // Counts commands, not steps, so the loop always ends after 200 commands even if many of them
    // change nothing.
    while (befehle < 200) {
        Zufallsnutzer::Befehl befehl = nutzer.naechster();
        const int schritteVorher = stapel.count();
        befehl.vorbereiten();
        ASSERT_EQ(stapel.count(), schritteVorher) << "marking and beginning a command are no steps";
        // Taken after `vorbereiten`, because marking a state changes `markiert` without being a
        // step.
        const Fingerabdruck davor = Fingerabdruck::von(p);
        befehl.tue();
        ++befehle;
        const Fingerabdruck danach = Fingerabdruck::von(p);

        // A command adds at most one step.
        ASSERT_LE(stapel.count(), schritteVorher + 1) << "command " << befehle;
        // After a new command nothing is left to redo.
        ASSERT_EQ(stapel.index(), stapel.count());
        // A command that pushed no step must have left the saved bytes and the error state
        // untouched.
        if (stapel.count() == schritteVorher) {
            // No step: nothing of the document changed.
            ASSERT_EQ(danach.bytes, davor.bytes) << "command " << befehle;
            ASSERT_EQ(danach.fehler, davor.fehler);
            ASSERT_EQ(danach.fehlerX, davor.fehlerX);
            continue;
        }
        // vor[i] and nach[i] hold the fingerprints around step i, because every step is pushed at
        // the top and the full redo below returns the index to the top before the next command.
        vor.push_back(davor);
        nach.push_back(danach);

        const int n = stapel.count();
        // Undoes the whole history from the newest step down; after the undo of step i the engine
        // must look exactly as it did before that command.
        for (int i = n - 1; i >= 0; --i) {
            p.engine->macheRueckgaengig();
            ASSERT_EQ(Fingerabdruck::von(p), vor[std::size_t(i)]) << "command " << befehle << ", back to step " << i;
        }
        // After undoing everything, the incrementally drawn picture must equal a full repaint.
        ASSERT_TRUE(istWieNeuGezeichnet(p));
        // Redo walks forward again, and each step must give the exact fingerprint taken right
        // after its command.
        for (int i = 0; i < n; ++i) {
            p.engine->stelleWiederHer();
            ASSERT_EQ(Fingerabdruck::von(p), nach[std::size_t(i)]) << "command " << befehle << ", forth to step " << i;
        }
        ASSERT_TRUE(istWieNeuGezeichnet(p));
    }
    // More than 100 of the 200 commands must have pushed a step, so that the run exercises undo.
    EXPECT_GT(stapel.count(), 100) << "most commands of the run should change the document";
}

// One run by default, as each costs 40,000 full repaints; ZANTO_SCHRITTE_SAATEN=N runs the
// seeds 1 to N.
std::vector<unsigned> saaten() {
    // When the variable is unset or empty one seed runs; a value toUInt cannot read gives 0, which
    // std::max raises to 1; "5" runs seeds 1 to 5.
    const QByteArray wert = qgetenv("ZANTO_SCHRITTE_SAATEN");
    const unsigned n = wert.isEmpty() ? 1u : std::max(1u, wert.toUInt());
    std::vector<unsigned> alle;
    for (unsigned s = 1; s <= n; ++s)
        alle.push_back(s);
    return alle;
}

// Each seed becomes one instance of the randomized test.
INSTANTIATE_TEST_SUITE_P(Saaten, SchritteZufall, ::testing::ValuesIn(saaten()));

// --- single steps ------------------------------------------------------------------------------

TEST(Schritte, TexteNennenDenSchritt) {
    EngineArbeitsplatz p;
    TBildZustand* q1 = p.setze("q1", 100, 100);
    // Each undo text names the command and the state it acted on.
    EXPECT_EQ(p.engine->gibRueckgaengigText(), QStringLiteral("Zustand q1 erstellen"));
    TBildZustand* q2 = p.setze("q2", 250, 100);
    p.verbinde(q1, q2, "a");
    EXPECT_EQ(p.engine->gibRueckgaengigText(), QStringLiteral("Verbindung von q1 nach q2 erstellen"));
    p.verbinde(q1, q2, "b");
    // A second connection between the same two states adds to the existing one and is named
    // "ergänzen", not "erstellen".
    EXPECT_EQ(p.engine->gibRueckgaengigText(), QStringLiteral("Verbindung von q1 nach q2 ergänzen"));
    p.klicke(q1);
    // The answer is given as the single byte \xe4, and the undo text shows it as ä.
    p.namensAntworten.push_back("q\xe4");
    p.engine->benenneMarkiertenUm();
    EXPECT_EQ(p.engine->gibRueckgaengigText(), QStringLiteral("Zustand q1 in qä umbenennen"));
    p.engine->loescheMarkierten();
    EXPECT_EQ(p.engine->gibRueckgaengigText(), QStringLiteral("Zustand qä löschen"));
    p.engine->macheRueckgaengig();
    // After an undo, the redo text names the step just undone and the undo text moves back to the
    // one before it.
    EXPECT_EQ(p.engine->gibWiederherstellenText(), QStringLiteral("Zustand qä löschen"));
    EXPECT_EQ(p.engine->gibRueckgaengigText(), QStringLiteral("Zustand q1 in qä umbenennen"));
}

// A drag is one step from press to release in every redraw mode; one that ends where it began
// is none.
TEST(Schritte, ZiehenIstEinSchritt) {
    for (int modus : {0, 1, 2}) {
        SCOPED_TRACE(modus);
        EngineArbeitsplatz p;
        p.optionen.setzeNeuzeichnenModus(modus);
        QUndoStack& stapel = p.engine->gibSchritte();
        TBildZustand* q1 = p.setze("q1", 100, 100);
        TBildZustand* q2 = p.setze("q2", 250, 100);
        p.verbinde(q1, q2, "a");
        // Taken after the setup steps, so only the drags below are counted.
        const int schritte = stapel.count();

        p.druecke(100, 100);
        for (int x = 110; x <= 160; x += 10)
            p.bewege(x, 150);
        p.lasseLos(160, 150);
        EXPECT_EQ(stapel.count(), schritte + 1);
        EXPECT_EQ(p.engine->gibRueckgaengigText(), QStringLiteral("Zustand q1 verschieben"));

        // q1 now sits at (160, 150); this drag goes out and comes back to that point.
        p.druecke(160, 150);
        p.bewege(200, 200);
        p.bewege(160, 150);
        p.lasseLos(160, 150);
        EXPECT_EQ(stapel.count(), schritte + 1) << "a drag back to its start";

        // The press at (160, 150) still hits q1, so this is a second drag of q1 right after the
        // first.
        p.klicke(q2); // two drags of the same state in a row stay two steps
        p.druecke(160, 150);
        p.bewege(170, 170);
        p.lasseLos(170, 170);
        EXPECT_EQ(stapel.count(), schritte + 2);

        // The first undo takes back only the second drag, leaving q1 at x 160 and q2 marked again.
        p.engine->macheRueckgaengig();
        EXPECT_EQ(q1->gibX(), 160);
        EXPECT_EQ(p.engine->gibMarkiertenZustand(), q2) << "the mark before the press";
        p.engine->macheRueckgaengig();
        EXPECT_EQ(q1->gibX(), 100);
        EXPECT_EQ(q1->gibY(), 100);
    }
}

// Undo ends a command in progress: a state waiting to be placed is dropped, and a drag stops, so
// that no list of the drag keeps a connection that undo took out.
TEST(Schritte, RueckgaengigBeendetDieLaufendeBedienung) {
    EngineArbeitsplatz p;
    p.optionen.setzeNeuzeichnenModus(1);
    TBildZustand* q1 = p.setze("q1", 100, 100);
    TBildZustand* q2 = p.setze("q2", 250, 100);
    p.verbinde(q1, q2, "a");

    // Enters placement mode for q3 without placing it yet.
    p.engine->erstelleZustand("q3");
    p.engine->macheRueckgaengig(); // the connection
    EXPECT_EQ(p.engine->gibModus(), TZantoEngine::modusNormal);
    // The click after the undo places nothing, showing that placement mode ended.
    p.klicke(300, 250);
    EXPECT_EQ(p.namen(), (std::vector<std::string>{"q1", "q2"}));

    p.engine->stelleWiederHer();
    p.druecke(100, 100); // the drag holds the connection
    p.bewege(120, 120);
    p.engine->macheRueckgaengig(); // the drag so far
    p.engine->macheRueckgaengig(); // the connection, out of the document
    // The rest of the drag runs after its connection has left the document, and must neither move
    // q1 nor draw the connection again.
    p.bewege(130, 130);
    p.lasseLos(130, 130);
    // Pushing a new step discards the redo entry that held the connection.
    p.engine->erstelleZustand("q4"); // a new step drops the connection for good
    p.klicke(300, 250);
    // Drags q2 to check that no redraw brings the removed connection back.
    p.druecke(250, 100);
    p.bewege(200, 200);
    p.lasseLos(200, 200);
    EXPECT_TRUE(p.verbindungen().empty());
    EXPECT_EQ(q1->gibX(), 100);
    // The picture must match a full repaint, so nothing of the dropped connection is left drawn.
    EXPECT_TRUE(istWieNeuGezeichnet(p));
}

// Saving marks the document clean; a step away and back returns to it.
TEST(Schritte, SpeichernMarktDasDokumentSauber) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const std::string datei = ordner.filePath("a.ea").toStdString();
    EngineArbeitsplatz p;
    QUndoStack& stapel = p.engine->gibSchritte();
    EXPECT_TRUE(stapel.isClean());
    // setze leaves q1 marked, so the toggle below acts on q1.
    p.setze("q1", 100, 100);
    EXPECT_FALSE(stapel.isClean());
    ASSERT_TRUE(p.engine->speichere(datei, false));
    // Saving makes the current index the clean one; moving one step away and back returns to it.
    EXPECT_TRUE(stapel.isClean());
    p.engine->wechsleAkzeptiertheit();
    EXPECT_FALSE(stapel.isClean());
    p.engine->macheRueckgaengig();
    EXPECT_TRUE(stapel.isClean());

    EngineArbeitsplatz geladen;
    // A step made before loading, which loading must discard together with the clean state it had.
    geladen.setze("q9", 100, 100);
    ASSERT_TRUE(geladen.engine->lade(datei));
    EXPECT_TRUE(geladen.engine->gibSchritte().isClean());
    EXPECT_EQ(geladen.engine->gibSchritte().count(), 0) << "the steps of the document before are gone";
}

// While the automaton runs, undo and redo do nothing.
TEST(Schritte, WaehrendDesLaufsNichts) {
    EngineArbeitsplatz p;
    TBildZustand* q1 = p.setze("q1", 100, 100);
    p.verbinde(q1, q1, "a");
    p.engine->setzeMarkiertenAlsStart();
    p.engine->wechsleModus();
    // The automaton now runs, so the undo below must be ignored.
    ASSERT_FALSE(p.engine->wirdBearbeitet());
    p.engine->macheRueckgaengig();
    EXPECT_EQ(p.engine->gibStartZustand(), q1);
    // Three steps: placing q1, its loop and setting the start.
    EXPECT_EQ(p.engine->gibSchritte().index(), 3);
    p.engine->wechsleModus();
    // Back in editing, undo takes back setting the start.
    p.engine->macheRueckgaengig();
    EXPECT_EQ(p.engine->gibStartZustand(), nullptr);
}

// A deleted state comes back on the picture the engine draws on now, also when the one it was
// drawn on is gone.
TEST(Schritte, ZurueckAufDasNeueBild) {
    EngineArbeitsplatz p;
    TBildZustand* q1 = p.setze("q1", 100, 100);
    TBildZustand* q2 = p.setze("q2", 250, 100);
    p.verbinde(q1, q2, "a");
    p.verbinde(q2, q1, "b");
    // Deleting q1 removes both connections with it, in one step.
    p.klicke(q1);
    p.engine->loescheMarkierten();
    {
        // A picture that exists only in this block; the engine switches to it and back, and it is
        // freed before the undo.
        auto neues = std::make_unique<TBild>(EngineArbeitsplatz::breite, EngineArbeitsplatz::hoehe);
        p.engine->setzeBild(neues.get());
        p.engine->setzeBild(&p.bild);
    }
    auto anderes = std::make_unique<TBild>(EngineArbeitsplatz::breite, EngineArbeitsplatz::hoehe);
    // The undo below must draw q1 and its connections on `anderes`, not on a picture already
    // freed.
    p.engine->setzeBild(anderes.get());
    p.engine->macheRueckgaengig();
    EXPECT_EQ(p.verbindungen().size(), 2u);
    // Restored as an opposite pair, so the connections are drawn with offset 1 again.
    EXPECT_EQ(p.verbindungen()[0]->gibVersatz(), 1);
    const QImage bild = anderes->gibBild().copy();
    p.engine->zeichneAlles();
    // The restored drawing on the new picture must equal a full repaint of it.
    EXPECT_EQ(anderes->gibBild(), bild);
    EXPECT_TRUE(istSchwarz(bild, 80, 100)) << "q1's circle on the new picture";
    // Points the engine back at p.bild so it no longer uses `anderes` when that is freed at the
    // end of the test.
    p.engine->setzeBild(&p.bild);
}

} // namespace

// Every way of reading a document leaves no step and a clean stack, also when the file switches
// the error state on: undo has nothing to take back from the file.
TEST(Schritte, LadenHinterlaesstKeinenSchritt) {
    const std::string quelle = ZANTO_SOURCE_DIR;
    for (const std::string& datei : {quelle + "/examples/teilbar_durch_3.ea", quelle + "/examples/altes_format.ea",
                                    quelle + "/examples/ampel.ea",
                                    quelle + "/tests/files/data/jflap/gerade_a.jff"}) {
        SCOPED_TRACE(datei);
        EngineArbeitsplatz p;
        // A step made before loading, which loading must remove.
        p.setze("q9", 100, 100);
        ASSERT_TRUE(p.engine->lade(datei));
        EXPECT_EQ(p.engine->gibSchritte().count(), 0);
        EXPECT_TRUE(p.engine->gibSchritte().isClean());
        const std::string gelesen = p.engine->gibDateiInhalt();
        // Undo right after loading must leave the document as read.
        p.engine->macheRueckgaengig();
        EXPECT_EQ(p.engine->gibDateiInhalt(), gelesen) << "undo changed the document read";
    }
    EngineArbeitsplatz p;
    ASSERT_TRUE(p.engine->lade(quelle + "/examples/teilbar_durch_3.ea"));
    // This example switches the error state on, so the loop above also covered a file that does
    // so.
    EXPECT_NE(p.engine->gibFehlerZustand(), nullptr);
}

// A drag that ends where it began leaves the whole stack as it was, what can be redone included.
TEST(Schritte, ZiehenZurueckBehaeltDieWiederholbarenSchritte) {
    EngineArbeitsplatz p;
    TBildZustand* q1 = p.setze("q1", 100, 100);
    p.setze("q2", 250, 100);
    QUndoStack& stapel = p.engine->gibSchritte();
    // Undoing q2's placement leaves one step that can be redone.
    p.engine->macheRueckgaengig(); // q2 placed
    ASSERT_TRUE(stapel.canRedo());
    const int index = stapel.index();

    // A drag of one pixel out and back to its start.
    p.druecke(100, 100);
    p.bewege(101, 100);
    p.bewege(100, 100);
    p.lasseLos(100, 100);
    EXPECT_TRUE(stapel.canRedo());
    EXPECT_EQ(stapel.index(), index);
    // q2's undone step is still on the stack, one above the index.
    EXPECT_EQ(stapel.count(), index + 1);
    p.engine->stelleWiederHer();
    EXPECT_EQ(p.namen(), (std::vector<std::string>{"q1", "q2"}));

    // Undo in the middle of a drag takes back the drag so far.
    p.druecke(100, 100);
    p.bewege(140, 140);
    // Undo during a drag takes back only the drag, moving q1 back to (100, 100), and does not also
    // undo the placement of q2.
    p.engine->macheRueckgaengig();
    EXPECT_EQ(q1->gibX(), 100);
    EXPECT_EQ(q1->gibY(), 100);
    EXPECT_EQ(p.namen(), (std::vector<std::string>{"q1", "q2"}));
}
