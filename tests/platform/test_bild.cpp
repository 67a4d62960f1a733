// The picture and its canvas: classic bounding-box and line semantics, text with a background,
// pixel-exact erasing, resizing, change notices and the bitmap file.
#include "mDateigroessenGrenze.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTBild.h"
#include "platform/mTextHilfen.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/resource.h>
#include <vector>

namespace {

// qRgb sets full alpha, which is what pixel() returns on an RGB32 picture, so these compare
// directly with pixels.
const QRgb weiss = qRgb(255, 255, 255);
const QRgb schwarz = qRgb(0, 0, 0);
const QRgb rot = qRgb(255, 0, 0);

// Bounding rectangle of all pixels that are not white; empty when the picture is blank.
QRect nichtWeiss(const QImage& bild) {
    // A default QRect is null, and uniting it with a rectangle yields that rectangle, so the first
    // non-white pixel starts the box and a blank picture keeps it empty.
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != weiss)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

// Exact count of pixels with this colour; used to prove a picture is wholly white, or that only
// known colours occur.
int zaehle(const QImage& bild, QRgb farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == farbe)
                ++n;
    return n;
}

// The same font the canvas should use: the default face, bold, at the pixel size of its points.
QFont erwarteteSchrift(int pixel, bool fett = true) {
    // Pixel size is set directly so measuring does not depend on the screen's resolution, and
    // antialiasing is off like the canvas's text, so widths and glyph pixels can match exactly.
    QFont f;
    f.setBold(fett);
    f.setPixelSize(pixel);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

TEST(Zeichenflaeche, StartsWithBlackPenOfWidthOneWhiteBrushAndBoldTenPointFont) {
    TBild bild(50, 40);
    TZeichenflaeche& f = bild.gibZeichenflaeche();
    EXPECT_EQ(f.gibStiftFarbe(), QColor(Qt::black));
    EXPECT_EQ(f.gibStiftBreite(), 1);
    EXPECT_EQ(f.gibPinselFarbe(), QColor(Qt::white));
    EXPECT_EQ(f.gibSchriftFarbe(), QColor(Qt::black));
    EXPECT_TRUE(f.istSchriftFett());
    EXPECT_EQ(f.gibSchriftGroesse(), 10);
    EXPECT_EQ(bild.gibBreite(), 50);
    EXPECT_EQ(bild.gibHoehe(), 40);
    const QImage& b = bild.gibBild();
    EXPECT_EQ(b.format(), QImage::Format_RGB32);
    EXPECT_EQ(zaehle(b, weiss), 50 * 40);
    // 3780 dots per metre is 96 dots per inch: 96 / 0.0254 ≈ 3779.5, rounded up.
    EXPECT_EQ(b.dotsPerMeterX(), 3780);
    EXPECT_EQ(b.dotsPerMeterY(), 3780);
}

// --- boxes ------------------------------------------------------------------------------------

struct BoxFall {
    const char* name;
    int x1, y1, x2, y2;
    // A box given as corners (x1, y1) and (x2, y2) covers up to x2 − 1 and y2 − 1: the square 10,
    // 10, 30, 30 covers QRect(10, 10, 20, 20).
    QRect bedeckt; // the pixels the shape covers; empty for none
};

class BoxTest : public ::testing::TestWithParam<BoxFall> {};

TEST_P(BoxTest, EllipseAndRectangleCoverTheBoxWithoutItsLastRowAndColumn) {
    const BoxFall& fall = GetParam();
    for (bool alsRechteck : {false, true}) {
        SCOPED_TRACE(alsRechteck ? "rechteck" : "ellipse");
        TBild bild(60, 50);
        TZeichenflaeche& f = bild.gibZeichenflaeche();
        // A red brush tells the inside from the black pen of the outline.
        f.setzePinselFarbe(Qt::red);
        if (alsRechteck) {
            f.rechteck(fall.x1, fall.y1, fall.x2, fall.y2);
        } else {
            f.ellipse(fall.x1, fall.y1, fall.x2, fall.y2);
        }
        const QImage& b = bild.gibBild();
        // The covered area is the same for ellipse and rectangle because the ellipse touches its
        // box at the middle of each side.
        EXPECT_EQ(nichtWeiss(b), fall.bedeckt);
        // Unless the picture cuts the shape off:
        const bool ganzDrin =
            fall.bedeckt == QRect(QPoint(std::min(fall.x1, fall.x2), std::min(fall.y1, fall.y2)),
                                  QPoint(std::max(fall.x1, fall.x2) - 1, std::max(fall.y1, fall.y2) - 1));
        // Wider and higher than 2 pixels, so the centre is not on the outline; oneColumn is
        // skipped here.
        if (ganzDrin && fall.bedeckt.width() > 2 && fall.bedeckt.height() > 2) {
            // Outline in the pen, inside in the brush.
            EXPECT_EQ(b.pixel(fall.bedeckt.center()), rot);
            // The left end of the middle row and the lower end of the middle column are outline
            // pixels for both shapes.
            EXPECT_EQ(b.pixel(fall.bedeckt.left(), fall.bedeckt.center().y()), schwarz);
            EXPECT_EQ(b.pixel(fall.bedeckt.center().x(), fall.bedeckt.bottom()), schwarz);
        }
        // Only the rectangle reaches its corners; an ellipse leaves them white.
        if (alsRechteck && ganzDrin) {
            for (const QPoint& ecke : {fall.bedeckt.topLeft(), fall.bedeckt.topRight(),
                                       fall.bedeckt.bottomLeft(), fall.bedeckt.bottomRight()}) {
                EXPECT_EQ(b.pixel(ecke), schwarz) << ecke.x() << "," << ecke.y();
            }
        }
    }
}

// Corners given in any order are sorted; wholePicture's x2 of 60 equals the width, so it covers
// columns 0 to 59; clippedAtTheEdge covers 50..69 by −5..9, cut to QRect(50, 0, 10, 10). The param
// name becomes the test's name, so it must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(Zeichenflaeche, BoxTest,
                         ::testing::Values(BoxFall{"square", 10, 10, 30, 30, QRect(10, 10, 20, 20)},
                                           BoxFall{"wide", 5, 20, 45, 31, QRect(5, 20, 40, 11)},
                                           BoxFall{"givenBackwards", 30, 30, 10, 10, QRect(10, 10, 20, 20)},
                                           BoxFall{"crossedCorners", 30, 10, 10, 30, QRect(10, 10, 20, 20)},
                                           BoxFall{"wholePicture", 0, 0, 60, 50, QRect(0, 0, 60, 50)},
                                           BoxFall{"clippedAtTheEdge", 50, -5, 70, 10, QRect(50, 0, 10, 10)},
                                           BoxFall{"oneColumn", 7, 3, 8, 13, QRect(7, 3, 1, 10)},
                                           BoxFall{"noWidth", 7, 3, 7, 13, QRect()},
                                           BoxFall{"farAway", 100000, 100000, 100040, 100040, QRect()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Zeichenflaeche, AWholePictureRectangleFramesTheOutermostPixels) {
    TBild bild(40, 30);
    bild.gibZeichenflaeche().rechteck(0, 0, 40, 30);
    const QImage& b = bild.gibBild();
    for (int x = 0; x < 40; ++x) {
        EXPECT_EQ(b.pixel(x, 0), schwarz);
        EXPECT_EQ(b.pixel(x, 29), schwarz);
    }
    for (int y = 0; y < 30; ++y) {
        EXPECT_EQ(b.pixel(0, y), schwarz);
        EXPECT_EQ(b.pixel(39, y), schwarz);
    }
    // 40 pixels each for the top and bottom rows, plus 28 each for the side columns without their
    // corners: 80 + 56 = 136.
    EXPECT_EQ(zaehle(b, schwarz), 2 * 40 + 2 * 28);
}

TEST(Zeichenflaeche, AWidePenIsCentredOnTheOutline) {
    TBild bild(60, 60);
    TZeichenflaeche& f = bild.gibZeichenflaeche();
    f.setzeStiftBreite(3);
    // Box 10..51 covers columns 10 to 50, so row 30 is the middle row and column 10 the left edge.
    f.ellipse(10, 10, 51, 51);
    const QImage& b = bild.gibBild();
    // Left edge of the circle at the middle row: the 1-pixel outline would be column 10.
    EXPECT_EQ(b.pixel(8, 30), weiss);
    // A 3-pixel pen covers columns 9, 10 and 11: one pixel on each side of the 1-pixel outline;
    // columns 8 and 12 stay white.
    EXPECT_EQ(b.pixel(9, 30), schwarz);
    EXPECT_EQ(b.pixel(10, 30), schwarz);
    EXPECT_EQ(b.pixel(11, 30), schwarz);
    EXPECT_EQ(b.pixel(12, 30), weiss);
}

// --- lines ------------------------------------------------------------------------------------

struct LinienFall {
    const char* name;
    int x1, y1, x2, y2;
};

class LinienTest : public ::testing::TestWithParam<LinienFall> {};

TEST_P(LinienTest, DrawsOnePixelPerStepAndLeavesOutTheLastPoint) {
    const LinienFall& l = GetParam();
    TBild bild(80, 80);
    bild.gibZeichenflaeche().linie(l.x1, l.y1, l.x2, l.y2);
    const QImage& b = bild.gibBild();
    // One pixel per step of the longer axis and none for the end point: "right" from x 5 to 40
    // draws 35 pixels, 5 to 39.
    const int schritte = std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1));
    EXPECT_EQ(zaehle(b, schwarz), schritte);
    EXPECT_EQ(b.pixel(l.x1, l.y1), schwarz);
    EXPECT_EQ(b.pixel(l.x2, l.y2), weiss);
    // The hull includes the end point, so this only bounds the line's pixels loosely.
    const QRect huelle(QPoint(std::min(l.x1, l.x2), std::min(l.y1, l.y2)),
                       QPoint(std::max(l.x1, l.x2), std::max(l.y1, l.y2)));
    EXPECT_TRUE(huelle.contains(nichtWeiss(b)));
    // Every pixel but the first has a neighbour one step nearer the start: the line is unbroken.
    int ohneVorgaenger = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            if (b.pixel(x, y) != schwarz || (x == l.x1 && y == l.y1))
                continue;
            bool gefunden = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dx || dy) && QRect(0, 0, 80, 80).contains(x + dx, y + dy) &&
                        b.pixel(x + dx, y + dy) == schwarz &&
                        std::max(std::abs(x + dx - l.x1), std::abs(y + dy - l.y1)) <
                            std::max(std::abs(x - l.x1), std::abs(y - l.y1)))
                        gefunden = true;
            if (!gefunden)
                ++ohneVorgaenger;
        }
    EXPECT_EQ(ohneVorgaenger, 0);
}

