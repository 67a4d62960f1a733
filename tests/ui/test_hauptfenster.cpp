// The main window driven as a user drives it: menus, tool bar, side panels, the input word,
// options, start file and quitting.

#include "test_fensterHilfen.h"

#include "ui/mTAboutForm.h"
#include "ui/mTOptionForm.h"
#include "ui/mTRadioGruppe.h"
#include "ui/mTTypAuswahlForm.h"
#include "ui/mTZustandVerbindenForm.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

// Runs each private slot as a QtTest case against a fresh main window started in a temporary
// folder with its own config.ini, driving it through tool buttons, menu actions, key presses and
// mouse clicks on an automaton's picture. Every modal dialog a step is expected to raise is queued
// beforehand with antworten->dann, and its handler fills in or closes that dialog; cleanup fails
// the case if a queued answer went unused or an answer recorded an error. The helpers neuerAutomat
// and oeffneDatei return null rather than failing, so callers verify their result. Results are
// read back from each child window's engine and from the main window's panels, lists and geometry.
class THauptfensterTest : public QObject {
    Q_OBJECT

public slots:
    // Stands in for the web browser.
    void oeffneUrl(const QUrl& url) { geoeffneteUrls << url; }

private slots:
    // QtTest calls init before and cleanup after every test function and again for every data row,
    // so each case and row gets its own folder, answer list and main window.
    void init();
    // The main window is destroyed before the answers are checked, and the temporary folder goes
    // last, after everything that was started from it.
    void cleanup();

    // Each _data function declares typed columns and named rows; QtTest runs the matching test
    // once per row, and QFETCH reads a column by its name and type.
    void eingabeWortSchneiden_data();
    void eingabeWortSchneiden();
    void listeErgaenzen_data();
    void listeErgaenzen();
    void vomNeuenAutomatenZurGespeichertenDatei();
    void aufbauBeimStart();
    void menueUndWerkzeugleiste_data();
    void menueUndWerkzeugleiste();
    void werkzeugleiste();
    void panelsFolgenDerFenstergroesse();
    void neueAutomatenWerdenDurchnummeriert();
    void abgebrochenerTypDialogErzeugtNichts();
    void befehleOhneAutomatenfensterTunNichts();
    void aktivierungStelltDasFensterWiederHer();
    void zeichenAusserhalbWindows1252WerdenAbgelehnt();
    void namensfeldLeertSichNurNachDemErstellen_data();
    void namensfeldLeertSichNurNachDemErstellen();
    void enterErstelltUndFuettert();
    void startdateiWirdEinmalGeoeffnet_data();
    void startdateiWirdEinmalGeoeffnet();
    void fehlerInConfigIniBeimStart();
    void optionen_data();
    void optionen();
    void beendenMitOffenenAutomaten_data();
    void beendenMitOffenenAutomaten();
    void beendenOhneAutomatenFragtNicht();
    void beendenOhneAenderungenFragtNicht();
    void configIniNichtSchreibbar();
    void configIniImOrdnerDesBenutzers();
    void oeffnenScheitert_data();
    void oeffnenScheitert();
    void jflapOeffnenUndSpeichern();
    void getippterNameLaesstKeineVorschlaegeOffen();
    void fenstermenueListetDieAutomaten();
    void kachelnLaesstDasPanelFrei_data();
    void kachelnLaesstDasPanelFrei();
    void ueberlappendBehaeltBrauchbareBilder_data();
    void ueberlappendBehaeltBrauchbareBilder();
    void maximiertLaesstDasPanelFrei();
    void abbrechenUebergibtAnEinSichtbaresFenster();
    void befehleWechselnDasFensterNicht();
    void ueberZantoUndHomepage();

private:
    // New automaton through the type dialog: 0 DEA, 1 EDEA.
    TChildForm* neuerAutomat(int typ = 0);
    // Opens a file through the open dialog.
    TChildForm* oeffneDatei(const QString& pfad);
    // Creates a state: name field, button, click on the picture.
    void erstelleZustand(TChildForm* fenster, const QString& name, QPoint ort);
    // Left-clicks the picture widget imAusgabe at ort, given in that widget's own coordinates;
    // placing, marking and connecting states all go through such clicks.
    void klickeBild(TChildForm* fenster, QPoint ort);
    // Marks the source, presses the connect button, queues the answer for the connection dialog,
    // then clicks the target; the dialog is expected to appear on that second click.
    void verbinde(TChildForm* fenster, QPoint von, QPoint nach, const QString& eingabe, const QString& ausgabe);
    // Every file a case writes lives in its own temporary folder, so no case sees another's files.
    QString pfad(const QString& name) const { return verzeichnis->filePath(name); }

    // Created in init and removed in cleanup; it holds config.ini and the automaton files the
    // cases write.
    std::unique_ptr<QTemporaryDir> verzeichnis;
    // Queue of expected dialogs with their handlers; a handler has to be queued before the call
    // that raises its dialog, since a modal dialog keeps that call from returning until it closes.
    std::unique_ptr<TDialogAntworten> antworten;
    // The window under test; several cases reset it and start it again with other configuration,
    // arguments or environment.
    std::unique_ptr<TMainForm> haupt;
    // Collects the URLs handed to oeffneUrl while it is registered as the https handler.
    QList<QUrl> geoeffneteUrls;
};

void THauptfensterTest::init() {
    verzeichnis = std::make_unique<QTemporaryDir>();
    QVERIFY(verzeichnis->isValid());
    // Written before the main window is built, because the window reads its options while starting
    // (a bad value already gives a message at that point).
    schreibeKonfiguration(verzeichnis->path());
    antworten = std::make_unique<TDialogAntworten>();
    // The temporary folder is passed as the program folder, where config.ini is looked for first.
    haupt = oeffneHauptfenster(verzeichnis->path());
    QVERIFY(haupt != nullptr);
}

void THauptfensterTest::cleanup() {
    haupt.reset();
    QVERIFY2(antworten->fehler.isEmpty(), qPrintable(antworten->fehler.join(QLatin1Char('\n'))));
    QVERIFY2(antworten->alleBeantwortet(), "ein erwarteter Dialog erschien nicht");
    antworten.reset();
    verzeichnis.reset();
}

TChildForm* THauptfensterTest::neuerAutomat(int typ) {
    // Counting the windows first means a dialog that closes without creating one yields null
    // rather than some older window.
    const qsizetype vorher = haupt->gibFenster().size();
    antworten->dann(dialog<TTypAuswahlForm>([typ](TTypAuswahlForm* d) {
        // Index 0 or 1 chooses the type; BitBtn1 confirms and BitBtn2 cancels, as the cancel case
        // shows.
        d->rgTypAuswahl->setzeItemIndex(typ);
        d->BitBtn1->click();
    }));
    // ToolButton9 runs mbDateiNeu, which the tool bar case checks.
    haupt->ToolButton9->click();
    // Null unless the queued answer was used and exactly one window was added, e.g. two windows
    // before and three after.
    if (!antworten->alleBeantwortet() || haupt->gibFenster().size() != vorher + 1) return nullptr;
    return haupt->gibAktivesFenster();
}

TChildForm* THauptfensterTest::oeffneDatei(const QString& datei) {
    // Answers the open dialog with oeffnenFilter, the ea suffix and the chosen path.
    antworten->dann(dateiDialog(oeffnenFilter, QStringLiteral("ea"), datei));
    haupt->ToolButton1->click();
    TChildForm* neu = haupt->gibAktivesFenster();
    // A failed load, or a window that was already active before, fails the comparison of the file
    // name with the path converted by qStringZuPfad, giving null.
    if (!antworten->alleBeantwortet() || neu == nullptr || neu->gibDateiname() != qStringZuPfad(datei))
        return nullptr;
    return neu;
}

void THauptfensterTest::klickeBild(TChildForm* fenster, QPoint ort) {
    QTest::mouseClick(fenster->imAusgabe, Qt::LeftButton, Qt::NoModifier, ort);
}

void THauptfensterTest::erstelleZustand(TChildForm* fenster, const QString& name, QPoint ort) {
    // Cleared first so the typed name is not added to text left from a refused attempt.
    haupt->eName->clear();
    QTest::keyClicks(haupt->eName, name);
    haupt->bNeuenZustandErstellen->click();
    // An accepted name empties the field; the state itself is placed only by the picture click
    // that follows.
    QCOMPARE(haupt->eName->text(), QString());
    klickeBild(fenster, ort);
}

void THauptfensterTest::verbinde(TChildForm* fenster, QPoint von, QPoint nach, const QString& eingabe,
                                 const QString& ausgabe) {
    klickeBild(fenster, von);
    haupt->bVerbindungErstellen->click();
    // The connection dialog must open with both fields empty and the output field and its label
    // enabled.
    antworten->dann(dialog<TZustandVerbindenForm>([=](TZustandVerbindenForm* d) {
        QVERIFY(d->eAusgabe->isEnabled());
        QVERIFY(d->Label2->isEnabled());
        QCOMPARE(d->eEingabe->text(), QString());
        QCOMPARE(d->eAusgabe->text(), QString());
        d->eEingabe->setText(eingabe);
        d->eAusgabe->setText(ausgabe);
        d->BitBtn1->click();
    }));
    // This click on the target raises the connection dialog, which the queued handler answers.
    klickeBild(fenster, nach);
    QVERIFY(antworten->alleBeantwortet());
}

// --- the input word -------------------------------------------------------------------------------

