/*
 * Builds a deterministic automaton from a nondeterministic table by the subset construction, and
 * keeps the construction row by row. TTeilmengen stores each subset once in one flat array and
 * finds it by content through an open-addressing hash table. konstruiereTeilmengen runs breadth
 * first over that store: each row's successor subsets are looked up with finde, and a subset not
 * seen before is appended and so becomes a later row. Then a second pass names the non-empty
 * subsets and adds their entries to the resulting EDEA. gibDeterministisch uses this for
 * nondeterministic tables only.
 */
#include "algorithms/mTeilmengenKonstruktion.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace {

// Mixes the length and then every state into one 64-bit value. The same sequence always gives the
// same value, so callers must pass sorted sets if equal sets are to meet. The value only picks a
// slot and lets finde skip std::equal when two values differ.
std::uint64_t streuwert(const std::uint32_t* von, const std::uint32_t* bis) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ std::uint64_t(bis - von);
    for (const std::uint32_t* p = von; p != bis; ++p) {
        h ^= *p;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    return h;
}

std::string zahl(std::size_t wert) {
    return std::to_string(wert);
}

// The subsets found so far, each once: their states one after another in one array, found by
// content through open addressing.
class TTeilmengen {
public:
    // Subset i spans elemente[anfang[i]] up to elemente[anfang[i + 1]], so anfang starts with one
    // 0 and always holds one entry more than there are subsets. The slot count is a power of two
    // so that the mask below can replace a modulo.
    TTeilmengen(std::size_t maxZustaende, std::size_t symbole) : maxZustaende(maxZustaende), symbole(symbole) {
        anfang.push_back(0);
        plaetze.assign(64, 0);
    }

    std::size_t gibAnzahl() const { return anfang.size() - 1; }
    const std::uint32_t* gibAnfang(std::size_t i) const { return elemente.data() + anfang[i]; }
    const std::uint32_t* gibEnde(std::size_t i) const { return elemente.data() + anfang[i + 1]; }

    // The number of the subset (ascending states); a new one is added after the others.
    std::size_t finde(const std::vector<std::uint32_t>& menge) {
        const std::uint64_t h = streuwert(menge.data(), menge.data() + menge.size());
        const std::size_t maske = plaetze.size() - 1;
        // With 64 slots the mask is 63, so a value of 130 starts at slot 2.
        std::size_t platz = std::size_t(h) & maske;
        // Linear probing: this ends because wachse keeps at most half of the slots in use, so a
        // free slot always exists.
        while (plaetze[platz] != 0) {
            const std::size_t i = plaetze[platz] - 1;
            // Equal hashes are checked first, and only then the states themselves. Collisions
            // between different sets are therefore told apart by content.
            if (streuwerte[i] == h && std::equal(gibAnfang(i), gibEnde(i), menge.begin(), menge.end()))
                return i;
            platz = (platz + 1) & maske;
        }

        // All three limits are checked before anything is appended, so a throw leaves the store as
        // it was. For example, with 50 inputs the field limit stops at the 80,001st subset,
        // because 80,001 × 50 = 4,000,050 > 4,000,000, well before a maxZustaende of 100000.
        const std::size_t neu = gibAnzahl();
        if (neu + 1 > maxZustaende)
            throw ETeilmengenGrenze("Die Teilmengenkonstruktion bricht ab: Es entstehen mehr als " +
                                    zahl(maxZustaende) + " Zust\xE4nde.");
        if (elemente.size() + menge.size() > maxTeilmengenUmfang)
            throw ETeilmengenGrenze("Die Teilmengenkonstruktion bricht ab: Die Teilmengen enthalten zusammen mehr als " +
                                    zahl(maxTeilmengenUmfang) + " Zust\xE4nde.");
        if ((neu + 1) * symbole > maxTeilmengenFelder)
            throw ETeilmengenGrenze("Die Teilmengenkonstruktion bricht ab: Die Tabelle hat mehr als " +
                                    zahl(maxTeilmengenFelder) + " Felder (Zust\xE4nde mal Eingaben).");
        elemente.insert(elemente.end(), menge.begin(), menge.end());
        anfang.push_back(elemente.size());
        streuwerte.push_back(h);
        // The slot stores the number plus one, since 0 marks a free slot.
        plaetze[platz] = static_cast<std::uint32_t>(neu + 1);
        // For example, the 33rd subset gives 2 × 33 = 66 > 64, so the table doubles to 128 slots.
        if (2 * gibAnzahl() > plaetze.size())
            wachse();
        return neu;
    }

private:
    void wachse() {
        // Rebuilds all slots from the stored hashes, so no subset is hashed again. The numbers
        // stay the same; only the slots move.
        plaetze.assign(plaetze.size() * 2, 0);
        const std::size_t maske = plaetze.size() - 1;
        for (std::size_t i = 0; i < gibAnzahl(); ++i) {
            std::size_t platz = std::size_t(streuwerte[i]) & maske;
            while (plaetze[platz] != 0)
                platz = (platz + 1) & maske;
            plaetze[platz] = static_cast<std::uint32_t>(i + 1);
        }
    }

    std::size_t maxZustaende;
    std::size_t symbole;
    std::vector<std::uint32_t> elemente;
    std::vector<std::size_t> anfang;
    std::vector<std::uint64_t> streuwerte;
    // Subset number plus one; 0 for a free place. At most half full.
    std::vector<std::uint32_t> plaetze;
};

} // namespace

