// Whole-picture rendering: frame, start arrow from the nearest corner, arrows to the error
// state, attaching to an image and saving the picture.
#include "test_engine_hilfen.h"

#include "platform/mEZantoFehler.h"

#include <QDir>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Fixture that joins the gtest base with EngineArbeitsplatz, so each test reaches engine, bild,
// setze, klicke, breite, hoehe and radius directly on a fresh workspace.
class EngineDarstellung : public ::testing::Test, public EngineArbeitsplatz {};

// The enumerator order matters only for failure messages, where a corner is printed as its int
// value (0 to 3).
enum class Ecke { ObenLinks, ObenRechts, UntenLinks, UntenRechts };

// The right and bottom corners use breite and hoehe themselves, one pixel beyond the last column
// and row, so distances are measured from the picture's true corners.
QPoint eckpunkt(Ecke e) {
    switch (e) {
    case Ecke::ObenLinks:
        return {0, 0};
    case Ecke::ObenRechts:
        return {EngineArbeitsplatz::breite, 0};
    case Ecke::UntenLinks:
        return {0, EngineArbeitsplatz::hoehe};
    case Ecke::UntenRechts:
        return {EngineArbeitsplatz::breite, EngineArbeitsplatz::hoehe};
    }
    // Reached only for a value outside the four enumerators, giving (0, 0).
    return {};
}

// A point `schritt` pixels from the corner on the way to (x, y).
QPoint aufDemWeg(Ecke e, int x, int y, double schritt) {
    QPoint c = eckpunkt(e);
    double dx = x - c.x(), dy = y - c.y();
    // l is the corner-to-target distance, so (x, y) must differ from the corner. Example:
    // ObenLinks to (70, 60) gives l ≈ 92.2, and a step of 20 gives (15.18, 13.02), rounded to (15,
    // 13).
    double l = std::sqrt(dx * dx + dy * dy);
    return {static_cast<int>(std::lround(c.x() + dx / l * schritt)),
            static_cast<int>(std::lround(c.y() + dy / l * schritt))};
}

TEST_F(EngineDarstellung, AnEmptyDocumentIsWhiteWithABlackFrame) {
    setze("q", 100, 100);
    // setze leaves the new state marked, so this deletes it and the document is empty again before
    // the full redraw.
    engine->loescheMarkierten();
    engine->zeichneAlles();
    QImage img = bildKopie();
    // Frame pixels are asserted black one by one, while non-white interior pixels are only
    // counted, so one failure reports the total instead of stopping at the first stray pixel.
    int schwarzInnen = 0;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            // Only the outermost row and column form the frame; everything inside must be white.
            bool rand = x == 0 || y == 0 || x == breite - 1 || y == hoehe - 1;
            if (rand) {
                ASSERT_TRUE(istSchwarz(img, x, y)) << x << "," << y;
            } else if (!istWeiss(img, x, y)) {
                ++schwarzInnen;
            }
        }
    EXPECT_EQ(schwarzInnen, 0);
}

TEST_F(EngineDarstellung, TheStartArrowComesFromTheNearestCornerWithTheTieOrder) {
    struct Fall {
        const char* wo;
        int x, y;
        Ecke ecke;
    };
    // The tie rows pin the order: with all four equal the bottom right wins, top left against top
    // right goes right, and top left against bottom left goes bottom, so ties prefer right and
    // bottom.
    const Fall faelle[] = {
        {"near top left", 70, 60, Ecke::ObenLinks},
        {"near top right", breite - 70, 60, Ecke::ObenRechts},
        {"near bottom left", 70, hoehe - 60, Ecke::UntenLinks},
        {"near bottom right", breite - 70, hoehe - 60, Ecke::UntenRechts},
        {"centre: all four equal", breite / 2, hoehe / 2, Ecke::UntenRechts},
        {"vertical middle, upper half", breite / 2, 80, Ecke::ObenRechts},
        {"vertical middle, lower half", breite / 2, hoehe - 80, Ecke::UntenRechts},
        {"horizontal middle, left half", 100, hoehe / 2, Ecke::UntenLinks},
        {"horizontal middle, right half", breite - 100, hoehe / 2, Ecke::UntenRechts},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        // A new workspace per case keeps earlier start states and arrows out of the picture.
        EngineArbeitsplatz p;
        TBildZustand* s = p.setze("s", f.x, f.y);
        p.engine->setzeMarkiertenAlsStart();
        ASSERT_EQ(p.engine->gibStartZustand(), s);
        p.klicke(10, hoehe / 3); // unmark, so the outline is the plain one
        QImage img = p.bildKopie();
        // For every corner, pixels 20 and 40 px along the line from that corner toward the state
        // must be black only for the expected corner, which proves a single arrow from the right
        // side.
        for (Ecke e : {Ecke::ObenLinks, Ecke::ObenRechts, Ecke::UntenLinks, Ecke::UntenRechts}) {
            bool erwartet = e == f.ecke;
            for (double schritt : {20.0, 40.0}) {
                QPoint q = aufDemWeg(e, f.x, f.y, schritt);
                EXPECT_EQ(schwarzNahe(img, q.x(), q.y(), 1), erwartet)
                    << "corner " << static_cast<int>(e) << " at " << schritt << " px: " << q.x() << ","
                    << q.y();
            }
        }
        // The arrow ends on the rim that faces the corner: the head lies just outside the circle.
        QPoint kopf =
            aufDemWeg(f.ecke, f.x, f.y,
                      std::hypot(f.x - eckpunkt(f.ecke).x(), f.y - eckpunkt(f.ecke).y()) - radius - 6);
        // The probe point lies radius + 6 px short of the centre along the corner line, that is
        // just outside the circle where the head is drawn.
        EXPECT_TRUE(schwarzNahe(img, kopf.x(), kopf.y(), 1));
    }
}

