// Drawing by hand in the engine: states made where the user asks, the next free name, the
// connection under the pointer, connections made, edited and deleted without the two-click
// commands, the marked state moved by keys, states that cannot be dropped onto each other, the
// error state placed clear of the states, and the whole automaton as a picture file.
#include "test_engine_hilfen.h"

#include "diagram/mAnordnung.h"
#include "platform/mTextHilfen.h"

#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

double abstand(const TBildZustand* a, const TBildZustand* b) {
    return std::hypot(double(a->gibX()) - b->gibX(), double(a->gibY()) - b->gibY());
}

bool ueberlappenSich(EngineArbeitsplatz& p) {
    const std::vector<TBildZustand*> alle = p.zustaende();
    for (std::size_t i = 0; i < alle.size(); ++i)
        for (std::size_t j = i + 1; j < alle.size(); ++j)
            if (abstand(alle[i], alle[j]) < alle[i]->gibRadius() + alle[j]->gibRadius())
                return true;
    return false;
}

} // namespace

TEST(Gesten, NeueZustaendeNehmenDenNaechstenFreienNamenUndEinenFreienPlatz) {
    EngineArbeitsplatz p;
    QUndoStack& stapel = p.engine->gibSchritte();
    TBildZustand* q0 = p.engine->erstelleZustandBei("", 100, 100);
    ASSERT_NE(q0, nullptr);
    EXPECT_EQ(q0->gibZustand()->gibName(), "q0");
    EXPECT_EQ(QPoint(q0->gibX(), q0->gibY()), QPoint(100, 100));
    EXPECT_EQ(p.engine->gibMarkiertenZustand(), q0);
    EXPECT_EQ(p.markierungen.back(), "q0");
    EXPECT_EQ(stapel.count(), 1);
    EXPECT_TRUE(p.meldungen.meldungen.empty()) << "no hint";

    // A name of the user's; then the gap it leaves is not filled by the free name.
    ASSERT_NE(p.engine->erstelleZustandBei("q2", 200, 100), nullptr);
    TBildZustand* q1 = p.engine->erstelleZustandBei("", 110, 105);
    ASSERT_NE(q1, nullptr);
    EXPECT_EQ(q1->gibZustand()->gibName(), "q1");
    EXPECT_EQ(p.engine->gibFreienNamen(), "q3");
    // Asked for on top of q0, it goes to the nearest place where the circles do not overlap.
    EXPECT_GE(abstand(q0, q1), 40.0);
    EXPECT_LE(abstand(q0, q1), 43.0);
    EXPECT_FALSE(ueberlappenSich(p));

    // A name that is taken is refused as the create command refuses it.
    EXPECT_EQ(p.engine->erstelleZustandBei("q0", 300, 200), nullptr);
    EXPECT_EQ(p.meldungen.letzte(), "Ein Zustand mit diesem Namen ist bereits vorhanden.");
    EXPECT_EQ(stapel.count(), 3);

    // One step each: undo takes q1 away again.
    p.engine->macheRueckgaengig();
    EXPECT_EQ(p.namen(), (std::vector<std::string>{"q0", "q2"}));
}

TEST(Gesten, RasterplatzIstDieErsteFreieZelle) {
    EngineArbeitsplatz p;
    EXPECT_EQ(p.engine->gibFreienRasterplatz(400), (TPunkt{60, 60}));
    p.setze("a", 60, 60);
    p.setze("b", 175, 60);
    EXPECT_EQ(p.engine->gibFreienRasterplatz(400), (TPunkt{260, 60}));
    p.setze("c", 260, 60);
    // Three cells to a row of 400 pixels.
    EXPECT_EQ(p.engine->gibFreienRasterplatz(400), (TPunkt{60, 160}));
}

