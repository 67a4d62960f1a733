/*
 * Writes an expression tree back as text, recursively: schreibe emits each kind of node, and
 * schreibeTeil puts a child in parentheses only when it binds more loosely than its position
 * needs. The positions are 0 in an alternation, 1 in a concatenation and 2 under a postfix
 * operator, matching the precedence leseAusdruck uses.
 */
#include "languages/mAusdruckSchrift.h"

#include "languages/mSymbolSchrift.h"

namespace {

using Art = TAusdruck::Art;

// How tightly a part binds: 0 alternation, 1 concatenation, 2 a postfix operator, 3 a leaf.
int bindung(const TAusdruck& a) {
    switch (a.art) {
    case Art::Alternative:
        return 0;
    case Art::Verkettung:
        return 1;
    case Art::Stern:
    case Art::Plus:
    case Art::Option:
        return 2;
    default:
        return 3;
    }
}

void schreibe(const TAusdruck& a, std::string& text);

// A part that must bind at least as tightly as `mindestens`, in parentheses when it does not.
void schreibeTeil(const TAusdruck& a, int mindestens, std::string& text) {
    // An alternation (0) inside a concatenation (minimum 1) gives "(a|b)c", and a concatenation
    // (1) under a star (minimum 2) gives "(ab)*".
    const bool klammern = bindung(a) < mindestens;
    if (klammern)
        text += '(';
    schreibe(a, text);
    if (klammern)
        text += ')';
}

void schreibe(const TAusdruck& a, std::string& text) {
    switch (a.art) {
    case Art::LeereSprache:
        text += "∅";
        return;
    case Art::LeeresWort:
        text += "ε";
        return;
    case Art::Symbol:
        text += schreibeSymbol(a.symbol);
        return;
    case Art::Verkettung:
        for (const TAusdruck& t : a.teile)
            schreibeTeil(t, 1, text);
        return;
    case Art::Alternative:
        for (std::size_t i = 0; i < a.teile.size(); ++i) {
            if (i > 0)
                text += '|';
            // Minimum 0 never adds parentheses, so a nested alternation is written flat: a|(b|c)
            // becomes "a|b|c", which denotes the same language.
            schreibeTeil(a.teile[i], 0, text);
        }
        return;
    case Art::Stern:
    case Art::Plus:
    case Art::Option:
        // A postfix child binds at 2, which is enough, so a star on a star is written "a**"; the
        // reader accepts stacked operators.
        schreibeTeil(a.teile.front(), 2, text);
        text += a.art == Art::Stern ? '*' : a.art == Art::Plus ? '+' : '?';
        return;
    }
}

} // namespace

std::string schreibeAusdruck(const TAusdruck& ausdruck) {
    std::string text;
    schreibe(ausdruck, text);
    return text;
}
