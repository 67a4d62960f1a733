/*
 * Runs one automaton window: it owns the picture, the engine that draws on it and the view that
 * shows it, and wires the engine's questions to dialogs and to the main window's panels. Commands
 * from the main window mostly pass straight to the engine, and those that can change mode, type,
 * title or panels end in aktualisiereHauptfenster. Gestures from the view come back through geste,
 * and a connection drawn by hand goes through erstelleVerbindung. The engine then asks
 * frageVerbindung for its data, and gestenQuelle tells that question which state the drag started
 * from. The undo stack's signals keep the title's change mark and the main window's step display
 * current. On destruction the view is detached from the engine and the picture before each is
 * freed.
 */
#include "ui/mTChildForm.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "files/mDotExport.h"
#include "files/mTikzExport.h"
#include "platform/mEZantoFehler.h"
#include "platform/mGanzSchreiben.h"
#include "platform/mProgrammOrte.h"
#include "platform/mTBild.h"
#include "platform/mTMeldungen.h"
#include "platform/mTextHilfen.h"
#include "ui/mTBildWidget.h"
#include "ui/mTExportArtAuswaehlenForm.h"
#include "ui/mTAutomatenBefehle.h"
#include "ui/mTMainForm.h"
#include "ui/mTNamenEingebenForm.h"
#include "ui/mTRadioGruppe.h"
#include "ui/mTVerbindungenAuswaehlenForm.h"
#include "ui/mTZustandVerbindenForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMdiArea>
#include <QPushButton>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// The prefix that marks a window with no file yet.
constexpr const char* unbenannt = "Unbenannt";

// A new window's name, and that of a minimal automaton's window or one made from an expression
// or a grammar, which has no file yet.
bool istUnbenannt(const std::string& name) {
    // rfind with start 0 only matches at the very beginning, so this is a prefix test:
    // "Unbenannt2" and "x (minimal)" count as untitled, while "Mein Unbenannt.ea" does not.
    return name.rfind(unbenannt, 0) == 0 || name.ends_with(" (minimal)") || name.ends_with(" (aus Ausdruck)") ||
           name.ends_with(" (aus Grammatik)");
}

// Builds a non-native save dialog with `eltern` as its Qt parent, which deletes it with the
// window. The caller keeps it, so it remembers its folder between uses.
QFileDialog* speicherDialog(QWidget* eltern, const char* name, const char* filter, const char* endung) {
    auto* d = new QFileDialog(eltern);
    d->setObjectName(QString::fromUtf8(name));
    // The engine asks before it replaces a file, where it should.
    d->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setFileMode(QFileDialog::AnyFile);
    d->setNameFilter(QString::fromUtf8(filter));
    // Qt appends this suffix to a typed name that has none, e.g. "auto" becomes "auto.txt".
    d->setDefaultSuffix(QString::fromUtf8(endung));
    return d;
}

} // namespace

// Builds the picture first, because both the view and the engine take its pointer. It then hands
// the engine to the view and binds the engine's questions to this window's dialogs.
TChildForm::TChildForm(TMainForm* hauptfenster)
    : QMdiSubWindow(nullptr), hauptfenster(hauptfenster), meldungen(hauptfenster->gibMeldungen()) {
    setObjectName(QStringLiteral("ChildForm"));
    setAttribute(Qt::WA_DeleteOnClose);

    // FormCreate: the window fills the space left of the side panels.
    const int breite = std::max(minimumSizeHint().width(), hauptfenster->gibPanelKante() - 2);
    const int hoehe = std::max(200, hauptfenster->mdiBereich->viewport()->height() * 3 / 4);
    bild = std::make_unique<TBild>(breite, hoehe);
    imAusgabe = new TBildWidget(bild.get(), meldungen, this);
    setWidget(imAusgabe);
    engine = std::make_unique<TZantoEngine>(bild.get(), zustandsRadius, &hauptfenster->optionen, meldungen);
    imAusgabe->setzeEngine(engine.get(), &hauptfenster->optionen);
    imAusgabe->beiGeste = [this](TBildWidget::TGeste g, QPoint fenster, QPoint dokument) {
        geste(int(g), fenster, dokument);
    };
    imAusgabe->beiVerbindung = [this](TBildZustand* von, TBildZustand* nach) { erstelleVerbindung(von, nach); };
    // These callbacks capture `this`, so the engine must not outlive the form; the destructor
    // frees it first.
    engine->frageExportart = [this](std::string& datei) { return frageExportart(datei); };
    engine->waehleVerbindungen = [this](const TStringArray& alle) { return waehleVerbindungen(alle); };
    engine->frageNamen = [this](const std::string& vorschlag) { return frageNamen(vorschlag); };
    engine->markierungGeaendert = [this](const std::string& name) { markierungGeaendert(name); };
    engine->frageVerbindungsdaten = [this](const std::string& eingabe, const std::string& ausgabe,
                                           bool mitAusgabe) {
        return frageVerbindung(eingabe, ausgabe, mitAusgabe);
    };
    QUndoStack* schritte = &engine->gibSchritte();
    // cleanChanged toggles the trailing "*" that setzeTitel adds for unsaved changes.
    connect(schritte, &QUndoStack::cleanChanged, this, [this] { setzeTitel(); });
    // A step may switch the error state; the panels show the active window.
    connect(schritte, &QUndoStack::indexChanged, this, [this] {
        // The panels belong to the active window, so a background window's steps must not
        // overwrite them.
        if (this->hauptfenster->gibAktivesFenster() != this) return;
        this->hauptfenster->aktualisiereSchritte();
        this->hauptfenster->cbVerbindungFehlerzustandAktivieren->setChecked(engine->hatFehlerZustand());
    });


    resize(breite, hoehe);
}