void THauptfensterTest::eingabeWortSchneiden_data() {
    // zeichenweise chooses between cutting off one character and cutting off one symbol up to the
    // next blank.
    QTest::addColumn<bool>("zeichenweise");
    QTest::addColumn<QString>("wort");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("rest");

    // In symbol mode only a blank ends the symbol, and blanks after it are dropped from the front
    // of the rest, e.g. "a   b" gives a and b; a word starting with a blank gives an empty symbol
    // and the rest after it.
    QTest::newRow("symbol vor blank") << false << "a b" << "a" << "b";
    QTest::newRow("letztes symbol") << false << "b" << "b" << "";
    QTest::newRow("mehrere blanks") << false << "a   b" << "a" << "b";
    QTest::newRow("ohne blank") << false << "ab" << "ab" << "";
    QTest::newRow("blank am anfang") << false << " a" << "" << "a";
    QTest::newRow("zwei blanks vor c") << false << "ab  c" << "ab" << "c";
    QTest::newRow("rest behaelt blanks") << false << "a b c" << "a" << "b c";
    // After the separating blank, tabs and control characters are trimmed from the rest as well.
    QTest::newRow("steuerzeichen getrimmt") << false << "a \t\x01 b" << "a" << "b";
    // A tab inside the word does not separate: it stays part of the symbol.
    QTest::newRow("tab trennt nicht") << false << "a\tb c" << "a\tb" << "c";
    // Trailing blanks leave an empty rest.
    QTest::newRow("blanks am ende") << false << "a  " << "a" << "";
    // Character mode takes exactly one character, a blank or an umlaut included, and leaves the
    // rest untouched, e.g. "a b" gives a and " b".
    QTest::newRow("zeichen a") << true << "a b" << "a" << " b";
    QTest::newRow("zeichen blank") << true << " b" << " " << "b";
    QTest::newRow("zeichen letztes") << true << "b" << "b" << "";
    QTest::newRow("zeichen umlaut") << true << "äb" << "ä" << "b";
}

void THauptfensterTest::eingabeWortSchneiden() {
    QFETCH(bool, zeichenweise);
    QFETCH(QString, wort);
    QFETCH(QString, symbol);
    QFETCH(QString, rest);
    const TEingabeSchnitt schnitt = zeichenweise ? schneideZeichenAb(wort) : schneideSymbolAb(wort);
    QCOMPARE(schnitt.symbol, symbol);
    QCOMPARE(schnitt.rest, rest);
}

// --- the whole road ----------------------------------------------------------------------------------

void THauptfensterTest::listeErgaenzen_data() {
    // ersteBleibt says whether the list's first item object must survive: a list that is a prefix
    // of the new lines only gets the missing lines appended or is left alone, while for the other
    // rows only the final contents are checked.
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<bool>("ersteBleibt");
    QTest::newRow("one line short: appended") << QStringList{"a", "b"} << true;
    QTest::newRow("up to date: left alone") << QStringList{"a", "b", "c"} << true;
    QTest::newRow("empty: filled") << QStringList{} << false;
    QTest::newRow("another run's lines: filled anew") << QStringList{"x", "y", "z", "w"} << false;
}

void THauptfensterTest::listeErgaenzen() {
    QFETCH(QStringList, vorher);
    QFETCH(bool, ersteBleibt);
    QListWidget liste;
    liste.addItems(vorher);
    // Null for the empty row; it is compared only where ersteBleibt is true.
    QListWidgetItem* erste = liste.item(0);
    TMainForm::ergaenzeListe(&liste, {"a", "b", "c"});
    QCOMPARE(zeilen(&liste), (QStringList{"a", "b", "c"}));
    if (ersteBleibt) QCOMPARE(liste.item(0), erste);
}

// Follows one automaton from its creation through editing, running and saving to reopening,
// checking the panels and the mode button at each step.
void THauptfensterTest::vomNeuenAutomatenZurGespeichertenDatei() {
    TChildForm* fenster = neuerAutomat(0);
    QVERIFY(fenster != nullptr);
    // A new window's title is its type, then Unbenannt and a running number.
    QCOMPARE(fenster->windowTitle(), QStringLiteral("DEA - Unbenannt 1"));
    QVERIFY(haupt->pBearbeiten->isVisible());
    QVERIFY(!haupt->pBenutzen->isVisible());
    QVERIFY(haupt->bModusWechseln->isVisible());
    QCOMPARE(haupt->bModusWechseln->text(), QStringLiteral("Automaten benutzen"));
    // The marked-state and connection groups show only while a state is marked.
    QVERIFY(!haupt->gbMarkierten->isVisible());
    // Toggling acceptance is disabled for the DEA type; for EDEA it is enabled, as the numbering
    // case shows.
    QVERIFY(!haupt->bMarkiertenAkzeptiertheitWechseln->isEnabled());

    const QPoint q0(60, 60), q1(200, 60);
    erstelleZustand(fenster, QStringLiteral("q0"), q0);
    // Placing a state also marks it, which brings the groups up.
    QCOMPARE(QString::fromStdString(fenster->gibEngine().gibMarkiertenNamen()), QStringLiteral("q0"));
    QVERIFY(haupt->gbMarkierten->isVisible());
    QVERIFY(haupt->gbVerbindung->isVisible());
    erstelleZustand(fenster, QStringLiteral("q1"), q1);
    // A click on empty space clears the mark and hides both groups again.
    klickeBild(fenster, QPoint(400, 200));
    QVERIFY(!haupt->gbMarkierten->isVisible());
    QVERIFY(!haupt->gbVerbindung->isVisible());

    // Two connections: q0 to q1 on a with output x, and q1 back to q0 on b with output y.
    verbinde(fenster, q0, q1, QStringLiteral("a"), QStringLiteral("x"));
    verbinde(fenster, q1, q0, QStringLiteral("b"), QStringLiteral("y"));
    klickeBild(fenster, q0);
    haupt->bMarkiertenAlsStart->click();
    // beschreibeDokument flattens the engine into one line; the same string is compared again
    // after the file is reopened, so the whole save and load round trip is checked against it.
    const QString dokument = beschreibeDokument(fenster->gibEngine());
    QCOMPARE(dokument, QStringLiteral("DEA | q0@60,60 | q1@200,60 | start q0 | q0>q1 1: a/x | q1>q0 1: b/y"));

    // Leaving edit mode switches the engine and swaps the panels, and the button then offers the
    // way back.
    haupt->bModusWechseln->click();
    QVERIFY(!fenster->gibEngine().wirdBearbeitet());
    QVERIFY(haupt->pBenutzen->isVisible());
    QVERIFY(!haupt->pBearbeiten->isVisible());
    QCOMPARE(haupt->bModusWechseln->text(), QStringLiteral("Automaten bearbeiten"));

    QTest::keyClicks(haupt->eEingabeWort, QStringLiteral("a b"));
    // Feeding the first symbol moves from q0 to q1 on a, logs a and its output x, and leaves b in
    // the field.
    haupt->bSteuernNaechstesSymbol->click();
    QCOMPARE(haupt->eEingabeWort->text(), QStringLiteral("b"));
    QCOMPARE(zeilen(haupt->lbEinAusgabenEingaben), QStringList{"a"});
    QCOMPARE(zeilen(haupt->lbEinAusgabenAusgaben), QStringList{"x"});
    QListWidgetItem* ersteZeile = haupt->lbEinAusgabenEingaben->item(0);
    haupt->bSteuernNaechstesSymbol->click();
    // A step appends its line; the lines before it stay as they were.
    QCOMPARE(haupt->lbEinAusgabenEingaben->item(0), ersteZeile);
    QCOMPARE(haupt->eEingabeWort->text(), QString());
    QCOMPARE(zeilen(haupt->lbEinAusgabenEingaben), (QStringList{"a", "b"}));
    QCOMPARE(zeilen(haupt->lbEinAusgabenAusgaben), (QStringList{"x", "y"}));
    haupt->bSteuernNaechstesSymbol->click();  // an empty field feeds nothing
    QCOMPARE(haupt->lbEinAusgabenEingaben->count(), 2);

    QTest::keyClicks(haupt->eEingabeWort, QStringLiteral("a b"));
    // Character mode twice: the first feeds a with output x, the second feeds the blank itself,
    // which is logged with an empty output while b stays in the field.
    haupt->BtNaechstesZeichen->click();
    haupt->BtNaechstesZeichen->click();
    QCOMPARE(haupt->eEingabeWort->text(), QStringLiteral("b"));
    QCOMPARE(zeilen(haupt->lbEinAusgabenEingaben), (QStringList{"a", "b", "a", " "}));
    QCOMPARE(zeilen(haupt->lbEinAusgabenAusgaben), (QStringList{"x", "y", "x", ""}));

    // Reset empties the word and both logs.
    haupt->bSteuernZuruecksetzen->click();
    QCOMPARE(haupt->eEingabeWort->text(), QString());
    QCOMPARE(haupt->lbEinAusgabenEingaben->count(), 0);
    QCOMPARE(haupt->lbEinAusgabenAusgaben->count(), 0);

    // Back in edit mode the engine reports editing and the edit panel returns.
    haupt->bModusWechseln->click();
    QVERIFY(fenster->gibEngine().wirdBearbeitet());
    QVERIFY(haupt->pBearbeiten->isVisible());
    QVERIFY(!haupt->pBenutzen->isVisible());

    const QString datei = pfad(QStringLiteral("automat.ea"));
    // Save-as uses automatenFilter, not the filter of the open dialog.
    antworten->dann(dateiDialog(automatenFilter, QStringLiteral("ea"), datei));
    haupt->mbDateiSpeichernUnter->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY(QFile::exists(datei));
    // Once saved, the title carries the file name instead of Unbenannt 1.
    QCOMPARE(fenster->windowTitle(), QStringLiteral("DEA - automat.ea"));

    // Ja saves a saved automaton again without a dialog, then the window closes.
    QFile::remove(datei);
    antworten->dann(schliessFrage(QStringLiteral("Ja")));
    haupt->mbDateiSchliessen->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY(QFile::exists(datei));
    // Closing the last window hides both panels and the mode button.
    QVERIFY(haupt->gibFenster().isEmpty());
    QVERIFY(!haupt->pBearbeiten->isVisible());
    QVERIFY(!haupt->pBenutzen->isVisible());
    QVERIFY(!haupt->bModusWechseln->isVisible());

    // Reopening goes through the open dialog like a user would, not through the engine.
    TChildForm* wieder = oeffneDatei(datei);
    QVERIFY(wieder != nullptr);
    QCOMPARE(wieder->windowTitle(), QStringLiteral("DEA - automat.ea"));
    // The reopened automaton yields the same description string as before saving.
    QCOMPARE(beschreibeDokument(wieder->gibEngine()), dokument);
    QVERIFY(haupt->pBearbeiten->isVisible());
}

