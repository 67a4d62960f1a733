/*
 * Builds and runs the main window: an MDI area for automaton windows, a menu, a tool bar, and a
 * mode button over two side panels, one for editing and one for running automata, placed by hand
 * at the right edge. Every menu action, button and field signal goes through verbinde, which runs
 * its handler inside fuehreSicherAus. Most handlers fetch the active automaton window and forward
 * to it, doing nothing when there is none. ordnePanelsAn keeps the area's right margin in step
 * with the panels, so new-window placement, cascading and tiling use only the space left of them.
 * zuletztAktiviert tracks which window the panels serve through activation and minimising, and
 * options are loaded on construction and saved on close.
 */
#include "ui/mTMainForm.h"

#include "diagram/mTZantoEngine.h"
#include "platform/mProgrammOrte.h"
#include "platform/mTMeldungen.h"
#include "platform/mTextHilfen.h"
#include "ui/mBilder.h"
#include "ui/mTAboutForm.h"
#include "ui/mTAnsichtBefehle.h"
#include "ui/mTAufgabenBefehle.h"
#include "ui/mTAutomatenBefehle.h"
#include "ui/mTSprachBefehle.h"
#include "ui/mTBildWidget.h"
#include "ui/mTChildForm.h"
#include "ui/mTMeldungenQt.h"
#include "ui/mTOptionForm.h"
#include "ui/mTRadioGruppe.h"
#include "ui/mTTypAuswahlForm.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QUndoStack>
#include <QToolButton>
#include <QUrl>

#include <cmath>

namespace {

// Design sizes of the side panels and the mode button.
constexpr int panelBreite = 233;
// Panels start this far below the top of the tool bar.
constexpr int panelOben = 31;
constexpr int panelRandRechts = 10;
// Panel height is the window height minus this: 569 - 80 = 489 at design size.
constexpr int panelRandUnten = 80;
constexpr int modusKnopfBreite = 186;
constexpr int modusKnopfHoehe = 22;
constexpr int modusKnopfOben = 6;
// Initial window size; panel() also uses designHoehe for the panels' size before they are first
// placed.
constexpr int designBreite = 867;
constexpr int designHoehe = 569;
constexpr int werkzeugleistenHoehe = 30;
// Offset in pixels, both across and down, between a window and the next one placed by
// erzeugeFenster and ordneUeberlappendAn.
constexpr int kaskadenSchritt = 24;

// Captions here are UTF-8 literals with umlauts, so each one is decoded as UTF-8.
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// The window area: its viewport ends 2 pixels left of the side panels, so that maximised,
// cascaded and tiled windows fill only the space the panels leave.
class TFensterBereich : public QMdiArea {
public:
    using QMdiArea::QMdiArea;
    // Sets the margin only when it differs, so the frequent calls from ordnePanelsAn do not reset
    // an unchanged margin.
    void setzeRandRechts(int rand) {
        if (viewportMargins().right() != rand) setViewportMargins(0, 0, rand, 0);
    }
};

// Auto-default is off, so the button never becomes a default button that Enter presses; Enter in
// the fields is wired to handlers explicitly.
QPushButton* knopf(QWidget* eltern, const char* name, const char* beschriftung, int x, int y, int breite,
                   int hoehe) {
    auto* k = new QPushButton(text(beschriftung), eltern);
    k->setObjectName(text(name));
    k->setGeometry(x, y, breite, hoehe);
    k->setAutoDefault(false);
    return k;
}

QGroupBox* gruppe(QWidget* eltern, const char* name, const char* titel, int x, int y, int breite, int hoehe) {
    auto* g = new QGroupBox(text(titel), eltern);
    g->setObjectName(text(name));
    g->setGeometry(x, y, breite, hoehe);
    return g;
}

// Only a position is given, so adjustSize gives the label the size of its text.
QLabel* beschriftung(QWidget* eltern, const char* name, const char* inhalt, int x, int y) {
    auto* l = new QLabel(text(inhalt), eltern);
    l->setObjectName(text(name));
    l->move(x, y);
    l->adjustSize();
    return l;
}

QLineEdit* eingabefeld(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(text(name));
    e->setGeometry(x, y, breite, hoehe);
    return e;
}

// Panels start hidden, at design size; ordnePanelsAn gives them their real place once the window
// has its size.
QFrame* panel(QWidget* eltern, const char* name) {
    auto* p = new QFrame(eltern);
    p->setObjectName(text(name));
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setLineWidth(1);
    p->setAutoFillBackground(true);
    p->resize(panelBreite, designHoehe - panelRandUnten);
    // Narrow enough that every caption fits the classic control sizes.
    QFont schrift = p->font();
    schrift.setPixelSize(10);
    schrift.setStretch(QFont::SemiCondensed);
    p->setFont(schrift);
    p->hide();
    return p;
}

} // namespace

// Splits at the first blank and skips every character below code 33 after it, so "ab  cd" gives
// symbol "ab" and rest "cd". Without a blank the symbol is the whole word and the rest is empty. A
// word that starts with a blank gives an empty symbol.
TEingabeSchnitt schneideSymbolAb(const QString& wort) {
    const qsizetype blank = wort.indexOf(QLatin1Char(' '));
    TEingabeSchnitt schnitt;
    schnitt.symbol = blank < 0 ? wort : wort.left(blank);
    // With no blank, the start index lies past the end and mid returns an empty string.
    QString rest = wort.mid(schnitt.symbol.size() + 1);
    qsizetype anfang = 0;
    while (anfang < rest.size() && rest.at(anfang).unicode() < 33) ++anfang;
    schnitt.rest = rest.mid(anfang);
    return schnitt;
}

// Splits off the first QChar: "abc" gives "a" and "bc", and an empty word gives two empty strings.
TEingabeSchnitt schneideZeichenAb(const QString& wort) {
    return TEingabeSchnitt{wort.left(1), wort.mid(1)};
}

// A text counts as Windows-1252 when converting it there and back yields the same string.
bool istWindows1252(const QString& text) { return ausWindows1252(nachWindows1252(text)) == text; }

