#pragma once

#include <stdexcept>
#include <string>

// A failure that ends the command-line tool with exit code 2: a usage error or a file that
// cannot be read. The message is German, in UTF-8, and names what went wrong.
class EKommandozeilenFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
