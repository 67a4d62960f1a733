#pragma once

#include "algorithms/mTAutomatenTabelle.h"
#include "files/mTDateiAutomat.h"
#include "platform/mTMeldungen.h"

#include <string>

class TKonsole;
class TMeldungen;

// An automaton file read for the command-line tool, as a table. Every message the window would
// show goes to standard error.
class TGeladenerAutomat {
public:
    // `datei` is the path as typed (UTF-8). `meldungen` must outlive the object.
    TGeladenerAutomat(const std::string& datei, TMeldungen* meldungen);

    // Reads the file. Throws EKommandozeilenFehler naming the file when it is missing, cannot
    // be read or is not an automaton file; EZantoFehler passes on as EKommandozeilenFehler too.
    void lade();
    // The German reason why the file cannot be used; empty when it was read. Like `lade`, but
    // for the caller who goes on with other files.
    std::string versucheZuLaden();
    // Throws EKommandozeilenFehler with the window's refusal when it cannot run.
    void pruefeLauffaehig() const;
    // The reason it cannot run (German, UTF-8); empty when it can.
    std::string gibLaufHindernis() const;

    const TAutomatenTabelle& gibTabelle() const { return tabelle; }
    const std::string& gibDatei() const { return datei; }
    TDateiAutomat& gibDateiAutomat() { return dateiAutomat; }

private:
    // Hands every message on and keeps the last warning: the reason a JFLAP file is refused.
    class TWarnungMerker : public TMeldungen {
    public:
        explicit TWarnungMerker(TMeldungen* weiter) : weiter(weiter) {}
        void warnung(const std::string& text) override {
            letzteWarnung = text;
            weiter->warnung(text);
        }
        void hinweis(const std::string& text) override { weiter->hinweis(text); }
        Antwort frageJaNein(const std::string& text) override { return weiter->frageJaNein(text); }
        Antwort frageJaNeinAbbrechen(const std::string& text) override { return weiter->frageJaNeinAbbrechen(text); }
        void fehler(const std::string& text) override { weiter->fehler(text); }
        std::string letzteWarnung;

    private:
        TMeldungen* weiter;
    };

    std::string datei;
    TWarnungMerker merker;
    TDateiAutomat dateiAutomat;
    TAutomatenTabelle tabelle;
};
