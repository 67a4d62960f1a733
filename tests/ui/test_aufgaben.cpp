// Exercises through the real windows: a student opens a task, checks a wrong attempt, plays the
// counterexample, mends it, checks again, saves and reopens it; a teacher saves a window's
// automaton as a task.

#include "test_fensterHilfen.h"

#include "diagram/mAutomatenTabellen.h"
#include "files/mAufgabenPruefung.h"
#include "ui/mTAufgabenBefehle.h"

#include <QDockWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTextBrowser>

// Qt Test fixture for the task windows: each slot gets a fresh temporary directory, dialog answer
// queue and main window from init, and cleanup tears them down again, since QTEST_MAIN runs init
// before and cleanup after every test slot.
class TAufgabenTest : public QObject {
    Q_OBJECT

private slots:
    // Writes the configuration into the temporary directory before the main window is opened
    // there, so the window starts from it. It then copies the example task in, so the tests can
    // reopen or delete that copy without touching the source tree.
    void init();
    // Closes every child window without a question, then destroys the main window. Only after that
    // does it fail the slot if the answer queue recorded errors or still holds an expected dialog
    // that never appeared. The directory goes last, taking every file the test wrote.
    void cleanup();

    void pruefenAbspielenVerbessernSpeichernWiederOeffnen();
    void aufgabeDateiFehltBeimWiederOeffnen();
    void fehlerhafteAufgabeWirdAbgelehnt();
    void alsAufgabeSpeichern();

private:
    // A path inside this slot's temporary directory, valid only between init and cleanup.
    QString pfad(const QString& name) const { return verzeichnis->filePath(name); }
    // Queues one file dialog answer and triggers "Aufgabe öffnen". It returns the new active
    // window only if that answer was used and exactly one window was added; otherwise it returns
    // nullptr, so the caller's QVERIFY fails.
    TChildForm* oeffneAufgabe(const QString& datei);
    // A QVERIFY inside a void helper returns only from the helper, so a failure here is recorded
    // while the calling slot goes on.
    void aktiviere() {
        QApplication::setActiveWindow(haupt.get());
        QVERIFY(QTest::qWaitForWindowActive(haupt.get()));
        QCOMPARE(QApplication::activeWindow(), haupt.get());
    }

    // cleanup resets haupt before antworten and verzeichnis, so the answer queue and the directory
    // exist for as long as the main window does.
    std::unique_ptr<QTemporaryDir> verzeichnis;
    std::unique_ptr<TDialogAntworten> antworten;
    std::unique_ptr<TMainForm> haupt;
};

namespace {

// The filter list that every task file dialog in these tests must offer.
const QStringList aufgabenFilter{QStringLiteral("Aufgaben (*.zaufgabe)")};

// An EDEA over a and b with the error state on; state 0 starts.
TAutomatenTabelle edea(std::vector<std::pair<std::string, bool>> zustaende,
                       std::vector<std::tuple<std::size_t, std::string, std::size_t>> eintraege) {
    TAutomatenTabelle t;
    t.edea = true;
    for (const auto& [name, akzeptiert] : zustaende)
        t.fuegeZustandHinzu(name, akzeptiert);
    for (const auto& [von, eingabe, nach] : eintraege)
        t.fuegeEintragHinzu(von, eingabe, nach, "");
    // The alphabet comes only from the entries, so every table built here has the alphabet {a, b}.
    t.bildeAlphabetAusEintraegen();
    t.start = 0;
    t.fehlerZustand = true;
    return t;
}

QString aktuellerZustand(TChildForm* f) {
    const TBildZustand* z = f->gibEngine().gibAktuellenBildZustand();
    // Returns an empty string when the run stands on no state, so a comparison against a name
    // fails instead of dereferencing null.
    return z == nullptr ? QString() : ausWindows1252(z->gibZustand()->gibName());
}

} // namespace

void TAufgabenTest::init() {
    verzeichnis = std::make_unique<QTemporaryDir>();
    QVERIFY(verzeichnis->isValid());
    schreibeKonfiguration(verzeichnis->path());
    antworten = std::make_unique<TDialogAntworten>();
    haupt = oeffneHauptfenster(verzeichnis->path());
    QVERIFY(haupt != nullptr);
    QVERIFY(QFile::copy(QStringLiteral(ZANTO_SOURCE_DIR "/examples/aufgaben/enthaelt_ab.zaufgabe"),
                        pfad(QStringLiteral("enthaelt_ab.zaufgabe"))));
}

void TAufgabenTest::cleanup() {
    for (TChildForm* k : haupt->gibFenster()) k->schliesseOhneFrage();
    haupt.reset();
    QVERIFY2(antworten->fehler.isEmpty(), qPrintable(antworten->fehler.join(QLatin1Char('\n'))));
    QVERIFY2(antworten->alleBeantwortet(), "ein erwarteter Dialog erschien nicht");
    antworten.reset();
    verzeichnis.reset();
}