// --- layout -----------------------------------------------------------------------------------------

void THauptfensterTest::aufbauBeimStart() {
    QCOMPARE(haupt->windowTitle(), QStringLiteral("Zanto 2.4"));
    // Start size and minimum size; the resize case shows that a smaller size is held at this
    // minimum.
    QCOMPARE(haupt->size(), QSize(867, 569));
    QCOMPARE(haupt->minimumSize(), QSize(283, 468));
    // The file dialogs are made when first used, not at start.
    QVERIFY(haupt->findChildren<QFileDialog*>().isEmpty());
    QVERIFY(!haupt->pBearbeiten->isVisible());
    QVERIFY(!haupt->pBenutzen->isVisible());
    QVERIFY(!haupt->bModusWechseln->isVisible());
    // isHidden rather than isVisible: the groups are not hidden themselves, they are only unseen
    // while their panel is hidden.
    QVERIFY(!haupt->gbMarkierten->isHidden());
    QVERIFY(!haupt->gbVerbindung->isHidden());
    QVERIFY(qobject_cast<QMdiArea*>(haupt->centralWidget()) != nullptr);

    // Vertical positions below are given relative to the tool bar's top, oben.
    const int oben = haupt->ToolBar2->y();
    QCOMPARE(haupt->ToolBar2->height(), 30);
    // x 647 is 867 minus 220, the same offset the resize case checks at width 1000.
    QCOMPARE(haupt->bModusWechseln->geometry(), QRect(647, oben + 6, 186, 22));
    for (QFrame* panel : {haupt->pBearbeiten, haupt->pBenutzen})
        QCOMPARE(panel->geometry(), QRect(867 - 233 - 10, oben + 31, 233, 569 - 80));

    struct Soll {
        QWidget* control;
        QRect ort;
    };
    // Each rectangle is in the control's parent coordinates; the list covers the controls of both
    // the edit and the use panel.
    const Soll sollwerte[] = {
        {haupt->cbVerbindungFehlerzustandAktivieren, QRect(10, 8, 143, 16)},
        {haupt->gbNeuenZustand, QRect(10, 32, 213, 108)},
        {haupt->eName, QRect(15, 40, 183, 21)},
        {haupt->bNeuenZustandErstellen, QRect(15, 68, 183, 25)},
        {haupt->gbMarkierten, QRect(10, 144, 213, 129)},
        {haupt->bMarkiertenAlsStart, QRect(15, 25, 183, 25)},
        {haupt->bMarkiertenAkzeptiertheitWechseln, QRect(15, 57, 183, 25)},
        {haupt->bMarkiertenUmbenennen, QRect(15, 89, 87, 25)},
        {haupt->bMarkiertenLoeschen, QRect(111, 89, 87, 25)},
        {haupt->gbVerbindung, QRect(10, 280, 213, 97)},
        {haupt->bVerbindungErstellen, QRect(15, 25, 87, 25)},
        {haupt->bVerbindungLoeschen, QRect(111, 25, 87, 25)},
        {haupt->bVerbindungBearbeiten, QRect(15, 57, 87, 25)},
        {haupt->gbSteuern, QRect(10, 8, 213, 177)},
        {haupt->eEingabeWort, QRect(15, 42, 183, 21)},
        {haupt->bSteuernNaechstesSymbol, QRect(15, 76, 183, 25)},
        {haupt->BtNaechstesZeichen, QRect(15, 108, 183, 25)},
        {haupt->bSteuernZuruecksetzen, QRect(15, 140, 183, 25)},
        {haupt->gbEinAusgaben, QRect(8, 200, 213, 185)},
        {haupt->lbEinAusgabenEingaben, QRect(16, 40, 86, 129)},
        {haupt->lbEinAusgabenAusgaben, QRect(112, 40, 86, 129)},
    };
    for (const Soll& s : sollwerte) QCOMPARE(s.control->geometry(), s.ort);

    // Every caption fits its control.
    for (QPushButton* k : haupt->findChildren<QPushButton*>())
        QVERIFY2(k->fontMetrics().horizontalAdvance(k->text()) + 8 <= k->width(), qPrintable(k->text()));
    for (QCheckBox* k : haupt->findChildren<QCheckBox*>())
        QVERIFY2(k->sizeHint().width() <= k->width(), qPrintable(k->text()));
    for (QGroupBox* g : haupt->findChildren<QGroupBox*>())
        QVERIFY2(g->fontMetrics().horizontalAdvance(g->title()) + 16 <= g->width(), qPrintable(g->title()));
    for (QLabel* l : haupt->findChildren<QLabel*>())
        QVERIFY2(l->geometry().right() < l->parentWidget()->width(), qPrintable(l->text()));
}

void THauptfensterTest::menueUndWerkzeugleiste_data() {
    // name is the QAction's object name, '&' in the caption marks the mnemonic letter, and bild
    // says whether the action has an icon.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<QKeySequence>("kurzwahl");
    QTest::addColumn<bool>("bild");

    QTest::newRow("neu") << "mbDateiNeu" << "&Neu" << QKeySequence(QStringLiteral("Ctrl+N")) << true;
    QTest::newRow("oeffnen") << "mbDateiOeffnen" << "Ö&ffnen" << QKeySequence(QStringLiteral("Ctrl+O")) << true;
    QTest::newRow("schliessen") << "mbDateiSchliessen" << "S&chließen" << QKeySequence() << false;
    QTest::newRow("speichern") << "mbDateiSpeichern" << "&Speichern" << QKeySequence(QStringLiteral("Ctrl+S"))
                               << true;
    QTest::newRow("unter") << "mbDateiSpeichernUnter" << "Speichern &unter..." << QKeySequence() << false;
    QTest::newRow("optionen") << "mbDateiOptionen" << "&Optionen" << QKeySequence() << false;
    // Quitting sits on Ctrl+X, which the quitting case presses.
    QTest::newRow("beenden") << "mbDateiBeenden" << "&Beenden" << QKeySequence(QStringLiteral("Ctrl+X")) << false;
    QTest::newRow("cascade") << "mbFensterCascade" << "Ü&berlappend" << QKeySequence() << true;
    QTest::newRow("horizontal") << "mbFensterTileHorizontal" << "Hori&zontal anordnen" << QKeySequence() << true;
    QTest::newRow("vertikal") << "mbFensterTileVertikal" << "&Vertikal anordnen" << QKeySequence() << true;
    QTest::newRow("bild") << "mbAutomatenAlsBildSpeichern" << "...als &Bild speichern" << QKeySequence() << false;
    QTest::newRow("delphi") << "mbAutomatenInDelphi" << "...in &Delphi exportieren" << QKeySequence() << false;
    QTest::newRow("ueber") << "mbHilfeUeber" << "&Über Zanto..." << QKeySequence() << false;
    QTest::newRow("homepage") << "mbHilfeHomepage" << "Zanto &Homepage besuchen" << QKeySequence() << false;
}

void THauptfensterTest::menueUndWerkzeugleiste() {
    QFETCH(QString, name);
    QFETCH(QString, beschriftung);
    QFETCH(QKeySequence, kurzwahl);
    QFETCH(bool, bild);
    // findChild searches all descendants by object name, so the action is found whichever menu it
    // belongs to.
    auto* aktion = haupt->findChild<QAction*>(name);
    QVERIFY(aktion != nullptr);
    QCOMPARE(aktion->text(), beschriftung);
    QCOMPARE(aktion->shortcut(), kurzwahl);
    QCOMPARE(!aktion->icon().isNull(), bild);
}

