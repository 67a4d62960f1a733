#pragma once

#include "algorithms/mTAutomatenTabelle.h"

#include <string>
#include <vector>

// The answer of a comparison: equivalent, or a shortest word (as symbols) on which the two
// automata differ.
struct TVergleichsErgebnis {
    bool gleichwertig = true;
    std::vector<std::string> gegenbeispiel;
};

// The alphabet two automata are compared over: the first one's inputs in their order, then the
// second one's new inputs in theirs.
std::vector<std::string> gibVergleichsAlphabet(const TAutomatenTabelle& a, const TAutomatenTabelle& b);

// Whether two automata of the same kind behave alike on every word over the common alphabet:
// EDEA accept the same words, DEA give the same outputs (acceptance does not count). Otherwise
// the counterexample is a shortest word on which they differ, and the first of those in the
// alphabet's order, compared symbol by symbol. Breadth-first search over pairs of states.
// Both tables must have a start state and be of the same kind; a nondeterministic table counts
// as an EDEA and is made deterministic first (gibDeterministisch, which may throw
// ETeilmengenGrenze).
TVergleichsErgebnis vergleiche(const TAutomatenTabelle& a, const TAutomatenTabelle& b);