TChildForm* TAufgabenTest::oeffneAufgabe(const QString& datei) {
    const qsizetype vorher = haupt->gibFenster().size();
    antworten->dann(dateiDialog(aufgabenFilter, QString(), datei));
    haupt->aufgabenBefehle->mbAufgabeOeffnen->trigger();
    // Both conditions guard against a dialog that never appeared and against a task that opened no
    // window.
    if (!antworten->alleBeantwortet() || haupt->gibFenster().size() != vorher + 1) return nullptr;
    return haupt->gibAktivesFenster();
}

void TAufgabenTest::pruefenAbspielenVerbessernSpeichernWiederOeffnen() {
    TAufgabenBefehle* b = haupt->aufgabenBefehle;
    TChildForm* fenster = oeffneAufgabe(pfad(QStringLiteral("enthaelt_ab.zaufgabe")));
    QVERIFY(fenster != nullptr);
    // An empty window of the asked kind (any recogniser: an EDEA) beside the task's panel.
    QCOMPARE(fenster->gibEngine().gibTyp(), TZantoEngine::typEDEA);
    QVERIFY(fenster->gibEngine().gibZustaende().istLeer());
    QVERIFY(b->dwAufgabe->isVisible());
    QCOMPARE(b->lbAufgabenTitel->text(), QStringLiteral("Wörter, die ab enthalten"));
    QVERIFY(b->tbAufgabenText->toPlainText().contains(QStringLiteral("in denen irgendwo ab vorkommt")));
    QVERIFY(b->lbGrenzen->text().contains(QStringLiteral("Alphabet: {a, b}")));
    // Both rectangles are mapped to global coordinates, because the dock and the side panel have
    // different parents.
    const QRect panel(haupt->pBearbeiten->mapToGlobal(QPoint(0, 0)), haupt->pBearbeiten->size());
    const QRect aufgabe(b->dwAufgabe->mapToGlobal(QPoint(0, 0)), b->dwAufgabe->size());
    QVERIFY2(!aufgabe.intersects(panel), "the task covers the side panel");

    // A wrong attempt: words that end in ab.
    fenster->gibEngine().uebernimmTabelle(
        edea({{"s", false}, {"a", false}, {"ab", true}},
             {{0, "a", 1}, {0, "b", 0}, {1, "a", 1}, {1, "b", 2}, {2, "a", 1}, {2, "b", 0}}));
    // F9 in the main window, once it is active again after the file dialog (which the offscreen
    // platform leaves the active window).
    aktiviere();
    // Trace of the wrong attempt on "aba": s reads a to a, b to ab (accepting), then a back to a,
    // which does not accept. Yet "aba" contains ab, so the check reports it as the counterexample.
    QTest::keySequence(haupt.get(), QKeySequence(Qt::Key_F9));
    QCOMPARE(b->lbPruefErgebnis->text(),
             QStringLiteral("Gegenbeispiel „aba“: erwartet ist „akzeptiert“, Ihr Automat akzeptiert nicht."));
    QVERIFY(b->bGegenbeispielAbspielen->isVisible());
    bild(QStringLiteral("aufgabe_falsch"));

    // Played step by step in the attempt: the start, then one symbol more per click.
    const struct {
        QString schritt;
        QString zustand;
    } schritte[] = {{"Schritt 0 von 3: Start", "s"},
                    {"Schritt 1 von 3: „a“ gelesen", "a"},
                    {"Schritt 2 von 3: „a b“ gelesen", "ab"},
                    {"Schritt 3 von 3: „a b a“ gelesen", "a"},
                    {"Schritt 0 von 3: Start", "s"}};
    // Each click shows one more step, matching the trace above: s, a, ab, a. The fifth click goes
    // past the last step and starts again at step 0 in s.
    for (const auto& s : schritte) {
        b->bGegenbeispielAbspielen->click();
        QCOMPARE(b->lbAbspielSchritt->text(), s.schritt);
        QCOMPARE(aktuellerZustand(fenster), s.zustand);
    }

    // Mended: right. The check counts.
    fenster->gibEngine().uebernimmTabelle(
        edea({{"s", false}, {"a", false}, {"ab", true}},
             {{0, "a", 1}, {0, "b", 0}, {1, "a", 1}, {1, "b", 2}, {2, "a", 2}, {2, "b", 2}}));
    // From ab both a and b now stay in ab, so any word that has reached ab stays accepted. This
    // click is the second check after the F9, hence the count of 2.
    b->bLoesungPruefen->click();
    QCOMPARE(b->lbPruefErgebnis->text(), QStringLiteral("Richtig."));
    QVERIFY(!b->bGegenbeispielAbspielen->isVisible());
    QCOMPARE(b->gibPruefungen(fenster), 2);
    bild(QStringLiteral("aufgabe_richtig"));

    // Saved: the file reads as the automaton alone, and names its task and the checks.
    const QString versuch = pfad(QStringLiteral("versuch.ea"));
    // No file name yet, so saving asks for one: the queued answer must offer automatenFilter with
    // the default suffix "ea".
    antworten->dann(dateiDialog(automatenFilter, QStringLiteral("ea"), versuch));
    QVERIFY(fenster->speichereUnter());
    QFile f(versuch);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The saved bytes must carry a task reference whose check count is 2 and whose checksum
    // matches the one computed from the task file itself.
    const std::optional<TAufgabenVerweis> verweis = leseAufgabenVerweis(bytes.toStdString());
    QVERIFY(verweis.has_value());
    QCOMPARE(verweis->pruefungen, 2);
    QCOMPARE(verweis->pruefsumme,
             gibReferenzPruefsumme(leseAufgabenDatei(qStringZuPfad(pfad(QStringLiteral("enthaelt_ab.zaufgabe"))))));
    // The file starts with exactly what the engine would write for the automaton alone; the task
    // reference follows after that.
    QVERIFY(bytes.startsWith(QByteArray::fromStdString(fenster->gibEngine().gibDateiInhalt())));

    // Reopened: the task comes back with it, its checks counted on.
    fenster->schliesseOhneFrage();
    fenster->close();
    // QTRY waits for the closing to take effect in the event loop, both for the window list and
    // for the dock that hides with the last task window.
    QTRY_VERIFY(haupt->gibFenster().isEmpty());
    QTRY_VERIFY(!b->dwAufgabe->isVisible());
    // Opened by path, with no file dialog, so no answer is queued.
    haupt->oeffne(qStringZuPfad(versuch));
    TChildForm* wieder = haupt->gibAktivesFenster();
    QVERIFY(wieder != nullptr);
    QVERIFY(b->gibAufgabe(wieder) != nullptr);
    QCOMPARE(b->gibPruefungen(wieder), 2);
    QVERIFY(b->dwAufgabe->isVisible());
    QCOMPARE(b->lbAufgabenTitel->text(), QStringLiteral("Wörter, die ab enthalten"));
    aktiviere();
    QTest::keySequence(haupt.get(), QKeySequence(Qt::Key_F9));
    QCOMPARE(b->lbPruefErgebnis->text(), QStringLiteral("Richtig."));
    // The count resumes at the saved 2, and this check raises it to 3.
    QCOMPARE(b->gibPruefungen(wieder), 3);
}

