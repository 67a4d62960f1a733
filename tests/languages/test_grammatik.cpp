// Right-linear grammars: the notation read and written, every way of writing a rule wrong with
// its message, and both directions between grammars and automata.
#include "languages/mESprachFehler.h"
#include "languages/mTGrammatik.h"
#include "sprachHilfen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

std::string gelesen(const std::string& text) { return schreibeGrammatik(leseGrammatik(text)); }

std::string meldung(const std::string& text) {
    try {
        leseGrammatik(text);
    } catch (const ESprachFehler& e) {
        return e.what();
    }
    return "(gelesen)";
}

TEST(Grammatik, LesenUndSchreiben) {
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"S -> a A | b | ε\nA -> a S", "S → a A | b | ε\nA → a S\n"},
        {"S → aA|b\r\n\r\n  A→ε  \r\n", "S → a A | b\nA → ε\n"},
        {"\xEF\xBB\xBFS -> a", "S → a\n"},
        // Several lines for one left side; the start symbol is the first line's left side.
        {"B -> b\nS -> a\nB -> c S", "B → b | c S\nS → a\n"},
        // Names with digits and primes; terminals written as in expressions.
        {"S' -> a S1 | \\A S'\nS1 -> {rot} | \\| | ä", "S' → a S1 | \\A S'\nS1 → {rot} | \\| | ä\n"},
        // Chain rules are taken out: B's rules become S's too, also around a cycle.
        {"S -> A | a\nA -> b A | ε", "S → a | b A | ε\nA → b A | ε\n"},
        {"S -> A\nA -> S | a", "S → a\nA → a\n"},
        // No word at all.
        {"S -> S", "S → S\n"},
        {"S -> A\nA -> a A", "S → a A\nA → a A\n"},
    };
    for (const auto& [text, erwartet] : faelle) {
        EXPECT_EQ(gelesen(text), erwartet) << text;
        EXPECT_EQ(gelesen(erwartet), erwartet) << "wieder gelesen: " << erwartet;
    }
}

TEST(Grammatik, FehlerNennenZeileUndGrund) {
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"", "Zeile 1: die Grammatik enthält keine Regel"},
        {"\n  \n", "Zeile 1: die Grammatik enthält keine Regel"},
        {"a -> b", "Zeile 1, Spalte 1: links muss ein Nichtterminal stehen (ein Großbuchstabe A bis Z, dann "
                   "Buchstaben, Ziffern oder ')"},
        {"S a", "Zeile 1, Spalte 3: „->“ oder „→“ erwartet"},
        {"S - > a", "Zeile 1, Spalte 3: „->“ oder „→“ erwartet"},
        {"S -> ", "Zeile 1, Spalte 6: die rechte Seite fehlt"},
        {"S -> a |", "Zeile 1, Spalte 9: nach „|“ fehlt eine rechte Seite"},
        {"S -> a\nA -> B a", "Zeile 2, Spalte 8: nicht rechtslinear: nach dem Nichtterminal „B“ darf nichts folgen"},
        {"S -> a b", "Zeile 1, Spalte 8: nicht rechtslinear: nach dem Terminal „a“ darf nur ein Nichtterminal folgen"},
        {"S -> a A B", "Zeile 1, Spalte 10: nicht rechtslinear: nach dem Nichtterminal „A“ darf nichts folgen"},
        {"S -> ε a", "Zeile 1, Spalte 8: nicht rechtslinear: „ε“ steht allein auf einer rechten Seite"},
        {"S -> a ε", "Zeile 1, Spalte 8: nicht rechtslinear: „ε“ steht allein auf einer rechten Seite"},
        {"S -> (a)", "Zeile 1, Spalte 6: „(“ kann kein Terminal sein (als Symbol: \\()"},
        {"S -> ∅", "Zeile 1, Spalte 6: „∅“ kann kein Terminal sein"},
        {"S -> λ", "Zeile 1, Spalte 6: „λ“ gibt es in Windows-1252 nicht, es kann kein Symbol sein"},
        {"S -> a\n\nT -> {ab", "Zeile 3, Spalte 9: „}“ fehlt nach dem Symbol, das in Spalte 6 beginnt"},
        {"S -> a\nS -> b\xFF", "Zeile 2, Spalte 7: kein gültiger UTF-8-Text"},
    };
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(meldung(text), erwartet) << text;
}

