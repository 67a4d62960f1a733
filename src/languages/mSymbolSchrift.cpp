/*
 * Splits UTF-8 text into characters with their columns, tells which characters expressions treat
 * specially, and reads and writes symbols in their plain, \x and {name} forms, converting between
 * UTF-8 and Windows-1252 on the way. Every error goes through meldeSprachFehler, which puts the
 * place from ortsAngabe in front of the text and throws ESprachFehler.
 */
#include "languages/mSymbolSchrift.h"

#include "languages/mESprachFehler.h"
#include "languages/mZeichensatz.h"

#include <optional>

namespace {

// Below 0x20 and from 0x7F to 0x9F; tab and line breaks fall in here too, so among the blanks only
// the space can be part of a {name}.
bool istSteuerzeichen(char32_t z) { return z < 0x20 || (z >= 0x7F && z < 0xA0); }

// One character as part of a symbol (Windows-1252), or the reason it cannot be one.
char symbolZeichen(const TZeichenStelle& z, std::size_t zeile) {
    if (istSteuerzeichen(z.zeichen))
        meldeSprachFehler(zeile, z.spalte, "ein Steuerzeichen kann kein Symbol sein");
    // A symbol stores this byte, so one character is one char of the symbol.
    const std::optional<unsigned char> byte = alsWindows1252(z.zeichen);
    if (!byte)
        meldeSprachFehler(zeile, z.spalte,
                          zitiere(z.zeichen) + " gibt es in Windows-1252 nicht, es kann kein Symbol sein");
    return static_cast<char>(*byte);
}

} // namespace

std::vector<TZeichenStelle> zerlegeInZeichen(std::string_view text, std::size_t zeile) {
    std::vector<TZeichenStelle> zeichen;
    std::size_t stelle = 0;
    while (stelle < text.size()) {
        // The column is the number of characters read so far plus one, so a message names the
        // character position, not the byte offset.
        const std::optional<char32_t> z = leseUtf8Zeichen(text, stelle);
        if (!z)
            meldeSprachFehler(zeile, zeichen.size() + 1, "kein gültiger UTF-8-Text");
        zeichen.push_back({*z, zeichen.size() + 1});
    }
    return zeichen;
}

bool istLeerzeichen(char32_t zeichen) {
    return zeichen == U' ' || zeichen == U'\t' || zeichen == U'\r' || zeichen == U'\n';
}

bool istSonderzeichen(char32_t zeichen) {
    switch (zeichen) {
    case U'(':
    case U')':
    case U'|':
    case U'*':
    case U'+':
    case U'?':
    case U'\\':
    case U'{':
    case U'}':
    case U'ε':
    case U'∅':
        return true;
    default:
        return istLeerzeichen(zeichen);
    }
}

std::string ortsAngabe(std::size_t zeile, std::size_t spalte) {
    if (zeile != 0 && spalte != 0)
        return "Zeile " + std::to_string(zeile) + ", Spalte " + std::to_string(spalte) + ": ";
    if (zeile != 0)
        return "Zeile " + std::to_string(zeile) + ": ";
    return "Spalte " + std::to_string(spalte) + ": ";
}

void meldeSprachFehler(std::size_t zeile, std::size_t spalte, const std::string& text) {
    throw ESprachFehler(ortsAngabe(zeile, spalte) + text, zeile, spalte);
}

std::string zitiere(char32_t zeichen) { return "„" + alsUtf8(zeichen) + "“"; }

std::string zitiereSymbol(std::string_view symbol) { return "„" + windows1252NachUtf8(symbol) + "“"; }

// Expects stelle < zeichen.size(); the checks for a text that ends too early look at
// zeichen.size(), and `ende` only gives their messages a column. A plain character is not checked
// against istSonderzeichen here, so callers do that first.
std::string leseSymbol(const std::vector<TZeichenStelle>& zeichen, std::size_t& stelle, std::size_t ende,
                       std::size_t zeile) {
    const TZeichenStelle& erstes = zeichen[stelle];
    if (erstes.zeichen == U'\\') {
        if (stelle + 1 >= zeichen.size())
            meldeSprachFehler(zeile, ende, "nach „\\“ fehlt das Zeichen");
        // Example: \* at stelle 3 moves stelle to 5 and yields the symbol "*".
        stelle += 2;
        return std::string(1, symbolZeichen(zeichen[stelle - 1], zeile));
    }
    if (erstes.zeichen == U'{') {
        std::string name;
        ++stelle;
        while (true) {
            if (stelle >= zeichen.size())
                meldeSprachFehler(zeile, ende, "„}“ fehlt nach dem Symbol, das in Spalte " +
                                                   std::to_string(erstes.spalte) + " beginnt");
            const TZeichenStelle& z = zeichen[stelle];
            if (z.zeichen == U'}')
                break;
            // Inside braces a backslash only makes the next character literal: {a\}b} is the
            // symbol a}b.
            if (z.zeichen == U'\\') {
                if (stelle + 1 >= zeichen.size())
                    meldeSprachFehler(zeile, ende, "nach „\\“ fehlt das Zeichen");
                ++stelle;
            }
            name += symbolZeichen(zeichen[stelle], zeile);
            ++stelle;
        }
        if (name.empty())
            meldeSprachFehler(zeile, erstes.spalte, "zwischen „{“ und „}“ fehlt der Name des Symbols");
        ++stelle;
        return name;
    }
    ++stelle;
    return std::string(1, symbolZeichen(erstes, zeile));
}

std::string schreibeSymbol(std::string_view symbol, bool inGrammatik) {
    auto braucht = [&](char32_t z) {
        return istSonderzeichen(z) || istSteuerzeichen(z) || (inGrammatik && z >= U'A' && z <= U'Z');
    };
    if (symbol.size() == 1) {
        const char32_t z = ausWindows1252Byte(static_cast<unsigned char>(symbol.front()));
        std::string text = braucht(z) ? "\\" : "";
        text += alsUtf8(z);
        return text;
    }
    std::string text = "{";
    for (const char c : symbol) {
        const char32_t z = ausWindows1252Byte(static_cast<unsigned char>(c));
        if (z == U'}' || z == U'\\')
            text += '\\';
        text += alsUtf8(z);
    }
    return text + "}";
}
