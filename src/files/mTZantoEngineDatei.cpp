// Reading and writing .ea files: the current layout (version "2.0") is written and read, the
// older layout without a version is read only. Windows-1252 throughout: the section "Zustände"
// has the byte E4, the separator between source and target of a connection is the byte BA.
#include "diagram/mTZantoEngine.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "files/mEaLeser.h"
#include "platform/mDateiTexte.h"
#include "platform/mEZantoFehler.h"
#include "platform/mGanzLesen.h"
#include "platform/mTIniDatei.h"
#include "platform/mTMeldungen.h"
#include "platform/mTextHilfen.h"

#include <QUndoStack>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

const std::string sektionVersion = "Version";
const std::string sektionMain = "main";
const std::string sektionZustaende = "Zust\xE4nde";
const char trenner = '\xBA'; // "º"
const std::string versionNea = "2.1";
const std::string schluesselArt = "Art";

// The file's content as an INI file. A file that exists but cannot be read is an error of its
// own: read as empty it would pass for an empty automaton. So is a file too large to be read.
TIniDatei leseIniDatei(const std::string& datei) {
    return TIniDatei::ausBytes(datei, leseDateiGanz(datei));
}

// While a file is read, its states and connections are built apart from the picture, so that
// nothing is drawn until the whole document is there. `jetzt` (or, on any other way out, the
// destructor) hands them the picture.
class TBildAnschluss {
public:
    TBildAnschluss(TZantoEngine& e, TBild* b) : engine(e), bild(b) {}
    ~TBildAnschluss() { jetzt(); }
    TBildAnschluss(const TBildAnschluss&) = delete;
    TBildAnschluss& operator=(const TBildAnschluss&) = delete;

    void jetzt() {
        if (erledigt)
            return;
        erledigt = true;
        Liste<TBildZustand>& zustaende = engine.gibZustaende();
        for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor())
            zustaende.gibAktuelles()->setzeZeichenflaeche(&bild->gibZeichenflaeche());
        Liste<TBildPfad>& verbindungen = engine.gibVerbindungenListe();
        for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor())
            verbindungen.gibAktuelles()->setzeBild(bild);
    }

private:
    TZantoEngine& engine;
    TBild* bild;
    bool erledigt = false;
};

// The section name of a connection: versatz, source name, separator, target name. Two
// connections with the same name share one section, as reading merges them.
struct TSektionsSchluessel {
    int versatz;
    std::string_view von;
    std::string_view nach;
    bool operator==(const TSektionsSchluessel&) const = default;
};

std::size_t streuwert(const TSektionsSchluessel& k) {
    const std::hash<std::string_view> h;
    return (h(k.von) * 31 + h(k.nach)) * 31 + std::size_t(k.versatz);
}

TSektionsSchluessel sektionsSchluessel(const TBildPfad* pfad) {
    return {pfad->gibVersatz(), pfad->gibVon()->gibZustand()->gibName(),
            pfad->gibNach()->gibZustand()->gibName()};
}

// The connections of one section in document order; nearly always just one.
struct TVerbindungsSektion {
    const TBildPfad* erster;
    std::vector<const TBildPfad*> weitere;
};

