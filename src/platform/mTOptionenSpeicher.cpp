#include "platform/mTOptionenSpeicher.h"

#include "platform/mTIniDatei.h"
#include "platform/mTextHilfen.h"

namespace {

const std::string sektionMain = "main";
const std::string schluesselNeuzeichnenModus = "NeuzeichnenModus";
const std::string schluesselHinweise = "HinweisNachrichtenAnzeigen";
const std::string schluesselPfeile = "ZeichnePfeileZumFehlerZustand";
const std::string schluesselGeglaettet = "GeglaetteteDarstellung";

// Only the exact text "true" is true; "TRUE", "1" or an empty value are false.
bool alsWahrheitswert(const std::string& text) {
    return text == "true";
}
std::string alsText(bool wert) {
    return wert ? "true" : "false";
}

} // namespace

TOptionenSpeicher::TOptionenSpeicher(int neuzeichnenModus, bool hinweisNachrichtenAnzeigen,
                                     bool zeichnePfeileZumFehlerZustand)
    : hinweisNachrichtenAnzeigen(hinweisNachrichtenAnzeigen),
      zeichnePfeileZumFehlerZustand(zeichnePfeileZumFehlerZustand), neuzeichnenModus(neuzeichnenModus) {}

void TOptionenSpeicher::setzeHinweisNachrichtenAnzeigen(bool wert) {
    hinweisNachrichtenAnzeigen = wert;
}
void TOptionenSpeicher::setzeNeuzeichnenModus(int wert) {
    neuzeichnenModus = wert;
}
void TOptionenSpeicher::setzeZeichnePfeileZumFehlerZustand(bool wert) {
    zeichnePfeileZumFehlerZustand = wert;
}
bool TOptionenSpeicher::gibHinweisNachrichtenAnzeigen() const {
    return hinweisNachrichtenAnzeigen;
}
int TOptionenSpeicher::gibNeuzeichnenModus() const {
    return neuzeichnenModus;
}
bool TOptionenSpeicher::gibZeichnePfeileZumFehlerZustand() const {
    return zeichnePfeileZumFehlerZustand;
}

void TOptionenSpeicher::lade(const std::string& pfad) {
    if (!dateiExistiert(pfad))
        return;
    const TIniDatei ini(pfad);
    // Everything is read and converted before any option changes, so that a value that does
    // not convert leaves all three options as they were.
    const int modus = strZuInt(ini.leseString(sektionMain, schluesselNeuzeichnenModus, "1"));
    const bool hinweise = alsWahrheitswert(ini.leseString(sektionMain, schluesselHinweise, "true"));
    const bool pfeile = alsWahrheitswert(ini.leseString(sektionMain, schluesselPfeile, "true"));
    // Anything but "false" keeps the smooth view: the option is new, and a file that never had
    // it must not turn it off.
    const bool geglaettet = ini.leseString(sektionMain, schluesselGeglaettet, "true") != "false";
    neuzeichnenModus = modus;
    geglaetteteDarstellung = geglaettet;
    hinweisNachrichtenAnzeigen = hinweise;
    zeichnePfeileZumFehlerZustand = pfeile;
}

void TOptionenSpeicher::speichere(const std::string& pfad) const {
    // A new INI file that is not read from the disk: nothing of the old file survives, and the
    // old file is replaced only once the new one is completely written.
    TIniDatei ini = TIniDatei::ausInhalt(pfad, {});
    ini.schreibeString(sektionMain, schluesselNeuzeichnenModus, intZuStr(neuzeichnenModus));
    ini.schreibeString(sektionMain, schluesselHinweise, alsText(hinweisNachrichtenAnzeigen));
    ini.schreibeString(sektionMain, schluesselPfeile, alsText(zeichnePfeileZumFehlerZustand));
    if (!geglaetteteDarstellung)
        ini.schreibeString(sektionMain, schluesselGeglaettet, alsText(false));
    ini.speichere();
}
