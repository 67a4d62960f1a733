#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Characters between the two encodings of the languages: expressions, grammars and the messages
// about them are UTF-8 text (they hold ε, ∅ and →, which Windows-1252 lacks); the symbols and
// state names they make are Windows-1252 bytes, as everywhere in the tables.

// Decodes the character at `stelle` of a UTF-8 text and moves `stelle` behind it; nothing (and
// `stelle` unchanged) when the bytes there are not a valid UTF-8 character (overlong forms,
// surrogates and code points above U+10FFFF count as invalid).
std::optional<char32_t> leseUtf8Zeichen(std::string_view text, std::size_t& stelle);
// Whether the whole text is valid UTF-8.
bool istGueltigesUtf8(std::string_view text);
// A code point as UTF-8 bytes.
std::string alsUtf8(char32_t zeichen);
// The Windows-1252 byte of a character; nothing when the code page lacks it. The five bytes
// that code page leaves free (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters
// of the same number, as Qt and the rest of the program read them.
std::optional<unsigned char> alsWindows1252(char32_t zeichen);
// The character of a Windows-1252 byte.
char32_t ausWindows1252Byte(unsigned char byte);
// Windows-1252 bytes -> UTF-8.
std::string windows1252NachUtf8(std::string_view text);
