// Reads arbitrary bytes as a regular expression. Reading never crashes, hangs or grows without
// bound: it gives a tree or a message that names a column of the text. A tree written reads
// again and writes the same; its simplified form and the expression that eliminating the states
// of its ε-NEA gives read again and describe the same language (checked on every short word).
#include "languages/mAusdruckLeser.h"
#include "languages/mAusdruckSchrift.h"
#include "languages/mAusdruckVereinfachung.h"
#include "languages/mESprachFehler.h"
#include "languages/mThompsonKonstruktion.h"
#include "languages/mZustandsElimination.h"
#include "sprachpruefung.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    TAusdruck a;
    try {
        a = leseAusdruck(text);
    } catch (const ESprachFehler& e) {
        const std::string ort = "Spalte " + std::to_string(e.gibSpalte()) + ": ";
        if (e.gibZeile() != 0 || e.gibSpalte() == 0 || e.gibSpalte() > groesse + 1 ||
            std::string_view(e.what()).substr(0, ort.size()) != ort)
            std::abort();
        return 0;
    }
    const std::string geschrieben = schreibeAusdruck(a);
    if (schreibeAusdruck(leseAusdruck(geschrieben)) != geschrieben)
        std::abort();
    const TAutomatenTabelle nea = baueThompsonAutomat(a);
    if (nea.gibAnzahl() > 2 * a.gibKnotenZahl())
        std::abort();
    // The language checks on small expressions only: they run every short word.
    if (a.gibKnotenZahl() > 300)
        return 0;
    const TAusdruck einfach = leseAusdruck(schreibeAusdruck(vereinfache(a)));
    pruefeGleicheSprache(nea, baueThompsonAutomat(einfach));
    TEliminationsVorgaben vorgaben;
    vorgaben.hoechsteLaenge = 20000;
    try {
        const TAusdruck zurueck = leseAusdruck(schreibeAusdruck(bestimmeAusdruck(nea, vorgaben)));
        pruefeGleicheSprache(nea, baueThompsonAutomat(zurueck));
    } catch (const ESprachFehler& e) {
        // Only the length may stop it.
        if (std::string_view(e.what()).substr(0, 31) != "Der Ausdruck würde länger als")
            std::abort();
    }
    return 0;
}
