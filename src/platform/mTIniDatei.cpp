/*
 * Parses INI bytes into one store, speicher, plus two deques (sektionen, eintraege) that point
 * into it by 32-bit offset and length, and writes them back. Each constructor fills speicher and
 * calls lies, which walks the lines and feeds sektionZumSchreiben and fuegeEintragEin.
 * schreibeString uses the same pair, with lege appending new bytes. Sections chain their entries
 * through naechster in file order. Sections are found through an open-addressing index that each
 * new section enters. Keys are found through their section's list, or a lazily built index hashed
 * with the section number, which fuegeEintragEin keeps current once built.
 */
#include "platform/mTIniDatei.h"

#include "platform/mEZantoFehler.h"
#include "platform/mGanzLesen.h"
#include "platform/mGanzSchreiben.h"
#include "platform/mTextHilfen.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

// CR and LF are not blanks here because lines are split at them first; a byte such as 0xA0 is
// kept.
bool istLeerzeichen(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// "  a b\t" becomes "a b"; an all-blank text becomes empty.
std::string_view ohneRaender(std::string_view text) {
    std::size_t anfang = 0;
    std::size_t ende = text.size();
    while (anfang < ende && istLeerzeichen(text[anfang]))
        ++anfang;
    while (ende > anfang && istLeerzeichen(text[ende - 1]))
        --ende;
    return text.substr(anfang, ende - anfang);
}

char kleinAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only the ASCII letters count as letters; the bytes of Windows-1252 above 0x7F stay as they are.
bool gleichOhneGrossKlein(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (kleinAscii(a[i]) != kleinAscii(b[i]))
            return false;
    return true;
}

// FNV-1a over the name with its ASCII letters in lower case, so that names differing only in
// case meet in the same place of an index.
std::uint32_t streuwertKlein(std::string_view text) {
    // Folding both halves into 32 bits; "Abc" and "aBC" hash alike because each byte is lowered
    // first.
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(kleinAscii(c));
        h *= 1099511628211ull;
    }
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// A key's hash together with its section's number: all keys of all sections share one index.
std::uint32_t mitSektion(std::uint32_t streuwert, std::uint32_t sektion) {
    // The section number goes into the high half before mixing, so one key in different sections
    // usually lands apart; collisions remain possible, hence look-ups also compare the section.
    const std::uint64_t x = ((std::uint64_t(sektion) << 32) | streuwert) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::uint32_t>(x >> 32);
}

} // namespace

TIniDatei::TIniDatei(std::string p, OhneDatei) : pfad(std::move(p)) {}

TIniDatei::TIniDatei(std::string p) : pfad(std::move(p)) {
    const QFileInfo info(pfadZuQString(pfad));
    // An empty path, a folder or a missing file leaves the INI file empty.
    if (pfad.empty() || !info.isFile())
        return;
    // Checked before reading so an oversized file is refused with an error instead of silently
    // read as empty.
    if (info.size() > maxLeseGroesse)
        throw EZantoFehler(meldungZuGross(pfad, info.size()));
    try {
        speicher = leseDateiGanz(pfad);
    } catch (const EZantoFehler&) {
        speicher.clear();
        return; // an unreadable file reads as an empty one
    }
    lies();
}

TIniDatei TIniDatei::ausInhalt(std::string p, std::string_view inhalt) {
    TIniDatei ini(std::move(p), OhneDatei{});
    // Parsed from the copy, so every name points into speicher.
    ini.speicher.assign(inhalt);
    ini.lies();
    return ini;
}

TIniDatei TIniDatei::ausBytes(std::string p, std::string&& inhalt) {
    TIniDatei ini(std::move(p), OhneDatei{});
    ini.speicher = std::move(inhalt);
    ini.lies();
    return ini;
}