// Tests each character on its own and stops at the first one that fails: it warns through
// meldungen, naming the field and the code point, and returns false. Empty text returns true.
bool pruefeEingabe(TMeldungen* meldungen, const QString& text, const char* feld) {
    qsizetype i = 0;
    while (i < text.size()) {
        // A valid surrogate pair is tested and reported as one character; any other unit counts
        // alone.
        const qsizetype laenge =
            (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
        const QString zeichen = text.mid(i, laenge);
        if (!istWindows1252(zeichen)) {
            const quint32 code = zeichen.toUcs4().value(0);
            const std::string nummer =
                "U+" + QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper().toStdString();
            meldungen->warnung(w1252("Das Feld „" + std::string(feld) + "“ enthält das Zeichen " + nummer +
                                     ", das Zanto nicht speichern kann. Erlaubt sind nur Zeichen des "
                                     "Zeichensatzes Windows-1252."));
            return false;
        }
        i += laenge;
    }
    return true;
}

// Built in a fixed order. The message sink comes first, then the area, then the menu before the
// tool bar, whose buttons trigger the menu's actions. Panels and command objects follow, and the
// size comes last so the panels can be placed.
TMainForm::TMainForm(const std::string& programmverzeichnis, const std::vector<std::string>& argumente,
                     TMeldungen* meldungen, QWidget* eltern)
    : QMainWindow(eltern), optionen(1, true, true), programmverzeichnis(programmverzeichnis),
      meldungen(meldungen) {
    setObjectName(QStringLiteral("MainForm"));
    // Without a given sink the window makes its own; eigeneMeldungen owns it, and meldungen points
    // at it like at a given one.
    if (this->meldungen == nullptr) {
        eigeneMeldungen = std::make_unique<TMeldungenQt>(this);
        this->meldungen = eigeneMeldungen.get();
    }
    setContextMenuPolicy(Qt::NoContextMenu);

    mdiBereich = new TFensterBereich(this);
    mdiBereich->setObjectName(QStringLiteral("mdiBereich"));
    mdiBereich->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(mdiBereich);
    // Each change of the area's active window goes to fensterAktiviert, which gives the panels to
    // that window.
    connect(mdiBereich, &QMdiArea::subWindowActivated, this, &TMainForm::fensterAktiviert);

    erzeugeMenue();
    erzeugeWerkzeugleiste();

    bModusWechseln = knopf(this, "bModusWechseln", "Automaten benutzen", 0, modusKnopfOben, modusKnopfBreite,
                           modusKnopfHoehe);
    bModusWechseln->hide();
    verbinde(bModusWechseln, &QPushButton::clicked, &TMainForm::bModusWechselnClick);

    erzeugePanelBearbeiten();
    erzeugePanelBenutzen();
    automatenBefehle = new TAutomatenBefehle(this);
    sprachBefehle = new TSprachBefehle(this);
    ansichtBefehle = new TAnsichtBefehle(this);
    aufgabenBefehle = new TAufgabenBefehle(this);

    // FormCreate
    resize(designBreite, designHoehe);
    version = "2.4";
    // Placed at design size before the minimum is derived from them: 233 + 50 = 283 wide and 280 +
    // 97 + 91 = 468 high.
    ordnePanelsAn();
    // No narrower than the panel and no lower than the editing panel's last group needs.
    setMinimumSize(pBenutzen->width() + 50, gbVerbindung->y() + gbVerbindung->height() + 91);
    // Beside the program unless its folder cannot be written (an installed copy).
    konfigurationsdatei = gibKonfigurationsDatei(this->programmverzeichnis);
    // A failure while loading goes to fuehreSicherAus with meldungen, and construction carries on
    // with whatever optionen holds.
    fuehreSicherAus(this->meldungen, [this] { optionen.lade(konfigurationsdatei); });
    setWindowTitle(QString::fromStdString("Zanto " + version));
    // Only the first argument counts, and only when that file exists; it is opened later, on the
    // first activation, by FormActivate.
    if (!argumente.empty()) startdatei = dateiExistiert(argumente.front()) ? argumente.front() : std::string();
}

TMainForm::~TMainForm() {
    // The automaton windows go first: their engines still talk to the message boxes.
    const QList<QMdiSubWindow*> fenster = mdiBereich->subWindowList();
    for (QMdiSubWindow* f : fenster) delete f;
}

// Connects any signal to a member handler with no parameters. The signal's own arguments, such as
// clicked's bool, are dropped, and each call runs inside fuehreSicherAus with the current
// meldungen.
template <typename Sender, typename Signal>
void TMainForm::verbinde(Sender* sender, Signal signal, void (TMainForm::*handler)()) {
    connect(sender, signal, this, [this, handler] { fuehreSicherAus(meldungen, [this, handler] { (this->*handler)(); }); });
}

void TMainForm::erzeugeMenue() {
    // Makes an action owned by the window, not the menu, which is why fensterMenueZeigen can clear
    // the window menu and add these actions again.
    auto aktion = [this](QMenu* menue, const char* name, const char* beschriftung, void (TMainForm::*handler)()) {
        auto* a = new QAction(text(beschriftung), this);
        a->setObjectName(text(name));
        menue->addAction(a);
        verbinde(a, &QAction::triggered, handler);
        return a;
    };

    mgDatei = menuBar()->addMenu(QStringLiteral("&Datei"));
    mgDatei->setObjectName(QStringLiteral("mgDatei"));
    mbDateiNeu = aktion(mgDatei, "mbDateiNeu", "&Neu", &TMainForm::mbDateiNeuClick);
    mbDateiNeu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mbDateiNeu->setIcon(symbolNeu());
    mbDateiOeffnen = aktion(mgDatei, "mbDateiOeffnen", "Ö&ffnen", &TMainForm::mbDateiOeffnenClick);
    mbDateiOeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mbDateiOeffnen->setIcon(symbolOeffnen());
    mbDateiSchliessen = aktion(mgDatei, "mbDateiSchliessen", "S&chließen", &TMainForm::mbDateiSchliessenClick);
    mbDateiSpeichern = aktion(mgDatei, "mbDateiSpeichern", "&Speichern", &TMainForm::mbDateiSpeichernClick);
    mbDateiSpeichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mbDateiSpeichern->setIcon(symbolSpeichern());
    mbDateiSpeichernUnter =
        aktion(mgDatei, "mbDateiSpeichernUnter", "Speichern &unter...", &TMainForm::mbDateiSpeichernUnterClick);
    mbDateiOptionen = aktion(mgDatei, "mbDateiOptionen", "&Optionen", &TMainForm::mbDateiOptionenClick);
    N1 = mgDatei->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    mbDateiBeenden = aktion(mgDatei, "mbDateiBeenden", "&Beenden", &TMainForm::mbDateiBeendenClick);
    mbDateiBeenden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    mgBearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    mgBearbeiten->setObjectName(QStringLiteral("mgBearbeiten"));
    mbBearbeitenRueckgaengig =
        aktion(mgBearbeiten, "mbBearbeitenRueckgaengig", "Rückgängig", &TMainForm::mbBearbeitenRueckgaengigClick);
    mbBearbeitenRueckgaengig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mbBearbeitenRueckgaengig->setIcon(symbolRueckgaengig());
    mbBearbeitenWiederherstellen = aktion(mgBearbeiten, "mbBearbeitenWiederherstellen", "Wiederherstellen",
                                          &TMainForm::mbBearbeitenWiederherstellenClick);
    mbBearbeitenWiederherstellen->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    mbBearbeitenWiederherstellen->setIcon(symbolWiederherstellen());
    // Called as soon as both step actions exist; with no window open, both start disabled and
    // without a step text.
    aktualisiereSchritte();

    mgFenster = menuBar()->addMenu(QStringLiteral("&Fenster"));
    mgFenster->setObjectName(QStringLiteral("mgFenster"));
    mbFensterCascade = aktion(mgFenster, "mbFensterCascade", "Ü&berlappend", &TMainForm::mbFensterCascadeClick);
    mbFensterCascade->setIcon(symbolUeberlappend());
    mbFensterTileHorizontal = aktion(mgFenster, "mbFensterTileHorizontal", "Hori&zontal anordnen",
                                     &TMainForm::mbFensterTileHorizontalClick);
    mbFensterTileHorizontal->setIcon(symbolHorizontal());
    mbFensterTileVertikal =
        aktion(mgFenster, "mbFensterTileVertikal", "&Vertikal anordnen", &TMainForm::mbFensterTileVertikalClick);
    mbFensterTileVertikal->setIcon(symbolVertikal());
    // The window menu is rebuilt each time it opens, so its list of windows is always current.
    connect(mgFenster, &QMenu::aboutToShow, this, &TMainForm::fensterMenueZeigen);

    mgAutomaten = menuBar()->addMenu(QStringLiteral("Automaten..."));
    mgAutomaten->setObjectName(QStringLiteral("mgAutomaten"));
    mbAutomatenAlsBildSpeichern = aktion(mgAutomaten, "mbAutomatenAlsBildSpeichern", "...als &Bild speichern",
                                         &TMainForm::mbAutomatenAlsBildSpeichernClick);
    mbAutomatenInDelphi = aktion(mgAutomaten, "mbAutomatenInDelphi", "...in &Delphi exportieren",
                                 &TMainForm::mbAutomatenInDelphiClick);

    mgHilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    mgHilfe->setObjectName(QStringLiteral("mgHilfe"));
    mbHilfeUeber = aktion(mgHilfe, "mbHilfeUeber", "&Über Zanto...", &TMainForm::mbHilfeUeberClick);
    mbHilfeHomepage =
        aktion(mgHilfe, "mbHilfeHomepage", "Zanto &Homepage besuchen", &TMainForm::mbHilfeHomepageClick);
}

void TMainForm::erzeugeWerkzeugleiste() {
    ToolBar2 = new QToolBar(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setAccessibleName(QStringLiteral("Werkzeugleiste"));
    ToolBar2->setMovable(false);
    ToolBar2->setFloatable(false);
    ToolBar2->setFixedHeight(werkzeugleistenHoehe);
    ToolBar2->setIconSize(QSize(16, 16));
    // Leaves a 5-pixel gap before the first button.
    ToolBar2->setContentsMargins(5, 0, 0, 0);
    addToolBar(Qt::TopToolBarArea, ToolBar2);

    // Each button triggers its menu item, so both run the same code.
    auto werkzeug = [this](const char* name, const char* hinweis, const QIcon& bild, QAction* ziel) {
        auto* b = new QToolButton(ToolBar2);
        b->setObjectName(text(name));
        b->setIcon(bild);
        // Only the text before '|' becomes the tip: "Neu|Neue Datei erstellen" shows "Neu".
        b->setToolTip(text(hinweis).section(QLatin1Char('|'), 0, 0));
        // A button with a picture only: read by its tip.
        b->setAccessibleName(b->toolTip());
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        ToolBar2->addWidget(b);
        // A click triggers the menu action, so the button runs exactly what the menu item runs.
        connect(b, &QToolButton::clicked, ziel, &QAction::trigger);
        return b;
    };
    auto trenner = [this](const char* name) {
        auto* t = new QFrame(ToolBar2);
        t->setObjectName(text(name));
        t->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        t->setFixedWidth(8);
        ToolBar2->addWidget(t);
        return t;
    };

    ToolButton9 = werkzeug("ToolButton9", "Neu|Neue Datei erstellen", symbolNeu(), mbDateiNeu);
    ToolButton1 = werkzeug("ToolButton1", "Öffnen|Eine Datei öffnen", symbolOeffnen(), mbDateiOeffnen);
    ToolButton2 = werkzeug("ToolButton2", "Speichern|Aktuelle Datei speichern", symbolSpeichern(), mbDateiSpeichern);
    ToolButton3 = trenner("ToolButton3");
    // These two show their commands as they stand: greyed without a step, the step in the tip.
    auto schritt = [this](const char* name, QAction* ziel) {
        auto* b = new QToolButton(ToolBar2);
        b->setObjectName(text(name));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setDefaultAction(ziel);
        ToolBar2->addWidget(b);
        return b;
    };
    ToolButton12 = schritt("ToolButton12", mbBearbeitenRueckgaengig);
    ToolButton13 = schritt("ToolButton13", mbBearbeitenWiederherstellen);
    ToolButton7 = trenner("ToolButton7");
    ToolButton8 = werkzeug("ToolButton8", "Überlappend", symbolUeberlappend(), mbFensterCascade);
    ToolButton10 = werkzeug("ToolButton10", "Horizontal anordnen", symbolHorizontal(), mbFensterTileHorizontal);
    ToolButton11 = werkzeug("ToolButton11", "Vertikal anordnen", symbolVertikal(), mbFensterTileVertikal);
    // The button that the tool bar shows when it is too narrow for all of them.
    if (auto* mehr = ToolBar2->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        mehr->setAccessibleName(QStringLiteral("Weitere Werkzeuge"));
}

void TMainForm::erzeugePanelBearbeiten() {
    pBearbeiten = panel(this, "pBearbeiten");
    pBearbeiten->setAccessibleName(QStringLiteral("Automaten bearbeiten"));

    cbVerbindungFehlerzustandAktivieren = new QCheckBox(text("Fehlerzustand aktivieren"), pBearbeiten);
    cbVerbindungFehlerzustandAktivieren->setObjectName(QStringLiteral("cbVerbindungFehlerzustandAktivieren"));
    // The checkbox sits above the three groups, at the panel's top.
    cbVerbindungFehlerzustandAktivieren->setGeometry(10, 8, 143, 16);
    // `clicked`, not `toggled`: setting the box from the engine is no command of the user.
    verbinde(cbVerbindungFehlerzustandAktivieren, &QCheckBox::clicked,
             &TMainForm::cbVerbindungFehlerzustandAktivierenClick);

    gbNeuenZustand = gruppe(pBearbeiten, "gbNeuenZustand", "Zustände erstellen", 10, 32, 213, 108);
    lbName = beschriftung(gbNeuenZustand, "lbName", "Name:", 15, 25);
    eName = eingabefeld(gbNeuenZustand, "eName", 15, 40, 183, 21);
    lbName->setBuddy(eName);
    bNeuenZustandErstellen =
        knopf(gbNeuenZustand, "bNeuenZustandErstellen", "Neuen Zustand erstellen", 15, 68, 183, 25);
    verbinde(bNeuenZustandErstellen, &QPushButton::clicked, &TMainForm::bNeuenZustandErstellenClick);
    // Enter in the name field does what the button does.
    verbinde(eName, &QLineEdit::returnPressed, &TMainForm::bNeuenZustandErstellenClick);

    gbMarkierten = gruppe(pBearbeiten, "gbMarkierten", "Markierten Zustand...", 10, 144, 213, 129);
    bMarkiertenAlsStart =
        knopf(gbMarkierten, "bMarkiertenAlsStart", "...als Startzustand festlegen", 15, 25, 183, 25);
    bMarkiertenAkzeptiertheitWechseln =
        knopf(gbMarkierten, "bMarkiertenAkzeptiertheitWechseln", "...Akzeptiertheit wechseln", 15, 57, 183, 25);
    bMarkiertenUmbenennen = knopf(gbMarkierten, "bMarkiertenUmbenennen", "...umbenennen", 15, 89, 87, 25);
    bMarkiertenLoeschen = knopf(gbMarkierten, "bMarkiertenLoeschen", "...löschen", 111, 89, 87, 25);
    verbinde(bMarkiertenAlsStart, &QPushButton::clicked, &TMainForm::bMarkiertenAlsStartClick);
    verbinde(bMarkiertenAkzeptiertheitWechseln, &QPushButton::clicked,
             &TMainForm::bMarkiertenAkzeptiertheitWechselnClick);
    verbinde(bMarkiertenUmbenennen, &QPushButton::clicked, &TMainForm::bMarkiertenUmbenennenClick);
    verbinde(bMarkiertenLoeschen, &QPushButton::clicked, &TMainForm::bMarkiertenLoeschenClick);

    gbVerbindung = gruppe(pBearbeiten, "gbVerbindung", "Verbindungen von markiertem Zustand...", 10, 280, 213, 97);
    bVerbindungErstellen = knopf(gbVerbindung, "bVerbindungErstellen", "...erstellen", 15, 25, 87, 25);
    bVerbindungLoeschen = knopf(gbVerbindung, "bVerbindungLoeschen", "...löschen", 111, 25, 87, 25);
    bVerbindungBearbeiten = knopf(gbVerbindung, "bVerbindungBearbeiten", "...bearbeiten", 15, 57, 87, 25);
    verbinde(bVerbindungErstellen, &QPushButton::clicked, &TMainForm::bVerbindungErstellenClick);
    verbinde(bVerbindungLoeschen, &QPushButton::clicked, &TMainForm::bVerbindungLoeschenClick);
    verbinde(bVerbindungBearbeiten, &QPushButton::clicked, &TMainForm::bVerbindungBearbeitenClick);
}

void TMainForm::erzeugePanelBenutzen() {
    pBenutzen = panel(this, "pBenutzen");
    pBenutzen->setAccessibleName(QStringLiteral("Automaten benutzen"));

    gbSteuern = gruppe(pBenutzen, "gbSteuern", "Automaten steuern", 10, 8, 213, 177);
    lbEingabewort = beschriftung(gbSteuern, "lbEingabewort", "Eingabewort:", 15, 24);
    eEingabeWort = eingabefeld(gbSteuern, "eEingabeWort", 15, 42, 183, 21);
    lbEingabewort->setBuddy(eEingabeWort);
    bSteuernNaechstesSymbol =
        knopf(gbSteuern, "bSteuernNaechstesSymbol", "Nächstes Symbol eingeben", 15, 76, 183, 25);
    BtNaechstesZeichen = knopf(gbSteuern, "BtNaechstesZeichen", "Nächstes Zeichen eingeben", 15, 108, 183, 25);
    bSteuernZuruecksetzen = knopf(gbSteuern, "bSteuernZuruecksetzen", "Automaten zurücksetzen", 15, 140, 183, 25);
    verbinde(bSteuernNaechstesSymbol, &QPushButton::clicked, &TMainForm::bSteuernNaechstesSymbolClick);
    // Enter in the input word feeds the next symbol.
    verbinde(eEingabeWort, &QLineEdit::returnPressed, &TMainForm::bSteuernNaechstesSymbolClick);
    verbinde(BtNaechstesZeichen, &QPushButton::clicked, &TMainForm::BtNaechstesZeichenClick);
    verbinde(bSteuernZuruecksetzen, &QPushButton::clicked, &TMainForm::bSteuernZuruecksetzenClick);

    gbEinAusgaben = gruppe(pBenutzen, "gbEinAusgaben", "Ein- und Ausgaben", 8, 200, 213, 185);
    lbEingaben = beschriftung(gbEinAusgaben, "lbEingaben", "Eingaben:", 16, 25);
    lbAusgaben = beschriftung(gbEinAusgaben, "lbAusgaben", "Ausgaben:", 112, 25);
    // Both lists get the same column height and row layout and differ only in x, 16 and 112.
    auto liste = [this](const char* name, int x) {
        // The lines of a run are only added at the end: a list made for that.
        auto* l = new TVerlaufsListe(gbEinAusgaben);
        l->setObjectName(text(name));
        l->setGeometry(x, 40, 86, 129);
        l->setUniformItemSizes(true);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        return l;
    };
    lbEinAusgabenEingaben = liste("lbEinAusgabenEingaben", 16);
    lbEinAusgabenAusgaben = liste("lbEinAusgabenAusgaben", 112);
    // A list reads by its caption (its label's buddy gives a list no name).
    lbEingaben->setBuddy(lbEinAusgabenEingaben);
    lbAusgaben->setBuddy(lbEinAusgabenAusgaben);
    lbEinAusgabenEingaben->setAccessibleName(QStringLiteral("Eingaben"));
    lbEinAusgabenAusgaben->setAccessibleName(QStringLiteral("Ausgaben"));
}

// Places both panels on top of each other at the right edge, centres the mode button above them,
// and narrows the area's viewport to end 2 pixels left of the panels.
void TMainForm::ordnePanelsAn() {
    // Measured from the top of the client area below the menu bar, where the tool bar starts.
    const int oben = ToolBar2->isVisible() ? ToolBar2->y() : menuBar()->height();
    // At a width of 867: 867 - 233 - 10 = 624.
    const int links = width() - panelBreite - panelRandRechts;
    // Clamped at 0 so a window lower than 80 pixels gets no negative panel height.
    const int hoehe = std::max(0, height() - panelRandUnten);
    pBenutzen->setGeometry(links, oben + panelOben, panelBreite, hoehe);
    pBearbeiten->setGeometry(links, oben + panelOben, panelBreite, hoehe);
    // Centred above the panels; (233 - 186) / 2 = 23.5 rounds to the even 24.
    const int einzug = static_cast<int>(std::nearbyint((panelBreite - modusKnopfBreite) / 2.0));
    // At a width of 867: 867 - 186 - 24 - 10 = 647, which is the panel's left edge plus 23.
    bModusWechseln->move(width() - modusKnopfBreite - einzug - panelRandRechts, oben + modusKnopfOben);
    // The button and panels are siblings of the central area, so they are raised to stay in front
    // of it.
    bModusWechseln->raise();
    pBearbeiten->raise();
    pBenutzen->raise();
    // The margin is the area width minus the panel edge plus 2. An area at x 0 and 867 wide, with
    // the edge at 624, gets a margin of 245 and a viewport 622 wide.
    const int kanteImBereich = mdiBereich->mapFrom(this, QPoint(links, 0)).x();
    static_cast<TFensterBereich*>(mdiBereich)->setzeRandRechts(std::max(0, mdiBereich->width() - kanteImBereich + 2));
}

bool TMainForm::event(QEvent* ereignis) {
    // The base handles the event first, so the tool bar already has its place when ordnePanelsAn
    // reads it.
    const bool ergebnis = QMainWindow::event(ereignis);
    switch (ereignis->type()) {
    case QEvent::LayoutRequest:
    case QEvent::Show:
        ordnePanelsAn();
        break;
    // Each activation of the main window also runs FormActivate, which opens a start file once.
    case QEvent::WindowActivate:
        fuehreSicherAus(meldungen, [this] { FormActivate(); });
        break;
    default:
        break;
    }
    return ergebnis;
}

void TMainForm::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    ordnePanelsAn();
}

// The qualifier reaches the free function that this member's name hides.
std::string TMainForm::gibVerzeichnis(const std::string& pfad) { return ::gibVerzeichnis(pfad); }

TChildForm* TMainForm::gibAktivesFenster() const {
    // The current window stays current while a dialog has the focus.
    auto* fenster = qobject_cast<TChildForm*>(mdiBereich->currentSubWindow());
    // Hidden or minimised windows count as none, so handlers leave them alone.
    return fenster != nullptr && !fenster->isHidden() && !fenster->isMinimized() ? fenster : nullptr;
}

QList<TChildForm*> TMainForm::gibFenster() const {
    QList<TChildForm*> ergebnis;
    // Creation order, so the window menu and erzeugeFenster see windows in the order they were
    // made.
    const QList<QMdiSubWindow*> alle = mdiBereich->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow* f : alle) {
        auto* k = qobject_cast<TChildForm*>(f);
        // A closed window may wait for its deletion.
        if (k != nullptr && !k->isHidden()) ergebnis.append(k);
    }
    return ergebnis;
}

// The panel's left edge in viewport coordinates; with the margin in place it lies 2 pixels past
// the viewport's right end.
int TMainForm::gibPanelKante() const {
    return mdiBereich->viewport()->mapFrom(this, QPoint(pBearbeiten->x(), 0)).x();
}

// Replaces every entry, decoding each from Windows-1252.
void TMainForm::fuelleListe(QListWidget* liste, const std::vector<std::string>& eintraege) {
    liste->clear();
    for (const std::string& e : eintraege) liste->addItem(ausWindows1252(e));
}

// Assumes the entries already in the list still match. Equal counts change nothing, exactly one
// more appends the last entry, and any other count refills the list. A list of 3 with 4 entries
// gains entries[3], and with 2 entries, as after a reset, it is rebuilt.
void TMainForm::ergaenzeListe(QListWidget* liste, const std::vector<std::string>& eintraege) {
    const auto anzahl = std::size_t(liste->count());
    if (anzahl == eintraege.size()) return;
    if (anzahl + 1 == eintraege.size())
        liste->addItem(ausWindows1252(eintraege.back()));
    else
        fuelleListe(liste, eintraege);
}

TChildForm* TMainForm::erzeugeFenster() {
    // As in the classic frame, a new window starts one step right of and below the last one,
    // and again at the top left when it would leave the area.
    const QList<TChildForm*> offene = gibFenster();
    auto* fenster = new TChildForm(this);
    mdiBereich->addSubWindow(fenster);
    connect(fenster, &QMdiSubWindow::windowStateChanged, this,
            [this, fenster](Qt::WindowStates alt, Qt::WindowStates neu) {
                fuehreSicherAus(meldungen, [this, fenster, alt, neu] { fensterZustandGeaendert(fenster, alt, neu); });
            });
    // The first window, or one after all are closed, starts at the top left.
    QPoint ort(0, 0);
    if (!offene.isEmpty()) {
        // The last window at (48, 48) puts the new one at (72, 72).
        ort = offene.last()->pos() + QPoint(kaskadenSchritt, kaskadenSchritt);
        // Back to the top left when the new window would pass the viewport's bottom, or when its
        // minimum width would reach past the panel edge less 2.
        if (ort.y() + fenster->height() > mdiBereich->viewport()->height() ||
            ort.x() + fenster->minimumSizeHint().width() > gibPanelKante() - 2)
            ort = QPoint(0, 0);
    }
    fenster->move(ort);
    // Hidden, the window hears of neither; the picture must have its size before a file is
    // loaded into it, which places the error state by it.
    fenster->halteAbstandZumPanel();
    fenster->passeBildAn();
    return fenster;
}

// Activating the window fires subWindowActivated, so fensterAktiviert gives it the panels.
void TMainForm::zeige(TChildForm* fenster) {
    fenster->show();
    mdiBereich->setActiveSubWindow(fenster);
}

void TMainForm::oeffne(const std::string& pfad) {
    // The unique_ptr owns the window until loading succeeds; on failure the window is deleted and
    // never shown.
    std::unique_ptr<TChildForm> fenster(erzeugeFenster());
    if (!fenster->lade(pfad)) return;
    TChildForm* k = fenster.release();
    zeige(k);
    k->setzeDateiname(pfad);
    aufgabenBefehle->nachDemOeffnen(k, pfad);
}

void TMainForm::fensterAktiviert(QMdiSubWindow* fenster) {
    // Runs even when the code below returns early, so the step actions always match the current
    // window or none.
    aktualisiereSchritte();
    auto* k = qobject_cast<TChildForm*>(fenster);
    // Only a change of the active automaton window counts, not the main window regaining
    // the focus after a dialog.
    if (k == nullptr || k == zuletztAktiviert || k->isHidden()) return;
    // A minimised window that is clicked stays out of sight: the panels show no automaton.
    if (k->isMinimized()) {
        zeigeKeinenAutomaten();
        return;
    }
    zuletztAktiviert = k;
    fuehreSicherAus(meldungen, [k] { k->FormActivate(); });
}

void TMainForm::fensterMenueZeigen() {
    // Clearing also removes the per-window actions of the last opening, which the menu owns and
    // deletes; the three layout actions belong to the window and are added again.
    mgFenster->clear();
    mgFenster->addAction(mbFensterCascade);
    mgFenster->addAction(mbFensterTileHorizontal);
    mgFenster->addAction(mbFensterTileVertikal);
    const QList<TChildForm*> fenster = gibFenster();
    if (fenster.isEmpty()) return;
    mgFenster->addSeparator();
    TChildForm* aktiv = gibAktivesFenster();
    for (qsizetype i = 0; i < fenster.size(); ++i) {
        TChildForm* k = fenster.at(i);
        // The first nine entries get the accelerators 1 to 9; the tenth reads "10 " with none.
        const QString nummer = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("%1 ").arg(i + 1);
        QAction* a = mgFenster->addAction(nummer + k->windowTitle());
        a->setCheckable(true);
        a->setChecked(k == aktiv);
        // Guarded so that a window closed while the menu is open is skipped rather than used.
        QPointer<TChildForm> ziel(k);
        connect(a, &QAction::triggered, this, [this, ziel] {
            if (ziel.isNull()) return;
            // A minimised window is restored first, since activating alone would leave it out of
            // sight.
            if (ziel->isMinimized()) ziel->showNormal();
            mdiBereich->setActiveSubWindow(ziel);
        });
    }
}

// Divides the space left of the panels among all visible windows that are not minimised, as strips
// one above the other or side by side.
void TMainForm::kachele(bool horizontal) {
    QList<TChildForm*> fenster;
    const QList<TChildForm*> alle = gibFenster();
    for (TChildForm* k : alle)
        if (!k->isMinimized()) fenster.append(k);
    if (fenster.isEmpty()) return;
    // The windows share the area left of the side panels.
    QRect bereich = mdiBereich->viewport()->rect();
    // QRect's right is inclusive, so the last column used is 3 pixels left of the panel edge.
    bereich.setRight(std::min(bereich.right(), gibPanelKante() - 2 - 1));
    const int n = static_cast<int>(fenster.size());
    for (int i = 0; i < n; ++i) {
        TChildForm* k = fenster.at(i);
        // Restored first so that the new geometry is not overridden by the maximised state.
        if (k->isMaximized()) k->showNormal();
        QRect r;
        if (horizontal) {
            // Integer division spreads the remainder, so the strips cover the area exactly: a
            // height of 400 with 3 windows gives tops 0, 133 and 266, and heights 133, 133 and
            // 134.
            const int oben = bereich.top() + i * bereich.height() / n;
            const int unten = bereich.top() + (i + 1) * bereich.height() / n;
            r = QRect(bereich.left(), oben, bereich.width(), unten - oben);
        } else {
            const int links = bereich.left() + i * bereich.width() / n;
            const int rechts = bereich.left() + (i + 1) * bereich.width() / n;
            r = QRect(links, bereich.top(), rechts - links, bereich.height());
        }
        k->setGeometry(r);
    }
}

void TMainForm::ordneUeberlappendAn() {
    // Bottom to top: the active window ends on top, at the last place.
    QList<TChildForm*> fenster;
    const QList<QMdiSubWindow*> alle = mdiBereich->subWindowList(QMdiArea::StackingOrder);
    for (QMdiSubWindow* f : alle) {
        auto* k = qobject_cast<TChildForm*>(f);
        if (k != nullptr && !k->isHidden() && !k->isMinimized()) fenster.append(k);
    }
    if (fenster.isEmpty()) return;
    const QRect bereich = mdiBereich->viewport()->rect();
    // Each window keeps its size, but no less than half the area either way, and no more than
    // the room from its place to the area's edges; a place with less room than that half
    // starts the steps again at the top left.
    const QSize haelfte(std::max(bereich.width() / 2, 1), std::max(bereich.height() / 2, 1));
    // With a 600 by 400 viewport the half is 300 by 200, so a 200 by 150 window grows to 300 by
    // 200. From the tenth window on, y would be 216, which leaves less than 200, so that window
    // starts again at (0, 0).
    QPoint ort(0, 0);
    for (TChildForm* k : fenster) {
        if (k->isMaximized()) k->showNormal();
        if (bereich.width() - ort.x() < haelfte.width() || bereich.height() - ort.y() < haelfte.height())
            ort = QPoint(0, 0);
        const QSize vorher = k->size();
        const int breite = std::min(std::max(vorher.width(), haelfte.width()), bereich.width() - ort.x());
        const int hoehe = std::min(std::max(vorher.height(), haelfte.height()), bereich.height() - ort.y());
        k->setGeometry(QRect(ort, QSize(breite, hoehe)));
        // Raised in stacking order, so the window that was on top before ends on top again.
        k->raise();
        ort += QPoint(kaskadenSchritt, kaskadenSchritt);
    }
}

// Reacts to minimising and restoring only; hidden windows, such as closed ones awaiting deletion,
// are ignored.
void TMainForm::fensterZustandGeaendert(TChildForm* fenster, Qt::WindowStates alt, Qt::WindowStates neu) {
    if (fenster->isHidden()) return;
    const bool minimiert = neu.testFlag(Qt::WindowMinimized);
    if (minimiert && !alt.testFlag(Qt::WindowMinimized)) {
        // A window the user cannot see is no one's target: another visible window takes over,
        // or the panels show no automaton.
        if (fenster != zuletztAktiviert && mdiBereich->currentSubWindow() != fenster) return;
        zuletztAktiviert = nullptr;
        const QList<QMdiSubWindow*> verlauf = mdiBereich->subWindowList(QMdiArea::ActivationHistoryOrder);
        // Walks the history from its end, so the most recently active other window takes over
        // first.
        for (qsizetype i = verlauf.size() - 1; i >= 0; --i) {
            auto* k = qobject_cast<TChildForm*>(verlauf.at(i));
            if (k != nullptr && k != fenster && !k->isHidden() && !k->isMinimized()) {
                mdiBereich->setActiveSubWindow(k);
                // Already the area's active window: the area reports no change.
                if (zuletztAktiviert != k) fensterAktiviert(k);
                return;
            }
        }
        // No other window can be seen, so the panels are hidden.
        zeigeKeinenAutomaten();
    } else if (!minimiert && alt.testFlag(Qt::WindowMinimized)) {
        // Restored while the area kept it active: it takes the panels again.
        if (mdiBereich->currentSubWindow() == fenster) fensterAktiviert(fenster);
    }
}

// Clearing zuletztAktiviert lets the next activation of any window, the same one included, run its
// FormActivate again.
void TMainForm::zeigeKeinenAutomaten() {
    zuletztAktiviert = nullptr;
    pBearbeiten->hide();
    pBenutzen->hide();
    bModusWechseln->hide();
}

// --- handlers --------------------------------------------------------------------------------

void TMainForm::FormActivate() {
    if (startdatei.empty()) return;
    // Copied and cleared before opening, so an activation during the opening, for example after a
    // message box, does not open the file a second time.
    const std::string datei = startdatei;
    startdatei.clear();
    oeffne(datei);
}

void TMainForm::closeEvent(QCloseEvent* ereignis) {
    // Options are saved before the question, so a cancelled close writes them too.
    fuehreSicherAus(meldungen, [this] { optionen.speichere(konfigurationsdatei); });
    const QList<TChildForm*> fenster = gibFenster();
    // Asked only when a window holds changes that are not saved; Enter answers Nein, so that
    // no key press alone discards work.
    std::string ungespeichert;
    // Names of windows with unsaved steps, joined by ", ", go into the single question.
    for (TChildForm* k : fenster)
        if (!k->gibEngine().gibSchritte().isClean())
            ungespeichert += (ungespeichert.empty() ? "" : ", ") +
                             pfadFuerMeldung(TChildForm::gibAngezeigtenNamen(k->gibDateiname()));
    if (!ungespeichert.empty()) {
        const TMeldungen::Antwort antwort = meldungen->frageJaNeinMitVorgabe(
            w1252("Achtung!\nEs sind noch Automaten geöffnet die möglicherweise\nnicht gespeichert wurden. Trotzdem "
                  "alles schliessen?") +
                w1252("\n\nNicht gespeichert: ") + ungespeichert,
            TMeldungen::Antwort::Nein);
        if (antwort != TMeldungen::Antwort::Ja) {
            ereignis->ignore();
            return;
        }
    }
    // Runs only after a Ja, or when nothing is unsaved; every window is closed before the event is
    // accepted.
    for (TChildForm* k : fenster) {
        k->schliesseOhneFrage();
        k->close();
    }
    ereignis->accept();
}

void TMainForm::mbDateiNeuClick() {
    if (TypAuswahlForm->exec() != QDialog::Accepted) return;
    // Item 0 gives a DEA, 1 an EDEA and 2 an NEA; any other index leaves the type unset.
    const int wahl = TypAuswahlForm->rgTypAuswahl->gibItemIndex();
    TChildForm* k = erzeugeFenster();
    zeige(k);
    if (wahl == 0)
        k->setzeTyp(TZantoEngine::typDEA);
    else if (wahl == 1)
        k->setzeTyp(TZantoEngine::typEDEA);
    else if (wahl == 2)
        k->setzeTyp(TZantoEngine::typNEA);
    // Numbered by the count of visible windows including the new one: with two open, the new one
    // is "Unbenannt 3".
    k->setzeDateiname("Unbenannt " + std::to_string(gibFenster().size()));
}

// Made on first use and then kept, so the dialog keeps its folder from one opening to the next.
QFileDialog* TMainForm::gibDlgOpenEA() {
    if (dlgOpenEA == nullptr) {
        dlgOpenEA = new QFileDialog(this);
        dlgOpenEA->setObjectName(QStringLiteral("dlgOpenEA"));
        dlgOpenEA->setOption(QFileDialog::DontUseNativeDialog);
        dlgOpenEA->setAcceptMode(QFileDialog::AcceptOpen);
        dlgOpenEA->setFileMode(QFileDialog::AnyFile);
        TChildForm::bieteJflapAn(dlgOpenEA);
    }
    return dlgOpenEA;
}

// An empty path means the choice was cancelled, and nothing is opened.
void TMainForm::mbDateiOeffnenClick() {
    const std::string pfad = TChildForm::waehleDatei(gibDlgOpenEA());
    if (!pfad.empty()) oeffne(pfad);
}

void TMainForm::mbDateiSchliessenClick() {
    if (TChildForm* k = gibAktivesFenster()) k->close();
}

void TMainForm::mbDateiSpeichernClick() {
    if (TChildForm* k = gibAktivesFenster()) k->speichere();
}

void TMainForm::mbDateiSpeichernUnterClick() {
    if (TChildForm* k = gibAktivesFenster()) k->speichereUnter();
}

// The dialog is filled from optionen each time, so edits in a cancelled dialog do not carry over.
void TMainForm::mbDateiOptionenClick() {
    OptionForm->rgNeuzeichnenModus->setzeItemIndex(optionen.gibNeuzeichnenModus());
    OptionForm->cbHinweisNachrichten->setChecked(optionen.gibHinweisNachrichtenAnzeigen());
    OptionForm->cbZeichnePfeileZumFehlerZustand->setChecked(optionen.gibZeichnePfeileZumFehlerZustand());
    OptionForm->cbGeglaetteteDarstellung->setChecked(optionen.gibGeglaetteteDarstellung());
    if (OptionForm->exec() == QDialog::Accepted) {
        optionen.setzeNeuzeichnenModus(OptionForm->rgNeuzeichnenModus->gibItemIndex());
        optionen.setzeHinweisNachrichtenAnzeigen(OptionForm->cbHinweisNachrichten->isChecked());
        optionen.setzeZeichnePfeileZumFehlerZustand(OptionForm->cbZeichnePfeileZumFehlerZustand->isChecked());
        optionen.setzeGeglaetteteDarstellung(OptionForm->cbGeglaetteteDarstellung->isChecked());
    }
    // The active window is redrawn even after a cancel.
    if (TChildForm* k = gibAktivesFenster()) k->zeichneAlles();
    // The smooth view is a matter of every window's view, not of its picture.
    for (TChildForm* k : gibFenster()) k->imAusgabe->update();
}

void TMainForm::mbDateiBeendenClick() { close(); }

void TMainForm::mbBearbeitenRueckgaengigClick() {
    if (TChildForm* k = gibAktivesFenster()) k->macheRueckgaengig();
}

void TMainForm::mbBearbeitenWiederherstellenClick() {
    if (TChildForm* k = gibAktivesFenster()) k->stelleWiederHer();
}

// Both step actions are enabled only while the active engine is being edited and its undo stack
// can go that way. Each action's text then names the step, as in "Rückgängig: " followed by the
// engine's step text.
void TMainForm::aktualisiereSchritte() {
    const TChildForm* k = gibAktivesFenster();
    const TZantoEngine* engine = k != nullptr ? &k->gibEngine() : nullptr;
    const bool bearbeitet = engine != nullptr && engine->wirdBearbeitet();
    const bool zurueck = bearbeitet && engine->gibSchritte().canUndo();
    const bool vor = bearbeitet && engine->gibSchritte().canRedo();
    mbBearbeitenRueckgaengig->setEnabled(zurueck);
    mbBearbeitenRueckgaengig->setText(zurueck ? QStringLiteral("Rückgängig: ") + engine->gibRueckgaengigText()
                                              : QStringLiteral("Rückgängig"));
    mbBearbeitenWiederherstellen->setEnabled(vor);
    mbBearbeitenWiederherstellen->setText(vor ? QStringLiteral("Wiederherstellen: ") +
                                                    engine->gibWiederherstellenText()
                                              : QStringLiteral("Wiederherstellen"));
}

void TMainForm::mbFensterCascadeClick() { ordneUeberlappendAn(); }

void TMainForm::mbFensterTileHorizontalClick() { kachele(true); }

void TMainForm::mbFensterTileVertikalClick() { kachele(false); }

void TMainForm::mbAutomatenAlsBildSpeichernClick() {
    if (TChildForm* k = gibAktivesFenster()) k->speichereBild();
}

void TMainForm::mbAutomatenInDelphiClick() {
    if (TChildForm* k = gibAktivesFenster()) k->exportiere();
}

void TMainForm::mbHilfeUeberClick() {
    // The about box shows the version from the field set in the constructor.
    AboutBox->Version->setText(QStringLiteral("Version:                ") + QString::fromStdString(version));
    AboutBox->exec();
}

void TMainForm::mbHilfeHomepageClick() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(zantoHomepage))); }

