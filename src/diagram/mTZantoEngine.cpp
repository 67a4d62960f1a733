/*
 * Builds and tears down the engine's document and supplies its queries and the primitive
 * operations the undo steps use. Pointer events are hooked through small callable structs, and
 * unhooking recognises those same structs, so hooks of other owners survive. The document is
 * emptied in an order that respects references: steps first, then the runner, connections, and
 * drawn states with their TZustand. Every search walks the shared cursor of a Liste and so moves
 * it. Undo and redo close any drag before going through the QUndoStack, and states and connections
 * enter and leave the lists by place.
 */
#include "diagram/mTZantoEngine.h"

#include "algorithms/mTMengenLauf.h"
#include "automaton/mTDEA.h"
#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTSchritt.h"
#include "platform/mTOptionenSpeicher.h"
#include "platform/mTMeldungen.h"

#include <QColor>
#include <QUndoStack>

#include <algorithm>

namespace {

// The three pointer hooks the engine puts on its image. They are types of their own so that
// the engine can recognise its own hooks again when it lets go of an image.
struct HakenGedrueckt {
    // The engine the hook calls; trenneMaus compares it to find this engine's own hooks.
    TZantoEngine* engine;
    void operator()(TBild* sender, TMausTaste taste, TShiftZustand shift, int x, int y) const {
        engine->mausGedrueckt(sender, taste, shift, x, y);
    }
};

struct HakenBewegt {
    TZantoEngine* engine;
    void operator()(TBild* sender, TShiftZustand shift, int x, int y) const {
        engine->mausBewegt(sender, shift, x, y);
    }
};

struct HakenLosgelassen {
    TZantoEngine* engine;
    void operator()(TBild* sender, TMausTaste taste, TShiftZustand shift, int x, int y) const {
        engine->mausLosgelassen(sender, taste, shift, x, y);
    }
};

// True only when the function holds exactly a Haken of this type aimed at `engine`; target yields
// null for any other stored callable.
template <typename Haken, typename Funktion>
bool fuehrtZu(const Funktion& funktion, const TZantoEngine* engine) {
    const Haken* haken = funktion.template target<Haken>();
    return haken != nullptr && haken->engine == engine;
}

} // namespace

// leereDokument reaches the canvas through `bild`, so construction needs a non-null image even
// though verbindeMaus accepts none.
TZantoEngine::TZantoEngine(TBild* b, int r, TOptionenSpeicher* o, TMeldungen* m)
    : radius(r), bild(b), optionen(o), meldungen(m), schritte(std::make_unique<QUndoStack>()) {
    verbindeMaus(bild);
    typ = typDEA;
    leereDokument();
}

TZantoEngine::~TZantoEngine() {
    // Nobody listens to a stack that is going.
    schritte->blockSignals(true);
    // The document goes before the image is unhooked; its drawn states erase themselves on the
    // image as they are deleted.
    zerstoereDokument();
    trenneMaus(bild);
}

void TZantoEngine::verbindeMaus(TBild* ziel) {
    if (ziel == nullptr)
        return;
    // Overwrites whatever hooks the image had before.
    ziel->beiMausGedrueckt = HakenGedrueckt{this};
    ziel->beiMausBewegt = HakenBewegt{this};
    ziel->beiMausLosgelassen = HakenLosgelassen{this};
}

void TZantoEngine::trenneMaus(TBild* ziel) {
    if (ziel == nullptr)
        return;
    if (fuehrtZu<HakenGedrueckt>(ziel->beiMausGedrueckt, this))
        ziel->beiMausGedrueckt = nullptr;
    if (fuehrtZu<HakenBewegt>(ziel->beiMausBewegt, this))
        ziel->beiMausBewegt = nullptr;
    if (fuehrtZu<HakenLosgelassen>(ziel->beiMausLosgelassen, this))
        ziel->beiMausLosgelassen = nullptr;
}

