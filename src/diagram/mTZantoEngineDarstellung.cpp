// Whole-picture rendering of the engine: blank picture, connections, states or the arrows to
// the error state, and the start arrow from the nearest corner of the picture.
#include "diagram/mTZantoEngine.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"

#include <QColor>

#include <cmath>
#include <cstdint>

namespace {

enum class Ecke { ObenLinks, ObenRechts, UntenLinks, UntenRechts };

double abstand(std::int64_t dx, std::int64_t dy) {
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

// The corner of a W x H picture nearest to (x, y); on equal distances bottom right comes
// first, then top right, then bottom left, then top left.
Ecke naechsteEcke(int x, int y, int breite, int hoehe) {
    const std::int64_t X = x, Y = y, W = breite, H = hoehe;
    const double e = abstand(X, Y);
    const double f = abstand(W - X, Y);
    const double g = abstand(X, H - Y);
    const double h = abstand(W - X, H - Y);
    if (e < f) {
        if (g < h)
            return e < g ? Ecke::ObenLinks : Ecke::UntenLinks;
        return e < h ? Ecke::ObenLinks : Ecke::UntenRechts;
    }
    if (g < h)
        return g < f ? Ecke::UntenLinks : Ecke::ObenRechts;
    return f < h ? Ecke::ObenRechts : Ecke::UntenRechts;
}

} // namespace

void TZantoEngine::leereBild() {
    bild->gibZeichenflaeche().rechteck(0, 0, bild->gibBreite(), bild->gibHoehe());
}

// Every state is drawn once, where its last drawing would land if each connection drew its
// source state again: a state's drawing covers all the pixels it touches, so the drawings
// before the last one leave no trace.
void TZantoEngine::zeichneAlles() {
    leereBild();
    zeigeLeeresWort();

    verbindungen.zumAnfang();
    while (!verbindungen.istHinterEnde()) {
        verbindungen.gibAktuelles()->zeichneOhneQuelle();
        verbindungen.vor();
    }

    if (fehlerZustand != nullptr && zeichnePfeileZumFehlerZustand()) {
        zustaende.zumAnfang();
        while (!zustaende.istHinterEnde()) {
            TBildZustand* bz = zustaende.gibAktuelles();
            if (bz != fehlerZustand) {
                TBildPfad pfeil(bz, fehlerZustand, "", "", bild);
                pfeil.zeichne();
            }
            zustaende.vor();
        }
        fehlerZustand->zeichne();
    } else {
        zustaende.zumAnfang();
        while (!zustaende.istHinterEnde()) {
            zustaende.gibAktuelles()->zeichne();
            zustaende.vor();
        }
    }

    if (startZustand != nullptr)
        zeichneStartpfeil();
}

void TZantoEngine::zeichneStartpfeil() {
    const int breite = bild->gibBreite();
    const int hoehe = bild->gibHoehe();
    int ex = 0;
    int ey = 0;
    switch (naechsteEcke(startZustand->gibX(), startZustand->gibY(), breite, hoehe)) {
    case Ecke::ObenLinks:
        break;
    case Ecke::ObenRechts:
        ex = breite;
        break;
    case Ecke::UntenLinks:
        ey = hoehe;
        break;
    case Ecke::UntenRechts:
        ex = breite;
        ey = hoehe;
        break;
    }

    // A connection from a point: a nameless drawn state of radius 0 at the corner. It has no
    // extent, so drawing and erasing it leaves no pixels. They go in reverse order of making:
    // the connection, the drawn state, the state.
    TZustand punkt("");
    TBildZustand anker(ex, ey, &punkt, &bild->gibZeichenflaeche(), 0);
    TBildPfad pfeil(&anker, startZustand, "", "", bild);
    pfeil.zeichne();
}

void TZantoEngine::setzeBild(TBild* neuesBild) {
    if (neuesBild != bild)
        trenneMaus(bild);
    bild = neuesBild;
    verbindeMaus(bild);

    TZeichenflaeche& flaeche = bild->gibZeichenflaeche();
    flaeche.setzeStiftFarbe(Qt::black);
    flaeche.setzePinselFarbe(Qt::white);
    flaeche.setzeSchriftFett(true);
    flaeche.setzeSchriftGroesse(10);

    verbindungen.zumAnfang();
    while (!verbindungen.istHinterEnde()) {
        verbindungen.gibAktuelles()->setzeBild(bild);
        verbindungen.vor();
    }
    zustaende.zumAnfang();
    while (!zustaende.istHinterEnde()) {
        zustaende.gibAktuelles()->setzeZeichenflaeche(&flaeche);
        zustaende.vor();
    }

    zeichneAlles();
}

// The extension chooses the format: PNG holds the same pixels as the bitmap; SVG draws the
// whole diagram again, through the same drawing code, as shapes and text.
void TZantoEngine::speichereBild(const std::string& datei) {
    switch (TBild::formatFuer(datei)) {
    case TBild::Format::Png:
        bild->speichereAlsPng(datei);
        break;
    case TBild::Format::Svg:
        bild->speichereAlsSvg(datei, [this] { zeichneAlles(); });
        break;
    case TBild::Format::Bmp:
        bild->speichereAlsBmp(datei);
        break;
    }
}

void TZantoEngine::zeigeLeeresWort() {
    verbindungen.zumAnfang();
    while (!verbindungen.istHinterEnde()) {
        verbindungen.gibAktuelles()->setzeLeeresWortSichtbar(typ == typNEA);
        verbindungen.vor();
    }
}
