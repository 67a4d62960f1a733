#pragma once

#include "algorithms/mTLaufAutomat.h"
#include "cli/mAusgabeFormate.h"

#include <QJsonObject>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One run as the command-line tool shows it; texts of the model are Windows-1252.
QJsonObject laufAlsJson(const std::string& wort, const std::vector<std::string>& symbole,
                        const TLaufErgebnis& ergebnis);
// Wort, Ausgaben, Endzustand, akzeptiert, ohne Übergang (the first symbol whose state had no entry).
TTextZeile laufAlsZeile(const std::string& wort, const std::vector<std::string>& symbole,
                        const TLaufErgebnis& ergebnis);
TTextZeile gibLaufKopf();

// A word typed on the command line (or read from a list) in Windows-1252. Throws
// EKommandozeilenFehler when it has a character the code page lacks.
std::string wortAusArgument(const QString& wort);
// The words of a word list in Windows-1252, held in one piece: a list of millions of short
// words takes little more memory than its file.
class TWortliste {
public:
    std::size_t gibAnzahl() const { return enden.size(); }
    std::string_view gibWort(std::size_t i) const {
        const std::size_t anfang = i == 0 ? 0 : enden[i - 1];
        return std::string_view(woerter).substr(anfang, enden[i] - anfang);
    }

private:
    friend TWortliste leseWortliste(const std::string& datei);
    std::string woerter;
    std::vector<std::uint32_t> enden; // where each word ends in `woerter`
};

// The lines of a word list (UTF-8, or Windows-1252 when it is not valid UTF-8): one word per
// line, an empty line is the empty word, a line break at the end ends the last line only.
// Throws EKommandozeilenFehler naming the file when it cannot be read, is larger than
// maxLeseGroesse or holds a character that Windows-1252 lacks.
TWortliste leseWortliste(const std::string& datei);
