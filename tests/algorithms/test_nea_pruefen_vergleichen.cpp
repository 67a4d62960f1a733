// Minimising, comparing and checking a nondeterministic automaton: through the subset
// construction, against the runner of reference of the tests on random automata.
#include "algorithms/mBefunde.h"
#include "algorithms/mMinimierung.h"
#include "algorithms/mTLaufAutomat.h"
#include "algorithms/mTeilmengenKonstruktion.h"
#include "algorithms/mVergleich.h"
#include "neaHilfen.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace neahilfen;

// Accepts the word: the reference for a nondeterministic table, the runner for any other.
bool nimmtAn(const TAutomatenTabelle& t, const Wort& w) {
    if (t.nea)
        return akzeptiert(t, lauf(t, w));
    TLaufAutomat automat(t);
    return automat.lauf(w).akzeptiert;
}

// Whether each word of alleWoerter (alphabet, laenge) is accepted.
std::vector<bool> nimmtAn(const TAutomatenTabelle& t, const std::vector<std::string>& alphabet, std::size_t laenge) {
    std::vector<bool> antworten;
    if (t.nea) {
        for (const Menge& m : alleMengen(t, alphabet, laenge))
            antworten.push_back(akzeptiert(t, m));
    } else {
        TLaufAutomat automat(t);
        for (const Wort& w : alleWoerter(alphabet, laenge))
            antworten.push_back(automat.lauf(w).akzeptiert);
    }
    return antworten;
}

// A deterministic table over a, b and cd with the error state now and then.
TAutomatenTabelle zufallsEdea(std::mt19937& zufall) {
    auto zahl = [&](std::size_t bis) { return std::uniform_int_distribution<std::size_t>(0, bis - 1)(zufall); };
    const std::vector<std::string> symbole{"a", "b", "cd"};
    TAutomatenTabelle t;
    t.edea = true;
    t.fehlerZustand = zahl(2) == 0;
    const std::size_t n = 1 + zahl(4);
    for (std::size_t q = 0; q < n; ++q)
        t.fuegeZustandHinzu(std::string("e").append(std::to_string(q)), zahl(2) == 0);
    for (std::size_t q = 0; q < n; ++q)
        for (const std::string& a : symbole)
            if (zahl(4) != 0)
                t.fuegeEintragHinzu(q, a, zahl(n), "");
    t.bildeAlphabetAusEintraegen();
    t.start = zahl(n);
    return t;
}

TEST(NeaZufall, MinimierenUndVergleichenStimmenMitDenMengenUeberein) {
    std::mt19937 zufall(8128);
    int gleichwertige = 0;
    int verschiedene = 0;
    for (int fall = 0; fall < 240; ++fall) {
        SCOPED_TRACE("Fall " + std::to_string(fall));
        const TAutomatenTabelle t = zufallsNea(zufall, 4);

        // The minimal automaton: deterministic, the same words, as few states as the minimal
        // automaton of the construction.
        const TAutomatenTabelle m = minimiere(t);
        ASSERT_FALSE(m.nea);
        ASSERT_TRUE(m.edea);
        ASSERT_EQ(nimmtAn(m, t.alphabet, 6), nimmtAn(t, t.alphabet, 6));
        EXPECT_EQ(m.gibAnzahl(), minimiere(konstruiereTeilmengen(t).dea).gibAnzahl());

        // Compared with another NEA, an EDEA or its own minimal automaton, either way round.
        const int art = fall % 3;
        const TAutomatenTabelle u = art == 0 ? m : art == 1 ? zufallsNea(zufall, 4) : zufallsEdea(zufall);
        const bool umgekehrt = fall % 2 == 1;
        const TAutomatenTabelle& a = umgekehrt ? u : t;
        const TAutomatenTabelle& b = umgekehrt ? t : u;
        std::optional<Wort> erstesVerschiedenes;
        const std::vector<std::string> alphabet = gibVergleichsAlphabet(a, b);
        const std::vector<Wort> woerter = alleWoerter(alphabet, 6);
        const std::vector<bool> antwortenA = nimmtAn(a, alphabet, 6);
        const std::vector<bool> antwortenB = nimmtAn(b, alphabet, 6);
        for (std::size_t i = 0; i < woerter.size() && !erstesVerschiedenes; ++i)
            if (antwortenA[i] != antwortenB[i])
                erstesVerschiedenes = woerter[i];
        const TVergleichsErgebnis ergebnis = vergleiche(a, b);
        if (erstesVerschiedenes) {
            ASSERT_FALSE(ergebnis.gleichwertig);
            EXPECT_EQ(ergebnis.gegenbeispiel, *erstesVerschiedenes);
            ++verschiedene;
        } else if (!ergebnis.gleichwertig) {
            EXPECT_GT(ergebnis.gegenbeispiel.size(), 6u);
            EXPECT_NE(nimmtAn(a, ergebnis.gegenbeispiel), nimmtAn(b, ergebnis.gegenbeispiel));
        } else {
            ++gleichwertige;
        }
    }
    EXPECT_GT(gleichwertige, 60);
    EXPECT_GT(verschiedene, 90);
}

