// Whole-picture rendering of the engine: blank picture, connections, states or the arrows to
// the error state, and the start arrow from the nearest corner of the picture.
#include "diagram/mTZantoEngine.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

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

namespace {

// The box of the pixels from a to b, both included.
QRect zwischen(TPunkt a, TPunkt b) {
    return QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)), QPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
}

QRect umPfeilSpitze(TPunkt von, TPunkt nach) {
    const TPfeilSpitze spitze = berechnePfeilSpitze(von.x, von.y, nach.x, nach.y);
    return zwischen(von, nach) | zwischen(spitze.links, spitze.rechts) | zwischen(nach, spitze.links);
}

} // namespace

QRect TZantoEngine::gibZustandsGrenzen(int rand) {
    QRect grenzen;
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        const TBildZustand* bz = zustaende.gibAktuelles();
        const int r = bz->gibRadius() + rand;
        grenzen |= QRect(QPoint(verschoben(bz->gibX(), -r), verschoben(bz->gibY(), -r)),
                         QPoint(verschoben(bz->gibX(), r - 1), verschoben(bz->gibY(), r - 1)));
    }
    return grenzen;
}

QRect TZantoEngine::gibVerbindungsGrenzen(const TBildPfad* pfad) {
    TZeichenflaeche& f = bild->gibZeichenflaeche();
    const int hoehe = f.textHoehe("");
    // The label as drawn, with the empty word's ε.
    const QString text = pfad->gibAnzeige();
    const int breite = f.textBreite(text);
    QRect grenzen;
    if (pfad->gibVon() == pfad->gibNach()) {
        const TSchleife s = pfad->gibSchleife();
        grenzen |= zwischen(s.q1, s.q2).adjusted(-1, -1, 1, 1);
        grenzen |= umPfeilSpitze(s.schaft, s.p2);
        if (!text.isEmpty()) {
            const TPunkt ecke = schleifenTextEcke(s, breite, hoehe);
            grenzen |= QRect(ecke.x, ecke.y, breite, hoehe);
        }
    } else {
        const TGerade g = pfad->gibGerade();
        grenzen |= umPfeilSpitze(g.anfang, g.ende);
        if (!text.isEmpty()) {
            const TPunkt m = g.textMitte;
            grenzen |= QRect(QPoint(m.x - breite / 2 - 1, m.y - hoehe / 2 - 1),
                             QPoint(m.x + breite / 2 + 1, m.y + hoehe / 2 + 1));
        }
    }
    return grenzen;
}

QRect TZantoEngine::gibZeichnungsGrenzen(bool mitStartpfeil) {
    // The thick outline of a marked state reaches one pixel beyond the circle.
    QRect grenzen = gibZustandsGrenzen(1);
    if (grenzen.isEmpty())
        return grenzen;
    for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor())
        grenzen |= gibVerbindungsGrenzen(verbindungen.gibAktuelles());
    if (mitStartpfeil && startZustand != nullptr) {
        const int breite = bild->gibBreite();
        const int hoeheBild = bild->gibHoehe();
        TPunkt ecke;
        switch (naechsteEcke(startZustand->gibX(), startZustand->gibY(), breite, hoeheBild)) {
        case Ecke::ObenLinks:
            break;
        case Ecke::ObenRechts:
            ecke.x = breite;
            break;
        case Ecke::UntenLinks:
            ecke.y = hoeheBild;
            break;
        case Ecke::UntenRechts:
            ecke = {breite, hoeheBild};
            break;
        }
        grenzen |= zwischen(ecke, {startZustand->gibX(), startZustand->gibY()});
    }
    return grenzen;
}

