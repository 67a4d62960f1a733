// Nondeterministic automata: the set runner and the subset construction against a runner of a
// few lines written here, on random automata with entries for the empty word, every word up to
// length 6; the construction table in its four forms.
#include "algorithms/mTLaufAutomat.h"
#include "algorithms/mTMengenLauf.h"
#include "algorithms/mTeilmengenKonstruktion.h"
#include "algorithms/mTeilmengenTabelle.h"
#include "neaHilfen.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using namespace neahilfen;

// Names a set the way the subset construction names its deterministic state. The empty set gets
// the error state's name. Any other set gets its member names in index order inside braces. For
// example, indices {0,2} with names p, q, r give "{p,r}".
std::string nameVon(const TAutomatenTabelle& t, const Menge& m) {
    if (m.empty())
        return fehlerZustandsName;
    std::string name = "{";
    for (const std::size_t q : m)
        name += (name.size() > 1 ? "," : "") + t.namen[q];
    return name + "}";
}

// For 150 random automata and every word up to length 6, TMengenLauf's own run and its set queries
// must match the reference set. Index i of alleMengen belongs to index i of alleWoerter.
TEST(MengenLaufZufall, StimmtMitDerMengeJedesWortesUeberein) {
    std::mt19937 zufall(2112);
    int leer = 0;
    int mehrere = 0;
    for (int fall = 0; fall < 150; ++fall) {
        const TAutomatenTabelle t = zufallsNea(zufall, 5);
        TMengenLauf mengenLauf(t);
        TLaufAutomat tabellenLauf(t);
        const std::vector<Wort> woerter = alleWoerter(t.alphabet, 6);
        const std::vector<Menge> mengen = alleMengen(t, t.alphabet, 6);
        for (std::size_t i = 0; i < woerter.size(); ++i) {
            const Wort& w = woerter[i];
            const Menge& erwartet = mengen[i];
            // The run of its own and the questions on sets.
            mengenLauf.setzeZurueck();
            TZustandsMenge menge = mengenLauf.gibStartMenge();
            for (const std::string& a : w) {
                mengenLauf.verarbeiteEingabe(a);
                // A separate set stepped by gibFolgeMenge runs alongside, so the query on sets is
                // checked by itself as well as the run.
                menge = mengenLauf.gibFolgeMenge(menge, a);
            }
            // Built from a std::set, so the expected list is sorted by state index.
            const TZustandsMenge alsListe(erwartet.begin(), erwartet.end());
            ASSERT_EQ(mengenLauf.gibAktuelleMenge(), alsListe) << "Fall " << fall << ", " << w.size() << " Symbole";
            ASSERT_EQ(menge, alsListe) << "Fall " << fall;
            ASSERT_EQ(mengenLauf.gibAktuelleAnzahl(), erwartet.size());
            ASSERT_EQ(mengenLauf.istInAkzeptierenderMenge(), akzeptiert(t, erwartet)) << "Fall " << fall;
            ASSERT_EQ(mengenLauf.istAkzeptierend(menge), akzeptiert(t, erwartet));
            // The runner of tables runs it alike; the empty word as an input changes nothing.
            if (i % 5 == 0) {
                Wort mitLeerem = w;
                // The empty input goes in the middle. A word of 3 symbols gets it at index 1, and
                // the empty word at index 0.
                mitLeerem.insert(mitLeerem.begin() + std::ptrdiff_t(w.size() / 2), std::string());
                const TLaufErgebnis e = tabellenLauf.lauf(mitLeerem);
                ASSERT_TRUE(e.nea);
                ASSERT_EQ(e.endmenge, alsListe);
                ASSERT_EQ(e.akzeptiert, akzeptiert(t, erwartet));
                // Here the runner names an empty end set "{}", unlike nameVon, which gives the
                // error state's name.
                ASSERT_EQ(e.endzustandsName, erwartet.empty() ? "{}" : nameVon(t, erwartet));
                // One empty output per symbol, the inserted empty word included.
                ASSERT_EQ(e.ausgaben, std::vector<std::string>(mitLeerem.size()));
                std::vector<std::string> namen;
                for (const std::size_t q : erwartet)
                    namen.push_back(t.namen[q]);
                // endzustaende is compared sorted by name, not by index, so the reference names
                // are sorted too.
                std::sort(namen.begin(), namen.end());
                ASSERT_EQ(e.endzustaende, namen);
            }
            // These counts require that empty sets and sets of several states are both common.
            // Without that, the checks above would prove little.
            leer += erwartet.empty() ? 1 : 0;
            mehrere += erwartet.size() > 1 ? 1 : 0;
        }
        // An input the automaton does not know ends every path.
        mengenLauf.setzeZurueck();
        // zufallsNea only draws inputs from a, b, cd and z, so this string is never an input.
        mengenLauf.verarbeiteEingabe("nicht da");
        EXPECT_EQ(mengenLauf.gibAktuelleAnzahl(), 0u);
        EXPECT_TRUE(mengenLauf.gibFolgeMenge(mengenLauf.gibStartMenge(), "nicht da").empty());
    }
    EXPECT_GT(leer, 500);
    EXPECT_GT(mehrere, 500);
}

