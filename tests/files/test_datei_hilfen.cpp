/*
 * These are the helpers for the file tests. TDokument bundles a drawing, options, a message
 * collector and an engine connected to all three, and it lets tests place states and connections
 * straight into the engine's lists and choose a start state through simulated mouse input.
 * beschreibe turns the engine's states and connections into text with fixed line formats so whole
 * documents can be compared. The remaining functions read and write files as raw bytes and build
 * paths into the test data directory or the fixture's temporary folder.
 */
#include "test_datei_hilfen.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace eadatei {

TDokument::TDokument(int breite, int hoehe) : bild(breite, hoehe), engine(&bild, 20, &optionen, &meldungen) {}

TBildZustand* TDokument::zustand(const std::string& name, int x, int y, bool akzeptiert) {
    // The new state is appended to the end of the engine's state list, so its position follows the
    // order of the calls.
    auto* bz = new TBildZustand(x, y, new TZustand(name), &bild.gibZeichenflaeche(), engine.gibRadius());
    engine.gibZustaende().fuegeAmEndeEin(bz);
    if (akzeptiert)
        bz->setzeAkzeptiert(true);
    return bz;
}

TBildPfad* TDokument::verbindung(TBildZustand* von, TBildZustand* nach, const TStringArray& eintraege,
                                 int versatz) {
    // The first entry goes to the constructor and the rest are added after it. An empty list makes
    // at(0) throw std::out_of_range.
    auto* pfad = new TBildPfad(von, nach, eintraege.at(0).eingabe, eintraege.at(0).ausgabe, &bild);
    engine.gibVerbindungenListe().fuegeAmEndeEin(pfad);
    pfad->setzeVersatz(versatz);
    for (std::size_t i = 1; i < eintraege.size(); ++i)
        pfad->fuegeVerbindungHinzu(eintraege[i].eingabe, eintraege[i].ausgabe);
    return pfad;
}

void TDokument::alsStart(TBildZustand* zustand) {
    // A left press and release at the state's coordinates selects it, and the selected state is
    // then made the start. The ASSERT only ends this helper, not the calling test.
    engine.mausGedrueckt(&bild, TMausTaste::Links, 0, zustand->gibX(), zustand->gibY());
    engine.mausLosgelassen(&bild, TMausTaste::Links, 0, zustand->gibX(), zustand->gibY());
    engine.setzeMarkiertenAlsStart();
    ASSERT_EQ(engine.gibStartZustand(), zustand);
}

namespace {

// The function gives the index in list order, or -1 for null or a state not in the list. It moves
// the list's cursor.
int positionIn(Liste<TBildZustand>& zustaende, const TBildZustand* gesucht) {
    int i = 0;
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor(), ++i)
        if (zustaende.gibAktuelles() == gesucht)
            return i;
    return -1;
}

} // namespace

std::string beschreibe(TZantoEngine& engine) {
    std::ostringstream s;
    const std::uint8_t typ = engine.gibTyp();
    s << "typ " << (typ == TZantoEngine::typEDEA ? "EDEA" : typ == TZantoEngine::typNEA ? "NEA" : "DEA") << "\n";
    Liste<TBildZustand>& zustaende = engine.gibZustaende();
    int i = 0;
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor(), ++i) {
        const TBildZustand* bz = zustaende.gibAktuelles();
        // The error state gets its own line with only its position, because its name and accepting
        // flag are not part of the comparison.
        if (bz == engine.gibFehlerZustand()) {
            s << "#" << i << " fehler " << bz->gibX() << "," << bz->gibY() << "\n";
            continue;
        }
        s << "#" << i << " " << (bz->istAkzeptiert() ? 1 : 0) << " \"" << bz->gibZustand()->gibName() << "\" "
          << bz->gibX() << "," << bz->gibY() << (bz == engine.gibStartZustand() ? " start" : "") << "\n";
    }
    Liste<TBildPfad>& verbindungen = engine.gibVerbindungenListe();
    for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor()) {
        const TBildPfad* pfad = verbindungen.gibAktuelles();
        // Connections refer to states by their indices from the state lines above, so the text
        // stays the same even though pointers change from run to run.
        const int von = positionIn(zustaende, pfad->gibVon());
        const int nach = positionIn(zustaende, pfad->gibNach());
        s << "v" << pfad->gibVersatz() << " #" << von << "->#" << nach << ":";
        for (const TVerbindungsDaten& e : pfad->gibVerbindungen())
            s << " \"" << e.eingabe << "\"|\"" << e.ausgabe << "\"";
        s << "\n";
    }
    return s.str();
}

std::string liesDatei(const std::string& pfad) {
    // The file is read in binary mode so CRLF and all bytes stay as they are. A missing file gives
    // an empty string.
    std::ifstream ein(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

void schreibeDatei(const std::string& pfad, const std::string& bytes) {
    // trunc replaces any previous contents, and the ASSERT reports the path if writing failed.
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus << bytes;
    ASSERT_TRUE(aus.good()) << pfad;
}

std::string testDatenPfad(const std::string& name) {
    return std::string(ZANTO_TEST_DATA) + "/files/data/" + name;
}

std::string EaDatei::pfad(const std::string& name) const {
    // The file lands in the fixture's temporary folder, so each test writes into its own
    // directory.
    return ordner.path().toStdString() + "/" + name;
}

} // namespace eadatei
