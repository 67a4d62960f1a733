// Reads arbitrary bytes as a JFLAP file, as a file from anywhere would be opened: the XML, the
// checks of names and reads, the layout of states without places and the drawing. Reading never
// crashes, hangs, leaks or reads out of bounds: it opens the automaton or refuses the file with a
// message. A file that opens leaves no step to undo, and every name and entry it brings is one
// an .ea file carries, each state with a name of its own.
#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mDateiTexte.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTBild.h"
#include "platform/mTStilleMeldungen.h"
#include "platform/mTOptionenSpeicher.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unordered_set>

namespace {

struct TUmgebung {
    QTemporaryDir ordner;
    std::string eingabe;
};

TUmgebung* umgebung = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts and text measuring need the application object; it lives as long as the process.
    static int argc = 1;
    static char name[] = "fuzz_jflap";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    umgebung = new TUmgebung;
    if (!umgebung->ordner.isValid())
        std::abort();
    umgebung->eingabe = umgebung->ordner.path().toStdString() + "/eingabe.jff";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    {
        std::ofstream aus(umgebung->eingabe, std::ios::binary | std::ios::trunc);
        aus.write(reinterpret_cast<const char*>(daten), std::streamsize(groesse));
        if (!aus.good())
            std::abort();
    }
    // A small picture: the reading path is what is searched.
    TBild bild(64, 48);
    TOptionenSpeicher optionen(0, false, true);
    TStilleMeldungen meldungen;
    TZantoEngine engine(&bild, 20, &optionen, &meldungen);
    bool gelesen = false;
    try {
        gelesen = engine.lade(umgebung->eingabe);
    } catch (const EZantoFehler&) {
        return 0;
    }
    if (!gelesen)
        return 0;
    if (engine.gibSchritte().count() != 0)
        std::abort();
    std::unordered_set<std::string> namen;
    Liste<TBildZustand>& zustaende = engine.gibZustaende();
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        const TBildZustand* z = zustaende.gibAktuelles();
        if (z == engine.gibFehlerZustand())
            continue;
        const std::string& name = z->gibZustand()->gibName();
        if (!istZustandsnameSpeicherbar(name) || !namen.insert(name).second)
            std::abort();
    }
    Liste<TBildPfad>& verbindungen = engine.gibVerbindungenListe();
    for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor())
        for (const TVerbindungsDaten& e : verbindungen.gibAktuelles()->gibVerbindungen())
            if (!istEingabeSpeicherbar(e.eingabe) || !istAusgabeSpeicherbar(e.ausgabe))
                std::abort();
    return 0;
}
