#include "platform/mDateiTexte.h"

#include "platform/mTextHilfen.h"

namespace {

// The characters the INI component trims around names, keys and values.
bool istRandLeerzeichen(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool hatRandLeerzeichen(const std::string& text) {
    return !text.empty() && (istRandLeerzeichen(text.front()) || istRandLeerzeichen(text.back()));
}

bool hatZeilenumbruch(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

} // namespace

std::string pruefeZustandsname(const std::string& name) {
    if (name.empty())
        return w1252("Der Name eines Zustands darf nicht leer sein.");
    if (name.size() > maxTextLaenge)
        return w1252("Der Name darf nicht länger als 10000 Zeichen sein.");
    if (hatZeilenumbruch(name))
        return w1252("Der Name darf keinen Zeilenumbruch enthalten.");
    // '\xBA' is the separator "º" between source and target in a connection's section name.
    if (name.find_first_of("=]\xBA") != std::string::npos)
        return w1252("Der Name darf die Zeichen =, ] und º nicht enthalten.");
    if (hatRandLeerzeichen(name))
        return w1252("Der Name darf nicht mit einem Leer- oder Tabulatorzeichen beginnen oder enden.");
    return {};
}

std::string pruefeEingabe(const std::string& eingabe) {
    if (eingabe.size() > maxTextLaenge)
        return w1252("Die Eingabe darf nicht länger als 10000 Zeichen sein.");
    if (hatZeilenumbruch(eingabe))
        return w1252("Die Eingabe darf keinen Zeilenumbruch enthalten.");
    if (eingabe.find('=') != std::string::npos)
        return w1252("Die Eingabe darf das Zeichen = nicht enthalten.");
    if (!eingabe.empty() && (eingabe.front() == ';' || eingabe.front() == '['))
        return w1252("Die Eingabe darf nicht mit ; oder [ beginnen.");
    if (hatRandLeerzeichen(eingabe))
        return w1252("Die Eingabe darf nicht mit einem Leer- oder Tabulatorzeichen beginnen oder enden.");
    return {};
}

std::string pruefeAusgabe(const std::string& ausgabe) {
    if (ausgabe.size() > maxTextLaenge)
        return w1252("Die Ausgabe darf nicht länger als 10000 Zeichen sein.");
    if (hatZeilenumbruch(ausgabe))
        return w1252("Die Ausgabe darf keinen Zeilenumbruch enthalten.");
    if (hatRandLeerzeichen(ausgabe))
        return w1252("Die Ausgabe darf nicht mit einem Leer- oder Tabulatorzeichen beginnen oder enden.");
    return {};
}
