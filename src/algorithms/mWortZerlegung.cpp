/*
 * Cuts an input word into symbols. It either splits at a blank and then skips the characters of
 * code 32 or less after it, or takes each visible byte alone. gibStandardZerlegung picks
 * per-character cutting only when every input is one character.
 */
#include "algorithms/mWortZerlegung.h"

std::vector<std::string> zerlegeWort(const std::string& wort) {
    std::vector<std::string> symbole;
    std::size_t anfang = 0;
    while (anfang < wort.size()) {
        const std::size_t blank = wort.find(' ', anfang);
        if (blank == std::string::npos) {
            symbole.push_back(wort.substr(anfang));
            break;
        }
        symbole.push_back(wort.substr(anfang, blank - anfang));
        anfang = blank + 1;
        // For example, "a  b" yields ["a", "b"]. A trailing blank, as in "a ", adds no empty
        // symbol, because the loop ends at the word's end.
        while (anfang < wort.size() && static_cast<unsigned char>(wort[anfang]) < 33)
            ++anfang;
    }
    return symbole;
}

std::vector<std::string> zerlegeZeichenweise(const std::string& wort) {
    std::vector<std::string> symbole;
    symbole.reserve(wort.size());
    for (const char zeichen : wort)
        if (static_cast<unsigned char>(zeichen) > 32)
            symbole.emplace_back(1, zeichen);
    return symbole;
}

std::vector<std::string> zerlegeWort(const std::string& wort, TZerlegung art) {
    return art == TZerlegung::Zeichen ? zerlegeZeichenweise(wort) : zerlegeWort(wort);
}

TZerlegung gibStandardZerlegung(const std::vector<std::string>& alphabet) {
    // An empty alphabet gives no evidence of single characters, so it falls back to blanks.
    if (alphabet.empty())
        return TZerlegung::Leerzeichen;
    for (const std::string& eingabe : alphabet)
        if (eingabe.size() != 1)
            return TZerlegung::Leerzeichen;
    return TZerlegung::Zeichen;
}
