#pragma once

#include <string>

class TZustand;

// Runs a deterministic automaton made of `TZustand` objects, one input text at a time.
// The runner only refers to states; it never creates, changes or releases them.
class TDEA {
public:
    explicit TDEA(TZustand* startZustand);
    virtual ~TDEA() = default;

    // Output for this input in the given state.
    virtual std::string AusgabeFunktionG(TZustand* zustand, const std::string& eingabe);
    // Next state for this input in the given state, or null.
    virtual TZustand* UebergangsFunktionF(TZustand* zustand, const std::string& eingabe);
    virtual TZustand* gibAktuellenZustand() const;
    virtual bool istInAkzeptiertemZustand() const;
    // One step: asks UebergangsFunktionF, then AusgabeFunktionG, moves, returns the output.
    virtual std::string verarbeiteEingabe(const std::string& eingabe);

    void setzeZurueck();
    void setzeFehlerZustand(TZustand* zustand);

private:
    TZustand* aktuellerZustand;
    TZustand* fehlerZustand = nullptr;
    TZustand* startZustand;
};
