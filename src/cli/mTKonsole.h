#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Standard output and standard error of the command-line tool. Texts are UTF-8.
class TKonsole {
public:
    TKonsole(std::FILE* ausgabe, std::FILE* fehlerAusgabe);

    // Writes to standard output as it stands.
    void schreibe(std::string_view text);
    // One line on standard error, after the program's name.
    void melde(std::string_view text);
    // A line on standard error that the next one overwrites; only on a terminal.
    void zeigeFortschritt(std::string_view text);
    // Clears a progress line, if one is shown.
    void beendeFortschritt();
    bool fehlerAusgabeIstTerminal() const { return terminal; }

private:
    std::FILE* ausgabe;
    std::FILE* fehlerAusgabe;
    bool terminal;
    bool fortschrittSichtbar = false;
};
