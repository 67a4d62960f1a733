/*
 * Runs a nondeterministic table over sets of states kept in flat arrays. The constructor numbers
 * the inputs, then sorts, deduplicates and packs the entries per state into offset arrays, one for
 * inputs and one for the empty word. folge and schliesseAb walk those ranges, and a round counter
 * in marke keeps each state once without clearing flags. The questions on sets convert to and from
 * ascending TZustandsMenge, while the run keeps its set unordered in aktuell with its accepting
 * count.
 */
#include "algorithms/mTMengenLauf.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

std::vector<std::uint32_t> alsNummern(const TZustandsMenge& menge) {
    return std::vector<std::uint32_t>(menge.begin(), menge.end());
}

TZustandsMenge alsMenge(const std::vector<std::uint32_t>& nummern) {
    TZustandsMenge menge(nummern.begin(), nummern.end());
    std::sort(menge.begin(), menge.end());
    return menge;
}

} // namespace

// For names q0, q1 and the set {0,1} the result is "{q0,q1}"; the reservation covers the braces,
// the separators and the names, so the appends need not grow the string.
std::string gibMengenName(const std::vector<std::string>& namen, const TZustandsMenge& menge) {
    std::size_t laenge = 2 + menge.size();
    for (const std::size_t q : menge)
        laenge += namen[q].size();
    std::string name;
    name.reserve(laenge);
    name += '{';
    for (std::size_t j = 0; j < menge.size(); ++j) {
        if (j > 0)
            name += ',';
        name += namen[menge[j]];
    }
    name += '}';
    return name;
}

TMengenLauf::TMengenLauf(const TAutomatenTabelle& nea) {
    const std::size_t n = nea.gibAnzahl();
    akzeptiert.resize(n);
    for (std::size_t q = 0; q < n; ++q)
        akzeptiert[q] = nea.akzeptiert[q] ? 1 : 0;
    // Numbers follow first appearance, alphabet before the entries' own inputs; try_emplace hands
    // out the next number only to an input not yet seen, and the empty word gets none.
    const auto merkeEingabe = [this](const std::string& eingabe) {
        if (TAutomatenTabelle::istLeeresWort(eingabe))
            return;
        if (symbolNummer.try_emplace(eingabe, static_cast<std::uint32_t>(eingaben.size())).second)
            eingaben.push_back(eingabe);
    };
    for (const std::string& eingabe : nea.alphabet)
        merkeEingabe(eingabe);
    for (const TTabellenEintrag& e : nea.eintraege)
        merkeEingabe(e.eingabe);

    // (state, input number, target); the empty word sorts after every input.
    constexpr std::uint32_t leer = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::array<std::uint32_t, 3>> kanten;
    kanten.reserve(nea.eintraege.size());
    for (const TTabellenEintrag& e : nea.eintraege) {
        const std::uint32_t s =
            TAutomatenTabelle::istLeeresWort(e.eingabe) ? leer : symbolNummer.at(e.eingabe);
        kanten.push_back({static_cast<std::uint32_t>(e.von), s, static_cast<std::uint32_t>(e.nach)});
    }
    // Sorting groups the entries by state, then input number, then target, which the offset arrays
    // and the lower_bound in folge rely on; unique drops an entry given twice.
    std::sort(kanten.begin(), kanten.end());
    kanten.erase(std::unique(kanten.begin(), kanten.end()), kanten.end());

    anfang.assign(n + 1, 0);
    leerAnfang.assign(n + 1, 0);
    for (const auto& [von, s, nach] : kanten) {
        if (s == leer) {
            ++leerAnfang[von + 1];
            leerZiel.push_back(nach);
        } else {
            ++anfang[von + 1];
            symbol.push_back(s);
            ziel.push_back(nach);
        }
    }
    // Prefix sums turn the counts into offsets: counts 2, 0, 1 for states 0, 1, 2 give anfang 0,
    // 2, 2, 3, so state 1's range [2,2) is empty and state 2's is [2,3).
    for (std::size_t q = 0; q < n; ++q) {
        anfang[q + 1] += anfang[q];
        leerAnfang[q + 1] += leerAnfang[q];
    }

    marke.assign(n, 0);
    // A start outside the states counts as none, so the run's set stays empty.
    if (nea.start && *nea.start < n) {
        hatStart = true;
        start = static_cast<std::uint32_t>(*nea.start);
    }
    setzeZurueck();
}

// When the counter wraps to 0, old marks could equal a new round, so every mark is cleared and
// counting restarts at 1, above the zero marks.
void TMengenLauf::neueRunde() const {
    if (++runde == 0) {
        std::fill(marke.begin(), marke.end(), 0);
        runde = 1;
    }
}