TChildForm::~TChildForm() {
    // The engine draws on the picture until its end; the widget shows it until then.
    imAusgabe->setzeEngine(nullptr, nullptr);
    engine.reset();
    imAusgabe->setzeBild(nullptr);
    bild.reset();
}

// --- commands ---------------------------------------------------------------------------------

bool TChildForm::lade(const std::string& pfad) {
    // Returns false when the engine could not load the file; the drawing area is then left as it
    // was.
    const bool geladen = engine->lade(pfad);
    // The drawing area holds every state of the file.
    if (geladen) imAusgabe->pruefeLeinwand();
    return geladen;
}

// Refreshes the main window so that the title shows the new name.
void TChildForm::setzeDateiname(const std::string& name) {
    dateiname = name;
    aktualisiereHauptfenster();
}

void TChildForm::setzeTyp(std::uint8_t typ) {
    engine->setzeTyp(typ);
    aktualisiereHauptfenster();
}

// A window without a file has nothing to save to, so it asks for a path. Otherwise it saves under
// its name, passing false where speichereUnter passes true.
bool TChildForm::speichere() {
    if (istUnbenannt(dateiname)) return speichereUnter();
    return engine->speichere(dateiname, false);
}

// Created on first use and kept, so that the folder and file chosen last are offered again.
QFileDialog* TChildForm::gibDlgExport() {
    if (dlgExport == nullptr) dlgExport = speicherDialog(this, "dlgExport", "Text-Dateien (*.txt)", "txt");
    return dlgExport;
}

QFileDialog* TChildForm::gibDlgSaveEA() {
    if (dlgSaveEA == nullptr) {
        dlgSaveEA = speicherDialog(this, "dlgSaveEA", "EA-Dateien (*.ea)", "ea");
        bieteJflapAn(dlgSaveEA);
    }
    return dlgSaveEA;
}

// Created once with the picture and text formats; the filters come from bildFilter.
QFileDialog* TChildForm::gibDlgSaveBmp() {
    if (dlgSaveBmp == nullptr) {
        dlgSaveBmp = speicherDialog(this, "dlgSaveBmp", "Bild-Dateien (*.bmp)", "bmp");
        // The bitmap stays the first choice; the other formats follow. The extension of the name
        // decides the format, and a name typed without one gets the chosen filter's.
        dlgSaveBmp->setNameFilters(bildFilter());
        // Takes the extension out of the filter's last "(*.": for "PNG-Bilder (*.png)" mid gives
        // "png)" and chopped(1) leaves "png". A filter without that pattern leaves the suffix
        // unchanged.
        connect(dlgSaveBmp, &QFileDialog::filterSelected, dlgSaveBmp, [d = dlgSaveBmp](const QString& filter) {
            const qsizetype anfang = filter.lastIndexOf(QStringLiteral("(*."));
            if (anfang >= 0) d->setDefaultSuffix(filter.mid(anfang + 3).chopped(1));
        });
    }
    return dlgSaveBmp;
}

// Both TikZ filters match *.tex, so speichereBild tells them apart by the filter text and not by
// the extension.
QStringList TChildForm::bildFilter() {
    return {QStringLiteral("Bild-Dateien (*.bmp)"), QStringLiteral("PNG-Bilder (*.png)"),
            QStringLiteral("SVG-Grafiken (*.svg)"), tikzDokumentFilter(), tikzBildFilter(),
            QStringLiteral("Graphviz-Dateien (*.dot)")};
}

QString TChildForm::tikzDokumentFilter() { return QStringLiteral("LaTeX-Dokument mit TikZ (*.tex)"); }

QString TChildForm::tikzBildFilter() { return QStringLiteral("TikZ-Bild zum Einbinden (*.tex)"); }

// Returns false for a cancelled dialog as well as for a failed or refused save; closeEvent keeps
// the window open on either.
bool TChildForm::speichereUnter() {
    const std::string pfad = waehleDatei(gibDlgSaveEA());
    if (pfad.empty()) return false;
    // A declined overwrite writes nothing and keeps the old name.
    if (!engine->speichere(pfad, true)) return false;
    setzeDateiname(pfad);
    return true;
}

