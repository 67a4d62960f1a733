#include "containers/mTText.h"

#include "containers/mListe.h"

#include <memory>
#include <ostream>
#include <vector>

// The texts kept: a table of chains by hash, the places of the texts side by side in blocks.
class TTextVorrat {
public:
    using Knoten = TText::Knoten;
    using Plaetze = KnotenVorrat<sizeof(Knoten), alignof(Knoten)>;

    static TTextVorrat& gib() {
        // Never destroyed: a text that lives until the program ends still finds it.
        static TTextVorrat* const v = new TTextVorrat;
        return *v;
    }

    Knoten* hole(std::string_view text) {
        const std::size_t wert = std::hash<std::string_view>{}(text);
        if (!tafel.empty())
            for (Knoten* k = tafel[wert & (tafel.size() - 1)]; k != nullptr; k = k->naechster)
                if (k->streuwert == std::uint32_t(wert) && k->text == text) {
                    ++k->zaehler;
                    return k;
                }
        // Two texts to a place on average at most.
        if (anzahl >= 2 * tafel.size())
            wachse();
        void* platz = Plaetze::hole();
        Knoten* neu;
        try {
            neu = new (platz) Knoten{std::string(text), nullptr, 1, std::uint32_t(wert)};
        } catch (...) {
            Plaetze::gibZurueck(platz);
            throw;
        }
        Knoten*& kopf = tafel[wert & (tafel.size() - 1)];
        neu->naechster = kopf;
        kopf = neu;
        ++anzahl;
        return neu;
    }

    void gibFrei(Knoten* knoten) noexcept {
        Knoten** k = &tafel[platz(knoten)];
        while (*k != knoten)
            k = &(*k)->naechster;
        *k = knoten->naechster;
        --anzahl;
        knoten->~Knoten();
        Plaetze::gibZurueck(knoten);
    }

    std::size_t gibAnzahl() const { return anzahl; }

private:
    // The place of a kept text: the low bits of its hash, which the text keeps (the table never
    // has more places than 32 bits count).
    std::size_t platz(const Knoten* knoten) const { return knoten->streuwert & (tafel.size() - 1); }

    // Twice as many places, each text to the place of its hash.
    void wachse() {
        std::vector<Knoten*> neu(tafel.empty() ? 64 : 2 * tafel.size(), nullptr);
        for (Knoten* kopf : tafel)
            while (kopf != nullptr) {
                Knoten* weiter = kopf->naechster;
                Knoten*& ziel = neu[kopf->streuwert & (neu.size() - 1)];
                kopf->naechster = ziel;
                ziel = kopf;
                kopf = weiter;
            }
        tafel = std::move(neu);
    }

    std::vector<Knoten*> tafel;
    std::size_t anzahl = 0;
};

TText::TText(std::string_view text) {
    if (!text.empty())
        knoten = TTextVorrat::gib().hole(text);
}

const std::string& TText::leer() noexcept {
    static const std::string leererText;
    return leererText;
}

void TText::gibFrei(Knoten* knoten) noexcept { TTextVorrat::gib().gibFrei(knoten); }

std::size_t TText::gibAnzahlGehaltene() { return TTextVorrat::gib().gibAnzahl(); }

std::ostream& operator<<(std::ostream& strom, const TText& t) { return strom << t.str(); }