void TZantoEngine::zerstoereDokument() {
    // The steps refer to the document's objects and own those that are out of it.
    schrittDesDrucks.reset();
    schritte->clear();
    markiertVorDemZiehen = nullptr;
    loescheGezogeneVerbindungen();

    // The runner and the connections refer to the states, so they go first.
    delete automat;
    automat = nullptr;
    mengenLauf.reset();
    mengenZustaende.clear();
    mengenNamen.clear();
    aktiveZustaende.clear();
    hervorgehobene.clear();

    // The loop has no vor(): it relies on loescheAktuelles leaving the cursor on the following
    // element.
    verbindungen.zumAnfang();
    while (!verbindungen.istHinterEnde()) {
        TBildPfad* pfad = verbindungen.gibAktuelles();
        verbindungen.loescheAktuelles();
        delete pfad;
    }

    zustaende.zumAnfang();
    while (!zustaende.istHinterEnde()) {
        TBildZustand* bz = zustaende.gibAktuelles();
        zustaende.loescheAktuelles();
        // The TZustand is fetched first and deleted only after the drawn state, which still needs
        // it.
        TZustand* z = bz->gibZustand();
        delete bz; // erases its circle, reading the name from its TZustand
        delete z;
    }

    // The waiting state is a bare TZustand, not in `zustaende`, so it is deleted on its own.
    delete wartenderZustand;
    wartenderZustand = nullptr;

    // The role pointers are reset last, as they pointed at drawn states deleted above.
    aktuellerBildZustand = nullptr;
    fehlerZustand = nullptr;
    markierterZustand = nullptr;
    startZustand = nullptr;
}

void TZantoEngine::leereDokument() {
    zerstoereDokument();
    modus = modusNormal;
    bearbeitung = true;

    TZeichenflaeche& flaeche = bild->gibZeichenflaeche();
    flaeche.setzeStiftFarbe(Qt::black);
    flaeche.setzePinselFarbe(Qt::white);
    flaeche.setzeSchriftFett(true);
    flaeche.setzeSchriftGroesse(10);
    leereBild();
}

void TZantoEngine::beginneZiehen() {
    modus = modusZiehen;
}

void TZantoEngine::setzeTyp(std::uint8_t t) {
    // The kind decides whether an empty input shows as ε, so every connection is told again.
    typ = t;
    zeigeLeeresWort();
}

std::uint8_t TZantoEngine::gibTyp() const {
    return typ;
}

const std::vector<std::string>& TZantoEngine::gibAusgaben() const {
    return ausgaben;
}

const std::vector<std::string>& TZantoEngine::gibEingaben() const {
    return eingaben;
}

bool TZantoEngine::hatFehlerZustand() const {
    return fehlerZustand != nullptr;
}

bool TZantoEngine::wirdBearbeitet() const {
    return bearbeitung;
}

std::string TZantoEngine::gibMarkiertenNamen() const {
    // Also empty when the drawn state has no TZustand.
    if (markierterZustand == nullptr || markierterZustand->gibZustand() == nullptr)
        return {};
    return markierterZustand->gibZustand()->gibName();
}

// Returns the first state in list order whose circle contains the point, so overlapping circles
// resolve to the earlier one.
TBildZustand* TZantoEngine::findeZustandBei(int x, int y) {
    zustaende.zumAnfang();
    while (!zustaende.istHinterEnde()) {
        TBildZustand* bz = zustaende.gibAktuelles();
        if (bz->enthaeltPunkt(x, y))
            return bz;
        zustaende.vor();
    }
    return nullptr;
}

TBildZustand* TZantoEngine::findeBildZustand(const TZustand* zustand) {
    zustaende.zumAnfang();
    while (!zustaende.istHinterEnde()) {
        TBildZustand* bz = zustaende.gibAktuelles();
        if (bz->gibZustand() == zustand)
            return bz;
        zustaende.vor();
    }
    return nullptr;
}

// `ausser` is skipped, so a state can be tested against all others under its own name.
TBildZustand* TZantoEngine::findeZustandNamens(const std::string& name, const TBildZustand* ausser) {
    zustaende.zumAnfang();
    while (!zustaende.istHinterEnde()) {
        TBildZustand* bz = zustaende.gibAktuelles();
        if (bz != ausser && bz->gibZustand() != nullptr && bz->gibZustand()->gibName() == name)
            return bz;
        zustaende.vor();
    }
    return nullptr;
}

