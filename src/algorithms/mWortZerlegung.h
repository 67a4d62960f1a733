#pragma once

#include <string>
#include <vector>

// Cuts a word into the symbols the running panel feeds one by one: each symbol is the text up
// to the first blank (or the whole rest); after the symbol and that blank, leading characters
// of code 32 or less are dropped. A word that begins with a blank starts with an empty symbol;
// the empty word has no symbols. Texts are Windows-1252 bytes.
std::vector<std::string> zerlegeWort(const std::string& wort);

// How a word of a word list or of the command line is cut into symbols: at blanks, as above, or
// one character per symbol (characters of code 32 or less are skipped).
enum class TZerlegung { Leerzeichen, Zeichen };

std::vector<std::string> zerlegeZeichenweise(const std::string& wort);
std::vector<std::string> zerlegeWort(const std::string& wort, TZerlegung art);
// By character when every input of the alphabet is a single character, else at blanks.
TZerlegung gibStandardZerlegung(const std::vector<std::string>& alphabet);
