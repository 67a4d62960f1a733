/*
 * Turns the Fehler that the dateiTexte checks report for a state name, an input or an output into
 * the German warning for the user, in Windows-1252 through w1252, or into the empty text when the
 * text can be stored.
 */
#include "platform/mDateiTexte.h"

#include "platform/mTextHilfen.h"

using dateiTexte::Fehler;

std::string pruefeZustandsname(const std::string& name) {
    switch (dateiTexte::fehlerImNamen(name)) {
    case Fehler::keiner:
        return {};
    case Fehler::leer:
        return w1252("Der Name eines Zustands darf nicht leer sein.");
    case Fehler::zuLang:
        // The 10000 in the message is written out by hand and has to follow maxTextLaenge.
        return w1252("Der Name darf nicht länger als 10000 Zeichen sein.");
    case Fehler::zeilenumbruch:
        return w1252("Der Name darf keinen Zeilenumbruch enthalten.");
    case Fehler::zeichen:
        return w1252("Der Name darf die Zeichen =, ] und º nicht enthalten.");
    // fehlerImNamen never reports anfang; it shares the blank message with rand, so every
    // enumerator leads to a return.
    case Fehler::anfang:
    case Fehler::rand:
        break;
    }
    return w1252("Der Name darf nicht mit einem Leer- oder Tabulatorzeichen beginnen oder enden.");
}

std::string pruefeEingabe(const std::string& eingabe) {
    switch (dateiTexte::fehlerInEingabe(eingabe)) {
    case Fehler::keiner:
    // An empty input is accepted; leer is listed only so that the switch covers every enumerator.
    case Fehler::leer:
        return {};
    case Fehler::zuLang:
        return w1252("Die Eingabe darf nicht länger als 10000 Zeichen sein.");
    case Fehler::zeilenumbruch:
        return w1252("Die Eingabe darf keinen Zeilenumbruch enthalten.");
    case Fehler::zeichen:
        return w1252("Die Eingabe darf das Zeichen = nicht enthalten.");
    case Fehler::anfang:
        return w1252("Die Eingabe darf nicht mit ; oder [ beginnen.");
    case Fehler::rand:
        break;
    }
    return w1252("Die Eingabe darf nicht mit einem Leer- oder Tabulatorzeichen beginnen oder enden.");
}

std::string pruefeAusgabe(const std::string& ausgabe) {
    switch (dateiTexte::fehlerInAusgabe(ausgabe)) {
    // fehlerInAusgabe never reports leer, zeichen or anfang, since outputs may hold '=', ';', '['
    // and ']'.
    case Fehler::keiner:
    case Fehler::leer:
    case Fehler::zeichen:
    case Fehler::anfang:
        return {};
    case Fehler::zuLang:
        return w1252("Die Ausgabe darf nicht länger als 10000 Zeichen sein.");
    case Fehler::zeilenumbruch:
        return w1252("Die Ausgabe darf keinen Zeilenumbruch enthalten.");
    case Fehler::rand:
        break;
    }
    return w1252("Die Ausgabe darf nicht mit einem Leer- oder Tabulatorzeichen beginnen oder enden.");
}
