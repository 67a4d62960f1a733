// "Mehrere Wörter testen...": every line run as the running panel runs it, long lists in batches
// that can be cancelled, refusals, word lists from files, and the CSV file as spreadsheets read it.
#include "test_fensterHilfen.h"

#include "ui/mTMehrereWoerterForm.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

// Each slot below is one test; QtTest runs init before and cleanup after every one, so each test
// starts with a fresh temporary folder, configuration and answer queue, and owns no window from
// the previous test.
class TMehrereWoerterTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void jedesWortLaeuftWieImFenster();
    void erkennenderAutomatSagtAkzeptiert();
    void zeichenweiseUndOhneUebergang();
    void langeListeInStapelnAbbrechbar();
    void unzulaessigeEingabenWerdenAbgelehnt();
    void wortlisteAusDatei();
    void csvMitBomUndQuotes();
    void csvFehlschlagBehaeltAlteDatei();
    void ueberDasMenue();

private:
    std::unique_ptr<TMehrereWoerterForm> oeffneDialog(const QByteArray& typ = "DEA");
    static QStringList zeile(const TMehrereWoerterForm& form, std::size_t i);

    // Holds the example files, the written configuration and any files a test creates; it is reset
    // last in cleanup so that it outlives the main window that opened files from it.
    std::unique_ptr<QTemporaryDir> ordner;
    // Queue of scripted answers for the modal message boxes and dialogs a test expects; each
    // answer must be queued before the call that opens the box, because the call blocks until the
    // box is answered.
    std::unique_ptr<TDialogAntworten> antworten;
    std::unique_ptr<TMainForm> haupt;
};

void TMehrereWoerterTest::init() {
    ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(ordner->isValid());
    schreibeKonfiguration(ordner->path());
    antworten = std::make_unique<TDialogAntworten>();
}

void TMehrereWoerterTest::cleanup() {
    // Fails the test if any scripted answer recorded a mismatch, such as an unexpected box or
    // wrong text, and prints every recorded message on its own line.
    if (antworten)
        QVERIFY2(antworten->fehler.isEmpty(), qPrintable(antworten->fehler.join(QLatin1Char('\n'))));
    // The window goes first, then the answers, then the folder.
    haupt.reset();
    antworten.reset();
    ordner.reset();
}

// Writes an example automaton of the given type, opens the main window on it and builds the form
// on the active child's engine, with the main window as parent; the form is destroyed when the
// test's local pointer goes out of scope, before cleanup resets the main window.
std::unique_ptr<TMehrereWoerterForm> TMehrereWoerterTest::oeffneDialog(const QByteArray& typ) {
    const QString datei = ordner->filePath(QStringLiteral("beispiel.ea"));
    schreibeBeispiel(datei, typ);
    haupt = oeffneHauptfenster(ordner->path(), {qStringZuPfad(datei)});
    // A null result lets each test stop at its QVERIFY instead of dereferencing a missing window.
    if (haupt == nullptr || haupt->gibAktivesFenster() == nullptr)
        return nullptr;
    return std::make_unique<TMehrereWoerterForm>(haupt->gibAktivesFenster()->gibEngine(), QStringLiteral("beispiel"),
                                                 haupt->gibMeldungen(), haupt.get());
}

QStringList TMehrereWoerterTest::zeile(const TMehrereWoerterForm& form, std::size_t i) {
    // at() throws on an index past the results, so a short result list fails the test rather than
    // reading past the end.
    const TWortErgebnisse::Zeile& z = form.gibErgebnisse().gibZeilen().at(i);
    return {z.wort, z.ausgaben, z.endzustand, TWortErgebnisse::text(z, 3), z.ohneUebergang};
}

