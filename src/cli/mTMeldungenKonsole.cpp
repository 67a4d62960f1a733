/*
 * Turns the engine's message boxes into single lines on standard error, each after a German title.
 * Questions are printed as warnings and answered at once, without waiting for anyone.
 */
#include "cli/mTMeldungenKonsole.h"

#include "cli/mTKonsole.h"
#include "platform/mTextHilfen.h"

TMeldungenKonsole::TMeldungenKonsole(TKonsole* konsole) : konsole(konsole) {}

void TMeldungenKonsole::melde(const char* titel, const std::string& text) {
    // A box shows CR LF as a line break; on a terminal the lines go on after a blank.
    std::string zeile;
    // The text is made UTF-8 first. Example: "Zeile 1\r\nZeile 2" becomes "Zeile 1 Zeile 2".
    for (const char c : nachUtf8(text)) {
        if (c == '\r')
            continue;
        zeile += c == '\n' ? ' ' : c;
    }
    konsole->melde(std::string(titel) + ": " + zeile);
}

void TMeldungenKonsole::warnung(const std::string& text) {
    melde("Warnung", text);
}

void TMeldungenKonsole::hinweis(const std::string& text) {
    melde("Information", text);
}

TMeldungen::Antwort TMeldungenKonsole::frageJaNein(const std::string& text) {
    melde("Warnung", text);
    return Antwort::Nein;
}

TMeldungen::Antwort TMeldungenKonsole::frageJaNeinAbbrechen(const std::string& text) {
    melde("Warnung", text);
    return Antwort::Abbrechen;
}

void TMeldungenKonsole::fehler(const std::string& text) {
    melde("Fehler", text);
}
