#pragma once

#include "algorithms/mTAutomatenTabelle.h"

class TBildZustand;
class TZantoEngine;

// The engine's document as a plain table: the drawn states except the error state in the
// document's order, the label entries of the connections in the order in which a run adds them,
// and the inputs in the order of their first appearance in the file that `speichere` writes
// (connection sections in order, entries in order; connections with the same section share it).
TAutomatenTabelle gibTabelle(TZantoEngine& engine);

// The drawn state of the table's state `index` (as `gibTabelle` numbers them), or null.
TBildZustand* gibBildZustandZuIndex(TZantoEngine& engine, std::size_t index);