// For 200 random automata, the constructed DEA must reach, for each word up to length 6, the state
// named after the reference set. Its rows must also stand in the order they were found.
TEST(TeilmengenKonstruktionZufall, DerDeaLaeuftWieDieMengenUndDieZeilenStehenInFundordnung) {
    std::mt19937 zufall(1959);
    int mitFehlerzustand = 0;
    for (int fall = 0; fall < 200; ++fall) {
        SCOPED_TRACE("Fall " + std::to_string(fall));
        const TAutomatenTabelle t = zufallsNea(zufall, 5);
        const TTeilmengenKonstruktion k = konstruiereTeilmengen(t);
        ASSERT_TRUE(k.dea.edea);
        ASSERT_FALSE(k.dea.nea);
        // The start set's row is always state 0 of the DEA.
        ASSERT_EQ(k.dea.start, std::optional<std::size_t>(0));
        EXPECT_EQ(k.eingaben, t.alphabet);

        // Every word: the deterministic runner stands in the state named by the set, and
        // accepts as the set does.
        TLaufAutomat dea(k.dea);
        const std::vector<Wort> woerter = alleWoerter(t.alphabet, 6);
        const std::vector<Menge> mengen = alleMengen(t, t.alphabet, 6);
        for (std::size_t i = 0; i < woerter.size(); ++i) {
            const Wort& w = woerter[i];
            const Menge& erwartet = mengen[i];
            const TLaufErgebnis e = dea.lauf(w);
            // For an empty set, nameVon gives the error state's name, so a word that ends every
            // path must end in the error state.
            ASSERT_EQ(e.endzustandsName, nameVon(t, erwartet)) << w.size() << " Symbole";
            ASSERT_EQ(e.akzeptiert, akzeptiert(t, erwartet));
        }

        // The rows: the start set, then each set where it first appears as a target, row by
        // row and input by input; every target one step of the reference runner; no set twice.
        ASSERT_FALSE(k.zeilen.empty());
        // The first row is the start state closed under the entries for the empty word.
        const Menge start = huelle(t, {*t.start});
        EXPECT_EQ(Menge(k.zeilen[0].menge.begin(), k.zeilen[0].menge.end()), start);
        std::set<TZustandsMenge> gesehen;
        // The index the next unseen set must take. Going through the targets row by row and input
        // by input, each target is an earlier row or exactly this index, which then moves up by
        // one. For example, row 0 with targets 1, 2, 1 raises it from 1 to 3.
        std::size_t naechsteNeue = 1;
        bool leereMenge = false;
        for (std::size_t i = 0; i < k.zeilen.size(); ++i) {
            const TTeilmengenZeile& zeile = k.zeilen[i];
            EXPECT_TRUE(gesehen.insert(zeile.menge).second);
            EXPECT_TRUE(std::is_sorted(zeile.menge.begin(), zeile.menge.end()));
            const Menge m(zeile.menge.begin(), zeile.menge.end());
            EXPECT_EQ(zeile.akzeptiert, akzeptiert(t, m));
            // Only a non-empty set gets a DEA state. The empty set's row has none.
            EXPECT_EQ(zeile.zustand.has_value(), !m.empty());
            leereMenge = leereMenge || m.empty();
            if (zeile.zustand) {
                EXPECT_EQ(k.dea.namen[*zeile.zustand], nameVon(t, m));
                EXPECT_EQ(k.dea.akzeptiert[*zeile.zustand], zeile.akzeptiert);
            }
            ASSERT_EQ(zeile.ziele.size(), k.eingaben.size());
            for (std::size_t a = 0; a < k.eingaben.size(); ++a) {
                const TTeilmengenZeile& ziel = k.zeilen.at(zeile.ziele[a]);
                EXPECT_EQ(Menge(ziel.menge.begin(), ziel.menge.end()), schritt(t, m, k.eingaben[a]));
                // A target beyond naechsteNeue would be a row found out of order.
                ASSERT_LE(zeile.ziele[a], naechsteNeue);
                if (zeile.ziele[a] == naechsteNeue)
                    ++naechsteNeue;
            }
        }
        // Every row but the start row was reached as a target, so the counter ends at the number
        // of rows.
        EXPECT_EQ(naechsteNeue, k.zeilen.size());
        // The DEA has the error state exactly when the empty set appears as a row.
        EXPECT_EQ(k.dea.fehlerZustand, leereMenge);
        mitFehlerzustand += leereMenge ? 1 : 0;
    }
    EXPECT_GT(mitFehlerzustand, 30);
}

