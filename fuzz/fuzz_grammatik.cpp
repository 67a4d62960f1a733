// Reads arbitrary bytes as a grammar. Reading never crashes, hangs or grows without bound: it
// gives a grammar or a message that names a line of the text (or the limit of rules). A grammar
// written reads again and writes the same; the grammar of its NEA describes the same language
// (checked on every short word).
#include "languages/mESprachFehler.h"
#include "languages/mTGrammatik.h"
#include "sprachpruefung.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    TGrammatik g;
    try {
        g = leseGrammatik(text);
    } catch (const ESprachFehler& e) {
        const std::string_view meldung(e.what());
        if (e.gibZeile() == 0) {
            if (meldung.substr(0, 17) != "Ohne Kettenregeln")
                std::abort();
            return 0;
        }
        const auto zeilen = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        const std::string ort = "Zeile " + std::to_string(e.gibZeile()) +
                                (e.gibSpalte() != 0 ? ", Spalte " + std::to_string(e.gibSpalte()) : std::string()) + ": ";
        if (e.gibZeile() > zeilen || meldung.substr(0, ort.size()) != ort)
            std::abort();
        return 0;
    }
    const std::string geschrieben = schreibeGrammatik(g);
    if (schreibeGrammatik(leseGrammatik(geschrieben)) != geschrieben)
        std::abort();
    (void)schreibeGrammatikLatex(g);
    const TAutomatenTabelle nea = baueGrammatikAutomat(g);
    if (nea.gibAnzahl() > g.nichtterminale.size() + 1)
        std::abort();
    if (g.regeln.size() > 2000)
        return 0;
    pruefeGleicheSprache(nea, baueGrammatikAutomat(gibGrammatik(nea)));
    return 0;
}
