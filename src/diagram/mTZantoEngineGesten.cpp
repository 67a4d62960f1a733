// Drawing by hand: a state where the user double-clicks, a connection dragged from state to
// state, the connection under the pointer edited or deleted, the marked state moved with the
// keyboard, and a dragged state that does not stay on top of another one.
#include "diagram/mTZantoEngine.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZustandSetzen.h"
#include "diagram/mTZustandVerschieben.h"
#include "platform/mDateiTexte.h"
#include "platform/mTextHilfen.h"

#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace {

// Direct edits of the diagram: a state placed at a point, a connection found under the pointer and
// then created, edited or deleted, the marked state moved by keys, and a dragged state pushed off
// any state it overlaps. Each edit first ends a waiting command through beendeBedienung, then
// calls the same completion methods the pointer path uses. Those methods leave at most one undo
// step in schrittDesDrucks, and legeSchrittDesDrucksAb hands it on together with the marking from
// before. Key moves share state through tastenZustand, tastenAnfang and tastenIndex so that a run
// of them stays one step.
const char* const nameVorhanden = "Ein Zustand mit diesem Namen ist bereits vorhanden.";

// Distance from (px, py) to the segment from a to b.
double abstandZurStrecke(double px, double py, TPunkt a, TPunkt b) {
    // Coordinates are widened to double before subtracting, so large int values cannot overflow.
    const double vx = double(b.x) - a.x;
    const double vy = double(b.y) - a.y;
    const double laenge2 = vx * vx + vy * vy;
    // The point is projected onto the line as a fraction t of the way from a to b, and t is
    // clamped to the segment; a zero-length segment gives t 0, the distance to a. Example: a
    // (0,0), b (10,0), point (15,3) gives t 1.5, clamped to 1, so the distance is hypot(5,3),
    // about 5.83.
    double t = laenge2 > 0 ? ((px - a.x) * vx + (py - a.y) * vy) / laenge2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.x + t * vx), py - (a.y + t * vy));
}

// Two circles overlap when their centres are closer than the sum of their radii; circles that only
// touch count as free.
bool ueberlappt(const TBildZustand* a, const TBildZustand* b) {
    return std::hypot(double(a->gibX()) - b->gibX(), double(a->gibY()) - b->gibY()) <
           double(a->gibRadius()) + b->gibRadius();
}

} // namespace

// Only hands a step on if a completion method left one; the release empties schrittDesDrucks, so
// the next edit starts without a step.
void TZantoEngine::legeSchrittDesDrucksAb(TBildZustand* markiertVorher) {
    if (schrittDesDrucks)
        legeSchrittAb(schrittDesDrucks.release(), markiertVorher);
}

std::string TZantoEngine::gibFreienNamen() {
    // Tries q0, q1, q2 and so on in order and returns the first name that findeZustandNamens does
    // not find.
    for (unsigned i = 0;; ++i) {
        std::string name = "q";
        name += std::to_string(i);
        if (findeZustandNamens(name, nullptr) == nullptr)
            return name;
    }
}

TBildZustand* TZantoEngine::erstelleZustandBei(const std::string& name, int x, int y) {
    // An empty name takes the next free generated name. Any name is checked for validity first and
    // then for duplicates, and either failure warns and places nothing.
    const std::string neuerName = name.empty() ? gibFreienNamen() : name;
    const std::string unzulaessig = pruefeZustandsname(neuerName);
    if (!unzulaessig.empty()) {
        warne(unzulaessig);
        return nullptr;
    }
    if (findeZustandNamens(neuerName, nullptr) != nullptr) {
        warne(w1252(nameVorhanden));
        return nullptr;
    }
    // A command waiting for its click ends here; a waiting state is not placed.
    beendeBedienung();
    // The requested point goes through gibFreienPlatz with no state left out before the state is
    // built.
    const TPunkt ort = gibFreienPlatz(x, y, nullptr, 0);
    TBildZustand* vorher = markierterZustand;
    auto* neu = new TBildZustand(ort.x, ort.y, new TZustand(neuerName), &bild->gibZeichenflaeche(), radius);
    zustaende.fuegeAmEndeEin(neu);
    if (vorher != nullptr)
        vorher->setzeMarkiert(false);
    markierterZustand = neu;
    neu->setzeMarkiert(true);
    meldeMarkierung();
    // The marking from before the creation is handed to legeSchrittAb together with the step.
    legeSchrittAb(new TZustandSetzen(*this, neu), vorher);
    if (fehlerZustand != nullptr)
        zeichneAlles();
    return neu;
}

