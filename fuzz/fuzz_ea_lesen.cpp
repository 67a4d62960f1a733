// Reads arbitrary bytes as the content of an .ea file, in either layout, without an engine, a
// picture or a save: only what reading does. Reading never crashes, hangs, leaks or reads out of
// bounds: it gives a result or raises the conversion error. What it gives is whole: every
// connection joins two states that were read and has an entry, the start state is one of them,
// every text is one the editor accepts in length, and every place lies on the drawing.
#include "files/mEaLeser.h"
#include "platform/mDateiTexte.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTIniDatei.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void pruefe(bool bedingung) {
    if (!bedingung)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const TIniDatei ini =
        TIniDatei::ausInhalt("eingabe.ea", std::string_view(reinterpret_cast<const char*>(daten), groesse));
    TEaInhalt inhalt;
    try {
        inhalt = leseEaInhalt(ini);
    } catch (const EZantoFehler&) {
        return 0;
    }
    // What was read before a fault is whole as well: the document keeps it.
    const std::size_t n = inhalt.zustaende.size();
    for (const TEaZustand& z : inhalt.zustaende) {
        pruefe(z.name.size() <= maxTextLaenge);
        pruefe(z.x >= -1000000 && z.x <= 1000000 && z.y >= -1000000 && z.y <= 1000000);
    }
    std::size_t eintraege = 0;
    for (const TEaVerbindung& v : inhalt.verbindungen) {
        pruefe(v.von < n && v.nach < n && v.anzahl > 0);
        // The versatz of the newer layout is the first character of the section's name.
        pruefe(inhalt.aelteresFormat || (v.versatz >= 0 && v.versatz <= 9));
        eintraege += v.anzahl;
    }
    pruefe(eintraege == inhalt.eintraege.size());
    for (const TVerbindungsDaten& e : inhalt.eintraege)
        pruefe(e.eingabe.size() <= maxTextLaenge && e.ausgabe.size() <= maxTextLaenge);
    if (inhalt.ergebnis == TEaInhalt::Ergebnis::gelesen && inhalt.start)
        pruefe(*inhalt.start < n);
    if (inhalt.ergebnis == TEaInhalt::Ergebnis::keinAutomat)
        pruefe(n == 0 && inhalt.verbindungen.empty());
    return 0;
}
