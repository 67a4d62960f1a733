/*
 * Helpers for the language tests: every word up to a length, acceptance of words by an automaton
 * table, a reference check through Python's re module, and random automata and expressions.
 * treffer answers a list of words with one '0' or '1' each, running TLaufAutomat on deterministic
 * tables and a run over sets of states with ε-closure on nondeterministic ones, where it reuses
 * the set of a prefix handled earlier. pythonTreffer returns such a string per expression, over
 * words listed in the same order as alleWoerter, so both can be compared character by character.
 * alsPython and TAusdruckWuerfel give each expression its Python pattern.
 */
#include "sprachHilfen.h"

#include "algorithms/mTLaufAutomat.h"
#include "languages/mAusdruckLeser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <unistd.h>

// Layer by layer: each round extends only the words added in the round before (anfang to ende), so
// "ab" with length 2 gives "", a, b, aa, ab, ba, bb, each prefix before its extensions; a repeated
// symbol gives repeated words.
std::vector<std::string> alleWoerter(const std::string& symbole, std::size_t laenge) {
    std::vector<std::string> woerter{""};
    std::size_t anfang = 0;
    for (std::size_t l = 1; l <= laenge; ++l) {
        const std::size_t ende = woerter.size();
        for (std::size_t i = anfang; i < ende; ++i)
            for (const char s : symbole)
                woerter.push_back(woerter[i] + s);
        anfang = ende;
    }
    return woerter;
}

namespace {

// The runner over sets of states: a flag per state, the ε-closure after every step.
class TMengenLauf {
public:
    // Entries with empty input become ε-moves; one-character inputs become (symbol, target) pairs;
    // longer inputs are not used by this runner.
    explicit TMengenLauf(const TAutomatenTabelle& t) : t(t), epsilon(t.gibAnzahl()), folgen(t.gibAnzahl()) {
        for (const TTabellenEintrag& e : t.eintraege)
            if (e.eingabe.empty())
                epsilon[e.von].push_back(e.nach);
            else if (e.eingabe.size() == 1)
                folgen[e.von].emplace_back(e.eingabe[0], e.nach);
    }

    // Requires a start state; the set begins as the start with its ε-closure.
    std::vector<char> anfang() const {
        std::vector<char> menge(t.gibAnzahl(), 0);
        menge[*t.start] = 1;
        return huelle(std::move(menge));
    }
    // One step: every target reached on symbol from a state of the set, then the closure of those.
    std::vector<char> schritt(const std::vector<char>& menge, char symbol) const {
        std::vector<char> weiter(t.gibAnzahl(), 0);
        for (std::size_t q = 0; q < menge.size(); ++q)
            if (menge[q])
                for (const auto& [s, z] : folgen[q])
                    if (s == symbol)
                        weiter[z] = 1;
        return huelle(std::move(weiter));
    }
    // A set accepts when any of its states accepts.
    bool akzeptiert(const std::vector<char>& menge) const {
        for (std::size_t q = 0; q < menge.size(); ++q)
            if (menge[q] && t.akzeptiert[q])
                return true;
        return false;
    }

private:
    const TAutomatenTabelle& t;
    // ε-targets per state, and the (symbol, target) moves per state below.
    std::vector<std::vector<std::size_t>> epsilon;
    std::vector<std::vector<std::pair<char, std::size_t>>> folgen;

    // Worklist: every member starts open and a state enters set and list at most once, so ε-loops
    // such as q -ε-> q end.
    std::vector<char> huelle(std::vector<char> menge) const {
        std::vector<std::size_t> offen;
        for (std::size_t q = 0; q < menge.size(); ++q)
            if (menge[q])
                offen.push_back(q);
        while (!offen.empty()) {
            const std::size_t q = offen.back();
            offen.pop_back();
            for (const std::size_t z : epsilon[q])
                if (!menge[z]) {
                    menge[z] = 1;
                    offen.push_back(z);
                }
        }
        return menge;
    }
};

} // namespace

bool akzeptiert(const TAutomatenTabelle& t, const std::string& wort) {
    // A single word's answer is "1" or "0".
    return treffer(t, {wort}) == "1";
}