void TIniDatei::lies() {
    // Offsets are 32 bits, so a larger store cannot be addressed.
    if (speicher.size() > maxSpeicher)
        throw EZantoFehler(meldungZuGross(pfad, std::int64_t(speicher.size())));
    // Names, keys and values stay where they are in the content.
    const std::string_view inhalt = speicher;
    // Lines before the first header are skipped while this is `keiner`.
    std::uint32_t aktuelle = keiner;
    std::size_t pos = 0;
    // Some editors put a UTF-8 byte order mark in front of the first line; it is no part of it.
    if (inhalt.substr(0, 3) == "\xEF\xBB\xBF")
        pos = 3;
    while (pos < inhalt.size()) {
        std::size_t ende = inhalt.find_first_of("\r\n", pos);
        if (ende == std::string_view::npos)
            ende = inhalt.size();
        const std::string_view zeile = ohneRaender(inhalt.substr(pos, ende - pos));
        pos = ende;
        if (pos < inhalt.size()) {
            // CR LF counts as one line ending, a lone CR or LF as one each.
            if (inhalt[pos] == '\r' && pos + 1 < inhalt.size() && inhalt[pos + 1] == '\n')
                pos += 2;
            else
                pos += 1;
        }

        // Only a leading ';' makes a comment; in "a=b;c" the value is "b;c".
        if (zeile.empty() || zeile.front() == ';')
            continue;
        // A line like "[a=b" without ']' falls through and, under a section, becomes key "[a" with
        // value "b".
        if (zeile.front() == '[') {
            const std::size_t klammer = zeile.find(']');
            if (klammer != std::string_view::npos) {
                // Text after ']' is ignored, "[S] x" names S. A repeated exact header returns the
                // existing number, so its keys join the first occurrence; "[s]" after "[S]" is a
                // separate section.
                aktuelle = sektionZumSchreiben(ohneRaender(zeile.substr(1, klammer - 1)));
                continue;
            }
        }
        if (aktuelle == keiner)
            continue;
        // The first '=' splits: "a=b=c" gives key "a", value "b=c"; "=x" gives an empty key.
        const std::size_t gleich = zeile.find('=');
        if (gleich == std::string_view::npos)
            continue;
        fuegeEintragEin(aktuelle, ohneRaender(zeile.substr(0, gleich)), ohneRaender(zeile.substr(gleich + 1)));
    }
}

TIniDatei::Stueck TIniDatei::lege(std::string_view bytes) {
    // Bytes that already are in the store (everything read from the file) are not copied.
    const std::less<const char*> vor;
    const char* anfang = speicher.data();
    // std::less orders unrelated pointers too, so testing whether `bytes` lies inside the store is
    // defined; such bytes just get their offset.
    if (!bytes.empty() && !vor(bytes.data(), anfang) && !vor(anfang + speicher.size(), bytes.data() + bytes.size()))
        return Stueck{std::uint32_t(bytes.data() - anfang), std::uint32_t(bytes.size())};
    // Places in the store are counted in 32 bits; files are read only up to 64 MiB.
    if (bytes.size() > maxSpeicher - speicher.size())
        throw EZantoFehler(meldungZuGross(pfad, std::int64_t(speicher.size() + bytes.size())));
    const Stueck stueck{std::uint32_t(speicher.size()), std::uint32_t(bytes.size())};
    speicher.append(bytes);
    return stueck;
}

void TIniDatei::wachse(Index& index) {
    // Grows once an insert would pass three quarters: 16 slots with 12 used gives 52 > 48, so 32
    // slots. An empty index goes to 16; sizes stay powers of two for the mask.
    if ((index.belegt + 1) * 4 <= index.plaetze.size() * 3)
        return;
    std::vector<Platz> neu(std::max<std::size_t>(16, index.plaetze.size() * 2));
    const std::size_t maske = neu.size() - 1;
    for (const Platz& p : index.plaetze) {
        if (p.position == keiner)
            continue;
        // Linear probing on the stored hash; names are not hashed again.
        std::size_t i = p.streuwert & maske;
        while (neu[i].position != keiner)
            i = (i + 1) & maske;
        neu[i] = p;
    }
    index.plaetze = std::move(neu);
}

