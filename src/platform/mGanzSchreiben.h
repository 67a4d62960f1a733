#pragma once

#include <functional>
#include <string>
#include <string_view>

class QIODevice;

// Every file the program writes goes through these: the new content goes to a save file next to
// the target, is flushed and checked, and replaces the target only when all of it was written.
// On any failure the save file is dropped and the target keeps its old bytes. Throws
// EZantoFehler: "Datei <pfad> kann nicht erstellt werden" when the save file cannot be opened,
// "nach <pfad> kann nicht geschrieben werden" when writing or replacing fails.

void schreibeDateiGanz(const std::string& pfad, std::string_view inhalt);
// `schreibe` writes the content into the device it is given and returns false when it fails.
void schreibeDateiGanz(const std::string& pfad, const std::function<bool(QIODevice&)>& schreibe);