TEST(Gesten, VerbindungUnterDemZeiger) {
    EngineArbeitsplatz p;
    TBildZustand* a = p.setze("a", 60, 150);
    TBildZustand* b = p.setze("b", 300, 150);
    p.verbinde(a, b, "lang-genug");
    p.verbinde(b, b, "x");
    TBildPfad* gerade = p.verbindung(a, b);
    TBildPfad* schleife = p.verbindung(b, b);
    ASSERT_NE(gerade, nullptr);
    ASSERT_NE(schleife, nullptr);
    const TGerade g = gerade->gibGerade();
    EXPECT_EQ(p.engine->findeVerbindungBei(g.textMitte.x, g.textMitte.y), gerade);
    EXPECT_EQ(p.engine->findeVerbindungBei(100, 152), gerade) << "on the line";
    EXPECT_EQ(p.engine->findeVerbindungBei(100, 160), nullptr) << "beside it";
    const TSchleife s = schleife->gibSchleife();
    EXPECT_EQ(p.engine->findeVerbindungBei(s.textPunkt.x + 2, s.textPunkt.y), schleife);
    EXPECT_EQ(p.engine->findeVerbindungBei(b->gibX(), b->gibY()), nullptr) << "inside the state";
    EXPECT_EQ(p.engine->findeVerbindungBei(200, 250), nullptr);
}

TEST(Gesten, VerbindungZiehenBearbeitenLoeschenJeEinSchritt) {
    EngineArbeitsplatz p;
    TBildZustand* a = p.setze("a", 60, 150);
    TBildZustand* b = p.setze("b", 300, 150);
    QUndoStack& stapel = p.engine->gibSchritte();
    const int vorher = stapel.count();

    p.verbindungsAntworten.push_back({"0", "x"});
    p.engine->erstelleVerbindung(a, b);
    ASSERT_NE(p.verbindung(a, b), nullptr);
    EXPECT_EQ(p.engine->gibMarkiertenZustand(), b);
    EXPECT_TRUE(p.verbindungsFragen.back().mitAusgabe);
    p.verbindungsAntworten.push_back({"1", ""});
    p.engine->erstelleVerbindung(b, b);
    ASSERT_NE(p.verbindung(b, b), nullptr);
    EXPECT_TRUE(p.engine->hatEingabe(a, "0"));
    EXPECT_FALSE(p.engine->hatEingabe(a, "1"));
    EXPECT_TRUE(p.engine->hatEingabe(b, "1"));
    EXPECT_EQ(stapel.count(), vorher + 2);

    // A cancelled dialog changes nothing; nothing leads from or to the error state.
    p.verbindungsAntworten.push_back({});
    p.engine->erstelleVerbindung(b, a);
    p.engine->schalteFehlerZustand(true);
    p.engine->erstelleVerbindung(a, p.engine->gibFehlerZustand());
    EXPECT_EQ(p.verbindung(b, a), nullptr);
    EXPECT_EQ(stapel.count(), vorher + 3);

    p.verbindungsAntworten.push_back({"2", "y"});
    p.engine->bearbeiteVerbindung(p.verbindung(a, b));
    EXPECT_EQ(p.verbindung(a, b)->gibVerbindungen(), (TStringArray{{"2", "y"}}));
    EXPECT_EQ(stapel.count(), vorher + 4);
    p.engine->loescheVerbindung(p.verbindung(a, b));
    EXPECT_EQ(p.verbindung(a, b), nullptr);
    EXPECT_EQ(stapel.count(), vorher + 5);
    p.engine->macheRueckgaengig();
    ASSERT_NE(p.verbindung(a, b), nullptr);
    EXPECT_EQ(p.verbindung(a, b)->gibVerbindungen(), (TStringArray{{"2", "y"}}));
}

TEST(Gesten, PfeiltastenVerschiebenInEinemSchritt) {
    EngineArbeitsplatz p;
    TBildZustand* a = p.setze("a", 60, 60);
    TBildZustand* b = p.setze("b", 200, 60);
    QUndoStack& stapel = p.engine->gibSchritte();
    const int vorher = stapel.count();
    p.engine->verschiebeMarkierten(10, 0);
    p.engine->verschiebeMarkierten(10, 0);
    p.engine->verschiebeMarkierten(0, -1);
    EXPECT_EQ(QPoint(b->gibX(), b->gibY()), QPoint(220, 59));
    EXPECT_EQ(stapel.count(), vorher + 1);
    // Another state: another step. Never beyond the top and left edges.
    p.klicke(a);
    p.engine->verschiebeMarkierten(-100, -100);
    EXPECT_EQ(QPoint(a->gibX(), a->gibY()), QPoint(1, 1));
    EXPECT_EQ(stapel.count(), vorher + 2);
    p.engine->macheRueckgaengig();
    p.engine->macheRueckgaengig();
    EXPECT_EQ(QPoint(a->gibX(), a->gibY()), QPoint(60, 60));
    EXPECT_EQ(QPoint(b->gibX(), b->gibY()), QPoint(200, 60));
}