TEST(Grammatik, LatexUebersetztSich) {
    const TGrammatik g = leseGrammatik("S -> a A | {rot} | ε\nA -> \\# S | \\\\ | {x_1} A' | \\  \nA' -> ä");
    const std::string latex = schreibeGrammatikLatex(g);
    EXPECT_EQ(latex, "\\[\n\\begin{array}{r@{\\;\\rightarrow\\;}l}\n"
                     "S & a\\,A \\mid \\mathit{rot} \\mid \\varepsilon \\\\\n"
                     "A & \\mbox{\\texttt{\\#}}\\,S \\mid \\mbox{\\texttt{\\textbackslash{}}} \\mid "
                     "\\mbox{\\texttt{x\\_1}}\\,A' \\mid \\mbox{\\texttt{\\ }} \\\\\n"
                     "A' & \\mbox{\\texttt{ä}} \\\\\n"
                     "\\end{array}\n\\]\n");
    if (std::system("pdflatex --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdflatex is not installed";
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("zanto_grammatik_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    {
        std::ofstream datei(ordner / "g.tex", std::ios::binary);
        datei << "\\documentclass{article}\n\\usepackage[T1]{fontenc}\n\\begin{document}\n"
              << latex << "\\end{document}\n";
    }
    const std::string befehl = "cd '" + ordner.string() +
                               "' && pdflatex -interaction=nonstopmode -halt-on-error -no-shell-escape g.tex >/dev/null 2>&1";
    EXPECT_EQ(std::system(befehl.c_str()), 0) << "pdflatex: " << ordner / "g.log";
    EXPECT_TRUE(std::filesystem::exists(ordner / "g.pdf"));
    std::filesystem::remove_all(ordner);
}

TEST(Grammatik, AusDemAutomaten) {
    // Binary numbers divisible by 3: "Rest 0" is no nonterminal, so the states are A, B, C;
    // the error state takes no part.
    TAutomatenTabelle t;
    t.edea = true;
    t.fehlerZustand = true;
    for (const char* name : {"Rest 0", "Rest 1", "Rest 2"})
        t.fuegeZustandHinzu(name, std::string(name) == "Rest 0");
    t.fuegeEintragHinzu(0, "0", 0, "");
    t.fuegeEintragHinzu(0, "1", 1, "");
    t.fuegeEintragHinzu(1, "1", 0, "");
    t.fuegeEintragHinzu(1, "0", 2, "");
    t.fuegeEintragHinzu(2, "0", 1, "");
    t.fuegeEintragHinzu(2, "1", 2, "");
    t.bildeAlphabetAusEintraegen();
    t.start = 0;
    EXPECT_EQ(schreibeGrammatik(gibGrammatik(t)), "A → 0 A | 1 B | ε\nB → 0 C | 1 A\nC → 0 B | 1 C\n");

    // Valid names stay, the others take the free letters in the table's order, the start
    // first; a state that leads to no accepting state, and one not reached, are left out.
    TAutomatenTabelle n;
    n.edea = n.nea = true;
    for (const char* name : {"q0", "S", "A", "tot", "B2", "weg"})
        n.fuegeZustandHinzu(name, std::string(name) == "B2");
    n.fuegeEintragHinzu(1, "a", 0, "");
    n.fuegeEintragHinzu(0, "b", 2, "");
    n.fuegeEintragHinzu(2, "", 4, "");
    n.fuegeEintragHinzu(0, "c", 3, "");
    n.fuegeEintragHinzu(4, "A", 1, "");
    n.fuegeEintragHinzu(5, "a", 1, "");
    n.bildeAlphabetAusEintraegen();
    n.start = 1;
    EXPECT_EQ(schreibeGrammatik(gibGrammatik(n)), "S → a B\nB → b A\nA → \\A S | ε\nB2 → \\A S | ε\n");

    // Nothing accepted: the start symbol alone.
    n.akzeptiert.assign(n.gibAnzahl(), false);
    EXPECT_EQ(schreibeGrammatik(gibGrammatik(n)), "S → S\n");
}

TEST(Grammatik, AutomatDerGrammatik) {
    // A -> a needs a further accepting state, named E, or E' when E is taken.
    const TAutomatenTabelle t = baueGrammatikAutomat(leseGrammatik("S -> a E | b | ε\nE -> c"));
    EXPECT_TRUE(t.nea);
    EXPECT_EQ(t.namen, (std::vector<std::string>{"S", "E", "E'"}));
    EXPECT_EQ(t.akzeptiert, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(t.start, 0u);
    const std::vector<std::string> woerter = alleWoerter("abc", 3);
    std::string erwartet;
    for (const std::string& w : woerter)
        erwartet += (w.empty() || w == "b" || w == "ac") ? '1' : '0';
    EXPECT_EQ(treffer(t, woerter), erwartet);
}

TEST(Grammatik, HinUndZurueckGleicheSprache) {
    std::mt19937 zufall(77);
    for (int fall = 0; fall < 300; ++fall) {
        const TAutomatenTabelle a = zufallsErkenner(zufall, fall % 2 == 1, 5);
        std::string symbole;
        for (const std::string& s : a.alphabet)
            symbole += s;
        const std::vector<std::string> woerter = alleWoerter(symbole, 7);
        // Through the text: the written grammar is read again to the same grammar.
        const std::string text = schreibeGrammatik(gibGrammatik(a));
        const TAutomatenTabelle b = baueGrammatikAutomat(leseGrammatik(text));
        EXPECT_EQ(treffer(b, woerter), treffer(a, woerter)) << text;
        EXPECT_EQ(schreibeGrammatik(leseGrammatik(text)), text);
    }
}

} // namespace