// The file's bytes, appended through a pointer: room for a whole line is made at once, so that
// the pieces of the line are copied without a check each. The room is not filled beforehand.
class TDateiText {
public:
    explicit TDateiText(std::size_t schaetzung)
        : groesse(std::max<std::size_t>(schaetzung, 256)), text(new char[groesse]) {}
    // Room for `n` more bytes.
    void platzFuer(std::size_t n) {
        if (n > groesse - ende)
            wachse(n);
    }
    // These need the room made first.
    void haenge(std::string_view stueck) {
        char* ziel = text.get() + ende;
        // Most pieces are a few bytes: copied here, they cost less than a call.
        if (stueck.size() <= 16) {
            for (std::size_t i = 0; i < stueck.size(); ++i)
                ziel[i] = stueck[i];
        } else {
            std::memcpy(ziel, stueck.data(), stueck.size());
        }
        ende += stueck.size();
    }
    // A text of the document: one of up to 16 bytes is copied as 16 bytes at once, which needs
    // `ueberstand` bytes of room past it (the bytes past the text are written over by what
    // follows, or lie past the end). A std::string of libstdc++ holds at least 16 bytes: its
    // capacity, never below 15, and the closing zero.
    void haengeText(const std::string& stueck) {
        char* ziel = text.get() + ende;
#if defined(__GLIBCXX__)
        if (stueck.size() <= ueberstand && stueck.capacity() >= ueberstand - 1)
            std::memcpy(ziel, stueck.data(), ueberstand);
        else
#endif
            std::memcpy(ziel, stueck.data(), stueck.size());
        ende += stueck.size();
    }
    void haenge(char c) { text[ende++] = c; }
    void haengeZahl(int zahl) {
        char* anfang = text.get() + ende;
        ende += std::size_t(std::to_chars(anfang, anfang + groessteZahl, zahl).ptr - anfang);
    }
    // Back to the first `n` bytes.
    void kuerze(std::size_t n) { ende = std::min(ende, n); }
    std::size_t gibGroesse() const { return ende; }
    std::string_view gibText() const { return {text.get(), ende}; }

    static constexpr std::size_t groessteZahl = 11; // "-2147483648"
    static constexpr std::size_t ueberstand = 16;

private:
    void wachse(std::size_t n) {
        const std::size_t neu = std::max(2 * groesse, ende + n);
        std::unique_ptr<char[]> groesser(new char[neu]);
        std::memcpy(groesser.get(), text.get(), ende);
        text = std::move(groesser);
        groesse = neu;
    }

    std::size_t groesse;
    std::unique_ptr<char[]> text;
    std::size_t ende = 0;
};

void schreibeZeile(TDateiText& inhalt, std::string_view schluessel, std::string_view wert) {
    inhalt.platzFuer(schluessel.size() + wert.size() + 3);
    inhalt.haenge(schluessel);
    inhalt.haenge('=');
    inhalt.haenge(wert);
    inhalt.haenge("\r\n");
}

// An entry of a connection: "input=output".
void schreibeEintrag(TDateiText& inhalt, const TVerbindungsDaten& eintrag) {
    const std::string& eingabe = eintrag.eingabe;
    const std::string& ausgabe = eintrag.ausgabe;
    inhalt.platzFuer(eingabe.size() + ausgabe.size() + 3 + TDateiText::ueberstand);
    inhalt.haengeText(eingabe);
    inhalt.haenge('=');
    inhalt.haengeText(ausgabe);
    inhalt.haenge("\r\n");
}

void schreibeSektion(TDateiText& inhalt, std::string_view name) {
    inhalt.platzFuer(name.size() + 4);
    inhalt.haenge('[');
    inhalt.haenge(name);
    inhalt.haenge("]\r\n");
}

// The versatz is the first character of a connection's section name: one digit.
bool istVersatzSpeicherbar(int versatz) {
    return versatz >= 0 && versatz <= 9;
}

// "[", versatz, source name, separator, target name, "]".
void schreibeSektionsKopf(TDateiText& inhalt, const TBildPfad* pfad) {
    const std::string& von = pfad->gibVon()->gibZustand()->gibName();
    const std::string& nach = pfad->gibNach()->gibZustand()->gibName();
    inhalt.platzFuer(von.size() + nach.size() + TDateiText::groessteZahl + 5 + TDateiText::ueberstand);
    inhalt.haenge('[');
    // The versatz of a connection that can be saved is one digit.
    if (const int versatz = pfad->gibVersatz(); istVersatzSpeicherbar(versatz))
        inhalt.haenge(char('0' + versatz));
    else
        inhalt.haengeZahl(versatz);
    inhalt.haengeText(von);
    inhalt.haenge(trenner);
    inhalt.haengeText(nach);
    inhalt.haenge("]\r\n");
}

