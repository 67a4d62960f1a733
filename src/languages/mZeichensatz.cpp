/*
 * Converts between UTF-8 code points and Windows-1252 bytes: leseUtf8Zeichen decodes one character
 * at a time and istGueltigesUtf8 checks a whole text with it, while alsUtf8 encodes. The
 * Windows-1252 pair maps through one table for the bytes 0x80 to 0x9F, and every other byte stands
 * for the code point of the same value.
 */
#include "languages/mZeichensatz.h"

namespace {

// The characters of 0x80 to 0x9F; the unassigned bytes keep their control characters.
constexpr char32_t obereSteuerzeichen[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

std::optional<char32_t> leseUtf8Zeichen(std::string_view text, std::size_t& stelle) {
    if (stelle >= text.size())
        return std::nullopt;
    const auto b0 = static_cast<unsigned char>(text[stelle]);
    std::size_t laenge = 0;
    char32_t zeichen = 0;
    // kleinstes is the least code point the chosen length may carry, and a smaller one is an
    // overlong form: C0 80 decodes to 0, below 0x80, and is refused.
    char32_t kleinstes = 0;
    if (b0 < 0x80) {
        ++stelle;
        return char32_t(b0);
    }
    if ((b0 & 0xE0) == 0xC0) {
        laenge = 2;
        zeichen = b0 & 0x1F;
        kleinstes = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        laenge = 3;
        zeichen = b0 & 0x0F;
        kleinstes = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        laenge = 4;
        zeichen = b0 & 0x07;
        kleinstes = 0x10000;
    } else {
        return std::nullopt;
    }
    // Cannot underflow, as stelle < size holds here; a character cut off at the text's end yields
    // nothing.
    if (text.size() - stelle < laenge)
        return std::nullopt;
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto b = static_cast<unsigned char>(text[stelle + i]);
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        zeichen = (zeichen << 6) | (b & 0x3F);
    }
    if (zeichen < kleinstes || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF))
        return std::nullopt;
    stelle += laenge;
    return zeichen;
}

bool istGueltigesUtf8(std::string_view text) {
    std::size_t stelle = 0;
    // Stops at the first invalid character; the empty text counts as valid.
    while (stelle < text.size())
        if (!leseUtf8Zeichen(text, stelle))
            return false;
    return true;
}

std::string alsUtf8(char32_t zeichen) {
    std::string text;
    // The number of bytes follows the code point's size: 0xE9 gives 0xC0|3 = C3 and 0x80|0x29 =
    // A9.
    if (zeichen < 0x80) {
        text += char(zeichen);
    } else if (zeichen < 0x800) {
        text += char(0xC0 | (zeichen >> 6));
        text += char(0x80 | (zeichen & 0x3F));
    } else if (zeichen < 0x10000) {
        text += char(0xE0 | (zeichen >> 12));
        text += char(0x80 | ((zeichen >> 6) & 0x3F));
        text += char(0x80 | (zeichen & 0x3F));
    } else {
        text += char(0xF0 | (zeichen >> 18));
        text += char(0x80 | ((zeichen >> 12) & 0x3F));
        text += char(0x80 | ((zeichen >> 6) & 0x3F));
        text += char(0x80 | (zeichen & 0x3F));
    }
    return text;
}

std::optional<unsigned char> alsWindows1252(char32_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return static_cast<unsigned char>(zeichen);
    // The bytes 0x80 to 0x9F are found by a linear search of the table, whose index i is the byte
    // minus 0x80; any code point the table lacks, in that range or above 0xFF, gets nothing.
    for (unsigned i = 0; i < 32; ++i)
        if (obereSteuerzeichen[i] == zeichen)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

char32_t ausWindows1252Byte(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return obereSteuerzeichen[byte - 0x80];
    return byte;
}

std::string windows1252NachUtf8(std::string_view text) {
    std::string ergebnis;
    // Each byte yields at least one output byte, so the input size is a lower bound for the
    // reservation.
    ergebnis.reserve(text.size());
    for (const char c : text)
        ergebnis += alsUtf8(ausWindows1252Byte(static_cast<unsigned char>(c)));
    return ergebnis;
}
