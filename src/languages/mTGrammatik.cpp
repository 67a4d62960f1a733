/*
 * Reads right-linear grammars line by line into numbered nonterminals and rules, writes them as
 * text or as a LaTeX array, and converts between grammars and automaton tables. The TZeilenLeser
 * of one text share a TNamensVerzeichnis, so a name keeps one number across lines; leseGrammatik
 * then renumbers so the start symbol is 0 and ends with entferneKettenregeln. gibGrammatik goes
 * from a table through its TErkennerGraph to rules, and baueGrammatikAutomat goes from rules back
 * to a table.
 */
#include "languages/mTGrammatik.h"

#include "languages/mESprachFehler.h"
#include "languages/mSymbolSchrift.h"
#include "languages/mZeichensatz.h"
#include "languages/mZustandsElimination.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace {

bool istGrossbuchstabe(char32_t z) { return z >= U'A' && z <= U'Z'; }
bool istNamensZeichen(char32_t z) {
    return istGrossbuchstabe(z) || (z >= U'a' && z <= U'z') || (z >= U'0' && z <= U'9') || z == U'\'';
}

// A rule's right side as a key: the terminal and the nonterminal (or none).
using TRechteSeite = std::pair<std::string, std::size_t>;
// The largest size_t stands for no nonterminal, so A -> a and A -> a B get different keys, while
// two rules with the same terminal and target share one; that is how repeats are found.
constexpr std::size_t keinNichtterminal = std::size_t(-1);
TRechteSeite rechteSeite(const TGrammatik::TRegel& r) { return {r.terminal, r.rechts.value_or(keinNichtterminal)}; }

// The nonterminals of a grammar by name, new ones added at the end.
class TNamensVerzeichnis {
public:
    explicit TNamensVerzeichnis(TGrammatik& g) : g(g) {}
    std::size_t nummer(const std::string& name) {
        // The current count is offered and kept only for a new name, which is then appended, so a
        // number is the name's index in g.nichtterminale while nothing else appends to it.
        const auto [stelle, neu] = nummern.try_emplace(name, g.nichtterminale.size());
        if (neu)
            g.nichtterminale.push_back(name);
        return stelle->second;
    }

private:
    TGrammatik& g;
    std::unordered_map<std::string, std::size_t> nummern;
};

// One line of a grammar, read left to right.
class TZeilenLeser {
public:
    // ende, the column after the last character, is computed from zeichen, which is declared first
    // and so initialised first. Invalid UTF-8 already throws here.
    TZeilenLeser(std::string_view zeile, std::size_t nummer, TNamensVerzeichnis& namen)
        : zeichen(zerlegeInZeichen(zeile, nummer)), nummer(nummer), ende(zeichen.size() + 1), namen(namen) {}

    // A line of blanks, including the \r that a CRLF break leaves, counts as empty.
    bool istLeer() {
        ueberspringeLeerzeichen();
        return stelle >= zeichen.size();
    }

    void lies(TGrammatik& g) {
        ueberspringeLeerzeichen();
        if (!istGrossbuchstabe(aktuelles()))
            fehler(spalte(), "links muss ein Nichtterminal stehen (ein Großbuchstabe A bis Z, dann Buchstaben, "
                             "Ziffern oder ')");
        const std::size_t links = namen.nummer(leseName());
        ueberspringeLeerzeichen();
        if (aktuelles() == U'→') {
            ++stelle;
        } else if (aktuelles() == U'-' && stelle + 1 < zeichen.size() && zeichen[stelle + 1].zeichen == U'>') {
            stelle += 2;
        } else {
            fehler(spalte(), "„->“ oder „→“ erwartet");
        }
        // leseRechteSeite stops only at the end or at '|', so anything left is a '|'; nachStrich
        // gives an empty alternative after it, as in S -> a |, its own message. Example: S -> a A
        // | b yields S -> a A and S -> b.
        bool nachStrich = false;
        while (true) {
            leseRechteSeite(g, links, nachStrich);
            if (stelle >= zeichen.size())
                return;
            ++stelle; // the '|'
            nachStrich = true;
        }
    }

private:
    std::vector<TZeichenStelle> zeichen;
    std::size_t nummer;
    std::size_t ende;
    TNamensVerzeichnis& namen;
    std::size_t stelle = 0;