void THauptfensterTest::werkzeugleiste() {
    QStringList gruppen;
    // The menu bar's top-level titles, in order.
    for (QAction* a : haupt->menuBar()->actions()) gruppen << a->text();
    QCOMPARE(gruppen, (QStringList{"&Datei", "&Bearbeiten", "&Fenster", "Automaten...", "&Hilfe"}));

    // Tooltips are the hints' parts before "|"; each button runs its menu item.
    struct Knopf {
        QToolButton* knopf;
        const char* tipp;
        QAction* ziel;
        // True for the buttons that raise a dialog; its queued handler rejects it so no window is
        // made.
        bool dialog;
    };
    const Knopf knoepfe[] = {
        {haupt->ToolButton9, "Neu", haupt->mbDateiNeu, true},
        {haupt->ToolButton1, "Öffnen", haupt->mbDateiOeffnen, true},
        {haupt->ToolButton2, "Speichern", haupt->mbDateiSpeichern, false},
        {haupt->ToolButton8, "Überlappend", haupt->mbFensterCascade, false},
        {haupt->ToolButton10, "Horizontal anordnen", haupt->mbFensterTileHorizontal, false},
        {haupt->ToolButton11, "Vertikal anordnen", haupt->mbFensterTileVertikal, false},
    };
    int links = -1;
    for (const Knopf& k : knoepfe) {
        QCOMPARE(k.knopf->toolTip(), QString::fromUtf8(k.tipp));
        QVERIFY(!k.knopf->icon().isNull());
        // The buttons must stand strictly left to right in the listed order; starting from -1 lets
        // a button at x 0 pass.
        QVERIFY(k.knopf->x() > links);
        links = k.knopf->x();
        // Spying on the menu action shows that a click on the button triggers exactly that action
        // once.
        QSignalSpy ausgeloest(k.ziel, &QAction::triggered);
        // qobject_cast yields null for a widget that is not a QDialog, so this handler expects a
        // dialog.
        if (k.dialog) antworten->dann([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        k.knopf->click();
        QCOMPARE(ausgeloest.count(), 1);
        QVERIFY(antworten->alleBeantwortet());
    }
    // Two separators of 8 pixels between the file and the window buttons.
    QCOMPARE(haupt->ToolButton3->width(), 8);
    QCOMPARE(haupt->ToolButton7->width(), 8);
    // ToolButton3 and ToolButton7 lie between the save button and the cascade button, in that
    // order.
    QVERIFY(haupt->ToolButton2->x() < haupt->ToolButton3->x());
    QVERIFY(haupt->ToolButton3->x() < haupt->ToolButton7->x());
    QVERIFY(haupt->ToolButton7->x() < haupt->ToolButton8->x());
}

void THauptfensterTest::panelsFolgenDerFenstergroesse() {
    haupt->resize(1000, 700);
    const int oben = haupt->ToolBar2->y();
    // At width 1000 the panel x is 1000 - 243 = 757, i.e. 233 wide and 10 from the right edge, and
    // its height is 700 - 80 = 620.
    QCOMPARE(haupt->pBearbeiten->geometry(), QRect(1000 - 243, oben + 31, 233, 700 - 80));
    QCOMPARE(haupt->pBenutzen->geometry(), QRect(1000 - 243, oben + 31, 233, 700 - 80));
    QCOMPARE(haupt->bModusWechseln->geometry(), QRect(1000 - 220, oben + 6, 186, 22));
    haupt->resize(100, 100);
    // A resize to 100 by 100 is held at the minimum of 283 by 468.
    QCOMPARE(haupt->size(), QSize(283, 468));
}

// --- automaton windows -------------------------------------------------------------------------------

void THauptfensterTest::neueAutomatenWerdenDurchnummeriert() {
    // The number follows the count of open windows plus one, whatever the type: DEA 1, EDEA 2,
    // EDEA 3.
    QVERIFY(neuerAutomat(0) != nullptr);
    QVERIFY(neuerAutomat(1) != nullptr);
    TChildForm* dritter = neuerAutomat(1);
    QVERIFY(dritter != nullptr);
    QCOMPARE(dritter->windowTitle(), QStringLiteral("EDEA - Unbenannt 3"));
    // Each new window starts a step below and right of the last one, clear of the panel.
    const QList<TChildForm*> fenster = haupt->gibFenster();
    for (int i = 0; i < fenster.size(); ++i) {
        // Window i sits at 24·i in both directions, e.g. the third at 48,48, and each one's right
        // edge ends 2 pixels short of the panel edge.
        QCOMPARE(fenster.at(i)->pos(), QPoint(24 * i, 24 * i));
        QCOMPARE(fenster.at(i)->x() + fenster.at(i)->width(), haupt->gibPanelKante() - 2);
        // The picture is as wide as the image area it is drawn in.
        QCOMPARE(fenster.at(i)->gibBild().gibBreite(), fenster.at(i)->imAusgabe->width());
    }
    QVERIFY(haupt->bMarkiertenAkzeptiertheitWechseln->isEnabled());
    QCOMPARE(dritter->gibEngine().gibTyp(), TZantoEngine::typEDEA);

    // Nein closes the first window without saving, leaving two.
    antworten->dann(schliessFrage(QStringLiteral("Nein")));
    haupt->gibFenster().first()->close();
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(haupt->gibFenster().size(), 2);

    // The type dialog keeps the last choice.
    antworten->dann(dialog<TTypAuswahlForm>([](TTypAuswahlForm* d) {
        // The dialog opens on index 1, the type chosen last.
        QCOMPARE(d->rgTypAuswahl->gibItemIndex(), 1);
        d->BitBtn1->click();
    }));
    haupt->mbDateiNeu->trigger();
    // With two windows open, the new one is numbered 3 again, following the count of open windows
    // plus one.
    QCOMPARE(haupt->gibAktivesFenster()->windowTitle(), QStringLiteral("EDEA - Unbenannt 3"));
    QVERIFY(haupt->bMarkiertenAkzeptiertheitWechseln->isEnabled());
}

void THauptfensterTest::abgebrochenerTypDialogErzeugtNichts() {
    // Three ways out that make no window: the cancel button, reject as the dialog's own escape
    // would do, and an open dialog answered with an empty path.
    antworten->dann(dialog<TTypAuswahlForm>([](TTypAuswahlForm* d) { d->BitBtn2->click(); }));
    haupt->mbDateiNeu->trigger();
    antworten->dann(dialog<TTypAuswahlForm>([](TTypAuswahlForm* d) { d->reject(); }));
    haupt->mbDateiNeu->trigger();
    antworten->dann(dateiDialog(oeffnenFilter, QStringLiteral("ea"), QString()));
    haupt->mbDateiOeffnen->trigger();
    QVERIFY(haupt->gibFenster().isEmpty());
    QVERIFY(!haupt->bModusWechseln->isVisible());
}

void THauptfensterTest::befehleOhneAutomatenfensterTunNichts() {
    // A discarded window may leave the panels shown; the commands still do nothing.
    haupt->pBearbeiten->show();
    haupt->eName->setText(QStringLiteral("q0"));
    haupt->eEingabeWort->setText(QStringLiteral("a b"));
    // Every file, picture and arrangement command with no automaton window, and no answer queued
    // for any dialog.
    for (QAction* a : {haupt->mbDateiSchliessen, haupt->mbDateiSpeichern, haupt->mbDateiSpeichernUnter,
                       haupt->mbAutomatenAlsBildSpeichern, haupt->mbAutomatenInDelphi, haupt->mbFensterCascade,
                       haupt->mbFensterTileHorizontal, haupt->mbFensterTileVertikal})
        a->trigger();
    // Then every button of both panels, the error-state box and the mode button.
    for (QAbstractButton* k : std::initializer_list<QAbstractButton*>{
             haupt->bNeuenZustandErstellen, haupt->bMarkiertenAlsStart, haupt->bMarkiertenAkzeptiertheitWechseln,
             haupt->bMarkiertenUmbenennen, haupt->bMarkiertenLoeschen, haupt->bVerbindungErstellen,
             haupt->bVerbindungLoeschen, haupt->bVerbindungBearbeiten, haupt->cbVerbindungFehlerzustandAktivieren,
             haupt->bModusWechseln, haupt->bSteuernNaechstesSymbol, haupt->BtNaechstesZeichen,
             haupt->bSteuernZuruecksetzen})
        k->click();
    // Both fields keep their text, so neither the create nor the feed button used it.
    QCOMPARE(haupt->eName->text(), QStringLiteral("q0"));
    QCOMPARE(haupt->eEingabeWort->text(), QStringLiteral("a b"));
    QVERIFY(haupt->gibFenster().isEmpty());
}

void THauptfensterTest::aktivierungStelltDasFensterWiederHer() {
    const QString datei = pfad(QStringLiteral("beispiel.ea"));
    // schreibeBeispiel writes a small automaton on which feeding a gives the output x.
    schreibeBeispiel(datei);
    TChildForm* laeuft = oeffneDatei(datei);
    QVERIFY(laeuft != nullptr);
    haupt->bModusWechseln->click();
    QVERIFY(haupt->pBenutzen->isVisible());
    haupt->eEingabeWort->setText(QStringLiteral("a b"));
    haupt->bSteuernNaechstesSymbol->click();
    QCOMPARE(haupt->eEingabeWort->text(), QStringLiteral("b"));

    // The same file opened again gives a second, separate window, which starts in edit mode with
    // an empty word field.
    TChildForm* bearbeitet = oeffneDatei(datei);
    QVERIFY(bearbeitet != nullptr && bearbeitet != laeuft);
    QVERIFY(haupt->pBearbeiten->isVisible());
    QVERIFY(!haupt->pBenutzen->isVisible());
    QCOMPARE(haupt->eEingabeWort->text(), QString());
    // The error-state box acts on the active window's engine only.
    haupt->cbVerbindungFehlerzustandAktivieren->click();
    QVERIFY(bearbeitet->gibEngine().hatFehlerZustand());
    klickeBild(bearbeitet, QPoint(60, 60));
    QVERIFY(haupt->gbMarkierten->isVisible());

    // Activating the running window brings back its own panel, mode button text, word and logs.
    haupt->mdiBereich->setActiveSubWindow(laeuft);
    QVERIFY(haupt->pBenutzen->isVisible());
    QVERIFY(!haupt->pBearbeiten->isVisible());
    QCOMPARE(haupt->bModusWechseln->text(), QStringLiteral("Automaten bearbeiten"));
    // The word as it stood before the last step, the fed symbol at its front.
    QCOMPARE(haupt->eEingabeWort->text(), QStringLiteral("a b"));
    QCOMPARE(zeilen(haupt->lbEinAusgabenEingaben), QStringList{"a"});
    QCOMPARE(zeilen(haupt->lbEinAusgabenAusgaben), QStringList{"x"});
    // The mark in the other window does not carry over.
    QVERIFY(!haupt->gbMarkierten->isVisible());

    haupt->mdiBereich->setActiveSubWindow(bearbeitet);
    QVERIFY(haupt->pBearbeiten->isVisible());
    // The box, the mark and the button text come back from the edited window's own state.
    QVERIFY(haupt->cbVerbindungFehlerzustandAktivieren->isChecked());
    QVERIFY(haupt->gbMarkierten->isVisible());
    QCOMPARE(haupt->bModusWechseln->text(), QStringLiteral("Automaten benutzen"));
    // Setting the box was no click: neither engine changed.
    QVERIFY(bearbeitet->gibEngine().hatFehlerZustand());
    QVERIFY(!laeuft->gibEngine().hatFehlerZustand());
}

void THauptfensterTest::zeichenAusserhalbWindows1252WerdenAbgelehnt() {
    TChildForm* fenster = neuerAutomat(0);
    QVERIFY(fenster != nullptr);
    // U+0101 has no place in Windows-1252, so the name is refused with a warning that names the
    // code point.
    const QString name = QStringLiteral("q\u0101");
    haupt->eName->setText(name);
    antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning, QStringLiteral("U+0101"),
                            QStringLiteral("OK")));
    haupt->bNeuenZustandErstellen->click();
    QVERIFY(antworten->alleBeantwortet());
    // The refused name stays in the field and the following click places no state.
    QCOMPARE(haupt->eName->text(), name);
    klickeBild(fenster, QPoint(60, 60));
    QVERIFY(fenster->gibEngine().gibZustaende().istLeer());

    // Accented letters of the code page are fine.
    haupt->eName->setText(QStringLiteral("zähler€"));
    // ä and the euro sign are in the code page, so this name is accepted.
    haupt->bNeuenZustandErstellen->click();
    klickeBild(fenster, QPoint(60, 60));
    // The engine keeps names as Windows-1252 byte strings, hence the comparison after w1252
    // conversion.
    QCOMPARE(fenster->gibEngine().gibMarkiertenNamen(), w1252("zähler€"));

    // The state becomes the start and gets a loop on a with no output, so the automaton can run.
    haupt->bMarkiertenAlsStart->click();
    klickeBild(fenster, QPoint(60, 60));
    haupt->bVerbindungErstellen->click();
    antworten->dann(dialog<TZustandVerbindenForm>([](TZustandVerbindenForm* d) {
        d->eEingabe->setText(QStringLiteral("a"));
        d->BitBtn1->click();
    }));
    klickeBild(fenster, QPoint(60, 60));
    haupt->bModusWechseln->click();
    QVERIFY(!fenster->gibEngine().wirdBearbeitet());
    // A word starting with U+2203 is refused before anything is fed: the word stays and the log
    // stays empty, although a valid a follows.
    haupt->eEingabeWort->setText(QStringLiteral("\u2203 a"));
    antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning, QStringLiteral("U+2203"),
                            QStringLiteral("OK")));
    haupt->bSteuernNaechstesSymbol->click();
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(haupt->eEingabeWort->text(), QStringLiteral("\u2203 a"));
    QCOMPARE(haupt->lbEinAusgabenEingaben->count(), 0);
}

