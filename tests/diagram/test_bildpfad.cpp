// Drawn connections: their geometry in numbers, what they leave on the picture, erasing, and
// the rules for adding, changing and removing label entries.
#include "automaton/mTZustand.h"
#include "diagram/mPfadGeometrie.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "platform/mTBild.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <numbers>
#include <ostream>

// Lets gtest print a point as "(x, y)" in failure messages, so a wrong corner or end shows its
// coordinates.
void PrintTo(const TPunkt& p, std::ostream* aus) {
    *aus << "(" << p.x << ", " << p.y << ")";
}

// Lets gtest print an entry with its input and output quoted, so an empty text still shows as "".
void PrintTo(const TVerbindungsDaten& d, std::ostream* aus) {
    *aus << "(\"" << d.eingabe << "\", \"" << d.ausgabe << "\")";
}

namespace {

constexpr double pi = std::numbers::pi;
// qRgb sets full alpha, matching what QImage::pixel returns for opaque pixels, so these values
// compare directly with read-back pixels.
const QRgb weiss = qRgb(255, 255, 255);
const QRgb schwarz = qRgb(0, 0, 0);

// Counts the pixels of exactly one colour in a rectangle, which must lie inside the image; right()
// and bottom() of a QRect are inclusive (left + width - 1), hence the <= in both loops.
int zaehle(const QImage& bild, QRgb farbe, const QRect& bereich) {
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (bild.pixel(x, y) == farbe)
                ++n;
    return n;
}

// --- numbers ----------------------------------------------------------------------------------

struct WinkelFall {
    // Start and end of a direction in screen coordinates, and the angle expected for it.
    int x1, y1, x2, y2;
    double winkel;
};

// Screen y grows downward, so a smaller end y means "up": (0,0)->(0,-10) gives pi/2 and
// (0,0)->(10,10) gives 7pi/4; (3,8)->(1,9) runs left and slightly down, hence pi + atan(1/2).
// Coinciding points give pi/2, and every result lies in [0, 2pi).
TEST(BildPfadGeometrie, AnglesAreCountedCounterClockwiseOnTheScreen) {
    const WinkelFall faelle[] = {
        {0, 0, 10, 0, 0.0},
        {0, 0, 0, -10, pi / 2},
        {0, 0, -10, 0, pi},
        {0, 0, 0, 10, 3 * pi / 2},
        {0, 0, 10, 10, 7 * pi / 4},
        {0, 0, 0, 0, pi / 2},
        {5, 5, 5, 5, pi / 2},
        {0, 0, 10, -10, pi / 4},
        {0, 0, -10, -10, 3 * pi / 4},
        {0, 0, -10, 10, 5 * pi / 4},
        {0, 0, 10, 1, 2 * pi - std::atan(0.1)},
        {100, 150, 200, 150, 0.0},
        {200, 150, 100, 150, pi},
        {3, 8, 1, 9, pi + std::atan(0.5)},
    };
    for (const WinkelFall& f : faelle) {
        // berechneWinkel is static, so no connection or picture is needed to test it.
        const double w = TBildPfad::berechneWinkel(f.x1, f.y1, f.x2, f.y2);
        EXPECT_DOUBLE_EQ(w, f.winkel) << f.x1 << "," << f.y1 << " -> " << f.x2 << "," << f.y2;
        EXPECT_GE(w, 0.0);
        EXPECT_LT(w, 2 * pi);
    }
}

// Halves go to the even neighbour in both signs (2.5 -> 2, -94.5 -> -94, 7.5 -> 8); anything off
// the half rounds normally, and a tiny negative value gives 0.
TEST(BildPfadGeometrie, RoundingSendsAHalfToTheEvenNeighbour) {
    const std::pair<double, int> faelle[] = {{0.5, 0},    {1.5, 2},     {2.5, 2},      {-0.5, 0},
                                             {-1.5, -2},  {-94.5, -94}, {7.5, 8},      {2.4999, 2},
                                             {2.5001, 3}, {-2.6, -3},   {-1.7e-14, 0}, {3.0, 3}};
    for (auto [wert, gerundet] : faelle)
        EXPECT_EQ(rundeGerade(wert), gerundet) << wert;
}

struct PfeilFall {
    int x1, y1, x2, y2;
    TPunkt links, rechts;
};

// The expected points fit head lines at the line's angle plus and minus 150 degrees: for
// (0,0)->(30,30), angle 315, the left end is 30 + 15 cos 105 = 26.1 and 30 - 15 sin 105 = 15.5,
// giving (26, 16), and the right end mirrors it as (16, 26).
TEST(BildPfadGeometrie, ArrowHeadsAreFifteenPixelsLongAndOpenThirtyDegrees) {
    const PfeilFall faelle[] = {
        // 15 cos 150 = -12.99; 15 sin 150 is 7.5 on paper but a hair less in double precision,
        // so it rounds to 7.
        {100, 150, 180, 150, {167, 143}, {167, 157}},
        {180, 150, 100, 150, {113, 157}, {113, 143}},
        {50, 100, 50, 20, {43, 33}, {57, 33}},
        {0, 0, 30, 30, {26, 16}, {16, 26}},
    };
    for (const PfeilFall& f : faelle) {
        const TPfeilSpitze s = berechnePfeilSpitze(f.x1, f.y1, f.x2, f.y2);
        EXPECT_EQ(s.links, f.links) << f.x2 << "," << f.y2;
        EXPECT_EQ(s.rechts, f.rechts) << f.x2 << "," << f.y2;
    }
}

// A connection between two state centres, its shift, and the expected rim ends and label centre.
struct GeradenFall {
    const char* name;
    TPunkt von, nach;
    int versatz;
    TPunkt anfang, ende, textMitte;
};

TEST(BildPfadGeometrie, StraightConnectionsRunFromRimToRimAndTurnAsideForOppositePairs) {
    const GeradenFall faelle[] = {
        {"leftToRight", {100, 150}, {200, 150}, 0, {120, 150}, {180, 150}, {150, 150}},
        {"rightToLeft", {200, 150}, {100, 150}, 0, {180, 150}, {120, 150}, {150, 150}},
        // 20 cos 17 = 19.13, 20 sin 17 = 5.85: below the line, label 7/12 along (62 * 7/12 = 36.2).
        {"leftToRightShifted", {100, 150}, {200, 150}, 1, {119, 156}, {181, 156}, {155, 156}},
        // The opposite connection on the other side, its label 7/12 along its own way.
        {"rightToLeftShifted", {200, 150}, {100, 150}, 1, {181, 144}, {119, 144}, {145, 144}},
        {"down", {100, 50}, {100, 250}, 0, {100, 70}, {100, 230}, {100, 150}},
        // L = 81 + 81/6 = 94.5: the label centre is 69 + R(94.5) = 69 + 94 below.
        {"downShifted", {100, 50}, {100, 250}, 1, {94, 69}, {94, 231}, {94, 163}},
        {"diagonal", {100, 100}, {200, 200}, 0, {114, 114}, {186, 186}, {150, 150}},
        {"twiceShifted", {100, 150}, {200, 150}, 2, {117, 161}, {183, 161}, {150, 161}},
    };
    for (const GeradenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh 300 x 300 picture per case keeps earlier cases' drawing out of it.
        TBild bild(300, 300);
        TZustand a("A");
        TZustand b("B");
        TBildZustand von(f.von.x, f.von.y, &a, &bild.gibZeichenflaeche(), 20);
        TBildZustand nach(f.nach.x, f.nach.y, &b, &bild.gibZeichenflaeche(), 20);
        // One entry "a" with no output; the geometry is asked for after the shift is set, since
        // gibGerade follows the current shift.
        TBildPfad pfad(&von, &nach, "a", "", &bild);
        pfad.setzeVersatz(f.versatz);
        const TGerade g = pfad.gibGerade();
        EXPECT_EQ(g.anfang, f.anfang);
        EXPECT_EQ(g.ende, f.ende);
        EXPECT_EQ(g.textMitte, f.textMitte);
    }
}

// Shift 1 puts the label 7/12 of the 62-pixel rim-to-rim length along (36.17); without a shift it
// sits halfway along the 60 pixels from 120 to 180.
TEST(BildPfadGeometrie, TheShiftedLabelSitsSevenTwelfthsAlong) {
    const TGerade g = berechneGerade({100, 150}, 20, {200, 150}, 20, 1);
    EXPECT_DOUBLE_EQ(g.textAbstand, 62.0 * 7.0 / 12.0);
    const TGerade ohne = berechneGerade({100, 150}, 20, {200, 150}, 20, 0);
    EXPECT_DOUBLE_EQ(ohne.textAbstand, 30.0);
}

// Picture size, state centre and the direction a loop is expected to take there.
struct SchleifenFall {
    const char* name;
    int breite, hoehe;
    TPunkt mitte;
    TSchleifenRichtung richtung;
};

// Ties are decided as the cases show: top beats left (50,50) and right (370,30), bottom beats top
// on a wide picture, right beats left on a tall one, and at the centre of a square, where all four
// distances are 200, bottom wins.
TEST(BildPfadGeometrie, ALoopPointsTowardTheNearestEdgeWithTheTieRules) {
    using R = TSchleifenRichtung;
    const SchleifenFall faelle[] = {
        {"upperLeftNearerTheTop", 400, 400, {60, 40}, R::Oben},
        {"upperLeftEqual", 400, 400, {50, 50}, R::Oben},
        {"upperLeftNearerTheLeft", 400, 400, {40, 60}, R::Links},
        {"centreOfASquare", 400, 400, {200, 200}, R::Unten},
        {"centreOfATallPicture", 400, 600, {200, 300}, R::Rechts},
        {"centreOfAWidePicture", 600, 400, {300, 200}, R::Unten},
        {"lowerRightNearerTheBottom", 400, 400, {350, 380}, R::Unten},
        {"lowerRightNearerTheRight", 400, 400, {380, 350}, R::Rechts},
        {"upperRightEqual", 400, 400, {370, 30}, R::Oben},
        {"lowerLeftNearerTheLeft", 400, 400, {10, 300}, R::Links},
        {"middleOfTheLeftEdge", 400, 300, {30, 150}, R::Links},
    };
    for (const SchleifenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TBild bild(f.breite, f.hoehe);
        TZustand z("q");
        TBildZustand s(f.mitte.x, f.mitte.y, &z, &bild.gibZeichenflaeche(), 20);
        // The same state as both ends makes the connection a loop.
        TBildPfad schleife(&s, &s, "a", "", &bild);
        const TSchleife g = schleife.gibSchleife();
        EXPECT_EQ(g.richtung, f.richtung);
        const double phi[] = {0.0, pi / 2, pi, 3 * pi / 2};
        // Indexing by int(richtung) ties the enumerators' numeric order to this list of angles.
        EXPECT_DOUBLE_EQ(g.phi, phi[int(f.richtung)]);
    }
}

// A loop's centre and every point derived from it, plus the label's top-left corner.
struct SchleifenPunkte {
    const char* name;
    TPunkt mitte;
    TPunkt p1, p2, q1, q2, schaft, textPunkt, textEcke;
};

// With a 20-pixel radius, p1 and p2 lie on the rim 20 degrees either side of the direction, q1 is
// 20 further out from p1 and q2 is 20 back toward the centre from p2, and schaft is one pixel
// beyond p2. For "up" at (100,40): p1 = (100 + 6.84, 40 - 18.79) = (107, 21), q1 = (107, 1), q2 =
// (93, 41).
TEST(BildPfadGeometrie, TheLoopsPointsFollowItsDirection) {
    // On a 400 x 300 picture, radius 20; 20 cos 20 = 18.79, 20 sin 20 = 6.84; label 21 x 15.
    const SchleifenPunkte faelle[] = {
        {"up", {100, 40}, {107, 21}, {93, 21}, {107, 1}, {93, 41}, {93, 20}, {100, 0}, {90, -15}},
        {"right",
         {370, 150},
         {389, 157},
         {389, 143},
         {409, 157},
         {369, 143},
         {390, 143},
         {410, 150},
         {413, 143}},
        {"left", {30, 150}, {11, 143}, {11, 157}, {-9, 143}, {31, 157}, {10, 157}, {-10, 150}, {-34, 143}},
        {"down",
         {200, 270},
         {193, 289},
         {207, 289},
         {193, 309},
         {207, 269},
         {207, 290},
         {200, 310},
         {190, 310}},
    };
    for (const SchleifenPunkte& f : faelle) {
        SCOPED_TRACE(f.name);
        // The picture size passed in is 400 x 300 for every case; coordinates outside it, as in
        // "left" and "down", are kept rather than clamped.
        const TSchleife s = berechneSchleife(f.mitte, 20, 400, 300);
        EXPECT_EQ(s.p1, f.p1);
        EXPECT_EQ(s.p2, f.p2);
        EXPECT_EQ(s.q1, f.q1);
        EXPECT_EQ(s.q2, f.q2);
        EXPECT_EQ(s.schaft, f.schaft);
        EXPECT_EQ(s.textPunkt, f.textPunkt);
        // textPunkt lies two radii from the centre, and the 21 x 15 cell is placed away from the
        // loop: above it for "up" ((100 - 10, 0 - 15) = (90, -15)), below it for "down", and three
        // pixels clear of it sideways, e.g. 410 + 3 = 413 for "right" and -10 - 21 - 3 = -34 for
        // "left".
        EXPECT_EQ(schleifenTextEcke(s, 21, 15), f.textEcke);
    }
}

// --- the label --------------------------------------------------------------------------------

struct BeschriftungsFall {
    // The entries a connection is given and the label text expected from them.
    TStringArray eintraege;
    const char* text;
};

// Entries are joined with ", " and an output follows its input after " | "; an empty output shows
// the input alone, non-ASCII bytes pass through unchanged, an all-empty entry adds nothing and
// still gets its comma.
TEST(BildPfadBeschriftung, EntriesAreJoinedWithCommasAndOutputsFollowABar) {
    const BeschriftungsFall faelle[] = {
        {{{"a", ""}}, "a"},
        {{{"a", ""}, {"b", "1"}}, "a, b | 1"},
        {{{"a", "x"}, {"b", ""}, {"c", "y"}}, "a | x, b, c | y"},
        {{{"\xE4", "\x80"}}, "\xE4 | \x80"},
        {{{"", ""}}, ""},
        {{{"", ""}, {"b", ""}}, ", b"},
    };
    for (const BeschriftungsFall& f : faelle) {
        // No states and no picture are passed: only the entry and label methods are used here, and
        // they work without them.
        TBildPfad pfad(nullptr, nullptr, f.eintraege[0].eingabe, f.eintraege[0].ausgabe, nullptr);
        for (std::size_t i = 1; i < f.eintraege.size(); ++i) {
            pfad.fuegeVerbindungHinzu(f.eintraege[i].eingabe, f.eintraege[i].ausgabe);
        }
        // Every case uses distinct inputs, so all entries are kept, in the order given.
        EXPECT_EQ(pfad.gibVerbindungen(), f.eintraege);
        EXPECT_EQ(pfad.gibBeschriftung(), f.text);
    }
}

// --- pixels -----------------------------------------------------------------------------------

// Two states A (100, 150) and B (200, 150) of radius 20 on a 400 x 300 picture.
class BildPfadTest : public ::testing::Test {
protected:
    // Declared first so it exists before f binds to its canvas, and destroyed after the states,
    // whose destructors erase themselves on that canvas.
    TBild bild{400, 300};
    TZeichenflaeche& f = bild.gibZeichenflaeche();
    TZustand a{"A"};
    TZustand b{"B"};
    // Held by pointer so SetUp can build them on the finished canvas; being declared after bild,
    // they are destroyed before it.
    std::unique_ptr<TBildZustand> von;
    std::unique_ptr<TBildZustand> nach;