// "1," or "0,", the name, "=", x, ",", y.
void schreibeZustandsZeile(TDateiText& inhalt, const TBildZustand* bz, const std::string& name) {
    inhalt.platzFuer(name.size() + 2 * TDateiText::groessteZahl + 6 + TDateiText::ueberstand);
    inhalt.haenge(bz->istAkzeptiert() ? "1," : "0,");
    inhalt.haengeText(name);
    inhalt.haenge('=');
    inhalt.haengeZahl(bz->gibX());
    inhalt.haenge(',');
    inhalt.haengeZahl(bz->gibY());
    inhalt.haenge("\r\n");
}

// Spreads the bits of a value over all bits (the finaliser of MurmurHash3).
std::uint64_t mische(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return x;
}

// Two words as one hash: two products that run side by side, their high bits folded onto the
// low ones. Good enough for addresses, whose differences lie in the middle bits; text needs it
// mixed further. Two different pairs with the same hash only cost the slower way of saving.
std::uint64_t falte(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t x = a * 0x9E3779B97F4A7C15ull ^ b * 0xC2B2AE3D27D4EB4Full;
    return x ^ (x >> 29);
}

// A hash of a name, well mixed. A name of up to 16 bytes is read as two (overlapping) words
// that together hold every byte of it, and its length; a longer one is hashed whole.
std::uint64_t namensStreuwert(std::string_view name) {
    const std::size_t n = name.size();
    std::uint64_t vorn = 0;
    std::uint64_t hinten = 0;
    if (n >= 8 && n <= 16) {
        std::memcpy(&vorn, name.data(), 8);
        std::memcpy(&hinten, name.data() + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::uint32_t a = 0;
        std::uint32_t b = 0;
        std::memcpy(&a, name.data(), 4);
        std::memcpy(&b, name.data() + n - 4, 4);
        vorn = std::uint64_t(a) | std::uint64_t(b) << 32;
    } else if (n > 0 && n < 4) {
        vorn = std::uint64_t(std::uint8_t(name[0])) | std::uint64_t(std::uint8_t(name[n / 2])) << 8 |
               std::uint64_t(std::uint8_t(name[n - 1])) << 16;
    } else if (n > 16) {
        vorn = std::hash<std::string_view>{}(name);
    }
    return mische(falte(vorn, hinten + n * 0x165667B19E3779F9ull));
}

// A hash of a connection's ends and versatz.
std::uint64_t endenStreuwert(const TBildPfad* pfad) {
    return falte(reinterpret_cast<std::uintptr_t>(pfad->gibVon()),
                 std::uint64_t(reinterpret_cast<std::uintptr_t>(pfad->gibNach())) +
                     std::uint64_t(std::uint32_t(pfad->gibVersatz())));
}

// Whether two of the (well mixed) values are equal. A bitmap of sixteen bits per value, which
// stays in the processor's cache where a table of the values would not, finds the few places
// where two values meet; only the values at those places are looked at again, the same way on
// other bits of theirs, and the few left are compared.
bool hatGleicheWerte(const std::vector<std::uint64_t>& werte, unsigned verschiebung = 0) {
    if (werte.size() < 2)
        return false;
    if (werte.size() <= 64 || verschiebung > 32) {
        std::vector<std::uint64_t> sortiert = werte;
        std::sort(sortiert.begin(), sortiert.end());
        return std::adjacent_find(sortiert.begin(), sortiert.end()) != sortiert.end();
    }
    std::size_t bits = 1024;
    while (bits < 16 * werte.size())
        bits *= 2;
    const std::size_t maske = bits - 1;
    std::vector<std::uint64_t> gesehen(bits / 64);
    std::vector<std::uint64_t> doppelt(bits / 64);
    bool getroffen = false;
    for (const std::uint64_t wert : werte) {
        const std::size_t stelle = (wert >> verschiebung) & maske;
        const std::uint64_t bit = std::uint64_t(1) << (stelle % 64);
        if (gesehen[stelle / 64] & bit) {
            doppelt[stelle / 64] |= bit;
            getroffen = true;
        }
        gesehen[stelle / 64] |= bit;
    }
    if (!getroffen)
        return false;
    std::vector<std::uint64_t> verdaechtig;
    for (const std::uint64_t wert : werte) {
        const std::size_t stelle = (wert >> verschiebung) & maske;
        if ((doppelt[stelle / 64] >> (stelle % 64)) & 1)
            verdaechtig.push_back(wert);
    }
    return hatGleicheWerte(verdaechtig, verschiebung + 32);
}

} // namespace