std::string treffer(const TAutomatenTabelle& t, const std::vector<std::string>& woerter) {
    std::string ergebnis;
    // Deterministic tables: each character of a word is passed as a symbol of its own.
    if (!t.nea) {
        TLaufAutomat lauf(t);
        for (const std::string& w : woerter) {
            std::vector<std::string> symbole;
            for (const char c : w)
                symbole.emplace_back(1, c);
            ergebnis += lauf.lauf(symbole).akzeptiert ? '1' : '0';
        }
        return ergebnis;
    }
    // The set of a word from the set of its prefix, when that was a word of the list before.
    const TMengenLauf lauf(t);
    // Words already handled, mapped to the index of their set in mengen.
    std::unordered_map<std::string, std::size_t> stelle;
    std::vector<std::vector<char>> mengen;
    for (const std::string& w : woerter) {
        std::vector<char> menge;
        // For "ab" after "a" one step from a's set suffices; a word whose prefix is not listed
        // earlier, and the empty word, run from the start. A repeated word keeps the index of its
        // first occurrence, as emplace does not overwrite.
        const auto vorn = w.empty() ? stelle.end() : stelle.find(w.substr(0, w.size() - 1));
        if (vorn != stelle.end()) {
            menge = lauf.schritt(mengen[vorn->second], w.back());
        } else {
            menge = lauf.anfang();
            for (const char c : w)
                menge = lauf.schritt(menge, c);
        }
        ergebnis += lauf.akzeptiert(menge) ? '1' : '0';
        stelle.emplace(w, mengen.size());
        mengen.push_back(std::move(menge));
    }
    return ergebnis;
}

std::vector<std::string> pythonTreffer(const std::vector<std::pair<std::string, std::string>>& faelle,
                                       std::size_t laenge) {
    // The process id in the directory name keeps parallel test processes apart.
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("zanto_sprachen_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    {
        // One case per line, the symbols, a tab, then the expression; the script splits at the
        // first tab only. Leaving the block closes both files before python3 reads them.
        std::ofstream eingabe(ordner / "eingabe.txt", std::ios::binary);
        for (const auto& [ausdruck, symbole] : faelle)
            eingabe << symbole << "\t" << ausdruck << "\n";
        std::ofstream skript(ordner / "pruefe.py", std::ios::binary);
        // For each case the script writes one line with a '0' or '1' per word of length 0 to
        // laenge, in itertools.product's order, which is alleWoerter's order.
        skript << "import itertools, re, sys\n"
                  "laenge = int(sys.argv[3])\n"
                  "with open(sys.argv[1], encoding='utf-8') as ein, open(sys.argv[2], 'w') as aus:\n"
                  "    for zeile in ein.read().split('\\n')[:-1]:\n"
                  "        symbole, ausdruck = zeile.split('\\t', 1)\n"
                  "        r = re.compile(ausdruck)\n"
                  "        for l in range(laenge + 1):\n"
                  "            for w in itertools.product(symbole, repeat=l):\n"
                  "                aus.write('1' if r.fullmatch(''.join(w)) else '0')\n"
                  "        aus.write('\\n')\n";
    }
    const std::string befehl = "python3 '" + (ordner / "pruefe.py").string() + "' '" +
                               (ordner / "eingabe.txt").string() + "' '" + (ordner / "ausgabe.txt").string() +
                               "' " + std::to_string(laenge);
    // Needs python3 on the PATH; the paths stand in single quotes for the shell.
    EXPECT_EQ(std::system(befehl.c_str()), 0) << befehl;
    std::vector<std::string> ergebnis;
    std::ifstream ausgabe(ordner / "ausgabe.txt");
    for (std::string zeile; std::getline(ausgabe, zeile);)
        ergebnis.push_back(zeile);
    std::filesystem::remove_all(ordner);
    EXPECT_EQ(ergebnis.size(), faelle.size());
    // Lines python3 did not write become empty strings, so callers still get one entry per case
    // while the failure is reported above.
    ergebnis.resize(faelle.size());
    return ergebnis;
}

// Each part stands in a non-capturing group, so precedence carries over: a followed by b* gives
// (?:a)(?:(?:b)*); (?!) matches nothing and () only the empty word.
std::string alsPython(const TAusdruck& a) {
    using Art = TAusdruck::Art;
    std::string teile;
    switch (a.art) {
    case Art::LeereSprache:
        return "(?!)";
    case Art::LeeresWort:
        return "()";
    case Art::Symbol:
        return a.symbol;
    case Art::Verkettung:
    case Art::Alternative:
        for (std::size_t i = 0; i < a.teile.size(); ++i)
            teile.append(i > 0 && a.art == Art::Alternative ? "|" : "")
                .append("(?:")
                .append(alsPython(a.teile[i]))
                .append(")");
        return teile;
    case Art::Stern:
    case Art::Plus:
    case Art::Option:
        return "(?:" + alsPython(a.teile.front()) + ")" + (a.art == Art::Stern ? "*" : a.art == Art::Plus ? "+" : "?");
    }
    return {};
}