void TChildForm::speichereBild() {
    QFileDialog* dialog = gibDlgSaveBmp();
    const std::string pfad = waehleDatei(dialog);
    if (pfad.empty()) return;
    // TikZ and Graphviz are texts about the picture; a .tex file is a whole document unless
    // the filter for embedding was chosen.
    const QString endung = QFileInfo(pfadZuQString(pfad)).suffix().toLower();
    if (endung == QStringLiteral("tex"))
        exportiereTikz(*engine, pfad, dialog->selectedNameFilter() != tikzBildFilter());
    else if (endung == QStringLiteral("dot"))
        exportiereDot(*engine, pfad);
    else
        // The whole automaton, whatever part of it the window shows.
        engine->speichereGanzesBild(pfad);
}

// unitZiel is cleared first so that a folder from an earlier export is never reused.
// frageExportart, called by the engine during exportiere, sets it again only for kind 1 with a
// chosen file.
void TChildForm::exportiere() {
    unitZiel.clear();
    // The units go next to the procedure only once it was written: after a Nein to the
    // overwrite question or a refused export nothing is copied.
    if (engine->exportiere() && !unitZiel.empty())
        kopiereAutomatenUnits(gibPascalUnitVerzeichnis(hauptfenster->gibProgrammverzeichnis()), unitZiel,
                              meldungen);
}

bool TChildForm::erstelleZustand(const std::string& name) { return engine->erstelleZustand(name); }

void TChildForm::setzeMarkiertenAlsStart() { engine->setzeMarkiertenAlsStart(); }

void TChildForm::wechsleAkzeptiertheit() { engine->wechsleAkzeptiertheit(); }

void TChildForm::benenneMarkiertenUm() { engine->benenneMarkiertenUm(); }

// Deleting can change what the panels show, so the main window is refreshed afterwards; the same
// holds for the mode switch, undo and redo below.
void TChildForm::loescheMarkierten() {
    engine->loescheMarkierten();
    aktualisiereHauptfenster();
}

void TChildForm::beginneVerbindungErstellen() { engine->beginneVerbindungErstellen(); }

void TChildForm::beginneVerbindungLoeschen() { engine->beginneVerbindungLoeschen(); }

void TChildForm::beginneVerbindungBearbeiten() { engine->beginneVerbindungBearbeiten(); }

void TChildForm::schalteFehlerZustand(bool an) { engine->schalteFehlerZustand(an); }

void TChildForm::wechsleModus() {
    engine->wechsleModus();
    aktualisiereHauptfenster();
}

void TChildForm::verarbeiteSymbol(const std::string& symbol) {
    // The word as it stood before the main window cuts the fed part off.
    eingabewort = hauptfenster->eEingabeWort->text();
    engine->verarbeiteSymbol(symbol);
    ergaenzeListen();
}

// Replays a word from the start. In edit mode it first tries to switch to use mode, and returns
// false if the engine stays in edit mode. An empty list only resets. The panels are refreshed only
// when this window is the active one, since they show the active window.
bool TChildForm::spieleAb(const std::vector<std::string>& symbole) {
    if (engine->wirdBearbeitet())
        engine->wechsleModus();
    if (engine->wirdBearbeitet())
        return false;
    engine->setzeZurueck();
    for (const std::string& symbol : symbole)
        engine->verarbeiteSymbol(symbol);
    if (hauptfenster->gibAktivesFenster() == this)
        aktualisiereHauptfenster();
    return true;
}

// Clears the word kept for this window and the shared field, so that switching windows does not
// bring back the old word.
void TChildForm::setzeZurueck() {
    eingabewort.clear();
    hauptfenster->eEingabeWort->clear();
    engine->setzeZurueck();
    fuelleListen();
}

void TChildForm::zeichneAlles() { engine->zeichneAlles(); }

void TChildForm::macheRueckgaengig() {
    engine->macheRueckgaengig();
    aktualisiereHauptfenster();
}

void TChildForm::stelleWiederHer() {
    engine->stelleWiederHer();
    aktualisiereHauptfenster();
}

void TChildForm::fuelleListen() {
    // An NEA's run lists the set after each input where a DEA lists its outputs.
    hauptfenster->lbAusgaben->setText(engine->istNeaLauf() ? QStringLiteral("Zustände:") : QStringLiteral("Ausgaben:"));
    TMainForm::fuelleListe(hauptfenster->lbEinAusgabenEingaben, engine->gibEingaben());
    TMainForm::fuelleListe(hauptfenster->lbEinAusgabenAusgaben, engine->gibAusgaben());
    // After a full refill every row is checked, from the first one.
    markiereEingabenOhneUebergang(0);
    hauptfenster->automatenBefehle->zeigeAkzeptanz(*engine);
}

// Appends only what the engine added since the last fill.
void TChildForm::ergaenzeListen() {
    const int vorher = hauptfenster->lbEinAusgabenEingaben->count();
    TMainForm::ergaenzeListe(hauptfenster->lbEinAusgabenEingaben, engine->gibEingaben());
    TMainForm::ergaenzeListe(hauptfenster->lbEinAusgabenAusgaben, engine->gibAusgaben());
    // One line more was added; anything else filled the list anew.
    const int jetzt = hauptfenster->lbEinAusgabenEingaben->count();
    // When the row count stayed the same or grew by one, only rows from the old count on are
    // checked: 3 rows before and 4 after checks row 3. Any other change, such as 5 before and 1
    // after, checks from row 0.
    markiereEingabenOhneUebergang(jetzt == vorher + 1 || jetzt == vorher ? vorher : 0);
    hauptfenster->automatenBefehle->zeigeAkzeptanz(*engine);
}

