#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How symbols are written in expressions and grammars, both ways, and the places that messages
// about such texts name.
//
// A symbol is one character other than ( ) | * + ? \ { } ε ∅ and the blanks; \x takes the
// character x as a symbol, whatever it is; {name} is a symbol of several characters, inside
// which \ takes the next character as it is. Symbols are Windows-1252 texts: a character that
// code page lacks cannot be part of one, nor can a control character.

// A character of a text with its column (counted in characters from 1).
struct TZeichenStelle {
    char32_t zeichen;
    std::size_t spalte;
};

// The characters of a UTF-8 text. Throws ESprachFehler at the first invalid byte; `zeile` is
// the line that messages name (0: none).
std::vector<TZeichenStelle> zerlegeInZeichen(std::string_view text, std::size_t zeile);
// Blanks separate parts and are otherwise ignored: space, tab and line breaks.
bool istLeerzeichen(char32_t zeichen);
// Characters that mean something in an expression and are a symbol only after \.
bool istSonderzeichen(char32_t zeichen);
// The start of a message: "Spalte 7: ", "Zeile 3, Spalte 7: " or "Zeile 3: ".
std::string ortsAngabe(std::size_t zeile, std::size_t spalte);
[[noreturn]] void meldeSprachFehler(std::size_t zeile, std::size_t spalte, const std::string& text);
// A character in German quotation marks, for messages (UTF-8): „x“.
std::string zitiere(char32_t zeichen);
// A symbol in German quotation marks, for messages (UTF-8).
std::string zitiereSymbol(std::string_view symbol);

// Reads the symbol at `stelle` (a plain character, \x or {name}) and moves behind it. `ende`
// is the column after the last character, for a message when the text ends too early.
std::string leseSymbol(const std::vector<TZeichenStelle>& zeichen, std::size_t& stelle, std::size_t ende,
                       std::size_t zeile);

// A symbol (Windows-1252) as an expression writes it (UTF-8): a plain character, \x for a
// character that means something, {name} for several characters. In a grammar the capital
// letters A to Z are written \A too, since they begin nonterminals there.
std::string schreibeSymbol(std::string_view symbol, bool inGrammatik = false);
