// Drawn states: what they leave on the picture, how they erase themselves, the hit test and
// the order by name.
#include "automaton/mTZustand.h"
#include "diagram/mTBildZustand.h"
#include "platform/mTBild.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

namespace {

// qRgb sets full alpha, matching what QImage::pixel returns for opaque pixels.
const QRgb weiss = qRgb(255, 255, 255);
const QRgb schwarz = qRgb(0, 0, 0);
const QRgb gelb = qRgb(255, 255, 0);
const QRgb rot = qRgb(255, 0, 0);

// Counts the pixels of one colour over the whole image.
int zaehle(const QImage& bild, QRgb farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == farbe)
                ++n;
    return n;
}

// One state at (100, 80) with radius 20 on a 200 x 160 picture.
class BildZustandTest : public ::testing::Test {
protected:
    static constexpr int x = 100;
    static constexpr int y = 80;
    static constexpr int r = 20;

    TBild bild{200, 160};
    TZeichenflaeche& f = bild.gibZeichenflaeche();
    TZustand zustand{"Z1"};

    QRgb pixel(int px, int py) { return bild.gibBild().pixel(px, py); }

    // A red line across the circle, below the name, and on to the picture's edges.
    void zieheRoteLinie(int zeile) {
        f.setzeStiftFarbe(Qt::red);
        f.linie(0, zeile, 200, zeile);
        f.setzeStiftFarbe(Qt::black);
    }
};

TEST_F(BildZustandTest, CreationDrawsABlackRimAndTheCentredName) {
    // Constructing the state draws it at once.
    TBildZustand s(x, y, &zustand, &f, r);
    // The box (x - r, y - r)-(x + r, y + r) covers the pixels x - r .. x + r - 1.
    for (auto [px, py] : {std::pair{x - r, y}, {x + r - 1, y}, {x, y - r}, {x, y + r - 1}}) {
        EXPECT_EQ(pixel(px, py), schwarz) << px << "," << py;
    }
    for (auto [px, py] : {std::pair{x - r - 1, y}, {x + r, y}, {x, y - r - 1}, {x, y + r}}) {
        EXPECT_EQ(pixel(px, py), weiss) << px << "," << py;
    }
    // The same picture, built from the canvas primitives: circle, then the name at
    // (x - w div 2, y - h div 2).
    TBild erwartet(200, 160);
    TZeichenflaeche& e = erwartet.gibZeichenflaeche();
    e.ellipse(x - r, y - r, x + r, y + r);
    const int w = e.textBreite("Z1");
    const int h = e.textHoehe("Z1");
    e.textAus(x - w / 2, y - h / 2, "Z1");
    EXPECT_EQ(bild.gibBild(), erwartet.gibBild());
    // 4 * r = 80 is a lower bound well under the ring's roughly 2 pi r = 126 pixels, so the name
    // need not be counted exactly.
    EXPECT_GT(zaehle(bild.gibBild(), schwarz), 4 * r);
}

// A state whose circle lies off the picture is left out, unless its name reaches into the
// picture: then the name's part inside is drawn as if the whole state had been. Wide names (and
// glyphs that stand in for characters of another font) must not be cut at the picture's edge.
TEST_F(BildZustandTest, AStateOffThePictureShowsWhatOfItsNameReachesIn) {
    const std::string langerName(40, 'W');
    TZustand lang{langerName};
    const int w = f.textBreite(langerName);
    // With w / 2 over 50, a centre at -(w / 2) + 5 puts the circle's right edge at -(w / 2) + 25,
    // left of the picture, while the name's right end reaches x = 5.
    ASSERT_GT(w / 2, 2 * r + 10) << "the name must be wider than the circle for this test";
    // Centres left of the picture, so far that only the name's right end is inside.
    for (const int mitteX : {-(w / 2) + 5, -(w / 2) + 30}) {
        SCOPED_TRACE(mitteX);
        TBild teil(200, 160);
        TBildZustand s(mitteX, y, &lang, &teil.gibZeichenflaeche(), r);
        TBild erwartet(200, 160);
        TZeichenflaeche& e = erwartet.gibZeichenflaeche();
        e.ellipse(mitteX - r, y - r, mitteX + r, y + r);
        const int h = e.textHoehe(langerName);
        e.textAus(mitteX - w / 2, y - h / 2, langerName);
        EXPECT_EQ(teil.gibBild(), erwartet.gibBild());
        EXPECT_GT(zaehle(teil.gibBild(), schwarz), 0);
    }
    // Far off, nothing of it shows.
    TBild leer(200, 160);
    TBild weit(200, 160);
    // At -5000 neither circle nor name reaches the picture, so it stays blank.
    TBildZustand fern(-5000, y, &lang, &weit.gibZeichenflaeche(), r);
    EXPECT_EQ(weit.gibBild(), leer.gibBild());
}

