#pragma once

#include "platform/mTMeldungen.h"

class TKonsole;

// The message boxes of the engine as lines on standard error, in German and UTF-8. Nobody is
// there to answer a question: it is answered Nein (or Abbrechen where offered).
class TMeldungenKonsole : public TMeldungen {
public:
    explicit TMeldungenKonsole(TKonsole* konsole);

    void warnung(const std::string& text) override;
    void hinweis(const std::string& text) override;
    Antwort frageJaNein(const std::string& text) override;
    Antwort frageJaNeinAbbrechen(const std::string& text) override;
    void fehler(const std::string& text) override;

private:
    void melde(const char* titel, const std::string& text);
    TKonsole* konsole;
};
