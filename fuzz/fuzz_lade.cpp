// Reads arbitrary bytes as an .ea file, in either layout. Reading never crashes, hangs, leaks
// or reads out of bounds: it returns true or false or raises the conversion error. A file that
// reads and can be saved again must come back unchanged: saved, read and saved once more, the
// bytes are the same.
#include "diagram/mTZantoEngine.h"
#include "platform/mTOptionenSpeicher.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTBild.h"
#include "platform/mTStilleMeldungen.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct TUmgebung {
    QTemporaryDir ordner;
    std::string eingabe;
    std::string eins;
    std::string zwei;
};

TUmgebung* umgebung = nullptr;

std::string lies(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

bool schreibe(const std::string& pfad, const std::uint8_t* daten, std::size_t groesse) {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(reinterpret_cast<const char*>(daten), std::streamsize(groesse));
    return aus.good();
}

// Reads `datei` into a fresh engine and saves it to `ziel`; true when both worked.
bool ladeUndSpeichere(const std::string& datei, const std::string& ziel, bool& gelesen) {
    // A small picture: the reading path is what is searched, and every run makes a new one.
    TBild bild(64, 48);
    TOptionenSpeicher optionen(0, false, true);
    TStilleMeldungen meldungen;
    TZantoEngine engine(&bild, 20, &optionen, &meldungen);
    gelesen = false;
    try {
        gelesen = engine.lade(datei);
    } catch (const EZantoFehler&) {
        return false;
    }
    return gelesen && engine.speichere(ziel, false);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts and text measuring need the application object; it lives as long as the process.
    static int argc = 1;
    static char name[] = "fuzz_lade";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    umgebung = new TUmgebung;
    if (!umgebung->ordner.isValid())
        std::abort();
    const std::string basis = umgebung->ordner.path().toStdString();
    umgebung->eingabe = basis + "/eingabe.ea";
    umgebung->eins = basis + "/eins.ea";
    umgebung->zwei = basis + "/zwei.ea";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (!schreibe(umgebung->eingabe, daten, groesse))
        std::abort();
    bool gelesen = false;
    if (!ladeUndSpeichere(umgebung->eingabe, umgebung->eins, gelesen))
        return 0;

    // What was saved reads again, and saves to the same bytes.
    bool wiederGelesen = false;
    if (!ladeUndSpeichere(umgebung->eins, umgebung->zwei, wiederGelesen))
        std::abort();
    if (lies(umgebung->eins) != lies(umgebung->zwei))
        std::abort();
    return 0;
}