// Reading down from the outer ring's top and rightward from its left: black, three white pixels,
// then the inner ring four pixels in.
TEST_F(BildZustandTest, AnAcceptingStateShowsTwoRingsFourPixelsApart) {
    zustand.SetzeIstAkzeptiert(true);
    TBildZustand s(x, y, &zustand, &f, r);
    EXPECT_TRUE(s.istAkzeptiert());
    // Upwards from the top of the outer ring, and rightwards from the left of it.
    const QRgb oben[] = {schwarz, weiss, weiss, weiss, schwarz, weiss};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pixel(x, y - r + i), oben[i]) << i;
        EXPECT_EQ(pixel(x - r + i, y), oben[i]) << i;
    }

    // Both calls write through to the model state and redraw the state at once.
    s.setzeAkzeptiert(false);
    EXPECT_FALSE(zustand.istAkzeptiert());
    EXPECT_EQ(pixel(x, y - r), schwarz);
    EXPECT_EQ(pixel(x, y - r + 4), weiss);
    EXPECT_EQ(pixel(x - r + 4, y), weiss);

    s.setzeAkzeptiert(true);
    EXPECT_TRUE(zustand.istAkzeptiert());
    EXPECT_EQ(pixel(x, y - r + 4), schwarz);
}

// A marked rim covers rows y - r - 1 .. y - r + 1; the pen is back to width 1 after drawing.
TEST_F(BildZustandTest, AMarkedOutlineIsThreePixelsWideAndThePenIsThinAgainAfterwards) {
    TBildZustand s(x, y, &zustand, &f, r);
    s.setzeMarkiert(true);
    EXPECT_TRUE(s.istMarkiert());
    EXPECT_EQ(f.gibStiftBreite(), 1);
    const QRgb dick[] = {weiss, schwarz, schwarz, schwarz, weiss}; // rows y - r - 2 .. y - r + 2
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pixel(x, y - r - 2 + i), dick[i]) << i;
        EXPECT_EQ(pixel(x - r - 2 + i, y), dick[i]) << i;
    }

    // Unmarked, only the rim row y - r stays black.
    s.setzeMarkiert(false);
    EXPECT_EQ(f.gibStiftBreite(), 1);
    const QRgb duenn[] = {weiss, weiss, schwarz, weiss, weiss};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pixel(x, y - r - 2 + i), duenn[i]) << i;
    }
}

// The fill is yellow just inside the rim, the rim stays black, and (x + r, y) lies outside the
// box; the brush is white again afterwards.
TEST_F(BildZustandTest, AHighlightedStateIsFilledYellowAndTheBrushIsWhiteAgain) {
    TBildZustand s(x, y, &zustand, &f, r);
    s.setzeAktiv(true);
    EXPECT_TRUE(s.istAktiv());
    EXPECT_EQ(f.gibPinselFarbe(), QColor(Qt::white));
    EXPECT_EQ(pixel(x, y - r + 3), gelb);
    EXPECT_EQ(pixel(x, y - r), schwarz);
    EXPECT_EQ(pixel(x + r, y), weiss);

    s.setzeAktiv(false);
    // Clearing the highlight removes every yellow pixel.
    EXPECT_EQ(zaehle(bild.gibBild(), gelb), 0);
    EXPECT_EQ(pixel(x, y - r), schwarz);
}

struct Flaggen {
    const char* name;
    bool aktiv, markiert, akzeptiert;
};

