#pragma once

#include <QString>

#include <string>
#include <string_view>

// Texts of the model are Windows-1252 bytes in std::string. File paths are std::string in the
// platform's file-name encoding (UTF-8). These helpers convert at the edges.

// Windows-1252 bytes -> QString (the bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to the same
// control characters, so every byte survives a round trip).
QString ausWindows1252(std::string_view text);
// QString -> Windows-1252 bytes; a character the code page lacks becomes '?'.
std::string nachWindows1252(const QString& text);
// A UTF-8 text (such as a literal in this source code) -> Windows-1252.
std::string w1252(std::string_view utf8);
// Windows-1252 -> UTF-8.
std::string nachUtf8(std::string_view text);

// A value as a message quotes it: at most 60 characters, longer ones cut there and followed by
// "…" (Windows-1252), so that a huge value in a file cannot make a huge message box.
std::string fuerMeldung(std::string_view wert);

// Decimal text -> signed 32-bit integer: optional sign and digits, nothing else.
// Throws EZantoFehler("'<text>' ist kein gültiger Integerwert") otherwise, the text cut as
// fuerMeldung cuts it.
int strZuInt(const std::string& text);
// Signed integer -> decimal text.
std::string intZuStr(long long wert);

// --- paths (UTF-8); both '/' and '\' count as separators ----------------------------------
// Everything up to and including the last separator; empty when there is none.
std::string gibVerzeichnis(const std::string& pfad);
// Everything after the last separator.
std::string gibDateiname(const std::string& pfad);
QString pfadZuQString(const std::string& pfad);
std::string qStringZuPfad(const QString& pfad);
bool dateiExistiert(const std::string& pfad);
// A path as it may appear in a message (Windows-1252).
std::string pfadFuerMeldung(const std::string& pfad);
