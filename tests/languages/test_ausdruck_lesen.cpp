// Reading expressions: the tree for each construct of the syntax, and the message for each way
// of getting it wrong.
#include "languages/mAusdruckLeser.h"
#include "languages/mAusdruckSchrift.h"
#include "languages/mESprachFehler.h"

#include <gtest/gtest.h>

namespace {

using Art = TAusdruck::Art;

// The tree in prefix form, every node named: (. a b) concatenation, (| a b) alternation,
// (* a) (+ a) (? a), ε, ∅, symbols in [ ] (bytes above 0x7F as \xNN).
std::string baum(const TAusdruck& a) {
    // Leaves (∅, ε, symbols) return their text at once; every other art breaks out of the switch
    // to the shared prefix form below.
    switch (a.art) {
    case Art::LeereSprache:
        return "∅";
    case Art::LeeresWort:
        return "ε";
    case Art::Symbol: {
        std::string s = "[";
        for (const char c : a.symbol) {
            // Read as unsigned, a byte above 0x7F compares as 128 to 255 instead of as a negative
            // char, so the test cleanly splits plain ASCII from bytes to be escaped.
            const auto b = static_cast<unsigned char>(c);
            if (b < 0x80) {
                s += c;
            } else {
                // Eight bytes fit the four characters of "\xNN" and the terminator; "%02X" always
                // gives two uppercase hex digits, so a byte 0xE4 becomes the text \xE4 and the
                // tree stays plain ASCII.
                char puffer[8];
                std::snprintf(puffer, sizeof puffer, "\\x%02X", b);
                s += puffer;
            }
        }
        return s + "]";
    }
    default:
        break;
    }
    // Every art not named in this chain falls to "?", so only the five operator arts of the syntax
    // are expected to reach this point.
    const char* zeichen = a.art == Art::Verkettung ? "." : a.art == Art::Alternative ? "|" : a.art == Art::Stern ? "*" : a.art == Art::Plus ? "+" : "?";
    std::string s = std::string("(") + zeichen;
    // Children go out in their stored order, each after a blank: a concatenation of a and b gives
    // "(. [a] [b])".
    for (const TAusdruck& t : a.teile)
        s.append(" ").append(baum(t));
    return s + ")";
}

// Gives the reader's message, or "(gelesen)" when the text is read without error, so an input that
// should fail but parses shows up as a plain mismatch. Only ESprachFehler is caught; any other
// exception escapes and fails the test.
std::string meldung(const std::string& text) {
    try {
        leseAusdruck(text);
    } catch (const ESprachFehler& e) {
        return e.what();
    }
    return "(gelesen)";
}

TEST(AusdruckLesen, JedesMittelDerSchreibweise) {
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"a", "[a]"},
        {"ab", "(. [a] [b])"},
        {"a b | c", "(| (. [a] [b]) [c])"},
        // * + ? bind tighter than concatenation, concatenation tighter than |.
        {"ab*|c+d?", "(| (. [a] (* [b])) (. (+ [c]) (? [d])))"},
        {"(a|b)*c", "(. (* (| [a] [b])) [c])"},
        {"a**", "(* (* [a]))"},
        {"((a))", "[a]"},
        {"ε", "ε"},
        {"()", "ε"},
        {"( )a", "(. ε [a])"},
        {"∅|a", "(| ∅ [a])"},
        {"\\*\\(\\ \\\\", "(. [*] [(] [ ] [\\])"},
        {"{rot}{grün}", "(. [rot] [gr\\xFCn])"},
        {"{a\\}b}", "[a}b]"},
        {"{x}", "[x]"},
        {"€ä", "(. [\\x80] [\\xE4])"},
        {" \ta\r\n b ", "(. [a] [b])"},
        {"-.,;#&'\"", "(. [-] [.] [,] [;] [#] [&] ['] [\"])"},
    };
    // Streaming the input into the failure names the case, since the table is checked in one loop.
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(baum(leseAusdruck(text)), erwartet) << text;
}