// Whatever the flags, erasing leaves the picture all white and pen and font colour black, and the
// destructor erases too.
TEST_F(BildZustandTest, ErasingLeavesWhiteWhateverTheFlags) {
    const Flaggen faelle[] = {{"plain", false, false, false},
                              {"highlighted", true, false, false},
                              {"marked", false, true, false},
                              {"accepting", false, false, true},
                              {"everything", true, true, true}};
    for (const Flaggen& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TBild leinwand(200, 160);
        TZustand z("q\xE4");
        z.SetzeIstAkzeptiert(fall.akzeptiert);
        auto s = std::make_unique<TBildZustand>(x, y, &z, &leinwand.gibZeichenflaeche(), r);
        s->setzeAktiv(fall.aktiv);
        s->setzeMarkiert(fall.markiert);
        ASSERT_GT(zaehle(leinwand.gibBild(), schwarz), 0);

        s->radiere();
        EXPECT_EQ(zaehle(leinwand.gibBild(), weiss), 200 * 160);
        EXPECT_EQ(leinwand.gibZeichenflaeche().gibStiftFarbe(), QColor(Qt::black));
        EXPECT_EQ(leinwand.gibZeichenflaeche().gibSchriftFarbe(), QColor(Qt::black));

        s->zeichne();
        ASSERT_GT(zaehle(leinwand.gibBild(), schwarz), 0);
        s.reset(); // the destructor erases
        EXPECT_EQ(zaehle(leinwand.gibBild(), weiss), 200 * 160);
        // Drawing, erasing and destroying the drawn state leave the model's name untouched.
        EXPECT_EQ(z.gibName(), "q\xE4");
    }
}

struct Setzer {
    const char* name;
    std::function<void(TBildZustand&)> rufe;
};

// Each setter, even one that changes nothing, erases the state's disc and draws it again.
TEST_F(BildZustandTest, EverySetterErasesAndRedrawsEvenWithoutAChange) {
    const Setzer setzer[] = {
        {"setzeAktiv", [](TBildZustand& s) { s.setzeAktiv(false); }},
        {"setzeMarkiert", [](TBildZustand& s) { s.setzeMarkiert(false); }},
        {"setzeAkzeptiert", [](TBildZustand& s) { s.setzeAkzeptiert(false); }},
        {"verschiebeAufDieStelle", [](TBildZustand& s) { s.verschiebe(x, y); }},
    };
    for (const Setzer& fall : setzer) {
        SCOPED_TRACE(fall.name);
        TBild leinwand(200, 160);
        TZeichenflaeche& z = leinwand.gibZeichenflaeche();
        TBildZustand s(x, y, &zustand, &z, r);
        const QImage nurZustand = leinwand.gibBild().copy();
        z.setzeStiftFarbe(Qt::red);
        z.linie(0, y + 12, 200, y + 12);
        z.setzeStiftFarbe(Qt::black);

        fall.rufe(s);
        const QImage& b = leinwand.gibBild();
        // The red line is gone where it crossed the disc, 12 below the centre, but stays outside
        // the circle.
        EXPECT_EQ(b.pixel(x, y + 12), weiss);
        EXPECT_EQ(b.pixel(x - r - 5, y + 12), rot);
        // Inside the circle the picture is that of the state alone.
        for (int py = y - r + 2; py < y + r - 2; ++py)
            for (int px = x - 10; px < x + 10; ++px)
                ASSERT_EQ(b.pixel(px, py), nurZustand.pixel(px, py));
    }
}

// Without a model state, setting acceptance does nothing at all: the flag stays false and the
// picture is not redrawn.
TEST_F(BildZustandTest, WithoutAModelStateAcceptanceIsFalseAndCannotBeSet) {
    TBildZustand s(x, y, nullptr, &f, r);
    zieheRoteLinie(y + 12);
    const QImage vorher = bild.gibBild().copy();
    s.setzeAkzeptiert(true);
    EXPECT_FALSE(s.istAkzeptiert());
    EXPECT_EQ(bild.gibBild(), vorher);
    EXPECT_EQ(s.gibZustand(), nullptr);
    EXPECT_EQ(s.gibSchluessel(), "");
}

// Moving keeps the mark, and the old place is erased: the picture equals a state drawn fresh at
// the new place.
TEST_F(BildZustandTest, MovingErasesTheOldPlaceAndDrawsAtTheNewOne) {
    TBildZustand s(x, y, &zustand, &f, r);
    s.setzeMarkiert(true);
    s.verschiebe(150, 110);
    EXPECT_EQ(s.gibX(), 150);
    EXPECT_EQ(s.gibY(), 110);

    TBild erwartet(200, 160);
    TBildZustand dort(150, 110, &zustand, &erwartet.gibZeichenflaeche(), r);
    dort.setzeMarkiert(true);
    EXPECT_EQ(bild.gibBild(), erwartet.gibBild());
}

