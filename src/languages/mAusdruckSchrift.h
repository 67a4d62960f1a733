#pragma once

#include "languages/mTAusdruck.h"

#include <string>

// An expression written in the syntax `leseAusdruck` reads (UTF-8): no blanks, parentheses only
// where the precedence needs them, ε and ∅ as themselves. Reading the text again gives an
// expression of the same language.
std::string schreibeAusdruck(const TAusdruck& ausdruck);
