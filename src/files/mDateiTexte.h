#pragma once

#include <string>

// What an .ea file can carry. State names and label inputs become INI keys and section names,
// outputs become values; a text that would change the meaning of its line is refused where
// the user types it. Each check returns the empty text when the text can be stored, else the
// German warning to show (Windows-1252).
std::string pruefeZustandsname(const std::string& name);
std::string pruefeEingabe(const std::string& eingabe);
std::string pruefeAusgabe(const std::string& ausgabe);