// --- writing ----------------------------------------------------------------------------------

namespace {

// The texts of entries found fit for the file, by the place every holder of the text shares:
// a document repeats a few inputs and outputs, and each is looked at once instead of at every
// entry. A text not found here is looked at again.
class TGepruefteTexte {
public:
    bool istEintragGut(const TVerbindungsDaten& eintrag) {
        return istGut(eingaben, eintrag.eingabe, istEingabeSpeicherbar) &&
               istGut(ausgaben, eintrag.ausgabe, istAusgabeSpeicherbar);
    }

private:
    static constexpr std::size_t groesse = 64;
    using Tafel = std::array<const void*, groesse>;
    static bool istGut(Tafel& tafel, const TText& text, bool (*pruefe)(const std::string&)) {
        const void* kennung = text.gibKennung();
        const void*& platz = tafel[(reinterpret_cast<std::uintptr_t>(kennung) >> 4) % groesse];
        if (kennung != nullptr && platz == kennung)
            return true;
        if (!pruefe(text))
            return false;
        platz = kennung;
        return true;
    }
    Tafel eingaben{};
    Tafel ausgaben{};
};

// Why a connection cannot be written as an .ea file, or empty.
std::string gibGrund(const TBildPfad* pfad) {
    std::string grund;
    if (!istVersatzSpeicherbar(pfad->gibVersatz()))
        grund = "Der Versatz " + intZuStr(pfad->gibVersatz()) + " kann nicht gespeichert werden.";
    for (const TVerbindungsDaten& eintrag : pfad->gibVerbindungen()) {
        if (grund.empty())
            grund = pruefeEingabe(eintrag.eingabe);
        if (grund.empty())
            grund = pruefeAusgabe(eintrag.ausgabe);
    }
    if (grund.empty())
        return grund;
    return "Die Verbindung von \"" + fuerMeldung(pfad->gibVon()->gibZustand()->gibName()) + "\" nach \"" +
           fuerMeldung(pfad->gibNach()->gibZustand()->gibName()) + "\":\r\n" + grund;
}

// The bytes of the file. With `unzulaessig`, every text is checked on the way: a text the format
// cannot carry would come back changed, or the file would not open again. The first state or
// connection at fault is then named there, and the bytes are of no use.
//
// Two connections with the same ends and versatz (a file of the older layout may list a pair
// twice) share one section, as reading merges them: each input is written once, the first
// entry for it wins, as it would when the file is read.
TDateiText gibInhalt(TZantoEngine& engine, std::string* unzulaessig) {
    const Liste<TBildZustand>& zustaende = engine.gibZustaende();
    const Liste<TBildPfad>& verbindungen = engine.gibVerbindungenListe();
    const auto zustandsAnzahl = std::size_t(zustaende.gibAnzahl());
    const auto verbindungsAnzahl = std::size_t(verbindungen.gibAnzahl());
    const TBildZustand* startZustand = engine.gibStartZustand();
    const TBildZustand* fehlerZustand = engine.gibFehlerZustand();

    // One reservation for most documents: a state's line and a connection's section with a
    // few short entries take a few dozen bytes each.
    TDateiText inhalt(200 + 20 * zustandsAnzahl + 28 * verbindungsAnzahl);
    const bool nea = engine.gibTyp() == TZantoEngine::typNEA;
    schreibeSektion(inhalt, sektionVersion);
    // An NEA has version 2.1 and its kind under "Art", not "typ": a reader of version 2.0 finds
    // no kind and refuses the file rather than reading it as a deterministic automaton.
    schreibeZeile(inhalt, "Version", nea ? versionNea : "2.0");
    schreibeSektion(inhalt, sektionMain);
    if (nea)
        schreibeZeile(inhalt, schluesselArt, "NEA");
    else
        schreibeZeile(inhalt, "typ", engine.gibTyp() == TZantoEngine::typEDEA ? "EDEA" : "DEA");
    if (startZustand != nullptr)
        schreibeZeile(inhalt, "Startzustand", startZustand->gibZustand()->gibName());
    if (fehlerZustand != nullptr)
        schreibeZeile(inhalt, "Fehlerzustand", "true");

    // Nearly always every state has a name of its own and no two connections join the same two
    // states with the same versatz; then every connection is a section of its own, written as
    // it comes. That is found from hashes of the names and of the connections' ends, taken on
    // the way; should any two be equal (or only share their hash), the sections are written
    // again, put together by name.
    std::vector<std::uint64_t> streuwerte;
    streuwerte.reserve(std::max(zustandsAnzahl, verbindungsAnzahl));
    bool ersterZustand = true;
    for (const TBildZustand* bz : zustaende) {
        const std::string& name = bz->gibZustand()->gibName();
        streuwerte.push_back(namensStreuwert(name));
        if (bz == fehlerZustand)
            continue;
        if (unzulaessig != nullptr && !istZustandsnameSpeicherbar(name)) {
            *unzulaessig = "Der Zustand \"" + fuerMeldung(name) + "\":\r\n" + pruefeZustandsname(name);
            return TDateiText(0);
        }
        if (ersterZustand)
            schreibeSektion(inhalt, sektionZustaende);
        ersterZustand = false;
        schreibeZustandsZeile(inhalt, bz, name);
    }
    const bool namenEinzeln = !hatGleicheWerte(streuwerte);

    const std::size_t sektionenAb = inhalt.gibGroesse();
    TGepruefteTexte geprueft;
    streuwerte.clear();
    for (const TBildPfad* pfad : verbindungen) {
        if (unzulaessig != nullptr && !istVersatzSpeicherbar(pfad->gibVersatz())) {
            *unzulaessig = gibGrund(pfad);
            return TDateiText(0);
        }
        streuwerte.push_back(endenStreuwert(pfad));
        schreibeSektionsKopf(inhalt, pfad);
        // The entries of one connection have different inputs.
        for (const TVerbindungsDaten& eintrag : pfad->gibVerbindungen()) {
            if (unzulaessig != nullptr && !geprueft.istEintragGut(eintrag)) {
                *unzulaessig = gibGrund(pfad);
                return TDateiText(0);
            }
            schreibeEintrag(inhalt, eintrag);
        }
    }
    if (namenEinzeln && !hatGleicheWerte(streuwerte))
        return inhalt;
    inhalt.kuerze(sektionenAb);

    std::vector<TVerbindungsSektion> sektionen;
    sektionen.reserve(verbindungsAnzahl);
    // The sections by name: open addressing over one array of section numbers plus one, at most
    // half full, so that finding a section costs no allocation. Each place keeps the hash of its
    // name, so that a probe past another section reads no connection.
    struct TPlatz {
        std::size_t streuwert = 0;
        std::size_t sektion = 0;
    };
    std::size_t plaetze = 16;
    while (plaetze < 2 * verbindungsAnzahl)
        plaetze *= 2;
    std::vector<TPlatz> tafel(plaetze);
    for (const TBildPfad* pfad : verbindungen) {
        const TSektionsSchluessel schluessel = sektionsSchluessel(pfad);
        const std::size_t wert = streuwert(schluessel);
        std::size_t platz = wert & (plaetze - 1);
        while (tafel[platz].sektion != 0 &&
               !(tafel[platz].streuwert == wert &&
                 sektionsSchluessel(sektionen[tafel[platz].sektion - 1].erster) == schluessel))
            platz = (platz + 1) & (plaetze - 1);
        if (tafel[platz].sektion == 0) {
            sektionen.push_back({pfad, {}});
            tafel[platz] = {wert, sektionen.size()};
        } else {
            sektionen[tafel[platz].sektion - 1].weitere.push_back(pfad);
        }
    }

    std::unordered_set<std::string_view> geschrieben;
    for (const TVerbindungsSektion& sektion : sektionen) {
        const TBildPfad* pfad = sektion.erster;
        schreibeSektionsKopf(inhalt, pfad);
        for (const TVerbindungsDaten& eintrag : pfad->gibVerbindungen())
            schreibeEintrag(inhalt, eintrag);
        if (sektion.weitere.empty())
            continue;
        geschrieben.clear();
        for (const TVerbindungsDaten& eintrag : pfad->gibVerbindungen())
            geschrieben.insert(eintrag.eingabe);
        for (const TBildPfad* weiterer : sektion.weitere)
            for (const TVerbindungsDaten& eintrag : weiterer->gibVerbindungen())
                if (geschrieben.insert(eintrag.eingabe).second)
                    schreibeEintrag(inhalt, eintrag);
    }
    return inhalt;
}

} // namespace