std::uint32_t TIniDatei::findeSektion(std::string_view name) const {
    const std::vector<Platz>& plaetze = sektionsIndex.plaetze;
    if (plaetze.empty())
        return keiner;
    const std::uint32_t streuwert = streuwertKlein(name);
    const std::size_t maske = plaetze.size() - 1;
    std::uint32_t erste = keiner;
    // The load limit leaves an empty slot, so each probe ends.
    for (std::size_t i = streuwert & maske; plaetze[i].position != keiner; i = (i + 1) & maske) {
        const Platz& p = plaetze[i];
        if (p.streuwert != streuwert)
            continue;
        const std::string_view vorhanden = sektionsName(p.position);
        if (vorhanden == name)
            return p.position;
        // Probe order is not file order, so the lowest number, the earliest section, wins among
        // case variants: with "Foo" then "FOO", "foo" finds "Foo".
        if (p.position < erste && gleichOhneGrossKlein(vorhanden, name))
            erste = p.position;
    }
    return erste;
}

std::uint32_t TIniDatei::sektionZumSchreiben(std::string_view name) {
    // Grown before probing so the empty slot found below is still the one written.
    wachse(sektionsIndex);
    std::vector<Platz>& plaetze = sektionsIndex.plaetze;
    const std::uint32_t streuwert = streuwertKlein(name);
    const std::size_t maske = plaetze.size() - 1;
    std::size_t i = streuwert & maske;
    for (; plaetze[i].position != keiner; i = (i + 1) & maske)
        if (plaetze[i].streuwert == streuwert && sektionsName(plaetze[i].position) == name)
            return plaetze[i].position;
    // From lies the name is already in the store; from schreibeString it is appended.
    const Stueck ort = lege(name);
    const auto neue = std::uint32_t(sektionen.size());
    sektionen.push_back(Sektion{ort.anfang, ort.laenge, 0, keiner, keiner});
    plaetze[i] = Platz{neue, streuwert};
    ++sektionsIndex.belegt;
    return neue;
}

namespace {

// Sections with at most this many entries are searched along their list.
constexpr std::uint32_t kurzeSektion = 8;

} // namespace

std::uint32_t TIniDatei::findeEintrag(std::uint32_t sektion, std::string_view schluessel) const {
    // Short lists are in file order, so the first case variant met is the earliest.
    if (sektionen[sektion].anzahl <= kurzeSektion) {
        std::uint32_t erste = keiner;
        for (std::uint32_t e = sektionen[sektion].erster; e != keiner; e = eintraege[e].naechster) {
            const std::string_view vorhanden = schluesselVon(e);
            if (vorhanden == schluessel)
                return e;
            if (erste == keiner && gleichOhneGrossKlein(vorhanden, schluessel))
                erste = e;
        }
        return erste;
    }
    // Built once for the whole file, not per section.
    baueEintragsIndex();
    const std::vector<Platz>& plaetze = eintragsIndex.plaetze;
    if (plaetze.empty())
        return keiner;
    const std::uint32_t streuwert = mitSektion(streuwertKlein(schluessel), sektion);
    const std::size_t maske = plaetze.size() - 1;
    std::uint32_t erste = keiner;
    for (std::size_t i = streuwert & maske; plaetze[i].position != keiner; i = (i + 1) & maske) {
        const Platz& p = plaetze[i];
        // Mixed hashes of different sections can be equal, so the section is compared too.
        if (p.streuwert != streuwert || eintraege[p.position].sektion != sektion)
            continue;
        const std::string_view vorhanden = schluesselVon(p.position);
        if (vorhanden == schluessel)
            return p.position;
        if (p.position < erste && gleichOhneGrossKlein(vorhanden, schluessel))
            erste = p.position;
    }
    return erste;
}

