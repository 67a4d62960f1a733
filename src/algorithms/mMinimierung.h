#pragma once

#include "algorithms/mTAutomatenTabelle.h"

// The automaton with the fewest states that behaves like the given one: an EDEA accepts the
// same words, a DEA gives the same outputs for every word. States the start cannot reach are
// dropped; states that behave alike become one, named after its first member in the table's
// order. A class has an entry for an input wherever one of its members had one of its own; where
// none had, the input keeps its meaning without one (into the error state, or staying). The error
// state stays switched on when it was on and stands for every state that behaves like it; only
// when the start state, an entry with an output or an entry of a member's own leads into that
// class does one member of it remain as a state of its own. An EDEA's result has no outputs. The
// table must have a start state.
//
// A nondeterministic table is made deterministic first (konstruiereTeilmengen, which may throw
// ETeilmengenGrenze); its states are named by their subsets.
//
// Partition refinement after Valmari (blocks and markers in flat arrays), O(n k log n) for n
// states and k inputs, starting from the blocks of equal acceptance (EDEA) or of equal outputs
// per input (DEA).
TAutomatenTabelle minimiere(const TAutomatenTabelle& tabelle);
