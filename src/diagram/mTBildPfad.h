#pragma once

#include "diagram/mPfadGeometrie.h"
#include "diagram/mThilfstypen.h"

#include <QString>

#include <string>

class TBild;
class TBildZustand;

// A drawn connection from one drawn state to another or to itself, with its label entries.
// It computes its geometry from the two states and draws itself; drawing in white erases it.
class TBildPfad final {
public:
    // One entry (eingabe, ausgabe), versatz 0; draws nothing.
    TBildPfad(TBildZustand* von, TBildZustand* nach, const std::string& eingabe, const std::string& ausgabe,
              TBild* bild);
    // The given entries (at least one), in order, each input with its first entry; versatz 0;
    // draws nothing.
    TBildPfad(TBildZustand* von, TBildZustand* nach, TStringArray eintraege, TBild* bild);
    virtual ~TBildPfad() = default;

    TBildPfad(const TBildPfad&) = delete;
    TBildPfad& operator=(const TBildPfad&) = delete;

    // Line or loop, arrow head and label, then the source state again.
    void zeichne();
    // Line or loop, arrow head and label alone, for a whole repaint that draws every state
    // afterwards.
    void zeichneOhneQuelle();
    void radiere();
    // Line with an arrow head at (x2, y2).
    void zeichnePfeil(int x1, int y1, int x2, int y2);
    // Direction from (x1, y1) to (x2, y2) in [0, 2*pi), counter-clockwise as seen on the screen.
    static double berechneWinkel(int x1, int y1, int x2, int y2);

    // Adds an entry unless its input is present; redraws the connection.
    void fuegeVerbindungHinzu(const std::string& eingabe, const std::string& ausgabe);
    // Adds, in order, the entries whose input is not present yet; draws nothing. The entries
    // present are not looked at again for each one added.
    void uebernimmEintraege(const TStringArray& weitere);
    // Replaces `alt` by `neu` unless another entry has neu's input; draws nothing.
    void aendereVerbindung(const TVerbindungsDaten& alt, const TVerbindungsDaten& neu);
    // Removes the entries equal (both texts) to one of the given; draws nothing.
    virtual void entferneVerbindungen(const TStringArray& weg);

    const TStringArray& gibVerbindungen() const { return verbindungsDaten; }
    // Puts the entries back as a step had them; draws nothing.
    void setzeVerbindungen(TStringArray eintraege) { verbindungsDaten = std::move(eintraege); }
    // The label text: entries joined with ", ", each "eingabe" or "eingabe | ausgabe".
    std::string gibBeschriftung() const;
    // Whether the empty input is the empty word and the picture shows it as "ε" (an NEA's
    // connection); off at first.
    void setzeLeeresWortSichtbar(bool an) { leeresWortSichtbar = an; }
    bool istLeeresWortSichtbar() const { return leeresWortSichtbar; }
    // The label as the picture shows it: gibBeschriftung, with "ε" for an empty input when the
    // empty word is shown.
    QString gibAnzeige() const;
    TBildZustand* gibVon() const { return von; }
    TBildZustand* gibNach() const { return nach; }
    int gibVersatz() const { return versatz; }
    void setzeVersatz(int wert) { versatz = wert; }
    void setzeBild(TBild* neuesBild) { bild = neuesBild; }

    // The geometry that `zeichne` uses: of the line between two different states, and of the
    // loop of a state (on the picture's size; needs `bild`).
    TGerade gibGerade() const;
    TSchleife gibSchleife() const;

private:
    void zeichneGerade();
    void zeichneSchleife();
    template <typename Text> void zeichneGeradeMit(const Text& text);
    template <typename Text> void zeichneSchleifeMit(const Text& text);

    int versatz = 0;
    TBildZustand* von;
    TBildZustand* nach;
    TBild* bild;
    TStringArray verbindungsDaten;
    bool leeresWortSichtbar = false;
};
