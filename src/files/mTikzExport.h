#pragma once

#include <string>

class TZantoEngine;

// The automaton as a TikZ picture for LaTeX (.tex, UTF-8) with the `automata` library: states
// as nodes at the picture's positions (scaled, y upwards), `initial` on the start state,
// `accepting` on accepting states, loops toward the side the picture draws them on, the two
// arrows of an opposite pair bent apart, labels as in the picture; the error state "F" and,
// when the option says so, its arrows. Every text is escaped for LaTeX.
//
// `eigenstaendig`: a whole document (`standalone` class) that compiles by itself; otherwise the
// `tikzpicture` alone, for \input in a document that loads what the first lines name.
std::string gibTikzText(TZantoEngine& engine, bool eigenstaendig);
// Writes it through the save file; throws EZantoFehler as every file writer does.
void exportiereTikz(TZantoEngine& engine, const std::string& datei, bool eigenstaendig);

// A Windows-1252 text as LaTeX text in UTF-8: the special characters as commands, characters
// that form ligatures (-- ,, << !` ...) kept apart, control characters left out.
std::string latexText(const std::string& text);