TPunkt TZantoEngine::gibFreienRasterplatz(int breite) {
    // Cells lie 100 pixels apart from 60, with as many columns as fit the width after 20 pixels,
    // and at least one. Example: width 450 gives 430 / 100 = 4 columns, so cell 5 lies at (160,
    // 160).
    const int spalten = std::max(1, (breite - 20) / 100);
    for (int zelle = 0;; ++zelle) {
        const TPunkt ort{60 + 100 * (zelle % spalten), 60 + 100 * (zelle / spalten)};
        bool frei = true;
        for (zustaende.zumAnfang(); frei && !zustaende.istHinterEnde(); zustaende.vor()) {
            const TBildZustand* bz = zustaende.gibAktuelles();
            // A cell is free when its distance to each state's centre is at least the default
            // radius, plus that state's radius, plus 10; the first free cell in row order is used.
            frei = std::hypot(double(ort.x) - bz->gibX(), double(ort.y) - bz->gibY()) >=
                   double(radius) + bz->gibRadius() + 10;
        }
        if (frei)
            return ort;
    }
}

TBildPfad* TZantoEngine::findeVerbindungBei(int x, int y) {
    TZeichenflaeche& f = bild->gibZeichenflaeche();
    const int hoehe = f.textHoehe("");
    // Half a pixel is added so that distances are measured from the pixel's centre.
    const double px = x + 0.5;
    const double py = y + 0.5;
    // Labels first: a label may lie on another connection's line.
    for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor()) {
        TBildPfad* pfad = verbindungen.gibAktuelles();
        const std::string text = pfad->gibBeschriftung();
        if (text.empty())
            continue;
        const int breite = f.textBreite(text);
        QRect feld;
        // Loop labels sit at the corner given by schleifenTextEcke; other labels are centred on
        // the line's text middle with a one-pixel border.
        if (pfad->gibVon() == pfad->gibNach()) {
            const TPunkt ecke = schleifenTextEcke(pfad->gibSchleife(), breite, hoehe);
            feld = QRect(ecke.x, ecke.y, breite, hoehe);
        } else {
            const TPunkt m = pfad->gibGerade().textMitte;
            feld = QRect(m.x - breite / 2 - 1, m.y - hoehe / 2 - 1, breite + 2, hoehe + 2);
        }
        // Either box is widened by 2 pixels on every side before the test.
        if (feld.adjusted(-2, -2, 2, 2).contains(x, y))
            return pfad;
    }
    for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor()) {
        TBildPfad* pfad = verbindungen.gibAktuelles();
        if (pfad->gibVon() == pfad->gibNach()) {
            const TSchleife s = pfad->gibSchleife();
            // A loop is treated as the ellipse inscribed in the box from q1 to q2, so d is 1 on
            // its rim; each radius is at least 1 so the division never uses zero.
            const double cx = (s.q1.x + s.q2.x) / 2.0;
            const double cy = (s.q1.y + s.q2.y) / 2.0;
            const double rx = std::max(1.0, std::abs(s.q2.x - s.q1.x) / 2.0);
            const double ry = std::max(1.0, std::abs(s.q2.y - s.q1.y) / 2.0);
            // Near the loop's rim, outside the state's circle.
            const double d = std::hypot((px - cx) / rx, (py - cy) / ry);
            // The deviation of d from 1, scaled by the smaller radius, approximates the pixel
            // distance to the rim. Example: rx 20, ry 10 and a point 22 to the right of the centre
            // give d 1.1 and 0.1 * 10 = 1, which is a hit.
            if (std::abs(d - 1.0) * std::min(rx, ry) <= 4.0 && !pfad->gibVon()->enthaeltPunkt(x, y))
                return pfad;
        } else {
            const TGerade g = pfad->gibGerade();
            // A straight connection is hit within 4 pixels of its segment; the first connection in
            // list order wins.
            if (abstandZurStrecke(px, py, g.anfang, g.ende) <= 4.0)
                return pfad;
        }
    }
    return nullptr;
}