// The automaton of the lecture: words over a and b whose second symbol from the end is a,
// with an entry for the empty word from p to q.
TAutomatenTabelle zweitletztesA() {
    TAutomatenTabelle t;
    t.edea = true;
    t.nea = true;
    const std::size_t p = t.fuegeZustandHinzu("p", false);
    const std::size_t q = t.fuegeZustandHinzu("q", false);
    const std::size_t r = t.fuegeZustandHinzu("r", false);
    const std::size_t s = t.fuegeZustandHinzu("s", true);
    // p has only the entry for the empty word, so the start set is {p,q}.
    t.fuegeEintragHinzu(p, "", q, "");
    t.fuegeEintragHinzu(q, "a", q, "");
    t.fuegeEintragHinzu(q, "b", q, "");
    t.fuegeEintragHinzu(q, "a", r, "");
    t.fuegeEintragHinzu(r, "a", s, "");
    t.fuegeEintragHinzu(r, "b", s, "");
    // The loop on c adds input c. Every set without s has the empty set in that column.
    t.fuegeEintragHinzu(s, "c", s, "");
    t.bildeAlphabetAusEintraegen();
    t.start = p;
    return t;
}

TEST(TeilmengenTabelle, DieVierFormenEinesBeispiels) {
    const TTeilmengenKonstruktion k = konstruiereTeilmengen(zweitletztesA());
    // Order found: {p,q} gives {q,r}, {q} and the empty set as rows 1 to 3; {q,r} gives {q,r,s}
    // and {q,s} as rows 4 and 5; {q,r,s} gives {s} as row 6. The empty set has no name here.
    EXPECT_EQ(k.dea.namen, (std::vector<std::string>{"{p,q}", "{q,r}", "{q}", "{q,r,s}", "{q,s}", "{s}"}));
    EXPECT_TRUE(k.dea.fehlerZustand);
    EXPECT_EQ(alsTeilmengenText(k),
              "Teilmenge  a        b      c    akzeptierend\n"
              "---------  -------  -----  ---  ------------\n"
              "{p,q}      {q,r}    {q}    ∅    nein\n"
              "{q,r}      {q,r,s}  {q,s}  ∅    nein\n"
              "{q}        {q,r}    {q}    ∅    nein\n"
              "∅          ∅        ∅      ∅    nein\n"
              "{q,r,s}    {q,r,s}  {q,s}  {s}  ja\n"
              "{q,s}      {q,r}    {q}    {s}  ja\n"
              "{s}        ∅        ∅      {s}  ja\n");
    // Filled so far: the first two rows.
    EXPECT_EQ(alsTeilmengenCsv(k, 2), "Teilmenge;a;b;c;akzeptierend\r\n"
                                      "{p,q};{q,r};{q};∅;nein\r\n"
                                      "{q,r};{q,r,s};{q,s};∅;nein\r\n");
    // The second argument limits the rows written: 2 gives two CSV rows and 3 gives three LaTeX
    // rows. In LaTeX, set braces are escaped and commas are wrapped in braces.
    EXPECT_EQ(alsTeilmengenLatex(k, 3),
              "% Teilmengenkonstruktion, geschrieben von Zanto; braucht \\usepackage[T1]{fontenc}\n"
              "\\begin{tabular}{l|lll|c}\n"
              "Teilmenge & a & b & c & akzeptierend \\\\\n"
              "\\hline\n"
              "\\{p{,}q\\} & \\{q{,}r\\} & \\{q\\} & $\\emptyset$ & nein \\\\\n"
              "\\{q{,}r\\} & \\{q{,}r{,}s\\} & \\{q{,}s\\} & $\\emptyset$ & nein \\\\\n"
              "\\{q\\} & \\{q{,}r\\} & \\{q\\} & $\\emptyset$ & nein \\\\\n"
              "\\end{tabular}\n");
    const std::string jsonAnfang =
              "{\n"
              "    \"inputs\": [\"a\", \"b\", \"c\"],\n"
              "    \"rows\": [\n"
              "        {\n"
              "            \"name\": \"{p,q}\",\n"
              "            \"subset\": [\"p\", \"q\"],\n"
              "            \"targets\": [\"{q,r}\", \"{q}\", \"∅\"],\n"
              "            \"accepting\": false\n"
              "        },\n"
              "        {\n"
              "            \"name\": \"{q,r}\",\n"
              "            \"subset\": [\"q\", \"r\"],\n"
              "            \"targets\": [\"{q,r,s}\", \"{q,s}\", \"∅\"],\n";
    // Only the start of the JSON is compared, because with four rows the text goes on.
    EXPECT_EQ(alsTeilmengenJson(k, 4).substr(0, jsonAnfang.size()), jsonAnfang);
    // Zero rows still writes the inputs and an empty rows array.
    EXPECT_EQ(alsTeilmengenJson(k, 0), "{\n    \"inputs\": [\"a\", \"b\", \"c\"],\n    \"rows\": []\n}\n");
}

