#pragma once

#include "algorithms/mTAutomatenTabelle.h"
#include "languages/mTAusdruck.h"

#include <random>
#include <string>
#include <vector>

// Every word over single-character symbols up to the given length, shortest first, then in the
// order of the symbols.
std::vector<std::string> alleWoerter(const std::string& symbole, std::size_t laenge);

// Whether the automaton accepts the word (one symbol per character): an NEA through a runner of
// its own over sets of states with ε-closure, an EDEA through the program's runner.
bool akzeptiert(const TAutomatenTabelle& tabelle, const std::string& wort);

// For each Python expression and its symbols, one character per word over those symbols up to
// the given length, in the order of `alleWoerter`: '1' when `re.fullmatch` matches it. Runs
// python3 once for all of them.
std::vector<std::string> pythonTreffer(const std::vector<std::pair<std::string, std::string>>& ausdruckUndSymbole,
                                       std::size_t laenge);

// The same for the automaton: one character per word.
std::string treffer(const TAutomatenTabelle& tabelle, const std::vector<std::string>& woerter);

// An expression in Python's syntax, a group around every part (single-letter symbols only); the
// second reads Zanto's syntax first.
std::string alsPython(const TAusdruck& ausdruck);
std::string alsPython(const std::string& zantoAusdruck);

// A random recogniser over (part of) {a, b, c} with up to `hoechstens` states: an EDEA with or
// without error state and with missing entries, or an NEA with several and ε entries.
TAutomatenTabelle zufallsErkenner(std::mt19937& zufall, bool nea, std::size_t hoechstens);

// A random expression over {a, b, c}, twice: in Zanto's syntax with as few parentheses as the
// precedence allows (sometimes more, blanks at random, every spelling of symbols and ε), and in
// Python's with a group around every part.
struct TZufallsAusdruck {
    std::string zanto;
    std::string python;
    int bindung; // 0 alternation, 1 concatenation, 2 postfix, 3 leaf
};

class TAusdruckWuerfel {
public:
    explicit TAusdruckWuerfel(unsigned saat) : zufall(saat) {}

    // Over fewer symbols the same parts meet more often, and more simplifications apply.
    void setzeSymbolZahl(std::size_t zahl) { symbole = zahl; }

    TZufallsAusdruck wirf(int tiefe);

private:
    std::mt19937 zufall;
    std::size_t symbole = 3;
    std::size_t zahl(std::size_t bis) { return std::uniform_int_distribution<std::size_t>(0, bis - 1)(zufall); }
    std::string leer() { return zahl(4) == 0 ? " " : ""; }
    std::string teil(const TZufallsAusdruck& t, int mindestens);
};
