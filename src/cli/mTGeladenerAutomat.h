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
    // `datei` is the path as typed (UTF-8), or "regex:EXPR" or "grammar:FILE" for the NEA of
    // the construction (see mSprachArgumente). `meldungen` must outlive the object.
    TGeladenerAutomat(const std::string& datei, TMeldungen* meldungen);

    // Reads the file. Throws EKommandozeilenFehler naming the file when it is missing, cannot
    // be read or is not an automaton file (an expression or grammar: naming its column or line
    // and what is wrong); EZantoFehler passes on as EKommandozeilenFehler too.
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
    // The automaton in an engine, for the writers (an expression's or grammar's is laid out then).
    TDateiAutomat& gibDateiAutomat();

private:
    // Hands every message on and keeps the last warning: the reason a JFLAP file is refused.
    // While the file is read, a message that does not name it gets its name in front.
    class TWarnungMerker : public TMeldungen {
    public:
        TWarnungMerker(TMeldungen* weiter, const std::string& datei);
        void warnung(const std::string& text) override {
            letzteWarnung = text;
            weiter->warnung(mitDatei(text));
        }
        void hinweis(const std::string& text) override { weiter->hinweis(mitDatei(text)); }
        Antwort frageJaNein(const std::string& text) override { return weiter->frageJaNein(mitDatei(text)); }
        Antwort frageJaNeinAbbrechen(const std::string& text) override {
            return weiter->frageJaNeinAbbrechen(mitDatei(text));
        }
        void fehler(const std::string& text) override { weiter->fehler(mitDatei(text)); }
        std::string letzteWarnung;
        bool liest = false;

    private:
        std::string mitDatei(const std::string& text) const;
        TMeldungen* weiter;
        // The file's name as messages show it (Windows-1252).
        std::string name;
    };

    std::string datei;
    TWarnungMerker merker;
    TDateiAutomat dateiAutomat;
    TAutomatenTabelle tabelle;
    // Made from an expression or a grammar, and not yet handed to the engine.
    bool engineFehlt = false;
};
