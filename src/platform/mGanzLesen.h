#pragma once

#include <cstdint>
#include <string>

// Every file the program reads is read whole into memory, so the size of what is read is
// bounded: a file larger than this is refused before any byte of it is read.
constexpr std::int64_t maxLeseGroesse = std::int64_t(64) * 1024 * 1024;

// The German message (Windows-1252) for a file of `groesse` bytes that is too large to be read,
// naming the file and its size.
std::string meldungZuGross(const std::string& pfad, std::int64_t groesse);

// The whole content of a file, read straight into the returned bytes. Throws EZantoFehler with
// meldungZuGross when the file is larger than maxLeseGroesse, and "Datei <pfad> kann nicht
// gelesen werden" when it cannot be opened or read.
std::string leseDateiGanz(const std::string& pfad);
