#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// What an .ea file can carry. State names and label inputs become INI keys and section names,
// outputs become values; a text that would change the meaning of its line, or lose characters
// on the way back, is refused where the user types it. Each check returns the empty text when
// the text can be stored, else the German warning to show (Windows-1252).
//
// The INI component reads a file line by line (CR and LF both end a line), trims blanks
// (space, tab, vertical tab, form feed) around section names, keys and values, ends a section
// name at the first ']', splits a key line at the first '=' and skips lines that begin with
// ';'. Hence:
//   state name: not empty (the start state would be lost); no CR or LF; no '=' (it ends the key
//               "0,name"); no ']' (it ends a connection's section name); no 'º' (it separates
//               source and target in that section name); no blank at either end.
//   input:      no CR or LF; no '='; not beginning with ';' (a comment) or '[' (a section
//               header once a ']' follows on the line); no blank at either end. The empty
//               input can be stored; the connection dialog treats it as cancelled.
//   output:     no CR or LF; no blank at either end. '=', ';', '[' and ']' are fine.
//   every text: at most maxTextLaenge bytes (one byte per character in Windows-1252); longer
//               ones have no use and would make drawing and loading slow.
constexpr std::size_t maxTextLaenge = 10000;

std::string pruefeZustandsname(const std::string& name);
std::string pruefeEingabe(const std::string& eingabe);
std::string pruefeAusgabe(const std::string& ausgabe);

namespace dateiTexte {

// The bytes the checks look for, as bits of one kind per byte, so that a text is looked at once
// however many kinds of byte it must not hold (saving checks every text of a document).
enum : std::uint8_t {
    zeilenumbruch = 1, // CR, LF
    gleich = 2,        // '='
    klammerZu = 4,     // ']'
    trennzeichen = 8,  // 'º', the separator of a connection's section name
    randLeer = 16,     // the blanks the INI component trims: space, tab, vertical tab, form feed
};

inline constexpr std::array<std::uint8_t, 256> arten = [] {
    std::array<std::uint8_t, 256> a{};
    a['\r'] = a['\n'] = zeilenumbruch;
    a['='] = gleich;
    a[']'] = klammerZu;
    a[0xBA] = trennzeichen;
    a[' '] = a['\t'] = a['\v'] = a['\f'] = randLeer;
    return a;
}();

inline std::uint8_t art(char c) {
    return arten[static_cast<unsigned char>(c)];
}

// The kinds of every byte of the text, joined.
inline std::uint8_t artenIn(const std::string& text) {
    std::uint8_t alle = 0;
    for (const char c : text)
        alle |= art(c);
    return alle;
}

inline bool hatRandLeerzeichen(const std::string& text) {
    return !text.empty() && ((art(text.front()) | art(text.back())) & randLeer) != 0;
}

// What is wrong with a text, in the order the checks report it; `keiner` when it can be stored.
enum class Fehler { keiner, leer, zuLang, zeilenumbruch, zeichen, anfang, rand };

inline Fehler fehlerImNamen(const std::string& name) {
    if (name.empty())
        return Fehler::leer;
    if (name.size() > maxTextLaenge)
        return Fehler::zuLang;
    const std::uint8_t enthalten = artenIn(name);
    if (enthalten & zeilenumbruch)
        return Fehler::zeilenumbruch;
    if (enthalten & (gleich | klammerZu | trennzeichen))
        return Fehler::zeichen;
    if (hatRandLeerzeichen(name))
        return Fehler::rand;
    return Fehler::keiner;
}

inline Fehler fehlerInEingabe(const std::string& eingabe) {
    if (eingabe.size() > maxTextLaenge)
        return Fehler::zuLang;
    const std::uint8_t enthalten = artenIn(eingabe);
    if (enthalten & zeilenumbruch)
        return Fehler::zeilenumbruch;
    if (enthalten & gleich)
        return Fehler::zeichen;
    if (!eingabe.empty() && (eingabe.front() == ';' || eingabe.front() == '['))
        return Fehler::anfang;
    if (hatRandLeerzeichen(eingabe))
        return Fehler::rand;
    return Fehler::keiner;
}

inline Fehler fehlerInAusgabe(const std::string& ausgabe) {
    if (ausgabe.size() > maxTextLaenge)
        return Fehler::zuLang;
    if (artenIn(ausgabe) & zeilenumbruch)
        return Fehler::zeilenumbruch;
    if (hatRandLeerzeichen(ausgabe))
        return Fehler::rand;
    return Fehler::keiner;
}

} // namespace dateiTexte

// The same checks without the warning, for looking at a whole document at once.
inline bool istZustandsnameSpeicherbar(const std::string& name) {
    return dateiTexte::fehlerImNamen(name) == dateiTexte::Fehler::keiner;
}
inline bool istEingabeSpeicherbar(const std::string& eingabe) {
    return dateiTexte::fehlerInEingabe(eingabe) == dateiTexte::Fehler::keiner;
}
inline bool istAusgabeSpeicherbar(const std::string& ausgabe) {
    return dateiTexte::fehlerInAusgabe(ausgabe) == dateiTexte::Fehler::keiner;
}