void THauptfensterTest::namensfeldLeertSichNurNachDemErstellen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warnung");  // empty: the state is created
    QTest::newRow("neu") << "q1" << "";
    // q0 already exists from the setup, so it gets the duplicate warning; a name containing ']' is
    // refused as well.
    QTest::newRow("vorhanden") << "q0" << "Ein Zustand mit diesem Namen ist bereits vorhanden.";
    QTest::newRow("unzulaessig") << "a]b" << "Der Name darf die Zeichen";
    QTest::newRow("ausserhalb windows-1252") << "q\u0101" << "U+0101";
}

void THauptfensterTest::namensfeldLeertSichNurNachDemErstellen() {
    QFETCH(QString, name);
    QFETCH(QString, warnung);
    TChildForm* fenster = neuerAutomat(0);
    QVERIFY(fenster != nullptr);
    erstelleZustand(fenster, QStringLiteral("q0"), QPoint(60, 60));

    haupt->eName->setText(name);
    if (!warnung.isEmpty())
        antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning, warnung, QStringLiteral("OK")));
    haupt->bNeuenZustandErstellen->click();
    QVERIFY(antworten->alleBeantwortet());
    // A refused name stays in the field for correcting.
    QCOMPARE(haupt->eName->text(), warnung.isEmpty() ? QString() : name);
    // The click places a new state only if the name was accepted, so the count is 2 for q1 and
    // stays 1 for every refused name.
    klickeBild(fenster, QPoint(160, 60));
    QCOMPARE(fenster->gibEngine().gibZustaende().gibAnzahl(), warnung.isEmpty() ? 2 : 1);
}

void THauptfensterTest::enterErstelltUndFuettert() {
    TChildForm* fenster = neuerAutomat(0);
    QVERIFY(fenster != nullptr);
    QTest::keyClicks(haupt->eName, QStringLiteral("q0"));
    // Return in the name field creates the state just as the button does and empties the field.
    QTest::keyClick(haupt->eName, Qt::Key_Return);
    QCOMPARE(haupt->eName->text(), QString());
    klickeBild(fenster, QPoint(60, 60));
    QCOMPARE(fenster->gibEngine().gibMarkiertenNamen(), std::string("q0"));
    // A refused name by Enter warns as the button does.
    QTest::keyClicks(haupt->eName, QStringLiteral("q0"));
    antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning,
                            QStringLiteral("Ein Zustand mit diesem Namen ist bereits vorhanden."), QStringLiteral("OK")));
    // Key_Enter, the keypad key, behaves like Return.
    QTest::keyClick(haupt->eName, Qt::Key_Enter);
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(haupt->eName->text(), QStringLiteral("q0"));

    haupt->bMarkiertenAlsStart->click();
    // A loop on q0 reading a and writing x; q0 was made the start state just before.
    verbinde(fenster, QPoint(60, 60), QPoint(60, 60), QStringLiteral("a"), QStringLiteral("x"));
    haupt->bModusWechseln->click();
    QVERIFY(!fenster->gibEngine().wirdBearbeitet());
    QTest::keyClicks(haupt->eEingabeWort, QStringLiteral("a a"));
    // Return in the word field feeds one symbol, leaving the second a.
    QTest::keyClick(haupt->eEingabeWort, Qt::Key_Return);
    QCOMPARE(haupt->eEingabeWort->text(), QStringLiteral("a"));
    QCOMPARE(zeilen(haupt->lbEinAusgabenEingaben), QStringList{"a"});
    // Keypad Enter feeds the last a, so both outputs are x and the field is empty.
    QTest::keyClick(haupt->eEingabeWort, Qt::Key_Enter);
    QCOMPARE(zeilen(haupt->lbEinAusgabenAusgaben), (QStringList{"x", "x"}));
    QCOMPARE(haupt->eEingabeWort->text(), QString());
}

// --- start ---------------------------------------------------------------------------------------------

void THauptfensterTest::startdateiWirdEinmalGeoeffnet_data() {
    // argument is the file name given at start; an empty titel means no window is expected.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("titel");

    QTest::newRow("vorhanden") << "beispiel.ea" << "EDEA - beispiel.ea";
    QTest::newRow("fehlt") << "fehlt.ea" << "";
    // A relative name, resolved against the working folder at start.
    QTest::newRow("unbenannt relativ") << "Unbenannt.ea" << "EDEA - Unbenannt.ea";
}

void THauptfensterTest::startdateiWirdEinmalGeoeffnet() {
    QFETCH(QString, argument);
    QFETCH(QString, titel);
    // Both files are written as EDEA automata in the temporary folder.
    schreibeBeispiel(pfad(QStringLiteral("beispiel.ea")), "EDEA");
    schreibeBeispiel(pfad(QStringLiteral("Unbenannt.ea")), "EDEA");
    const QString arbeitsverzeichnis = QDir::currentPath();
    // The working folder changes only while the window starts, so the relative name resolves
    // there, and is set back right after.
    QVERIFY(QDir::setCurrent(verzeichnis->path()));
    haupt.reset();
    // A second file name is passed as well; at most one window opens, from the first.
    haupt = oeffneHauptfenster(verzeichnis->path(), {qStringZuPfad(argument), "zweites.ea"});
    QDir::setCurrent(arbeitsverzeichnis);
    QVERIFY(haupt != nullptr);

    const QList<TChildForm*> fenster = haupt->gibFenster();
    QCOMPARE(fenster.size(), titel.isEmpty() ? 0 : 1);
    if (titel.isEmpty()) return;
    QCOMPARE(fenster.first()->windowTitle(), titel);
    // A name that begins with "Unbenannt" counts as never saved: saving asks for a file.
    if (argument.startsWith(QStringLiteral("Unbenannt"))) {
        // Answering with an empty path lets the check see that saving asked for a file at all.
        antworten->dann(dateiDialog(automatenFilter, QStringLiteral("ea"), QString()));
        haupt->mbDateiSpeichern->trigger();
        QVERIFY(antworten->alleBeantwortet());
    }

    // Activated again, the main window opens nothing more.
    QWidget anderes;
    // Moving activation to another window and back raises the main window's activation again,
    // which must not open the start file a second time.
    anderes.show();
    anderes.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&anderes));
    haupt->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(haupt.get()));
    QCOMPARE(haupt->gibFenster().size(), 1);
}

void THauptfensterTest::fehlerInConfigIniBeimStart() {
    // Started again with a config.ini holding 'abc' where an integer belongs: the critical message
    // appears while the window is being built.
    haupt.reset();
    schreibeKonfiguration(verzeichnis->path(), "abc");
    antworten->dann(meldung(QStringLiteral("Fehler"), QMessageBox::Critical,
                            QStringLiteral("'abc' ist kein gültiger Integerwert"), QStringLiteral("OK")));
    haupt = oeffneHauptfenster(verzeichnis->path());
    QVERIFY(haupt != nullptr);
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(haupt->windowTitle(), QStringLiteral("Zanto 2.4"));
    // After the failed read the window runs with redraw mode 1 and hints shown.
    QCOMPARE(haupt->optionen.gibNeuzeichnenModus(), 1);
    QVERIFY(haupt->optionen.gibHinweisNachrichtenAnzeigen());
}

