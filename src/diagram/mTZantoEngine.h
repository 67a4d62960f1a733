#pragma once

#include "containers/mListe.h"
#include "diagram/mPfadGeometrie.h"
#include "diagram/mThilfstypen.h"
#include "platform/mTBild.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TAnordnungsAufgabe;
struct TAutomatenTabelle;
class TBildPfad;
class TMengenLauf;
class TBildZustand;
class TDEA;
struct TEaInhalt;
class TMeldungen;
class TOptionenSpeicher;
class TSchritt;
class TZustand;
class QUndoStack;

// One automaton document on an image control: drawn states, connections, start and error
// state, kind, selection and any two-click command in progress. It draws on the image itself,
// handles the pointer on it, runs the automaton, saves, loads and exports itself.
//
// Its operations are spread over several files by concern:
//   mTZantoEngine.cpp             construction, document, queries
//   mTZantoEngineDarstellung.cpp  whole-picture rendering
//   mTZantoEngineBefehle.cpp      editing commands
//   mTZantoEngineSimulation.cpp   running the automaton
//   mTZantoEngineMaus.cpp         pointer handling
//   files/mTZantoEngineDatei.cpp  .ea files
//   files/mTZantoEngineExport.cpp Pascal export
//   files/mTZantoEngineJflap.cpp  JFLAP files
class TZantoEngine {
public:
    // Interaction modes: what the next pointer press does.
    static constexpr std::uint8_t modusZustandSetzen = 0;
    static constexpr std::uint8_t modusNormal = 1;
    static constexpr std::uint8_t modusZiehen = 2;
    static constexpr std::uint8_t modusVerbindungErstellen = 3;
    static constexpr std::uint8_t modusVerbindungLoeschen = 4;
    static constexpr std::uint8_t modusVerbindungBearbeiten = 5;

    // Automaton kinds. An NEA is a recogniser whose states may have several entries for one
    // input and entries for the empty word (the empty input); it runs on sets of states.
    static constexpr std::uint8_t typEDEA = 0;
    static constexpr std::uint8_t typDEA = 1;
    static constexpr std::uint8_t typNEA = 2;

    // Hooks the image's pointer events, sets the kind to DEA and starts an empty document.
    // `meldungen` shows the warnings, hints and questions; none of the three is owned, and the
    // image must outlive the engine (the drawn states erase themselves when they go).
    TZantoEngine(TBild* bild, int radius, TOptionenSpeicher* optionen, TMeldungen* meldungen);
    // Releases the whole document and unhooks the image's pointer events that still lead here.
    virtual ~TZantoEngine();

    TZantoEngine(const TZantoEngine&) = delete;
    TZantoEngine& operator=(const TZantoEngine&) = delete;

    // --- events, answered by the window ------------------------------------------------------
    // An event left unset counts as a cancelled dialog (or, for markierungGeaendert, as nobody
    // listening).
    // Export kind (0 class, 1 parameters); fills the file name, left empty when the user gave up.
    std::function<int(std::string& datei)> frageExportart;
    // The entries the user picked; empty when cancelled.
    std::function<TStringArray(const TStringArray& alle)> waehleVerbindungen;
    // The name the user typed; empty when cancelled.
    std::function<std::string(const std::string& vorschlag)> frageNamen;
    // The marked state's name, empty when nothing is marked.
    std::function<void(const std::string& name)> markierungGeaendert;
    // Input and output the user confirmed; none, or an empty input, means cancelled. In an NEA
    // the empty input is the empty word ε, and only none means cancelled.
    std::function<std::optional<TVerbindungsDaten>(const std::string& eingabe, const std::string& ausgabe,
                                                   bool mitAusgabe)>
        frageVerbindungsdaten;
    // True while frageVerbindungsdaten is asked about an entry the connection already has (its
    // input empty: the empty word of an NEA), false while it is asked for a new connection.
    bool istEintragGefragt() const { return fragtNachEintrag; }