void TAufgabenTest::aufgabeDateiFehltBeimWiederOeffnen() {
    TChildForm* fenster = oeffneAufgabe(pfad(QStringLiteral("enthaelt_ab.zaufgabe")));
    QVERIFY(fenster != nullptr);
    // A one-state attempt that is not accepting and loops on a; only the saved reference matters
    // here.
    fenster->gibEngine().uebernimmTabelle(edea({{"s", false}}, {{0, "a", 0}}));
    const QString versuch = pfad(QStringLiteral("versuch.ea"));
    antworten->dann(dateiDialog(automatenFilter, QStringLiteral("ea"), versuch));
    QVERIFY(fenster->speichereUnter());
    fenster->schliesseOhneFrage();
    fenster->close();
    QTRY_VERIFY(haupt->gibFenster().isEmpty());
    // The attempt still names this task, but its file is now gone.
    QVERIFY(QFile::remove(pfad(QStringLiteral("enthaelt_ab.zaufgabe"))));

    // Opened without its task: said once; saved again, the file still names the task.
    antworten->dann(meldung(QStringLiteral("Information"), QMessageBox::Information,
                            QStringLiteral("Dieser Automat ist eine Lösung der Aufgabe „Wörter, die ab enthalten“. Ihre "
                                           "Aufgabendatei wurde nicht gefunden"),
                            QStringLiteral("OK")));
    // Exactly one information message is expected on opening. The window then has no task, and its
    // dock stays hidden.
    haupt->oeffne(qStringZuPfad(versuch));
    TChildForm* wieder = haupt->gibAktivesFenster();
    QVERIFY(wieder != nullptr);
    QVERIFY(haupt->aufgabenBefehle->gibAufgabe(wieder) == nullptr);
    QVERIFY(!haupt->aufgabenBefehle->dwAufgabe->isVisible());
    // speichere writes to the file the window was opened from, so no dialog is queued.
    QVERIFY(wieder->speichere());
    QFile f(versuch);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(leseAufgabenVerweis(f.readAll().toStdString()).has_value());

    // "Lösung prüfen" without a task says what to do.
    antworten->dann(meldung(QStringLiteral("Information"), QMessageBox::Information,
                            QStringLiteral("Dieses Fenster gehört zu keiner Aufgabe."), QStringLiteral("OK")));
    // With no task on the window, the command answers with the queued message instead of checking.
    haupt->aufgabenBefehle->mbLoesungPruefen->trigger();
}

