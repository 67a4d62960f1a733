#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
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

    // Reads the file when it exists; a missing or unreadable file gives an empty INI file.
    explicit TIniDatei(std::string pfad);
    // An INI file with the given content, saved to `pfad` by `speichere`.
    static TIniDatei ausInhalt(std::string pfad, std::string_view inhalt);

    std::string leseString(const std::string& sektion, const std::string& schluessel,
                           const std::string& vorgabe) const;
    bool hatSektion(const std::string& sektion) const;
    // Section names in file order.
    std::vector<std::string> leseSektionen() const;
    // Key names of a section in file order (duplicates included).
    std::vector<std::string> leseSchluessel(const std::string& sektion) const;
    // The keys of a section with their values, in file order.
    std::vector<Eintrag> leseSektion(const std::string& sektion) const;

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
    // Names to the position of their first occurrence: once exactly as written, once with the
    // ASCII letters in lower case. They keep look-ups and writes of large files linear.
    using Verzeichnis = std::unordered_map<std::string, std::size_t>;
    struct Sektion {
        std::string name;
        std::vector<Eintrag> eintraege;
        Verzeichnis exakt;
        Verzeichnis klein;
    };
    struct OhneDatei {};
    TIniDatei(std::string pfad, OhneDatei);

    const Sektion* findeSektion(const std::string& name) const;
    Sektion& sektionZumSchreiben(const std::string& name);
    static const Eintrag* findeEintrag(const Sektion& sektion, const std::string& schluessel);
    static void fuegeEintragEin(Sektion& sektion, std::string schluessel, std::string wert);
    void lies(std::string_view inhalt);

    std::string pfad;
    std::vector<Sektion> sektionen;
    Verzeichnis sektionenExakt;
    Verzeichnis sektionenKlein;
};
