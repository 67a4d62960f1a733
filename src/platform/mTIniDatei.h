#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An INI file held in memory: sections of keys with values, in file order.
//
// Bytes, not characters: files are Windows-1252. Either line ending (LF, CR LF, lone CR) is
// read, CR LF is written. A section header is '[', the name, ']' (the name ends at the first
// ']'); a key line is the key, '=' and the value, which is everything after the first '='.
// Blanks around section names, keys and values are trimmed, as profile files do; lines that
// begin with ';', lines without '=' and lines before the first section are ignored. A section
// that occurs twice under the same name is merged into its first occurrence. Look-ups find the
// exact name first, then one that differs only in ASCII letter case; writes use the exact name.
// Nothing reaches the disk before `speichere`, which replaces the file only once the whole new
// content is written.
class TIniDatei {
public:
    using Eintrag = std::pair<std::string, std::string>;

    // Reads the file when it exists; a missing or unreadable file gives an empty INI file. A file
    // larger than maxLeseGroesse is not read: throws EZantoFehler (meldungZuGross).
    explicit TIniDatei(std::string pfad);
    // An INI file with the given content, saved to `pfad` by `speichere`.
    static TIniDatei ausInhalt(std::string pfad, std::string_view inhalt);
    // The same, taking the bytes over without a copy.
    static TIniDatei ausBytes(std::string pfad, std::string&& inhalt);

    std::string leseString(const std::string& sektion, const std::string& schluessel,
                           const std::string& vorgabe) const;
    bool hatSektion(const std::string& sektion) const;
    // Section names in file order.
    std::vector<std::string> leseSektionen() const;
    // Key names of a section in file order (duplicates included).
    std::vector<std::string> leseSchluessel(const std::string& sektion) const;
    // The keys of a section with their values, in file order.
    std::vector<Eintrag> leseSektion(const std::string& sektion) const;

    // The sections by their number in file order, for walking a large file without copies; the
    // views stay valid until the file is changed or destroyed.
    using EintragsAnsicht = std::pair<std::string_view, std::string_view>;
    std::size_t gibSektionsAnzahl() const { return sektionen.size(); }
    // The number of the section found by name as the look-ups find it; empty when there is none.
    std::optional<std::size_t> gibSektionsNummer(const std::string& sektion) const;
    std::string_view gibSektionsName(std::size_t nummer) const { return sektionsName(std::uint32_t(nummer)); }
    // The entries of the section with this number replace the content of `ziel`.
    void leseSektion(std::size_t nummer, std::vector<EintragsAnsicht>& ziel) const;

    // Sets a value: an existing key (exact name) keeps its place, a new key goes to the end of
    // its section, a new section to the end of the file.
    void schreibeString(const std::string& sektion, const std::string& schluessel, const std::string& wert);
    // Forgets every section, so that the next `speichere` writes the file from scratch.
    void leere();

    // The file's bytes as `speichere` writes them.
    std::string gibInhalt() const;
    // Writes the file through a save file. Throws EZantoFehler
    // ("nach <pfad> kann nicht geschrieben werden") when it cannot be written; the previous
    // file then stays as it was.
    void speichere() const;
    // Writes bytes that already are a whole INI file (as gibInhalt gives them) the same way.
    static void schreibeInhalt(const std::string& pfad, std::string_view inhalt);

    const std::string& gibPfad() const { return pfad; }

private:
    // Names, keys and values are pieces of one byte store: the file's content as read, followed
    // by whatever is written later. A file of millions of tiny sections thus costs a few dozen
    // bytes per section, not a string and two hash maps each.
    struct Stueck {
        std::uint32_t anfang = 0;
        std::uint32_t laenge = 0;
    };
    static constexpr std::uint32_t keiner = 0xFFFFFFFFu;
    static constexpr std::size_t maxSpeicher = 0xFFFFFFFFu;
    struct Sektion {
        std::uint32_t nameAnfang;
        std::uint32_t nameLaenge;
        std::uint32_t anzahl;  // entries, duplicates included
        std::uint32_t erster;  // first entry, or `keiner`
        std::uint32_t letzter; // last entry, or `keiner`
    };
    struct Wertzeile {
        std::uint32_t schluesselAnfang;
        std::uint32_t wertAnfang;
        std::uint32_t schluesselLaenge;
        std::uint32_t wertLaenge;
        std::uint32_t naechster; // next entry of the same section, or `keiner`
        std::uint32_t sektion;
    };
    // An open-addressing index of positions: each slot holds a position and the hash of its name
    // with the ASCII letters in lower case. Every exact name is held once, at its first
    // occurrence; a look-up takes the exact name, else the first name that differs only in case.
    // Keys are looked up in their section's list while it is short; the index of keys is made
    // for the first look-up in a long section (a file of many small sections never needs it).
    struct Platz {
        std::uint32_t position = keiner;
        std::uint32_t streuwert = 0;
    };
    struct Index {
        std::vector<Platz> plaetze;
        std::size_t belegt = 0;
    };
    struct OhneDatei {};
    TIniDatei(std::string pfad, OhneDatei);

    std::string_view text(std::uint32_t anfang, std::uint32_t laenge) const {
        return std::string_view(speicher).substr(std::size_t(anfang), laenge);
    }
    std::string_view sektionsName(std::uint32_t s) const {
        return text(sektionen[s].nameAnfang, sektionen[s].nameLaenge);
    }
    std::string_view schluesselVon(std::uint32_t e) const {
        return text(eintraege[e].schluesselAnfang, eintraege[e].schluesselLaenge);
    }
    Stueck lege(std::string_view bytes);

    std::uint32_t findeSektion(std::string_view name) const;
    std::uint32_t sektionZumSchreiben(std::string_view name);
    std::uint32_t findeEintrag(std::uint32_t sektion, std::string_view schluessel) const;
    std::uint32_t findeEintragExakt(std::uint32_t sektion, std::string_view schluessel) const;
    void fuegeEintragEin(std::uint32_t sektion, std::string_view schluessel, std::string_view wert);
    // Puts an entry into the index of keys unless its section has that exact key already.
    void indiziereEintrag(std::uint32_t eintrag) const;
    // Makes the index of keys unless it is there.
    void baueEintragsIndex() const;
    static void wachse(Index& index);
    // Reads the content held in `speicher`.
    void lies();

    std::string pfad;
    std::string speicher;
    std::deque<Sektion> sektionen;
    std::deque<Wertzeile> eintraege;
    Index sektionsIndex;
    mutable Index eintragsIndex;
    mutable bool eintragsIndexDa = false;
};
