/*
 * Implements a drawn connection: its label entries, kept with one entry per input, and its drawing
 * as a straight arrow or a loop. Geometry comes from mPfadGeometrie, computed from the two states'
 * centres and radii and from the picture size; all strokes go through the picture's
 * TZeichenflaeche. Erasing draws the same shapes again in white. Of the entry changes, only
 * fuegeVerbindungHinzu redraws; the others leave drawing to the caller.
 */
#include "diagram/mTBildPfad.h"

#include "diagram/mTBildZustand.h"
#include "platform/mTBild.h"
#include "platform/mTextHilfen.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

TBildPfad::TBildPfad(TBildZustand* v, TBildZustand* n, const std::string& eingabe, const std::string& ausgabe,
                     TBild* b)
    : von(v), nach(n), bild(b), verbindungsDaten{{eingabe, ausgabe}} {}

TBildPfad::TBildPfad(TBildZustand* v, TBildZustand* n, TStringArray eintraege, TBild* b)
    : von(v), nach(n), bild(b), verbindungsDaten(std::move(eintraege)) {
    const std::size_t anzahl = verbindungsDaten.size();
    // With fewer than two entries nothing can repeat.
    if (anzahl < 2)
        return;
    // Which entries repeat an input of an earlier one, found before any entry moves: a few
    // entries are compared with each other, many through a set of views into them.
    std::vector<bool> doppelt(anzahl);
    // Up to 8 entries a pairwise scan costs at most 28 comparisons, and the inner loop stops at
    // the first match.
    if (anzahl <= 8) {
        for (std::size_t i = 1; i < anzahl; ++i)
            for (std::size_t j = 0; j < i && !doppelt[i]; ++j)
                doppelt[i] = verbindungsDaten[j].eingabe == verbindungsDaten[i].eingabe;
    } else {
        std::unordered_set<std::string_view> eingaben;
        eingaben.reserve(anzahl);
        for (std::size_t i = 0; i < anzahl; ++i)
            doppelt[i] = !eingaben.insert(verbindungsDaten[i].eingabe).second;
    }
    // Compacts in place and keeps first occurrences in order. For inputs a, b, a, c, doppelt is
    // false, false, true, false, so a, b, c stay and behalten ends at 3.
    std::size_t behalten = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (doppelt[i])
            continue;
        // Avoids moving an entry onto itself while nothing has been dropped yet.
        if (i != behalten)
            verbindungsDaten[behalten] = std::move(verbindungsDaten[i]);
        ++behalten;
    }
    verbindungsDaten.resize(behalten);
}

TGerade TBildPfad::gibGerade() const {
    return berechneGerade({von->gibX(), von->gibY()}, von->gibRadius(), {nach->gibX(), nach->gibY()},
                          nach->gibRadius(), versatz);
}

TSchleife TBildPfad::gibSchleife() const {
    return berechneSchleife({von->gibX(), von->gibY()}, von->gibRadius(), bild->gibBreite(),
                            bild->gibHoehe());
}

void TBildPfad::zeichne() {
    if (!bild || !von || !nach)
        return;
    zeichneOhneQuelle();
    // Covers the ends of the line and the part of a loop inside the circle.
    von->zeichne();
}

void TBildPfad::zeichneOhneQuelle() {
    if (!bild || !von || !nach)
        return;
    // A connection whose ends are the same state is drawn as a loop.
    if (von == nach) {
        zeichneSchleife();
    } else {
        zeichneGerade();
    }
}

void TBildPfad::radiere() {
    if (!bild)
        return;
    TZeichenflaeche& f = bild->gibZeichenflaeche();
    // zeichne draws with whatever colours are set, so in white it covers the earlier strokes. For
    // a straight connection, the source state drawn at the end is covered as well; a loop resets
    // the colours to black before that.
    f.setzeSchriftFarbe(Qt::white);
    f.setzeStiftFarbe(Qt::white);
    zeichne();
    // The colours are set to black, not to what they were before.
    f.setzeSchriftFarbe(Qt::black);
    f.setzeStiftFarbe(Qt::black);
}

