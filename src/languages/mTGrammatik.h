#pragma once

#include "algorithms/mTAutomatenTabelle.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A right-linear grammar. Nonterminals are named by a capital letter A to Z followed by letters,
// digits or '; the first is the start symbol. A rule has a left side and, on the right, a
// terminal (a symbol: Windows-1252, never empty) followed by at most one nonterminal, or ε alone
// (terminal empty, no nonterminal). A rule with a nonterminal alone on the right (A -> B) is
// a chain rule: the grammars read and made here have none, `entferneKettenregeln` takes them out.
struct TGrammatik {
    struct TRegel {
        std::size_t links = 0;
        std::string terminal;
        std::optional<std::size_t> rechts;
        bool operator==(const TRegel&) const = default;
        bool istKettenregel() const { return terminal.empty() && rechts.has_value(); }
    };

    std::vector<std::string> nichtterminale;
    std::vector<TRegel> regeln;

    // Replaces every chain rule A -> B by the other rules of B (and of what B reaches by chain
    // rules) with A on the left; the rules then stand grouped by their left sides in the order
    // of the nonterminals, each group in its order, repeats left out. Throws ESprachFehler when
    // that would make more than `hoechsteRegelZahl` rules.
    void entferneKettenregeln();

    static bool istNichtterminalName(std::string_view name);
    static constexpr std::size_t hoechsteRegelZahl = 1000000;
};

// Reads a grammar (UTF-8): one or more rules a line, `S -> a A | b | ε` (or →); the left side of
// the first line is the start symbol, the nonterminals are numbered in the order of the lines
// that begin with them, then those only found on the right; a terminal is written as a symbol in an expression (a,
// \A, {rot}); blanks separate, empty lines are skipped. Only right-linear rules: A -> a B,
// A -> a, A -> ε and A -> B (which is taken out). Throws ESprachFehler naming the line and, where
// it helps, the column, and the reason.
TGrammatik leseGrammatik(std::string_view text);

// The grammar as it is read (UTF-8, one line per left side, "S → a A | b | ε", lines ending in
// \n); the start symbol's line comes first, "S → S" when it has no rule.
std::string schreibeGrammatik(const TGrammatik& grammatik);
// The same as a LaTeX formula: \[ \begin{array} ... \end{array} \], one row per left side.
std::string schreibeGrammatikLatex(const TGrammatik& grammatik);

// The grammar of a recogniser (an EDEA as the window runs it, or an NEA): one nonterminal per
// state that the start reaches and from which an accepting state can be reached, the start's
// first. A state keeps its name when it is a valid nonterminal; the others are named A, B, ...,
// Z, A1, B1, ... in the order of the table, skipping names taken. A -> a B for every edge, A -> ε
// for an accepting state; ε entries of an NEA become chain rules and are taken out. The table
// must have a start state.
TGrammatik gibGrammatik(const TAutomatenTabelle& tabelle);

// The NEA of a grammar: a state per nonterminal (named by it, the start symbol first and the
// start state), accepting where A -> ε; A -> a B an entry from A on a to B; A -> a an entry
// to one further accepting state named E (or E', E'', ... when E is a nonterminal).
TAutomatenTabelle baueGrammatikAutomat(const TGrammatik& grammatik);
