#pragma once

#include <string>
#include <utility>
#include <vector>

// An INI file held in memory: sections of keys with values, in file order.
//
// Bytes, not characters: files are Windows-1252. Either line ending is read, CR LF is written.
// Blanks around section names, keys and values are trimmed, as profile files do; lines that
// begin with ';' are comments. A section that occurs twice is merged into its first
// occurrence. Look-ups find the exact name first, then one that differs only in ASCII letter
// case. Nothing reaches the disk before `speichere`, which replaces the file only once the
// whole new content is written.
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

    const std::string& gibPfad() const { return pfad; }

private:
    struct Sektion {
        std::string name;
        std::vector<Eintrag> eintraege;
    };
    const Sektion* findeSektion(const std::string& name) const;
    void lies(std::string_view inhalt);

    std::string pfad;
    std::vector<Sektion> sektionen;
};