void TBildPfad::zeichnePfeil(int x1, int y1, int x2, int y2) {
    if (!bild)
        return;
    TZeichenflaeche& f = bild->gibZeichenflaeche();
    f.linie(x1, y1, x2, y2);
    // The two strokes of the head run 15 pixels back from (x2, y2), 150 degrees to either side of
    // the shaft direction.
    const TPfeilSpitze spitze = berechnePfeilSpitze(x1, y1, x2, y2);
    f.linie(x2, y2, spitze.links.x, spitze.links.y);
    f.linie(x2, y2, spitze.rechts.x, spitze.rechts.y);
}

double TBildPfad::berechneWinkel(int x1, int y1, int x2, int y2) {
    return richtungsWinkel(x1, y1, x2, y2);
}

std::string TBildPfad::gibBeschriftung() const {
    std::string text;
    for (const TVerbindungsDaten& eintrag : verbindungsDaten) {
        // Compares addresses, so only the first entry goes without a leading ", ". Entries (a, "")
        // and (b, x) give "a, b | x".
        if (&eintrag != &verbindungsDaten.front())
            text += ", ";
        text += eintrag.eingabe;
        if (!eintrag.ausgabe.empty()) {
            text += " | ";
            text += eintrag.ausgabe;
        }
    }
    return text;
}

QString TBildPfad::gibAnzeige() const {
    QString text;
    for (const TVerbindungsDaten& eintrag : verbindungsDaten) {
        if (&eintrag != &verbindungsDaten.front())
            text += QStringLiteral(", ");
        text += leeresWortSichtbar && eintrag.eingabe.empty() ? QStringLiteral("\u03B5") : ausWindows1252(eintrag.eingabe);
        if (!eintrag.ausgabe.empty())
            text += QStringLiteral(" | ") + ausWindows1252(eintrag.ausgabe);
    }
    return text;
}

namespace {

// A label shows an empty input as ε only where the empty word is shown; every other label is
// drawn from its Windows-1252 text.
bool zeigtLeeresWort(const TStringArray& eintraege, bool leeresWortSichtbar) {
    // Decides between the QString display and the plain std::string label; without the ε the
    // Windows-1252 text is drawn as it is.
    if (!leeresWortSichtbar)
        return false;
    for (const TVerbindungsDaten& eintrag : eintraege)
        if (eintrag.eingabe.empty())
            return true;
    return false;
}

bool istLeer(const std::string& text) {
    return text.empty();
}

bool istLeer(const QString& text) {
    return text.isEmpty();
}

// Whether a label of `laenge` characters at `p` (centred on it, or beside it for a loop) lies
// off the picture at any width it can have. A label far off is then neither measured nor
// drawn: measuring keeps the text's width, and a file of many different labels would keep all.
bool istBeschriftungUnsichtbar(TZeichenflaeche& f, TPunkt p, std::size_t laenge) {
    // An empty text's height serves as the line height. The horizontal margin adds the widest
    // width `laenge` characters can take, so a label is skipped only when no text of that length
    // could reach the picture.
    const std::int64_t zeile = f.textHoehe(std::string());
    const std::int64_t randX = f.hoechsteTextBreite(laenge) + zeile + 8;
    const std::int64_t randY = 2 * zeile + 8;
    return f.istUnsichtbar(std::int64_t(p.x) - randX, std::int64_t(p.y) - randY, std::int64_t(p.x) + randX,
                           std::int64_t(p.y) + randY);
}

} // namespace

void TBildPfad::zeichneGerade() {
    if (zeigtLeeresWort(verbindungsDaten, leeresWortSichtbar))
        zeichneGeradeMit(gibAnzeige());
    else
        zeichneGeradeMit(gibBeschriftung());
}

void TBildPfad::zeichneSchleife() {
    if (zeigtLeeresWort(verbindungsDaten, leeresWortSichtbar))
        zeichneSchleifeMit(gibAnzeige());
    else
        zeichneSchleifeMit(gibBeschriftung());
}

