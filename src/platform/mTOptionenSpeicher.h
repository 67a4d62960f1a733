#pragma once

#include <string>

// The user options, shared by every automaton window, read from and written to the INI file
// config.ini (section "main"): the three of the drawing and the editor, and the smooth view.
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

    // The view draws with antialiasing at every zoom ("Geglättete Darstellung"); on unless the
    // file says "false". Only the key's value "false" is written, after the other three, so that
    // a file with the option on reads as it always did.
    void setzeGeglaetteteDarstellung(bool wert) { geglaetteteDarstellung = wert; }
    bool gibGeglaetteteDarstellung() const { return geglaetteteDarstellung; }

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
    bool geglaetteteDarstellung = true;
};