// --- options, quitting --------------------------------------------------------------------------------

void THauptfensterTest::optionen_data() {
    // gelesen is the stored redraw mode, gezeigt the index the dialog shows, ok whether it is
    // confirmed, and gespeichert the mode afterwards.
    QTest::addColumn<QByteArray>("gelesen");
    QTest::addColumn<int>("gezeigt");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("gespeichert");

    QTest::newRow("0 bestaetigt") << QByteArray("0") << 0 << true << 0;
    QTest::newRow("2 abgebrochen") << QByteArray("2") << 2 << false << 2;
    // 7 is out of range: the dialog shows index 2, OK stores 2 and Cancel keeps the 7 that was
    // read.
    QTest::newRow("zu gross zeigt letzten") << QByteArray("7") << 2 << true << 2;
    QTest::newRow("zu gross abgebrochen") << QByteArray("7") << 2 << false << 7;
    // A negative value selects no entry (index -1), and OK stores -1.
    QTest::newRow("negativ zeigt keinen") << QByteArray("-3") << -1 << true << -1;
}

void THauptfensterTest::optionen() {
    QFETCH(QByteArray, gelesen);
    QFETCH(int, gezeigt);
    QFETCH(bool, ok);
    QFETCH(int, gespeichert);
    haupt.reset();
    schreibeKonfiguration(verzeichnis->path(), gelesen, true);
    haupt = oeffneHauptfenster(verzeichnis->path());
    QVERIFY(haupt != nullptr);

    antworten->dann(dialog<TOptionForm>([=](TOptionForm* d) {
        QCOMPARE(d->rgNeuzeichnenModus->gibItemIndex(), gezeigt);
        QVERIFY(d->cbHinweisNachrichten->isChecked());
        QVERIFY(d->cbZeichnePfeileZumFehlerZustand->isChecked());
        // Hints are unchecked in every row, so the stored value turns false only when OK was
        // pressed.
        d->cbHinweisNachrichten->setChecked(false);
        (ok ? d->BitBtn1 : d->BitBtn2)->click();
    }));
    haupt->mbDateiOptionen->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(haupt->optionen.gibNeuzeichnenModus(), gespeichert);
    QCOMPARE(haupt->optionen.gibHinweisNachrichtenAnzeigen(), !ok);
    QVERIFY(haupt->optionen.gibZeichnePfeileZumFehlerZustand());
}

void THauptfensterTest::beendenMitOffenenAutomaten_data() {
    QTest::addColumn<QString>("antwort");
    QTest::newRow("nein") << "Nein";
    QTest::newRow("ja") << "Ja";
    QTest::newRow("eingabetaste") << "Enter";
}

// Quitting asks only for windows with unsaved changes and names them; Nein is the default
// button, so Ctrl+X and Enter keep the work.
void THauptfensterTest::beendenMitOffenenAutomaten() {
    QFETCH(QString, antwort);
    const QString konfiguration = pfad(QStringLiteral("config.ini"));
    // Removed first so its existence afterwards shows that quitting wrote it, whatever the answer.
    QVERIFY(QFile::remove(konfiguration));
    TChildForm* geaendert = neuerAutomat(0);
    QVERIFY(geaendert != nullptr);
    // Only the first window gets a change, so the question names Unbenannt 1 alone.
    erstelleZustand(geaendert, QStringLiteral("q0"), QPoint(60, 60));
    QVERIFY(neuerAutomat(1) != nullptr);

    // The handler checks the title, the text and the default button, then answers by button text,
    // or with Return, which presses the default button.
    antworten->dann([antwort](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box != nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("Warnung"));
        QVERIFY(box->text().startsWith(QStringLiteral("Achtung!\nEs sind noch Automaten geöffnet die "
                                                      "möglicherweise\nnicht gespeichert wurden. Trotzdem alles "
                                                      "schliessen?")));
        QVERIFY2(box->text().endsWith(QStringLiteral("Nicht gespeichert: Unbenannt 1")), qPrintable(box->text()));
        QVERIFY(box->defaultButton() != nullptr);
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("Nein"));
        if (antwort == QStringLiteral("Enter")) {
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        for (QAbstractButton* k : box->buttons())
            if (k->text() == antwort)
                k->click();
    });
    // Ctrl+X on the main window runs mbDateiBeenden.
    QTest::keySequence(haupt.get(), QKeySequence(Qt::CTRL | Qt::Key_X));
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY(QFile::exists(konfiguration));
    QFile datei(konfiguration);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // The options are written even when the quit is refused.
    QVERIFY(datei.readAll().contains("HinweisNachrichtenAnzeigen=false"));

    // Only Ja quits; Nein and Return keep the main window and both automata.
    const bool bleibt = antwort != QStringLiteral("Ja");
    QCOMPARE(haupt->isVisible(), bleibt);
    QCOMPARE(haupt->gibFenster().size(), bleibt ? 2 : 0);
}

// Windows without changes are closed without a question.
void THauptfensterTest::beendenOhneAenderungenFragtNicht() {
    QVERIFY(neuerAutomat(0) != nullptr);
    // A file from the examples folder is loaded unchanged and the new automaton has no changes, so
    // no question is queued.
    QVERIFY(oeffneDatei(QStringLiteral(ZANTO_SOURCE_DIR "/examples/teilbar_durch_3.ea")) != nullptr);
    haupt->mbDateiBeenden->trigger();
    QVERIFY(!haupt->isVisible());
    QCOMPARE(haupt->gibFenster().size(), 0);
}

void THauptfensterTest::beendenOhneAutomatenFragtNicht() {
    // Removed so the close is seen to write config.ini even with no automaton open.
    QVERIFY(QFile::remove(pfad(QStringLiteral("config.ini"))));
    haupt->close();
    QVERIFY(!haupt->isVisible());
    QVERIFY(QFile::exists(pfad(QStringLiteral("config.ini"))));
}

void THauptfensterTest::configIniNichtSchreibbar() {
    // Neither the program's folder (gone) nor the user's configuration folder can take a file:
    // reading finds nothing, writing fails with a message.
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME points below /proc/self, where no folder can be made, and is restored once
    // the window has been built.
    qputenv("XDG_CONFIG_HOME", "/proc/self/zanto");
    haupt.reset();
    // A program folder named fehlt that does not exist.
    haupt = oeffneHauptfenster(pfad(QStringLiteral("fehlt")));
    qputenv("XDG_CONFIG_HOME", xdg);
    QVERIFY(haupt != nullptr);
    // Quitting tries to write the options and shows a critical message naming config.ini; the
    // window still closes.
    antworten->dann(meldung(QStringLiteral("Fehler"), QMessageBox::Critical, QStringLiteral("config.ini"),
                            QStringLiteral("OK")));
    haupt->mbDateiBeenden->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY(!haupt->isVisible());
}

void THauptfensterTest::configIniImOrdnerDesBenutzers() {
    // A program folder that cannot be written, whoever runs the test: the options live in the
    // user's configuration folder, which a first start seeds from the program folder's file.
    const QString benutzer = pfad(QStringLiteral("xdg"));
    // The expected file in the user's folder: XDG_CONFIG_HOME, then the application name, then
    // config.ini.
    const QString datei = benutzer + QStringLiteral("/") + QCoreApplication::applicationName() +
                          QStringLiteral("/config.ini");
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", benutzer.toLocal8Bit());
    haupt.reset();
    // /proc/self serves as a program folder into which no file can be written.
    haupt = oeffneHauptfenster(QStringLiteral("/proc/self"));
    QVERIFY(haupt != nullptr);
    // A changed value, so the written file can be told apart from the seeded one.
    haupt->optionen.setzeNeuzeichnenModus(2);
    haupt->mbDateiBeenden->trigger();
    QVERIFY(!haupt->isVisible());
    QFile geschrieben(datei);
    QVERIFY(geschrieben.open(QIODevice::ReadOnly));
    QVERIFY(geschrieben.readAll().contains("NeuzeichnenModus=2"));

    // The next start reads it from there.
    haupt.reset();
    haupt = oeffneHauptfenster(QStringLiteral("/proc/self"));
    // The environment is restored only after the second start, so that start still reads the
    // user's folder.
    qputenv("XDG_CONFIG_HOME", xdg);
    QVERIFY(haupt != nullptr);
    QCOMPARE(haupt->optionen.gibNeuzeichnenModus(), 2);

    // A program folder that can be written keeps its own file, as before.
    haupt.reset();
    // Back to the writable temporary folder, whose own file still holds mode 1 and receives the
    // new value on quitting.
    haupt = oeffneHauptfenster(verzeichnis->path());
    QVERIFY(haupt != nullptr);
    QCOMPARE(haupt->optionen.gibNeuzeichnenModus(), 1);
    haupt->optionen.setzeNeuzeichnenModus(0);
    haupt->mbDateiBeenden->trigger();
    QFile beimProgramm(pfad(QStringLiteral("config.ini")));
    QVERIFY(beimProgramm.open(QIODevice::ReadOnly));
    QVERIFY(beimProgramm.readAll().contains("NeuzeichnenModus=0"));
}

void THauptfensterTest::oeffnenScheitert_data() {
    QTest::addColumn<QByteArray>("inhalt");  // empty: the file does not exist
    QTest::addColumn<QString>("warnung");
    QTest::newRow("fehlt") << QByteArray() << "Die ausgewählte Datei exisitiert nicht!";
    // A file with version and main sections but no type opens nothing and shows no warning.
    QTest::newRow("ohne typ") << QByteArray("[Version]\r\nVersion=2.0\r\n[main]\r\n") << "";
    QTest::newRow("kein Automat") << QByteArray("Hallo Welt\r\n")
                                  << "kaputt.ea enthält keinen Automaten.";
}

