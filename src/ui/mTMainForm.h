#pragma once

#include "platform/mTOptionenSpeicher.h"
#include "ui/mTVerlaufsListe.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QFileDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;
class TAnsichtBefehle;
class TAufgabenBefehle;
class TAutomatenBefehle;
class TChildForm;
class TMeldungen;
class TSprachBefehle;

// The address that "Zanto &Homepage besuchen" opens.
inline constexpr const char* zantoHomepage = "https://zanto.example.org";

// The input word of a run, cut in two: what is fed next and what stays in the field.
struct TEingabeSchnitt {
    QString symbol;
    QString rest;

    bool operator==(const TEingabeSchnitt&) const = default;
};

// The next symbol: everything up to the first blank; the rest starts at the second character
// after the symbol, without leading characters below code 33.
TEingabeSchnitt schneideSymbolAb(const QString& wort);
// The next character: the first character; the rest is everything after it, untrimmed.
TEingabeSchnitt schneideZeichenAb(const QString& wort);
// Whether the text can be held in Windows-1252 without a character being replaced.
bool istWindows1252(const QString& text);
// Checks a text typed by the user; a character that Windows-1252 cannot hold is refused with
// a warning that names `feld` (UTF-8) and the character. Returns whether the text is usable.
bool pruefeEingabe(TMeldungen* meldungen, const QString& text, const char* feld);

// The main window: a multi-document frame with the menu, the tool bar, the mode button and the
// two side panels of the active automaton window. It owns the options store and the
// automaton windows, and turns every command into a call on the active automaton window.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Opens a file in a new window; the window is discarded when the file does not load.
    void oeffne(const std::string& pfad);
    // `programmverzeichnis`: the directory of config.ini and the Pascal units, ending in a
    // separator. `argumente`: the command-line arguments after the program's name.
    // `meldungen`: the message boxes, not owned; null for the Qt boxes of this window.
    TMainForm(const std::string& programmverzeichnis, const std::vector<std::string>& argumente,
              TMeldungen* meldungen = nullptr, QWidget* eltern = nullptr);
    ~TMainForm() override;

    std::string gibProgrammverzeichnis() const { return programmverzeichnis; }
    // Everything of the path up to and including its last separator; empty without one.
    static std::string gibVerzeichnis(const std::string& pfad);
    TMeldungen* gibMeldungen() const { return meldungen; }

    // The active automaton window, or null when none is open.
    TChildForm* gibAktivesFenster() const;
    // Every open automaton window, in the order in which they were opened.
    QList<TChildForm*> gibFenster() const;
    // The left edge of the side panels in the coordinates of the automaton windows.
    int gibPanelKante() const;
    // Fills a list box of the running panel with one line per entry (Windows-1252).
    static void fuelleListe(QListWidget* liste, const std::vector<std::string>& eintraege);
    // Brings a list box that showed all entries but the last up to date by appending that one
    // line; a list box in any other state is filled anew.
    static void ergaenzeListe(QListWidget* liste, const std::vector<std::string>& eintraege);

    // --- handlers --------------------------------------------------------------------------
    void FormActivate();
    void mbDateiNeuClick();
    void mbDateiOeffnenClick();
    void mbDateiSchliessenClick();
    void mbDateiSpeichernClick();
    void mbDateiSpeichernUnterClick();
    void mbDateiOptionenClick();
    void mbDateiBeendenClick();
    void mbBearbeitenRueckgaengigClick();
    void mbBearbeitenWiederherstellenClick();
    void mbFensterCascadeClick();
    void mbFensterTileHorizontalClick();
    void mbFensterTileVertikalClick();
    void mbAutomatenAlsBildSpeichernClick();
    void mbAutomatenInDelphiClick();
    void mbHilfeUeberClick();
    void mbHilfeHomepageClick();
    void bNeuenZustandErstellenClick();
    void bMarkiertenAlsStartClick();
    void bMarkiertenAkzeptiertheitWechselnClick();
    void bMarkiertenUmbenennenClick();
    void bMarkiertenLoeschenClick();
    void bVerbindungErstellenClick();
    void bVerbindungLoeschenClick();
    void bVerbindungBearbeitenClick();
    void cbVerbindungFehlerzustandAktivierenClick();
    void bModusWechselnClick();
    void bSteuernNaechstesSymbolClick();
    void BtNaechstesZeichenClick();
    void bSteuernZuruecksetzenClick();

    // --- components ------------------------------------------------------------------------
    QMdiArea* mdiBereich;

    QMenu* mgDatei;
    QAction* mbDateiNeu;
    QAction* mbDateiOeffnen;
    QAction* mbDateiSchliessen;
    QAction* mbDateiSpeichern;
    QAction* mbDateiSpeichernUnter;
    QAction* mbDateiOptionen;
    QAction* N1;
    QAction* mbDateiBeenden;
    QMenu* mgBearbeiten;
    QAction* mbBearbeitenRueckgaengig;
    QAction* mbBearbeitenWiederherstellen;
    QMenu* mgFenster;
    QAction* mbFensterCascade;
    QAction* mbFensterTileHorizontal;
    QAction* mbFensterTileVertikal;
    QMenu* mgAutomaten;
    QAction* mbAutomatenAlsBildSpeichern;
    QAction* mbAutomatenInDelphi;
    QMenu* mgHilfe;
    QAction* mbHilfeUeber;
    QAction* mbHilfeHomepage;

    QToolBar* ToolBar2;
    QToolButton* ToolButton9;
    QToolButton* ToolButton1;
    QToolButton* ToolButton2;
    QWidget* ToolButton3;
    QToolButton* ToolButton12;
    QToolButton* ToolButton13;
    QWidget* ToolButton7;
    QToolButton* ToolButton8;
    QToolButton* ToolButton10;
    QToolButton* ToolButton11;

    QPushButton* bModusWechseln;

    QFrame* pBearbeiten;
    QCheckBox* cbVerbindungFehlerzustandAktivieren;
    QGroupBox* gbNeuenZustand;
    QLabel* lbName;
    QLineEdit* eName;
    QPushButton* bNeuenZustandErstellen;
    QGroupBox* gbMarkierten;
    QPushButton* bMarkiertenAlsStart;
    QPushButton* bMarkiertenAkzeptiertheitWechseln;
    QPushButton* bMarkiertenUmbenennen;
    QPushButton* bMarkiertenLoeschen;
    QGroupBox* gbVerbindung;
    QPushButton* bVerbindungErstellen;
    QPushButton* bVerbindungLoeschen;
    QPushButton* bVerbindungBearbeiten;

    QFrame* pBenutzen;
    QGroupBox* gbSteuern;
    QLabel* lbEingabewort;
    QLineEdit* eEingabeWort;
    QPushButton* bSteuernNaechstesSymbol;
    QPushButton* BtNaechstesZeichen;
    QPushButton* bSteuernZuruecksetzen;
    QGroupBox* gbEinAusgaben;
    QLabel* lbEingaben;
    TVerlaufsListe* lbEinAusgabenEingaben;
    QLabel* lbAusgaben;
    TVerlaufsListe* lbEinAusgabenAusgaben;

    // Names the active window's next steps on the undo and redo commands and enables each only
    // while there is such a step and the automaton is being edited.
    void aktualisiereSchritte();

    // Made when first used; keeps its folder and filter from then on.
    QFileDialog* gibDlgOpenEA();
    QFileDialog* dlgOpenEA = nullptr;

    // Check, minimise and compare in the menu "Automaten...", and the running panel's acceptance.
    TAutomatenBefehle* automatenBefehle = nullptr;
    TAnsichtBefehle* ansichtBefehle = nullptr;
    // Automata from expressions and grammars, and back, in the menu "Automaten...".
    TSprachBefehle* sprachBefehle = nullptr;
    // Exercises: task files, "Lösung prüfen" and the task's panel.
    TAufgabenBefehle* aufgabenBefehle = nullptr;

    // Shared by every automaton window; read at start, written when the window closes.
    TOptionenSpeicher optionen;