TEST_F(EngineDarstellung, ArrowsToTheErrorStateOnlyWithErrorStateAndOption) {
    // q0 and q1 stand on the error state's row and column: their arrows run straight.
    const int fx = breite - radius - 3, fy = hoehe - radius - 3;
    struct Fall {
        bool fehlerZustand, option, pfeile;
    };
    // The four combinations of error state and option; arrows are expected only when both are on.
    const Fall faelle[] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "error state " << f.fehlerZustand << ", option " << f.option);
        EngineArbeitsplatz p;
        // q0 sits on the error state's row and q1 on its column, so each arrow is horizontal or
        // vertical and one probe pixel on it is enough.
        TBildZustand* q0 = p.setze("q0", 100, fy);
        p.engine->setzeMarkiertenAlsStart(); // the start state gets one too
        p.setze("q1", fx, 80);
        // A click in empty space clears the mark, so outlines are the plain ones.
        p.klicke(200, 40);
        // The option is set before schalteFehlerZustand and the explicit zeichneAlles, so the
        // redraw sees both settings.
        p.optionen.setzeZeichnePfeileZumFehlerZustand(f.option);
        p.engine->schalteFehlerZustand(f.fehlerZustand);
        p.engine->zeichneAlles();
        QImage img = p.bildKopie();
        EXPECT_EQ(istSchwarz(img, 200, fy), f.pfeile); // q0 -> F, left of F
        EXPECT_EQ(istSchwarz(img, fx, 160), f.pfeile); // q1 -> F, above F
        // An arrow head at F's rim, not on the error state itself.
        EXPECT_EQ(schwarzNahe(img, fx - radius - 6, fy - 3, 1), f.pfeile);
        // Every state is drawn: the tops of the circles.
        EXPECT_TRUE(schwarzNahe(img, q0->gibX(), q0->gibY() - radius, 1));
        EXPECT_TRUE(schwarzNahe(img, fx, 80 - radius, 1));
        // The error state's own circle is present only when the error state is switched on,
        // whatever the option says.
        EXPECT_EQ(schwarzNahe(img, fx, fy - radius, 1), f.fehlerZustand);
    }
}