void TZantoEngine::erstelleVerbindung(TBildZustand* von, TBildZustand* nach) {
    // Nothing is connected when either end is missing or is the error state.
    if (von == nullptr || nach == nullptr || von == fehlerZustand || nach == fehlerZustand)
        return;
    beendeBedienung();
    TBildZustand* vorher = markierterZustand;
    // The target is marked as a press on it would mark it. The marked flags are only switched when
    // the marking changed.
    markierterZustand = nach;
    vollendeVerbindungErstellen(von, nach);
    if (markierterZustand != vorher) {
        if (vorher != nullptr)
            vorher->setzeMarkiert(false);
        if (markierterZustand != nullptr)
            markierterZustand->setzeMarkiert(true);
    }
    meldeMarkierung();
    legeSchrittDesDrucksAb(vorher);
}

bool TZantoEngine::hatEingabe(const TBildZustand* von, const std::string& eingabe) {
    // Looks at every entry of every connection that leaves von. This moves the shared cursor of
    // verbindungen, so it must not be called while a caller walks that list.
    for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor()) {
        const TBildPfad* pfad = verbindungen.gibAktuelles();
        if (pfad->gibVon() != von)
            continue;
        for (const TVerbindungsDaten& d : pfad->gibVerbindungen())
            if (d.eingabe == eingabe)
                return true;
    }
    return false;
}

void TZantoEngine::bearbeiteVerbindung(TBildPfad* pfad) {
    if (pfad == nullptr)
        return;
    beendeBedienung();
    TBildZustand* vorher = markierterZustand;
    vollendeVerbindungBearbeiten(pfad->gibVon(), pfad->gibNach());
    zeichneAlles();
    legeSchrittDesDrucksAb(vorher);
}

void TZantoEngine::loescheVerbindung(TBildPfad* pfad) {
    if (pfad == nullptr)
        return;
    beendeBedienung();
    TBildZustand* vorher = markierterZustand;
    vollendeVerbindungLoeschen(pfad->gibVon(), pfad->gibNach());
    legeSchrittDesDrucksAb(vorher);
}

void TZantoEngine::verschiebeMarkierten(int dx, int dy) {
    TBildZustand* bz = markierterZustand;
    if (bz == nullptr)
        return;
    const int altX = bz->gibX();
    const int altY = bz->gibY();
    // Not beyond the picture's left and top edges, where no pointer could reach it again.
    const int neuX = std::max(1, verschoben(altX, dx));
    const int neuY = std::max(1, verschoben(altY, dy));
    // No step is made when the clamp leaves the state where it was, as for a move to the left at x
    // 1.
    if (neuX == altX && neuY == altY)
        return;
    // A run of moves is one step: the run's step so far gives way to one from where it began.
    TPunkt anfang{altX, altY};
    // A merge happens only if the top step is still this state's key move: the same state, the
    // stack index unchanged since that push, and something to undo. That step is undone and
    // replaced by one from tastenAnfang, so ten one-pixel presses undo as a single ten-pixel move.
    if (tastenZustand == bz && tastenIndex == schritte->index() && schritte->canUndo()) {
        anfang = tastenAnfang;
        schritte->undo();
    }
    bz->verschiebe(neuX, neuY);
    tastenZustand = nullptr;
    // A run that comes back to its start leaves no step, and tastenZustand stays null, so the next
    // key starts a new run.
    if (anfang.x != neuX || anfang.y != neuY) {
        auto* schritt = new TZustandVerschieben(*this, bz, anfang.x, anfang.y, neuX, neuY);
        schritt->setzeMarkierungen(bz, bz);
        schritte->push(schritt);
        tastenZustand = bz;
        tastenAnfang = anfang;
        // The index after the push is remembered; any other push or undo changes it and ends the
        // run.
        tastenIndex = schritte->index();
    }
    zeichneAlles();
}

void TZantoEngine::legeGezogenenFrei() {
    TBildZustand* bz = markierterZustand;
    // Nothing happens unless the state left the place where its drag began.
    if (bz == nullptr || (bz->gibX() == ziehStartX && bz->gibY() == ziehStartY))
        return;
    bool frei = true;
    // The dragged state is checked against every other state, and the loop stops at the first
    // overlap.
    for (zustaende.zumAnfang(); frei && !zustaende.istHinterEnde(); zustaende.vor())
        frei = zustaende.gibAktuelles() == bz || !ueberlappt(zustaende.gibAktuelles(), bz);
    if (frei)
        return;
    // The dragged state itself is passed to gibFreienPlatz as the one to leave out.
    const TPunkt ort = gibFreienPlatz(bz->gibX(), bz->gibY(), bz, 0);
    bz->verschiebe(ort.x, ort.y);
}