void TMengenLauf::schliesseAb(std::vector<std::uint32_t>& menge, std::size_t ab) const {
    // The set is its own work list: every state added is looked at once.
    for (std::size_t i = ab; i < menge.size(); ++i) {
        const std::uint32_t q = menge[i];
        for (std::uint32_t j = leerAnfang[q]; j < leerAnfang[q + 1]; ++j) {
            const std::uint32_t z = leerZiel[j];
            if (marke[z] != runde) {
                marke[z] = runde;
                menge.push_back(z);
            }
        }
    }
}

void TMengenLauf::schliesse(std::vector<std::uint32_t>& menge) const {
    neueRunde();
    for (const std::uint32_t q : menge)
        marke[q] = runde;
    schliesseAb(menge, 0);
}

void TMengenLauf::folge(const std::uint32_t* von, const std::uint32_t* bis, std::uint32_t s,
                        std::vector<std::uint32_t>& ergebnis) const {
    neueRunde();
    ergebnis.clear();
    for (const std::uint32_t* p = von; p != bis; ++p) {
        const std::uint32_t q = *p;
        // The entries of q stand by input number; those for s are one run among them.
        const std::uint32_t* erstes = symbol.data() + anfang[q];
        const std::uint32_t* letztes = symbol.data() + anfang[q + 1];
        // Within q's range the inputs ascend, so lower_bound finds the first entry for s and the
        // loop stops at the first other input.
        for (const std::uint32_t* e = std::lower_bound(erstes, letztes, s); e != letztes && *e == s; ++e) {
            const std::uint32_t z = ziel[std::size_t(e - symbol.data())];
            if (marke[z] != runde) {
                marke[z] = runde;
                ergebnis.push_back(z);
            }
        }
    }
    // Every target is already marked in this round, so the closure adds only new states.
    schliesseAb(ergebnis, 0);
}

std::uint32_t TMengenLauf::zaehleAkzeptierende(const std::vector<std::uint32_t>& menge) const {
    std::uint32_t anzahl = 0;
    for (const std::uint32_t q : menge)
        anzahl += static_cast<std::uint32_t>(akzeptiert[q]);
    return anzahl;
}

TZustandsMenge TMengenLauf::gibHuelle(const TZustandsMenge& menge) const {
    std::vector<std::uint32_t> nummern;
    nummern.reserve(menge.size());
    neueRunde();
    for (const std::size_t q : menge)
        if (marke[q] != runde) {
            marke[q] = runde;
            nummern.push_back(static_cast<std::uint32_t>(q));
        }
    schliesseAb(nummern, 0);
    return alsMenge(nummern);
}

TZustandsMenge TMengenLauf::gibStartMenge() const {
    if (!hatStart)
        return {};
    return gibHuelle({start});
}

TZustandsMenge TMengenLauf::gibFolgeMenge(const TZustandsMenge& menge, const std::string& eingabe) const {
    if (TAutomatenTabelle::istLeeresWort(eingabe))
        return gibHuelle(menge);
    const auto s = symbolNummer.find(eingabe);
    if (s == symbolNummer.end())
        return {};
    const std::vector<std::uint32_t> von = alsNummern(menge);
    std::vector<std::uint32_t> nach;
    folge(von.data(), von.data() + von.size(), s->second, nach);
    return alsMenge(nach);
}

bool TMengenLauf::istAkzeptierend(const TZustandsMenge& menge) const {
    for (const std::size_t q : menge)
        if (akzeptiert[q])
            return true;
    return false;
}

void TMengenLauf::setzeZurueck() {
    aktuell.clear();
    if (hatStart) {
        aktuell.push_back(start);
        schliesse(aktuell);
    }
    akzeptierendeAktuell = zaehleAkzeptierende(aktuell);
}

void TMengenLauf::verarbeiteEingabe(const std::string& eingabe) {
    if (TAutomatenTabelle::istLeeresWort(eingabe))
        return;
    const auto s = symbolNummer.find(eingabe);
    // An input the table never names has no entries anywhere, so every path ends.
    if (s == symbolNummer.end()) {
        aktuell.clear();
        akzeptierendeAktuell = 0;
        return;
    }
    // folge reads aktuell while it fills naechste, so the two need separate buffers; the swap
    // keeps both allocations for the next step.
    folge(aktuell.data(), aktuell.data() + aktuell.size(), s->second, naechste);
    aktuell.swap(naechste);
    akzeptierendeAktuell = zaehleAkzeptierende(aktuell);
}

// aktuell holds states in the order found, so it is sorted here.
TZustandsMenge TMengenLauf::gibAktuelleMenge() const {
    return alsMenge(aktuell);
}
