#pragma once

#include <string>

class TZantoEngine;

// The automaton as a Graphviz graph (.dot, UTF-8): a `digraph`, states as `circle` or, when
// they accept, `doublecircle`, the start arrow from an invisible point, the picture's positions
// as `pos` hints (points, y upwards, pinned for neato -n), labels as in the picture; the error
// state and, when the option says so, its arrows as the picture shows them.
std::string gibDotText(TZantoEngine& engine);
// Writes it through the save file; throws EZantoFehler as every file writer does.
void exportiereDot(TZantoEngine& engine, const std::string& datei);