    // --- virtual operations, in their fixed order ---------------------------------------------
    virtual void zeigeAktuellenZustand();
    virtual void beendeSimulation();
    virtual bool ladeAltesFormat(const std::string& datei);
    virtual bool starteSimulation();
    virtual void beginneZiehen();
    virtual void speichereBild(const std::string& datei);
    // Writes the document; with `fragen` an existing file is replaced only when the user agrees.
    // Returns whether the file was written.
    virtual bool speichere(const std::string& datei, bool fragen);
    virtual void verarbeiteSymbol(const std::string& eingabe);
    virtual void setzeZurueck();
    virtual void setzeTyp(std::uint8_t neuerTyp);
    virtual void setzeBild(TBild* neuesBild);
    virtual bool lade(const std::string& datei);
    virtual std::uint8_t gibTyp() const;
    virtual const std::vector<std::string>& gibAusgaben() const;
    virtual const std::vector<std::string>& gibEingaben() const;
    virtual bool hatFehlerZustand() const;
    virtual bool wirdBearbeitet() const;
    virtual std::string gibMarkiertenNamen() const;

    // --- document ------------------------------------------------------------------------------
    void leereDokument();
    // Replaces the document with the table's automaton: its kind, states (laid out as ordneAn
    // does; on a circle inside the picture where the layout fails), entries, start and error
    // state. Mode and selection start anew.
    void uebernimmTabelle(const TAutomatenTabelle& tabelle);
    // Marks the state as a click on it does (null: none), and reports the change.
    void markiereZustand(TBildZustand* zustand);
    TBildZustand* findeZustandBei(int x, int y);
    TBildZustand* findeBildZustand(const TZustand* zustand);
    template <typename T> static void entferneAusListe(T* objekt, Liste<T>& liste);

    // --- rendering -----------------------------------------------------------------------------
    void zeichneAlles();
    void leereBild();
    // The box that every state's circle covers, with `rand` pixels around it; empty without
    // states. Picture coordinates, right and bottom exclusive.
    QRect gibZustandsGrenzen(int rand);
    // The box of everything the picture shows of the automaton: circles (a thick outline
    // included), lines, loops, arrow heads and labels, and with `mitStartpfeil` the start arrow
    // from its corner. Empty without states.
    QRect gibZeichnungsGrenzen(bool mitStartpfeil);
    // The box of one connection as the picture shows it: its line or loop, arrow head and label.
    QRect gibVerbindungsGrenzen(const TBildPfad* pfad);
    // The whole automaton as a picture file of its own, whatever the window shows of it: the
    // drawing is made on a picture just large enough for every state, label and arrow with a
    // margin of `rand` pixels, without the selection mark and the current state's colour. The
    // format goes by the extension as in speichereBild. The document and its picture stay as
    // they were; fails as speichereBild does. Returns where the document's origin lies on the
    // picture written.
    QPoint speichereGanzesBild(const std::string& datei, int rand = 10);
    // The place nearest to (x, y) where a circle of the engine's radius overlaps no state's
    // circle other than `ausser`'s, with `abstand` pixels between the rims. With `imBild` the
    // place keeps the circle `abstand` pixels inside the picture where there is room for it.
    // Never left of or above the picture's edge.
    TPunkt gibFreienPlatz(int x, int y, const TBildZustand* ausser, int abstand = 3, bool imBild = false);

    // --- editing commands ----------------------------------------------------------------------
    // Returns whether the state now waits to be placed (false after a warning).
    bool erstelleZustand(const std::string& name);
    void setzeMarkiertenAlsStart();
    void wechsleAkzeptiertheit();
    void benenneMarkiertenUm();
    void loescheMarkierten();
    void beginneVerbindungErstellen();
    void beginneVerbindungLoeschen();
    void beginneVerbindungBearbeiten();
    void schalteFehlerZustand(bool an);

    // --- drawing by hand -----------------------------------------------------------------------
    // Each of these is one step, like the commands above; none shows a hint.
    // The first of q0, q1, q2, ... that no state bears.
    std::string gibFreienNamen();
    // A new state at (x, y), or at the nearest place from there where its circle overlaps none,
    // named `name` or, when that is empty, with the next free name; it is marked. Warns as
    // erstelleZustand does about a name that is taken or that a file cannot carry. Returns the
    // new state, or none after a warning.
    TBildZustand* erstelleZustandBei(const std::string& name, int x, int y);
    // The first cell of a grid 100 pixels apart, row by row within `breite` pixels, where a new
    // state's circle keeps 10 pixels from every other one.
    TPunkt gibFreienRasterplatz(int breite);
    // The connection whose label, line or loop is under (x, y), or none; labels come first.
    TBildPfad* findeVerbindungBei(int x, int y);
    // A new entry from `von` to `nach` (the same state for a loop), asked for with
    // frageVerbindungsdaten and added as the second click of the create command adds it; the
    // target is marked afterwards. Nothing from or to the error state.
    void erstelleVerbindung(TBildZustand* von, TBildZustand* nach);
    // Whether a connection from `von` has an entry with this input.
    bool hatEingabe(const TBildZustand* von, const std::string& eingabe);
    // Edits or deletes entries of the connection as the second click of the edit or the delete
    // command does on its target state (with the choice of entries where it has several).
    void bearbeiteVerbindung(TBildPfad* pfad);
    void loescheVerbindung(TBildPfad* pfad);
    // Moves the marked state by (dx, dy) with the keyboard; moves of one state that follow each
    // other without another step or a pointer press between them are one step.
    void verschiebeMarkierten(int dx, int dy);

