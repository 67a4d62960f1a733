#include "algorithms/mMinimierung.h"

#include "algorithms/mTUebergangsTafel.h"
#include "algorithms/mTeilmengenKonstruktion.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace {

// A refinable partition of the elements 0..n-1: the elements of block b stand in
// E[F[b]..P[b]), L[e] is the place of e in E, S[e] its block. Marked elements of a block
// gather at its front; `teile` splits every block with marked elements, the smaller part
// becoming a new block.
struct TPartition {
    std::vector<std::uint32_t> E, L, S, F, P, M, W;
    std::uint32_t z = 0;
    std::uint32_t w = 0;

    // The elements by their first blocks (numbered 0..bloecke-1, each block non-empty).
    void init(const std::vector<std::uint32_t>& blockVon, std::uint32_t bloecke) {
        const auto n = static_cast<std::uint32_t>(blockVon.size());
        E.resize(n);
        L.resize(n);
        S = blockVon;
        F.assign(std::max(n, 1u), 0);
        P.assign(std::max(n, 1u), 0);
        M.assign(std::max(n, 1u), 0);
        W.assign(std::max(n, 1u), 0);
        z = bloecke;
        w = 0;
        for (const std::uint32_t b : blockVon)
            ++P[b];
        std::uint32_t summe = 0;
        for (std::uint32_t b = 0; b < bloecke; ++b) {
            F[b] = summe;
            summe += P[b];
            P[b] = F[b];
        }
        for (std::uint32_t e = 0; e < n; ++e) {
            const std::uint32_t b = blockVon[e];
            E[P[b]] = e;
            L[e] = P[b];
            ++P[b];
        }
    }

    void markiere(std::uint32_t e) {
        const std::uint32_t s = S[e];
        const std::uint32_t i = L[e];
        const std::uint32_t j = F[s] + M[s];
        E[i] = E[j];
        L[E[i]] = i;
        E[j] = e;
        L[e] = j;
        if (M[s]++ == 0)
            W[w++] = s;
    }

    void teile() {
        while (w > 0) {
            const std::uint32_t s = W[--w];
            const std::uint32_t j = F[s] + M[s];
            if (j == P[s]) {
                M[s] = 0;
                continue;
            }
            if (M[s] <= P[s] - j) {
                F[z] = F[s];
                P[z] = F[s] = j;
            } else {
                P[z] = P[s];
                F[z] = P[s] = j;
            }
            for (std::uint32_t i = F[z]; i < P[z]; ++i)
                S[E[i]] = z;
            M[s] = M[z++] = 0;
        }
    }
};

} // namespace

