#pragma once

#include "diagram/mThilfstypen.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class TIniDatei;

// An .ea file as read, before it becomes a document: the states with their places, and the
// connections by the numbers of their states, with their entries in file order. Reading needs
// neither a picture nor an engine.

struct TEaZustand {
    std::string name;
    int x = 0;
    int y = 0;
    bool akzeptiert = false;
};

struct TEaVerbindung {
    std::uint32_t von = 0;
    std::uint32_t nach = 0;
    int versatz = 0;
    // How many of TEaInhalt::eintraege are this connection's: at least one, following those of
    // the connections before it. The first is the connection's own entry, the others follow.
    std::uint32_t anzahl = 0;
};

// On `ungueltig` and `zuLang` it holds what was read before the fault.
struct TEaInhalt {
    enum class Ergebnis {
        gelesen,
        keinAutomat, // no section of either layout: not an automaton at all
        ungueltig,   // a line or section that does not fit the layout
        zuLang,      // a name, input or output longer than the editor accepts
    };
    Ergebnis ergebnis = Ergebnis::gelesen;
    // The older layout (no version 2): no error state, no kind but EDEA.
    bool aelteresFormat = false;
    // TZantoEngine's typDEA, typEDEA or typNEA; empty when the file names a kind that is none of
    // them (the document then keeps the kind it had).
    std::optional<std::uint8_t> typ;
    // Kept in blocks, so that they grow without a second copy and go block by block as the
    // document takes them over.
    std::deque<TEaZustand> zustaende;
    std::deque<TEaVerbindung> verbindungen;
    // The entries of all connections, one connection's after the other's, in file order.
    std::deque<TVerbindungsDaten> eintraege;
    std::optional<std::size_t> start;
    bool fehlerZustand = false;
};

// Reads either layout from the file's content. Throws EZantoFehler when a number does not
// convert; every other fault is the result `ungueltig` or `zuLang`, which end reading at once.
TEaInhalt leseEaInhalt(const TIniDatei& ini);
// The older layout alone.
TEaInhalt leseEaInhaltAlt(const TIniDatei& ini);