// Colours rows red whose step the engine reports as having had no transition. Rows beyond the
// engine's list are left alone, and existing marks are never removed here.
void TChildForm::markiereEingabenOhneUebergang(int ab) {
    QListWidget* liste = hauptfenster->lbEinAusgabenEingaben;
    const std::vector<char>& ohne = engine->gibSchritteOhneUebergang();
    for (int i = ab; i < liste->count() && std::size_t(i) < ohne.size(); ++i)
        if (ohne[std::size_t(i)]) {
            QListWidgetItem* eintrag = liste->item(i);
            eintrag->setForeground(QColor(192, 0, 0));
            eintrag->setToolTip(QStringLiteral("ohne Übergang: diese Eingabe wurde nicht gelesen"));
        }
}

// Empty and untitled names are shown as they are; any other name goes through gibDateiname.
std::string TChildForm::gibAngezeigtenNamen(const std::string& dateiname) {
    if (dateiname.empty() || istUnbenannt(dateiname)) return dateiname;
    return ::gibDateiname(dateiname);
}

// Shows either the edit panel or the use panel to match the engine's mode. In use mode it refills
// the lists, then updates the title, the acceptance button and the undo steps.
void TChildForm::aktualisiereHauptfenster() {
    if (engine->wirdBearbeitet()) {
        hauptfenster->pBearbeiten->show();
        hauptfenster->pBenutzen->hide();
        hauptfenster->bModusWechseln->setText(QStringLiteral("Automaten benutzen"));
        // setChecked reports no click, so the engine is not told again.
        hauptfenster->cbVerbindungFehlerzustandAktivieren->setChecked(engine->hatFehlerZustand());
        // An NEA has no use for the error state: a path without an entry ends. (One read from a
        // file can still be switched off.)
        hauptfenster->cbVerbindungFehlerzustandAktivieren->setEnabled(engine->gibTyp() != TZantoEngine::typNEA ||
                                                                      engine->hatFehlerZustand());
    } else {
        fuelleListen();
        hauptfenster->pBearbeiten->hide();
        hauptfenster->pBenutzen->show();
        hauptfenster->bModusWechseln->setText(QStringLiteral("Automaten bearbeiten"));
    }
    setzeTitel();
    // The acceptance button is off for a DEA; any other type leaves it on.
    hauptfenster->bMarkiertenAkzeptiertheitWechseln->setEnabled(engine->gibTyp() != TZantoEngine::typDEA);
    hauptfenster->aktualisiereSchritte();
}

// Builds a title such as "EDEA - Unbenannt1*". Any type other than EDEA or NEA is shown as DEA.
void TChildForm::setzeTitel() {
    const QString name = pfadZuQString(gibAngezeigtenNamen(dateiname));
    const std::uint8_t typ = engine->gibTyp();
    const QString geaendert = engine->gibSchritte().isClean() ? QString() : QStringLiteral("*");
    const QString art = typ == TZantoEngine::typEDEA  ? QStringLiteral("EDEA - ")
                        : typ == TZantoEngine::typNEA ? QStringLiteral("NEA - ")
                                                      : QStringLiteral("DEA - ");
    setWindowTitle(art + name + geaendert);
}

// The main window's word field and panels are shared by all windows, so activating this one
// restores its own word, marking and mode.
void TChildForm::FormActivate() {
    hauptfenster->eEingabeWort->setText(eingabewort);
    hauptfenster->bModusWechseln->show();
    markierungGeaendert(engine->gibMarkiertenNamen());
    aktualisiereHauptfenster();
}

// --- drawing by hand ---------------------------------------------------------------------------

bool TChildForm::neuerZustandBei(const QPoint* dokumentPunkt) {
    const QString text = hauptfenster->eName->text();
    // The name stays in the field for correcting unless the state was made.
    if (!pruefeEingabe(meldungen, text, "Name")) return false;
    TPunkt ort;
    if (dokumentPunkt != nullptr) {
        ort = {dokumentPunkt->x(), dokumentPunkt->y()};
    } else {
        const QRectF sicht = imAusgabe->gibSichtbarenBereich();
        ort = engine->gibFreienRasterplatz(std::max(120, int(sicht.width())));
    }
    TBildZustand* neu = engine->erstelleZustandBei(nachWindows1252(text), ort.x, ort.y);
    if (neu == nullptr) return false;
    hauptfenster->eName->clear();
    imAusgabe->pruefeLeinwand();
    // The margin is the zoomed radius rounded up plus 4 window pixels: radius 20 at zoom 1.5 gives
    // 30 + 4 = 34.
    imAusgabe->zeigePunkt(QPointF(neu->gibX(), neu->gibY()), int(std::ceil(neu->gibRadius() * imAusgabe->gibZoom())) + 4);
    return true;
}

// Does nothing in use mode. After the layout the drawing area is resized and the view scrolls back
// to its top-left corner.
void TChildForm::ordneAn() {
    if (!engine->wirdBearbeitet()) return;
    engine->ordneAn();
    imAusgabe->pruefeLeinwand();
    imAusgabe->setzeVerschiebung(QPoint(0, 0));
}