TPunkt TZantoEngine::gibFreienPlatz(int x, int y, const TBildZustand* ausser, int abstand, bool imBild) {
    std::vector<std::pair<TPunkt, int>> andere;
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        const TBildZustand* bz = zustaende.gibAktuelles();
        if (bz != ausser)
            andere.push_back({{bz->gibX(), bz->gibY()}, bz->gibRadius()});
    }
    const int r = radius;
    const auto frei = [&](int px, int py) {
        for (const auto& [mitte, rAnderer] : andere) {
            const double dx = double(px) - mitte.x;
            const double dy = double(py) - mitte.y;
            const double mindestens = double(r) + rAnderer + abstand;
            if (dx * dx + dy * dy < mindestens * mindestens)
                return false;
        }
        return true;
    };
    const int kleinstes = r + abstand;
    // The picture, or the drawing where its states reach further.
    const QRect zustaendeMitRand = gibZustandsGrenzen(abstand);
    const int groesstesX =
        std::max(bild->gibBreite(), zustaendeMitRand.isEmpty() ? 0 : zustaendeMitRand.right() + 1) - r - abstand;
    const int groesstesY =
        std::max(bild->gibHoehe(), zustaendeMitRand.isEmpty() ? 0 : zustaendeMitRand.bottom() + 1) - r - abstand;
    const auto zulaessig = [&](int px, int py, bool nurImBild) {
        if (px < kleinstes || py < kleinstes)
            return false;
        return !nurImBild || (px <= groesstesX && py <= groesstesY);
    };
    x = std::max(x, kleinstes);
    y = std::max(y, kleinstes);
    // Rings of growing radius around the point, each walked in steps of about two pixels; the
    // first free place on the smallest ring wins. A place inside the picture is looked for first
    // where that is asked for, then any.
    const int weitester = 2 * (std::max(bild->gibBreite(), bild->gibHoehe()) + 2 * r * int(andere.size() + 1));
    for (const bool nurImBild : {imBild, false}) {
        for (int ring = 0; ring <= weitester; ring += 2) {
            const int schritte = ring == 0 ? 1 : std::max(8, int(std::ceil(std::numbers::pi * ring)));
            for (int i = 0; i < schritte; ++i) {
                const double winkel = 2.0 * std::numbers::pi * i / schritte;
                const int px = x + int(std::lround(ring * std::cos(winkel)));
                const int py = y + int(std::lround(ring * std::sin(winkel)));
                if (zulaessig(px, py, nurImBild) && frei(px, py))
                    return {px, py};
            }
            // Inside the picture there is no room once the ring holds the whole picture.
            if (nurImBild && ring > bild->gibBreite() + bild->gibHoehe())
                break;
        }
        if (!imBild)
            break;
    }
    return {x, y};
}

namespace {

// Moves every drawn state by (dx, dy), each drawing itself at its new place.
void verschiebeAlle(Liste<TBildZustand>& zustaende, int dx, int dy) {
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        TBildZustand* bz = zustaende.gibAktuelles();
        bz->verschiebe(bz->gibX() + dx, bz->gibY() + dy);
    }
}

} // namespace

QPoint TZantoEngine::speichereGanzesBild(const std::string& datei, int rand) {
    const QRect grenzen = gibZeichnungsGrenzen(false);
    TBild* eigenes = bild;
    TBildZustand* markiert = markierterZustand;
    TBildZustand* aktuell = aktuellerBildZustand;
    TBild ganzes(std::max(1, grenzen.width() + 2 * rand), std::max(1, grenzen.height() + 2 * rand));
    int dx = grenzen.isEmpty() ? 0 : rand - grenzen.left();
    int dy = grenzen.isEmpty() ? 0 : rand - grenzen.top();

    // Whatever happens while the file is written, the document and its picture come back as
    // they were: the states at their places, marked and highlighted as before, drawn on their
    // own picture with its pointer hooks.
    struct Zurueck {
        TZantoEngine& engine;
        TBild* bild;
        TBildZustand* markiert;
        TBildZustand* aktuell;
        int& dx;
        int& dy;
        ~Zurueck() {
            verschiebeAlle(engine.zustaende, -dx, -dy);
            if (markiert != nullptr)
                markiert->setzeMarkiert(true);
            if (aktuell != nullptr)
                aktuell->setzeAktiv(true);
            engine.setzeBild(bild);
        }
    } zurueck{*this, eigenes, markiert, aktuell, dx, dy};

    setzeBild(&ganzes);
    if (markiert != nullptr)
        markiert->setzeMarkiert(false);
    if (aktuell != nullptr)
        aktuell->setzeAktiv(false);
    verschiebeAlle(zustaende, dx, dy);
    // Loops turn to the nearest edge of the picture they are drawn on: on the smaller picture
    // one may point elsewhere and need more room, which is made by growing the picture.
    for (int versuch = 0; versuch < 3 && !grenzen.isEmpty(); ++versuch) {
        const QRect jetzt = gibZeichnungsGrenzen(false);
        const QRect soll(QPoint(rand, rand), QPoint(ganzes.gibBreite() - rand - 1, ganzes.gibHoehe() - rand - 1));
        if (soll.contains(jetzt))
            break;
        const int mehrLinks = std::max(0, rand - jetzt.left());
        const int mehrOben = std::max(0, rand - jetzt.top());
        const int mehrRechts = std::max(0, jetzt.right() - soll.right());
        const int mehrUnten = std::max(0, jetzt.bottom() - soll.bottom());
        verschiebeAlle(zustaende, mehrLinks, mehrOben);
        dx += mehrLinks;
        dy += mehrOben;
        ganzes.setzeGroesse(ganzes.gibBreite() + mehrLinks + mehrRechts, ganzes.gibHoehe() + mehrOben + mehrUnten);
    }
    zeichneAlles();
    speichereBild(datei);
    return QPoint(dx, dy);
}