bool TZantoEngine::speichere(const std::string& datei, bool fragen) {
    if (istJflapDatei(datei)) {
        if (!speichereJflap(datei, fragen))
            return false;
        schritte->setClean();
        return true;
    }
    // The editor refuses texts the format cannot carry; a document read from an odd file may
    // still hold one.
    std::string unzulaessig;
    TDateiText inhalt = gibInhalt(*this, &unzulaessig);
    if (!unzulaessig.empty()) {
        meldungen->warnung(unzulaessig + "\r\n" + w1252("Der Automat wurde nicht gespeichert."));
        return false;
    }

    if (fragen && dateiExistiert(datei)) {
        const TMeldungen::Antwort antwort =
            meldungen->frageJaNein(w1252("Warnung! Die ausgewählte Datei exisitiert bereits.") + "\r\n" +
                                   w1252("Soll sie überschrieben werden?"));
        if (antwort != TMeldungen::Antwort::Ja)
            return false;
    }

    // The whole new content is put together first and handed to a fresh INI file that never
    // read the old one; its save file replaces the old file only once everything is written,
    // so no key of the old file survives and a failed save leaves the old file as it was.
    inhalt.platzFuer(dateiAnhang.size());
    inhalt.haenge(dateiAnhang);
    TIniDatei::schreibeInhalt(datei, inhalt.gibText());
    schritte->setClean();
    return true;
}

