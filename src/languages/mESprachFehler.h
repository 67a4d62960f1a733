#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

// A text that is not a well-formed expression or grammar, or a result that would grow beyond
// its limits. The message is German UTF-8 and begins with the place at fault ("Spalte 7: ...",
// "Zeile 3: ...", "Zeile 3, Spalte 5: ..."); `zeile` and `spalte` count from 1, 0 where the
// message names none.
class ESprachFehler : public std::runtime_error {
public:
    ESprachFehler(const std::string& meldung, std::size_t zeile, std::size_t spalte)
        : std::runtime_error(meldung), zeile(zeile), spalte(spalte) {}

    std::size_t gibZeile() const { return zeile; }
    std::size_t gibSpalte() const { return spalte; }

private:
    std::size_t zeile;
    std::size_t spalte;
};
