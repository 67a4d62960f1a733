#include "files/mEaLeser.h"

#include "diagram/mTZantoEngine.h"
#include "platform/mDateiTexte.h"
#include "platform/mTIniDatei.h"
#include "platform/mTextHilfen.h"

#include <functional>
#include <string_view>
#include <vector>

namespace {

const std::string sektionVersion = "Version";
const std::string sektionMain = "main";
const std::string sektionZustaende = "Zust\xE4nde";
const std::string sektionVerbindungen = "Verbindungen";
const std::string sektionVariablen = "Variablen";
const char trenner = '\xBA'; // "º"
const std::string schluesselArt = "Art";

using Ergebnis = TEaInhalt::Ergebnis;

// --- splitting at the first occurrence of a character --------------------------------------
// When the character does not occur, the text before it is empty and the text after it is
// the whole text.

std::string_view vorErstem(std::string_view text, char c) {
    const std::size_t p = text.find(c);
    return p == std::string_view::npos ? std::string_view() : text.substr(0, p);
}

std::string_view nachErstem(std::string_view text, char c) {
    const std::size_t p = text.find(c);
    return p == std::string_view::npos ? text : text.substr(p + 1);
}

bool enthaelt(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

int zahl(std::string_view text) {
    return strZuInt(std::string(text));
}

// States are placed and dragged on the picture, so their centres lie within a few thousand
// pixels of it. A centre beyond this bound is not a drawing of this program, and the drawing
// arithmetic is not made for it: the file is refused like any other malformed one.
constexpr int groessteKoordinate = 1000000;

bool istKoordinate(int wert) {
    return wert >= -groessteKoordinate && wert <= groessteKoordinate;
}

// Section names are looked up without regard to ASCII letter case, as the INI component does.
bool gleichOhneGrossKlein(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// Whether the file holds any section of either layout; anything else (a text file, random
// bytes) is not an automaton, however it would read.
bool istAutomatendatei(const TIniDatei& ini) {
    for (const std::string& sektion :
         {sektionVersion, sektionMain, sektionZustaende, sektionVerbindungen, sektionVariablen})
        if (ini.hatSektion(sektion))
            return true;
    return false;
}

// A name, input or output longer than the editor accepts.
bool istZuLang(std::string_view text) {
    return text.size() > maxTextLaenge;
}

// Whether an input of an older-layout connection value (the text after its first ",": every
// input followed by the separator, text after the last one ignored) is too long.
bool hatZuLangeEingabe(std::string_view eingaben) {
    if (eingaben.size() <= maxTextLaenge)
        return false;
    std::size_t anfang = 0;
    for (std::size_t p = eingaben.find(trenner); p != std::string_view::npos;
         p = eingaben.find(trenner, anfang)) {
        if (p - anfang > maxTextLaenge)
            return true;
        anfang = p + 1;
    }
    // Without any separator the one input is the empty text before it.
    return false;
}

// The states read so far, by exact name: the n-th name added is state n; the first of equal
// names wins. The names are views into the INI file, which outlives the index. Open addressing
// over the numbers, at most half full.
class TNamensIndex {
public:
    explicit TNamensIndex(std::size_t anzahl) {
        namen.reserve(anzahl);
        plaetze.assign(platzAnzahl(anzahl), 0);
    }

    void fuegeEin(std::string_view name) {
        namen.push_back(name);
        if (2 * namen.size() > plaetze.size()) {
            std::vector<std::uint32_t> alt(platzAnzahl(namen.size()), 0);
            alt.swap(plaetze);
            for (const std::uint32_t nummer : alt)
                if (nummer != 0)
                    plaetze[suche(namen[nummer - 1])] = nummer;
        }
        const std::size_t platz = suche(name);
        if (plaetze[platz] == 0)
            plaetze[platz] = std::uint32_t(namen.size());
    }

    std::optional<std::size_t> finde(std::string_view name) const {
        const std::uint32_t nummer = plaetze[suche(name)];
        return nummer == 0 ? std::nullopt : std::optional<std::size_t>(nummer - 1);
    }

private:
    static std::size_t platzAnzahl(std::size_t anzahl) {
        std::size_t n = 16;
        while (n < 2 * anzahl)
            n *= 2;
        return n;
    }
    // The place of this name, or the free place where it would go.
    std::size_t suche(std::string_view name) const {
        const std::size_t maske = plaetze.size() - 1;
        std::size_t i = std::hash<std::string_view>{}(name) & maske;
        while (plaetze[i] != 0 && namen[plaetze[i] - 1] != name)
            i = (i + 1) & maske;
        return i;
    }

    std::vector<std::string_view> namen;
    std::vector<std::uint32_t> plaetze; // state number plus one; 0 for a free place
};

// The entries of a section, seen where the INI file holds them.
using TEintraege = std::vector<TIniDatei::EintragsAnsicht>;

// The entries of the section found by this name; none when there is no such section.
void leseSektion(const TIniDatei& ini, const std::string& sektion, TEintraege& ziel) {
    ziel.clear();
    if (const std::optional<std::size_t> nummer = ini.gibSektionsNummer(sektion))
        ini.leseSektion(*nummer, ziel);
}

TEaInhalt mitErgebnis(TEaInhalt& inhalt, Ergebnis ergebnis) {
    inhalt.ergebnis = ergebnis;
    return std::move(inhalt);
}

} // namespace

TEaInhalt leseEaInhalt(const TIniDatei& ini) {
    TEaInhalt inhalt;
    if (!istAutomatendatei(ini))
        return mitErgebnis(inhalt, Ergebnis::keinAutomat);
    if (ini.leseString(sektionVersion, "Version", "1") == "1")
        return leseEaInhaltAlt(ini);

    const std::string typText = ini.leseString(sektionMain, "typ", "");
    if (typText.empty()) {
        if (ini.leseString(sektionMain, schluesselArt, "") != "NEA")
            return mitErgebnis(inhalt, Ergebnis::ungueltig);
        inhalt.typ = TZantoEngine::typNEA;
    } else if (typText == "DEA")
        inhalt.typ = TZantoEngine::typDEA;
    else if (typText == "EDEA")
        inhalt.typ = TZantoEngine::typEDEA;

    // Names and entries are seen where the INI file holds them and copied once, into what is read.
    TEintraege eintraege;
    leseSektion(ini, sektionZustaende, eintraege);
    TNamensIndex baum(eintraege.size());
    for (const auto& [schluessel, wert] : eintraege) {
        if (wert.empty() || !enthaelt(wert, ',') || !enthaelt(schluessel, ','))
            return mitErgebnis(inhalt, Ergebnis::ungueltig);
        const int x = zahl(vorErstem(wert, ','));
        const int y = zahl(nachErstem(wert, ','));
        if (!istKoordinate(x) || !istKoordinate(y))
            return mitErgebnis(inhalt, Ergebnis::ungueltig);
        const std::string_view name = nachErstem(schluessel, ',');
        if (istZuLang(name))
            return mitErgebnis(inhalt, Ergebnis::zuLang);
        baum.fuegeEin(name);
        inhalt.zustaende.push_back({std::string(name), x, y, vorErstem(schluessel, ',') == "1"});
    }

    for (std::size_t nummer = 0; nummer < ini.gibSektionsAnzahl(); ++nummer) {
        const std::string_view sektion = ini.gibSektionsName(nummer);
        if (gleichOhneGrossKlein(sektion, sektionVersion) || gleichOhneGrossKlein(sektion, sektionMain) ||
            gleichOhneGrossKlein(sektion, sektionZustaende))
            continue;

        // The first character is the versatz; the source name runs from the second character
        // up to the first separator, the target name is everything after it.
        const std::size_t p = sektion.find(trenner);
        const std::string_view vonName =
            p == std::string_view::npos || p < 1 ? std::string_view() : sektion.substr(1, p - 1);
        const std::string_view nachName = nachErstem(sektion, trenner);
        const std::optional<std::size_t> von = baum.finde(vonName);
        const std::optional<std::size_t> nach = baum.finde(nachName);
        if (!von || !nach)
            return mitErgebnis(inhalt, Ergebnis::ungueltig);

        ini.leseSektion(nummer, eintraege);
        if (eintraege.empty())
            continue;
        for (const auto& [eingabe, ausgabe] : eintraege)
            if (istZuLang(eingabe) || istZuLang(ausgabe))
                return mitErgebnis(inhalt, Ergebnis::zuLang);
        for (const auto& [eingabe, ausgabe] : eintraege)
            inhalt.eintraege.push_back({TText(eingabe), TText(ausgabe)});
        inhalt.verbindungen.push_back({std::uint32_t(*von), std::uint32_t(*nach), zahl(sektion.substr(0, 1)),
                                       std::uint32_t(eintraege.size())});
    }

    const std::string startName = ini.leseString(sektionMain, "Startzustand", "");
    if (!startName.empty()) {
        inhalt.start = baum.finde(startName);
        if (!inhalt.start)
            return mitErgebnis(inhalt, Ergebnis::ungueltig);
    }
    inhalt.fehlerZustand = ini.leseString(sektionMain, "Fehlerzustand", "false") == "true";
    return inhalt;
}

TEaInhalt leseEaInhaltAlt(const TIniDatei& ini) {
    TEaInhalt inhalt;
    inhalt.aelteresFormat = true;
    inhalt.typ = TZantoEngine::typEDEA;

    TEintraege eintraege;
    leseSektion(ini, sektionZustaende, eintraege);
    TNamensIndex baum(eintraege.size());
    for (const auto& [schluessel, wert] : eintraege) {
        if (wert.empty())
            return mitErgebnis(inhalt, Ergebnis::ungueltig);
        const int x = zahl(vorErstem(wert, ','));
        const int y = zahl(nachErstem(wert, ','));
        if (!istKoordinate(x) || !istKoordinate(y))
            return mitErgebnis(inhalt, Ergebnis::ungueltig);
        const bool mitFlag = enthaelt(schluessel, ',');
        const std::string_view name = mitFlag ? vorErstem(schluessel, ',') : schluessel;
        if (istZuLang(name))
            return mitErgebnis(inhalt, Ergebnis::zuLang);
        baum.fuegeEin(name);
        inhalt.zustaende.push_back({std::string(name), x, y, mitFlag && nachErstem(schluessel, ',') == "1"});
    }

    leseSektion(ini, sektionVerbindungen, eintraege);
    for (const auto& [schluessel, wert] : eintraege) {
        const std::optional<std::size_t> von = baum.finde(vorErstem(schluessel, ','));
        const std::optional<std::size_t> nach = baum.finde(nachErstem(schluessel, ','));
        const std::string_view rest = nachErstem(wert, ',');
        if (!von || !nach || rest.empty())
            return mitErgebnis(inhalt, Ergebnis::ungueltig);
        if (hatZuLangeEingabe(rest))
            return mitErgebnis(inhalt, Ergebnis::zuLang);
        TEaVerbindung verbindung{std::uint32_t(*von), std::uint32_t(*nach), zahl(vorErstem(wert, ',')), 1};

        // Every input is followed by a separator; text after the last one is ignored.
        inhalt.eintraege.push_back({TText(vorErstem(rest, trenner)), {}});
        std::size_t anfang = rest.find(trenner);
        if (anfang != std::string_view::npos) {
            ++anfang;
            for (std::size_t p = rest.find(trenner, anfang); p != std::string_view::npos;
                 p = rest.find(trenner, anfang)) {
                inhalt.eintraege.push_back({TText(rest.substr(anfang, p - anfang)), {}});
                ++verbindung.anzahl;
                anfang = p + 1;
            }
        }
        inhalt.verbindungen.push_back(verbindung);
    }

    const std::string startName = ini.leseString(sektionVariablen, "Startzustand", "");
    if (!startName.empty()) {
        inhalt.start = baum.finde(startName);
        if (!inhalt.start)
            return mitErgebnis(inhalt, Ergebnis::ungueltig);
    }
    return inhalt;
}
