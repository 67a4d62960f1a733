#pragma once

#include "platform/mTMeldungen.h"

#include <string>

// Messages that nobody reads, for runs without a person in front of them (benchmarks, fuzz
// targets): shows nothing and answers every question with Nein, three choices with Abbrechen.
class TStilleMeldungen : public TMeldungen {
public:
    void warnung(const std::string&) override {}
    void hinweis(const std::string&) override {}
    Antwort frageJaNein(const std::string&) override { return Antwort::Nein; }
    Antwort frageJaNeinAbbrechen(const std::string&) override { return Antwort::Abbrechen; }
    void fehler(const std::string&) override {}
};
