/*
 * Holds a white RGB32 picture at 96 dpi that a TZeichenflaeche draws into, and writes it as BMP,
 * PNG or SVG. Each method that reads, copies or replaces the pixels first calls
 * zeichenflaeche.beende(), so pending drawing is in the bytes. Raster formats are written straight
 * into the save file of schreibeDateiGanz by a QImageWriter. SVG is first built in memory by
 * running the caller's drawing again while the canvas mirrors each primitive to a QPainter on a
 * QSvgGenerator.
 */
#include "platform/mTBild.h"

#include "platform/mEZantoFehler.h"
#include "platform/mGanzSchreiben.h"
#include "platform/mTextHilfen.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// 96 dots per inch, in dots per metre.
constexpr int punkteProMeter = 3780;

// Negative sizes clamp to 0; a zero size gives a null image, which gets no resolution and no fill,
// e.g. (-5, 10) gives a null 0x10 request.
QImage leeresBild(int breite, int hoehe) {
    QImage bild(std::max(0, breite), std::max(0, hoehe), QImage::Format_RGB32);
    if (!bild.isNull()) {
        bild.setDotsPerMeterX(punkteProMeter);
        bild.setDotsPerMeterY(punkteProMeter);
        bild.fill(Qt::white);
    }
    return bild;
}

} // namespace

// bild is declared before zeichenflaeche, so the canvas is built after the picture exists.
TBild::TBild(int breite, int hoehe) : bild(leeresBild(breite, hoehe)), zeichenflaeche(*this) {}

TBild::~TBild() = default;

int TBild::gibBreite() const {
    return bild.width();
}

int TBild::gibHoehe() const {
    return bild.height();
}

void TBild::setzeGroesse(int breite, int hoehe) {
    breite = std::max(0, breite);
    hoehe = std::max(0, hoehe);
    if (breite == bild.width() && hoehe == bild.height())
        return;
    // Finish drawing first, so what is still pending lands in the pixels copied below.
    zeichenflaeche.beende();
    QImage neu = leeresBild(breite, hoehe);
    const int zeilen = std::min(hoehe, bild.height());
    // Four bytes per RGB32 pixel; resizing 100x50 to 80x60 copies 50 rows of 320 bytes, and the
    // last 10 rows stay white.
    const int bytes = std::min(breite, bild.width()) * int(sizeof(QRgb));
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        std::memcpy(neu.scanLine(zeile), bild.constScanLine(zeile), std::size_t(bytes));
    }
    bild = std::move(neu);
    // A resize to zero width or height is not reported.
    if (beiAenderung && !bild.isNull())
        beiAenderung(bild.rect());
}

const QImage& TBild::gibBild() {
    zeichenflaeche.beende();
    return bild;
}

namespace {

// Writes through the save file; any failure is the toolkit's one file error.
void schreibeBildDatei(const std::string& pfad, const std::function<bool(QIODevice&)>& schreibe) {
    // Both messages of schreibeDateiGanz become the one "kann nicht erstellt werden" text.
    try {
        schreibeDateiGanz(pfad, schreibe);
    } catch (const EZantoFehler&) {
        throw EZantoFehler(formatiereMeldung("Datei %s kann nicht erstellt werden", pfadFuerMeldung(pfad)));
    }
}

} // namespace

void TBild::speichereAlsBmp(const std::string& pfad) {
    zeichenflaeche.beende();
    schreibeBildDatei(pfad, [this](QIODevice& datei) {
        QImageWriter schreiber(&datei, "bmp");
        // A false return makes schreibeDateiGanz drop the save file and keep the old target.
        return schreiber.write(bild);
    });
}

void TBild::speichereAlsPng(const std::string& pfad) {
    zeichenflaeche.beende();
    schreibeBildDatei(pfad, [this](QIODevice& datei) {
        QImageWriter schreiber(&datei, "png");
        return schreiber.write(bild);
    });
}

void TBild::speichereAlsSvg(const std::string& pfad, const std::function<void()>& zeichne) {
    zeichenflaeche.beende();
    QBuffer puffer;
    // The whole SVG is assembled here first, so a throwing `zeichne` never touches the target
    // file.
    puffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(bild.size());
        svg.setViewBox(QRect(QPoint(0, 0), bild.size()));
        // Pixels of the picture are pixels of the SVG, font sizes included.
        svg.setResolution(96);
        svg.setTitle(QStringLiteral("Zanto"));
        QPainter maler;
        if (!maler.begin(&svg))
            throw EZantoFehler(formatiereMeldung("Datei %s kann nicht erstellt werden", pfadFuerMeldung(pfad)));
        maler.setRenderHint(QPainter::Antialiasing, false);
        zeichenflaeche.setzeMitschrift(&maler);
        // Destroyed before `maler` (declared later), so the canvas stops mirroring even when
        // `zeichne` throws.
        struct Ende {
            TZeichenflaeche& f;
            ~Ende() { f.setzeMitschrift(nullptr); }
        } ende{zeichenflaeche};
        zeichne();
        // Ending the painter and leaving the block flush the SVG into the buffer before its bytes
        // are taken.
        maler.end();
    }
    const QByteArray inhalt = puffer.data();
    // A short write counts as failure.
    schreibeBildDatei(pfad, [&inhalt](QIODevice& datei) { return datei.write(inhalt) == inhalt.size(); });
}

TBild::Format TBild::formatFuer(const std::string& pfad) {
    // Compares the last bytes with ASCII letters folded: "Bild.PNG" gives Png, "a.jpeg" or a name
    // shorter than the ending gives Bmp.
    const auto endetMit = [&pfad](std::string_view endung) {
        if (pfad.size() < endung.size())
            return false;
        for (std::size_t i = 0; i < endung.size(); ++i) {
            const char c = pfad[pfad.size() - endung.size() + i];
            if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != endung[i])
                return false;
        }
        return true;
    };
    if (endetMit(".png"))
        return Format::Png;
    if (endetMit(".svg"))
        return Format::Svg;
    return Format::Bmp;
}