void THauptfensterTest::oeffnenScheitert() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, warnung);
    const QString datei = pfad(QStringLiteral("kaputt.ea"));
    // An empty inhalt leaves the file unwritten, so the open finds no file.
    if (!inhalt.isEmpty()) {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // The open answer is queued before the warning, in the order the two dialogs appear.
    antworten->dann(dateiDialog(oeffnenFilter, QStringLiteral("ea"), datei));
    if (!warnung.isEmpty())
        antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning, warnung, QStringLiteral("OK")));
    haupt->mbDateiOeffnen->trigger();
    QVERIFY(antworten->alleBeantwortet());
    // The window made for the file is discarded and leaves the panels as they were.
    QVERIFY(haupt->gibFenster().isEmpty());
    // The MDI area lists no sub-window either, so the discarded window was removed, not only
    // hidden.
    QVERIFY(haupt->mdiBereich->subWindowList().isEmpty());
    QVERIFY(!haupt->bModusWechseln->isVisible());
    QVERIFY(!haupt->pBearbeiten->isVisible());
}

void THauptfensterTest::getippterNameLaesstKeineVorschlaegeOffen() {
    // The name typed into the open dialog and accepted at once: the file opens, and no list of
    // suggestions for the typed name stays over the drawing (or opens there once the dialog
    // has read the folder) to catch the next click.
    const QString datei = pfad(QStringLiteral("teilbar.ea"));
    // The example is copied into the temporary folder so the dialog opens a file there.
    QVERIFY(QFile::copy(QStringLiteral(ZANTO_SOURCE_DIR "/examples/teilbar_durch_3.ea"), datei));
    antworten->dann([datei](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        QVERIFY(d != nullptr);
        // fileNameEdit is the name field of Qt's own file dialog; its completer is where a
        // suggestion list would come from.
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr && name->completer() != nullptr);
        // The name as typed, its suggestions open, then accepted as Enter does.
        name->setText(datei);
        name->completer()->setCompletionPrefix(datei);
        name->completer()->complete();
        static_cast<QDialog*>(d)->accept();
    });
    haupt->ToolButton1->click();
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY(haupt->gibAktivesFenster() != nullptr);
    QCOMPARE(haupt->gibAktivesFenster()->gibDateiname(), qStringZuPfad(datei));
    // One second lets a suggestion list that opens late, once the folder has been read, show up.
    QTest::qWait(1000);
    // Every completer under the main window, those of its file dialogs included, must have its
    // list hidden.
    for (const QCompleter* vorschlaege : haupt->findChildren<QCompleter*>())
        QVERIFY(!vorschlaege->popup()->isVisible());
}

void THauptfensterTest::jflapOeffnenUndSpeichern() {
    // A Mealy machine as JFLAP writes it, opened through the dialog: it runs with the error state.
    const QString datei = pfad(QStringLiteral("flanken.jff"));
    QVERIFY(QFile::copy(QStringLiteral(ZANTO_TEST_DATA "/files/data/jflap/flanken.jff"), datei));
    TChildForm* fenster = oeffneDatei(datei);
    QVERIFY(fenster != nullptr);
    QCOMPARE(fenster->windowTitle(), QStringLiteral("DEA - flanken.jff"));
    // The loaded automaton comes with the error state on, and the box follows the active engine.
    QVERIFY(fenster->gibEngine().hatFehlerZustand());
    QVERIFY(haupt->cbVerbindungFehlerzustandAktivieren->isChecked());
    QCOMPARE(fenster->gibEngine().gibZustaende().gibAnzahl(), 4);

    // Saved under a name without extension while the JFLAP filter is chosen: a .jff file, which
    // the window then saves again as JFLAP.
    const QString kopie = pfad(QStringLiteral("kopie"));
    // The handler picks the second filter with the keyboard, as a user would in the type list.
    antworten->dann([kopie](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        QVERIFY(d != nullptr);
        QCOMPARE(d->nameFilters(), automatenFilter);
        auto* typen = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(typen != nullptr);
        typen->setFocus();
        // Down moves from the first filter to the .jff one, which also sets the default suffix to
        // jff.
        QTest::keyClick(typen, Qt::Key_Down);
        QCOMPARE(d->selectedNameFilter(), QStringLiteral("JFLAP-Dateien (*.jff)"));
        QCOMPARE(d->defaultSuffix(), QStringLiteral("jff"));
        // A name without extension, so the default suffix is added on saving.
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(kopie);
        static_cast<QDialog*>(d)->accept();
    });
    haupt->mbDateiSpeichernUnter->trigger();
    QVERIFY(antworten->alleBeantwortet());
    // The title now shows the name with its added suffix.
    QCOMPARE(fenster->windowTitle(), QStringLiteral("DEA - kopie.jff"));
    QFile geschrieben(kopie + QStringLiteral(".jff"));
    QVERIFY(geschrieben.open(QIODevice::ReadOnly));
    QVERIFY(geschrieben.readAll().contains("<type>mealy</type>"));
    geschrieben.close();
    // Removed so plain save has to write the file again, and in the same format.
    QVERIFY(geschrieben.remove());
    haupt->mbDateiSpeichern->trigger();
    QVERIFY(geschrieben.open(QIODevice::ReadOnly));
    QVERIFY(geschrieben.readAll().contains("<type>mealy</type>"));
}

// --- windows -------------------------------------------------------------------------------------------

void THauptfensterTest::fenstermenueListetDieAutomaten() {
    TChildForm* erster = neuerAutomat(0);
    TChildForm* zweiter = neuerAutomat(1);
    QVERIFY(erster != nullptr && zweiter != nullptr);
    // Emitting aboutToShow directly builds the window list without opening the menu.
    emit haupt->mgFenster->aboutToShow();
    QStringList texte;
    for (QAction* a : haupt->mgFenster->actions())
        if (!a->isSeparator()) texte << a->text();
    // The arrangement items come first, then one numbered item per open window carrying its title.
    QCOMPARE(texte, (QStringList{"Ü&berlappend", "Hori&zontal anordnen", "&Vertikal anordnen",
                                 "&1 DEA - Unbenannt 1", "&2 EDEA - Unbenannt 2"}));
    // The last created window is the active one and its item is checked.
    QVERIFY(haupt->mgFenster->actions().last()->isChecked());

    // actions() counts separators too: the three arrangement items, one separator, then the first
    // window's item at index 4.
    haupt->mgFenster->actions().at(4)->trigger();
    QCOMPARE(haupt->gibAktivesFenster(), erster);
    // The DEA window being active again disables the acceptance toggle.
    QVERIFY(!haupt->bMarkiertenAkzeptiertheitWechseln->isEnabled());
    // Shown again after a window was closed, the menu lists only what is open.
    antworten->dann(schliessFrage(QStringLiteral("Nein")));
    erster->close();
    emit haupt->mgFenster->aboutToShow();
    // The list is numbered anew: the remaining window is now &1.
    QCOMPARE(haupt->mgFenster->actions().last()->text(), QStringLiteral("&1 EDEA - Unbenannt 2"));
}

void THauptfensterTest::kachelnLaesstDasPanelFrei_data() {
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("horizontal") << true;
    QTest::newRow("vertikal") << false;
}

void THauptfensterTest::kachelnLaesstDasPanelFrei() {
    QFETCH(bool, horizontal);
    QList<TChildForm*> fenster;
    // Three plain automata; a null from the helper fails the next check.
    for (int i = 0; i < 3; ++i) fenster << neuerAutomat(0);
    QVERIFY(!fenster.contains(nullptr));
    (horizontal ? haupt->ToolButton10 : haupt->ToolButton11)->click();
    // grenze is the panel edge minus 2, the right limit no window may reach.
    const int grenze = haupt->gibPanelKante() - 2;
    for (int i = 0; i < fenster.size(); ++i) {
        const QRect r = fenster.at(i)->geometry();
        QVERIFY2(r.right() < grenze, qPrintable(QString::number(r.right())));
        for (int j = i + 1; j < fenster.size(); ++j) QVERIFY(!r.intersects(fenster.at(j)->geometry()));
        // Horizontal tiling gives full-width windows one above another, vertical tiling gives
        // full-height columns; in both the windows may not overlap.
        if (horizontal)
            QCOMPARE(r.width(), grenze);
        else
            QCOMPARE(r.height(), haupt->mdiBereich->viewport()->height());
        // The picture covers the whole image area.
        QCOMPARE(fenster.at(i)->gibBild().gibBreite(), fenster.at(i)->imAusgabe->width());
        QCOMPARE(fenster.at(i)->gibBild().gibHoehe(), fenster.at(i)->imAusgabe->height());
    }
}

void THauptfensterTest::ueberlappendBehaeltBrauchbareBilder_data() {
    // anzahl windows are cascaded; in one row the active one is maximized first.
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("einerMaximiert");
    QTest::newRow("drei") << 3 << false;
    QTest::newRow("einer maximiert") << 3 << true;
    // Twelve windows: each must still lie inside the viewport and be at least half its size each
    // way.
    QTest::newRow("zwoelf") << 12 << false;
}