TEST_F(EngineDarstellung, AFullRedrawKeepsMarkAndHighlight) {
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    verbinde(q0, q1, "a");
    klicke(q0);
    engine->setzeMarkiertenAlsStart();
    engine->wechsleModus();
    // After the mode switch q1 ends up marked and q0 highlighted, and the redraw must reproduce
    // both pixel for pixel.
    klicke(q1); // marked; q0 highlighted
    QImage vorher = bildKopie();
    engine->zeichneAlles();
    QImage nachher = bildKopie();
    EXPECT_EQ(zaehleUnterschiede(vorher, nachher), 0);
    // (100, 86) is 14 px above q0's centre, inside the circle, where the highlight fill shows.
    EXPECT_EQ(nachher.pixelColor(100, 86), QColor(Qt::yellow));
    // The marked outline is three pixels wide, the other one pixel.
    auto umrissBreite = [&](int x, int y) {
        int n = 0;
        for (int py = y - radius - 5; py < y - radius + 5; ++py)
            n += istSchwarz(nachher, x, py) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(umrissBreite(250, 100), 3);
    EXPECT_EQ(umrissBreite(100, 100), 1);
}

TEST_F(EngineDarstellung, SetzeBildTwiceOnlyRepaints) {
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    verbinde(q0, q1, "a");
    engine->zeichneAlles();
    QImage vorher = bildKopie();
    TZeichenflaeche& f = bild.gibZeichenflaeche();

    for (int mal = 0; mal < 2; ++mal) {
        // The short line is drawn straight on the canvas without the engine knowing about it, so
        // the image matches vorher again only if setzeBild repaints everything.
        bild.gibZeichenflaeche().linie(200, 250, 206, 250); // damage that only a repaint removes
        engine->setzeBild(&bild);
        // Each call also puts the canvas back to the default font, pen and brush, checked on both
        // passes.
        EXPECT_EQ(f.gibSchriftGroesse(), 10);
        EXPECT_TRUE(f.istSchriftFett());
        EXPECT_EQ(f.gibStiftFarbe(), QColor(Qt::black));
        EXPECT_EQ(f.gibPinselFarbe(), QColor(Qt::white));
        EXPECT_EQ(zaehleUnterschiede(vorher, bildKopie()), 0);
    }
    // Document and mark survive: q1 is still marked from setze, and a click still moves the mark,
    // so the pointer hooks still work.
    EXPECT_EQ(namen(), (std::vector<std::string>{"q0", "q1"}));
    EXPECT_EQ(engine->gibMarkiertenZustand(), q1);
    klicke(q0);
    EXPECT_EQ(engine->gibMarkiertenZustand(), q0);
}

TEST_F(EngineDarstellung, SetzeBildMovesDrawingAndPointerToTheNewImage) {
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    verbinde(q0, q1, "a");
    engine->zeichneAlles();
    QImage alt = bildKopie();

    TBild neu(breite, hoehe);
    // Swapping images moves all three pointer hooks from bild to neu and redraws the document into
    // neu.
    engine->setzeBild(&neu);
    EXPECT_EQ(engine->gibBildControl(), &neu);
    EXPECT_FALSE(bild.beiMausGedrueckt);
    EXPECT_FALSE(bild.beiMausBewegt);
    EXPECT_FALSE(bild.beiMausLosgelassen);
    ASSERT_TRUE(neu.beiMausGedrueckt);
    EXPECT_EQ(zaehleUnterschiede(alt, neu.gibBild()), 0);

    // Drawing goes to the new image only.
    neu.beiMausGedrueckt(&neu, TMausTaste::Rechts, 0, q0->gibX(), q0->gibY());
    neu.beiMausLosgelassen(&neu, TMausTaste::Rechts, 0, q0->gibX(), q0->gibY());
    EXPECT_EQ(engine->gibMarkiertenZustand(), q0);
    engine->schalteFehlerZustand(true);
    // The redraw caused by the error state changes neu only; bild keeps its old contents.
    EXPECT_EQ(zaehleUnterschiede(alt, bildKopie()), 0);
    EXPECT_GT(zaehleUnterschiede(alt, neu.gibBild()), 0);

    // The engine is pointed back at bild before neu, a local, is destroyed at the end of the test.
    engine->setzeBild(&bild); // back, before `neu` goes
}

TEST_F(EngineDarstellung, SpeichereBildWritesThePictureAsABitmap) {
    TBildZustand* q0 = setze("q0", 100, 100);
    TBildZustand* q1 = setze("q1", 250, 100);
    verbinde(q0, q1, "a");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string datei = QDir(dir.path()).filePath("bild.bmp").toStdString();
    engine->speichereBild(datei);
    // A second save to the same path overwrites the file without any message, as the empty message
    // list below confirms.
    engine->speichereBild(datei); // replaced without a question
    QImage geladen(QString::fromStdString(datei), "BMP");
    ASSERT_FALSE(geladen.isNull());
    EXPECT_EQ(geladen.size(), QSize(breite, hoehe));
    // The loaded bitmap is converted to RGB32 so that only the colours are compared with
    // bildKopie, not the pixel format.
    EXPECT_EQ(zaehleUnterschiede(geladen.convertToFormat(QImage::Format_RGB32), bildKopie()), 0);
    EXPECT_TRUE(meldungen.meldungen.empty());

    // The subdirectory "fehlt" is never created, so the save cannot open the file and must throw
    // EZantoFehler.
    const std::string unmoeglich = QDir(dir.path()).filePath("fehlt/bild.bmp").toStdString();
    EXPECT_THROW(engine->speichereBild(unmoeglich), EZantoFehler);
}

} // namespace