void TMainForm::bNeuenZustandErstellenClick() {
    TChildForm* k = gibAktivesFenster();
    if (k == nullptr) return;
    const QString name = eName->text();
    // The name stays in the field for correcting unless the state was created.
    if (!pruefeEingabe(meldungen, name, "Name")) return;
    // The name is checked before conversion, since the engine takes Windows-1252 text.
    if (k->erstelleZustand(nachWindows1252(name))) eName->clear();
}

void TMainForm::bMarkiertenAlsStartClick() {
    if (TChildForm* k = gibAktivesFenster()) k->setzeMarkiertenAlsStart();
}

void TMainForm::bMarkiertenAkzeptiertheitWechselnClick() {
    if (TChildForm* k = gibAktivesFenster()) k->wechsleAkzeptiertheit();
}

void TMainForm::bMarkiertenUmbenennenClick() {
    if (TChildForm* k = gibAktivesFenster()) k->benenneMarkiertenUm();
}

void TMainForm::bMarkiertenLoeschenClick() {
    if (TChildForm* k = gibAktivesFenster()) k->loescheMarkierten();
}

void TMainForm::bVerbindungErstellenClick() {
    if (TChildForm* k = gibAktivesFenster()) k->beginneVerbindungErstellen();
}

void TMainForm::bVerbindungLoeschenClick() {
    if (TChildForm* k = gibAktivesFenster()) k->beginneVerbindungLoeschen();
}