std::string TZantoEngine::gibDateiInhalt() {
    return std::string(gibInhalt(*this, nullptr).gibText());
}

// --- reading ----------------------------------------------------------------------------------

namespace {

// Makes the engine's document of an .ea file as read (see leseEaInhalt), taking its texts over.
// What was read before a fault stays in the document, as it was read; only a file read whole is
// drawn. True when it was.
bool uebernimm(TZantoEngine& engine, TEaInhalt& inhalt) {
    engine.leereDokument();
    if (inhalt.typ)
        engine.setzeTyp(*inhalt.typ);

    TBildAnschluss anschluss(engine, engine.gibBildControl());
    std::vector<TBildZustand*> bildZustaende;
    bildZustaende.reserve(inhalt.zustaende.size());
    // What was read goes as it becomes the document.
    for (; !inhalt.zustaende.empty(); inhalt.zustaende.pop_front()) {
        TEaZustand& z = inhalt.zustaende.front();
        auto zustand = std::make_unique<TZustand>(std::move(z.name));
        auto* bz = new TBildZustand(z.x, z.y, zustand.get(), nullptr, engine.gibRadius());
        zustand.release(); // the drawn state's TZustand belongs to the engine from here on
        engine.gibZustaende().fuegeAmEndeEin(bz);
        if (z.akzeptiert)
            bz->setzeAkzeptiert(true);
        bildZustaende.push_back(bz);
    }
    for (; !inhalt.verbindungen.empty(); inhalt.verbindungen.pop_front()) {
        const TEaVerbindung& v = inhalt.verbindungen.front();
        TStringArray eintraege;
        eintraege.reserve(v.anzahl);
        for (std::uint32_t i = 0; i < v.anzahl; ++i) {
            eintraege.push_back(std::move(inhalt.eintraege.front()));
            inhalt.eintraege.pop_front();
        }
        auto* pfad = new TBildPfad(bildZustaende[v.von], bildZustaende[v.nach], std::move(eintraege), nullptr);
        engine.gibVerbindungenListe().fuegeAmEndeEin(pfad);
        pfad->setzeVersatz(v.versatz);
    }
    if (inhalt.ergebnis != TEaInhalt::Ergebnis::gelesen)
        return false;
    if (inhalt.start)
        engine.setzeStartZustand(bildZustaende[*inhalt.start]);

    anschluss.jetzt();
    if (!inhalt.aelteresFormat) {
        if (inhalt.fehlerZustand)
            engine.schalteFehlerZustand(true);
        // Switching the error state on is part of reading, not a step: the document is the file.
        engine.gibSchritte().clear();
    }
    engine.zeichneAlles();
    return true;
}

} // namespace

