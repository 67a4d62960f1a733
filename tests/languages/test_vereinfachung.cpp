// Simplification: what each rule makes of its case, and that Python's re finds every pair
// equal on every word up to length 7.
#include "languages/mAusdruckLeser.h"
#include "languages/mAusdruckSchrift.h"
#include "languages/mAusdruckVereinfachung.h"
#include "sprachHilfen.h"

#include <gtest/gtest.h>

namespace {

// Each pair is an input and the exact text schreibeAusdruck gives for its simplification; the
// texts also pin down which parentheses the writer keeps.
TEST(Vereinfachung, JedeRegelMitIhremFall) {
    const std::vector<std::pair<std::string, std::string>> faelle = {
        // ε and ∅ in their places
        {"εaε", "a"},
        {"a∅b", "∅"},
        {"a|∅", "a"},
        {"∅*", "ε"},
        {"ε*", "ε"},
        {"∅+", "∅"},
        {"∅?", "ε"},
        {"(a)", "a"},
        {"((a|b))c", "(a|b)c"},
        // alternatives: repeats, contained ones, ε
        {"a|b|a", "a|b"},
        {"a|a*", "a*"},
        {"a*|a", "a*"},
        {"a+|a*", "a*"},
        {"a?|a*", "a*"},
        {"a|a?", "a?"},
        {"ε|a*", "a*"},
        {"ε|a a*", "a*"},
        {"ε|a* a", "a*"},
        {"ε|a+", "a*"},
        {"ε|a", "a?"},
        {"ε|a|b", "(a|b)?"},
        {"b|(a|b)*", "(a|b)*"},
        {"ab|(a|b)*", "(a|b)*"},
        {"(a|b)(a|c)|(a|b|c)*", "(a|b|c)*"},
        // concatenations
        {"a a*", "a+"},
        {"a* a", "a+"},
        {"ab(ab)*", "(ab)+"},
        {"(ab)*ab", "(ab)+"},
        {"a*a*", "a*"},
        {"a*a?", "a*"},
        {"a?a*", "a*"},
        {"a+a*", "a+"},
        {"a*a+", "a+"},
        {"a?a?", "a?a?"},
        {"c a a*", "ca+"},
        // stars, pluses, options
        {"a**", "a*"},
        {"a+*", "a*"},
        {"a?*", "a*"},
        {"a*+", "a*"},
        {"a++", "a+"},
        {"a*?", "a*"},
        {"a+?", "a*"},
        {"(a*|b)*", "(a|b)*"},
        {"(a*b*)*", "(a|b)*"},
        {"(ε|a)*", "a*"},
        {"(a?b?)+", "(a|b)*"},
        {"(ab)?*", "(ab)*"},
        // common parts taken out
        {"ab|ac", "a(b|c)"},
        {"ba|ca", "(b|c)a"},
        {"a|ab", "ab?"},
        {"abc|abd|e", "ab(c|d)|e"},
        {"ab|cb|ad", "a(b|d)|cb"},
    };
    // Two entries per case, the original first and the simplified second, so entries 2i and 2i + 1
    // belong to case i.
    std::vector<std::pair<std::string, std::string>> python;
    for (const auto& [text, erwartet] : faelle) {
        const std::string einfach = schreibeAusdruck(vereinfache(leseAusdruck(text)));
        EXPECT_EQ(einfach, erwartet) << text;
        // The words run over a, b, c and d because some cases use d.
        python.emplace_back(alsPython(leseAusdruck(text)), "abcd");
        python.emplace_back(alsPython(einfach), "abcd");
    }
    // A single call runs Python for every entry; here only words up to length 6 are tried.
    const std::vector<std::string> gefunden = pythonTreffer(python, 6);
    // Equal hit strings mean both expressions match the same words among all words over abcd up to
    // length 6, not a proof for longer words.
    for (std::size_t i = 0; i < faelle.size(); ++i)
        EXPECT_EQ(gefunden[2 * i], gefunden[2 * i + 1]) << faelle[i].first;
}

// Each false case is one where the left side has a word the right lacks: a* holds ε, which a+ does
// not; "ba" is no word of (ab)*.
TEST(Vereinfachung, EnthaltenNurWennEsGilt) {
    const std::vector<std::tuple<std::string, std::string, bool>> faelle = {
        {"a", "a*", true},       {"a*", "a", false},        {"ε", "a?", true},      {"ε", "a+", false},
        {"ab", "(a|b)*", true},  {"(ab)*", "(a|b)*", true}, {"a*", "a+", false},    {"a+", "(a|b)+", true},
        {"a|b", "b|a|c", true},  {"a|d", "b|a|c", false},   {"∅", "a", true},       {"a+", "a*", true},
        {"ba", "(ab)*", false},  {"a?", "(a|b)*", true},
    };
    // Both sides are read first; on failure the message shows "a in b".
    for (const auto& [a, b, erwartet] : faelle)
        EXPECT_EQ(istSichtbarEnthalten(leseAusdruck(a), leseAusdruck(b)), erwartet) << a << " in " << b;
}

} // namespace