void TMehrereWoerterTest::jedesWortLaeuftWieImFenster() {
    auto form = oeffneDialog();
    QVERIFY(form != nullptr);
    // Symbols end at a blank and further blanks are dropped; "c" has no entry and the error state
    // is off, so the automaton stays; an empty line is the empty word; the last line break ends
    // the last word only. A step without an entry gives an empty output, as in the panel's list.
    form->eWoerter->setPlainText(QStringLiteral("a b\n\na   c\nb\na b a\n"));
    // Index 1 splits the word into symbols at blanks; index 0 is the other choice, checked as the
    // default in the EDEA test.
    form->cbZerlegung->setCurrentIndex(1);
    QVERIFY(form->testeClick());
    // QTRY_VERIFY spins the event loop while polling, which is what lets the queued batches after
    // the first one run.
    QTRY_VERIFY(!form->laeuft());
    QCOMPARE(form->gibErgebnisse().gibZeilen().size(), std::size_t(5));
    // Traced: "a" from q0 gives x and goes to q1, "b" from q1 gives y and returns to q0, so
    // outputs are joined with one blank and the end state is q0.
    QCOMPARE(zeile(*form, 0), (QStringList{"a b", "x y", "q0", "nein", ""}));
    QCOMPARE(zeile(*form, 1), (QStringList{"", "", "q0", "nein", ""}));
    // "a" gives "x", "c" has no entry and adds an empty output after the blank, hence "x " and "c"
    // in the last column; the state stays q1.
    QCOMPARE(zeile(*form, 2), (QStringList{"a   c", "x ", "q1", "nein", "c"}));
    QCOMPARE(zeile(*form, 3), (QStringList{"b", "", "q0", "nein", "b"}));
    QCOMPARE(zeile(*form, 4), (QStringList{"a b a", "x y x", "q1", "nein", ""}));
    QCOMPARE(form->lbStand->text(), QStringLiteral("5 Wörter getestet."));
    // Tab-separated with a header row and CR LF after each row; the empty word's row starts with
    // two tabs because its first two cells are empty.
    QCOMPARE(form->gibTabellenText(), QStringLiteral("Wort\tAusgaben\tEndzustand\takzeptiert\tohne Übergang\r\n"
                                                     "a b\tx y\tq0\tnein\t\r\n\t\tq0\tnein\t\r\n"
                                                     "a   c\tx \tq1\tnein\tc\r\nb\t\tq0\tnein\tb\r\n"
                                                     "a b a\tx y x\tq1\tnein\t\r\n"));
    // The document is not touched by testing.
    QCOMPARE(haupt->gibAktivesFenster()->gibEngine().gibAktuellenBildZustand(), nullptr);
}

void TMehrereWoerterTest::erkennenderAutomatSagtAkzeptiert() {
    // In the recognizing example q1 is the accepting state: "a" ends in q1 and says "ja", while "a
    // b" returns to q0 and says "nein".
    auto form = oeffneDialog("EDEA");
    QVERIFY(form != nullptr);
    form->eWoerter->setPlainText(QStringLiteral("a\na b\n"));
    QVERIFY(form->testeClick());
    QTRY_VERIFY(!form->laeuft());
    QCOMPARE(zeile(*form, 0), (QStringList{"a", "x", "q1", "ja", ""}));
    QCOMPARE(zeile(*form, 1), (QStringList{"a b", "x y", "q0", "nein", ""}));
}

// The inputs are single characters, so a word is read character by character unless the user
// chooses blanks; a symbol without an entry is named beside the verdict.
void TMehrereWoerterTest::zeichenweiseUndOhneUebergang() {
    auto form = oeffneDialog("EDEA");
    QVERIFY(form != nullptr);
    QCOMPARE(form->cbZerlegung->currentIndex(), 0);
    form->eWoerter->setPlainText(QStringLiteral("ab\naba\nac\nab a\n"));
    QVERIFY(form->testeClick());
    QTRY_VERIFY(!form->laeuft());
    QCOMPARE(zeile(*form, 0), (QStringList{"ab", "x y", "q0", "nein", ""}));
    QCOMPARE(zeile(*form, 1), (QStringList{"aba", "x y x", "q1", "ja", ""}));
    QCOMPARE(zeile(*form, 2), (QStringList{"ac", "x ", "q1", "ja", "c"}));
    // Character by character the blank in "ab a" is skipped, so it reads a, b, a exactly like
    // "aba".
    QCOMPARE(zeile(*form, 3), (QStringList{"ab a", "x y x", "q1", "ja", ""}));

    form->cbZerlegung->setCurrentIndex(1);
    QVERIFY(form->testeClick());
    QTRY_VERIFY(!form->laeuft());
    // With blank splitting "ab" is a single symbol with no entry, so the output is empty, the
    // state stays q0 and the whole "ab" is named.
    QCOMPARE(zeile(*form, 0), (QStringList{"ab", "", "q0", "nein", "ab"}));
}