std::string alsPython(const std::string& zantoAusdruck) { return alsPython(leseAusdruck(zantoAusdruck)); }

// 1 to hoechstens states, each accepting with chance 1/3, over 1 to 3 letters from a; each state
// and letter gets a move with chance 3/4 and in an NEA a second one with 1/3, and an NEA also gets
// 0 to n ε-moves. Only a DEA may get an error state, half the time. zahl(bis) draws from 0 to bis
// - 1.
TAutomatenTabelle zufallsErkenner(std::mt19937& zufall, bool nea, std::size_t hoechstens) {
    auto zahl = [&](std::size_t bis) { return std::uniform_int_distribution<std::size_t>(0, bis - 1)(zufall); };
    TAutomatenTabelle t;
    t.edea = true;
    t.nea = nea;
    t.fehlerZustand = !nea && zahl(2) == 0;
    const std::size_t n = 1 + zahl(hoechstens);
    for (std::size_t q = 0; q < n; ++q)
        t.fuegeZustandHinzu(std::string("q").append(std::to_string(q)), zahl(3) == 0);
    const std::size_t k = 1 + zahl(3);
    for (std::size_t q = 0; q < n; ++q)
        for (std::size_t a = 0; a < k; ++a) {
            if (zahl(4) == 0)
                continue;
            t.fuegeEintragHinzu(q, std::string(1, char('a' + a)), zahl(n), "");
            if (nea && zahl(3) == 0)
                t.fuegeEintragHinzu(q, std::string(1, char('a' + a)), zahl(n), "");
        }
    if (nea)
        for (std::size_t i = zahl(n + 1); i > 0; --i)
            t.fuegeEintragHinzu(zahl(n), "", zahl(n), "");
    // Shuffled, so the entries do not come in order of their states.
    std::shuffle(t.eintraege.begin(), t.eintraege.end(), zufall);
    t.bildeAlphabetAusEintraegen();
    t.start = zahl(n);
    return t;
}

// Returns the expression's text, its Python pattern and how tightly it binds: 3 for an atom, 2 for
// a postfix operator, 1 for a concatenation, 0 for an alternative. At depth 0 or below only cases
// 0 to 2 come up, which end the recursion.
TZufallsAusdruck TAusdruckWuerfel::wirf(int tiefe) {
    const std::size_t art = tiefe <= 0 ? zahl(3) : zahl(8);
    switch (art) {
    case 0:
    case 1: {
        const char s = char('a' + zahl(symbole));
        static const char* formen[] = {"%c", "%c", "%c", "{%c}", "\\%c"};
        char puffer[8];
        // A symbol is written plain in 3 of 5 draws, else in braces or after a backslash; the
        // buffer holds at most three characters and the terminator.
        std::snprintf(puffer, sizeof puffer, formen[zahl(5)], s);
        return {puffer, std::string(1, s), 3};
    }
    case 2:
        // The empty language in 1 of 6 draws, otherwise the empty word written as ε or as ().
        if (zahl(6) == 0)
            return {"∅", "(?!)", 3};
        return {zahl(2) ? "ε" : "()", "()", 3};
    case 3:
    case 4: {
        const std::size_t n = 2 + zahl(2);
        TZufallsAusdruck e{"", "", 1};
        for (std::size_t i = 0; i < n; ++i) {
            const TZufallsAusdruck t = wirf(tiefe - 1);
            e.zanto += leer() + teil(t, 1);
            e.python += "(?:" + t.python + ")";
        }
        return e;
    }
    case 5:
    case 6: {
        const std::size_t n = 2 + zahl(2);
        TZufallsAusdruck e{"", "", 0};
        for (std::size_t i = 0; i < n; ++i) {
            const TZufallsAusdruck t = wirf(tiefe - 1);
            e.zanto += (i ? leer() + "|" + leer() : "") + teil(t, 0);
            e.python.append(i ? "|" : "").append("(?:").append(t.python).append(")");
        }
        return e;
    }
    default: {
        const TZufallsAusdruck t = wirf(tiefe - 1);
        const char op = "*+?"[zahl(3)];
        return {teil(t, 2) + leer() + op, "(?:" + t.python + ")" + op, 2};
    }
    }
}

// Brackets a part that binds less tightly than its place requires, e.g. an alternative inside a
// concatenation, and any other part in 1 of 8 draws, with optional spacing from leer().
std::string TAusdruckWuerfel::teil(const TZufallsAusdruck& t, int mindestens) {
    if (t.bindung < mindestens || zahl(8) == 0)
        return std::string("(").append(leer()).append(t.zanto).append(leer()).append(")");
    return t.zanto;
}