// The disc erased on destruction covers the line inside the circle only; the line outside stays
// black.
TEST_F(BildZustandTest, DestructionLeavesAWhiteDiscOverALineAndKeepsTheModelState) {
    auto s = std::make_unique<TBildZustand>(x, y, &zustand, &f, r);
    f.linie(0, y + 12, 200, y + 12); // a connection drawn after the state
    s.reset();
    EXPECT_EQ(pixel(x, y + 12), weiss);
    EXPECT_EQ(pixel(x - r - 5, y + 12), schwarz);
    EXPECT_EQ(pixel(x + r + 5, y + 12), schwarz);
    EXPECT_EQ(zustand.gibName(), "Z1");
}

// Switching the canvas neither erases from the old one nor draws on the new one; the next zeichne
// draws the same state on the new canvas.
TEST_F(BildZustandTest, AnotherCanvasIsOnlyUsedFromTheNextDrawingOn) {
    TBild anderes(200, 160);
    TBildZustand s(x, y, &zustand, &f, r);
    const QImage vorher = bild.gibBild().copy();
    s.setzeZeichenflaeche(&anderes.gibZeichenflaeche());
    EXPECT_EQ(zaehle(anderes.gibBild(), weiss), 200 * 160);
    EXPECT_EQ(bild.gibBild(), vorher);
    s.zeichne();
    EXPECT_EQ(anderes.gibBild(), vorher);
}

struct Treffer {
    int px, py;
    bool drin;
};

// A point counts only if its squared distance is below r squared: (x - 12, y + 16) gives 144 + 256
// = 400, not inside; (x - 12, y + 15) gives 369, inside; (x + 15, y - 14) gives 421, outside.
TEST_F(BildZustandTest, TheHitTestIsStrictlyInsideTheRadius) {
    TBildZustand s(x, y, &zustand, &f, r);
    const Treffer faelle[] = {
        {x, y, true},           {x + r, y, false},         {x + r - 1, y, true},
        {x, y - r, false},      {x, y - r + 1, true},      {x - 12, y + 16, false},
        {x - 12, y + 15, true}, {x + 14, y - 14, true},    {x + 15, y - 14, false},
        {x + 70000, y, false},  {INT_MIN, INT_MIN, false}, {INT_MAX, y, false},
    };
    for (const Treffer& t : faelle) {
        EXPECT_EQ(s.enthaeltPunkt(t.px, t.py), t.drin) << t.px << "," << t.py;
    }
    // With radius 0, not even the centre counts as inside.
    TBildZustand punkt(50, 50, nullptr, &f, 0);
    EXPECT_FALSE(punkt.enthaeltPunkt(50, 50));
}

struct Ordnung {
    const char* a;
    const char* b;
    bool aNachB;
};

// Names compare as unsigned bytes: lower case after upper case, a byte above 0x7F after "z", a
// longer name after its prefix, and "q10" before "q9"; equal names are neither greater and are
// istGleich.
TEST(BildZustandOrdnung, SortsByNameAsUnsignedBytesCaseSensitive) {
    const Ordnung faelle[] = {
        {"Z1", "Z", true},   {"Z", "Z1", false}, {"b", "a", true},    {"a", "b", false},
        {"a", "Z", true},    {"Z", "a", false},  {"\xE4", "z", true}, {"z", "\xE4", false},
        {"q0", "q0", false}, {"", "A", false},   {"A", "", true},     {"q10", "q9", false},
    };
    for (const Ordnung& o : faelle) {
        TBild bild(10, 10);
        TZustand za(o.a);
        TZustand zb(o.b);
        TBildZustand a(0, 0, &za, &bild.gibZeichenflaeche(), 20);
        TBildZustand b(0, 0, &zb, &bild.gibZeichenflaeche(), 20);
        // The key is the model state's name.
        EXPECT_EQ(a.gibSchluessel(), o.a);
        EXPECT_EQ(a.istGroesserAls(&b), o.aNachB) << o.a << " / " << o.b;
        EXPECT_EQ(a.istGleich(&b), std::string(o.a) == o.b) << o.a << " / " << o.b;
    }
}

} // namespace
