#pragma once

#include "containers/mTSortierbaresObject.h"

class TZustand;
class TZeichenflaeche;

// A state as drawn: a circle with the name in its middle, an inner circle when it accepts,
// a 3-pixel outline while marked and a yellow fill while it is the running automaton's
// current state. Every visible change erases the state in white and draws it again.
// Sorts by the name of its `TZustand`, which it never owns.
class TBildZustand : public TSortierbaresObject {
public:
    // Stores the values and draws the state at once.
    TBildZustand(int x, int y, TZustand* zustand, TZeichenflaeche* zeichenflaeche, int radius);
    // Erases the state from the picture; the `TZustand` is left alone.
    ~TBildZustand() override;

    TBildZustand(const TBildZustand&) = delete;
    TBildZustand& operator=(const TBildZustand&) = delete;

    void zeichne();
    void zeichneUmriss();
    void radiere();
    void verschiebe(int neuX, int neuY);
    void setzeZeichenflaeche(TZeichenflaeche* flaeche);
    void setzeAktiv(bool wert);
    void setzeMarkiert(bool wert);
    void setzeAkzeptiert(bool wert);
    bool istAkzeptiert() const;
    bool istAktiv() const { return aktiv; }
    bool istMarkiert() const { return markiert; }
    TZustand* gibZustand() const { return zustand; }
    int gibRadius() const { return radius; }
    int gibX() const { return x; }
    int gibY() const { return y; }
    // Strictly inside the circle.
    bool enthaeltPunkt(int px, int py) const;

    bool istGroesserAls(const TSortierbaresObject* anderes) const override;
    std::string gibSchluessel() const override;

private:
    bool aktiv = false;
    bool markiert = false;
    int radius;
    int x;
    int y;
    TZeichenflaeche* zeichenflaeche;
    TZustand* zustand;
};