// gestenQuelle is set only while the engine makes this connection, so that frageVerbindung knows
// the drag's source. The guard's destructor clears it again even if the engine throws.
void TChildForm::erstelleVerbindung(TBildZustand* von, TBildZustand* nach) {
    gestenQuelle = von;
    struct Ende {
        const TBildZustand*& quelle;
        ~Ende() { quelle = nullptr; }
    } ende{gestenQuelle};
    engine->erstelleVerbindung(von, nach);
}

// The error state is left out of the targets. Names and states are collected in the same order, so
// the chosen name's index selects its state.
void TChildForm::verbindeVon(TBildZustand* von) {
    QStringList namen;
    std::vector<TBildZustand*> ziele;
    Liste<TBildZustand>& zustaende = engine->gibZustaende();
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        TBildZustand* z = zustaende.gibAktuelles();
        if (z == engine->gibFehlerZustand()) continue;
        namen << ausWindows1252(z->gibZustand()->gibName());
        ziele.push_back(z);
    }
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgVerbindungsZiel"));
    dialog.setWindowTitle(QStringLiteral("Verbindung von ") + ausWindows1252(von->gibZustand()->gibName()));
    dialog.setLabelText(QStringLiteral("Nach:"));
    dialog.setComboBoxItems(namen);
    dialog.setComboBoxEditable(false);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    // A cancelled dialog makes no connection; so does a text not among the names.
    if (dialog.exec() != QDialog::Accepted) return;
    const qsizetype stelle = namen.indexOf(dialog.textValue());
    if (stelle < 0) return;
    erstelleVerbindung(von, ziele[std::size_t(stelle)]);
}

// Returns one of three menus: for a state under the point (edit mode only), for a connection
// there, or for the canvas. In use mode only "Alles anzeigen" is offered.
std::unique_ptr<QMenu> TChildForm::gibKontextmenue(QPoint dokumentPunkt) {
    auto menue = std::make_unique<QMenu>(this);
    menue->setObjectName(QStringLiteral("KontextMenue"));
    const bool bearbeitung = engine->wirdBearbeitet();
    // Each action runs its command through fuehreSicherAus, so that an error shows its box and the
    // program goes on. The command is copied into the slot, so it outlives this function.
    const auto eintrag = [this, &menue](const char* text, std::function<void()> befehl) {
        QAction* a = menue->addAction(QString::fromUtf8(text));
        connect(a, &QAction::triggered, this, [this, befehl] { fuehreSicherAus(meldungen, befehl); });
        return a;
    };
    TBildZustand* zustand = engine->findeZustandBei(dokumentPunkt.x(), dokumentPunkt.y());
    if (zustand != nullptr && bearbeitung) {
        // The state is marked first because the menu's commands act on the marked state.
        engine->markiereZustand(zustand);
        const bool fehler = zustand == engine->gibFehlerZustand();
        QAction* start = eintrag("Startzustand", [this] { setzeMarkiertenAlsStart(); });
        start->setCheckable(true);
        start->setChecked(engine->gibStartZustand() == zustand);
        // For the error state only "Löschen" stays enabled.
        start->setEnabled(!fehler);
        QAction* akzeptierend = eintrag(zustand->istAkzeptiert() ? "Nicht akzeptierend" : "Akzeptierend",
                                        [this] { wechsleAkzeptiertheit(); });
        akzeptierend->setEnabled(!fehler && engine->gibTyp() == TZantoEngine::typEDEA);
        eintrag("Umbenennen...", [this] { benenneMarkiertenUm(); })->setEnabled(!fehler);
        eintrag("Verbindung von hier...", [this, zustand] { verbindeVon(zustand); })->setEnabled(!fehler);
        eintrag("Löschen", [this] { loescheMarkierten(); });
        return menue;
    }
    // A connection is searched only in edit mode and only when no state was hit.
    if (TBildPfad* pfad = bearbeitung && zustand == nullptr
                              ? engine->findeVerbindungBei(dokumentPunkt.x(), dokumentPunkt.y())
                              : nullptr) {
        eintrag("Bearbeiten...", [this, pfad] { engine->bearbeiteVerbindung(pfad); });
        eintrag("Löschen", [this, pfad] { engine->loescheVerbindung(pfad); });
        return menue;
    }
    // The lambda holds its own copy of the point, so the pointer it passes stays valid when the
    // action runs.
    if (bearbeitung) eintrag("Neuer Zustand hier", [this, dokumentPunkt] { neuerZustandBei(&dokumentPunkt); });
    eintrag("Alles anzeigen", [this] { imAusgabe->zeigeAlles(); });
    if (bearbeitung) eintrag("Anordnen", [this] { ordneAn(); });
    return menue;
}