    // "Anordnen": every state but the error state goes where Graphviz's layout puts it (left to
    // right, the start state on the left); one step. Throws EZantoFehler when the layout fails.
    void ordneAn();
    // The same without a step, for a document that arrives without places of its own.
    void ordneAnOhneSchritt();
    // What "Anordnen" hands to the layout: the states other than the error state, in their
    // order, and the connections between them with their labels.
    TAnordnungsAufgabe gibAnordnungsAufgabe();

    // --- running -------------------------------------------------------------------------------
    void wechsleModus();
    // An NEA's run: the drawn states of the current set, which are highlighted (in the
    // document's order), and whether the set holds an accepting state. Empty and false when no
    // NEA runs. Each step adds the set's name ("{q0,q1}", "{}" for none) to the outputs.
    const std::vector<TBildZustand*>& gibAktiveBildZustaende() const { return aktiveZustaende; }
    bool istNeaLauf() const { return mengenLauf != nullptr; }
    bool istMengeAkzeptierend() const;
    // While the automaton is edited: highlights the given drawn states, in place of the last
    // ones (a row of a construction shown beside the window); empty for none. Nothing while it
    // runs; starting a run, and a state leaving the document, take the highlight off.
    void setzeHervorhebung(const std::vector<TBildZustand*>& neu);
    const std::vector<TBildZustand*>& gibHervorhebung() const { return hervorgehobene; }

    // --- pointer -------------------------------------------------------------------------------
    void mausGedrueckt(TBild* sender, TMausTaste taste, TShiftZustand shift, int x, int y);
    void mausBewegt(TBild* sender, TShiftZustand shift, int x, int y);
    void mausLosgelassen(TBild* sender, TMausTaste taste, TShiftZustand shift, int x, int y);

    // --- JFLAP files ---------------------------------------------------------------------------
    // `lade` and `speichere` hand a path whose name ends in ".jff" (in any letter case) to these.
    static bool istJflapDatei(const std::string& pfad);
    // Reads a JFLAP finite automaton (EDEA) or Mealy machine (DEA) and switches the error state
    // on; refuses, with a warning naming the reason, what the program cannot hold. Throws
    // EZantoFehler when the file cannot be read.
    bool ladeJflap(const std::string& datei);
    // Writes the document as a JFLAP file that runs as it runs here; refuses, with a warning,
    // texts that would not come back. Returns whether the file was written.
    bool speichereJflap(const std::string& datei, bool fragen);

    // --- export --------------------------------------------------------------------------------
    // Asks for kind and file and writes it; returns whether a file was written.
    bool exportiere();
    // Writes kind 0 or 1; returns whether the file was written.
    bool exportiereKlasse(const std::string& datei);
    bool exportiereParameter(const std::string& datei);
    // "Dieser Automat ist nicht vollständig." and, on a second line, what is missing first: the
    // start state or any connection.
    std::string gibUnvollstaendigText();

    // Per input of the run so far: whether its state had no entry for it (the error state being
    // off), so that the runner stayed where it was.
    const std::vector<char>& gibSchritteOhneUebergang() const { return ohneUebergang; }
    // The first such input, or none.
    const std::string* gibErsteEingabeOhneUebergang() const;
    // An NEA has no Pascal form: warns and returns false.
    bool verweigereNeaExport();