TEST(Gesten, KeinZustandBleibtAufEinemAnderenLiegen) {
    EngineArbeitsplatz p;
    TBildZustand* a = p.setze("a", 100, 100);
    TBildZustand* b = p.setze("b", 250, 100);
    QUndoStack& stapel = p.engine->gibSchritte();
    const int vorher = stapel.count();
    p.druecke(250, 100);
    p.bewege(180, 110);
    p.bewege(110, 105);
    p.lasseLos(110, 105);
    EXPECT_FALSE(ueberlappenSich(p));
    EXPECT_GE(abstand(a, b), 40.0);
    EXPECT_LE(abstand(a, b), 43.0);
    EXPECT_EQ(stapel.count(), vorher + 1) << "the drag and its correction are one step";
    p.engine->macheRueckgaengig();
    EXPECT_EQ(QPoint(b->gibX(), b->gibY()), QPoint(250, 100));

    // A click on a state that lay on another before (placed there) moves neither.
    TBildZustand* c = p.setze("c", 110, 100);
    p.klicke(125, 100);
    EXPECT_EQ(p.engine->gibMarkiertenZustand(), c);
    EXPECT_EQ(QPoint(c->gibX(), c->gibY()), QPoint(110, 100));
    EXPECT_EQ(QPoint(a->gibX(), a->gibY()), QPoint(100, 100));
}

TEST(Gesten, FehlerzustandDecktKeinenZustand) {
    EngineArbeitsplatz p;
    const int r = EngineArbeitsplatz::radius;
    // Right where the error state would go.
    TBildZustand* ecke = p.setze("ecke", EngineArbeitsplatz::breite - r - 3, EngineArbeitsplatz::hoehe - r - 3);
    p.engine->schalteFehlerZustand(true);
    const TBildZustand* f = p.engine->gibFehlerZustand();
    ASSERT_NE(f, nullptr);
    EXPECT_GE(abstand(f, ecke), 2.0 * r + 3);
    EXPECT_LE(abstand(f, ecke), 2.0 * r + 6);
    EXPECT_LE(f->gibX(), EngineArbeitsplatz::breite - r - 3);
    EXPECT_LE(f->gibY(), EngineArbeitsplatz::hoehe - r - 3);
    // With the corner free it goes into the corner as always.
    p.engine->schalteFehlerZustand(false);
    p.klicke(ecke);
    p.engine->loescheMarkierten();
    p.engine->schalteFehlerZustand(true);
    EXPECT_EQ(QPoint(p.engine->gibFehlerZustand()->gibX(), p.engine->gibFehlerZustand()->gibY()),
              QPoint(EngineArbeitsplatz::breite - r - 3, EngineArbeitsplatz::hoehe - r - 3));
}

