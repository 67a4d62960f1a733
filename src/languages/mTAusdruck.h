#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A regular expression as a syntax tree. `symbol` is a Windows-1252 text (one or several
// characters, never empty); a concatenation or alternation has two or more parts, a star, plus
// or option exactly one. The tree owns its parts.
struct TAusdruck {
    enum class Art {
        LeereSprache, // ∅
        LeeresWort,   // ε
        Symbol,
        Verkettung,
        Alternative,
        Stern,
        Plus,
        Option,
    };

    Art art = Art::LeereSprache;
    std::string symbol;
    std::vector<TAusdruck> teile;

    static TAusdruck leereSprache() { return TAusdruck{Art::LeereSprache, {}, {}}; }
    static TAusdruck leeresWort() { return TAusdruck{Art::LeeresWort, {}, {}}; }
    static TAusdruck zeichen(std::string symbol) { return TAusdruck{Art::Symbol, std::move(symbol), {}}; }
    // As written: no simplification (a single part stands for itself).
    static TAusdruck folge(Art art, std::vector<TAusdruck> teile);
    static TAusdruck einstellig(Art art, TAusdruck teil);

    bool operator==(const TAusdruck& anderer) const;
    bool operator!=(const TAusdruck& anderer) const { return !(*this == anderer); }

    // Whether the language holds the empty word.
    bool istLeerwortFaehig() const;
    // The number of nodes.
    std::size_t gibKnotenZahl() const;
    // The length of the longest path from the root to a leaf, counted in nodes.
    std::size_t gibTiefe() const;
};