    // Past the end these give U'\0' and ende, so callers can compare and report without a bounds
    // check.
    char32_t aktuelles() const { return stelle < zeichen.size() ? zeichen[stelle].zeichen : U'\0'; }
    std::size_t spalte() const { return stelle < zeichen.size() ? zeichen[stelle].spalte : ende; }
    [[noreturn]] void fehler(std::size_t spalte, const std::string& text) const { meldeSprachFehler(nummer, spalte, text); }
    void ueberspringeLeerzeichen() {
        while (stelle < zeichen.size() && istLeerzeichen(zeichen[stelle].zeichen))
            ++stelle;
    }
    std::string leseName() {
        std::string name;
        while (stelle < zeichen.size() && istNamensZeichen(zeichen[stelle].zeichen))
            name += static_cast<char>(zeichen[stelle++].zeichen);
        return name;
    }

    // One alternative up to the next '|' or the end of the line.
    void leseRechteSeite(TGrammatik& g, std::size_t links, bool nachStrich) {
        // With the checks below, teile admits only ε alone, a terminal, a terminal followed by one
        // nonterminal, or a nonterminal alone, which is a chain rule.
        enum class Teil { Epsilon, Terminal, Nichtterminal };
        std::vector<Teil> teile;
        std::string terminal;
        std::string letzterName;
        std::optional<std::size_t> rechts;
        while (true) {
            ueberspringeLeerzeichen();
            if (stelle >= zeichen.size() || aktuelles() == U'|')
                break;
            const std::size_t anfang = spalte();
            // Anything after ε or a nonterminal is rejected here before its kind is looked at; ε
            // after a terminal is caught further down.
            if (!teile.empty()) {
                if (teile.back() == Teil::Epsilon)
                    fehler(anfang, "nicht rechtslinear: „ε“ steht allein auf einer rechten Seite");
                if (teile.back() == Teil::Nichtterminal)
                    fehler(anfang, "nicht rechtslinear: nach dem Nichtterminal „" + letzterName + "“ darf nichts folgen");
            }
            const char32_t z = aktuelles();
            if (z == U'ε') {
                if (!teile.empty())
                    fehler(anfang, "nicht rechtslinear: „ε“ steht allein auf einer rechten Seite");
                ++stelle;
                teile.push_back(Teil::Epsilon);
            } else if (istGrossbuchstabe(z)) {
                letzterName = leseName();
                rechts = namen.nummer(letzterName);
                teile.push_back(Teil::Nichtterminal);
            } else {
                // A backslash or brace starts a form that leseSymbol reads; blanks, | and ε never
                // get this far, so the other special characters are rejected, with the escaped
                // form suggested where the character has a Windows-1252 byte.
                if (istSonderzeichen(z) && z != U'\\' && z != U'{')
                    fehler(anfang, zitiere(z) + " kann kein Terminal sein" +
                                       (alsWindows1252(z) ? " (als Symbol: \\" + alsUtf8(z) + ")" : ""));
                if (!teile.empty())
                    fehler(anfang, "nicht rechtslinear: nach dem Terminal " + zitiereSymbol(terminal) +
                                       " darf nur ein Nichtterminal folgen");
                terminal = leseSymbol(zeichen, stelle, ende, nummer);
                teile.push_back(Teil::Terminal);
            }
        }
        if (teile.empty())
            fehler(spalte(), nachStrich ? "nach „|“ fehlt eine rechte Seite" : "die rechte Seite fehlt");
        g.regeln.push_back({links, terminal, rechts});
    }
};

// The n-th name of A, B, ..., Z, A1, ..., Z1, A2, ...
std::string ersatzName(std::size_t n) {
    // Example: 0 gives A, 25 Z, 26 A1, 27 B1, 52 A2.
    std::string name(1, static_cast<char>('A' + n % 26));
    if (n >= 26)
        name += std::to_string(n / 26);
    return name;
}