void TMehrereWoerterTest::langeListeInStapelnAbbrechbar() {
    auto form = oeffneDialog();
    QVERIFY(form != nullptr);
    QStringList woerter;
    // Even indices get "a b a" and odd ones get "a", so row 9998 holds "a b a" and row 9999 holds
    // "a".
    for (int i = 0; i < 10000; ++i)
        woerter << (i % 2 == 0 ? QStringLiteral("a b a") : QStringLiteral("a"));
    form->eWoerter->setPlainText(woerter.join(QLatin1Char('\n')));

    // The first batch is run at once; the rest waits for the event loop, so the window answers.
    QVERIFY(form->testeClick());
    // testeClick returns while the run is still going; only the first batch has run, so the count
    // must lie strictly between 0 and 10000.
    QVERIFY(form->laeuft());
    const std::size_t erste = form->gibErgebnisse().gibZeilen().size();
    QVERIFY(erste > 0 && erste < 10000);
    QVERIFY(!form->bTesten->isEnabled());
    QVERIFY(form->bAbbrechen->isEnabled());
    QVERIFY(form->eWoerter->isReadOnly());
    // Cancelling takes effect at once: no further batch runs, the count stays at the first batch,
    // and the buttons and the text field return to their idle state.
    form->bAbbrechen->click();
    QVERIFY(!form->laeuft());
    QCOMPARE(form->gibErgebnisse().gibZeilen().size(), erste);
    QCOMPARE(form->lbStand->text(), QStringLiteral("Abgebrochen nach %1 von 10000 Wörtern.").arg(erste));
    QVERIFY(form->bTesten->isEnabled());
    QVERIFY(!form->eWoerter->isReadOnly());

    // Run to the end: every word, in order, the progress full.
    QVERIFY(form->testeClick());
    // Raised to two minutes, since all 10000 words must pass through the event loop in batches.
    QTRY_VERIFY_WITH_TIMEOUT(!form->laeuft(), 120000);
    QCOMPARE(form->gibErgebnisse().gibZeilen().size(), std::size_t(10000));
    QCOMPARE(form->pbFortschritt->value(), 10000);
    QCOMPARE(zeile(*form, 9998), (QStringList{"a b a", "x y x", "q1", "nein", ""}));
    QCOMPARE(zeile(*form, 9999), (QStringList{"a", "x", "q1", "nein", ""}));
    QCOMPARE(form->lbStand->text(), QStringLiteral("10000 Wörter getestet."));
}

void TMehrereWoerterTest::unzulaessigeEingabenWerdenAbgelehnt() {
    auto form = oeffneDialog();
    QVERIFY(form != nullptr);
    struct Fall {
        QString text;
        QString meldungsTeil;
    };
    // An empty field is refused as having no word; the second text is refused for one character on
    // its second line, and the warning names that line.
    const Fall faelle[] = {
        {QString(), QStringLiteral("mindestens ein Wort")},
        {QStringLiteral("a\nb \u6F22\n"), QStringLiteral("Zeile 2")},
    };
    for (const Fall& fall : faelle) {
        form->eWoerter->setPlainText(fall.text);
        antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning, fall.meldungsTeil, QStringLiteral("OK")));
        // A refused input returns false, starts no run and leaves the result list empty.
        QVERIFY(!form->testeClick());
        QVERIFY(antworten->alleBeantwortet());
        QVERIFY(!form->laeuft());
        QVERIFY(form->gibErgebnisse().gibZeilen().empty());
    }

    // Without a start state nothing can run.
    const QString ohneStart = ordner->filePath(QStringLiteral("ohne.ea"));
    QFile datei(ohneStart);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\n[Zust\xE4nde]\r\n0,q0=60,60\r\n");
    datei.close();
    TChildForm* fenster = haupt->gibAktivesFenster();
    // Loaded into the engine the form already holds, so the form sees an automaton without a start
    // state without being rebuilt.
    QVERIFY(fenster->gibEngine().lade(qStringZuPfad(ohneStart)));
    form->eWoerter->setPlainText(QStringLiteral("a"));
    antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning,
                            QStringLiteral("Sie müssen zuerst den Startzustand festlegen."), QStringLiteral("OK")));
    QVERIFY(!form->testeClick());
    QVERIFY(antworten->alleBeantwortet());
}