// The whole automaton goes into the file, without the mark and the current state's colour, and
// the document and its picture are left as they were.
TEST(Gesten, GanzesBildOhneMarkierung) {
    EngineArbeitsplatz p;
    TBildZustand* a = p.setze("a", 60, 60);
    TBildZustand* b = p.setze("b", 330, 250);
    p.verbinde(a, b, "0");
    p.engine->schalteFehlerZustand(false);
    p.klicke(a);
    p.engine->setzeMarkiertenAlsStart();
    ASSERT_TRUE(p.engine->starteSimulation());
    ASSERT_NE(p.engine->gibAktuellenBildZustand(), nullptr);
    p.klicke(b);
    p.engine->zeichneAlles();
    const QImage vorher = p.bildKopie();
    const std::string dokument = p.engine->gibDateiInhalt();

    QTemporaryDir ordner;
    const std::string mitMarken = qStringZuPfad(ordner.filePath("mit.bmp"));
    const QPoint versatz = p.engine->speichereGanzesBild(mitMarken);
    EXPECT_EQ(p.bildKopie(), vorher);
    EXPECT_EQ(p.engine->gibDateiInhalt(), dokument);
    EXPECT_TRUE(b->istMarkiert());
    EXPECT_TRUE(a->istAktiv());

    // The same document without mark and run gives the same file.
    p.engine->wechsleModus();
    p.engine->markiereZustand(nullptr);
    const std::string ohneMarken = qStringZuPfad(ordner.filePath("ohne.bmp"));
    EXPECT_EQ(p.engine->speichereGanzesBild(ohneMarken), versatz);
    QImage mit(QString::fromStdString(mitMarken));
    QImage ohne(QString::fromStdString(ohneMarken));
    ASSERT_FALSE(mit.isNull());
    EXPECT_EQ(mit, ohne);
    // A margin of 10 pixels around the drawing: a's circle begins 10 pixels from the left.
    EXPECT_EQ(versatz.x() + a->gibX() - a->gibRadius() - 1, 10);
    EXPECT_EQ(mit.pixel(versatz.x() + a->gibX() - a->gibRadius(), versatz.y() + a->gibY()), qRgb(0, 0, 0));
    EXPECT_EQ(mit.pixel(versatz.x() + a->gibX(), versatz.y() + a->gibY() - 10), qRgb(255, 255, 255))
        << "no yellow";
}

// "Anordnen": left to right from the start state, no circles on each other, one step.
TEST(Gesten, AnordnenLegtVonLinksNachRechts) {
    EngineArbeitsplatz p;
    TBildZustand* c = p.setze("c", 60, 60);
    TBildZustand* a = p.setze("a", 300, 250);
    TBildZustand* b = p.setze("b", 70, 240);
    p.verbinde(a, b, "0");
    p.verbinde(b, c, "1");
    p.verbinde(c, c, "0");
    p.verbinde(c, a, "1");
    p.klicke(a);
    p.engine->setzeMarkiertenAlsStart();
    p.engine->schalteFehlerZustand(true);
    const TBildZustand* f = p.engine->gibFehlerZustand();
    const QPoint fehlerVorher(f->gibX(), f->gibY());
    QUndoStack& stapel = p.engine->gibSchritte();
    const int vorher = stapel.count();

    p.engine->ordneAn();
    EXPECT_EQ(stapel.count(), vorher + 1);
    EXPECT_EQ(p.engine->gibRueckgaengigText(), QStringLiteral("Anordnen"));
    EXPECT_LT(a->gibX(), b->gibX());
    EXPECT_LT(b->gibX(), c->gibX());
    EXPECT_EQ(a->gibX() - a->gibRadius(), 40) << "the margin on the left";
    EXPECT_EQ(QPoint(f->gibX(), f->gibY()), fehlerVorher) << "the error state stays where it is";
    for (const TBildZustand* x : {a, b, c}) {
        for (const TBildZustand* y : {a, b, c}) {
            if (x != y) {
                EXPECT_GE(abstand(x, y), 2.0 * x->gibRadius());
            }
        }
    }
    // Laid out once more, nothing moves: no step.
    p.engine->ordneAn();
    EXPECT_EQ(stapel.count(), vorher + 1);
    p.engine->macheRueckgaengig();
    EXPECT_EQ(QPoint(a->gibX(), a->gibY()), QPoint(300, 250));
    EXPECT_EQ(QPoint(c->gibX(), c->gibY()), QPoint(60, 60));
}