    void SetUp() override {
        von = std::make_unique<TBildZustand>(100, 150, &a, &f, 20);
        nach = std::make_unique<TBildZustand>(200, 150, &b, &f, 20);
    }

    // copy() gives a snapshot that later drawing on the picture cannot change.
    QImage bildJetzt() { return bild.gibBild().copy(); }
    QRgb pixel(int x, int y) { return bild.gibBild().pixel(x, y); }

    // Fills the whole picture black and redraws both states with a white brush, so a white label
    // frame stands out against the black ground.
    void fuelleSchwarz() {
        f.setzePinselFarbe(Qt::black);
        f.rechteck(0, 0, 400, 300);
        f.setzePinselFarbe(Qt::white);
        von->zeichne();
        nach->zeichne();
    }
};

// Neither the constructor nor setzeBild draws: the first picture is unchanged, and on the second
// the spot where the label would go stays white.
TEST_F(BildPfadTest, CreationDrawsNothingAndStartsWithOneEntryUnshifted) {
    const QImage vorher = bildJetzt();
    TBildPfad pfad(von.get(), nach.get(), "a", "1", &bild);
    EXPECT_EQ(bildJetzt(), vorher);
    EXPECT_EQ(pfad.gibVerbindungen(), (TStringArray{{"a", "1"}}));
    EXPECT_EQ(pfad.gibVersatz(), 0);
    EXPECT_EQ(pfad.gibVon(), von.get());
    EXPECT_EQ(pfad.gibNach(), nach.get());
    pfad.setzeVersatz(1);
    TBild anderes(400, 300);
    pfad.setzeBild(&anderes);
    EXPECT_EQ(bildJetzt(), vorher);
    EXPECT_EQ(anderes.gibBild().pixel(150, 150), weiss);
}

// The arrow must match the canvas primitives exactly: shaft, then two head lines starting at the
// tip. The tip is black because both head lines start there, while a head line's far end stays
// white, so a line leaves out its last point.
TEST_F(BildPfadTest, TheArrowIsTheLineAndTwoHeadLinesFromTheTip) {
    TBild leer(400, 300);
    TBildPfad pfad(von.get(), nach.get(), "a", "", &leer);
    pfad.zeichnePfeil(100, 150, 180, 150);
    const TPfeilSpitze spitze = berechnePfeilSpitze(100, 150, 180, 150);
    TBild erwartet(400, 300);
    TZeichenflaeche& e = erwartet.gibZeichenflaeche();
    e.linie(100, 150, 180, 150);
    e.linie(180, 150, spitze.links.x, spitze.links.y);
    e.linie(180, 150, spitze.rechts.x, spitze.rechts.y);
    EXPECT_EQ(leer.gibBild(), erwartet.gibBild());
    EXPECT_EQ(leer.gibBild().pixel(180, 150), schwarz);
    EXPECT_EQ(leer.gibBild().pixel(spitze.links.x, spitze.links.y), weiss);
}

// The line runs from A's rim at 120 to B's rim at 180, and the label cell is centred at (150, 150)
// using integer halves of the text size.
TEST_F(BildPfadTest, AStraightConnectionRunsRimToRimWithItsLabelCentredOnAWhiteGround) {
    TBildPfad pfad(von.get(), nach.get(), "a", "", &bild);
    pfad.zeichne();
    const int w = f.textBreite("a");
    const int h = f.textHoehe("a");
    // The line between the right rim of A and the label, and the arrow tip on B's left rim.
    EXPECT_EQ(pixel(125, 150), schwarz);
    // The line is one pixel thick.
    EXPECT_EQ(pixel(125, 149), weiss);
    EXPECT_EQ(pixel(180, 150), schwarz);
    // The label cell at (150 - w div 2, 150 - h div 2), its one-pixel white frame clearing the line.
    const QRect zelle(150 - w / 2, 150 - h / 2, w, h);
    // The pixel just left of the cell belongs to the white frame; one further left, the line shows
    // again.
    EXPECT_EQ(pixel(zelle.left() - 1, 150), weiss);
    EXPECT_EQ(pixel(zelle.left() - 2, 150), schwarz);
    EXPECT_GT(zaehle(bild.gibBild(), schwarz, zelle), 0);

    TBild erwartet(400, 300);
    TZeichenflaeche& e = erwartet.gibZeichenflaeche();
    TBildZustand va(100, 150, &a, &e, 20);
    TBildZustand nb(200, 150, &b, &e, 20);
    // The reference connection gets no picture at construction, so nothing is drawn until
    // zeichnePfeil is called after setzeBild.
    TBildPfad bezug(&va, &nb, "a", "", nullptr);
    bezug.setzeBild(&erwartet);
    bezug.zeichnePfeil(120, 150, 180, 150);
    e.setzeStiftFarbe(Qt::white);
    // The white rectangle one pixel larger than the cell on each side is what interrupts the line
    // under the label.
    e.rechteck(150 - w / 2 - 1, 150 - h / 2 - 1, 150 + w / 2 + 1, 150 + h / 2 + 1);
    e.setzeStiftFarbe(Qt::black);
    e.textAus(zelle.left(), zelle.top(), "a");
    EXPECT_EQ(bild.gibBild(), erwartet.gibBild());
}

// With shift 1, A -> B runs 6 pixels below the centre line, at y 156, as the geometry table gives.
TEST_F(BildPfadTest, WithVersatzOneTheLineRunsBelowForLeftToRight) {
    TBildPfad pfad(von.get(), nach.get(), "a", "", &bild);
    pfad.setzeVersatz(1);
    pfad.zeichne();
    EXPECT_EQ(pixel(130, 156), schwarz);
    EXPECT_EQ(pixel(130, 150), weiss);
    EXPECT_EQ(pixel(181, 156), schwarz);
    // Label centre at (155, 156): its white ground interrupts the line there.
    EXPECT_EQ(pixel(155 - f.textBreite("a") / 2 - 1, 156), weiss);
    // The rectangle spans x 150..161 and y 148..163 around the label centre (155, 156), so black
    // there means the text was drawn.
    EXPECT_GT(zaehle(bild.gibBild(), schwarz, QRect(150, 148, 12, 16)), 0);

    // The opposite connection with the same shift runs above, at y 144, and drawing it leaves the
    // first one's line in place.
    TBildPfad zurueck(nach.get(), von.get(), "b", "", &bild);
    zurueck.setzeVersatz(1);
    zurueck.zeichne();
    EXPECT_EQ(pixel(170, 144), schwarz);
    EXPECT_EQ(pixel(130, 156), schwarz);
}

// On the black ground, the straight label's frame shows as a white column of height h left of the
// cell and a white row of width w above it, with black again two rows above.
TEST_F(BildPfadTest, OnlyStraightLabelsGetAWhiteFrame) {
    fuelleSchwarz();
    TBildPfad gerade(von.get(), nach.get(), "ab", "", &bild);
    gerade.zeichne();
    const int w = f.textBreite("ab");
    const int h = f.textHoehe("ab");
    const QRect zelle(150 - w / 2, 150 - h / 2, w, h);
    EXPECT_EQ(zaehle(bild.gibBild(), weiss, QRect(zelle.left() - 1, zelle.top(), 1, h)), h);
    EXPECT_EQ(zaehle(bild.gibBild(), weiss, QRect(zelle.left(), zelle.top() - 1, w, 1)), w);
    EXPECT_EQ(zaehle(bild.gibBild(), schwarz, QRect(zelle.left(), zelle.top() - 2, w, 1)), w);

    // A loop of A on this picture points left; its label's cell ends 3 pixels before T.
    TBildPfad schleife(von.get(), von.get(), "ab", "", &bild);
    const TSchleife s = schleife.gibSchleife();
    // A at (100,150) on 400 x 300 is 100 from the left edge and 150 from the top, so its loop
    // points left; the checks below depend on that direction.
    ASSERT_EQ(s.richtung, TSchleifenRichtung::Links);
    schleife.zeichne();
    const TPunkt ecke = schleifenTextEcke(s, w, h);
    // No frame for a loop label: the black ground reaches right up to its cell, while the cell
    // itself holds white text.
    EXPECT_EQ(zaehle(bild.gibBild(), schwarz, QRect(ecke.x - 1, ecke.y, 1, h)), h);
    EXPECT_EQ(zaehle(bild.gibBild(), schwarz, QRect(ecke.x, ecke.y - 1, w, 1)), w);
    EXPECT_GT(zaehle(bild.gibBild(), weiss, QRect(ecke.x, ecke.y, w, h)), 0);
}

// With an empty label, no frame is drawn, so the line is black at every column from 121 to 179.
TEST_F(BildPfadTest, AnEmptyLabelGetsNoFrameAndLeavesTheLine) {
    TBildPfad pfad(von.get(), nach.get(), "", "", &bild);
    pfad.zeichne();
    for (int x = 121; x < 180; ++x)
        ASSERT_EQ(pixel(x, 150), schwarz) << x;
    // The rows 140..148 just above the line, where a label would go, stay free of black.
    EXPECT_EQ(zaehle(bild.gibBild(), schwarz, QRect(125, 140, 35, 9)), 0);
}

// Drawing a loop ends by redrawing its source state, so inside A's disc the picture equals that of
// the states alone.
TEST_F(BildPfadTest, TheSourceStateIsDrawnLastOverTheLoop) {
    const QImage nurZustaende = bildJetzt();
    TBild maske(400, 300);
    maske.gibZeichenflaeche().setzePinselFarbe(Qt::red);
    // The mask is A's disc drawn on its own picture; every non-white mask pixel marks a spot
    // inside A.
    maske.gibZeichenflaeche().ellipse(80, 130, 120, 170);
    TBildPfad schleife(von.get(), von.get(), "a", "", &bild);
    schleife.zeichne();
    const QImage& m = maske.gibBild();
    const QImage& b = bild.gibBild();
    int geprueft = 0;
    for (int y = 130; y < 170; ++y)
        for (int x = 80; x < 120; ++x) {
            if (m.pixel(x, y) == weiss)
                continue;
            ASSERT_EQ(b.pixel(x, y), nurZustaende.pixel(x, y)) << x << "," << y;
            ++geprueft;
        }
    // The disc has about pi * 20 * 20 = 1257 pixels, so more than 1000 checked shows the mask
    // covered A.
    EXPECT_GT(geprueft, 1000);
    // The loop itself lies left of the state: its far end at Q's column.
    const TSchleife s = schleife.gibSchleife();
    // For the left loop, q1 is its outermost point: black in q1's column on the centre row, white
    // just beyond it.
    EXPECT_EQ(b.pixel(s.q1.x, 150), schwarz);
    EXPECT_EQ(b.pixel(s.q1.x - 1, 150), weiss);
}

// Whether the connection is a loop, and its shift.
struct RadierFall {
    const char* name;
    bool schleife;
    int versatz;
};

// After erasing, drawing again must give exactly the picture of the first drawing, for a straight,
// a shifted and a looping connection.
TEST_F(BildPfadTest, ErasingAndDrawingAgainRestoresEveryPixel) {
    const RadierFall faelle[] = {{"straight", false, 0}, {"shifted", false, 1}, {"loop", true, 0}};
    for (const RadierFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TBildPfad pfad(von.get(), fall.schleife ? von.get() : nach.get(), "a", "1", &bild);
        pfad.setzeVersatz(fall.versatz);
        const QImage ohne = bildJetzt();
        pfad.zeichne();
        const QImage mit = bildJetzt();
        // Guards the comparisons below: drawing must change something.
        ASSERT_NE(mit, ohne);

        pfad.radiere();
        // Erasing leaves pen and font colour black for whatever is drawn next.
        EXPECT_EQ(f.gibStiftFarbe(), QColor(Qt::black));
        EXPECT_EQ(f.gibSchriftFarbe(), QColor(Qt::black));
        const QImage radiert = bildJetzt();
        const QRect nameA(90, 140, 20, 20);
        if (fall.schleife) {
            // The loop is gone; the state stays drawn in black.
            EXPECT_EQ(radiert, ohne);
        } else {
            // Line gone, and the source state drawn in white: no black left inside A.
            EXPECT_EQ(radiert.pixel(130, 150 + 6 * fall.versatz), weiss);
            EXPECT_EQ(zaehle(radiert, schwarz, nameA), 0);
            EXPECT_GT(zaehle(ohne, schwarz, nameA), 0);
        }

        // Drawing again redraws the source state, which erasing left white, so the result is the
        // first drawn picture again.
        pfad.zeichne();
        EXPECT_EQ(bildJetzt(), mit);
        // Returns the picture to the states alone, so the next case's "ohne" starts from the same
        // picture.
        pfad.radiere();
        von->zeichne();
        nach->zeichne();
    }
}

// Positions from a damaged file must neither overflow nor leave traces that erasing misses.
TEST(BildPfadRand, FarOffStatesAndTheirConnectionsEraseCleanly) {
    // Every ordered pair of these places is tried, including a state paired with itself and
    // coordinates at the int limits.
    const TPunkt orte[] = {
        {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {-5000, 100}, {100, 100}};
    for (const TPunkt& p : orte)
        for (const TPunkt& q : orte) {
            SCOPED_TRACE(testing::Message() << p.x << "," << p.y << " -> " << q.x << "," << q.y);
            TBild bild(200, 200);
            TZustand a("A");
            TZustand b("B");
            auto von = std::make_unique<TBildZustand>(p.x, p.y, &a, &bild.gibZeichenflaeche(), 20);
            auto nach = std::make_unique<TBildZustand>(q.x, q.y, &b, &bild.gibZeichenflaeche(), 20);
            TBildPfad gerade(von.get(), nach.get(), "a", "1", &bild);
            TBildPfad schleife(von.get(), von.get(), "b", "", &bild);
            // Both shifts are drawn and erased in turn; the loop is erased before the straight
            // connection.
            for (int versatz : {0, 1}) {
                gerade.setzeVersatz(versatz);
                gerade.zeichne();
                schleife.zeichne();
                schleife.radiere();
                gerade.radiere();
            }
            // The states' destructors erase them, so after this the whole picture must be white
            // again.
            von.reset();
            nach.reset();
            EXPECT_EQ(zaehle(bild.gibBild(), weiss, QRect(0, 0, 200, 200)), 200 * 200);
        }
}

// The label is 40 wide letters, measured once on a spare picture of the same size as the test
// pictures.
TEST(BildPfadRand, ALabelOffThePictureShowsWhatOfItReachesIn) {
    const std::string lang(40, 'W');
    TBild mass(200, 300);
    const int w = mass.gibZeichenflaeche().textBreite(lang);
    const int h = mass.gibZeichenflaeche().textHoehe(lang);
    TZustand a("A");
    TZustand b("B");
    // A vertical connection left of the picture, so far that only the label's right end is
    // inside; far off, nothing of it shows.
    for (const int x : {-(w / 2) + 5, -(w / 2) + 30, -5000}) {
        SCOPED_TRACE(x);
        TBild bild(200, 300);
        // These states get no canvas, so they draw nothing; only the connection's output reaches
        // the picture.
        TBildZustand von(x, 40, &a, nullptr, 20);
        TBildZustand nach(x, 260, &b, nullptr, 20);
        TBildPfad pfad(&von, &nach, lang, "", &bild);
        // The expected picture holds only the text: the vertical line lies off the picture, and
        // the white frame is white on white.
        pfad.zeichneOhneQuelle();

        TBild erwartet(200, 300);
        const TPunkt m = pfad.gibGerade().textMitte;
        erwartet.gibZeichenflaeche().textAus(m.x - w / 2, m.y - h / 2, lang);
        EXPECT_EQ(bild.gibBild(), erwartet.gibBild());
        // At x = -(w / 2) + 5 the label's right end reaches 5 columns into the picture; at -5000
        // nothing of it does.
        EXPECT_EQ(zaehle(bild.gibBild(), schwarz, QRect(0, 0, 200, 300)) > 0, x != -5000);
    }
}

// --- entries ----------------------------------------------------------------------------------

TEST_F(BildPfadTest, AddingANewInputAppendsAndRedrawsAKnownInputChangesNothing) {
    TBildPfad pfad(von.get(), nach.get(), "a", "x", &bild);
    pfad.zeichne();
    const QImage vorher = bildJetzt();

    const TVerbindungsDaten schonDa[] = {{"a", "x"}, {"a", "y"}, {"a", ""}};
    for (const TVerbindungsDaten& d : schonDa) {
        pfad.fuegeVerbindungHinzu(d.eingabe, d.ausgabe);
        EXPECT_EQ(pfad.gibVerbindungen(), (TStringArray{{"a", "x"}}));
        EXPECT_EQ(bildJetzt(), vorher);
    }

    pfad.fuegeVerbindungHinzu("A", "");
    pfad.fuegeVerbindungHinzu("b", "1");
    EXPECT_EQ(pfad.gibVerbindungen(), (TStringArray{{"a", "x"}, {"A", ""}, {"b", "1"}}));

    // The same as drawing a connection with these three entries on a fresh picture.
    TBild frisch(400, 300);
    TBildZustand va(100, 150, &a, &frisch.gibZeichenflaeche(), 20);
    TBildZustand nb(200, 150, &b, &frisch.gibZeichenflaeche(), 20);
    // Built without a picture so the added entries draw nothing; it is drawn once, after
    // setzeBild.
    TBildPfad bezug(&va, &nb, "a", "x", nullptr);
    bezug.fuegeVerbindungHinzu("A", "");
    bezug.fuegeVerbindungHinzu("b", "1");
    bezug.setzeBild(&frisch);
    bezug.zeichne();
    // The connection redrawn after each addition must leave the same picture as the reference
    // drawn once.
    EXPECT_EQ(bildJetzt(), frisch.gibBild());
}

// Only entries whose input is not yet present are appended, the first of each input winning; an
// empty input counts like any other, so {"", "z"} is dropped after {"", ""}.
TEST_F(BildPfadTest, TakingOverEntriesKeepsTheFirstOfEachInputAndDrawsNothing) {
    TBildPfad pfad(von.get(), nach.get(), "a", "x", &bild);
    const QImage vorher = bildJetzt();
    pfad.uebernimmEintraege({{"b", "1"}, {"a", "y"}, {"c", ""}, {"b", "2"}, {"", ""}, {"", "z"}});
    EXPECT_EQ(pfad.gibVerbindungen(), (TStringArray{{"a", "x"}, {"b", "1"}, {"c", ""}, {"", ""}}));
    EXPECT_EQ(bildJetzt(), vorher);
    // An empty list changes nothing.
    pfad.uebernimmEintraege({});
    EXPECT_EQ(pfad.gibVerbindungen().size(), 4u);
}

// All entries at once, as a file brings them: the first entry of each input stays, in order,
// for a few entries as for many.
TEST_F(BildPfadTest, ConstructingWithAllEntriesKeepsTheFirstOfEachInputAndDrawsNothing) {
    const QImage vorher = bildJetzt();
    TStringArray viele, vieleErwartet;
    // Inputs run "0".."6" and then "0".."4" again with outputs "7".."11", so only the first seven
    // entries, each with output equal to its input, survive.
    for (int i = 0; i < 12; ++i) {
        viele.push_back({std::to_string(i % 7), std::to_string(i)});
        if (i < 7)
            vieleErwartet.push_back({std::to_string(i), std::to_string(i)});
    }
    const std::pair<TStringArray, TStringArray> faelle[] = {
        {{{"a", "x"}}, {{"a", "x"}}},
        {{{"a", "x"}, {"b", "1"}, {"a", "y"}, {"c", ""}, {"b", "2"}, {"", ""}, {"", "z"}},
         {{"a", "x"}, {"b", "1"}, {"c", ""}, {"", ""}}},
        {viele, vieleErwartet},
    };
    for (const auto& [eintraege, erwartet] : faelle) {
        // The constructor taking all entries keeps the same first-of-each-input rule and starts
        // unshifted.
        const TBildPfad pfad(von.get(), nach.get(), eintraege, &bild);
        EXPECT_EQ(pfad.gibVerbindungen(), erwartet);
        EXPECT_EQ(pfad.gibVersatz(), 0);
    }
    EXPECT_EQ(bildJetzt(), vorher);
}

// The entry to replace, its replacement, and the entries expected afterwards.
struct AenderFall {
    const char* name;
    TVerbindungsDaten alt, neu;
    TStringArray danach;
};

// The entry equal to alt in both texts is replaced in place; nothing changes if no entry equals
// alt exactly, or if neu's input belongs to a different entry. A new output for the same input, or
// a new input differing only in case, is taken.
TEST_F(BildPfadTest, ReplacingAnEntryKeepsInputsUniqueAndDrawsNothing) {
    const TStringArray start{{"a", "x"}, {"b", ""}, {"c", "y"}};
    const AenderFall faelle[] = {
        {"otherOutput", {"b", ""}, {"b", "2"}, {{"a", "x"}, {"b", "2"}, {"c", "y"}}},
        {"newInputInPlace", {"b", ""}, {"d", ""}, {{"a", "x"}, {"d", ""}, {"c", "y"}}},
        {"inputOfAnother", {"b", ""}, {"a", "z"}, start},
        {"oldNotThere", {"b", "1"}, {"e", ""}, start},
        {"oldWithOtherOutput", {"a", "q"}, {"a", "w"}, start},
        {"unchanged", {"c", "y"}, {"c", "y"}, start},
        {"caseDiffers", {"c", "y"}, {"A", "y"}, {{"a", "x"}, {"b", ""}, {"A", "y"}}},
    };
    for (const AenderFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Built without a picture and attached afterwards, so the setup draws nothing and only
        // aendereVerbindung can change the snapshot.
        TBildPfad pfad(von.get(), nach.get(), start[0].eingabe, start[0].ausgabe, nullptr);
        pfad.fuegeVerbindungHinzu(start[1].eingabe, start[1].ausgabe);
        pfad.fuegeVerbindungHinzu(start[2].eingabe, start[2].ausgabe);
        pfad.setzeBild(&bild);
        const QImage vorher = bildJetzt();
        pfad.aendereVerbindung(fall.alt, fall.neu);
        EXPECT_EQ(pfad.gibVerbindungen(), fall.danach);
        EXPECT_EQ(bildJetzt(), vorher);
    }
}

// The entries asked for removal and the entries expected to remain.
struct EntfernFall {
    const char* name;
    TStringArray weg;
    TStringArray danach;
};

// An entry goes only if both input and output match; unknown entries are ignored, and removing all
// leaves an empty list.
TEST_F(BildPfadTest, RemovingDropsOnlyEntriesEqualInBothTextsAndDrawsNothing) {
    const TStringArray start{{"a", "x"}, {"b", ""}, {"c", "y"}};
    const EntfernFall faelle[] = {
        {"one", {{"b", ""}}, {{"a", "x"}, {"c", "y"}}},
        {"inputMatchesOutputDiffers", {{"a", "y"}}, start},
        {"severalAndUnknown", {{"c", "y"}, {"zz", ""}, {"a", "x"}}, {{"b", ""}}},
        {"nothing", {}, start},
        {"all", {{"a", "x"}, {"b", ""}, {"c", "y"}}, {}},
    };
    for (const EntfernFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TBildPfad pfad(von.get(), nach.get(), start[0].eingabe, start[0].ausgabe, nullptr);
        pfad.fuegeVerbindungHinzu(start[1].eingabe, start[1].ausgabe);
        pfad.fuegeVerbindungHinzu(start[2].eingabe, start[2].ausgabe);
        pfad.setzeBild(&bild);
        const QImage vorher = bildJetzt();
        pfad.entferneVerbindungen(fall.weg);
        EXPECT_EQ(pfad.gibVerbindungen(), fall.danach);
        EXPECT_EQ(bildJetzt(), vorher);
    }
}

// Changing or growing the returned list leaves the connection's own entries untouched.
TEST_F(BildPfadTest, TheEntriesAreHandedOutAsACopy) {
    TBildPfad pfad(von.get(), nach.get(), "a", "x", nullptr);
    TStringArray kopie = pfad.gibVerbindungen();
    kopie[0].ausgabe = "y";
    kopie.push_back({"b", ""});
    EXPECT_EQ(pfad.gibVerbindungen(), (TStringArray{{"a", "x"}}));
}

} // namespace