void TMehrereWoerterTest::wortlisteAusDatei() {
    auto form = oeffneDialog();
    QVERIFY(form != nullptr);
    struct Fall {
        QByteArray bytes;
        QString erwartet;
    };
    const Fall faelle[] = {
        {"\xEF\xBB\xBF" "a b\r\n\xC3\xA4\r\n", QStringLiteral("a b\n\u00E4\n")}, // UTF-8 with BOM, CR LF
        {"a\n\xE4\n", QStringLiteral("a\n\u00E4\n")},                            // Windows-1252
    };
    const QString pfad = ordner->filePath(QStringLiteral("woerter.txt"));
    for (const Fall& fall : faelle) {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(fall.bytes);
        datei.close();
        // Each load replaces the field's whole text; it does not append.
        QVERIFY(form->ladeWoerter(qStringZuPfad(pfad)));
        QCOMPARE(form->eWoerter->toPlainText(), fall.erwartet);
    }
    QVERIFY(form->testeClick());
    QTRY_VERIFY(!form->laeuft());
    // Row 1 is the word from the second file; it is one symbol with no entry, so it stays in q0
    // and is named in the last column.
    QCOMPARE(zeile(*form, 1), (QStringList{QStringLiteral("\u00E4"), "", "q0", "nein", QStringLiteral("\u00E4")}));

    // A missing file: an error naming it, the field as it was.
    antworten->dann(meldung(QStringLiteral("Fehler"), QMessageBox::Critical, QStringLiteral("fehlt.txt"), QStringLiteral("OK")));
    // Returns false and leaves the field exactly as the last successful load left it.
    QVERIFY(!form->ladeWoerter(qStringZuPfad(ordner->filePath(QStringLiteral("fehlt.txt")))));
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(form->eWoerter->toPlainText(), QStringLiteral("a\n\u00E4\n"));

    // A list above 64 MiB (sparse, made in an instant): refused before it is read, with its size.
    const QString gross = ordner->filePath(QStringLiteral("gross.txt"));
    {
        QFile datei(gross);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        // One byte above the limit of 67,108,864 bytes; resize makes the file that large without
        // writing its contents.
        QVERIFY(datei.resize(qint64(64) * 1024 * 1024 + 1));
    }
    antworten->dann(meldung(QStringLiteral("Fehler"), QMessageBox::Critical,
                            QStringLiteral("Die Datei ") + gross +
                                QStringLiteral(" ist zu groß: 67.108.865 Bytes (64,1 MiB). Zanto liest nur Dateien "
                                               "bis 64 MiB (67.108.864 Bytes)."),
                            QStringLiteral("OK")));
    QVERIFY(!form->ladeWoerter(qStringZuPfad(gross)));
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(form->eWoerter->toPlainText(), QStringLiteral("a\n\u00E4\n"));
}