void TChildForm::geste(int geste, QPoint fensterPunkt, QPoint dokumentPunkt) {
    // The view passes its TGeste as an int; it is cast back here.
    switch (TBildWidget::TGeste(geste)) {
    case TBildWidget::TGeste::NeuerZustand:
        neuerZustandBei(&dokumentPunkt);
        break;
    case TBildWidget::TGeste::Kontextmenue: {
        std::unique_ptr<QMenu> menue = gibKontextmenue(dokumentPunkt);
        // exec blocks until the menu closes, and the menu is deleted at the end of this block.
        menue->exec(imAusgabe->mapToGlobal(fensterPunkt));
        break;
    }
    // Delete and rename from the keyboard do nothing unless a state is marked.
    case TBildWidget::TGeste::Loeschen:
        if (engine->gibMarkiertenZustand() != nullptr) loescheMarkierten();
        break;
    case TBildWidget::TGeste::Umbenennen:
        if (engine->gibMarkiertenZustand() != nullptr) benenneMarkiertenUm();
        break;
    }
}

// --- answers to the engine ------------------------------------------------------------------

void TChildForm::bieteJflapAn(QFileDialog* dialog) {
    const QString ea = QStringLiteral("EA-Dateien (*.ea)");
    QStringList filter{ea, QStringLiteral("JFLAP-Dateien (*.jff)")};
    // Opening shows both kinds of file at once, first.
    if (dialog->acceptMode() == QFileDialog::AcceptOpen)
        filter.prepend(QStringLiteral("Alle Automaten (*.ea *.jff)"));
    dialog->setNameFilters(filter);
    dialog->setDefaultSuffix(QStringLiteral("ea"));
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        dialog->setDefaultSuffix(filter.endsWith(QStringLiteral("(*.jff)")) ? QStringLiteral("jff") : QStringLiteral("ea"));
    });
}

// Returns the chosen path, or an empty string when the dialog was cancelled or returned no file.
std::string TChildForm::waehleDatei(QFileDialog* dialog) {
    std::string pfad;
    if (dialog->exec() == QDialog::Accepted) {
        const QStringList dateien = dialog->selectedFiles();
        if (!dateien.isEmpty()) {
            const QFileInfo gewaehlt(dateien.first());
            // Stores the folder and name so that the next use of the same dialog starts there.
            dialog->setDirectory(gewaehlt.absolutePath());
            dialog->selectFile(gewaehlt.fileName());
            pfad = qStringZuPfad(dateien.first());
        }
    }
    // The suggestions for the typed name are a window of their own, which would stay open over
    // the drawing once the dialog is gone and catch the next click or key.
    for (QCompleter* vorschlaege : dialog->findChildren<QCompleter*>())
        vorschlaege->popup()->hide();
    return pfad;
}

// If any of the three units is missing at the source, nothing is copied and the result is false,
// with no message.
bool TChildForm::kopiereAutomatenUnits(const std::string& quelle, const std::string& ziel,
                                       TMeldungen* meldungen) {
    static const char* const units[] = {"mTDEA.pas", "mTZustand.pas", "mTEingabePaar.pas"};
    for (const char* unit : units)
        if (!dateiExistiert(quelle + unit)) return false;
    bool alle = true;
    for (const char* unit : units) {
        const std::string nach = ziel + unit;
        const QString von = pfadZuQString(quelle + unit);
        // Exported into the program directory itself: the units are already there.
        if (QFileInfo(von).canonicalFilePath() == QFileInfo(pfadZuQString(nach)).canonicalFilePath()) continue;
        QFile vonDatei(von);
        if (!vonDatei.open(QIODevice::ReadOnly)) {
            meldungen->fehler(formatiereMeldung("Datei %s kann nicht gelesen werden", pfadFuerMeldung(quelle + unit)));
            alle = false;
            continue;
        }
        const QByteArray unsere = vonDatei.readAll();
        if (QFileInfo::exists(pfadZuQString(nach))) {
            QFile vorhanden(pfadZuQString(nach));
            // An identical existing copy is skipped silently, and so is one the user chose to
            // keep. Neither makes the result false; only a failed read or write does.
            if (vorhanden.open(QIODevice::ReadOnly) && vorhanden.readAll() == unsere) continue;
            const std::string frage = formatiereMeldung(
                w1252("Die Datei %s ist bereits vorhanden und unterscheidet sich von der mitgelieferten Unit.") +
                    "\r\n" + w1252("Soll sie ersetzt werden?"),
                pfadFuerMeldung(nach));
            if (meldungen->frageJaNein(frage) != TMeldungen::Antwort::Ja) continue;
        }
        try {
            schreibeDateiGanz(nach, std::string_view(unsere.constData(), std::size_t(unsere.size())));
        } catch (const EZantoFehler& fehler) {
            meldungen->fehler(fehler.what());
            alle = false;
        }
    }
    return alle;
}