// Direction matters: a connection from `nach` to `von` is not found.
TBildPfad* TZantoEngine::findeVerbindung(const TBildZustand* von, const TBildZustand* nach) {
    verbindungen.zumAnfang();
    while (!verbindungen.istHinterEnde()) {
        TBildPfad* pfad = verbindungen.gibAktuelles();
        if (pfad->gibVon() == von && pfad->gibNach() == nach)
            return pfad;
        verbindungen.vor();
    }
    return nullptr;
}

void TZantoEngine::loescheGezogeneVerbindungen() {
    delete gezogeneVerbindungen;
    gezogeneVerbindungen = nullptr;
}

// Leaving both lists before deletion keeps neither one holding a dangling pointer.
void TZantoEngine::zerstoereVerbindung(TBildPfad* pfad) {
    entferneAusListe(pfad, verbindungen);
    if (gezogeneVerbindungen != nullptr)
        entferneAusListe(pfad, *gezogeneVerbindungen);
    delete pfad;
}

bool TZantoEngine::zeigeHinweise() const {
    return optionen != nullptr && optionen->gibHinweisNachrichtenAnzeigen();
}

// For example, a stored 3 or -1 gives 0, and so does running without options.
int TZantoEngine::gibNeuzeichnenModus() const {
    if (optionen == nullptr)
        return 0;
    int wert = optionen->gibNeuzeichnenModus();
    return (wert == 1 || wert == 2) ? wert : 0;
}

bool TZantoEngine::zeichnePfeileZumFehlerZustand() const {
    return optionen != nullptr && optionen->gibZeichnePfeileZumFehlerZustand();
}

void TZantoEngine::warne(const std::string& text) {
    if (meldungen != nullptr)
        meldungen->warnung(text);
}

void TZantoEngine::weiseHin(const std::string& text) {
    // A hint needs both a message sink and the option; a warning needs only the sink.
    if (meldungen != nullptr && zeigeHinweise())
        meldungen->hinweis(text);
}

void TZantoEngine::meldeMarkierung() {
    if (markierungGeaendert)
        markierungGeaendert(gibMarkiertenNamen());
}

// --- undo and redo ------------------------------------------------------------------------------

QString TZantoEngine::gibRueckgaengigText() const {
    // The step undo would take sits just below the stack's index: with index 3 it is command 2,
    // and redo takes command 3. The cast relies on the stack holding only TSchritt steps.
    if (!schritte->canUndo())
        return {};
    return static_cast<const TSchritt*>(schritte->command(schritte->index() - 1))->gibText();
}

QString TZantoEngine::gibWiederherstellenText() const {
    if (!schritte->canRedo())
        return {};
    return static_cast<const TSchritt*>(schritte->command(schritte->index()))->gibText();
}

void TZantoEngine::macheRueckgaengig() {
    // A running automaton blocks undo. A drag under way is first recorded as its own step, so this
    // undo takes back that drag.
    if (!bearbeitung)
        return;
    schliesseZiehenAb();
    schritte->undo();
}

void TZantoEngine::stelleWiederHer() {
    if (!bearbeitung)
        return;
    schliesseZiehenAb();
    schritte->redo();
}

void TZantoEngine::legeSchrittAb(TSchritt* schritt, TBildZustand* markiertVorher) {
    // A drag still under way is a step of its own, before this one.
    schliesseZiehenAb();
    // The marks are set before push, so the undo and later redo find them; push's own redo is
    // skipped by TSchritt.
    schritt->setzeMarkierungen(markiertVorher, markierterZustand);
    schritte->push(schritt);
}

void TZantoEngine::beendeBedienung() {
    modus = modusNormal;
    delete wartenderZustand;
    wartenderZustand = nullptr;
    loescheGezogeneVerbindungen();
    markiertVorDemZiehen = nullptr;
}