void TMehrereWoerterTest::csvMitBomUndQuotes() {
    auto form = oeffneDialog();
    QVERIFY(form != nullptr);
    // The three words test quoting: one holds the separator ";", one holds double quotes, and one
    // is a non-ASCII letter that must come out as UTF-8.
    form->eWoerter->setPlainText(QStringLiteral("a;b\n\"q\" a\n\u00E4"));
    form->cbZerlegung->setCurrentIndex(1);
    QVERIFY(form->testeClick());
    QTRY_VERIFY(!form->laeuft());
    const QString pfad = ordner->filePath(QStringLiteral("ergebnis.csv"));
    // Through the button and its file dialog, as a user saves it.
    antworten->dann(dateiDialog(QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("csv"), pfad));
    form->bCsv->click();
    QVERIFY(antworten->alleBeantwortet());
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // Fields holding ";" or '"' are put in quotes with inner quotes doubled; the second row's
    // outputs are " x" because the quoted symbol has no entry and gives an empty output before "a"
    // gives x, and that leading blank alone causes no quoting.
    QCOMPARE(datei.readAll(), QByteArray("\xEF\xBB\xBF"
                                         "Wort;Ausgaben;Endzustand;akzeptiert;ohne \xC3\x9C" "bergang\r\n"
                                         "\"a;b\";;q0;nein;\"a;b\"\r\n"
                                         "\"\"\"q\"\" a\"; x;q1;nein;\"\"\"q\"\"\"\r\n"
                                         "\xC3\xA4;;q0;nein;\xC3\xA4\r\n"));
}

void TMehrereWoerterTest::csvFehlschlagBehaeltAlteDatei() {
    auto form = oeffneDialog();
    QVERIFY(form != nullptr);
    form->eWoerter->setPlainText(QStringLiteral("a"));
    QVERIFY(form->testeClick());
    QTRY_VERIFY(!form->laeuft());
    // The target's folder is a file: nothing can be written there.
    const QString keinOrdner = ordner->filePath(QStringLiteral("datei"));
    QFile sperre(keinOrdner);
    QVERIFY(sperre.open(QIODevice::WriteOnly));
    sperre.write("alt");
    sperre.close();
    antworten->dann(meldung(QStringLiteral("Fehler"), QMessageBox::Critical, QStringLiteral("kann nicht erstellt werden"),
                            QStringLiteral("OK")));
    // speichereCsv is called directly, without the file dialog, on a path whose folder part is an
    // ordinary file; the test expects the error box and a false result from fuehreSicherAus.
    QVERIFY(!fuehreSicherAus(haupt->gibMeldungen(), [&] { form->speichereCsv(qStringZuPfad(keinOrdner + "/x.csv")); }));
    QVERIFY(antworten->alleBeantwortet());
    // The same QFile is reopened to show the failed save left the file in the folder's place
    // unchanged.
    QVERIFY(sperre.open(QIODevice::ReadOnly));
    QCOMPARE(sperre.readAll(), QByteArray("alt"));
}

void TMehrereWoerterTest::ueberDasMenue() {
    const QString datei = ordner->filePath(QStringLiteral("ampel.ea"));
    schreibeBeispiel(datei);
    haupt = oeffneHauptfenster(ordner->path(), {qStringZuPfad(datei)});
    QVERIFY(haupt != nullptr);
    // Found by object name; it must sit in the automaton action group, and the "&" in its text
    // marks W as the access key.
    auto* aktion = haupt->findChild<QAction*>(QStringLiteral("mbMehrereWoerter"));
    QVERIFY(aktion != nullptr);
    QVERIFY(haupt->mgAutomaten->actions().contains(aktion));
    QCOMPARE(aktion->text(), QStringLiteral("Mehrere &Wörter testen..."));
    bool gesehen = false;
    // The callback runs while the modal dialog is open, so the test drives it from inside and must
    // close it for trigger to return.
    antworten->dann(dialog<TMehrereWoerterForm>([&](TMehrereWoerterForm* form) {
        // The title carries the file's name, "ampel", taken from the opened document; in
        // oeffneDialog the name is passed in by the test instead.
        QCOMPARE(form->windowTitle(), QStringLiteral("Mehrere Wörter testen - ampel"));
        form->eWoerter->setPlainText(QStringLiteral("a b"));
        form->bTesten->click();
        QTRY_VERIFY(!form->laeuft());
        QCOMPARE(zeile(*form, 0), (QStringList{"a b", "x y", "q0", "nein", ""}));
        gesehen = true;
        form->bSchliessen->click();
    }));
    aktion->trigger();
    QVERIFY(antworten->alleBeantwortet());
    // Proves the callback really ran, since a dialog that never opened would leave no queued
    // answer to fail on.
    QVERIFY(gesehen);
}

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TMehrereWoerterTest)
#include "test_mehrerewoerter.moc"