// In CSV, a cell holding a semicolon or a quote is quoted with its quotes doubled. The empty set
// and the backslash stay bare.
TEST(TeilmengenTabelle, NamenInWindows1252UndSonderzeichen) {
    TAutomatenTabelle t;
    t.edea = true;
    t.nea = true;
    t.fuegeZustandHinzu("\xE4\x80\"", true); // ä€"
    t.fuegeZustandHinzu("x;y", false);
    t.fuegeEintragHinzu(0, "\x84" "a\x93", 1, ""); // „a“
    t.fuegeEintragHinzu(1, "\\", 0, "");
    t.bildeAlphabetAusEintraegen();
    t.start = 0;
    const TTeilmengenKonstruktion k = konstruiereTeilmengen(t);
    EXPECT_EQ(gibTeilmengenKopf(k), (std::vector<std::string>{"Teilmenge", "„a“", "\\", "akzeptierend"}));
    EXPECT_EQ(gibTeilmengenZellen(k, 0), (std::vector<std::string>{"{ä€\"}", "{x;y}", "∅", "ja"}));
    EXPECT_EQ(alsTeilmengenCsv(k), "Teilmenge;„a“;\\;akzeptierend\r\n"
                                   "\"{ä€\"\"}\";\"{x;y}\";∅;ja\r\n"
                                   "\"{x;y}\";∅;\"{ä€\"\"}\";nein\r\n"
                                   "∅;∅;∅;nein\r\n");
    // JSON escapes the quote with a backslash, and LaTeX writes it as \textquotedbl{}. The
    // semicolon needs nothing in LaTeX.
    EXPECT_NE(alsTeilmengenJson(k).find("\"name\": \"{ä€\\\"}\""), std::string::npos) << alsTeilmengenJson(k);
    EXPECT_NE(alsTeilmengenLatex(k).find("\\{ä€\\textquotedbl{}\\} & \\{x;y\\} & $\\emptyset$ & ja"),
              std::string::npos)
        << alsTeilmengenLatex(k);
}

