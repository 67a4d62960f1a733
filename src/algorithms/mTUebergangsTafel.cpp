/*
 * Turns a table into dense arrays indexed by state times symbol count plus symbol number, filled
 * so every field has a successor and an output even without an entry. The first entry for a field
 * claims it; later ones are kept as entries that never fire. Output texts become numbers through a
 * shared TAusgabenVerzeichnis, so equal outputs compare by number across tables.
 */
#include "algorithms/mTUebergangsTafel.h"

// Registers the empty text first so it gets number 0, which the unfilled output fields already
// hold.
TAusgabenVerzeichnis::TAusgabenVerzeichnis() {
    nummer(std::string());
}

std::uint32_t TAusgabenVerzeichnis::nummer(const std::string& ausgabe) {
    const auto [stelle, neu] = nummern.try_emplace(ausgabe, static_cast<std::uint32_t>(texte.size()));
    if (neu)
        texte.push_back(ausgabe);
    return stelle->second;
}

TUebergangsTafel::TUebergangsTafel(const TAutomatenTabelle& tabelle, const std::vector<std::string>& alphabet,
                                   TAusgabenVerzeichnis& ausgaben) {
    const auto tabellenZustaende = static_cast<std::uint32_t>(tabelle.gibAnzahl());
    anzahl = tabellenZustaende + (tabelle.fehlerZustand ? 1 : 0);
    symbole = static_cast<std::uint32_t>(alphabet.size());
    if (tabelle.fehlerZustand)
        fehlerZustand = tabellenZustaende;
    start = static_cast<std::uint32_t>(tabelle.start.value_or(0));

    std::unordered_map<std::string, std::uint32_t> symbolNummer;
    symbolNummer.reserve(alphabet.size());
    for (std::uint32_t i = 0; i < symbole; ++i)
        symbolNummer.emplace(alphabet[i], i);

    const std::size_t felder = std::size_t(anzahl) * symbole;
    folgen.resize(felder);
    ausgabeNummern.assign(felder, 0);
    eintraege.assign(felder, -1);
    akzeptiert.assign(anzahl, 0);
    for (std::uint32_t q = 0; q < anzahl; ++q) {
        if (q < tabellenZustaende)
            akzeptiert[q] = tabelle.akzeptiert[q] ? 1 : 0;
        // Without an entry a field leads to the error state when it is on, else back to q; the
        // error state's own row thus loops on itself.
        const std::uint32_t ohneEintrag = fehlerZustand.value_or(q);
        for (std::uint32_t a = 0; a < symbole; ++a)
            folgen[std::size_t(q) * symbole + a] = ohneEintrag;
    }
    for (std::size_t i = 0; i < tabelle.eintraege.size(); ++i) {
        const TTabellenEintrag& e = tabelle.eintraege[i];
        // With 3 symbols, state 2 and input number 1 give field 7; at throws for an input missing
        // from the alphabet.
        const std::size_t feld = e.von * symbole + symbolNummer.at(e.eingabe);
        if (eintraege[feld] >= 0) {
            toteEintraege.push_back(i);
            continue;
        }
        eintraege[feld] = static_cast<std::int64_t>(i);
        folgen[feld] = static_cast<std::uint32_t>(e.nach);
        ausgabeNummern[feld] = ausgaben.nummer(e.ausgabe);
    }
}

std::vector<char> TUebergangsTafel::gibErreichbare() const {
    std::vector<char> erreichbar(anzahl, 0);
    // Without states there is no start to mark.
    if (anzahl == 0)
        return erreichbar;
    std::vector<std::uint32_t> offen{start};
    erreichbar[start] = 1;
    while (!offen.empty()) {
        const std::uint32_t q = offen.back();
        offen.pop_back();
        for (std::uint32_t a = 0; a < symbole; ++a) {
            const std::uint32_t z = folge(q, a);
            if (!erreichbar[z]) {
                erreichbar[z] = 1;
                offen.push_back(z);
            }
        }
    }
    return erreichbar;
}
