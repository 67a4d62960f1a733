// Reads arbitrary bytes as a task file. Reading never crashes, hangs or grows without bound: it
// gives a task or a message that begins with a line of the text ("Zeile N: "). A task written
// reads again as the same text, and its reference is built or refused with a message, never by
// running out of memory.
#include "files/mAufgabe.h"
#include "files/mAufgabenPruefung.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A reference automaton is read by an engine, which measures text with the application's fonts.
    static int argc = 1;
    static char name[] = "fuzz_aufgabe";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    TAufgabe aufgabe;
    try {
        aufgabe = leseAufgabe(text);
    } catch (const EAufgabenFehler& e) {
        const auto zeilen = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        const std::string ort = "Zeile " + std::to_string(e.gibZeile()) + ": ";
        if (e.gibZeile() == 0 || e.gibZeile() > zeilen || std::string_view(e.what()).substr(0, ort.size()) != ort)
            std::abort();
        return 0;
    }
    const std::string geschrieben = schreibeAufgabe(aufgabe);
    const TAufgabe wieder = leseAufgabe(geschrieben);
    if (schreibeAufgabe(wieder) != geschrieben || gibReferenzPruefsumme(wieder) != gibReferenzPruefsumme(aufgabe))
        std::abort();
    try {
        const TAutomatenTabelle referenz = gibReferenzTabelle(aufgabe);
        if (!referenz.start)
            std::abort();
        // A check of the reference against itself is right unless a limit or the kind says no
        // (for small references: the search is for faults in reading, not for slow inputs).
        if (referenz.gibAnzahl() > 30)
            return 0;
        const TLoesungsPruefung pruefung = pruefeLoesung(aufgabe, referenz, referenz);
        if (pruefung.verglichen && !pruefung.gleichwertig)
            std::abort();
    } catch (const EReferenzFehler&) {
    }
    return 0;
}