// A terminal in a LaTeX formula: letters and digits as they are, anything else in typewriter
// type with TeX's special characters escaped.
std::string latexTerminal(const std::string& terminal) {
    const bool schlicht = std::all_of(terminal.begin(), terminal.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    // Letters and digits stay in math mode; several of them go in \mathit so that they are set as
    // one word.
    if (schlicht)
        return terminal.size() == 1 ? terminal : "\\mathit{" + terminal + "}";
    std::string text;
    for (const char c : terminal) {
        switch (c) {
        case '\\':
            text += "\\textbackslash{}";
            break;
        case '#':
        case '$':
        case '%':
        case '&':
        case '_':
        case '{':
        case '}':
            text += '\\';
            text += c;
            break;
        case '~':
            text += "\\textasciitilde{}";
            break;
        case '^':
            text += "\\textasciicircum{}";
            break;
        case ' ':
            text += "\\ ";
            break;
        case '-':
        case '\'':
        case '`':
        case ',':
        case '<':
        case '>':
        case '!':
        case '?':
            // The braces keep these characters from joining a neighbour into a TeX ligature such
            // as -- or !`.
            text += '{';
            text += c;
            text += '}';
            break;
        default:
            text += windows1252NachUtf8(std::string_view(&c, 1));
        }
    }
    return "\\mbox{\\texttt{" + text + "}}";
}

// The rules of each left side, in the order of the nonterminals.
std::vector<std::vector<const TGrammatik::TRegel*>> nachLinks(const TGrammatik& g) {
    // Each group keeps the order of g.regeln; the pointers go stale once its rules change.
    std::vector<std::vector<const TGrammatik::TRegel*>> gruppen(g.nichtterminale.size());
    for (const TGrammatik::TRegel& r : g.regeln)
        gruppen[r.links].push_back(&r);
    return gruppen;
}

} // namespace

bool TGrammatik::istNichtterminalName(std::string_view name) {
    // The bytes go through unsigned char, so one above 0x7F keeps its Windows-1252 value and is
    // never a name character.
    if (name.empty() || !istGrossbuchstabe(static_cast<unsigned char>(name.front())))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return istNamensZeichen(static_cast<unsigned char>(c)); });
}

void TGrammatik::entferneKettenregeln() {
    const std::size_t n = nichtterminale.size();
    std::vector<std::vector<std::size_t>> ketten(n);
    std::vector<std::vector<const TRegel*>> eigene(n);
    for (const TRegel& r : regeln) {
        if (r.istKettenregel())
            ketten[r.links].push_back(*r.rechts);
        else
            eigene[r.links].push_back(&r);
    }
    // What each nonterminal reaches by chain rules, itself first; the rule count checked first.
    std::vector<std::vector<std::size_t>> erreicht(n);
    // anzahl sums, over all left sides, the non-chain rules of everything each reaches, before
    // repeats are dropped. It bounds the final count, so the limit is checked while the closures
    // are built, before any rule is made, and it sizes the reserve.
    std::size_t anzahl = 0;
    for (std::size_t a = 0; a < n; ++a) {
        std::vector<char> gesehen(n, 0);
        gesehen[a] = 1;
        erreicht[a].push_back(a);
        // erreicht[a] grows while it is walked, hence the index loop; gesehen stops cycles.
        // Example: A -> B, B -> C, C -> c gives erreicht[A] = A, B, C and so the rule A -> c.
        for (std::size_t i = 0; i < erreicht[a].size(); ++i)
            for (const std::size_t b : ketten[erreicht[a][i]])
                if (!gesehen[b]) {
                    gesehen[b] = 1;
                    erreicht[a].push_back(b);
                }
        for (const std::size_t b : erreicht[a])
            anzahl += eigene[b].size();
        if (anzahl > hoechsteRegelZahl)
            throw ESprachFehler("Ohne Kettenregeln hätte die Grammatik mehr als " + std::to_string(hoechsteRegelZahl) +
                                    " Regeln.",
                                0, 0);
    }
    std::vector<TRegel> neu;
    neu.reserve(anzahl);
    for (std::size_t a = 0; a < n; ++a) {
        // For each left side its own rules come first, then those of the reached nonterminals in
        // breadth-first order; a right side already taken is left out, even among its own rules.
        std::set<TRechteSeite> gesehen;
        for (const std::size_t b : erreicht[a])
            for (const TRegel* r : eigene[b])
                if (gesehen.insert(rechteSeite(*r)).second)
                    neu.push_back({a, r->terminal, r->rechts});
    }
    // eigene points into the old regeln, so the new list is finished before it replaces them.
    regeln = std::move(neu);
}

