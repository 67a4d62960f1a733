#pragma once

// The geometry of drawn connections, apart from the drawing, so that it can be checked in
// numbers. Picture pixels, x to the right and y downwards; angles in radians, counter-clockwise
// as seen on the screen (straight up is pi/2).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

struct TPunkt {
    int x = 0;
    int y = 0;

    bool operator==(const TPunkt&) const = default;
};

// Keeps a coordinate computed from absurd positions within the integers.
inline int begrenzt(double wert) {
    constexpr double kleinste = double(std::numeric_limits<int>::min());
    constexpr double groesste = double(std::numeric_limits<int>::max());
    return int(std::clamp(wert, kleinste, groesste));
}

// wert + um, kept within the integers.
inline int verschoben(int wert, long long um) {
    return begrenzt(double(wert) + double(um));
}

// Rounds to the nearest integer; a half goes to the even neighbour.
inline int rundeGerade(double wert) {
    const double unten = std::floor(wert);
    const double rest = wert - unten;
    double ergebnis = unten;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(unten, 2.0) != 0.0))
        ergebnis = unten + 1.0;
    return begrenzt(ergebnis);
}

inline double gradInRad(double grad) {
    return grad * std::numbers::pi / 180.0;
}

// The point at distance `laenge` in direction `winkel` from `ursprung`, each coordinate
// rounded by itself.
inline TPunkt punktInRichtung(TPunkt ursprung, double laenge, double winkel) {
    return {begrenzt(double(ursprung.x) + rundeGerade(laenge * std::cos(winkel))),
            begrenzt(double(ursprung.y) - rundeGerade(laenge * std::sin(winkel)))};
}

// Direction from (x1, y1) to (x2, y2) in [0, 2*pi); pi/2 when both points coincide.
inline double richtungsWinkel(int x1, int y1, int x2, int y2) {
    const double dx = double(x2) - double(x1);
    const double dy = double(y1) - double(y2);
    if (dx == 0.0)
        return dy >= 0.0 ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0;
    const double t = std::atan(dy / dx);
    if (dx > 0.0)
        return dy >= 0.0 ? t : t + 2.0 * std::numbers::pi;
    return t + std::numbers::pi;
}

// Length of the segment from a to b (without the overflow of 32-bit squares).
inline double abstand(TPunkt a, TPunkt b) {
    const double dx = double(b.x) - double(a.x);
    const double dy = double(b.y) - double(a.y);
    return std::sqrt(dx * dx + dy * dy);
}

// Arrow heads: 15 pixels long, opened 30 degrees to each side of the shaft.
struct TPfeilSpitze {
    TPunkt links;  // at direction w + 150 degrees
    TPunkt rechts; // at direction w - 150 degrees
};

inline TPfeilSpitze berechnePfeilSpitze(int x1, int y1, int x2, int y2) {
    const double w = richtungsWinkel(x1, y1, x2, y2);
    const TPunkt spitze{x2, y2};
    return {punktInRichtung(spitze, 15.0, w + gradInRad(150.0)),
            punktInRichtung(spitze, 15.0, w - gradInRad(150.0))};
}

// A straight connection from a state at `von` with radius `rv` to one at `nach` with radius
// `rn`, both ends turned `versatz` steps of 17 degrees off the centre line.
struct TGerade {
    double winkel = 0.0;      // direction of the centre line
    TPunkt anfang;            // on the rim of the source state
    TPunkt ende;              // on the rim of the target state, where the arrow head is
    double textAbstand = 0.0; // distance of the label centre from `anfang`
    TPunkt textMitte;         // label centre
};