std::uint32_t TIniDatei::findeEintragExakt(std::uint32_t sektion, std::string_view schluessel) const {
    // Exact names only: schreibeString must not overwrite a key that merely differs in case.
    if (sektionen[sektion].anzahl <= kurzeSektion) {
        for (std::uint32_t e = sektionen[sektion].erster; e != keiner; e = eintraege[e].naechster)
            if (schluesselVon(e) == schluessel)
                return e;
        return keiner;
    }
    baueEintragsIndex();
    const std::vector<Platz>& plaetze = eintragsIndex.plaetze;
    if (plaetze.empty())
        return keiner;
    const std::uint32_t streuwert = mitSektion(streuwertKlein(schluessel), sektion);
    const std::size_t maske = plaetze.size() - 1;
    for (std::size_t i = streuwert & maske; plaetze[i].position != keiner; i = (i + 1) & maske) {
        const Platz& p = plaetze[i];
        if (p.streuwert == streuwert && eintraege[p.position].sektion == sektion &&
            schluesselVon(p.position) == schluessel)
            return p.position;
    }
    return keiner;
}

void TIniDatei::fuegeEintragEin(std::uint32_t sektion, std::string_view schluessel, std::string_view wert) {
    const Stueck k = lege(schluessel);
    const Stueck w = lege(wert);
    const auto neuer = std::uint32_t(eintraege.size());
    eintraege.push_back(Wertzeile{k.anfang, w.anfang, k.laenge, w.laenge, keiner, sektion});
    Sektion& s = sektionen[sektion];
    // The first entry starts the chain; later ones link after the last, keeping file order.
    if (s.letzter == keiner)
        s.erster = neuer;
    else
        eintraege[s.letzter].naechster = neuer;
    s.letzter = neuer;
    ++s.anzahl;
    // Before the index exists nothing is added; baueEintragsIndex later takes every entry.
    if (eintragsIndexDa)
        indiziereEintrag(neuer);
}

void TIniDatei::indiziereEintrag(std::uint32_t eintrag) const {
    wachse(eintragsIndex);
    std::vector<Platz>& plaetze = eintragsIndex.plaetze;
    const std::uint32_t sektion = eintraege[eintrag].sektion;
    const std::string_view schluessel = schluesselVon(eintrag);
    const std::uint32_t streuwert = mitSektion(streuwertKlein(schluessel), sektion);
    const std::size_t maske = plaetze.size() - 1;
    std::size_t i = streuwert & maske;
    for (; plaetze[i].position != keiner; i = (i + 1) & maske) {
        const Platz& p = plaetze[i];
        // The index keeps pointing at the first occurrence of a key.
        if (p.streuwert == streuwert && eintraege[p.position].sektion == sektion &&
            schluesselVon(p.position) == schluessel)
            return;
    }
    plaetze[i] = Platz{eintrag, streuwert};
    ++eintragsIndex.belegt;
}

void TIniDatei::baueEintragsIndex() const {
    if (eintragsIndexDa)
        return;
    // Marked as made only when it is whole: a look-up that fails half-way comes back to it.
    eintragsIndex = Index{};
    for (std::size_t e = 0; e < eintraege.size(); ++e)
        indiziereEintrag(std::uint32_t(e));
    eintragsIndexDa = true;
}

std::string TIniDatei::leseString(const std::string& sektion, const std::string& schluessel,
                                  const std::string& vorgabe) const {
    const std::uint32_t s = findeSektion(sektion);
    if (s == keiner)
        return vorgabe;
    const std::uint32_t e = findeEintrag(s, schluessel);
    return e == keiner ? vorgabe : std::string(text(eintraege[e].wertAnfang, eintraege[e].wertLaenge));
}

std::optional<std::size_t> TIniDatei::gibSektionsNummer(const std::string& sektion) const {
    const std::uint32_t s = findeSektion(sektion);
    return s == keiner ? std::nullopt : std::optional<std::size_t>(s);
}

bool TIniDatei::hatSektion(const std::string& sektion) const {
    return findeSektion(sektion) != keiner;
}

std::vector<std::string> TIniDatei::leseSektionen() const {
    std::vector<std::string> namen;
    namen.reserve(sektionen.size());
    for (const Sektion& s : sektionen)
        namen.emplace_back(text(s.nameAnfang, s.nameLaenge));
    return namen;
}

