// zanto-cli and regular languages: regex: and grammar: wherever an automaton is read; to-regex,
// to-grammar, from-regex and from-grammar, checked against Python's re and against each other.
#include "cliHilfen.h"
#include "sprachHilfen.h"

#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTZantoEngine.h"
#include "files/mTDateiAutomat.h"
#include "mTMeldungenRecorder.h"

#include <QJsonArray>
#include <QJsonObject>

#include <random>

namespace {

// Loads an automaton file and returns its table. EXPECT_TRUE is used rather than ASSERT_TRUE
// because gtest's ASSERT macros only work in functions returning void. A failed load is therefore
// recorded but the test still gets a table.
TAutomatenTabelle liesTabelle(const QString& datei) {
    TMeldungenRecorder meldungen;
    TDateiAutomat automat(&meldungen);
    EXPECT_TRUE(automat.lade(datei.toStdString())) << datei.toStdString();
    return gibTabelle(automat.gibEngine());
}

// Does the reverse of liesTabelle: hands the table to a fresh engine, saves it under name in the
// folder and returns the path. The CLI runs in the tests then get that path as their input file.
QString schreibeTabelle(const TCliOrdner& ordner, const QString& name, const TAutomatenTabelle& tabelle) {
    TMeldungenRecorder meldungen;
    TDateiAutomat automat(&meldungen);
    automat.gibEngine().uebernimmTabelle(tabelle);
    const QString datei = ordner.pfad(name);
    EXPECT_TRUE(automat.gibEngine().speichere(datei.toStdString(), false));
    return datei;
}

// The path is formed by string literal concatenation with ZANTO_SOURCE_DIR. Later tests use this
// example as the reference automaton for binary numbers divisible by 3.
const std::string teilbarDurch3 = ZANTO_SOURCE_DIR "/examples/teilbar_durch_3.ea";

TEST(CliSprachen, FromRegexAkzeptiertWasPythonTrifft) {
    TCliOrdner ordner;
    const std::vector<std::string> woerter = alleWoerter("abc", 7);
    // The fixed seed makes the sixteen expressions the same on every run.
    TAusdruckWuerfel wuerfel(4711);
    std::vector<TAutomatenTabelle> automaten;
    std::vector<std::pair<std::string, std::string>> python;
    std::vector<std::string> zanto;
    // Each call is a process of its own: a few here, many more in the languages' own tests.
    for (int i = 0; i < 16; ++i) {
        // i % 3 cycles the symbol count through 1, 2 and 3, and i % 4 cycles the argument to wirf
        // through 1 to 4. Every fourth run (i = 3, 7, 11, 15) adds --nea.
        wuerfel.setzeSymbolZahl(1 + i % 3);
        const TZufallsAusdruck a = wuerfel.wirf(1 + i % 4);
        const bool nea = i % 4 == 3;
        const QString ziel = ordner.pfad(QStringLiteral("a%1.ea").arg(i));
        QStringList argumente{"from-regex", QString::fromStdString(a.zanto), ziel};
        if (nea)
            argumente << "--nea";
        const TCliErgebnis e = starteCli(argumente);
        // ASSERT stops the test at the first failed conversion, so automaten, python and zanto
        // never fall out of step by index.
        ASSERT_EQ(e.code, 0) << a.zanto << ": " << e.fehler.toStdString();
        automaten.push_back(liesTabelle(ziel));
        EXPECT_EQ(automaten.back().nea, nea) << a.zanto;
        // edea is expected for both the --nea and the default result.
        EXPECT_TRUE(automaten.back().edea);
        python.emplace_back(a.python, "abc");
        zanto.push_back(a.zanto);
    }
    // All patterns go to pythonTreffer in one call. erwartet[i] belongs to python[i] and so to
    // automaten[i], which is why the three vectors are filled together.
    const std::vector<std::string> erwartet = pythonTreffer(python, 7);
    for (std::size_t i = 0; i < automaten.size(); ++i)
        EXPECT_EQ(treffer(automaten[i], woerter), erwartet[i]) << zanto[i];
}

TEST(CliSprachen, ToRegexBeschreibtDieSpracheDesAutomaten) {
    TCliOrdner ordner;
    std::mt19937 zufall(2718);
    std::vector<TAutomatenTabelle> automaten;
    std::vector<std::pair<std::string, std::string>> python;
    for (int i = 0; i < 12; ++i) {
        // Even runs pass false and odd runs pass true to zufallsErkenner. Each table is kept so
        // its matches can be compared after the CLI has turned it into an expression.
        automaten.push_back(zufallsErkenner(zufall, i % 2 == 1, 5));
        const QString datei = schreibeTabelle(ordner, QStringLiteral("z%1.ea").arg(i), automaten.back());
        const TCliErgebnis e = starteCli({"to-regex", datei});
        ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
        // The printed expression ends with a newline. It is trimmed before being handed to
        // alsPython.
        ASSERT_TRUE(e.ausgabe.endsWith('\n'));
        // Words over the automaton's own inputs: an EDEA stays on any other.
        std::string symbole;
        for (const std::string& s : automaten.back().alphabet)
            symbole += s;
        python.emplace_back(alsPython(e.ausgabe.trimmed().toStdString()), symbole);
    }
    // gefunden[i] is the Python result for the expression printed for automaten[i].
    const std::vector<std::string> gefunden = pythonTreffer(python, 7);
    for (std::size_t i = 0; i < automaten.size(); ++i)
        EXPECT_EQ(gefunden[i], treffer(automaten[i], alleWoerter(python[i].second, 7))) << python[i].first;
}

TEST(CliSprachen, GrammatikHinUndZurueckIstDerselbeAutomat) {
    TCliOrdner ordner;
    std::mt19937 zufall(1618);
    for (int i = 0; i < 10; ++i) {
        const TAutomatenTabelle a = zufallsErkenner(zufall, i % 2 == 1, 5);
        const QString datei = schreibeTabelle(ordner, QStringLiteral("g%1.ea").arg(i), a);
        const TCliErgebnis g = starteCli({"to-grammar", datei});
        ASSERT_EQ(g.code, 0) << g.fehler.toStdString();
        const QString grammatik = ordner.schreibe(QStringLiteral("g%1.txt").arg(i), g.ausgabe.toStdString());
        if (i % 3 == 0) {
            // Written as a file, then compared.
            const QString zurueck = ordner.pfad(QStringLiteral("zurueck%1.ea").arg(i));
            const TCliErgebnis b = starteCli({"from-grammar", grammatik, zurueck});
            ASSERT_EQ(b.code, 0) << g.ausgabe.toStdString() << b.fehler.toStdString();
            const TCliErgebnis vergleich = starteCli({"compare", datei, zurueck});
            EXPECT_EQ(vergleich.code, 0) << g.ausgabe.toStdString() << vergleich.ausgabe.toStdString();
        } else {
            // The grammar read where the automaton would be.
            const TCliErgebnis direkt = starteCli({"compare", "grammar:" + grammatik, datei});
            EXPECT_EQ(direkt.code, 0) << g.ausgabe.toStdString() << direkt.ausgabe.toStdString();
        }
    }
}

// Every command that reads an automaton takes regex: and grammar:; the construction's NEA is
// what stands there.
TEST(CliSprachen, AusdruckUndGrammatikStehenFuerIhrenAutomaten) {
    TCliOrdner ordner;
    const QString teilbar = QString::fromStdString(teilbarDurch3);
    // Binary numbers divisible by 3 (and the empty word), as an expression and as a grammar.
    const QString ausdruck = QStringLiteral("regex:(0|1(01*0)*1)*");
    const QString grammatik =
        "grammar:" + ordner.schreibe("drei.txt", "R0 -> 0 R0 | 1 R1 | ε\nR1 -> 0 R2 | 1 R0\nR2 -> 0 R1 | 1 R2\n");

    for (const QString& sprache : {ausdruck, grammatik}) {
        SCOPED_TRACE(sprache.toStdString());
        EXPECT_EQ(starteCli({"compare", sprache, teilbar}).code, 0);

        const TCliErgebnis lauf = starteCli({"run", sprache, "110", "111", "--format", "json"});
        ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
        const QJsonArray laeufe = lauf.json().array();
        ASSERT_EQ(laeufe.size(), 2);
        EXPECT_TRUE(laeufe[0].toObject()["accepted"].toBool());
        EXPECT_FALSE(laeufe[1].toObject()["accepted"].toBool());

        const QString nea = ordner.pfad("nea.ea");
        ASSERT_EQ(starteCli({"export", sprache, nea}).code, 0);
        EXPECT_TRUE(liesTabelle(nea).nea);
        // Only the expression goes on to the remaining commands.
        if (sprache == grammatik)
            continue;

        EXPECT_EQ(starteCli({"compare", teilbar, sprache}).code, 0);
        const TCliErgebnis pruefung = starteCli({"check", sprache});
        // Exit code 2 marks input that could not be read (see the last test). Either 0 or 1 is
        // accepted here.
        EXPECT_NE(pruefung.code, 2) << pruefung.fehler.toStdString();

        const QString minimal = ordner.pfad("minimal.ea");
        ASSERT_EQ(starteCli({"minimize", sprache, minimal}).code, 0);
        // Three states, one for each remainder 0, 1 and 2.
        EXPECT_EQ(liesTabelle(minimal).gibAnzahl(), 3u);

        const QString dea = ordner.pfad("dea.ea");
        const TCliErgebnis det = starteCli({"determinize", sprache, dea});
        ASSERT_EQ(det.code, 0) << det.fehler.toStdString();
        EXPECT_EQ(starteCli({"compare", dea, teilbar}).code, 0);

        const TCliErgebnis bewertung = starteCli({"grade", sprache, teilbar, "--format", "json"});
        EXPECT_EQ(bewertung.code, 0) << bewertung.ausgabe.toStdString() << bewertung.fehler.toStdString();
    }

    // A word that tells them apart: the side that accepts it is named.
    const TCliErgebnis anders = starteCli({"compare", "regex:(0|11)*", teilbar});
    // 1001 is 9, so the reference accepts it. (0|11)* cannot produce it because a 1 in that
    // expression is always followed by another 1. Exit code 1 reports the difference, and the word
    // is printed with its symbols separated by blanks.
    EXPECT_EQ(anders.code, 1);
    EXPECT_TRUE(anders.ausgabe.contains("1 0 0 1")) << anders.ausgabe.toStdString();
}

TEST(CliSprachen, ToRegexUndToGrammarDesLehrbuchbeispiels) {
    const QString teilbar = QString::fromStdString(teilbarDurch3);
    const TCliErgebnis ausdruck = starteCli({"to-regex", teilbar});
    ASSERT_EQ(ausdruck.code, 0) << ausdruck.fehler.toStdString();
    // A length limit on the printed expression, together with the equivalence check on the next
    // line.
    EXPECT_LE(ausdruck.ausgabe.trimmed().size(), 80);
    EXPECT_EQ(starteCli({"compare", "regex:" + ausdruck.ausgabe.trimmed(), teilbar}).code, 0);

    // The states' names have blanks: the nonterminals are A, B, C.
    const TCliErgebnis text = starteCli({"to-grammar", teilbar});
    ASSERT_EQ(text.code, 0) << text.fehler.toStdString();
    // The exact text: states renamed to A, B and C in order, the → arrow, and ε for the empty
    // word.
    EXPECT_EQ(text.ausgabe, QStringLiteral("A → 0 A | 1 B | ε\nB → 0 C | 1 A\nC → 0 B | 1 C\n"));
    const TCliErgebnis latex = starteCli({"to-grammar", teilbar, "--latex"});
    ASSERT_EQ(latex.code, 0);
    EXPECT_TRUE(latex.ausgabe.startsWith("\\[")) << latex.ausgabe.toStdString();
    EXPECT_TRUE(latex.ausgabe.contains("\\varepsilon")) << latex.ausgabe.toStdString();

    // A DEA with outputs has no language to describe.
    TCliOrdner ordner;
    const TCliErgebnis dea = starteCli({"to-regex", ordner.schreibe("dea.ea", deaMitFehlerzustand)});
    // Exit code 2 together with the error text is the expected refusal.
    EXPECT_EQ(dea.code, 2);
    EXPECT_TRUE(dea.fehler.contains("DEA mit Ausgaben")) << dea.fehler.toStdString();
}

TEST(CliSprachen, FromRegexUndFromGrammarSchreibenJedesFormat) {
    TCliOrdner ordner;
    const TCliErgebnis minimal = starteCli({"from-regex", "(a|b)*abb", ordner.pfad("abb.ea")});
    ASSERT_EQ(minimal.code, 0) << minimal.fehler.toStdString();
    // Without --nea, from-regex writes the minimal EDEA and reports its state count on standard
    // output.
    EXPECT_EQ(minimal.ausgabe, QStringLiteral("„%1“: 4 Zustände, der minimale EDEA.\n").arg(ordner.pfad("abb.ea")));
    const TAutomatenTabelle t = liesTabelle(ordner.pfad("abb.ea"));
    EXPECT_FALSE(t.nea);
    EXPECT_EQ(t.namen, (std::vector<std::string>{"q0", "q1", "q2", "q3"}));
    EXPECT_EQ(t.start, 0u);

    // With --nea and a .jff target, the unminimised construction is written in that format.
    const TCliErgebnis nea = starteCli({"from-regex", "(a|b)*abb", ordner.pfad("abb.jff"), "--nea"});
    ASSERT_EQ(nea.code, 0) << nea.fehler.toStdString();
    EXPECT_EQ(liesTabelle(ordner.pfad("abb.jff")).gibAnzahl(), 14u);

    // Both arrow forms, → and ->, appear in one grammar. Its language is a*b followed by an
    // optional b.
    const QString g = ordner.schreibe("g.txt", "S → a S | b B\nB -> b | ε\n");
    const TCliErgebnis dot = starteCli({"from-grammar", g, ordner.pfad("g.dot")});
    ASSERT_EQ(dot.code, 0) << dot.fehler.toStdString();
    EXPECT_TRUE(QFile::exists(ordner.pfad("g.dot")));
    EXPECT_EQ(starteCli({"compare", "regex:a*b b?", ordner.pfad("abb.ea")}).code, 1);
    // This returns 0 only if the blank inside "a*b b?" adds no symbol to the language. The
    // comparison with abb.ea on the line above is expected to differ.
    EXPECT_EQ(starteCli({"compare", "regex:a*b b?", "grammar:" + g}).code, 0);
}

// What cannot be read ends with exit code 2 and the place at fault, and nothing is written.
TEST(CliSprachen, FehlerNennenSpalteOderZeile) {
    TCliOrdner ordner;
    const QString schlecht = ordner.schreibe("schlecht.txt", "S -> a A\nA -> a b\n");
    const QString fehlt = ordner.pfad("fehlt.txt");
    const QString ziel = ordner.pfad("ziel.ea");
    // Each case holds the arguments and the expected start of standard error. For grammar cases
    // only the prefix up to the line number is fixed.
    const struct {
        QStringList argumente;
        QString meldung;
    } faelle[] = {
        {{"from-regex", "(ab", ziel}, "zanto-cli: Ausdruck „(ab“, Spalte 4: schließende Klammer fehlt\n"},
        {{"from-regex", "a||b", ziel}, "zanto-cli: Ausdruck „a||b“, Spalte 3: nach „|“ fehlt ein Ausdruck\n"},
        {{"run", "regex:a)", "a"}, "zanto-cli: Ausdruck „a)“, Spalte 2: „)“ ohne öffnende Klammer\n"},
        {{"compare", "regex:", ziel}, "zanto-cli: Ausdruck „“, Spalte 1: der Ausdruck ist leer\n"},
        {{"from-grammar", schlecht, ziel}, "zanto-cli: Grammatik „" + schlecht + "“, Zeile 2"},
        {{"minimize", "grammar:" + schlecht, ziel}, "zanto-cli: Grammatik „" + schlecht + "“, Zeile 2"},
        {{"from-grammar", fehlt, ziel}, "zanto-cli: Die Datei „" + fehlt + "“ existiert nicht.\n"},
        {{"to-regex", "grammar:" + fehlt}, "zanto-cli: Die Datei „" + fehlt + "“ existiert nicht.\n"},
    };
    // ziel is checked after every case. If any case wrote the file, that case and all later ones
    // would fail.
    for (const auto& fall : faelle) {
        const TCliErgebnis e = starteCli(fall.argumente);
        EXPECT_EQ(e.code, 2) << fall.argumente.join(' ').toStdString();
        EXPECT_TRUE(e.fehler.startsWith(fall.meldung)) << e.fehler.toStdString();
        EXPECT_FALSE(QFile::exists(ziel));
    }
}

} // namespace
