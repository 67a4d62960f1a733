#pragma once

#include <cstddef>
#include <string>

// What an .ea file can carry. State names and label inputs become INI keys and section names,
// outputs become values; a text that would change the meaning of its line, or lose characters
// on the way back, is refused where the user types it. Each check returns the empty text when
// the text can be stored, else the German warning to show (Windows-1252).
//
// The INI component reads a file line by line (CR and LF both end a line), trims blanks
// (space, tab, vertical tab, form feed) around section names, keys and values, ends a section
// name at the first ']', splits a key line at the first '=' and skips lines that begin with
// ';'. Hence:
//   state name: not empty (the start state would be lost); no CR or LF; no '=' (it ends the key
//               "0,name"); no ']' (it ends a connection's section name); no 'º' (it separates
//               source and target in that section name); no blank at either end.
//   input:      no CR or LF; no '='; not beginning with ';' (a comment) or '[' (a section
//               header once a ']' follows on the line); no blank at either end. The empty
//               input can be stored; the connection dialog treats it as cancelled.
//   output:     no CR or LF; no blank at either end. '=', ';', '[' and ']' are fine.
//   every text: at most maxTextLaenge bytes (one byte per character in Windows-1252); longer
//               ones have no use and would make drawing and loading slow.
constexpr std::size_t maxTextLaenge = 10000;

std::string pruefeZustandsname(const std::string& name);
std::string pruefeEingabe(const std::string& eingabe);
std::string pruefeAusgabe(const std::string& ausgabe);
