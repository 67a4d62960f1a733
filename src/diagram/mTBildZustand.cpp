#include "diagram/mTBildZustand.h"

#include "automaton/mTZustand.h"
#include "diagram/mPfadGeometrie.h"
#include "platform/mTZeichenflaeche.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor gelb(255, 255, 0);

} // namespace

TBildZustand::TBildZustand(int px, int py, TZustand* z, TZeichenflaeche* f, int r)
    : radius(r), x(px), y(py), zeichenflaeche(f), zustand(z) {
    zeichne();
}

TBildZustand::~TBildZustand() {
    radiere();
}

void TBildZustand::zeichne() {
    if (!zeichenflaeche)
        return;
    if (aktiv)
        zeichenflaeche->setzePinselFarbe(gelb);
    zeichneUmriss();
    if (aktiv)
        zeichenflaeche->setzePinselFarbe(Qt::white);
}

void TBildZustand::zeichneUmriss() {
    if (!zeichenflaeche)
        return;
    TZeichenflaeche& f = *zeichenflaeche;
    // A state far off the picture (or the view) is not drawn, and its name is not measured: a
    // document of many states is opened without measuring every name. The box holds the ring
    // with a thick pen and the name at any width it can have, with room for glyphs that reach
    // beyond their cell.
    const std::int64_t zeile = f.textHoehe(std::string());
    const std::int64_t halberName = zustand ? f.hoechsteTextBreite(zustand->gibName().size()) / 2 + zeile : 0;
    const std::int64_t rand = std::max<std::int64_t>(radius + 4, halberName) + 2 * zeile;
    if (f.istUnsichtbar(std::int64_t(x) - rand, std::int64_t(y) - rand, std::int64_t(x) + rand,
                        std::int64_t(y) + rand))
        return;
    if (markiert)
        f.setzeStiftBreite(3);
    f.ellipse(verschoben(x, -radius), verschoben(y, -radius), verschoben(x, radius), verschoben(y, radius));
    const int innen = radius - 4;
    // A circle too small for a ring inside gets none.
    if (zustand && zustand->istAkzeptiert() && innen > 0) {
        f.ellipse(verschoben(x, -innen), verschoben(y, -innen), verschoben(x, innen), verschoben(y, innen));
    }
    if (zustand) {
        const std::string& name = zustand->gibName();
        int breite = f.textBreite(name);
        // In the view a name wider than its circle gets a smaller font, down to 6 points, so that
        // it stays inside and readable at any zoom; the picture keeps the one size.
        const int platz = 2 * radius - 8;
        const int punkte = f.gibSchriftGroesse();
        const bool kleiner = f.istAnsicht() && platz > 0 && breite > platz;
        if (kleiner) {
            f.setzeSchriftGroesse(std::max(6, punkte * platz / breite));
            breite = f.textBreite(name);
        }
        const int hoehe = f.textHoehe(name);
        f.textAus(verschoben(x, -(breite / 2)), verschoben(y, -(hoehe / 2)), name);
        if (kleiner)
            f.setzeSchriftGroesse(punkte);
    }
    if (markiert)
        f.setzeStiftBreite(1);
}

void TBildZustand::radiere() {
    if (!zeichenflaeche)
        return;
    zeichenflaeche->setzeStiftFarbe(Qt::white);
    zeichenflaeche->setzeSchriftFarbe(Qt::white);
    zeichneUmriss();
    zeichenflaeche->setzeStiftFarbe(Qt::black);
    zeichenflaeche->setzeSchriftFarbe(Qt::black);
}

void TBildZustand::verschiebe(int neuX, int neuY) {
    radiere();
    x = neuX;
    y = neuY;
    zeichne();
}

void TBildZustand::setzeZeichenflaeche(TZeichenflaeche* flaeche) {
    zeichenflaeche = flaeche;
}

void TBildZustand::setzeAktiv(bool wert) {
    radiere();
    aktiv = wert;
    zeichne();
}

void TBildZustand::setzeMarkiert(bool wert) {
    radiere();
    markiert = wert;
    zeichne();
}

void TBildZustand::setzeAkzeptiert(bool wert) {
    if (!zustand)
        return;
    radiere();
    zustand->SetzeIstAkzeptiert(wert);
    zeichne();
}

bool TBildZustand::istAkzeptiert() const {
    return zustand && zustand->istAkzeptiert();
}

bool TBildZustand::enthaeltPunkt(int px, int py) const {
    // Squared in floating point, exactly for every distance on a picture: far points must not
    // wrap around into the circle as 32-bit squares would.
    const double dx = double(x) - double(px);
    const double dy = double(y) - double(py);
    return std::sqrt(dx * dx + dy * dy) < double(radius);
}

bool TBildZustand::istGroesserAls(const TSortierbaresObject* anderes) const {
    return istSchluesselGroesser(gibSchluessel(), anderes->gibSchluessel());
}

std::string TBildZustand::gibSchluessel() const {
    return zustand ? zustand->gibName() : std::string();
}
