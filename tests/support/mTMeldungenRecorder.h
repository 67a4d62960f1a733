#pragma once

#include "platform/mTMeldungen.h"

#include <deque>
#include <string>
#include <vector>

// Records every message box the code under test shows, and answers questions from a script.
class TMeldungenRecorder : public TMeldungen {
public:
    enum class Art { Warnung, Hinweis, FrageJaNein, FrageJaNeinAbbrechen, Fehler };
    struct Meldung {
        Art art;
        std::string text;  // Windows-1252, as shown

        // The text in UTF-8, for comparing with literals of the test source.
        std::string utf8() const;
    };

    void warnung(const std::string& text) override;
    void hinweis(const std::string& text) override;
    Antwort frageJaNein(const std::string& text) override;
    Antwort frageJaNeinAbbrechen(const std::string& text) override;
    void fehler(const std::string& text) override;

    // The answers to the next questions, in order. Without a scripted answer a question fails
    // the running test and is answered Abbrechen (Nein for a yes/no question).
    void antworte(Antwort antwort) { antworten.push_back(antwort); }

    std::vector<Meldung> meldungen;
    // The last message's text in UTF-8; empty when none was shown.
    std::string letzte() const;
    void leere() { meldungen.clear(); }

private:
    Antwort naechsteAntwort(Antwort sonst);
    std::deque<Antwort> antworten;
};