protected:
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    friend class TAnsichtBefehle;
    friend class TAufgabenBefehle;
    friend class TAutomatenBefehle;
    friend class TSprachBefehle;
    void erzeugeMenue();
    void erzeugeWerkzeugleiste();
    void erzeugePanelBearbeiten();
    void erzeugePanelBenutzen();
    void ordnePanelsAn();
    void fensterMenueZeigen();
    void fensterAktiviert(QMdiSubWindow* fenster);
    void kachele(bool horizontal);
    // Cascades the automaton windows in the area left of the side panels.
    void ordneUeberlappendAn();
    // A window minimised or restored: the active automaton is always one the user can see.
    void fensterZustandGeaendert(TChildForm* fenster, Qt::WindowStates alt, Qt::WindowStates neu);
    // Hides the panels and the mode button: no automaton is active.
    void zeigeKeinenAutomaten();
    // Creates an automaton window in the window area, hidden, at its place and size with its
    // picture sized; `zeige` shows and activates it.
    TChildForm* erzeugeFenster();
    void zeige(TChildForm* fenster);
    // Connects a signal to a handler that runs under fuehreSicherAus.
    template <typename Sender, typename Signal>
    void verbinde(Sender* sender, Signal signal, void (TMainForm::*handler)());

    std::string programmverzeichnis;
    // Where the options are read from and written to.
    std::string konfigurationsdatei;
    std::string version;
    std::string startdatei;
    std::unique_ptr<TMeldungen> eigeneMeldungen;
    TMeldungen* meldungen;
    QPointer<TChildForm> zuletztAktiviert;
};
