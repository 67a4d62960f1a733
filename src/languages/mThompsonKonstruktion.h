#pragma once

#include "algorithms/mTAutomatenTabelle.h"
#include "languages/mTAusdruck.h"

// The ε-NEA of an expression as textbooks build it, one small automaton per operator of the
// tree as it stands (a part written twice is built twice):
//   symbol a   s -a-> e                 ε   s -ε-> e            ∅   s   e  (no entry)
//   R S T      R's end -ε-> S's start, S's end -ε-> T's start
//   R|S|T      s -ε-> each start, each end -ε-> e
//   R*         s -ε-> R's start, s -ε-> e, R's end -ε-> R's start, R's end -ε-> e
//   R+         as R* without s -ε-> e;       R?   as R|ε: s -ε-> R's start, s -ε-> e, R's end -ε-> e
// Every fragment has one start and one end; the whole automaton starts in q0 and accepts in
// its end alone. States are named q0, q1, ... in the order they are made; the entries stand in
// the same order, ε as the empty input.
TAutomatenTabelle baueThompsonAutomat(const TAusdruck& ausdruck);