std::string TTeilmengenKonstruktion::gibName(std::size_t zeile, const std::string& leereMenge) const {
    // A row without a deterministic state is the empty set, which gets the caller's text.
    const std::optional<std::size_t>& zustand = zeilen[zeile].zustand;
    return zustand ? dea.namen[*zustand] : leereMenge;
}

TTeilmengenKonstruktion konstruiereTeilmengen(const TAutomatenTabelle& nea, std::size_t maxZustaende) {
    TTeilmengenKonstruktion k;
    k.neaNamen = nea.namen;
    k.dea.edea = true;
    // The run object gives the inputs. These become both the columns of the rows and the alphabet
    // of the deterministic table.
    const TMengenLauf lauf(nea);
    k.eingaben = lauf.gibEingaben();
    k.dea.alphabet = k.eingaben;
    // With no start state, or one past the table's end, the result keeps its inputs and alphabet
    // but has no rows and no states.
    if (!nea.start || *nea.start >= nea.gibAnzahl())
        return k;
    const std::size_t symbole = k.eingaben.size();

    // Breadth first: the subsets are taken in the order they were found, which is the order of
    // the rows.
    TTeilmengen teilmengen(maxZustaende, symbole);
    // The start set is the closure of the start state, sorted before finde because finde compares
    // sets by content in order. It becomes row 0.
    std::vector<std::uint32_t> menge{static_cast<std::uint32_t>(*nea.start)};
    lauf.schliesse(menge);
    std::sort(menge.begin(), menge.end());
    teilmengen.finde(menge);
    std::vector<std::size_t> ziele;
    std::vector<std::uint32_t> von;
    // The bound is read again on each pass, because finde appends new subsets during the loop;
    // that makes this a breadth-first search.
    for (std::size_t i = 0; i < teilmengen.gibAnzahl(); ++i) {
        // Finding a new subset may move the states of the others.
        von.assign(teilmengen.gibAnfang(i), teilmengen.gibEnde(i));
        for (std::uint32_t s = 0; s < symbole; ++s) {
            // menge is reused for the successor set of each input and sorted before the lookup,
            // like the start set.
            lauf.folge(von.data(), von.data() + von.size(), s, menge);
            std::sort(menge.begin(), menge.end());
            // ziele is flat, with the targets of row i at positions i × symbole up to (i + 1) ×
            // symbole.
            ziele.push_back(teilmengen.finde(menge));
        }
    }

    const std::size_t anzahl = teilmengen.gibAnzahl();
    k.zeilen.resize(anzahl);
    std::unordered_set<std::string> vergeben;
    vergeben.reserve(anzahl);
    std::size_t namensUmfang = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        TTeilmengenZeile& zeile = k.zeilen[i];
        zeile.menge.assign(teilmengen.gibAnfang(i), teilmengen.gibEnde(i));
        // For example, with 3 inputs, row 2 takes ziele[6], ziele[7] and ziele[8].
        zeile.ziele.assign(ziele.begin() + std::ptrdiff_t(i * symbole), ziele.begin() + std::ptrdiff_t((i + 1) * symbole));
        zeile.akzeptiert = lauf.istAkzeptierend(zeile.menge);
        // The empty set gets no state. Reaching it only switches on the error state of the
        // deterministic table.
        if (zeile.menge.empty()) {
            k.dea.fehlerZustand = true;
            continue;
        }
        // This estimate adds the state names, plus 2 and the number of states. It is checked
        // before gibMengenName builds the string, so too long a name throws before it is made.
        std::size_t laenge = 2 + zeile.menge.size();
        for (const std::size_t q : zeile.menge)
            laenge += nea.namen[q].size();
        namensUmfang += laenge;
        if (namensUmfang > maxTeilmengenNamensUmfang)
            throw ETeilmengenGrenze("Die Teilmengenkonstruktion bricht ab: Die Namen der Zust\xE4nde werden zusammen "
                                    "l\xE4nger als " +
                                    zahl(maxTeilmengenNamensUmfang) + " Zeichen.");
        std::string name = gibMengenName(nea.namen, zeile.menge);
        // A name already taken gets one "'" more per clash; for example, a second "{q0}" becomes
        // "{q0}'".
        while (!vergeben.insert(name).second)
            name += '\'';
        zeile.zustand = k.dea.fuegeZustandHinzu(std::move(name), zeile.akzeptiert);
    }
    // The start set is row 0, and it is the first subset given a state in the loop above.
    k.dea.start = 0;
    for (const TTeilmengenZeile& zeile : k.zeilen) {
        if (!zeile.zustand)
            continue;
        // Targets that are the empty set get no entry; the error state covers those inputs.
        for (std::size_t s = 0; s < symbole; ++s)
            if (const std::optional<std::size_t>& nach = k.zeilen[zeile.ziele[s]].zustand)
                k.dea.fuegeEintragHinzu(*zeile.zustand, k.eingaben[s], *nach, std::string());
    }
    return k;
}

TAutomatenTabelle gibDeterministisch(const TAutomatenTabelle& tabelle, std::size_t maxZustaende) {
    // Tables that are not nondeterministic are returned as they are.
    if (!tabelle.nea)
        return tabelle;
    TAutomatenTabelle dea = konstruiereTeilmengen(tabelle, maxZustaende).dea;
    // Switched on even if the empty set was never reached, so that an input outside the alphabet
    // ends the run, as the declaration states.
    dea.fehlerZustand = true;
    return dea;
}