template <typename Text> void TBildPfad::zeichneGeradeMit(const Text& text) {
    TZeichenflaeche& f = bild->gibZeichenflaeche();
    const TGerade g = gibGerade();
    // The arrow is drawn before the visibility test, so a label far off still leaves its line
    // drawn.
    zeichnePfeil(g.anfang.x, g.anfang.y, g.ende.x, g.ende.y);
    if (istBeschriftungUnsichtbar(f, g.textMitte, std::size_t(text.size())))
        return;

    const int breite = f.textBreite(text);
    const int hoehe = f.textHoehe(text);
    const TPunkt m = g.textMitte;
    // An empty label clears nothing, so the line stays whole.
    if (!istLeer(text)) {
        // Clears the line under the label.
        const QColor stift = f.gibStiftFarbe();
        f.setzeStiftFarbe(Qt::white);
        // The white box is one pixel wider than the text on each side. A 30 x 14 label centred at
        // (100, 50) clears from (84, 42) to (116, 58).
        f.rechteck(verschoben(m.x, -(breite / 2) - 1), verschoben(m.y, -(hoehe / 2) - 1),
                   verschoben(m.x, breite / 2 + 1), verschoben(m.y, hoehe / 2 + 1));
        // Puts back the previous pen colour, so that during radiere the text is still drawn in
        // white.
        f.setzeStiftFarbe(stift);
    }
    f.textAus(verschoben(m.x, -(breite / 2)), verschoben(m.y, -(hoehe / 2)), text);
}

template <typename Text> void TBildPfad::zeichneSchleifeMit(const Text& text) {
    TZeichenflaeche& f = bild->gibZeichenflaeche();
    const TSchleife s = gibSchleife();
    // The loop is the ellipse spanned by q1 and q2, and the arrow is a one-pixel shaft ending at
    // p2.
    f.ellipse(s.q1.x, s.q1.y, s.q2.x, s.q2.y);
    zeichnePfeil(s.schaft.x, s.schaft.y, s.p2.x, s.p2.y);

    if (!istBeschriftungUnsichtbar(f, s.textPunkt, std::size_t(text.size()))) {
        const TPunkt ecke = schleifenTextEcke(s, f.textBreite(text), f.textHoehe(text));
        f.textAus(ecke.x, ecke.y, text);
    }

    // Sets black after every loop, also when the loop was drawn in white to erase it.
    f.setzeSchriftFarbe(Qt::black);
    f.setzeStiftFarbe(Qt::black);
}

void TBildPfad::fuegeVerbindungHinzu(const std::string& eingabe, const std::string& ausgabe) {
    // Duplicates are judged by input alone: (a, y) is ignored when (a, x) exists.
    const bool vorhanden = std::any_of(verbindungsDaten.begin(), verbindungsDaten.end(),
                                       [&](const TVerbindungsDaten& d) { return d.eingabe == eingabe; });
    if (vorhanden)
        return;
    // The old label is erased before the entry is added, since the longer label is centred
    // differently.
    radiere();
    verbindungsDaten.push_back({eingabe, ausgabe});
    zeichne();
}

void TBildPfad::uebernimmEintraege(const TStringArray& weitere) {
    if (weitere.empty())
        return;
    // The inputs present: views into entries that stay where they are, as the room for every
    // new one is made first.
    verbindungsDaten.reserve(verbindungsDaten.size() + weitere.size());
    std::unordered_set<std::string_view> eingaben;
    eingaben.reserve(verbindungsDaten.size() + weitere.size());
    for (const TVerbindungsDaten& d : verbindungsDaten)
        eingaben.insert(d.eingabe);
    // Each new entry's input joins the set, so of two new entries with the same input only the
    // first is added.
    for (const TVerbindungsDaten& d : weitere)
        if (eingaben.insert(d.eingabe).second)
            verbindungsDaten.push_back(d);
}

void TBildPfad::aendereVerbindung(const TVerbindungsDaten& alt, const TVerbindungsDaten& neu) {
    // Only an entry other than `alt` that already holds neu's input blocks the change, so keeping
    // the input and changing the output passes.
    const bool belegt =
        std::any_of(verbindungsDaten.begin(), verbindungsDaten.end(),
                    [&](const TVerbindungsDaten& d) { return !(d == alt) && d.eingabe == neu.eingabe; });
    if (belegt)
        return;
    // Every entry equal to `alt` in both texts is replaced; if none matches, nothing changes.
    std::replace(verbindungsDaten.begin(), verbindungsDaten.end(), alt, neu);
}

void TBildPfad::entferneVerbindungen(const TStringArray& weg) {
    // Equality covers input and output, so (a, x) stays when `weg` holds only (a, y).
    std::erase_if(verbindungsDaten, [&](const TVerbindungsDaten& d) {
        return std::find(weg.begin(), weg.end(), d) != weg.end();
    });
}
