#pragma once

#include "languages/mTAusdruck.h"

#include <cstddef>
#include <string_view>

// Reads a regular expression (UTF-8) into its syntax tree, as written: no simplification.
//
//   symbols        as mSymbolSchrift describes them: a, \*, {rot}
//   ε or ()        the empty word;   ∅  the empty language
//   R S            concatenation;    R|S  alternation;   R*  R+  R?  as usual;   (R)
//
// Blanks between the parts are ignored. * + ? bind tighter than concatenation, concatenation
// tighter than |. Throws ESprachFehler naming the column (counted in characters from 1) and
// what was expected, e.g. "Spalte 7: schließende Klammer fehlt". Parentheses may nest, and the
// tree may grow, `hoechsteAusdrucksTiefe` levels deep.
TAusdruck leseAusdruck(std::string_view text);

inline constexpr std::size_t hoechsteAusdrucksTiefe = 1000;
