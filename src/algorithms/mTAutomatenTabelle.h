#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One transition entry as the runner receives it: from state `von` on `eingabe` to state
// `nach`, giving `ausgabe`. States are indices into the table's states.
struct TTabellenEintrag {
    std::size_t von = 0;
    std::string eingabe;
    std::size_t nach = 0;
    std::string ausgabe;
};

// An automaton as plain data, free of any drawing: the states (without the error state, which
// is only a switch), the entries in the order in which the runner receives them (an entry for an
// input its state already has never fires), the start state, the kind and the error switch.
// `alphabet` holds every input once, in the order of its first appearance in the saved file.
// Texts are Windows-1252 bytes.
//
// A nondeterministic recogniser (`nea`, always with `edea`) may have several entries for one
// input and entries for the empty word, whose input is the empty text; an input without an entry
// ends that path, and the error switch plays no part. `alphabet` never holds the empty word.
struct TAutomatenTabelle {
    bool edea = false;
    bool nea = false;
    std::vector<std::string> namen;
    std::vector<bool> akzeptiert;
    std::vector<TTabellenEintrag> eintraege;
    std::vector<std::string> alphabet;
    std::optional<std::size_t> start;
    bool fehlerZustand = false;

    std::size_t gibAnzahl() const { return namen.size(); }
    // Whether the window would run it: a start state and at least one entry.
    bool istLauffaehig() const { return start.has_value() && !eintraege.empty(); }
    // Adds a state and returns its index.
    std::size_t fuegeZustandHinzu(std::string name, bool istAkzeptiert);
    void fuegeEintragHinzu(std::size_t von, std::string eingabe, std::size_t nach, std::string ausgabe);
    // Sets the alphabet to the inputs of the entries in their order (for a table whose entries
    // stand in file order).
    void bildeAlphabetAusEintraegen();
    // The input that stands for the empty word in a nondeterministic table.
    static bool istLeeresWort(const std::string& eingabe) { return eingabe.empty(); }
};

// The name the error state shows in answers.
inline const std::string fehlerZustandsName = "F";