TEST(TeilmengenKonstruktion, NamenMitKommaBleibenVerschieden) {
    // {a,b} and {a} with {b} would read alike: the later one gets a "'".
    TAutomatenTabelle t;
    t.edea = true;
    t.nea = true;
    t.fuegeZustandHinzu("a,b", false);
    t.fuegeZustandHinzu("a", false);
    t.fuegeZustandHinzu("b", true);
    t.fuegeEintragHinzu(0, "x", 1, "");
    t.fuegeEintragHinzu(0, "x", 2, "");
    t.bildeAlphabetAusEintraegen();
    t.start = 0;
    const TTeilmengenKonstruktion k = konstruiereTeilmengen(t);
    // Two states: the start set of "a,b", and the set of a and b, which reads the same and so gets
    // the "'". A third row, the empty set, has no DEA state.
    EXPECT_EQ(k.dea.namen, (std::vector<std::string>{"{a,b}", "{a,b}'"}));
    EXPECT_EQ(k.gibName(1, "leer"), "{a,b}'");
    // Row 2 is the empty set, which takes the name passed in.
    EXPECT_EQ(k.gibName(2, "leer"), "leer");
}

// Words over a and b whose n-th symbol from the end is a: n+1 states, 2^n subsets.
TAutomatenTabelle ntesVonHinten(std::size_t n) {
    TAutomatenTabelle t;
    t.edea = true;
    t.nea = true;
    // Only q<n> accepts. q0 loops on a and b and may also move on an a.
    for (std::size_t q = 0; q <= n; ++q)
        t.fuegeZustandHinzu(std::string("q").append(std::to_string(q)), q == n);
    t.fuegeEintragHinzu(0, "a", 0, "");
    t.fuegeEintragHinzu(0, "b", 0, "");
    t.fuegeEintragHinzu(0, "a", 1, "");
    for (std::size_t q = 1; q < n; ++q) {
        t.fuegeEintragHinzu(q, "a", q + 1, "");
        t.fuegeEintragHinzu(q, "b", q + 1, "");
    }
    t.bildeAlphabetAusEintraegen();
    t.start = 0;
    return t;
}

TEST(TeilmengenKonstruktion, HaeltAnDerGrenzeUndNenntSie) {
    // n = 10 gives exactly 2^10 = 1024 subsets, so a limit of 1024 passes and a limit of 1023
    // throws.
    EXPECT_EQ(konstruiereTeilmengen(ntesVonHinten(10), 1024).zeilen.size(), 1024u);
    try {
        konstruiereTeilmengen(ntesVonHinten(10), 1023);
        FAIL() << "keine Grenze";
    } catch (const ETeilmengenGrenze& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Teilmengenkonstruktion bricht ab: Es entstehen mehr als 1023 Zust\xE4nde.");
    }
    // The default lets 2^16 subsets through and stops 2^17 long before memory runs short.
    EXPECT_EQ(konstruiereTeilmengen(ntesVonHinten(16)).dea.gibAnzahl(), 65536u);
    // Without a limit argument, n = 17 would need 2^17 = 131072 subsets and throws.
    EXPECT_THROW(konstruiereTeilmengen(ntesVonHinten(17)), ETeilmengenGrenze);
}

TEST(TeilmengenKonstruktion, OhneStartzustandGibtEsNichtsZuKonstruieren) {
    TAutomatenTabelle t = zweitletztesA();
    // Without a start state there is nothing to construct. The set runner then starts from an
    // empty set, which accepts nothing.
    t.start.reset();
    const TTeilmengenKonstruktion k = konstruiereTeilmengen(t);
    EXPECT_TRUE(k.zeilen.empty());
    EXPECT_EQ(k.dea.gibAnzahl(), 0u);
    EXPECT_FALSE(k.dea.start.has_value());
    TMengenLauf lauf(t);
    EXPECT_TRUE(lauf.gibStartMenge().empty());
    EXPECT_FALSE(lauf.istInAkzeptierenderMenge());
}

} // namespace