    // --- undo and redo -------------------------------------------------------------------------
    // Every change of the document is one step on this stack (the steps are in TSchritt and its
    // heirs). Its clean state is the document as last opened or saved.
    QUndoStack& gibSchritte() const { return *schritte; }
    // The texts of the step that undo or redo would take, or empty. (The steps keep no text of
    // their own: QUndoStack::undoText and redoText are empty.)
    QString gibRueckgaengigText() const;
    QString gibWiederherstellenText() const;
    // Takes back or repeats one step; nothing while the automaton runs.
    void macheRueckgaengig();
    void stelleWiederHer();
    // The bytes that `speichere` writes.
    std::string gibDateiInhalt();
    // Reads an .ea file's bytes as `lade` reads a file of that name (which need not exist).
    bool ladeAusInhalt(const std::string& name, std::string_view inhalt);
    // Bytes that `speichere` appends to an .ea file after the automaton (whole sections, CR LF),
    // e.g. the task an attempt belongs to; empty for none, the file then as always.
    void setzeDateiAnhang(std::string anhang) { dateiAnhang = std::move(anhang); }
    const std::string& gibDateiAnhang() const { return dateiAnhang; }

    // --- what the steps do to the document ---------------------------------------------------
    // Ends a command in progress: a state waiting to be placed, a connection command waiting for
    // its second click, a drag.
    void beendeBedienung();
    // Marks the given state (none: nothing) and tells the window.
    void setzeMarkierung(TBildZustand* bz);
    // Places in `zustaende` and `verbindungen`, counted from 0; -1 for none.
    int gibStelle(const TBildZustand* bz);
    int gibStelle(const TBildPfad* pfad);
    // Takes a drawn state out of the document: it draws nothing from now on and no role of the
    // document refers to it any more. Returns the place where it stood.
    int nimmZustandHeraus(TBildZustand* bz);
    // Puts a state taken out back at its place, unmarked, drawing on this engine's picture.
    void fuegeZustandEin(TBildZustand* bz, int stelle);
    int nimmVerbindungHeraus(TBildPfad* pfad);
    void fuegeVerbindungEin(TBildPfad* pfad, int stelle);
    void setzeStartZustand(TBildZustand* bz) { startZustand = bz; }
    void setzeFehlerZustandObjekt(TBildZustand* bz) { fehlerZustand = bz; }
    // Destroys a drawn state that is out of the document, with its TZustand, drawing nothing.
    static void zerstoereAusserhalb(TBildZustand* bz);