// Columns count characters from 1, not bytes: in "εaλ" the multi-byte ε is column 1, so λ is
// column 3.
TEST(AusdruckLesen, FehlerNennenSpalteUndWasFehlt) {
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"(a|b*c", "Spalte 7: schließende Klammer fehlt"},
        {"(a|(b)", "Spalte 7: schließende Klammer fehlt"},
        {"", "Spalte 1: der Ausdruck ist leer"},
        {"   ", "Spalte 1: der Ausdruck ist leer"},
        {"a)", "Spalte 2: „)“ ohne öffnende Klammer"},
        {")", "Spalte 1: „)“ ohne öffnende Klammer"},
        {"|a", "Spalte 1: vor „|“ fehlt ein Ausdruck"},
        {"(|a)", "Spalte 2: vor „|“ fehlt ein Ausdruck"},
        {"a|", "Spalte 3: nach „|“ fehlt ein Ausdruck"},
        {"a||b", "Spalte 3: nach „|“ fehlt ein Ausdruck"},
        {"(a| )", "Spalte 5: nach „|“ fehlt ein Ausdruck"},
        {"*a", "Spalte 1: vor „*“ fehlt ein Ausdruck"},
        {"a|+", "Spalte 3: vor „+“ fehlt ein Ausdruck"},
        {"(?)", "Spalte 2: vor „?“ fehlt ein Ausdruck"},
        {"ab\\", "Spalte 4: nach „\\“ fehlt das Zeichen"},
        {"a{rot", "Spalte 6: „}“ fehlt nach dem Symbol, das in Spalte 2 beginnt"},
        {"a{}", "Spalte 2: zwischen „{“ und „}“ fehlt der Name des Symbols"},
        {"a}", "Spalte 2: „}“ ohne „{“"},
        {"εaλ", "Spalte 3: „λ“ gibt es in Windows-1252 nicht, es kann kein Symbol sein"},
        {"{a→b}", "Spalte 3: „→“ gibt es in Windows-1252 nicht, es kann kein Symbol sein"},
        {"a\x01", "Spalte 2: ein Steuerzeichen kann kein Symbol sein"},
        {"\\\n", "Spalte 2: ein Steuerzeichen kann kein Symbol sein"},
        {"ab\xC3(", "Spalte 3: kein gültiger UTF-8-Text"},
        {"a\xC0\x80", "Spalte 2: kein gültiger UTF-8-Text"},
    };
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(meldung(text), erwartet) << text;
}

TEST(AusdruckLesen, SchachtelungstiefeIstBegrenzt) {
    // The expected messages spell out 1000 while the inputs are built from the constant, so these
    // cases agree only while hoechsteAusdrucksTiefe is 1000.
    const std::size_t grenze = hoechsteAusdrucksTiefe;
    // As deep as allowed: parentheses around a star, and a symbol with stars on it.
    EXPECT_NO_THROW(leseAusdruck(std::string(grenze, '(') + "a" + std::string(grenze, ')')));
    // The symbol is one level and each star adds one, so "a" with grenze − 1 stars is exactly
    // grenze levels.
    EXPECT_NO_THROW(leseAusdruck("a" + std::string(grenze - 1, '*')));
    // With grenze + 1 opening parentheses the last one goes too deep; it stands in column grenze +
    // 1, which the message names.
    EXPECT_EQ(meldung(std::string(grenze + 1, '(') + "a" + std::string(grenze + 1, ')')),
              "Spalte " + std::to_string(grenze + 1) + ": zu tief geschachtelt (höchstens 1000 Ebenen)");
    // Here the star that goes too deep is the last one: "a" is column 1, so the grenze-th star is
    // column grenze + 1.
    EXPECT_EQ(meldung("a" + std::string(grenze, '*')),
              "Spalte " + std::to_string(grenze + 1) + ": zu tief geschachtelt (höchstens 1000 Ebenen)");
    // Far beyond: a message, no overflow of the stack.
    EXPECT_EQ(meldung(std::string(200000, '(')), "Spalte 1001: zu tief geschachtelt (höchstens 1000 Ebenen)");
    // Tree levels of concatenations and alternations count too.
    std::string tief = "a";
    // Each round wraps the text in a concatenation with b and a star, so the tree grows by more
    // levels than there are parentheses; only the message part is checked, as the column where the
    // limit strikes depends on how those levels are counted.
    for (std::size_t i = 0; i < grenze; ++i)
        tief = "(b" + tief + ")*";
    EXPECT_NE(meldung(tief).find("zu tief geschachtelt"), std::string::npos);
}

TEST(AusdruckLesen, GeschriebenUndWiederGelesenDerselbeBaum) {
    // Written with the fewest parentheses: reading it again gives the same tree (nested
    // concatenations and alternations aside, which the writer joins).
    for (const std::string text : {"(a|b)*c", "a(b|c)d?", "((ab)*|c)+", "\\(\\)\\|\\*{rot}|ε∅", "(a|ε)?", "a**", "\\A\\ x"}) {
        // Read, write back, read again; the two trees are compared in the prefix form of baum.
        const TAusdruck a = leseAusdruck(text);
        const std::string geschrieben = schreibeAusdruck(a);
        EXPECT_EQ(baum(leseAusdruck(geschrieben)), baum(a)) << text << " -> " << geschrieben;
    }
    // Blanks vanish, parentheses needed for the star stay, and a brace that is meant as a symbol
    // is escaped.
    EXPECT_EQ(schreibeAusdruck(leseAusdruck("( a | b ) * {rot} \\{")), "(a|b)*{rot}\\{");
    // A multi-character symbol is written in braces, with "}" and "\" inside escaped by a
    // backslash so it reads back as the same name.
    EXPECT_EQ(schreibeAusdruck(TAusdruck::zeichen("a}\\b")), "{a\\}\\\\b}");
}

} // namespace