void TMainForm::bVerbindungBearbeitenClick() {
    if (TChildForm* k = gibAktivesFenster()) k->beginneVerbindungBearbeiten();
}

// Read after the click, so the box's new state is passed on.
void TMainForm::cbVerbindungFehlerzustandAktivierenClick() {
    if (TChildForm* k = gibAktivesFenster()) k->schalteFehlerZustand(cbVerbindungFehlerzustandAktivieren->isChecked());
}

void TMainForm::bModusWechselnClick() {
    if (TChildForm* k = gibAktivesFenster()) k->wechsleModus();
}

// Feeds the next blank-separated symbol. Only that symbol is checked, so a bad character further
// on is reported when its turn comes.
void TMainForm::bSteuernNaechstesSymbolClick() {
    TChildForm* k = gibAktivesFenster();
    if (k == nullptr || eEingabeWort->text().isEmpty()) return;
    const TEingabeSchnitt schnitt = schneideSymbolAb(eEingabeWort->text());
    // On a failed check the field keeps its whole text.
    if (!pruefeEingabe(meldungen, schnitt.symbol, "Eingabewort")) return;
    k->verarbeiteSymbol(nachWindows1252(schnitt.symbol));
    // "a b c" feeds "a" and leaves "b c" in the field.
    eEingabeWort->setText(schnitt.rest);
}

// Feeds one character at a time: "abc" feeds "a" and leaves "bc".
void TMainForm::BtNaechstesZeichenClick() {
    TChildForm* k = gibAktivesFenster();
    if (k == nullptr || eEingabeWort->text().isEmpty()) return;
    const TEingabeSchnitt schnitt = schneideZeichenAb(eEingabeWort->text());
    if (!pruefeEingabe(meldungen, schnitt.symbol, "Eingabewort")) return;
    k->verarbeiteSymbol(nachWindows1252(schnitt.symbol));
    eEingabeWort->setText(schnitt.rest);
}

void TMainForm::bSteuernZuruecksetzenClick() {
    if (TChildForm* k = gibAktivesFenster()) k->setzeZurueck();
}