    // --- read access for the window and for tests ---------------------------------------------
    std::uint8_t gibModus() const { return modus; }
    Liste<TBildZustand>& gibZustaende() { return zustaende; }
    Liste<TBildPfad>& gibVerbindungenListe() { return verbindungen; }
    TBildZustand* gibStartZustand() const { return startZustand; }
    TBildZustand* gibFehlerZustand() const { return fehlerZustand; }
    TBildZustand* gibMarkiertenZustand() const { return markierterZustand; }
    TBildZustand* gibAktuellenBildZustand() const { return aktuellerBildZustand; }
    TDEA* gibAutomat() const { return automat; }
    TBild* gibBildControl() const { return bild; }
    int gibRadius() const { return radius; }
    // The option: the picture shows an arrow from every state to the error state.
    bool zeichnePfeileZumFehlerZustand() const;

private:
    // Makes the document of an .ea file read by `lade`.
    bool leseDatei(const std::string& datei, TEaInhalt inhalt);
    // The same for the older layout.
    bool leseAltesFormat(const std::string& datei, TEaInhalt inhalt);
    // Warns that the file holds a text longer than the editor accepts; false.
    bool meldeZuLang(const std::string& datei);
    // Destroys every drawn state, its TZustand, every connection, the runner and the waiting state.
    void zerstoereDokument();
    // Tells every connection whether its empty input is the empty word, shown as ε (an NEA).
    void zeigeLeeresWort();
    // An NEA's run: moves the highlight to the drawn states of the current set.
    void zeigeAktuelleMenge();
    void verbindeMaus(TBild* ziel);
    // Clears the pointer hooks of `ziel` that lead to this engine; others stay.
    void trenneMaus(TBild* ziel);
    bool zeigeHinweise() const;
    // The redraw mode while dragging; a value other than 1 or 2 counts as 0.
    int gibNeuzeichnenModus() const;
    void warne(const std::string& text);
    // Warns with the first text when nothing is marked, with the second when the error state is.
    bool pruefeMarkierten(const char* nichtsMarkiert, const char* fehlerZustandMarkiert);
    void weiseHin(const std::string& text);
    void meldeMarkierung();
    // Drops the list of the connections moved along with a dragged state (not the connections).
    void loescheGezogeneVerbindungen();
    // Takes a connection out of the document (both lists) and destroys it.
    void zerstoereVerbindung(TBildPfad* pfad);
    // The first drawn state other than `ausser` whose name is `name`, or none.
    TBildZustand* findeZustandNamens(const std::string& name, const TBildZustand* ausser);
    // The first connection from `von` to `nach`, or none.
    TBildPfad* findeVerbindung(const TBildZustand* von, const TBildZustand* nach);
    void zeichneStartpfeil();
    // Records the drag under way as one step when the state stands elsewhere than where the drag
    // began; later moves start a new one.
    void schliesseZiehenAb();
    // Records a change made: the step with the marked state before it and now.
    void legeSchrittAb(TSchritt* schritt, TBildZustand* markiertVorher);
    // The pointer press in each of the two-click modes.
    void setzeWartendenZustand(int x, int y);
    void vollendeVerbindungErstellen(TBildZustand* vorher, TBildZustand* treffer);
    void vollendeVerbindungLoeschen(TBildZustand* vorher, TBildZustand* treffer);
    void vollendeVerbindungBearbeiten(TBildZustand* vorher, TBildZustand* treffer);
    // The entries of `pfad` the user means: the only one, or those picked from several.
    TStringArray waehleEintraege(const TBildPfad* pfad);
    // At the end of a drag that moved the marked state onto another one: on to the nearest place
    // where their circles do not overlap, before the drag's step is recorded.
    void legeGezogenenFrei();
    // The layout's centres for the states other than the error state, in their order.
    std::vector<TPunkt> gibAnordnung();
    // Moves the states other than the error state to those centres, all further right or down
    // where a loop or label would reach past the picture's edge.
    void setzeAnordnung(const std::vector<TPunkt>& orte);
    // Records the step that a pointer press or a gesture left, with the mark before it.
    void legeSchrittDesDrucksAb(TBildZustand* markiertVorher);

    bool bearbeitung = true;
    int radius;
    Liste<TBildPfad> verbindungen;
    Liste<TBildZustand> zustaende;
    Liste<TBildPfad>* gezogeneVerbindungen = nullptr;
    std::uint8_t modus = modusNormal;
    std::uint8_t typ = typDEA;
    TBildZustand* aktuellerBildZustand = nullptr;
    TBildZustand* fehlerZustand = nullptr;
    TBildZustand* markierterZustand = nullptr;
    TBildZustand* startZustand = nullptr;
    TDEA* automat = nullptr;
    // An NEA's run beside `automat`: the runner on sets, the drawn state of each of its state
    // indices, their names, and the highlighted drawn states.
    std::unique_ptr<TMengenLauf> mengenLauf;
    std::vector<TBildZustand*> mengenZustaende;
    std::vector<std::string> mengenNamen;
    std::vector<TBildZustand*> aktiveZustaende;
    std::vector<TBildZustand*> hervorgehobene;
    bool fragtNachEintrag = false;
    TBild* bild;
    TOptionenSpeicher* optionen;
    TMeldungen* meldungen;
    std::vector<std::string> ausgaben;
    std::vector<std::string> eingaben;
    std::vector<char> ohneUebergang;
    TZustand* wartenderZustand = nullptr;
    std::unique_ptr<QUndoStack> schritte;
    // The step of a pointer press, recorded once the press has marked its state.
    std::unique_ptr<TSchritt> schrittDesDrucks;
    // The marked state before the press that began the current drag, and where the state stood.
    TBildZustand* markiertVorDemZiehen = nullptr;
    int ziehStartX = 0;
    int ziehStartY = 0;
    // The state the arrow keys moved last, where that run of moves began, and the stack's index
    // after its step.
    const TBildZustand* tastenZustand = nullptr;
    TPunkt tastenAnfang;
    int tastenIndex = -1;
    std::string dateiAnhang;
};

template <typename T> void TZantoEngine::entferneAusListe(T* objekt, Liste<T>& liste) {
    liste.zumAnfang();
    while (!liste.istHinterEnde()) {
        if (liste.gibAktuelles() == objekt)
            liste.loescheAktuelles();
        else
            liste.vor();
    }
}