inline TGerade berechneGerade(TPunkt von, int rv, TPunkt nach, int rn, int versatz) {
    TGerade g;
    g.winkel = richtungsWinkel(von.x, von.y, nach.x, nach.y);
    const double drehung = versatz * gradInRad(17.0);
    g.anfang = punktInRichtung(von, rv, g.winkel - drehung);
    g.ende = punktInRichtung(nach, rn, g.winkel + std::numbers::pi + drehung);
    g.textAbstand = rundeGerade(abstand(g.anfang, g.ende) / 2.0);
    // Of an opposite pair, each label sits 7/12 of the way along its own line.
    if (versatz == 1)
        g.textAbstand += g.textAbstand / 6.0;
    g.textMitte = punktInRichtung(g.anfang, g.textAbstand, g.winkel);
    return g;
}

// Where the loop of a state points: toward the nearest edge of the picture.
enum class TSchleifenRichtung { Rechts, Oben, Links, Unten };

// A loop of a state at `mitte` with radius `r` on a picture of `breite` x `hoehe` pixels.
struct TSchleife {
    TSchleifenRichtung richtung = TSchleifenRichtung::Rechts;
    double phi = 0.0; // 0 right, pi/2 up, pi left, 3 pi/2 down
    TPunkt p1;        // rim, phi - 20 degrees
    TPunkt p2;        // rim, phi + 20 degrees; the arrow head is here
    TPunkt q1;        // the loop's bounding box runs from q1 ...
    TPunkt q2;        // ... to q2
    TPunkt schaft;    // start of the one-pixel shaft ending at p2
    TPunkt textPunkt; // 2r from the centre in direction phi; the label is placed beside it
};

inline TSchleife berechneSchleife(TPunkt mitte, int r, int breite, int hoehe) {
    const std::int64_t links = mitte.x;
    const std::int64_t rechts = std::int64_t(breite) - mitte.x;
    const std::int64_t oben = mitte.y;
    const std::int64_t unten = std::int64_t(hoehe) - mitte.y;
    const bool nachLinks = links < rechts;
    const bool nachOben = oben < unten;
    const std::int64_t seitenAbstand = nachLinks ? links : rechts;
    const std::int64_t hoehenAbstand = nachOben ? oben : unten;

    TSchleife s;
    if (seitenAbstand < hoehenAbstand) {
        s.richtung = nachLinks ? TSchleifenRichtung::Links : TSchleifenRichtung::Rechts;
    } else {
        s.richtung = nachOben ? TSchleifenRichtung::Oben : TSchleifenRichtung::Unten;
    }
    switch (s.richtung) {
    case TSchleifenRichtung::Rechts:
        s.phi = 0.0;
        break;
    case TSchleifenRichtung::Oben:
        s.phi = std::numbers::pi / 2.0;
        break;
    case TSchleifenRichtung::Links:
        s.phi = std::numbers::pi;
        break;
    case TSchleifenRichtung::Unten:
        s.phi = 3.0 * std::numbers::pi / 2.0;
        break;
    }
    s.p1 = punktInRichtung(mitte, r, s.phi - gradInRad(20.0));
    s.p2 = punktInRichtung(mitte, r, s.phi + gradInRad(20.0));
    s.q1 = punktInRichtung(s.p1, r, s.phi);
    s.q2 = punktInRichtung(s.p2, r, s.phi + std::numbers::pi);
    s.schaft = punktInRichtung(s.p2, 1.0, s.phi);
    s.textPunkt = punktInRichtung(mitte, 2.0 * r, s.phi);
    return s;
}

// Top-left corner of a loop label of the given size.
inline TPunkt schleifenTextEcke(const TSchleife& s, int textBreite, int textHoehe) {
    const TPunkt t = s.textPunkt;
    switch (s.richtung) {
    case TSchleifenRichtung::Unten:
        return {verschoben(t.x, -(textBreite / 2)), t.y};
    case TSchleifenRichtung::Oben:
        return {verschoben(t.x, -(textBreite / 2)), verschoben(t.y, -textHoehe)};
    case TSchleifenRichtung::Links:
        return {verschoben(t.x, -textBreite - 3), verschoben(t.y, -(textHoehe / 2))};
    case TSchleifenRichtung::Rechts:
        break;
    }
    return {verschoben(t.x, 3), verschoben(t.y, -(textHoehe / 2))};
}
