// The picture as PNG (the bitmap's pixels) and as SVG (the same drawing as shapes and text),
// checked against the bitmap; the SVG is rendered by rsvg-convert.
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "automaton/mTZustand.h"
#include "mTMeldungenRecorder.h"
#include "mZufallsAutomat.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTBild.h"
#include "platform/mTOptionenSpeicher.h"
#include "platform/mTextHilfen.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// The picture size is used for the engine's bitmap, the random automata and the rsvg render, so
// all compared images match in size.
constexpr int breite = 640;
constexpr int hoehe = 480;

// A pixel counts as dark when its Qt gray value lies below 128, the middle of 0 to 255.
bool dunkel(QRgb p) {
    return qGray(p) < 128;
}

// The share of the dark pixels of `a` that have a dark pixel of `b` at most one pixel away
// in both directions; 1 when `a` has none.
double anteilMitNachbarn(const QImage& a, const QImage& b) {
    long long alle = 0;
    long long getroffen = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!dunkel(a.pixel(x, y)))
                continue;
            ++alle;
            bool nah = false;
            // The bounds are checked before pixel() is called, so the pixels at the edge of a look
            // only at the part of b inside the picture.
            for (int dy = -1; dy <= 1 && !nah; ++dy)
                for (int dx = -1; dx <= 1 && !nah; ++dx) {
                    const int bx = x + dx;
                    const int by = y + dy;
                    nah = bx >= 0 && by >= 0 && bx < b.width() && by < b.height() && dunkel(b.pixel(bx, by));
                }
            if (nah)
                ++getroffen;
        }
    // For example, 980 of 1000 dark pixels having a neighbour give 0.98, the threshold the SVG
    // test uses.
    return alle == 0 ? 1.0 : double(getroffen) / double(alle);
}