TGrammatik leseGrammatik(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    TGrammatik g;
    TNamensVerzeichnis verzeichnis(g);
    std::size_t nummer = 0;
    bool regelGesehen = false;
    while (!text.empty() || nummer == 0) {
        ++nummer;
        const std::size_t umbruch = text.find('\n');
        std::string_view zeile = text.substr(0, umbruch);
        text.remove_prefix(umbruch == std::string_view::npos ? text.size() : umbruch + 1);
        TZeilenLeser leser(zeile, nummer, verzeichnis);
        if (leser.istLeer())
            continue;
        leser.lies(g);
        regelGesehen = true;
    }
    if (!regelGesehen)
        meldeSprachFehler(1, 0, "die Grammatik enthält keine Regel");
    // The nonterminals in the order of the lines that begin with them, then those only found
    // on the right.
    const std::size_t n = g.nichtterminale.size();
    // n marks a nonterminal not yet renumbered. The first rule comes from the first line, so its
    // left side becomes 0, the start symbol. Example: S -> a A, then B -> b is read as S 0, A 1, B
    // 2 and renumbered S 0, B 1, A 2.
    std::vector<std::size_t> neueNummer(n, n);
    std::vector<std::string> namen;
    for (const TGrammatik::TRegel& r : g.regeln)
        if (neueNummer[r.links] == n) {
            neueNummer[r.links] = namen.size();
            namen.push_back(g.nichtterminale[r.links]);
        }
    for (std::size_t a = 0; a < n; ++a)
        if (neueNummer[a] == n) {
            neueNummer[a] = namen.size();
            namen.push_back(g.nichtterminale[a]);
        }
    g.nichtterminale = std::move(namen);
    for (TGrammatik::TRegel& r : g.regeln) {
        r.links = neueNummer[r.links];
        if (r.rechts)
            r.rechts = neueNummer[*r.rechts];
    }
    g.entferneKettenregeln();
    return g;
}

std::string schreibeGrammatik(const TGrammatik& g) {
    const auto gruppen = nachLinks(g);
    std::string text;
    for (std::size_t a = 0; a < gruppen.size(); ++a) {
        // Nonterminals without rules are left out, except the start symbol, which is shown as S →
        // S when it has none.
        if (gruppen[a].empty() && a != 0)
            continue;
        text += g.nichtterminale[a] + " →";
        if (gruppen[a].empty())
            text += " " + g.nichtterminale[a];
        for (std::size_t i = 0; i < gruppen[a].size(); ++i) {
            const TGrammatik::TRegel& r = *gruppen[a][i];
            text += i == 0 ? " " : " | ";
            // Terminals are written with capitals escaped, so they are not read back as
            // nonterminals; a nonterminal after a terminal gets a blank in between. Example: S → a
            // A | ε.
            if (r.terminal.empty() && !r.rechts)
                text += "ε";
            else if (!r.terminal.empty())
                text += schreibeSymbol(r.terminal, true);
            if (r.rechts)
                text += (r.terminal.empty() ? "" : " ") + g.nichtterminale[*r.rechts];
        }
        text += "\n";
    }
    return text;
}

std::string schreibeGrammatikLatex(const TGrammatik& g) {
    const auto gruppen = nachLinks(g);
    // The column spec r@{\;\rightarrow\;}l puts the arrow between the two columns, so a row only
    // needs & between its sides.
    std::string text = "\\[\n\\begin{array}{r@{\\;\\rightarrow\\;}l}\n";
    for (std::size_t a = 0; a < gruppen.size(); ++a) {
        if (gruppen[a].empty() && a != 0)
            continue;
        text += g.nichtterminale[a] + " & ";
        if (gruppen[a].empty())
            text += g.nichtterminale[a];
        for (std::size_t i = 0; i < gruppen[a].size(); ++i) {
            const TGrammatik::TRegel& r = *gruppen[a][i];
            if (i > 0)
                text += " \\mid ";
            if (r.terminal.empty() && !r.rechts)
                text += "\\varepsilon";
            else if (!r.terminal.empty())
                text += latexTerminal(r.terminal);
            if (r.rechts)
                text += (r.terminal.empty() ? "" : "\\,") + g.nichtterminale[*r.rechts];
        }
        text += " \\\\\n";
    }
    return text + "\\end{array}\n\\]\n";
}

