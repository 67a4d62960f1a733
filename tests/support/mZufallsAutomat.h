#pragma once

#include <string>

// The bytes of an .ea file (Windows-1252, current layout) holding a random automaton whose
// names and labels are made of the characters that TeX, XML, SVG and DOT treat specially
// (\ # $ % & _ { } ~ ^ " ' < > | and umlauts, blanks inside): from 2 to 6 states at random
// places within `breite` x `hoehe` (a margin of 50 kept free), a DEA or an EDEA, loops, opposite
// pairs, several entries on one connection, the start state and the error state at random.
// The same seed gives the same file.
std::string zufallsAutomatDatei(unsigned saat, int breite, int hoehe);