// The file is cleared first so that a cancel leaves it empty. The chosen kind is returned even
// when the dialog was cancelled, and the engine decides what to do with it.
int TChildForm::frageExportart(std::string& datei) {
    datei.clear();
    const bool bestaetigt = ExportArtAuswaehlenForm->exec() == QDialog::Accepted;
    const int art = ExportArtAuswaehlenForm->rgExportArtAuswahl->gibItemIndex();
    if (!bestaetigt) return art;
    QFileDialog* dialog = gibDlgExport();
    if (art == 0) {
        dialog->setNameFilter(QStringLiteral("Delphi-Datei (*.pas)"));
        dialog->setDefaultSuffix(QStringLiteral("pas"));
    } else {
        dialog->setNameFilter(QStringLiteral("Text-Dateien (*.txt)"));
        dialog->setDefaultSuffix(QStringLiteral("txt"));
    }
    datei = waehleDatei(dialog);
    // Only kind 1 with a chosen file sets the folder that exportiere copies the units into.
    if (art == 1 && !datei.empty()) unitZiel = gibVerzeichnis(datei);
    return art;
}

// Shows one row per connection in the order of `alle`, so that row i stands for alle[i]: input "a"
// with output "x" reads "a (x)". A cancel returns an empty array.
TStringArray TChildForm::waehleVerbindungen(const TStringArray& alle) {
    TStringArray auswahl;
    QListWidget* liste = VerbindungenAuswaehlenForm->lbAuswahl;
    liste->clear();
    const bool nea = engine->gibTyp() == TZantoEngine::typNEA;
    for (const TVerbindungsDaten& d : alle) {
        QString zeile = nea && d.eingabe.empty() ? TZustandVerbindenForm::leeresWort() : ausWindows1252(d.eingabe);
        if (!d.ausgabe.empty()) zeile += QStringLiteral(" (") + ausWindows1252(d.ausgabe) + QStringLiteral(")");
        liste->addItem(zeile);
    }
    if (VerbindungenAuswaehlenForm->exec() != QDialog::Accepted) return auswahl;
    // Only indices present both in `alle` and in the list are read.
    const int n = std::min(static_cast<int>(alle.size()), liste->count());
    for (int i = 0; i < n; ++i)
        if (liste->item(i)->isSelected()) auswahl.push_back(alle[static_cast<std::size_t>(i)]);
    return auswahl;
}

// Returns an empty string after a cancel or a refused name.
std::string TChildForm::frageNamen(const std::string& vorschlag) {
    std::string ergebnis;
    NamenEingebenForm->eNeuerName->setText(ausWindows1252(vorschlag));
    NamenEingebenForm->BitBtn1->setFocus();
    if (NamenEingebenForm->exec() != QDialog::Accepted) return ergebnis;
    const QString name = NamenEingebenForm->eNeuerName->text();
    if (pruefeEingabe(meldungen, name, "Neuer Name")) ergebnis = nachWindows1252(name);
    return ergebnis;
}

void TChildForm::markierungGeaendert(const std::string& name) {
    // A group that hides with the focus in it would pass the focus on along the tab chain, into
    // another automaton window, which would then become the active one. The focus stays here.
    QWidget* fokus = QApplication::focusWidget();
    if (name.empty() && fokus != nullptr &&
        (hauptfenster->gbMarkierten->isAncestorOf(fokus) || hauptfenster->gbVerbindung->isAncestorOf(fokus)))
        setFocus();
    // Both groups are shown only while a state is marked, i.e. while the name is not empty.
    hauptfenster->gbMarkierten->setVisible(!name.empty());
    hauptfenster->gbVerbindung->setVisible(!name.empty());
}

// A cancelled question becomes a default-built TVerbindungsDaten.
TVerbindungsDaten TChildForm::frageVerbindungsdaten(const std::string& eingabe, const std::string& ausgabe,
                                                    bool mitAusgabe) {
    return frageVerbindung(eingabe, ausgabe, mitAusgabe).value_or(TVerbindungsDaten{});
}