// Large automata are laid out in a few seconds, not hours: a ring of states, each with a loop,
// a connection to the next and one 40 states on (long cycles, the hardest kind for dot). A bounded
// dot search keeps the start state on the left edge; neato's spring model, for the largest,
// is turned so that the start state lies straight left of the centre; the largest go on a grid
// from the start state on. No circles overlap, and every circle keeps the margin.
TEST(Gesten, AnordnenGrosserAutomatenEndetOhneUeberlappung) {
    struct Fall {
        std::size_t zustaende;
        TAnordnungsVerfahren verfahren;
    };
    for (const Fall& fall : {Fall{30, TAnordnungsVerfahren::dot}, Fall{150, TAnordnungsVerfahren::dotBegrenzt},
                             Fall{400, TAnordnungsVerfahren::neato}, Fall{2000, TAnordnungsVerfahren::raster}}) {
        SCOPED_TRACE(fall.zustaende);
        TAnordnungsAufgabe aufgabe;
        const std::size_t n = fall.zustaende;
        for (std::size_t i = 0; i < n; ++i) {
            aufgabe.namen.push_back(std::string("q").append(std::to_string(i)));
            aufgabe.kanten.push_back({i, i, "a"});
            aufgabe.kanten.push_back({i, (i + 1) % n, "b"});
            aufgabe.kanten.push_back({i, (i + 40) % n, "c"});
        }
        aufgabe.start = 7;
        ASSERT_EQ(waehleVerfahren(aufgabe), fall.verfahren);

        const std::vector<TPunkt> orte = ordneAn(aufgabe);
        ASSERT_EQ(orte.size(), n);
        int links = orte[0].x, oben = orte[0].y;
        double mitteX = 0, mitteY = 0;
        for (const TPunkt& p : orte) {
            links = std::min(links, p.x);
            oben = std::min(oben, p.y);
            mitteX += double(p.x) / double(n);
            mitteY += double(p.y) / double(n);
        }
        EXPECT_GE(links - aufgabe.radius, aufgabe.rand);
        EXPECT_GE(oben - aufgabe.radius, aufgabe.rand);
        if (fall.verfahren != TAnordnungsVerfahren::raster) {
            for (std::size_t i = 0; i < n; ++i) {
                for (std::size_t j = i + 1; j < n; ++j) {
                    ASSERT_GE(std::hypot(orte[i].x - orte[j].x, orte[i].y - orte[j].y), 2.0 * aufgabe.radius - 2.0)
                        << i << " und " << j;
                }
            }
        }
        const TPunkt start = orte[7];
        if (fall.verfahren == TAnordnungsVerfahren::raster) {
            // In the first column from the top, the walk's order: the start state, then the
            // three it leads to; every place of the grid holds one state.
            EXPECT_EQ(QPoint(start.x, start.y), QPoint(links, oben));
            EXPECT_EQ(QPoint(orte[8].x, orte[8].y), QPoint(links, oben + 4 * aufgabe.radius));
            EXPECT_EQ(QPoint(orte[47].x, orte[47].y), QPoint(links, oben + 8 * aufgabe.radius));
            std::set<std::pair<int, int>> plaetze;
            for (const TPunkt& p : orte) plaetze.insert({p.x, p.y});
            EXPECT_EQ(plaetze.size(), n);
        } else if (fall.verfahren == TAnordnungsVerfahren::neato) {
            EXPECT_LT(start.x, mitteX - 4 * aufgabe.radius);
            EXPECT_NEAR(start.y, mitteY, 1.0);
        } else {
            EXPECT_EQ(start.x, links) << "the start state on the left edge";
            EXPECT_EQ(start.x - aufgabe.radius, aufgabe.rand);
        }
    }
}

// Loops point to the nearest edge of the picture: the traffic light's start state "Rot" lies on
// the left edge, lower than it is far from it, and its loop "w | rot" points left. Laid out,
// the whole drawing lies inside the picture, nothing left of or above it.
TEST(Gesten, AnordnenLaesstSchleifenAmRandImBild) {
    EngineArbeitsplatz p;
    ASSERT_TRUE(p.engine->lade(ZANTO_SOURCE_DIR "/examples/ampel.ea"));
    std::vector<QPoint> vorher;
    for (const TBildZustand* z : p.zustaende()) vorher.push_back({z->gibX(), z->gibY()});

    p.engine->ordneAn();
    const QRect grenzen = p.engine->gibZeichnungsGrenzen(false);
    EXPECT_GE(grenzen.left(), 10) << grenzen.left();
    EXPECT_GE(grenzen.top(), 10) << grenzen.top();
    const TBildZustand* start = p.engine->gibStartZustand();
    for (const TBildZustand* z : p.zustaende()) EXPECT_LE(start->gibX(), z->gibX());
    // Undone, every state is back where it was.
    p.engine->macheRueckgaengig();
    for (std::size_t i = 0; i < vorher.size(); ++i)
        EXPECT_EQ(QPoint(p.zustaende()[i]->gibX(), p.zustaende()[i]->gibY()), vorher[i]);
}
