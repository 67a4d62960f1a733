#pragma once

#include <string>
#include <vector>

// One label entry of a connection: the input of a transition and its output (empty for none).
struct TVerbindungsDaten {
    std::string eingabe;
    std::string ausgabe;

    bool operator==(const TVerbindungsDaten&) const = default;
};

// The label entries of a connection, in the order in which they were added.
using TStringArray = std::vector<TVerbindungsDaten>;