// The dialog is one shared form, so each call sets its fields, buttons and check anew. Returns
// nullopt for a cancel or a refused entry.
std::optional<TVerbindungsDaten> TChildForm::frageVerbindung(const std::string& eingabe, const std::string& ausgabe,
                                                             bool mitAusgabe) {
    const bool nea = engine->gibTyp() == TZantoEngine::typNEA;
    TZustandVerbindenForm* dialog = ZustandVerbindenForm;
    dialog->BitBtn1->setFocus();
    dialog->eAusgabe->setEnabled(mitAusgabe);
    dialog->Label2->setEnabled(mitAusgabe);
    dialog->bLeeresWort->setVisible(nea);
    // An entry being edited with the empty input has the empty word; a new connection starts
    // with an empty field.
    const bool leeresWort = nea && eingabe.empty() && engine->istEintragGefragt();
    dialog->eEingabe->setText(leeresWort ? TZustandVerbindenForm::leeresWort() : ausWindows1252(eingabe));
    dialog->eAusgabe->setText(ausWindows1252(ausgabe));
    // A connection drawn by hand: typing starts in "Eingabe", and a deterministic automaton's
    // state takes each input once.
    const TBildZustand* quelle = gestenQuelle;
    // A source is only known while erstelleVerbindung runs; connections begun by other commands
    // skip the focus setup and the check.
    if (quelle != nullptr) {
        dialog->eEingabe->setFocus();
        dialog->eEingabe->selectAll();
        const bool deterministisch =
            engine->gibTyp() == TZantoEngine::typDEA || engine->gibTyp() == TZantoEngine::typEDEA;
        // Before OK, a DEA or EDEA refuses an input that the source state already has, with a
        // warning, and keeps the dialog open. An empty field passes this check.
        dialog->pruefeVorOk = [this, dialog, quelle, deterministisch] {
            const std::string neu = nachWindows1252(dialog->eEingabe->text());
            if (!deterministisch || neu.empty() || !engine->hatEingabe(quelle, neu)) return true;
            meldungen->warnung(w1252("Vom Zustand ") + quelle->gibZustand()->gibName() +
                               w1252(" geht bereits eine Verbindung mit der Eingabe \u201E") + neu +
                               w1252("\u201C aus. Jede Eingabe hat hier nur ein Ziel."));
            dialog->eEingabe->setFocus();
            dialog->eEingabe->selectAll();
            return false;
        };
    }
    // The guard clears the check on every return, so a later call without a drag source does not
    // run an old check that still holds a stale source.
    struct Ende {
        TZustandVerbindenForm* dialog;
        ~Ende() { dialog->pruefeVorOk = nullptr; }
    } ende{dialog};
    if (dialog->exec() != QDialog::Accepted) return std::nullopt;
    const QString neueEingabe = dialog->eEingabe->text();
    const QString neueAusgabe = dialog->eAusgabe->text();
    // The empty-word marker is compared after trimming, so surrounding spaces still mean the empty
    // input. The result then has an empty input and only the output is checked.
    if (nea && neueEingabe.trimmed() == TZustandVerbindenForm::leeresWort()) {
        if (!pruefeEingabe(meldungen, neueAusgabe, "Ausgabe")) return std::nullopt;
        return TVerbindungsDaten{std::string(), nachWindows1252(neueAusgabe)};
    }
    // A character that cannot be kept counts as cancelled, after the warning.
    if (!pruefeEingabe(meldungen, neueEingabe, "Eingabe") || !pruefeEingabe(meldungen, neueAusgabe, "Ausgabe"))
        return std::nullopt;
    // An empty field is no input, also in an NEA.
    if (neueEingabe.isEmpty()) return std::nullopt;
    return TVerbindungsDaten{nachWindows1252(neueEingabe), nachWindows1252(neueAusgabe)};
}

// --- window events ----------------------------------------------------------------------------

void TChildForm::closeEvent(QCloseEvent* ereignis) {
    if (!ohneFrage) {
        const TMeldungen::Antwort antwort =
            meldungen->frageJaNeinAbbrechen(w1252("Wollen sie vor dem Schließen speichern?"));
        if (antwort == TMeldungen::Antwort::Abbrechen) {
            // The close is refused and the window is minimised instead.
            ereignis->ignore();
            showMinimized();
            return;
        }
        // The window closes after Ja only when the file was written: a failed or refused save, a
        // cancelled file dialog and a declined overwrite keep it open with its automaton.
        bool geschrieben = false;
        if (antwort == TMeldungen::Antwort::Ja &&
            (!fuehreSicherAus(meldungen, [this, &geschrieben] { geschrieben = speichere(); }) || !geschrieben)) {
            ereignis->ignore();
            return;
        }
    }
    // The main window's panels are hidden; activating another window shows them again through
    // FormActivate.
    hauptfenster->pBearbeiten->hide();
    hauptfenster->pBenutzen->hide();
    hauptfenster->bModusWechseln->hide();
    QMdiSubWindow::closeEvent(ereignis);
}

void TChildForm::resizeEvent(QResizeEvent* ereignis) {
    QMdiSubWindow::resizeEvent(ereignis);
    // A minimised window keeps its picture for the next restore.
    if (!isMinimized()) fuehreSicherAus(meldungen, [this] { passeBildAn(); });
    halteAbstandZumPanel();
}

// Hands the visible size to the view, which sizes the picture. An empty contents area, such as
// zero height, changes nothing.
void TChildForm::passeBildAn() {
    // The picture covers at least the visible image area, so that the error state, placed in
    // its lower right corner, is seen whole; it grows to hold every state.
    const QSize flaeche = contentsRect().size();
    if (flaeche.isEmpty()) return;
    imAusgabe->passeLeinwandAn(flaeche);
}

void TChildForm::moveEvent(QMoveEvent* ereignis) {
    QMdiSubWindow::moveEvent(ereignis);
    halteAbstandZumPanel();
}

void TChildForm::halteAbstandZumPanel() {
    // haeltAbstand blocks re-entry, because the resize and move below raise resizeEvent and
    // moveEvent, which call this again. Minimised and maximised windows and windows outside an
    // area are left alone.
    if (haeltAbstand || mdiArea() == nullptr || isMinimized() || isMaximized()) return;
    haeltAbstand = true;
    const int grenze = hauptfenster->gibPanelKante() - 2;
    // With the edge at 800, x at 500 and a width of 400, the window narrows to 300 unless its
    // minimum is larger. With a minimum of 350 it still ends at 850, so the next line moves it to
    // x 450.
    if (x() + width() > grenze) resize(std::max(grenze - x(), minimumSizeHint().width()), height());
    if (x() + width() > grenze) move(grenze - width(), y());
    haeltAbstand = false;
}