void TAufgabenTest::fehlerhafteAufgabeWirdAbgelehnt() {
    const QString kaputt = pfad(QStringLiteral("kaputt.zaufgabe"));
    QFile f(kaputt);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A task whose reference expression "(a|b" has an unbalanced parenthesis, so reading it must
    // fail.
    f.write("[Aufgabe]\r\nTitel=T\r\nArt=EDEA\r\n[Referenz]\r\nAusdruck=(a|b\r\n");
    f.close();
    // Both answers are queued in the order the dialogs appear: first the file dialog, then the
    // warning about the broken expression.
    antworten->dann(dateiDialog(aufgabenFilter, QString(), kaputt));
    antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning,
                            QStringLiteral("kaputt.zaufgabe“ kann nicht geöffnet werden. Der Ausdruck der Referenz ist "
                                           "fehlerhaft: Spalte"),
                            QStringLiteral("OK")));
    haupt->aufgabenBefehle->mbAufgabeOeffnen->trigger();
    // The rejected task leaves no window and no task panel behind.
    QVERIFY(haupt->gibFenster().isEmpty());
    QVERIFY(!haupt->aufgabenBefehle->dwAufgabe->isVisible());
}

void TAufgabenTest::alsAufgabeSpeichern() {
    // A plain automaton is opened through the file menu; it becomes the task's reference below.
    antworten->dann(dateiDialog(oeffnenFilter, QStringLiteral("ea"),
                                QStringLiteral(ZANTO_SOURCE_DIR "/examples/teilbar_durch_3.ea")));
    haupt->mbDateiOeffnen->trigger();
    QVERIFY(haupt->gibAktivesFenster() != nullptr);

    const QString ziel = pfad(QStringLiteral("d3.zaufgabe"));
    // The form is checked and filled inside the answer, before accept closes it.
    antworten->dann(dialog<TAufgabeSpeichernForm>([](TAufgabeSpeichernForm* d) {
        // Kind and alphabet come from the automaton.
        QCOMPARE(d->cbArt->currentIndex(), 1);
        QCOMPARE(d->eAlphabet->text(), QStringLiteral("0 1"));
        d->eTitel->setText(QStringLiteral("Durch 3 teilbar"));
        // The blank line between the paragraphs is read back as an empty middle entry in
        // textZeilen.
        d->eText->setPlainText(QStringLiteral("Erster Absatz.\n\nZweiter Absatz."));
        d->seHoechstens->setValue(3);
        d->sePunkte->setValue(2);
        d->accept();
    }));
    antworten->dann(dateiDialog(aufgabenFilter, QStringLiteral("zaufgabe"), ziel));
    // One trigger uses both queued answers in order: the form first, then the file dialog for the
    // target.
    haupt->aufgabenBefehle->mbAlsAufgabeSpeichern->trigger();
    QVERIFY(antworten->alleBeantwortet());

    const TAufgabe aufgabe = leseAufgabenDatei(qStringZuPfad(ziel));
    QCOMPARE(aufgabe.titel, std::string("Durch 3 teilbar"));
    QCOMPARE(aufgabe.textZeilen, (std::vector<std::string>{"Erster Absatz.", "", "Zweiter Absatz."}));
    QCOMPARE(aufgabe.grenzen.hoechstensZustaende, std::optional<std::size_t>(3));
    QCOMPARE(aufgabe.punkte, std::optional<int>(2));
    // The reference stored in the task is the window's own file content, unchanged.
    QCOMPARE(aufgabe.referenzAutomat, haupt->gibAktivesFenster()->gibEngine().gibDateiInhalt());

    // Opened as a task, the model solution of the examples is right.
    TChildForm* versuch = oeffneAufgabe(ziel);
    QVERIFY(versuch != nullptr);
    // The first window in the list is still the example opened above, so the attempt becomes a
    // copy of the reference table and must be judged right.
    versuch->gibEngine().uebernimmTabelle(gibTabelle(haupt->gibFenster().first()->gibEngine()));
    haupt->aufgabenBefehle->mbLoesungPruefen->trigger();
    QCOMPARE(haupt->aufgabenBefehle->lbPruefErgebnis->text(), QStringLiteral("Richtig."));
}

QTEST_MAIN(TAufgabenTest)
#include "test_aufgaben.moc"
