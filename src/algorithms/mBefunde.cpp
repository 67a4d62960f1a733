#include "algorithms/mBefunde.h"

#include "algorithms/mTUebergangsTafel.h"

namespace {

// Quotation marks of German text in Windows-1252: „ and “.
std::string inZeichen(const std::string& text) {
    return "\x84" + text + "\x93";
}

} // namespace

std::string TBefund::gibText(const TAutomatenTabelle& tabelle) const {
    switch (art) {
    case Art::KeinStartzustand:
        return "Es ist kein Startzustand festgelegt.";
    case Art::Unerreichbar:
        return "Der Zustand " + inZeichen(tabelle.namen[zustand]) + " ist vom Startzustand aus nicht erreichbar.";
    case Art::FehlendeEingabe:
        return "Der Zustand " + inZeichen(tabelle.namen[zustand]) + " hat keinen Eintrag f\xFCr die Eingabe " +
               inZeichen(eingabe) +
               (fuehrtInFehlerZustand ? ": sie f\xFChrt in den Fehlerzustand " + inZeichen(fehlerZustandsName) + "."
                                      : ": der Automat bleibt in " + inZeichen(tabelle.namen[zustand]) + ".");
    case Art::ToterEintrag: {
        const TTabellenEintrag& e = tabelle.eintraege[eintrag];
        return "Der Eintrag " + inZeichen(e.eingabe) + " von " + inZeichen(tabelle.namen[e.von]) + " nach " +
               inZeichen(tabelle.namen[e.nach]) +
               " wird nie benutzt: ein fr\xFCherer Eintrag desselben Zustands hat dieselbe Eingabe.";
    }
    case Art::KeinAkzeptierenErreichbar:
        return "Vom Zustand " + inZeichen(tabelle.namen[zustand]) + " aus ist kein akzeptierender Zustand erreichbar.";
    }
    return {};
}

std::string TBefund::gibArtText() const {
    switch (art) {
    case Art::KeinStartzustand:
        return "kein Startzustand";
    case Art::Unerreichbar:
        return "nicht erreichbar";
    case Art::FehlendeEingabe:
        return "fehlende Eingabe";
    case Art::ToterEintrag:
        return "unbenutzter Eintrag";
    case Art::KeinAkzeptierenErreichbar:
        return "ohne Weg zur Akzeptanz";
    }
    return {};
}

std::vector<TBefund> pruefeAutomat(const TAutomatenTabelle& tabelle) {
    std::vector<TBefund> befunde;
    TAusgabenVerzeichnis ausgaben;
    const TUebergangsTafel tafel(tabelle, tabelle.alphabet, ausgaben);
    const std::size_t n = tabelle.gibAnzahl();
    const auto k = static_cast<std::uint32_t>(tabelle.alphabet.size());

    if (!tabelle.start) {
        befunde.push_back({TBefund::Art::KeinStartzustand, 0, {}, 0, false});
    } else {
        const std::vector<char> erreichbar = tafel.gibErreichbare();
        for (std::size_t q = 0; q < n; ++q)
            if (!erreichbar[q])
                befunde.push_back({TBefund::Art::Unerreichbar, q, {}, 0, false});
    }

    std::vector<std::vector<std::size_t>> toteJeZustand(n);
    for (const std::size_t e : tafel.gibToteEintraege())
        toteJeZustand[tabelle.eintraege[e].von].push_back(e);
    for (std::size_t q = 0; q < n; ++q) {
        for (std::uint32_t a = 0; a < k; ++a)
            if (tafel.eintrag(static_cast<std::uint32_t>(q), a) < 0)
                befunde.push_back({TBefund::Art::FehlendeEingabe, q, tabelle.alphabet[a], 0, tabelle.fehlerZustand});
        for (const std::size_t e : toteJeZustand[q])
            befunde.push_back({TBefund::Art::ToterEintrag, q, tabelle.eintraege[e].eingabe, e, false});
    }

    if (tabelle.edea) {
        // Backwards from the accepting states along the transitions.
        const std::uint32_t alle = tafel.gibAnzahl();
        std::vector<std::uint32_t> anfang(std::size_t(alle) + 1, 0);
        for (std::uint32_t q = 0; q < alle; ++q)
            for (std::uint32_t a = 0; a < k; ++a)
                ++anfang[tafel.folge(q, a) + 1];
        for (std::uint32_t q = 0; q < alle; ++q)
            anfang[q + 1] += anfang[q];
        std::vector<std::uint32_t> von(anfang.back());
        std::vector<std::uint32_t> stelle(anfang.begin(), anfang.end() - 1);
        for (std::uint32_t q = 0; q < alle; ++q)
            for (std::uint32_t a = 0; a < k; ++a)
                von[stelle[tafel.folge(q, a)]++] = q;
        std::vector<char> lebendig(alle, 0);
        std::vector<std::uint32_t> offen;
        for (std::uint32_t q = 0; q < alle; ++q)
            if (tafel.istAkzeptiert(q)) {
                lebendig[q] = 1;
                offen.push_back(q);
            }
        while (!offen.empty()) {
            const std::uint32_t q = offen.back();
            offen.pop_back();
            for (std::uint32_t j = anfang[q]; j < anfang[q + 1]; ++j)
                if (!lebendig[von[j]]) {
                    lebendig[von[j]] = 1;
                    offen.push_back(von[j]);
                }
        }
        for (std::size_t q = 0; q < n; ++q)
            if (!lebendig[q])
                befunde.push_back({TBefund::Art::KeinAkzeptierenErreichbar, q, {}, 0, false});
    }
    return befunde;
}
