// Comparison and minimisation against brute force: random automata of both kinds, with and
// without error state, every word up to length 6 run through the runner itself.
#include "algorithms/mBefunde.h"
#include "algorithms/mMinimierung.h"
#include "algorithms/mTLaufAutomat.h"
#include "algorithms/mVergleich.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace {

using Wort = std::vector<std::string>;

// Every word over the alphabet up to the given length, shortest first, then symbol by symbol
// in the alphabet's order.
std::vector<Wort> alleWoerter(const std::vector<std::string>& alphabet, std::size_t laenge) {
    std::vector<Wort> woerter{Wort{}};
    std::size_t anfang = 0;
    for (std::size_t l = 1; l <= laenge; ++l) {
        const std::size_t ende = woerter.size();
        for (std::size_t i = anfang; i < ende; ++i)
            for (const std::string& s : alphabet) {
                Wort w = woerter[i];
                w.push_back(s);
                woerter.push_back(std::move(w));
            }
        anfang = ende;
    }
    return woerter;
}

// What a word shows: the outputs (DEA) or the acceptance (EDEA).
std::vector<std::string> verhalten(TLaufAutomat& lauf, bool edea, const Wort& wort) {
    const TLaufErgebnis e = lauf.lauf(wort);
    if (edea)
        return {e.akzeptiert ? "1" : "0"};
    return e.ausgaben;
}

TAutomatenTabelle zufallsAutomat(std::mt19937& zufall, bool edea, std::size_t hoechstens) {
    auto zahl = [&](std::size_t bis) { return std::uniform_int_distribution<std::size_t>(0, bis - 1)(zufall); };
    const std::vector<std::string> symbole{"a", "b", "c"};
    const std::vector<std::string> ausgaben{"", "x", "y"};
    TAutomatenTabelle t;
    t.edea = edea;
    t.fehlerZustand = zahl(2) == 0;
    const std::size_t n = 1 + zahl(hoechstens);
    for (std::size_t q = 0; q < n; ++q)
        t.fuegeZustandHinzu(std::string("q").append(std::to_string(q)), zahl(2) == 0);
    const std::size_t k = 1 + zahl(3);
    for (std::size_t q = 0; q < n; ++q)
        for (std::size_t a = 0; a < k; ++a) {
            if (zahl(4) == 0)
                continue;
            t.fuegeEintragHinzu(q, symbole[a], zahl(n), edea ? "" : ausgaben[zahl(3)]);
            if (zahl(6) == 0) // a later entry for the same input, never firing
                t.fuegeEintragHinzu(q, symbole[a], zahl(n), edea ? "" : ausgaben[zahl(3)]);
        }
    std::shuffle(t.eintraege.begin(), t.eintraege.end(), zufall);
    t.bildeAlphabetAusEintraegen();
    t.start = zahl(n);
    return t;
}

TEST(VergleichZufall, StimmtMitAllenWoerternBisLaengeSechsUeberein) {
    std::mt19937 zufall(20261215);
    int gleichwertige = 0;
    int verschiedene = 0;
    for (int fall = 0; fall < 800; ++fall) {
        const bool edea = fall % 2 == 0;
        const TAutomatenTabelle a = zufallsAutomat(zufall, edea, 3);
        // Many pairs must be equivalent to test that side: the minimal automaton, or another
        // random one.
        const TAutomatenTabelle b = fall % 3 == 0 ? minimiere(a) : zufallsAutomat(zufall, edea, 3);
        const std::vector<std::string> alphabet = gibVergleichsAlphabet(a, b);
        TLaufAutomat la(a);
        TLaufAutomat lb(b);

        std::optional<Wort> erstesVerschiedenes;
        for (const Wort& w : alleWoerter(alphabet, 6))
            if (verhalten(la, edea, w) != verhalten(lb, edea, w)) {
                erstesVerschiedenes = w;
                break;
            }

        const TVergleichsErgebnis ergebnis = vergleiche(a, b);
        if (erstesVerschiedenes) {
            ASSERT_FALSE(ergebnis.gleichwertig) << "Fall " << fall;
            EXPECT_EQ(ergebnis.gegenbeispiel, *erstesVerschiedenes) << "Fall " << fall;
            ++verschiedene;
        } else if (!ergebnis.gleichwertig) {
            // Longer than six symbols: it must be a real difference all the same.
            EXPECT_GT(ergebnis.gegenbeispiel.size(), 6u) << "Fall " << fall;
            EXPECT_NE(verhalten(la, edea, ergebnis.gegenbeispiel), verhalten(lb, edea, ergebnis.gegenbeispiel));
        } else {
            ++gleichwertige;
        }
    }
    // Both answers were put to the test often.
    EXPECT_GT(gleichwertige, 200);
    EXPECT_GT(verschiedene, 200);
}

// The behaviour of every reachable state (reached by its first word), over every word up to
// the given length; states with equal signatures behave alike.
struct TSignaturen {
    std::map<std::size_t, std::vector<std::vector<std::string>>> jeZustand;
};