// p -a-> p, p -a-> q, p -ε-> r, q -b-> s (accepting), r -a-> r, r -ε-> r, t unreachable
// -b-> s.
TAutomatenTabelle beispielNea() {
    TAutomatenTabelle t;
    t.edea = true;
    t.nea = true;
    for (const char* name : {"p", "q", "r", "s", "t"})
        t.fuegeZustandHinzu(name, std::string(name) == "s");
    t.fuegeEintragHinzu(0, "a", 0, "");
    t.fuegeEintragHinzu(0, "a", 1, "");
    t.fuegeEintragHinzu(0, "", 2, "");
    t.fuegeEintragHinzu(1, "b", 3, "");
    t.fuegeEintragHinzu(2, "a", 2, "");
    t.fuegeEintragHinzu(2, "a", 2, "");
    t.fuegeEintragHinzu(2, "", 2, "");
    t.fuegeEintragHinzu(4, "b", 3, "");
    t.bildeAlphabetAusEintraegen();
    t.start = 0;
    return t;
}

TEST(NeaBefunde, NichtdeterminismusIstEinHinweisUndKeineEingabeFehlt) {
    const TAutomatenTabelle t = beispielNea();
    const std::vector<TBefund> befunde = pruefeAutomat(t);
    std::vector<std::tuple<TBefund::Art, std::size_t, std::string>> kurz;
    for (const TBefund& b : befunde)
        kurz.emplace_back(b.art, b.zustand, b.eingabe);
    using Art = TBefund::Art;
    // No missing input (q has no a, s nothing at all), no unused entry (r's a twice).
    const std::vector<std::tuple<Art, std::size_t, std::string>> erwartet = {
        {Art::Unerreichbar, 4, ""},
        {Art::Nichtdeterministisch, 0, "a"},
        {Art::Nichtdeterministisch, 0, ""},
        {Art::Nichtdeterministisch, 2, ""},
        {Art::KeinAkzeptierenErreichbar, 2, ""},
    };
    EXPECT_EQ(kurz, erwartet);
    EXPECT_EQ(befunde[1].gibText(t), "Der Zustand \x84p\x93 hat f\xFCr die Eingabe \x84" "a\x93 mehrere \xDC"
                                     "berg\xE4nge: nach \x84p\x93 und \x84q\x93.");
    EXPECT_EQ(befunde[2].gibText(t), "Der Zustand \x84p\x93 hat \xDC" "berg\xE4nge ohne Eingabe (leeres Wort) nach "
                                     "\x84r\x93.");
    EXPECT_EQ(befunde[1].gibArtText(), "nichtdeterministisch");
    for (const TBefund& b : befunde)
        EXPECT_EQ(b.istHinweis(), b.art == Art::Nichtdeterministisch);

    // Reached only through the empty word: still reachable.
    TAutomatenTabelle nurLeer = beispielNea();
    nurLeer.eintraege.erase(nurLeer.eintraege.begin(), nurLeer.eintraege.begin() + 2);
    for (const TBefund& b : pruefeAutomat(nurLeer))
        EXPECT_FALSE(b.art == Art::Unerreichbar && b.zustand == 2);

    TAutomatenTabelle ohneStart = beispielNea();
    ohneStart.start.reset();
    EXPECT_EQ(pruefeAutomat(ohneStart).front().art, Art::KeinStartzustand);
}

TEST(NeaGrenze, MinimierenUndVergleichenHaltenAnDerGrenze) {
    // Words whose 17th symbol from the end is a: 2^17 subsets, more than the limit.
    TAutomatenTabelle t;
    t.edea = true;
    t.nea = true;
    for (std::size_t q = 0; q <= 17; ++q)
        t.fuegeZustandHinzu(std::string("q").append(std::to_string(q)), q == 17);
    t.fuegeEintragHinzu(0, "a", 0, "");
    t.fuegeEintragHinzu(0, "b", 0, "");
    t.fuegeEintragHinzu(0, "a", 1, "");
    for (std::size_t q = 1; q < 17; ++q) {
        t.fuegeEintragHinzu(q, "a", q + 1, "");
        t.fuegeEintragHinzu(q, "b", q + 1, "");
    }
    t.bildeAlphabetAusEintraegen();
    t.start = 0;
    EXPECT_THROW(minimiere(t), ETeilmengenGrenze);
    EXPECT_THROW(vergleiche(t, t), ETeilmengenGrenze);
}

} // namespace