// The old state is unmarked only when it differs, so marking the marked state again does not take
// its mark off first; the window is told in every case.
void TZantoEngine::setzeMarkierung(TBildZustand* bz) {
    if (markierterZustand != nullptr && markierterZustand != bz)
        markierterZustand->setzeMarkiert(false);
    markierterZustand = bz;
    if (bz != nullptr)
        bz->setzeMarkiert(true);
    meldeMarkierung();
}

// Counts places from the list's start, moving its cursor; -1 when the state is absent.
int TZantoEngine::gibStelle(const TBildZustand* bz) {
    int stelle = 0;
    zustaende.zumAnfang();
    while (!zustaende.istHinterEnde()) {
        if (zustaende.gibAktuelles() == bz)
            return stelle;
        ++stelle;
        zustaende.vor();
    }
    return -1;
}

int TZantoEngine::gibStelle(const TBildPfad* pfad) {
    int stelle = 0;
    verbindungen.zumAnfang();
    while (!verbindungen.istHinterEnde()) {
        if (verbindungen.gibAktuelles() == pfad)
            return stelle;
        ++stelle;
        verbindungen.vor();
    }
    return -1;
}

namespace {

// Inserts at the place counted from 0; a place behind the end appends.
template <typename T> void fuegeAnStelleEin(Liste<T>& liste, T* element, int stelle) {
    // Stops early at the end. For example, with three elements and stelle 5, the cursor is behind
    // the end after three steps and the element is appended.
    liste.zumAnfang();
    for (int i = 0; i < stelle && !liste.istHinterEnde(); ++i)
        liste.vor();
    liste.fuegeVorAktuellemEin(element);
}

} // namespace

int TZantoEngine::nimmZustandHeraus(TBildZustand* bz) {
    // The place is read before removal, so that fuegeZustandEin can put the state back there.
    const int stelle = gibStelle(bz);
    entferneAusListe(bz, zustaende);
    if (markierterZustand == bz)
        markierterZustand = nullptr;
    if (aktuellerBildZustand == bz)
        aktuellerBildZustand = nullptr;
    if (startZustand == bz)
        startZustand = nullptr;
    if (fehlerZustand == bz)
        fehlerZustand = nullptr;
    // Erase-remove drops every occurrence from the highlight.
    hervorgehobene.erase(std::remove(hervorgehobene.begin(), hervorgehobene.end(), bz), hervorgehobene.end());
    bz->setzeZeichenflaeche(nullptr);
    return stelle;
}

void TZantoEngine::fuegeZustandEin(TBildZustand* bz, int stelle) {
    // Without a canvas the flags change without drawing.
    bz->setzeZeichenflaeche(nullptr);
    bz->setzeMarkiert(false);
    // Also drops any yellow fill from a run that the state had when it was taken out.
    bz->setzeAktiv(false);
    bz->setzeZeichenflaeche(&bild->gibZeichenflaeche());
    fuegeAnStelleEin(zustaende, bz, stelle);
}

int TZantoEngine::nimmVerbindungHeraus(TBildPfad* pfad) {
    const int stelle = gibStelle(pfad);
    entferneAusListe(pfad, verbindungen);
    // Also leaves the drag list, so a dragged state no longer carries it along.
    if (gezogeneVerbindungen != nullptr)
        entferneAusListe(pfad, *gezogeneVerbindungen);
    return stelle;
}

void TZantoEngine::fuegeVerbindungEin(TBildPfad* pfad, int stelle) {
    // Aims the connection at the engine's current image, whichever image it drew on before.
    pfad->setzeBild(bild);
    fuegeAnStelleEin(verbindungen, pfad, stelle);
}

// Static, as it needs no engine. The canvas is cleared first so the destructor's erasing draws
// nothing, and the TZustand goes after the drawn state that reads it.
void TZantoEngine::zerstoereAusserhalb(TBildZustand* bz) {
    bz->setzeZeichenflaeche(nullptr);
    TZustand* z = bz->gibZustand();
    delete bz;
    delete z;
}
