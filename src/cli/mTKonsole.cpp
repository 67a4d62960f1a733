/*
 * Writes the tool's output and messages. Each write is flushed at once, so standard output and
 * standard error appear in the order they were made. A progress line is kept only on a terminal
 * and is erased before the next message.
 */
#include "cli/mTKonsole.h"

#include <unistd.h>

TKonsole::TKonsole(std::FILE* ausgabe, std::FILE* fehlerAusgabe)
    : ausgabe(ausgabe), fehlerAusgabe(fehlerAusgabe), terminal(isatty(fileno(fehlerAusgabe)) != 0) {}

void TKonsole::schreibe(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), ausgabe);
    std::fflush(ausgabe);
}

void TKonsole::melde(std::string_view text) {
    beendeFortschritt();
    std::string zeile = "zanto-cli: ";
    zeile += text;
    zeile += '\n';
    std::fwrite(zeile.data(), 1, zeile.size(), fehlerAusgabe);
    std::fflush(fehlerAusgabe);
}

void TKonsole::zeigeFortschritt(std::string_view text) {
    if (!terminal)
        return;
    // Returning to the line's start and clearing it means a shorter text leaves no remains of the
    // previous one.
    std::string zeile = "\r\x1b[K";
    zeile += text;
    std::fwrite(zeile.data(), 1, zeile.size(), fehlerAusgabe);
    std::fflush(fehlerAusgabe);
    fortschrittSichtbar = true;
}

void TKonsole::beendeFortschritt() {
    if (!fortschrittSichtbar)
        return;
    std::fputs("\r\x1b[K", fehlerAusgabe);
    std::fflush(fehlerAusgabe);
    fortschrittSichtbar = false;
}