TAutomatenTabelle minimiere(const TAutomatenTabelle& tabelle) {
    if (tabelle.nea)
        return minimiere(konstruiereTeilmengen(tabelle).dea);
    TAusgabenVerzeichnis ausgaben;
    const TUebergangsTafel tafel(tabelle, tabelle.alphabet, ausgaben);
    const std::uint32_t k = tafel.gibSymbolAnzahl();

    // The states the start reaches, and the error state in any case: it stands for the inputs
    // outside the alphabet as well.
    std::vector<char> erreichbar = tafel.gibErreichbare();
    if (tafel.hatFehlerZustand())
        erreichbar[tafel.gibFehlerZustand()] = 1;
    std::vector<std::uint32_t> alt;
    std::vector<std::uint32_t> neu(tafel.gibAnzahl(), 0);
    for (std::uint32_t q = 0; q < tafel.gibAnzahl(); ++q)
        if (erreichbar[q]) {
            neu[q] = static_cast<std::uint32_t>(alt.size());
            alt.push_back(q);
        }
    const auto n = static_cast<std::uint32_t>(alt.size());

    // First blocks: equal acceptance, or equal outputs for every input.
    std::vector<std::uint32_t> reihe(n);
    std::iota(reihe.begin(), reihe.end(), 0u);
    auto gleicheArt = [&](std::uint32_t x, std::uint32_t y) {
        if (tabelle.edea)
            return tafel.istAkzeptiert(alt[x]) == tafel.istAkzeptiert(alt[y]);
        for (std::uint32_t a = 0; a < k; ++a)
            if (tafel.ausgabe(alt[x], a) != tafel.ausgabe(alt[y], a))
                return false;
        return true;
    };
    auto vorher = [&](std::uint32_t x, std::uint32_t y) {
        if (tabelle.edea)
            return tafel.istAkzeptiert(alt[x]) < tafel.istAkzeptiert(alt[y]);
        for (std::uint32_t a = 0; a < k; ++a) {
            const std::uint32_t ox = tafel.ausgabe(alt[x], a);
            const std::uint32_t oy = tafel.ausgabe(alt[y], a);
            if (ox != oy)
                return ox < oy;
        }
        return false;
    };
    std::sort(reihe.begin(), reihe.end(), vorher);
    std::vector<std::uint32_t> ersterBlock(n, 0);
    std::uint32_t bloecke = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        if (i == 0 || !gleicheArt(reihe[i - 1], reihe[i]))
            ++bloecke;
        ersterBlock[reihe[i]] = bloecke - 1;
    }

    TPartition B;
    B.init(ersterBlock, bloecke);

    // Transitions t = q*k + a, first grouped by their input.
    const std::size_t m = std::size_t(n) * k;
    std::vector<std::uint32_t> kopf(m);
    for (std::uint32_t q = 0; q < n; ++q)
        for (std::uint32_t a = 0; a < k; ++a)
            kopf[std::size_t(q) * k + a] = neu[tafel.folge(alt[q], a)];
    std::vector<std::uint32_t> symbolVon(m);
    for (std::size_t t = 0; t < m; ++t)
        symbolVon[t] = static_cast<std::uint32_t>(t % k);
    TPartition C;
    C.init(symbolVon, n == 0 ? 0 : k);

    // Incoming transitions of each state.
    std::vector<std::uint32_t> anfang(std::size_t(n) + 1, 0);
    for (std::size_t t = 0; t < m; ++t)
        ++anfang[kopf[t] + 1];
    for (std::uint32_t q = 0; q < n; ++q)
        anfang[q + 1] += anfang[q];
    std::vector<std::uint32_t> eingehend(m);
    {
        std::vector<std::uint32_t> stelle(anfang.begin(), anfang.end() - 1);
        for (std::size_t t = 0; t < m; ++t)
            eingehend[stelle[kopf[t]]++] = static_cast<std::uint32_t>(t);
    }

    std::uint32_t b = 1;
    std::uint32_t c = 0;
    while (c < C.z) {
        for (std::uint32_t i = C.F[c]; i < C.P[c]; ++i)
            B.markiere(C.E[i] / k);
        B.teile();
        ++c;
        while (b < B.z) {
            for (std::uint32_t i = B.F[b]; i < B.P[b]; ++i) {
                const std::uint32_t q = B.E[i];
                for (std::uint32_t j = anfang[q]; j < anfang[q + 1]; ++j)
                    C.markiere(eingehend[j]);
            }
            C.teile();
            ++b;
        }
    }
    // Without inputs there are no cords: the first blocks are the classes.

    // --- the result ---------------------------------------------------------------------------
    const std::uint32_t bloeckeGesamt = B.z;
    constexpr std::uint32_t keiner = UINT32_MAX;
    // Each class's first member in the table's order (the error state comes last).
    std::vector<std::uint32_t> vertreter(bloeckeGesamt, keiner);
    for (std::uint32_t q = 0; q < n; ++q)
        if (vertreter[B.S[q]] == keiner)
            vertreter[B.S[q]] = q;
    const std::uint32_t fehlerBlock = tafel.hatFehlerZustand() ? B.S[neu[tafel.gibFehlerZustand()]] : keiner;
    const std::uint32_t startBlock = B.S[neu[tafel.gibStart()]];

    auto ausgabeIn = [&](std::uint32_t q, std::uint32_t a) {
        return tabelle.edea ? 0u : tafel.ausgabe(alt[q], a);
    };
    // Whether a member of a class has an entry of its own for an input: the result keeps one
    // there, so that minimising a complete automaton gives a complete one.
    std::vector<char> explizit(std::size_t(bloeckeGesamt) * k, 0);
    for (std::uint32_t q = 0; q < n; ++q)
        for (std::uint32_t a = 0; a < k; ++a)
            if (tafel.eintrag(alt[q], a) >= 0)
                explizit[std::size_t(B.S[q]) * k + a] = 1;
    bool fehlerBlockAlsZustand = startBlock == fehlerBlock;
    for (std::uint32_t blk = 0; blk < bloeckeGesamt && !fehlerBlockAlsZustand; ++blk)
        for (std::uint32_t a = 0; a < k; ++a)
            if (blk != fehlerBlock && explizit[std::size_t(blk) * k + a] &&
                B.S[kopf[std::size_t(vertreter[blk]) * k + a]] == fehlerBlock)
                fehlerBlockAlsZustand = true;
    for (std::uint32_t blk = 0; blk < bloeckeGesamt && !fehlerBlockAlsZustand; ++blk) {
        if (blk == fehlerBlock)
            continue;
        for (std::uint32_t a = 0; a < k; ++a)
            if (B.S[kopf[std::size_t(vertreter[blk]) * k + a]] == fehlerBlock && ausgabeIn(vertreter[blk], a) != 0)
                fehlerBlockAlsZustand = true;
    }

    // Classes in the order of their first members, which keeps the document's order.
    std::vector<std::uint32_t> klassen;
    for (std::uint32_t blk = 0; blk < bloeckeGesamt; ++blk)
        if (blk != fehlerBlock || fehlerBlockAlsZustand)
            klassen.push_back(blk);
    std::sort(klassen.begin(), klassen.end(),
              [&](std::uint32_t x, std::uint32_t y) { return vertreter[x] < vertreter[y]; });

    TAutomatenTabelle ergebnis;
    ergebnis.edea = tabelle.edea;
    ergebnis.fehlerZustand = tabelle.fehlerZustand;
    std::vector<std::size_t> zustandVon(bloeckeGesamt, 0);
    std::unordered_set<std::string> vergeben;
    for (const std::uint32_t blk : klassen) {
        std::uint32_t mitglied = vertreter[blk];
        if (blk == fehlerBlock && alt[mitglied] == tafel.gibFehlerZustand()) {
            // The error state has no name in the table; any other member names the class.
            for (std::uint32_t q = 0; q < n; ++q)
                if (B.S[q] == blk && alt[q] != tafel.gibFehlerZustand()) {
                    mitglied = q;
                    break;
                }
        }
        std::string name = tabelle.namen[alt[mitglied]];
        while (!vergeben.insert(name).second)
            name += '\'';
        zustandVon[blk] = ergebnis.fuegeZustandHinzu(name, tafel.istAkzeptiert(alt[mitglied]));
    }
    ergebnis.start = zustandVon[startBlock];

    for (const std::uint32_t blk : klassen) {
        const std::uint32_t q = vertreter[blk];
        for (std::uint32_t a = 0; a < k; ++a) {
            const std::uint32_t ziel = B.S[kopf[std::size_t(q) * k + a]];
            const std::uint32_t ausgabe = ausgabeIn(q, a);
            // Where no member had an entry of its own, the runner needs none: the input leads into
            // the error state's class, or (without an error state) the automaton stays.
            const bool eigenerEintrag = explizit[std::size_t(blk) * k + a] != 0;
            if (ausgabe == 0 && ziel == fehlerBlock && !(eigenerEintrag && fehlerBlockAlsZustand))
                continue;
            if (ausgabe == 0 && !tabelle.fehlerZustand && ziel == blk && !eigenerEintrag)
                continue;
            ergebnis.fuegeEintragHinzu(zustandVon[blk], tabelle.alphabet[a], zustandVon[ziel],
                                       ausgaben.text(ausgabe));
        }
    }
    ergebnis.bildeAlphabetAusEintraegen();
    return ergebnis;
}