TSignaturen signaturen(const TAutomatenTabelle& t, const std::vector<std::string>& alphabet) {
    TLaufAutomat lauf(t);
    std::map<std::size_t, Wort> zugang;
    // At most four states and F: every state is reached within four symbols, and two states
    // that differ at all differ within three.
    for (const Wort& w : alleWoerter(alphabet, 4))
        zugang.try_emplace(lauf.lauf(w).endzustand, w);
    TSignaturen s;
    const std::vector<Wort> fortsetzungen = alleWoerter(alphabet, 3);
    for (const auto& [zustand, w] : zugang) {
        const std::size_t vorn = t.edea ? 0 : w.size();
        std::vector<std::vector<std::string>>& sig = s.jeZustand[zustand];
        for (const Wort& u : fortsetzungen) {
            Wort wu = w;
            wu.insert(wu.end(), u.begin(), u.end());
            std::vector<std::string> v = verhalten(lauf, t.edea, wu);
            v.erase(v.begin(), v.begin() + std::ptrdiff_t(vorn));
            sig.push_back(std::move(v));
        }
    }
    return s;
}

TEST(MinimierungZufall, GleichesVerhaltenMitDerKleinstenZahlVonZustaenden) {
    std::mt19937 zufall(4711);
    for (int fall = 0; fall < 400; ++fall) {
        const bool edea = fall % 2 == 0;
        const TAutomatenTabelle a = zufallsAutomat(zufall, edea, 4);
        const TAutomatenTabelle m = minimiere(a);
        ASSERT_TRUE(m.start.has_value());
        EXPECT_EQ(m.fehlerZustand, a.fehlerZustand);

        // The same behaviour, also for an input the automaton does not have ("z").
        TLaufAutomat la(a);
        TLaufAutomat lm(m);
        for (const Wort& w : alleWoerter(a.alphabet, 6))
            ASSERT_EQ(verhalten(la, edea, w), verhalten(lm, edea, w)) << "Fall " << fall;
        std::vector<std::string> mitFremdem = a.alphabet;
        mitFremdem.push_back("z");
        for (const Wort& w : alleWoerter(mitFremdem, 3))
            ASSERT_EQ(verhalten(la, edea, w), verhalten(lm, edea, w)) << "Fall " << fall;

        // Classes of the original = states of the result, each reachable, no two alike; only a
        // state that stands in for the error state's class may match F.
        const TSignaturen sa = signaturen(a, a.alphabet);
        const TSignaturen sm = signaturen(m, a.alphabet);
        std::set<std::vector<std::vector<std::string>>> klassen;
        for (const auto& [zustand, sig] : sa.jeZustand)
            klassen.insert(sig);
        std::set<std::vector<std::vector<std::string>>> ergebnisKlassen;
        for (std::size_t q = 0; q < m.gibAnzahl(); ++q) {
            ASSERT_TRUE(sm.jeZustand.count(q)) << "Fall " << fall << ": " << m.namen[q] << " unerreichbar";
            EXPECT_TRUE(ergebnisKlassen.insert(sm.jeZustand.at(q)).second) << "Fall " << fall;
        }
        const auto f = sm.jeZustand.find(m.gibAnzahl());
        const bool fErreicht = f != sm.jeZustand.end();
        const bool fDoppelt = fErreicht && ergebnisKlassen.count(f->second) > 0;
        EXPECT_EQ(m.gibAnzahl() + (fErreicht && !fDoppelt ? 1 : 0), klassen.size()) << "Fall " << fall;
    }
}

// Minimising a complete automaton gives a complete one: an entry stays wherever a member of a
// class had one of its own, loops and entries into a state like the error state included.
TEST(MinimierungZufall, VollstaendigBleibtVollstaendig) {
    std::mt19937 zufall(815);
    auto zahl = [&](std::size_t bis) { return std::uniform_int_distribution<std::size_t>(0, bis - 1)(zufall); };
    for (int fall = 0; fall < 300; ++fall) {
        const bool edea = fall % 2 == 0;
        TAutomatenTabelle a;
        a.edea = edea;
        a.fehlerZustand = zahl(2) == 0;
        const std::size_t n = 1 + zahl(5);
        for (std::size_t q = 0; q < n; ++q)
            a.fuegeZustandHinzu(std::string("q").append(std::to_string(q)), zahl(2) == 0);
        for (std::size_t q = 0; q < n; ++q)
            for (const std::string s : {"0", "1"})
                a.fuegeEintragHinzu(q, s, zahl(n), edea || zahl(3) == 0 ? "" : "x");
        a.bildeAlphabetAusEintraegen();
        a.start = 0;
        const TAutomatenTabelle m = minimiere(a);
        for (const TBefund& b : pruefeAutomat(m))
            EXPECT_NE(b.art, TBefund::Art::FehlendeEingabe) << "Fall " << fall << ": " << b.gibText(m);
        TLaufAutomat la(a);
        TLaufAutomat lm(m);
        for (const Wort& w : alleWoerter(a.alphabet, 5))
            ASSERT_EQ(verhalten(la, edea, w), verhalten(lm, edea, w)) << "Fall " << fall;
    }

    // The textbook case: two states, each with a loop; the loops stay.
    TAutomatenTabelle t;
    t.edea = true;
    t.fuegeZustandHinzu("a", false);
    t.fuegeZustandHinzu("b", true);
    t.fuegeEintragHinzu(0, "0", 0, "");
    t.fuegeEintragHinzu(0, "1", 1, "");
    t.fuegeEintragHinzu(1, "0", 1, "");
    t.fuegeEintragHinzu(1, "1", 0, "");
    t.bildeAlphabetAusEintraegen();
    t.start = 0;
    EXPECT_EQ(minimiere(t).eintraege.size(), 4u);
}

} // namespace
