#pragma once

#include "algorithms/mTAutomatenTabelle.h"

#include <string_view>

// The automata that expressions and grammars stand for, as the window and the command line hand
// them out: the NEA of the construction (the ε-NEA of the expression, the NEA of the grammar),
// or the minimal EDEA of its language.

// The minimal EDEA of a recogniser (an NEA or an EDEA with a start state): its states named q0,
// q1, ... breadth first from the start, which comes first, the inputs in the alphabet's order;
// the error state switched on for an NEA (an input outside its alphabet ends every path), an
// EDEA's switch kept. Throws ETeilmengenGrenze when the construction grows beyond its limit.
TAutomatenTabelle gibMinimalenErkenner(const TAutomatenTabelle& erkenner);

// The automaton of an expression (UTF-8): with `nea` the ε-NEA of the construction, else the
// minimal EDEA. Throws ESprachFehler for a malformed expression (naming the column),
// ETeilmengenGrenze as above.
TAutomatenTabelle gibAusdrucksAutomat(std::string_view ausdruck, bool nea);

// The same for a grammar (UTF-8): its NEA, or the minimal EDEA. ESprachFehler names the line.
TAutomatenTabelle gibGrammatikAutomat(std::string_view grammatik, bool nea);