std::vector<std::string> TIniDatei::leseSchluessel(const std::string& sektion) const {
    std::vector<std::string> schluessel;
    const std::uint32_t s = findeSektion(sektion);
    if (s == keiner)
        return schluessel;
    schluessel.reserve(sektionen[s].anzahl);
    for (std::uint32_t e = sektionen[s].erster; e != keiner; e = eintraege[e].naechster)
        schluessel.emplace_back(schluesselVon(e));
    return schluessel;
}

std::vector<TIniDatei::Eintrag> TIniDatei::leseSektion(const std::string& sektion) const {
    std::vector<Eintrag> ergebnis;
    const std::uint32_t s = findeSektion(sektion);
    if (s == keiner)
        return ergebnis;
    ergebnis.reserve(sektionen[s].anzahl);
    for (std::uint32_t e = sektionen[s].erster; e != keiner; e = eintraege[e].naechster)
        ergebnis.emplace_back(schluesselVon(e), text(eintraege[e].wertAnfang, eintraege[e].wertLaenge));
    return ergebnis;
}

void TIniDatei::leseSektion(std::size_t nummer, std::vector<EintragsAnsicht>& ziel) const {
    ziel.clear();
    // at() throws std::out_of_range for a number past the last section.
    const Sektion& s = sektionen.at(nummer);
    ziel.reserve(s.anzahl);
    for (std::uint32_t e = s.erster; e != keiner; e = eintraege[e].naechster)
        ziel.emplace_back(schluesselVon(e), text(eintraege[e].wertAnfang, eintraege[e].wertLaenge));
}

void TIniDatei::schreibeString(const std::string& sektion, const std::string& schluessel,
                               const std::string& wert) {
    // Creates a missing section under the exact name: with "[Foo]" present, writing to "foo" makes
    // a new section.
    const std::uint32_t s = sektionZumSchreiben(sektion);
    const std::uint32_t e = findeEintragExakt(s, schluessel);
    if (e == keiner) {
        fuegeEintragEin(s, schluessel, wert);
        return;
    }
    // The new value is appended; the old bytes stay in the store, only the offsets change.
    const Stueck w = lege(wert);
    eintraege[e].wertAnfang = w.anfang;
    eintraege[e].wertLaenge = w.laenge;
}

// The path stays, so speichere still writes to the same file.
void TIniDatei::leere() {
    speicher.clear();
    sektionen.clear();
    eintraege.clear();
    sektionsIndex = Index{};
    eintragsIndex = Index{};
    eintragsIndexDa = false;
}

std::string TIniDatei::gibInhalt() const {
    std::size_t groesse = 0;
    // Four bytes per header ("[", "]", CR, LF) and three per entry ("=", CR, LF) give the exact
    // size.
    for (const Sektion& s : sektionen)
        groesse += s.nameLaenge + 4;
    for (const Wertzeile& e : eintraege)
        groesse += e.schluesselLaenge + e.wertLaenge + 3;
    std::string inhalt;
    inhalt.reserve(groesse);
    // Comments, ignored lines and blank lines are not kept; duplicate keys are all written, merged
    // sections once.
    for (const Sektion& s : sektionen) {
        inhalt += '[';
        inhalt += text(s.nameAnfang, s.nameLaenge);
        inhalt += "]\r\n";
        for (std::uint32_t e = s.erster; e != keiner; e = eintraege[e].naechster) {
            inhalt += schluesselVon(e);
            inhalt += '=';
            inhalt += text(eintraege[e].wertAnfang, eintraege[e].wertLaenge);
            inhalt += "\r\n";
        }
    }
    return inhalt;
}

void TIniDatei::speichere() const { schreibeInhalt(pfad, gibInhalt()); }

void TIniDatei::schreibeInhalt(const std::string& pfad, std::string_view inhalt) {
    // Both messages of schreibeDateiGanz become the one "kann nicht geschrieben werden" text.
    try {
        schreibeDateiGanz(pfad, inhalt);
    } catch (const EZantoFehler&) {
        // Whether the file could not be created or not be written: the INI file says one thing.
        throw EZantoFehler(
            formatiereMeldung("nach %s kann nicht geschrieben werden", pfadFuerMeldung(pfad)));
    }
}
