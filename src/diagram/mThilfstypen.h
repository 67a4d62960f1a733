#pragma once

#include "containers/mTText.h"

#include <string>
#include <vector>

// One label entry of a connection: the input of a transition and its output (empty for none).
// Both texts are shared with every equal text (see TText).
struct TVerbindungsDaten {
    TText eingabe;
    TText ausgabe;

    bool operator==(const TVerbindungsDaten&) const = default;
};

// The label entries of a connection, in the order in which they were added.
using TStringArray = std::vector<TVerbindungsDaten>;