void THauptfensterTest::ueberlappendBehaeltBrauchbareBilder() {
    QFETCH(int, anzahl);
    QFETCH(bool, einerMaximiert);
    QList<TChildForm*> fenster;
    for (int i = 0; i < anzahl; ++i) fenster << neuerAutomat(0);
    QVERIFY(!fenster.contains(nullptr));
    // The second window is made the active one before cascading.
    TChildForm* aktiv = fenster.at(1);
    haupt->mdiBereich->setActiveSubWindow(aktiv);
    if (einerMaximiert) aktiv->showMaximized();
    haupt->ToolButton8->click();

    const QRect bereich = haupt->mdiBereich->viewport()->rect();
    const int grenze = haupt->gibPanelKante() - 2;
    QCOMPARE(haupt->gibAktivesFenster(), aktiv);
    QVERIFY(haupt->pBearbeiten->isVisible());
    // The active window ends on top of the stacking order and keeps the panel.
    QCOMPARE(haupt->mdiBereich->subWindowList(QMdiArea::StackingOrder).last(), aktiv);
    for (TChildForm* k : fenster) {
        const QRect r = k->geometry();
        // Cascading leaves no window maximized or minimized.
        QVERIFY(!k->isMaximized() && !k->isMinimized());
        QVERIFY2(bereich.contains(r), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        QVERIFY(r.right() < grenze);
        // A usable picture: at least half the area either way, covering the image area.
        QVERIFY2(r.width() >= bereich.width() / 2 && r.height() >= bereich.height() / 2,
                 qPrintable(QStringLiteral("%1x%2").arg(r.width()).arg(r.height())));
        QCOMPARE(k->gibBild().gibBreite(), k->imAusgabe->width());
        QCOMPARE(k->gibBild().gibHoehe(), k->imAusgabe->height());
        // More than 100 pixels of picture height in every window.
        QVERIFY(k->imAusgabe->height() > 100);
    }
    // One step apart, so that every title bar can be seen.
    for (int i = 0; i + 1 < 3; ++i) {
        // Only the first three in stacking order are checked, each 24 pixels down and right of the
        // one below it.
        const QList<QMdiSubWindow*> stapel = haupt->mdiBereich->subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(stapel.at(i + 1)->pos() - stapel.at(i)->pos(), QPoint(24, 24));
    }
}

void THauptfensterTest::maximiertLaesstDasPanelFrei() {
    TChildForm* fenster = neuerAutomat(0);
    QVERIFY(fenster != nullptr);
    fenster->showMaximized();
    QVERIFY(fenster->isMaximized());
    // Checked at the start size and after growing to 1100 by 700; processEvents lets the layout
    // follow each resize.
    for (const QSize groesse : {haupt->size(), QSize(1100, 700)}) {
        haupt->resize(groesse);
        QCoreApplication::processEvents();
        const int grenze = haupt->gibPanelKante() - 2;
        // Even maximized, the window stops 2 pixels before the panel edge and fills the viewport's
        // height.
        QCOMPARE(fenster->geometry(), QRect(0, 0, grenze, haupt->mdiBereich->viewport()->height()));
        const QPoint rechts = fenster->imAusgabe->mapTo(haupt.get(), QPoint(fenster->imAusgabe->width(), 0));
        // The picture's right edge, mapped into main-window coordinates, stays at least 2 pixels
        // left of the panel.
        QVERIFY2(rechts.x() <= haupt->pBearbeiten->x() - 2, qPrintable(QString::number(rechts.x())));
        QCOMPARE(fenster->gibBild().gibBreite(), fenster->imAusgabe->width());
    }
    // The error state lies whole in the visible picture, left of the panel.
    haupt->cbVerbindungFehlerzustandAktivieren->click();
    // Turning the error state on gives the engine a state with a position in the picture.
    TBildZustand* fehler = fenster->gibEngine().gibFehlerZustand();
    QVERIFY(fehler != nullptr);
    const QPoint mitte = fenster->imAusgabe->mapTo(haupt.get(), QPoint(fehler->gibX(), fehler->gibY()));
    // Its centre plus the state radius lies left of the panel and above the picture's bottom edge.
    QVERIFY(mitte.x() + TChildForm::zustandsRadius < haupt->pBearbeiten->x());
    QVERIFY(fehler->gibY() + TChildForm::zustandsRadius < fenster->imAusgabe->height());
}

void THauptfensterTest::abbrechenUebergibtAnEinSichtbaresFenster() {
    TChildForm* erster = neuerAutomat(0);
    TChildForm* zweiter = neuerAutomat(1);
    QVERIFY(erster != nullptr && zweiter != nullptr);
    haupt->mdiBereich->setActiveSubWindow(erster);
    haupt->cbVerbindungFehlerzustandAktivieren->click();
    haupt->mdiBereich->setActiveSubWindow(zweiter);
    // The box shows the second window's own setting, which is off.
    QVERIFY(!haupt->cbVerbindungFehlerzustandAktivieren->isChecked());

    // The second goes out of sight: the first, still visible, becomes the active automaton.
    antworten->dann(schliessFrage(QStringLiteral("Abbrechen")));
    haupt->mbDateiSchliessen->trigger();
    QVERIFY(antworten->alleBeantwortet());
    // Abbrechen keeps the window open but minimizes it.
    QVERIFY(zweiter->isMinimized());
    // The other, still visible window becomes active, and its error state brings the box back on.
    QCOMPARE(haupt->gibAktivesFenster(), erster);
    QCOMPARE(haupt->mdiBereich->activeSubWindow(), erster);
    QVERIFY(haupt->pBearbeiten->isVisible());
    QVERIFY(haupt->cbVerbindungFehlerzustandAktivieren->isChecked());
    // The first window is a DEA, so acceptance cannot be toggled.
    QVERIFY(!haupt->bMarkiertenAkzeptiertheitWechseln->isEnabled());

    // None left in sight: the panels show no automaton and the commands reach none.
    antworten->dann(schliessFrage(QStringLiteral("Abbrechen")));
    haupt->mbDateiSchliessen->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY(erster->isMinimized());
    // Both windows minimized: no automaton is active.
    QCOMPARE(haupt->gibAktivesFenster(), nullptr);
    QVERIFY(!haupt->pBearbeiten->isVisible());
    QVERIFY(!haupt->pBenutzen->isVisible());
    QVERIFY(!haupt->bModusWechseln->isVisible());
    // With no active window the click reaches no engine: the first keeps the error state it
    // already had and the second stays without.
    haupt->cbVerbindungFehlerzustandAktivieren->click();
    QVERIFY(erster->gibEngine().hatFehlerZustand());
    QVERIFY(!zweiter->gibEngine().hatFehlerZustand());

    // Restored, a window takes the panels again.
    erster->showNormal();
    // Lets the restore's activation reach the main window before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(haupt->gibAktivesFenster(), erster);
    QVERIFY(haupt->pBearbeiten->isVisible());
    QVERIFY(haupt->bModusWechseln->isVisible());
    QVERIFY(haupt->cbVerbindungFehlerzustandAktivieren->isChecked());
}

void THauptfensterTest::befehleWechselnDasFensterNicht() {
    TChildForm* erster = neuerAutomat(0);
    TChildForm* zweiter = neuerAutomat(1);
    QVERIFY(erster != nullptr && zweiter != nullptr);
    haupt->mdiBereich->setActiveSubWindow(erster);
    haupt->cbVerbindungFehlerzustandAktivieren->click();
    haupt->mdiBereich->setActiveSubWindow(zweiter);
    erstelleZustand(zweiter, QStringLiteral("q0"), QPoint(60, 60));
    erstelleZustand(zweiter, QStringLiteral("q1"), QPoint(160, 60));
    // q1 was placed last and is marked, so the group is shown.
    QVERIFY(haupt->gbMarkierten->isVisible());

    // Pressed as a user does, the button takes the focus; the group hides with it. (Offscreen,
    // the closed type dialog still counts as the active window until told otherwise.)
    QApplication::setActiveWindow(haupt.get());
    QCoreApplication::processEvents();
    // Deletes the marked q1, leaving one state.
    QTest::mouseClick(haupt->bMarkiertenLoeschen, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(zweiter->gibEngine().gibZustaende().gibAnzahl(), 1);
    QCOMPARE(haupt->gibAktivesFenster(), zweiter);
    QCOMPARE(haupt->mdiBereich->activeSubWindow(), zweiter);
    // The box still shows the second window's setting, so the focus moving to the button switched
    // no window.
    QVERIFY(!haupt->cbVerbindungFehlerzustandAktivieren->isChecked());
    QVERIFY(haupt->bMarkiertenAkzeptiertheitWechseln->isEnabled());

    // Marks q0 so the second delete has a state to remove.
    klickeBild(zweiter, QPoint(60, 60));
    QTest::mouseClick(haupt->bMarkiertenLoeschen, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(zweiter->gibEngine().gibZustaende().istLeer());
    QCOMPARE(haupt->gibAktivesFenster(), zweiter);
    QCOMPARE(haupt->mdiBereich->activeSubWindow(), zweiter);
    // The first window's error state was not touched by either delete.
    QCOMPARE(erster->gibEngine().hatFehlerZustand(), true);
}

void THauptfensterTest::ueberZantoUndHomepage() {
    // The About box must show the version line; OKButton closes it.
    antworten->dann(dialog<TAboutBox>([](TAboutBox* d) {
        QCOMPARE(d->Version->text(), QStringLiteral("Version:                2.4"));
        d->OKButton->click();
    }));
    haupt->mbHilfeUeber->trigger();
    QVERIFY(antworten->alleBeantwortet());

    // This object's oeffneUrl slot takes https URLs in place of the browser and is unregistered
    // right after, so no later case is affected.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "oeffneUrl");
    haupt->mbHilfeHomepage->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Exactly one URL, the homepage constant, was opened.
    QCOMPARE(geoeffneteUrls, QList<QUrl>{QUrl(QString::fromLatin1(zantoHomepage))});
}

// QTEST_MAIN supplies main, creating the application object and running the private slots in
// declaration order.
QTEST_MAIN(THauptfensterTest)
#include "test_hauptfenster.moc"