// The cases cover every direction and steepness; "oneStep" from (4, 4) to (5, 3) draws only (4,
// 4).
INSTANTIATE_TEST_SUITE_P(
    Zeichenflaeche, LinienTest,
    ::testing::Values(LinienFall{"right", 5, 10, 40, 10}, LinienFall{"left", 40, 12, 5, 12},
                      LinienFall{"down", 20, 5, 20, 60}, LinienFall{"up", 22, 60, 22, 5},
                      LinienFall{"flatDownRight", 3, 3, 70, 30}, LinienFall{"flatUpLeft", 70, 30, 3, 3},
                      LinienFall{"steepUpRight", 10, 75, 30, 5}, LinienFall{"steepDownLeft", 30, 5, 10, 75},
                      LinienFall{"diagonal", 60, 60, 10, 10}, LinienFall{"oneStep", 4, 4, 5, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Zeichenflaeche, ALineOfNoLengthDrawsNothing) {
    TBild bild(20, 20);
    bild.gibZeichenflaeche().linie(5, 5, 5, 5);
    // Zero steps draw zero pixels, so all 20 × 20 = 400 stay white.
    EXPECT_EQ(zaehle(bild.gibBild(), weiss), 400);
}

// A line crossing the edges shows exactly the pixels of the same line on a larger picture.
TEST(Zeichenflaeche, LinesCrossingTheEdgesAreCutNotBent) {
    // Shifted by 150, every line lies wholly inside the 400×400 picture, so the window at (150,
    // 150) shows what the small picture should show: the edge must keep the full line's pixels
    // rather than start a new line from where it enters.
    const LinienFall faelle[] = {
        {"inFromTheLeft", -70, 13, 50, 40},     {"outAtTheBottom", 30, 20, 47, 190},
        {"rightToLeftAcross", 160, 90, -50, 3}, {"steepUpwardsAcross", 55, 170, 20, -90},
        {"throughACorner", -40, -31, 140, 120}, {"besideThePicture", -30, -10, -5, 90},
    };
    for (const LinienFall& l : faelle) {
        SCOPED_TRACE(l.name);
        TBild klein(100, 100);
        klein.gibZeichenflaeche().linie(l.x1, l.y1, l.x2, l.y2);
        TBild gross(400, 400);
        gross.gibZeichenflaeche().linie(l.x1 + 150, l.y1 + 150, l.x2 + 150, l.y2 + 150);
        // QImage equality compares size, format and every pixel.
        EXPECT_EQ(klein.gibBild(), gross.gibBild().copy(150, 150, 100, 100));
    }
}

TEST(Zeichenflaeche, AnAbsurdlyLongLineCostsNothingAndDrawsItsVisiblePart) {
    TBild bild(30, 30);
    // Four million pixels long; only row 10 across all 30 columns may be black.
    bild.gibZeichenflaeche().linie(-2000000, 10, 2000000, 10);
    const QImage& b = bild.gibBild();
    EXPECT_EQ(nichtWeiss(b), QRect(0, 10, 30, 1));
}

// --- text -------------------------------------------------------------------------------------

TEST(Zeichenflaeche, TextSitsAtItsTopLeftCornerOnTheBrushWithoutGreyFringe) {
    // The text's cell is textBreite by textHoehe at the given top-left corner; the brush fills
    // that cell and the glyphs go on top in the font colour.
    TBild bild(120, 40);
    TZeichenflaeche& f = bild.gibZeichenflaeche();
    f.setzePinselFarbe(Qt::red);
    const std::string text = "Zustand";
    const int w = f.textBreite(text);
    const int h = f.textHoehe(text);
    f.textAus(10, 8, text);
    const QImage& b = bild.gibBild();
    const QRect zelle(10, 8, w, h);
    EXPECT_EQ(nichtWeiss(b), zelle);
    EXPECT_GT(zaehle(b, schwarz), 0);
    // Only brush, font colour and the untouched white: no antialiasing shades.
    EXPECT_EQ(zaehle(b, schwarz) + zaehle(b, rot) + zaehle(b, weiss), 120 * 40);
    // Every pixel of the cell is glyph or brush, so the brush fills the whole cell and nothing
    // outside it.
    EXPECT_EQ(zaehle(b, schwarz) + zaehle(b, rot), w * h);
}

TEST(Zeichenflaeche, TextUsesTheFontColourAndAnEmptyTextDrawsNothing) {
    TBild bild(80, 30);
    TZeichenflaeche& f = bild.gibZeichenflaeche();
    f.setzeSchriftFarbe(Qt::red);
    // An empty text draws not even its brush background.
    f.textAus(2, 2, "");
    EXPECT_EQ(zaehle(bild.gibBild(), weiss), 80 * 30);
    f.textAus(2, 2, "q0");
    EXPECT_GT(zaehle(bild.gibBild(), rot), 0);
    EXPECT_EQ(zaehle(bild.gibBild(), schwarz), 0);
    EXPECT_EQ(f.textBreite(""), 0);
}

// Text cut by the picture's edges shows exactly the part of the whole text that falls on it.
TEST(Zeichenflaeche, TextPartlyOffThePictureIsCutNotDropped) {
    // Offsets place the text's corner left of, above, inside and well outside the 40×20 picture;
    // at (0, 40) it starts below the picture, so nothing shows.
    const QPoint versaetze[] = {{-7, 3}, {-20, -6}, {30, 12}, {-300, 0}, {0, 40}};
    for (const QPoint& v : versaetze) {
        SCOPED_TRACE(testing::Message() << v.x() << "," << v.y());
        TBild ganz(800, 200);
        ganz.gibZeichenflaeche().textAus(400, 60, "Zust\xE4nde");
        TBild teil(40, 20);
        teil.gibZeichenflaeche().textAus(v.x(), v.y(), "Zust\xE4nde");
        // The large picture shows the whole text at (400, 60); the window starts v earlier, so for
        // v = (−7, 3) it is taken at (407, 57) and the text lands at (−7, 3) in it.
        EXPECT_EQ(teil.gibBild(), ganz.gibBild().copy(400 - v.x(), 60 - v.y(), 40, 20));
    }
}

struct SchriftFall {
    int punkte;
    int pixel;
};

TEST(Zeichenflaeche, FontSizesArePointsAtNinetySixDotsPerInch) {
    // Pixels are points × 96 / 72, rounded to nearest: 10 → 13.3 → 13, 8 → 10.7 → 11, 12 → 16, 20
    // → 26.7 → 27.
    const SchriftFall faelle[] = {{10, 13}, {8, 11}, {12, 16}, {20, 27}};
    for (const SchriftFall& fall : faelle) {
        SCOPED_TRACE(fall.punkte);
        TBild bild(10, 10);
        TZeichenflaeche& f = bild.gibZeichenflaeche();
        f.setzeSchriftGroesse(fall.punkte);
        EXPECT_EQ(f.gibSchriftGroesse(), fall.punkte);
        // Width and height must equal the font's own metrics at that pixel size, not just be
        // close.
        const QFontMetrics erwartet(erwarteteSchrift(fall.pixel));
        EXPECT_EQ(f.textBreite("Zustand 12"), erwartet.horizontalAdvance("Zustand 12"));
        EXPECT_EQ(f.textHoehe("Zustand 12"), erwartet.height());
    }
}

TEST(Zeichenflaeche, BoldTextIsWiderAndTheSettingIsMeasuredAtOnce) {
    TBild bild(10, 10);
    TZeichenflaeche& f = bild.gibZeichenflaeche();
    // Measured straight after each setting, with no drawing in between, so the setting must reach
    // the measurement at once.
    const int fett = f.textBreite("Zustandsname");
    f.setzeSchriftFett(false);
    EXPECT_FALSE(f.istSchriftFett());
    const int normal = f.textBreite("Zustandsname");
    EXPECT_LT(normal, fett);
    // Normal weight at the default 10 points is 13 pixels, the same size as the bold default.
    EXPECT_EQ(normal, QFontMetrics(erwarteteSchrift(13, false)).horizontalAdvance("Zustandsname"));
    f.setzeSchriftFett(true);
    EXPECT_EQ(f.textBreite("Zustandsname"), fett);
}

TEST(Zeichenflaeche, TextsAreWindows1252Bytes) {
    TBild bild(10, 10);
    TZeichenflaeche& f = bild.gibZeichenflaeche();
    const QFontMetrics m(erwarteteSchrift(13));
    // Texts are taken as Windows-1252 bytes: each byte string must measure like its UTF-8
    // counterpart.
    EXPECT_EQ(f.textBreite("Zust\xE4nde"), m.horizontalAdvance(QString::fromUtf8("Zustände")));
    EXPECT_EQ(f.textBreite("\x80"), m.horizontalAdvance(QString::fromUtf8("€")));
    EXPECT_EQ(f.textBreite(w1252("Größe")), m.horizontalAdvance(QString::fromUtf8("Größe")));
}

// The canvas keeps shaped texts; measured and drawn the first time and again from what it kept,
// every text has the font's own width and the pixels QPainter::drawText gives it.
TEST(Zeichenflaeche, KeptTextsHaveTheFontsWidthAndPixels) {
    // Blanks, a tab, letters that may join, a long run, and every byte from 1 to 255 between a and
    // b.
    std::vector<std::string> texte = {"q0",        "a | 1, b, c | ja", "  zwei Leer  ",
                                      "Tab\there", "fi ffl",           std::string(150, 'W')};
    for (int c = 1; c < 256; ++c)
        texte.push_back(std::string("a") + char(c) + "b");
    for (const bool fett : {true, false})
        for (const int punkte : {10, 7}) {
            TBild bild(1300, 30);
            TZeichenflaeche& f = bild.gibZeichenflaeche();
            f.setzeSchriftFett(fett);
            f.setzeSchriftGroesse(punkte);
            // 10 points give 13 pixels and 7 points give 9 (7 × 4 / 3 ≈ 9.3).
            const QFont schrift = erwarteteSchrift(punkte == 10 ? 13 : 9, fett);
            const QFontMetrics m(schrift);
            // The first round measures and draws each text afresh; the second gets the same texts
            // from what the canvas kept, and both must give the same width and pixels.
            for (int runde = 0; runde < 2; ++runde)
                for (const std::string& text : texte) {
                    SCOPED_TRACE(testing::Message() << fett << " " << punkte << " " << runde << " " << text);
                    const QString zeichen = ausWindows1252(text);
                    // ASSERT stops at the first mismatch, so a broken case does not flood the
                    // output across hundreds of texts.
                    ASSERT_EQ(f.textBreite(text), m.horizontalAdvance(zeichen));
                    // This box covers −1..1300 by −1..30, so its black outline lies wholly outside
                    // the 1300×30 picture and only the white brush lands: it wipes the picture
                    // before each text.
                    f.rechteck(-1, -1, 1301, 31);
                    f.textAus(3, 4, text);
                    QImage erwartet(1300, 30, QImage::Format_RGB32);
                    erwartet.fill(Qt::white);
                    QPainter p(&erwartet);
                    p.setRenderHint(QPainter::TextAntialiasing, false);
                    p.setFont(schrift);
                    p.setPen(Qt::black);
                    // drawText places the baseline, so y 4 plus the ascent puts the top of the
                    // text at y 4, where textAus puts its top-left corner.
                    p.drawText(3, 4 + m.ascent(), zeichen);
                    p.end();
                    ASSERT_TRUE(bild.gibBild() == erwartet);
                }
        }
}

// --- erasing ----------------------------------------------------------------------------------

struct Strich {
    const char* name;
    std::function<void(TZeichenflaeche&)> zeichne;
};

// Drawing the same shape or text again in white must reach exactly the pixels the black one did;
// any pixel drawn only the first time would stay black.
TEST(Zeichenflaeche, DrawingTheSameInWhiteLeavesAWhitePicture) {
    const Strich striche[] = {
        {"ellipse", [](TZeichenflaeche& f) { f.ellipse(7, 9, 61, 40); }},
        {"rechteck", [](TZeichenflaeche& f) { f.rechteck(3, 4, 50, 33); }},
        {"linie", [](TZeichenflaeche& f) { f.linie(70, 2, 4, 44); }},
        {"text", [](TZeichenflaeche& f) { f.textAus(5, 12, "Z\xE4hler | 1, b"); }},
    };
    for (int breite : {1, 3}) {
        for (const Strich& s : striche) {
            SCOPED_TRACE(std::string(s.name) + " width " + std::to_string(breite));
            TBild bild(80, 50);
            TZeichenflaeche& f = bild.gibZeichenflaeche();
            f.setzeStiftBreite(breite);
            s.zeichne(f);
            // A shape that drew nothing would leave the picture white and pass trivially; this
            // rules that out.
            ASSERT_GT(zaehle(bild.gibBild(), schwarz), 0);
            // The brush is white from the start, so pen and font colour are all that change.
            f.setzeStiftFarbe(Qt::white);
            f.setzeSchriftFarbe(Qt::white);
            s.zeichne(f);
            EXPECT_EQ(zaehle(bild.gibBild(), weiss), 80 * 50);
        }
    }
}

// --- the open painter -------------------------------------------------------------------------

TEST(Zeichenflaeche, ThePictureShowsEveryStepDrawnBeforeAndAfterItWasRead) {
    TBild bild(40, 40);
    TZeichenflaeche& f = bild.gibZeichenflaeche();
    f.linie(0, 5, 40, 5);
    // A copy taken now must keep this state: the red line drawn afterwards may reach only the
    // later copy, and the black one must already be in the first.
    const QImage zuerst = bild.gibBild();
    f.setzeStiftFarbe(Qt::red);
    f.linie(0, 9, 40, 9);
    const QImage danach = bild.gibBild();
    EXPECT_EQ(zuerst.pixel(20, 5), schwarz);
    EXPECT_EQ(zuerst.pixel(20, 9), weiss);
    EXPECT_EQ(danach.pixel(20, 5), schwarz);
    EXPECT_EQ(danach.pixel(20, 9), rot);
}

// --- resizing ---------------------------------------------------------------------------------

struct GroessenFall {
    const char* name;
    int breite, hoehe;
};

TEST(Bild, ResizingKeepsWhatFitsWhitensTheRestAndKeepsTheCanvasSettings) {
    const GroessenFall faelle[] = {
        {"larger", 90, 70}, {"smaller", 20, 15}, {"widerButLower", 100, 20}, {"same", 50, 40}};
    for (const GroessenFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TBild bild(50, 40);
        TZeichenflaeche& f = bild.gibZeichenflaeche();
        f.linie(0, 0, 50, 40);
        f.rechteck(0, 0, 50, 40);
        // A deep copy, so the reference picture is not changed by the resize.
        const QImage vorher = bild.gibBild().copy();
        // The settings are changed before the resize and checked afterwards: resizing must carry
        // them over.
        f.setzeStiftFarbe(Qt::red);
        f.setzeStiftBreite(3);
        f.setzePinselFarbe(Qt::blue);
        f.setzeSchriftGroesse(14);
        f.setzeSchriftFett(false);

        bild.setzeGroesse(fall.breite, fall.hoehe);
        const QImage& b = bild.gibBild();
        ASSERT_EQ(b.size(), QSize(fall.breite, fall.hoehe));
        EXPECT_EQ(b.dotsPerMeterX(), 3780);
        for (int y = 0; y < fall.hoehe; ++y)
            for (int x = 0; x < fall.breite; ++x) {
                // Pixels inside the old 50×40 area keep their colour; every pixel beyond it is
                // white.
                const QRgb erwartet = (x < 50 && y < 40) ? vorher.pixel(x, y) : weiss;
                ASSERT_EQ(b.pixel(x, y), erwartet) << x << "," << y;
            }
        EXPECT_EQ(f.gibStiftFarbe(), QColor(Qt::red));
        EXPECT_EQ(f.gibStiftBreite(), 3);
        EXPECT_EQ(f.gibPinselFarbe(), QColor(Qt::blue));
        EXPECT_EQ(f.gibSchriftGroesse(), 14);
        EXPECT_FALSE(f.istSchriftFett());
        // The ellipse over 4..13 shows the kept settings: blue brush inside, red pen on its left
        // edge.
        f.ellipse(4, 4, 14, 14);
        EXPECT_EQ(bild.gibBild().pixel(9, 9), qRgb(0, 0, 255));
        EXPECT_EQ(bild.gibBild().pixel(4, 9), rot);
    }
}

TEST(Bild, ShrinkingToNothingAndGrowingAgainGivesAWhitePicture) {
    TBild bild(30, 30);
    bild.gibZeichenflaeche().rechteck(0, 0, 30, 30);
    // A 0×0 picture is null; drawing on it must do nothing rather than fail.
    bild.setzeGroesse(0, 0);
    bild.gibZeichenflaeche().linie(0, 0, 10, 10); // nowhere to draw
    EXPECT_TRUE(bild.gibBild().isNull());
    bild.setzeGroesse(20, 10);
    // Growing again gives 20 × 10 = 200 white pixels: nothing from before the shrink returns.
    EXPECT_EQ(zaehle(bild.gibBild(), weiss), 200);
}

// --- change notices ---------------------------------------------------------------------------

TEST(Bild, EveryChangedPixelLiesInAReportedRectangle) {
    const Strich striche[] = {
        {"ellipse", [](TZeichenflaeche& f) { f.ellipse(7, 9, 61, 40); }},
        {"wideEllipse",
         [](TZeichenflaeche& f) {
             f.setzeStiftBreite(3);
             // This ellipse starts left of the picture and ends below it, so its notices must be
             // cut to the picture.
             f.ellipse(-5, 20, 30, 56);
         }},
        {"rechteck", [](TZeichenflaeche& f) { f.rechteck(60, 4, 79, 33); }},
        {"linie", [](TZeichenflaeche& f) { f.linie(70, 2, 4, 44); }},
        {"wideLine",
         [](TZeichenflaeche& f) {
             f.setzeStiftBreite(3);
             f.linie(10, 45, 70, 30);
         }},
        {"text", [](TZeichenflaeche& f) { f.textAus(30, 30, "Wq\xC4|"); }},
    };
    for (const Strich& s : striche) {
        SCOPED_TRACE(s.name);
        TBild bild(80, 50);
        std::vector<QRect> gemeldet;
        // beiAenderung receives each rectangle the canvas reports; one drawing call may report
        // several.
        bild.beiAenderung = [&](const QRect& r) { gemeldet.push_back(r); };
        s.zeichne(bild.gibZeichenflaeche());
        ASSERT_FALSE(gemeldet.empty());
        const QImage& b = bild.gibBild();
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 80; ++x) {
                if (b.pixel(x, y) == weiss)
                    continue;
                // A pixel is covered when any reported rectangle holds it.
                const bool drin = std::any_of(gemeldet.begin(), gemeldet.end(),
                                              [&](const QRect& r) { return r.contains(x, y); });
                ASSERT_TRUE(drin) << x << "," << y;
            }
        // Every report lies inside the picture, including for shapes that reach beyond it.
        for (const QRect& r : gemeldet)
            EXPECT_TRUE(b.rect().contains(r));
    }
}

TEST(Bild, ResizingReportsTheWholeNewPicture) {
    TBild bild(30, 20);
    std::vector<QRect> gemeldet;
    bild.beiAenderung = [&](const QRect& r) { gemeldet.push_back(r); };
    bild.setzeGroesse(45, 25);
    // A resize reports one rectangle: the whole new picture, not the old size.
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_EQ(gemeldet.front(), QRect(0, 0, 45, 25));
}

// --- the bitmap file --------------------------------------------------------------------------

class BmpTest : public ::testing::Test {
protected:
    // A fresh directory per test, removed with the fixture.
    QTemporaryDir ordner;
    std::string pfad(const char* name) const { return qStringZuPfad(ordner.filePath(name)); }

    // Reads the whole file as bytes; a file that cannot be opened gives an empty string.
    static std::string inhalt(const std::string& p) {
        std::ifstream ein(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    }

    // A small picture with a few colours in known places.
    static void male(TBild& bild) {
        // A black frame round the whole picture on a white brush, a yellow ellipse at 5..24, and a
        // red line along row 3 from x 30 to 59.
        TZeichenflaeche& f = bild.gibZeichenflaeche();
        f.rechteck(0, 0, bild.gibBreite(), bild.gibHoehe());
        f.setzePinselFarbe(QColor(255, 255, 0));
        f.ellipse(5, 5, 25, 25);
        f.setzePinselFarbe(Qt::white);
        f.setzeStiftFarbe(Qt::red);
        f.linie(30, 3, 60, 3);
    }
};

TEST_F(BmpTest, TheFileIsAWindowsBitmapOfThePicturesCurrentSizeAndPixels) {
    TBild bild(70, 40);
    male(bild);
    // Shrunk after drawing: the file must hold the current 66×37 picture.
    bild.setzeGroesse(66, 37);
    const std::string datei = pfad("bild.bmp");
    bild.speichereAlsBmp(datei);

    const std::string bytes = inhalt(datei);
    ASSERT_GE(bytes.size(), 2u);
    // Every bitmap file starts with the two bytes "BM".
    EXPECT_EQ(bytes.substr(0, 2), "BM");

    QImageReader leser(pfadZuQString(datei));
    EXPECT_EQ(leser.format(), "bmp");
    // Converted to RGB32 so it compares with the picture's own format.
    const QImage gelesen = leser.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(gelesen.size(), QSize(66, 37));
    EXPECT_EQ(gelesen, bild.gibBild());
    EXPECT_EQ(gelesen.pixel(15, 15), qRgb(255, 255, 0));
    EXPECT_EQ(gelesen.pixel(40, 3), rot);
    // (0, 0) is a corner of the black frame.
    EXPECT_EQ(gelesen.pixel(0, 0), schwarz);
}

TEST_F(BmpTest, AnIndependentReaderSeesTheSameSizeAndPixels) {
    const QString identify = QStandardPaths::findExecutable("identify");
    // The test is skipped, not failed, where identify is missing.
    if (identify.isEmpty())
        GTEST_SKIP() << "ImageMagick's identify is not installed";
    TBild bild(70, 40);
    male(bild);
    const std::string datei = pfad("bild.bmp");
    bild.speichereAlsBmp(datei);

    struct Pixel {
        int x, y;
        const char* farbe;
    };
    const Pixel pixel[] = {
        {15, 15, "255,255,0"}, {40, 3, "255,0,0"}, {0, 0, "0,0,0"}, {45, 20, "255,255,255"}};
    // %m prints the file format, %w and %h the size; for each pixel the fx terms scale the red,
    // green and blue channels from 0..1 to 0..255.
    QString format = "%m %w %h";
    for (const Pixel& p : pixel) {
        format += QString(" %[fx:int(255*p{%1,%2}.r)],%[fx:int(255*p{%1,%2}.g)],%[fx:int(255*p{%1,%2}.b)]")
                      .arg(p.x)
                      .arg(p.y);
    }
    QProcess prozess;
    prozess.start(identify, {"-format", format, pfadZuQString(datei)});
    ASSERT_TRUE(prozess.waitForFinished(-1));
    ASSERT_EQ(prozess.exitCode(), 0) << prozess.readAllStandardError().toStdString();
    // BMP3: the Windows 3 layout with the 40-byte information header.
    std::string erwartet = "BMP3 70 40";
    // No resize here, so identify must report 70 by 40.
    for (const Pixel& p : pixel)
        erwartet += std::string(" ") + p.farbe;
    EXPECT_EQ(prozess.readAllStandardOutput().trimmed().toStdString(), erwartet);
}

TEST_F(BmpTest, SavingAgainReplacesTheOldFile) {
    const std::string datei = pfad("bild.bmp");
    TBild gross(80, 60);
    gross.speichereAlsBmp(datei);
    TBild klein(10, 8);
    klein.speichereAlsBmp(datei);
    // The second, smaller picture must replace the first, not leave it in place or partly
    // overwrite it.
    EXPECT_EQ(QImage(pfadZuQString(datei)).size(), QSize(10, 8));
}

TEST_F(BmpTest, AFileThatCannotBeCreatedRaisesTheErrorWithItsPath) {
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner"));
    // A path in a missing directory, an existing directory, and an empty path; each must fail with
    // its path as given.
    const std::string faelle[] = {pfad("fehlt/bild.bmp"), pfad("ordner"), ""};
    for (const std::string& ziel : faelle) {
        SCOPED_TRACE(ziel);
        TBild bild(10, 10);
        try {
            bild.speichereAlsBmp(ziel);
            ADD_FAILURE() << "no error";
        } catch (const EZantoFehler& fehler) {
            EXPECT_EQ(std::string(fehler.what()), "Datei " + ziel + " kann nicht erstellt werden");
        }
    }
    // A failed save must not create the missing directory.
    EXPECT_FALSE(QFile::exists(ordner.filePath("fehlt")));
}

TEST_F(BmpTest, AWriteThatFailsHalfwayKeepsTheOldFile) {
    const std::string datei = pfad("bild.bmp");
    {
        std::ofstream alt(datei, std::ios::binary);
        alt << "old picture";
    }
    // The file system refuses files above 1000 bytes while the picture is written.
    rlimit vorher{};
    // The ASSERTs all come before the limit is lowered, so a failing one cannot leave the process
    // limited.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    // With SIGXFSZ ignored, a write beyond the limit fails with an error instead of ending the
    // process.
    const auto alteBehandlung = std::signal(SIGXFSZ, SIG_IGN);
    rlimit knapp = vorher;
    knapp.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &knapp), 0);
    // 10000 pixels make a file far beyond 1000 bytes, so the write fails partway.
    TBild bild(100, 100);
    bool geworfen = false;
    try {
        bild.speichereAlsBmp(datei);
    } catch (const EZantoFehler& fehler) {
        geworfen = true;
        EXPECT_EQ(std::string(fehler.what()), "Datei " + datei + " kann nicht erstellt werden");
    }
    // The limit and signal handling are restored before the checks below.
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, alteBehandlung);
    EXPECT_TRUE(geworfen);
    EXPECT_EQ(inhalt(datei), "old picture");
    // Only bild.bmp remains: no partly written file is left beside it.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"bild.bmp"});
}