bool TZantoEngine::lade(const std::string& datei) {
    if (!dateiExistiert(datei)) {
        meldungen->warnung(w1252("Die ausgewählte Datei exisitiert nicht!"));
        return false;
    }
    if (istJflapDatei(datei)) {
        // Reading builds the document with the editing commands; none of it is a step.
        const bool geladen = ladeJflap(datei);
        schritte->clear();
        return geladen;
    }
    // The file is opened and read once; both layouts are read from these bytes, which are let
    // go (at the end of the statement) before the document is made.
    TEaInhalt inhalt = leseEaInhalt(leseIniDatei(datei));
    return leseDatei(datei, std::move(inhalt));
}

bool TZantoEngine::ladeAusInhalt(const std::string& name, std::string_view inhalt) {
    TEaInhalt gelesen = leseEaInhalt(TIniDatei::ausInhalt(name, inhalt));
    return leseDatei(name, std::move(gelesen));
}

bool TZantoEngine::leseDatei(const std::string& datei, TEaInhalt inhalt) {
    if (inhalt.ergebnis == TEaInhalt::Ergebnis::keinAutomat) {
        meldungen->warnung(
            formatiereMeldung(w1252("Die Datei %s enthält keinen Automaten."), pfadFuerMeldung(datei)));
        return false;
    }
    const bool gelesen = uebernimm(*this, inhalt);
    if (inhalt.ergebnis == TEaInhalt::Ergebnis::zuLang)
        return meldeZuLang(datei);
    return gelesen;
}

bool TZantoEngine::ladeAltesFormat(const std::string& datei) {
    TEaInhalt inhalt = leseEaInhaltAlt(leseIniDatei(datei));
    return leseAltesFormat(datei, std::move(inhalt));
}

bool TZantoEngine::meldeZuLang(const std::string& datei) {
    meldungen->warnung(formatiereMeldung(
        w1252("Die Datei %s enthält einen Zustandsnamen, eine Eingabe oder eine Ausgabe mit mehr als "
              "10000 Zeichen und kann nicht geöffnet werden."),
        pfadFuerMeldung(datei)));
    return false;
}

bool TZantoEngine::leseAltesFormat(const std::string& datei, TEaInhalt inhalt) {
    const bool gelesen = uebernimm(*this, inhalt);
    if (inhalt.ergebnis == TEaInhalt::Ergebnis::zuLang)
        return meldeZuLang(datei);
    return gelesen;
}