TGrammatik gibGrammatik(const TAutomatenTabelle& tabelle) {
    const TErkennerGraph graph = gibErkennerGraph(tabelle);
    std::vector<bool> nuetzlich = graph.gibNuetzliche();
    TGrammatik g;
    // The start comes first whether or not it is useful, so the grammar always has a start symbol;
    // other states get a nonterminal only when they are useful.
    std::vector<std::size_t> reihe{graph.start};
    for (std::size_t q = 0; q < graph.anzahl; ++q)
        if (nuetzlich[q] && q != graph.start)
            reihe.push_back(q);

    // Names: a state's own when it is a valid nonterminal, else the next free of A, B, ...
    std::vector<std::string> namen(graph.anzahl);
    std::unordered_set<std::string> vergeben;
    // A state keeps its own name when it is a valid nonterminal and no earlier state in reihe has
    // it; graph states beyond the table's count have no name there.
    for (const std::size_t q : reihe)
        if (q < tabelle.gibAnzahl() && TGrammatik::istNichtterminalName(tabelle.namen[q]) &&
            vergeben.insert(tabelle.namen[q]).second)
            namen[q] = tabelle.namen[q];
    std::size_t naechster = 0;
    for (const std::size_t q : reihe)
        if (namen[q].empty()) {
            // naechster only moves on, so replacement names never repeat, and kept names are
            // skipped. Example: with A kept, the others become B, C, and so on.
            while (vergeben.count(ersatzName(naechster)))
                ++naechster;
            namen[q] = ersatzName(naechster++);
        }
    std::vector<std::size_t> nummer(graph.anzahl);
    for (const std::size_t q : reihe) {
        nummer[q] = g.nichtterminale.size();
        g.nichtterminale.push_back(namen[q]);
    }

    // A start that cannot reach an accepting state leaves the grammar without rules, so it derives
    // no word.
    if (!nuetzlich[graph.start])
        return g;
    std::vector<std::vector<const TErkennerGraph::TKante*>> kanten(graph.anzahl);
    for (const TErkennerGraph::TKante& k : graph.kanten)
        if (nuetzlich[k.von] && nuetzlich[k.nach])
            kanten[k.von].push_back(&k);
    for (const std::size_t q : reihe) {
        std::set<TRechteSeite> gesehen;
        for (const TErkennerGraph::TKante* k : kanten[q]) {
            // Only edges between useful states get here. An edge with an empty symbol gives a
            // chain rule, which entferneKettenregeln replaces at the end; parallel edges with the
            // same symbol and target give one rule.
            const TGrammatik::TRegel r{nummer[q], k->symbol, nummer[k->nach]};
            if (gesehen.insert(rechteSeite(r)).second)
                g.regeln.push_back(r);
        }
        if (graph.akzeptiert[q])
            g.regeln.push_back({nummer[q], "", std::nullopt});
    }
    g.entferneKettenregeln();
    return g;
}

TAutomatenTabelle baueGrammatikAutomat(const TGrammatik& g) {
    TAutomatenTabelle t;
    t.edea = t.nea = true;
    for (const std::string& name : g.nichtterminale)
        t.fuegeZustandHinzu(name, false);
    std::optional<std::size_t> ende;
    for (const TGrammatik::TRegel& r : g.regeln) {
        if (r.terminal.empty() && !r.rechts) {
            t.akzeptiert[r.links] = true;
            continue;
        }
        // All A -> a rules share one accepting end state, made for the first of them; its name
        // gets primes until it differs from every nonterminal.
        if (!r.rechts && !ende) {
            const std::unordered_set<std::string> vergeben(g.nichtterminale.begin(), g.nichtterminale.end());
            std::string name = "E";
            while (vergeben.count(name))
                name += '\'';
            ende = t.fuegeZustandHinzu(name, true);
        }
        t.fuegeEintragHinzu(r.links, r.terminal, r.rechts ? *r.rechts : *ende, "");
    }
    if (!g.nichtterminale.empty())
        t.start = 0;
    // The alphabet is formed from the entries, so this step comes after all of them are added.
    t.bildeAlphabetAusEintraegen();
    return t;
}