// A small picture waits in the file's buffer until the very end; the size limit strikes only
// when that buffer is flushed, and the cut-off file must not replace the old one.
TEST_F(BmpTest, ASmallPictureThatDoesNotFitKeepsTheOldFile) {
    const std::string datei = pfad("bild.bmp");
    {
        std::ofstream alt(datei, std::ios::binary);
        alt << "old picture";
    }
    // 900 pixels still make a file over 1000 bytes, as the last check shows.
    TBild bild(30, 30);
    {
        // The limit is set only inside this block; the save after the block must succeed.
        TDateigroessenGrenze grenze(1000);
        ASSERT_TRUE(grenze.gesetzt);
        try {
            bild.speichereAlsBmp(datei);
            ADD_FAILURE() << "saved beyond the size limit";
        } catch (const EZantoFehler& fehler) {
            EXPECT_EQ(std::string(fehler.what()), "Datei " + datei + " kann nicht erstellt werden");
        }
    }
    EXPECT_EQ(inhalt(datei), "old picture");
    // Hidden files are listed too, so a leftover hidden file would also fail this check.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bild.bmp"});
    bild.speichereAlsBmp(datei);
    EXPECT_GT(inhalt(datei).size(), 1000u);
}

TEST_F(BmpTest, AnEmptyPictureCannotBeSavedAndTheOldFileStays) {
    const std::string datei = pfad("bild.bmp");
    {
        std::ofstream alt(datei, std::ios::binary);
        alt << "old picture";
    }
    // A 0×0 picture is null, and saving it must fail before the old file is touched.
    TBild bild(0, 0);
    EXPECT_THROW(bild.speichereAlsBmp(datei), EZantoFehler);
    EXPECT_EQ(inhalt(datei), "old picture");
}

} // namespace