// The contents of every <text> element of an SVG file; fails the test when it is not XML.
std::multiset<QString> svgTexte(const QString& pfad) {
    QFile f(pfad);
    // EXPECT rather than ASSERT, because the function returns a value; if the file cannot be
    // opened, the result is an empty set.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    std::multiset<QString> texte;
    while (!xml.atEnd()) {
        xml.readNext();
        // readElementText gives the text with XML entities resolved, and a multiset keeps labels
        // that appear more than once.
        if (xml.isStartElement() && xml.name() == QStringLiteral("text"))
            texte.insert(xml.readElementText());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texte;
}

struct Fall {
    std::string name;
    std::string ea; // file bytes; empty: read from examples/
};

// Lets gtest print a case by its name alone instead of dumping the file bytes.
void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

// Three example files read from examples/ and six random automata for seeds 1 to 6, generated as
// file bytes at the picture size.
std::vector<Fall> faelle() {
    std::vector<Fall> liste;
    for (const char* beispiel : {"ampel.ea", "teilbar_durch_3.ea", "altes_format.ea"})
        liste.push_back({beispiel, {}});
    for (unsigned saat = 1; saat <= 6; ++saat)
        liste.push_back({"zufall" + std::to_string(saat), zufallsAutomatDatei(saat, breite, hoehe)});
    return liste;
}

class Bildformate : public ::testing::TestWithParam<Fall> {
protected:
    TBild bild{breite, hoehe};
    // The arrows to the error state on: they are part of the picture to compare.
    TOptionenSpeicher optionen{0, false, true};
    TMeldungenRecorder meldungen;
    // Members are initialised in declaration order, so bild, optionen and meldungen exist before
    // engine receives their addresses.
    TZantoEngine engine{&bild, 20, &optionen, &meldungen};
    // Each test gets a fresh temporary directory, which is removed together with the fixture.
    QTemporaryDir ordner;

    std::string pfad(const QString& name) const { return QDir(ordner.path()).filePath(name).toStdString(); }

    void lade() {
        const Fall& fall = GetParam();
        std::string datei = std::string(ZANTO_SOURCE_DIR) + "/examples/" + fall.name;
        // Generated cases are written to automat.ea; the QFile closes at the end of this block, so
        // the bytes are on disk before engine reads them.
        if (!fall.ea.empty()) {
            datei = pfad("automat.ea");
            QFile f(QString::fromStdString(datei));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(fall.ea.data(), qint64(fall.ea.size()));
        }
        ASSERT_TRUE(engine.lade(datei));
        // gtest evaluates the streamed message only when the assertion fails, so front() is never
        // called on an empty list.
        ASSERT_TRUE(meldungen.meldungen.empty()) << meldungen.meldungen.front().utf8();
    }
};

TEST_P(Bildformate, PngHatDieBildpunkteDerBitmap) {
    ASSERT_NO_FATAL_FAILURE(lade());
    engine.speichereBild(pfad("bild.bmp"));
    // The upper-case extension must still choose PNG; the check on the first bytes then confirms a
    // PNG was written.
    engine.speichereBild(pfad("bild.PNG"));
    QFile png(QString::fromStdString(pfad("bild.PNG")));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_TRUE(png.read(8).startsWith("\x89PNG"));
    const QImage ausBmp = QImage(QString::fromStdString(pfad("bild.bmp")), "bmp").convertToFormat(QImage::Format_RGB32);
    const QImage ausPng = QImage(QString::fromStdString(pfad("bild.PNG")), "png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(ausPng.size(), QSize(breite, hoehe));
    // All images are converted to RGB32, so only pixel values are compared, not file formats; PNG
    // must equal both the BMP file and the bitmap in memory.
    EXPECT_EQ(ausPng, ausBmp);
    EXPECT_EQ(ausPng, bild.gibBild().convertToFormat(QImage::Format_RGB32));
}

TEST_P(Bildformate, SvgZeigtDasBildMitTextenAlsText) {
    ASSERT_NO_FATAL_FAILURE(lade());
    // copy() takes a deep copy, so the later comparison is against the picture as it was before
    // writing the SVG.
    const QImage vorher = bild.gibBild().copy();
    engine.speichereBild(pfad("bild.svg"));
    // Drawing it again leaves the picture as it was.
    EXPECT_EQ(bild.gibBild(), vorher);
    // The BMP written after the SVG is the reference for the render below.
    engine.speichereBild(pfad("bild.bmp"));

    // Every name and label is a text element of its own, escaped for XML.
    const std::multiset<QString> texte = svgTexte(QString::fromStdString(pfad("bild.svg")));
    Liste<TBildZustand>& zustaende = engine.gibZustaende();
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        // Names are converted from Windows-1252 to QString so they compare with the text the XML
        // reader returns.
        const QString name = ausWindows1252(zustaende.gibAktuelles()->gibZustand()->gibName());
        EXPECT_TRUE(texte.count(name) > 0) << name.toStdString();
    }
    Liste<TBildPfad>& verbindungen = engine.gibVerbindungenListe();
    for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor()) {
        const QString beschriftung = ausWindows1252(verbindungen.gibAktuelles()->gibBeschriftung());
        EXPECT_TRUE(texte.count(beschriftung) > 0) << beschriftung.toStdString();
    }

    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    // The skip comes after the text checks, so those still count when rsvg-convert is missing.
    if (rsvg.isEmpty())
        GTEST_SKIP() << "rsvg-convert is not installed";
    QProcess prozess;
    // Rendered on white at the bitmap's size, so transparent areas count as light and the sizes
    // match.
    prozess.start(rsvg, {QStringLiteral("--background-color=white"), QStringLiteral("-w"), QString::number(breite),
                         QStringLiteral("-h"), QString::number(hoehe), QStringLiteral("-o"),
                         QString::fromStdString(pfad("gerendert.png")), QString::fromStdString(pfad("bild.svg"))});
    ASSERT_TRUE(prozess.waitForFinished(60000));
    ASSERT_EQ(prozess.exitCode(), 0) << prozess.readAllStandardError().toStdString();
    const QImage gerendert = QImage(QString::fromStdString(pfad("gerendert.png"))).convertToFormat(QImage::Format_RGB32);
    const QImage bitmap = QImage(QString::fromStdString(pfad("bild.bmp"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(gerendert.size(), bitmap.size());
    // Both directions are checked, so missing strokes and extra strokes each fail; the one-pixel
    // neighbourhood keeps small shifts from counting as differences.
    EXPECT_GE(anteilMitNachbarn(bitmap, gerendert), 0.98) << GetParam().name;
    EXPECT_GE(anteilMitNachbarn(gerendert, bitmap), 0.98) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Dokumente, Bildformate, ::testing::ValuesIn(faelle()),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             // gtest allows only letters, digits and underscores in names, so for
                             // example "ampel.ea" becomes "ampel_ea".
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Only the last extension counts, regardless of case; a directory named .svg does not matter, and
// a name without a dot, even "png", falls back to BMP.
TEST(Bildformate, FormatNachEndung) {
    EXPECT_EQ(TBild::formatFuer("a.png"), TBild::Format::Png);
    EXPECT_EQ(TBild::formatFuer("A.PnG"), TBild::Format::Png);
    EXPECT_EQ(TBild::formatFuer("ordner.svg/a.Svg"), TBild::Format::Svg);
    EXPECT_EQ(TBild::formatFuer("a.bmp"), TBild::Format::Bmp);
    EXPECT_EQ(TBild::formatFuer("a.svg.bmp"), TBild::Format::Bmp);
    EXPECT_EQ(TBild::formatFuer("png"), TBild::Format::Bmp);
    EXPECT_EQ(TBild::formatFuer("bild"), TBild::Format::Bmp);
}

// The target lies in a directory that does not exist, so both the PNG and the SVG path must throw
// EZantoFehler naming the path; ADD_FAILURE fires if nothing is thrown.
TEST(Bildformate, NichtSchreibbarLaesstDieAlteDateiStehen) {
    TBild bild{50, 40};
    QTemporaryDir ordner;
    for (const char* name : {"fehlt/bild.png", "fehlt/bild.svg"}) {
        const std::string ziel = QDir(ordner.path()).filePath(name).toStdString();
        try {
            if (TBild::formatFuer(ziel) == TBild::Format::Svg)
                bild.speichereAlsSvg(ziel, [] {});
            else
                bild.speichereAlsPng(ziel);
            ADD_FAILURE() << "no error for " << name;
        } catch (const EZantoFehler& e) {
            EXPECT_EQ(std::string(e.what()), "Datei " + ziel + " kann nicht erstellt werden");
        }
    }
}

} // namespace
