#pragma once

#include <string>

// Modal message boxes, as the engine and the windows use them. Texts are Windows-1252.
// The widgets implement this with QMessageBox; tests use a recorder with scripted answers.
class TMeldungen {
public:
    enum class Antwort { Ja, Nein, Abbrechen };

    virtual ~TMeldungen() = default;

    // Title "Warnung", warning icon, OK.
    virtual void warnung(const std::string& text) = 0;
    // Title "Information", information icon, OK.
    virtual void hinweis(const std::string& text) = 0;
    // Title "Warnung", warning icon, Ja and Nein; Ja is the default button.
    virtual Antwort frageJaNein(const std::string& text) = 0;
    // The same with the given default button (Ja or Nein), the one Enter answers.
    virtual Antwort frageJaNeinMitVorgabe(const std::string& text, Antwort vorgabe) {
        (void)vorgabe;
        return frageJaNein(text);
    }
    // Title "Warnung", warning icon, Ja, Nein and Abbrechen.
    virtual Antwort frageJaNeinAbbrechen(const std::string& text) = 0;
    // Title "Fehler", stop icon, OK.
    virtual void fehler(const std::string& text) = 0;
};
