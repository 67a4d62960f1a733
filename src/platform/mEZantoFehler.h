#pragma once

#include <stdexcept>
#include <string>

// An error the program does not handle itself: a file that cannot be written, a number that
// does not convert. The message is German, in Windows-1252, and is shown in an error box.
class EZantoFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message pattern with its one "%s" replaced by `wert`.
std::string formatiereMeldung(const std::string& muster, const std::string& wert);
