// Undo and redo through the main window: the menu "&Bearbeiten" with its shortcuts, the two
// tool-bar buttons, the commands following the active window and the mode, and the "*" in the
// caption of a changed document.

#include "test_fensterHilfen.h"

#include "ui/mTZustandVerbindenForm.h"

#include <QCheckBox>
#include <QMenu>
#include <QGroupBox>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

// Each private slot is a separate Qt Test case, and init and cleanup run around every one of them,
// so no test sees another test's windows, undo stacks or files.
class TSchritteTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test slot: it creates a fresh temporary directory, calls
    // schreibeKonfiguration on it, starts an empty answer queue and opens the main window on that
    // directory. A failed QVERIFY stops the test before any of these pointers is used.
    void init();
    void cleanup();

    void menueUndWerkzeugleiste();
    // Gives the redo shortcut as the only column, so the test below runs once for each of the two
    // sequences that the redo action declares.
    void kurzwahlenNehmenZurueckUndStellenWiederHer_data();
    void kurzwahlenNehmenZurueckUndStellenWiederHer();
    void sternKommtUndGeht();
    void folgtDemAktivenFenster();
    void waehrendDesLaufsGesperrt();
    void fehlerzustandKnopfFolgt();
    void gestenSindJeEinSchritt();

private:
    // Writes the sample file, queues the file-dialog answer and triggers Open; the result is
    // whatever window is active afterwards, which is null if opening failed.
    TChildForm* oeffne(const QString& name);
    // A plain left click on the picture widget; the tests use it to mark the state under the
    // point, e.g. (60,60) gives q0 and (200,60) gives q1.
    void markiere(TChildForm* k, int x, int y) {
        QTest::mouseClick(k->imAusgabe, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    // A key pressed where the user's keys go: at the focus in the active main window.
    void taste(const QKeySequence& folge) {
        // The offscreen platform may still count a closed file dialog as active.
        QApplication::setActiveWindow(haupt.get());
        // A failing QVERIFY here only returns from taste: the test is marked failed, but the
        // calling slot goes on.
        QVERIFY(QTest::qWaitForWindowActive(haupt.get()));
        // Falls back to the window itself when nothing in it has focus, so the key still reaches
        // the window's shortcuts.
        QWidget* ziel = haupt->focusWidget() != nullptr ? haupt->focusWidget() : haupt.get();
        // Only the first key combination of the sequence is sent; every sequence passed in here
        // has exactly one.
        QTest::keyClick(ziel, folge[0].key(), folge[0].keyboardModifiers());
    }
    // Every file of a test lives in that test's temporary directory, which is removed in cleanup.
    QString pfad(const QString& name) const { return verzeichnis->filePath(name); }

    // These three are rebuilt by init and released in a fixed order by cleanup.
    std::unique_ptr<QTemporaryDir> verzeichnis;
    std::unique_ptr<TDialogAntworten> antworten;
    std::unique_ptr<TMainForm> haupt;
};

void TSchritteTest::init() {
    verzeichnis = std::make_unique<QTemporaryDir>();
    QVERIFY(verzeichnis->isValid());
    schreibeKonfiguration(verzeichnis->path());
    antworten = std::make_unique<TDialogAntworten>();
    haupt = oeffneHauptfenster(verzeichnis->path());
    QVERIFY(haupt != nullptr);
}

void TSchritteTest::cleanup() {
    // The main window goes first, before the dialog answers are checked and before the directory
    // it was opened on is removed.
    haupt.reset();
    // Any error recorded while answering dialogs fails the test, and all of them are shown one per
    // line.
    QVERIFY2(antworten->fehler.isEmpty(), qPrintable(antworten->fehler.join(QLatin1Char('\n'))));
    // An answer still queued means a dialog the test expected never opened.
    QVERIFY2(antworten->alleBeantwortet(), "ein erwarteter Dialog erschien nicht");
    antworten.reset();
    verzeichnis.reset();
}

TChildForm* TSchritteTest::oeffne(const QString& name) {
    schreibeBeispiel(pfad(name));
    // The answer is queued before the trigger because the file dialog opens and is answered inside
    // the trigger call.
    antworten->dann(dateiDialog(oeffnenFilter, QStringLiteral("ea"), pfad(name)));
    haupt->mbDateiOeffnen->trigger();
    return haupt->gibAktivesFenster();
}

void TSchritteTest::menueUndWerkzeugleiste() {
    QStringList gruppen;
    // Collects the top-level menu texts in order, including their "&" mnemonics, so both the order
    // and the accelerators are compared exactly.
    for (QAction* a : haupt->menuBar()->actions()) gruppen << a->text();
    QCOMPARE(gruppen, (QStringList{"&Datei", "&Bearbeiten", "&Fenster", "Automaten...", "&Hilfe"}));
    // The edit menu holds exactly these two actions, with undo first.
    QCOMPARE(haupt->mgBearbeiten->actions(),
             (QList<QAction*>{haupt->mbBearbeitenRueckgaengig, haupt->mbBearbeitenWiederherstellen}));
    QCOMPARE(haupt->mbBearbeitenRueckgaengig->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    QCOMPARE(haupt->mbBearbeitenWiederherstellen->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));

    // Without a window both are greyed, in the menu and on the tool bar, between the file and
    // the window buttons.
    for (QAction* a : {haupt->mbBearbeitenRueckgaengig, haupt->mbBearbeitenWiederherstellen}) {
        // The icon is checked because the same actions feed the tool-bar buttons, which show only
        // the icon.
        QVERIFY(!a->icon().isNull());
        QVERIFY(!a->isEnabled());
    }
    QCOMPARE(haupt->mbBearbeitenRueckgaengig->text(), QStringLiteral("Rückgängig"));
    QCOMPARE(haupt->mbBearbeitenWiederherstellen->text(), QStringLiteral("Wiederherstellen"));
    QVERIFY(!haupt->ToolButton12->isEnabled());
    QVERIFY(!haupt->ToolButton13->isEnabled());
    QVERIFY(!haupt->ToolButton12->icon().isNull());
    // Compares the x positions of the buttons to check their order: ToolButton3, then the two undo
    // and redo buttons, then ToolButton7.
    QVERIFY(haupt->ToolButton3->x() < haupt->ToolButton12->x());
    QVERIFY(haupt->ToolButton12->x() < haupt->ToolButton13->x());
    QVERIFY(haupt->ToolButton13->x() < haupt->ToolButton7->x());

    TChildForm* k = oeffne(QStringLiteral("a.ea"));
    QVERIFY(k != nullptr);
    // Opening a file must leave the undo stack empty.
    QVERIFY2(!haupt->mbBearbeitenRueckgaengig->isEnabled(), "nothing to undo after opening");
    markiere(k, 60, 60);
    // Deletes the state marked at (60,60), q0; the tool tip below shows that this is a single step
    // with the state's name.
    haupt->bMarkiertenLoeschen->click();
    QVERIFY(haupt->ToolButton12->isEnabled());
    QCOMPARE(haupt->ToolButton12->toolTip(), QStringLiteral("Rückgängig: Zustand q0 löschen"));
    haupt->ToolButton12->click();
    // The sample file has two states: undo brings the count back to 2, and the redo below takes it
    // down to 1 again.
    QCOMPARE(k->gibEngine().gibZustaende().gibAnzahl(), 2);
    // After undoing the only step nothing is left to undo, while redo becomes available.
    QVERIFY(!haupt->ToolButton12->isEnabled());
    QVERIFY(haupt->ToolButton13->isEnabled());
    haupt->ToolButton13->click();
    QCOMPARE(k->gibEngine().gibZustaende().gibAnzahl(), 1);
}

void TSchritteTest::kurzwahlenNehmenZurueckUndStellenWiederHer_data() {
    QTest::addColumn<QKeySequence>("wieder");
    QTest::newRow("Strg+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
    QTest::newRow("Strg+Umschalt+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

void TSchritteTest::kurzwahlenNehmenZurueckUndStellenWiederHer() {
    QFETCH(QKeySequence, wieder);
    TChildForm* k = oeffne(QStringLiteral("a.ea"));
    QVERIFY(k != nullptr);
    // A snapshot of the whole file contents, so undo and redo are checked for exact restoration
    // and not just by a state count.
    const std::string vorher = k->gibEngine().gibDateiInhalt();
    markiere(k, 60, 60);
    haupt->bMarkiertenLoeschen->click();
    const std::string nachher = k->gibEngine().gibDateiInhalt();
    QVERIFY(nachher != vorher);
    // The action's text carries the name of the step on top of the stack after a colon.
    QCOMPARE(haupt->mbBearbeitenRueckgaengig->text(), QStringLiteral("Rückgängig: Zustand q0 löschen"));

    taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(k->gibEngine().gibDateiInhalt(), vorher);
    // Undo also restores the marking of q0, and with it the group for the marked state.
    QCOMPARE(k->gibEngine().gibMarkiertenNamen(), std::string("q0"));
    QVERIFY2(haupt->gbMarkierten->isVisibleTo(haupt.get()), "the marked state's group is back");
    QVERIFY(!haupt->mbBearbeitenRueckgaengig->isEnabled());
    QCOMPARE(haupt->mbBearbeitenWiederherstellen->text(), QStringLiteral("Wiederherstellen: Zustand q0 löschen"));

    taste(wieder);
    QCOMPARE(k->gibEngine().gibDateiInhalt(), nachher);
    // After the redo q0 is gone again, so nothing is marked and the group hides.
    QVERIFY(!haupt->gbMarkierten->isVisibleTo(haupt.get()));
    QVERIFY(!haupt->mbBearbeitenWiederherstellen->isEnabled());
    // With nothing left to redo, the text goes back to the bare word without a step name.
    QCOMPARE(haupt->mbBearbeitenWiederherstellen->text(), QStringLiteral("Wiederherstellen"));
}

void TSchritteTest::sternKommtUndGeht() {
    TChildForm* k = oeffne(QStringLiteral("a.ea"));
    QVERIFY(k != nullptr);
    // A freshly opened document has no "*" in its caption.
    QCOMPARE(k->windowTitle(), QStringLiteral("DEA - a.ea"));

    // A drag is a change.
    QTest::mousePress(k->imAusgabe, Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));
    QTest::mouseMove(k->imAusgabe, QPoint(220, 120));
    QTest::mouseRelease(k->imAusgabe, Qt::LeftButton, Qt::NoModifier, QPoint(220, 120));
    QCOMPARE(k->windowTitle(), QStringLiteral("DEA - a.ea*"));
    QCOMPARE(haupt->mbBearbeitenRueckgaengig->text(), QStringLiteral("Rückgängig: Zustand q1 verschieben"));

    // Undoing back to the state the file was opened in removes the "*", since the document matches
    // its file again.
    taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(k->windowTitle(), QStringLiteral("DEA - a.ea"));
    taste(QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(k->windowTitle(), QStringLiteral("DEA - a.ea*"));

    // Saving marks the document clean; a step back from there differs from the file again.
    haupt->ToolButton2->click();
    QCOMPARE(k->windowTitle(), QStringLiteral("DEA - a.ea"));
    QFile datei(pfad(QStringLiteral("a.ea")));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QVERIFY(datei.readAll().contains("q1=220,120"));
    // One step back from the saved state differs from the file again, so the "*" comes back.
    taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(k->windowTitle(), QStringLiteral("DEA - a.ea*"));

    // A new document starts unchanged, and its caption keeps its name.
    antworten->dann([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
    haupt->mbDateiNeu->trigger();
    TChildForm* neu = haupt->gibAktivesFenster();
    QVERIFY(neu != k);
    QCOMPARE(neu->windowTitle(), QStringLiteral("DEA - Unbenannt 2"));
    // Toggling the error-state check box is also an undoable step, so the new document's caption
    // gets its "*".
    haupt->cbVerbindungFehlerzustandAktivieren->click();
    QCOMPARE(neu->windowTitle(), QStringLiteral("DEA - Unbenannt 2*"));
}

void TSchritteTest::folgtDemAktivenFenster() {
    TChildForm* a = oeffne(QStringLiteral("a.ea"));
    QVERIFY(a != nullptr);
    markiere(a, 60, 60);
    // Marking q0, which is already the start state, and pressing the button pushes no step.
    haupt->bMarkiertenAlsStart->click(); // already the start state: no step
    QVERIFY(!haupt->mbBearbeitenRueckgaengig->isEnabled());
    markiere(a, 200, 60);
    haupt->bMarkiertenAlsStart->click();
    QCOMPARE(haupt->mbBearbeitenRueckgaengig->text(), QStringLiteral("Rückgängig: q1 als Startzustand festlegen"));

    // Opening b makes it the active window, and the edit actions now follow b's empty stack.
    TChildForm* b = oeffne(QStringLiteral("b.ea"));
    QVERIFY(b != nullptr && b != a);
    QVERIFY(!haupt->mbBearbeitenRueckgaengig->isEnabled());
    QVERIFY(!haupt->ToolButton12->isEnabled());
    // Ctrl+Z with b active reaches only b's stack, so a's start state stays q1.
    taste(QKeySequence(Qt::CTRL | Qt::Key_Z)); // nothing in b, and a is left alone
    QCOMPARE(a->gibEngine().gibStartZustand()->gibZustand()->gibName(), std::string("q1"));

    // Activating a again re-enables undo, which shows that the actions are rebound when the active
    // subwindow changes.
    haupt->mdiBereich->setActiveSubWindow(a);
    QVERIFY(haupt->mbBearbeitenRueckgaengig->isEnabled());
    taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(a->gibEngine().gibStartZustand()->gibZustand()->gibName(), std::string("q0"));

    // The last window closed: nothing to follow.
    haupt->mdiBereich->setActiveSubWindow(b);
    // Each window gets schliesseOhneFrage before close; no dialog answer is queued for these
    // closes.
    b->schliesseOhneFrage();
    b->close();
    a->schliesseOhneFrage();
    a->close();
    // QTRY_VERIFY keeps processing events until the window list is empty or its timeout runs out.
    QTRY_VERIFY(haupt->gibFenster().isEmpty());
    QVERIFY(!haupt->mbBearbeitenRueckgaengig->isEnabled());
    QVERIFY(!haupt->mbBearbeitenWiederherstellen->isEnabled());
}

void TSchritteTest::waehrendDesLaufsGesperrt() {
    TChildForm* k = oeffne(QStringLiteral("a.ea"));
    QVERIFY(k != nullptr);
    markiere(k, 200, 60);
    antworten->dann([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    // The rename dialog is rejected by the queued answer, and a cancelled rename must push no
    // step.
    haupt->bMarkiertenUmbenennen->click();
    QVERIFY2(!haupt->mbBearbeitenRueckgaengig->isEnabled(), "a cancelled rename is no step");
    markiere(k, 60, 60);
    haupt->bMarkiertenLoeschen->click();
    // Deletes q0 and undoes it, leaving exactly one step to redo.
    taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(!haupt->mbBearbeitenRueckgaengig->isEnabled());
    QVERIFY(haupt->mbBearbeitenWiederherstellen->isEnabled());

    // After switching the mode the engine is no longer being edited; redo is greyed in the menu
    // and on the tool bar, and Ctrl+Y changes nothing, so the count stays at 2.
    haupt->bModusWechseln->click();
    QVERIFY(!k->gibEngine().wirdBearbeitet());
    QVERIFY(!haupt->mbBearbeitenWiederherstellen->isEnabled());
    QVERIFY(!haupt->ToolButton13->isEnabled());
    taste(QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(k->gibEngine().gibZustaende().gibAnzahl(), 2);

    // Switching back restores the redo that was waiting, and the same key now deletes q0 again.
    haupt->bModusWechseln->click();
    QVERIFY(haupt->mbBearbeitenWiederherstellen->isEnabled());
    taste(QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(k->gibEngine().gibZustaende().gibAnzahl(), 1);
}

void TSchritteTest::fehlerzustandKnopfFolgt() {
    TChildForm* k = oeffne(QStringLiteral("a.ea"));
    QVERIFY(k != nullptr);
    haupt->cbVerbindungFehlerzustandAktivieren->click();
    QVERIFY(k->gibEngine().hatFehlerZustand());
    QCOMPARE(haupt->mbBearbeitenRueckgaengig->text(), QStringLiteral("Rückgängig: Fehlerzustand aktivieren"));
    taste(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(!k->gibEngine().hatFehlerZustand());
    // Undo also unchecks the check box, so the widget follows the engine rather than keeping the
    // user's click.
    QVERIFY(!haupt->cbVerbindungFehlerzustandAktivieren->isChecked());
    // The second redo shortcut, Ctrl+Shift+Z, is checked here.
    taste(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QVERIFY(haupt->cbVerbindungFehlerzustandAktivieren->isChecked());
}

// Drawing by hand: a double-click makes a state, a drag with the right button a connection,
// a double-click on a label edits it, arrow keys move, Delete deletes, the context menu sets the
// start state. Each is one step, and taking them all back gives the file as it was opened.
void TSchritteTest::gestenSindJeEinSchritt() {
    TChildForm* k = oeffne(QStringLiteral("a.ea"));
    QVERIFY(k != nullptr);
    TZantoEngine& engine = k->gibEngine();
    // The engine's QUndoStack; its count grows by exactly one for each gesture below, from 1 up to
    // 7.
    QUndoStack& stapel = engine.gibSchritte();
    // The contents as opened; after every step is undone, the contents must equal this.
    const std::string geoeffnet = engine.gibDateiInhalt();
    TBildWidget* ansicht = k->imAusgabe;
    // Reads the marked state's name fresh on every call, since the marking moves with the
    // gestures.
    const auto name = [&engine] { return engine.gibMarkiertenNamen(); };

    // A double-click on empty space at (130,200) creates q2 and marks it.
    QTest::mouseDClick(ansicht, Qt::LeftButton, Qt::NoModifier, QPoint(130, 200));
    QCOMPARE(name(), std::string("q2"));
    QCOMPARE(stapel.count(), 1);
    QCOMPARE(haupt->mbBearbeitenRueckgaengig->text(), QStringLiteral("Rückgängig: Zustand q2 erstellen"));

    // Typing starts in "Eingabe"; an input the state already has is refused in the dialog.
    antworten->dann(dialog<TZustandVerbindenForm>([](TZustandVerbindenForm* d) {
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(d->eEingabe));
        d->eEingabe->setText(QStringLiteral("c"));
        d->BitBtn1->click();
    }));
    // A right-button drag from q2 at (130,200) to q0 at (60,60) makes the connection q2 -> q0 with
    // input "c"; the intermediate move gives the drag a path.
    QTest::mousePress(ansicht, Qt::RightButton, Qt::NoModifier, QPoint(130, 200));
    QTest::mouseMove(ansicht, QPoint(100, 120));
    QTest::mouseMove(ansicht, QPoint(60, 60));
    QTest::mouseRelease(ansicht, Qt::RightButton, Qt::NoModifier, QPoint(60, 60));
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(stapel.count(), 2);
    // After connecting, the marking is on the target state q0.
    QCOMPARE(name(), std::string("q0"));
    QString warnung;
    // Second attempt, from q2 to q1 with the same input "c": the dialog must refuse it with a
    // warning and stay open.
    antworten->dann(dialog<TZustandVerbindenForm>([&warnung](TZustandVerbindenForm* d) {
        // The warning opens while this answer runs: it is answered by a timer of its own.
        QTimer::singleShot(0, [&warnung] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            warnung = box->windowTitle() + QLatin1Char('|') + box->text();
            // Clicks OK if the box has such a button, and otherwise accepts the box directly.
            box->button(QMessageBox::Ok) != nullptr ? box->button(QMessageBox::Ok)->click() : box->accept();
        });
        d->eEingabe->setText(QStringLiteral("c"));
        d->BitBtn1->click();
        // After the refusal the dialog is still open, with "c" selected so that typing replaces
        // it.
        QVERIFY(d->isVisible());
        QCOMPARE(d->eEingabe->selectedText(), QStringLiteral("c"));
        d->eEingabe->setText(QStringLiteral("d"));
        d->BitBtn1->click();
    }));
    // A left-button drag with Shift is the second way to start a connection, here from q2 to q1 at
    // (200,60).
    QTest::mousePress(ansicht, Qt::LeftButton, Qt::ShiftModifier, QPoint(130, 200));
    QTest::mouseMove(ansicht, QPoint(200, 60));
    QTest::mouseRelease(ansicht, Qt::LeftButton, Qt::ShiftModifier, QPoint(200, 60));
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(warnung, QStringLiteral("Warnung|Vom Zustand q2 geht bereits eine Verbindung mit der Eingabe „c“ aus. "
                                     "Jede Eingabe hat hier nur ein Ziel."));
    // The refused "c" pushed nothing, and the accepted "d" is the third step.
    QCOMPARE(stapel.count(), 3);

    // The label of q2 -> q0, halfway along its line.
    TBildPfad* pfad = nullptr;
    // Walks the connection list with its cursor and keeps the path labelled "c", which is the only
    // one, q2 -> q0.
    auto& liste = engine.gibVerbindungenListe();
    for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor())
        if (liste.gibAktuelles()->gibBeschriftung() == "c") pfad = liste.gibAktuelles();
    QVERIFY(pfad != nullptr);
    antworten->dann(dialog<TZustandVerbindenForm>([](TZustandVerbindenForm* d) {
        QCOMPARE(d->eEingabe->text(), QStringLiteral("c"));
        d->eEingabe->setText(QStringLiteral("e"));
        d->BitBtn1->click();
    }));
    // The label's midpoint is in the picture's coordinates, so the double-click there opens the
    // label's dialog with "c" filled in.
    const TPunkt mitte = pfad->gibGerade().textMitte;
    QTest::mouseDClick(ansicht, Qt::LeftButton, Qt::NoModifier, QPoint(mitte.x, mitte.y));
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(pfad->gibBeschriftung(), std::string("e"));
    QCOMPARE(stapel.count(), 4);

    // Marks q2 again and gives the picture focus so that the arrow keys and Delete reach it.
    markiere(k, 130, 200);
    ansicht->setFocus();
    // Three Right presses give a single step: the count goes from 4 to 5 only.
    for (int i = 0; i < 3; ++i) QTest::keyClick(ansicht, Qt::Key_Right);
    QCOMPARE(stapel.count(), 5);
    QCOMPARE(haupt->mbBearbeitenRueckgaengig->text(), QStringLiteral("Rückgängig: Zustand q2 verschieben"));
    // Delete removes the marked q2, so the three states drop back to the file's two.
    QTest::keyClick(ansicht, Qt::Key_Delete);
    QCOMPARE(stapel.count(), 6);
    QCOMPARE(engine.gibZustaende().gibAnzahl(), 2);

    // The menu for the point on q1 is owned here and freed when the unique_ptr goes out of scope.
    std::unique_ptr<QMenu> menue = k->gibKontextmenue(QPoint(200, 60));
    QStringList texte;
    for (QAction* a : menue->actions()) texte << a->text();
    // q1 accepts: the menu offers the other way.
    QCOMPARE(texte, (QStringList{"Startzustand", "Nicht akzeptierend", "Umbenennen...", "Verbindung von hier...",
                                 "Löschen"}));
    // The second entry, which switches accepting, is shown but disabled.
    QVERIFY2(!menue->actions().at(1)->isEnabled(), "a DEA has no accepting states to switch");
    // The first entry makes q1 the start state, which is the seventh step.
    menue->actions().first()->trigger();
    QCOMPARE(engine.gibStartZustand()->gibZustand()->gibName(), std::string("q1"));
    QCOMPARE(stapel.count(), 7);

    while (stapel.canUndo()) haupt->mbBearbeitenRueckgaengig->trigger();
    QCOMPARE(engine.gibDateiInhalt(), geoeffnet);
}

// QTEST_MAIN provides main, and the .moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TSchritteTest)
#include "test_schritte.moc"
