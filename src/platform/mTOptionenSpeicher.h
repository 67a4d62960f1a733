#pragma once

#include <string>

// The three user options, shared by every automaton window, read from and written to the INI
// file config.ini (section "main").
class TOptionenSpeicher {
public:
    TOptionenSpeicher(int neuzeichnenModus, bool hinweisNachrichtenAnzeigen, bool zeichnePfeileZumFehlerZustand);
    virtual ~TOptionenSpeicher() = default;

    virtual void setzeHinweisNachrichtenAnzeigen(bool wert);
    virtual void setzeNeuzeichnenModus(int wert);
    virtual void setzeZeichnePfeileZumFehlerZustand(bool wert);
    virtual bool gibHinweisNachrichtenAnzeigen() const;
    virtual int gibNeuzeichnenModus() const;
    virtual bool gibZeichnePfeileZumFehlerZustand() const;

    // Reads the options; a missing file changes nothing. Throws EZantoFehler
    // ("'<wert>' ist kein gültiger Integerwert") for a redraw mode that is not an integer; the
    // options then keep the values they had.
    void lade(const std::string& pfad);
    // Writes the file from scratch. Throws EZantoFehler ("nach <pfad> kann nicht geschrieben
    // werden") when it cannot be written.
    void speichere(const std::string& pfad) const;

private:
    bool hinweisNachrichtenAnzeigen;
    bool zeichnePfeileZumFehlerZustand;
    int neuzeichnenModus;
};
