#pragma once

#include "diagram/mThilfstypen.h"

#include <QMdiSubWindow>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QFileDialog;
class QMenu;
class QPoint;
class TBild;
class TBildZustand;
class TBildWidget;
class TMainForm;
class TMeldungen;
class TZantoEngine;

// An automaton window: a child window of the main window's window area that owns one engine
// and the picture it draws on. It answers the engine's questions with the dialogs, carries the
// automaton's file name in its caption, and keeps the main window's panels in step with its
// engine. Before it closes it asks whether to save.
class TChildForm : public QMdiSubWindow {
    Q_OBJECT
public:
    // The state radius of every diagram.
    static constexpr int zustandsRadius = 20;

    explicit TChildForm(TMainForm* hauptfenster);
    ~TChildForm() override;

    // --- commands of the main window ---------------------------------------------------------
    bool lade(const std::string& pfad);
    void setzeDateiname(const std::string& name);
    void setzeTyp(std::uint8_t typ);
    // Both return whether the file was written.
    bool speichere();
    bool speichereUnter();
    void speichereBild();
    void exportiere();
    // Returns whether the state waits to be placed.
    bool erstelleZustand(const std::string& name);
    void setzeMarkiertenAlsStart();
    void wechsleAkzeptiertheit();
    void benenneMarkiertenUm();
    void loescheMarkierten();
    void beginneVerbindungErstellen();
    void beginneVerbindungLoeschen();
    void beginneVerbindungBearbeiten();
    void schalteFehlerZustand(bool an);
    void wechsleModus();
    void verarbeiteSymbol(const std::string& symbol);
    // Runs the symbols from the start state (switching to running when editing), so that the
    // picture shows where they lead and the lists what they gave; false when it cannot run.
    bool spieleAb(const std::vector<std::string>& symbole);
    void setzeZurueck();
    void zeichneAlles();
    // One step back or forth; the panels follow.
    void macheRueckgaengig();
    void stelleWiederHer();

    // --- drawing by hand ------------------------------------------------------------------------
    // A new state at a document point, or with none at the next free place of a grid in the
    // view: named with the text of "Name:" when it holds one (which is then emptied), else with
    // the next free name. Returns whether the state was made.
    bool neuerZustandBei(const QPoint* dokumentPunkt);
    // The menu of the state, the connection or the canvas at a document point (the state is
    // marked first); the caller shows it.
    std::unique_ptr<QMenu> gibKontextmenue(QPoint dokumentPunkt);
    // "Anordnen" while editing: the automaton laid out anew, seen from its top left corner.
    void ordneAn();
    // A connection from `von`: the target chosen by name, then its entry.
    void verbindeVon(TBildZustand* von);
    // A connection made by a gesture (drag or menu): the entry's dialog starts in "Eingabe" and
    // refuses an input that `von` already has.
    void erstelleVerbindung(TBildZustand* von, TBildZustand* nach);

    // Shows the panel of the engine's mode with its lists or check box, names the other mode on
    // the mode button, and sets the caption.
    void aktualisiereHauptfenster();
    // Run whenever this window becomes the active automaton window.
    void FormActivate();
    // Keeps the window's right edge at least 2 pixels left of the side panels.
    void halteAbstandZumPanel();
    // Sizes the picture to the window's image area and hands it to the engine again, which
    // redraws the whole diagram.
    void passeBildAn();
    // The next close ends the window without the question whether to save.
    void schliesseOhneFrage() { ohneFrage = true; }

    // --- answers to the engine's events ------------------------------------------------------
    int frageExportart(std::string& datei);
    TStringArray waehleVerbindungen(const TStringArray& alle);
    std::string frageNamen(const std::string& vorschlag);
    void markierungGeaendert(const std::string& name);
    TVerbindungsDaten frageVerbindungsdaten(const std::string& eingabe, const std::string& ausgabe,
                                            bool mitAusgabe);
    // The same, none when cancelled. In an NEA the empty input is the empty word, shown and
    // typed as "ε" (the dialog's button "ε" puts it in), and an empty field counts as cancelled.
    std::optional<TVerbindungsDaten> frageVerbindung(const std::string& eingabe, const std::string& ausgabe,
                                                     bool mitAusgabe);

    // Copies mTDEA.pas, mTZustand.pas and mTEingabePaar.pas from `quelle` into `ziel` (both
    // directories ending in a separator) when all three exist there. A file in `ziel` that
    // equals ours byte for byte is left alone; one that differs is replaced only when the user
    // agrees (Nein keeps it). Each copy goes through a save file; one that fails is shown in an
    // error box naming it. Returns whether all three are there as ours or by the user's choice.
    static bool kopiereAutomatenUnits(const std::string& quelle, const std::string& ziel, TMeldungen* meldungen);
    // Shows a file dialog; returns the chosen path (UTF-8), empty when cancelled. The dialog
    // starts its next showing in that folder with that name.
    static std::string waehleDatei(QFileDialog* dialog);
    // Offers JFLAP files beside .ea files in an automaton file dialog: an open dialog first shows
    // "Alle Automaten (*.ea *.jff)", then, as a save dialog does, "EA-Dateien (*.ea)" and
    // "JFLAP-Dateien (*.jff)"; a name typed without an extension gets the chosen filter's.
    static void bieteJflapAn(QFileDialog* dialog);
    // The name shown in the caption: an unsaved name as it is, else the bare file name.
    static std::string gibAngezeigtenNamen(const std::string& dateiname);

    TZantoEngine& gibEngine() const { return *engine; }
    TBild& gibBild() const { return *bild; }
    const std::string& gibDateiname() const { return dateiname; }
    const QString& gibEingabewort() const { return eingabewort; }

    // The file dialogs, made when first used; each keeps its folder and filter from then on.
    QFileDialog* gibDlgExport();
    QFileDialog* gibDlgSaveEA();
    QFileDialog* gibDlgSaveBmp();
    // The filters of the picture dialog, the bitmap first.
    static QStringList bildFilter();
    // The two filters for TikZ: a whole LaTeX document, or the picture alone.
    static QString tikzDokumentFilter();
    static QString tikzBildFilter();

    TBildWidget* imAusgabe;
    QFileDialog* dlgExport = nullptr;
    QFileDialog* dlgSaveEA = nullptr;
    QFileDialog* dlgSaveBmp = nullptr;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void moveEvent(QMoveEvent* ereignis) override;

private:
    // The kind, the name, and a "*" while the document differs from the one last opened or saved.
    void setzeTitel();
    void fuelleListen();
    // After a symbol step: one more line in each list box.
    void ergaenzeListen();
    // Shows the inputs from line `ab` on whose state had no entry for them in red, with a tool tip.
    void markiereEingabenOhneUebergang(int ab);

    // What the view's gestures ask of the window.
    void geste(int geste, QPoint fensterPunkt, QPoint dokumentPunkt);

    TMainForm* hauptfenster;
    TMeldungen* meldungen;
    // The source of a connection a gesture is making, while its entry is asked for.
    const TBildZustand* gestenQuelle = nullptr;
    // The folder of the procedure file being exported, which gets the Pascal units once the
    // export has written it; empty for the other kind.
    std::string unitZiel;
    QString eingabewort;
    std::string dateiname;
    // The picture before the engine: the engine draws on it until it is destroyed.
    std::unique_ptr<TBild> bild;
    std::unique_ptr<TZantoEngine> engine;
    bool ohneFrage = false;
    bool haeltAbstand = false;
};
