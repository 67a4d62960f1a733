#pragma once

#include "languages/mTAusdruck.h"

#include <vector>

// Building expressions that stay readable: each of these makes the part of the same language
// and simplifies while it builds, so that an expression built only through them never holds ε
// in a concatenation, ∅ in a part, (R) around a single part, a star on a star, or twice the
// same alternative. Among the rules: ε|R R* → R*, R R* → R+, ε|R → R?, (R*|S)* → (R|S)*,
// R|R* → R*, a b|a c → a(b|c), b a|c a → (b|c)a.

TAusdruck verkette(std::vector<TAusdruck> teile);
TAusdruck alterniere(std::vector<TAusdruck> teile);
TAusdruck stern(TAusdruck teil);
TAusdruck plus(TAusdruck teil);
TAusdruck option(TAusdruck teil);

// The same language, rebuilt bottom-up through the operations above.
TAusdruck vereinfache(const TAusdruck& ausdruck);

// Whether every word of `a` is a word of `b`, as far as the shapes of the two show it: true
// only when it holds; false when it does not hold or the shapes do not tell.
bool istSichtbarEnthalten(const TAusdruck& a, const TAusdruck& b);
