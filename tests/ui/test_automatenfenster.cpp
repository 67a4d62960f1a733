// The automaton window: its answers to the engine, saving, the picture, the export, closing,
// resizing and keeping clear of the side panel.

#include "test_fensterHilfen.h"

#include "mTMeldungenRecorder.h"
#include "platform/mTBild.h"
#include "ui/mTBildWidget.h"
#include "ui/mTExportArtAuswaehlenForm.h"
#include "ui/mTNamenEingebenForm.h"
#include "ui/mTRadioGruppe.h"
#include "ui/mTTypAuswahlForm.h"
#include "ui/mTVerbindungenAuswaehlenForm.h"
#include "ui/mTZustandVerbindenForm.h"
#include "ui/mZantoStart.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>

#include <sys/stat.h>

// Drives a real main window and its automaton windows through Qt Test, answering each modal dialog
// in advance. Before each test, init makes a temporary directory with a configuration, opens the
// main window on it and loads an example file through File-Open, so every test starts with fenster
// pointing at a loaded window. A test lists the dialogs it expects with antworten->dann, triggers
// the action and then checks that every queued answer was used. After the test, cleanup destroys
// the main window and fails the test if an answer recorded an error or was never used. The tests
// cover the title, closing with the save question, saving, the picture and Delphi exports with
// their unit copies, the dialogs the engine asks through the window, and sizing beside the side
// panel.
class TAutomatenfensterTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void angezeigterName_data();
    void angezeigterName();
    void schliessen_data();
    void schliessen();
    void schliessenMitFehlgeschlagenemSpeichernBleibtOffen();
    void schliessenOhneGeschriebeneDateiBleibtOffen_data();
    void schliessenOhneGeschriebeneDateiBleibtOffen();
    void speichernEinerGeladenenDateiFragtNicht();
    void speichernUnterEinerVorhandenenDatei_data();
    void speichernUnterEinerVorhandenenDatei();
    void jedesFensterHatSeineDateidialoge();
    void dateidialogeSprechenDeutsch();
    void bildSpeichern();
    void exportieren_data();
    void exportieren();
    void gleicheUnitsBleibenUnberuehrt();
    void exportAbgelehntKopiertKeineUnits();
    void fehlgeschlageneKopieZeigtEinenFehler();
    void unitsInsProgrammverzeichnisBleibenHeil();
    void verbindungenAuswaehlen_data();
    void verbindungenAuswaehlen();
    void verbindungsdaten_data();
    void verbindungsdaten();
    void erkennenderAutomatZeigtAusgabeGrau();
    void namen_data();
    void namen();
    void groesseAendernZeichnetNeu();
    void abstandZumPanel_data();
    void abstandZumPanel();
    void fehlerzustandLiegtSichtbarInDerEcke();

private:
    // Opens a file the way a user does: it queues the answer for the open dialog and triggers the
    // menu action. It returns nullptr unless the dialog was answered, a window is active and that
    // window carries exactly this file name. A dialog that never appeared, or an open that failed
    // and left an older window active, both give nullptr.
    TChildForm* oeffne(const QString& datei);
    // Every file the tests make lies in the temporary directory, so it goes away with the
    // directory in cleanup.
    QString pfad(const QString& name) const { return verzeichnis->filePath(name); }
    // A file that cannot be opened reads as an empty array, the same as an empty file. Tests that
    // must tell these apart use QFile::exists as well.
    static QByteArray inhalt(const QString& datei) {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // WriteOnly on a QFile truncates, so this replaces any earlier content of the file.
    static void schreibe(const QString& datei, const QByteArray& daten) {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(daten);
    }

    // Holds the configuration, the example file and everything the tests write. It is reset last
    // in cleanup, after the windows are gone.
    std::unique_ptr<QTemporaryDir> verzeichnis;
    // Queue of answers for the dialogs a test expects, in the order they should appear. cleanup
    // checks its errors and that it is empty.
    std::unique_ptr<TDialogAntworten> antworten;
    std::unique_ptr<TMainForm> haupt;
    // Not owned here. init sets it to the window it opened, and it is used only while haupt
    // exists.
    TChildForm* fenster = nullptr;
};

// The configuration is written into the directory before the main window is created on that same
// directory. The example file is written next and then opened through the menu, so fenster is a
// window with a real file name and not an untitled one.
void TAutomatenfensterTest::init() {
    verzeichnis = std::make_unique<QTemporaryDir>();
    QVERIFY(verzeichnis->isValid());
    schreibeKonfiguration(verzeichnis->path());
    antworten = std::make_unique<TDialogAntworten>();
    haupt = oeffneHauptfenster(verzeichnis->path());
    QVERIFY(haupt != nullptr);
    schreibeBeispiel(pfad(QStringLiteral("beispiel.ea")));
    fenster = oeffne(pfad(QStringLiteral("beispiel.ea")));
    QVERIFY(fenster != nullptr);
}

// The main window goes first, so any dialog raised while the windows are destroyed still meets
// antworten and is counted by the two checks below. The directory is removed only after that.
void TAutomatenfensterTest::cleanup() {
    haupt.reset();
    // All errors collected by the answer queue are joined line by line into one failure message.
    QVERIFY2(antworten->fehler.isEmpty(), qPrintable(antworten->fehler.join(QLatin1Char('\n'))));
    QVERIFY2(antworten->alleBeantwortet(), "ein erwarteter Dialog erschien nicht");
    antworten.reset();
    verzeichnis.reset();
}

TChildForm* TAutomatenfensterTest::oeffne(const QString& datei) {
    antworten->dann(dateiDialog(oeffnenFilter, QStringLiteral("ea"), datei));
    haupt->mbDateiOeffnen->trigger();
    TChildForm* neu = haupt->gibAktivesFenster();
    // The file name is compared after qStringZuPfad, the same conversion the window's own name
    // went through.
    if (!antworten->alleBeantwortet() || neu == nullptr ||
        neu->gibDateiname() != qStringZuPfad(datei))
        return nullptr;
    return neu;
}

// Paths are cut after either separator: "C:\a\b\x.ea" and "/tmp/a/x.ea" both show "x.ea". A name
// beginning with "Unbenannt" is shown whole, even when it holds a backslash. An empty name stays
// empty.
void TAutomatenfensterTest::angezeigterName_data() {
    QTest::addColumn<QString>("dateiname");
    QTest::addColumn<QString>("angezeigt");
    QTest::newRow("windows pfad") << "C:\\a\\b\\x.ea" << "x.ea";
    QTest::newRow("unix pfad") << "/tmp/a/x.ea" << "x.ea";
    QTest::newRow("unbenannt") << "Unbenannt 2" << "Unbenannt 2";
    QTest::newRow("unbenannt als ordner") << "Unbenannt\\x.ea" << "Unbenannt\\x.ea";
    QTest::newRow("ohne ordner") << "x.ea" << "x.ea";
    QTest::newRow("leer") << "" << "";
}

void TAutomatenfensterTest::angezeigterName() {
    QFETCH(QString, dateiname);
    QFETCH(QString, angezeigt);
    // The static function is checked first. The title is then checked through a real window, where
    // it gets the automaton type as prefix ("DEA - " for the example file).
    QCOMPARE(QString::fromStdString(TChildForm::gibAngezeigtenNamen(dateiname.toStdString())), angezeigt);
    fenster->setzeDateiname(dateiname.toStdString());
    QCOMPARE(fenster->windowTitle(), QStringLiteral("DEA - ") + angezeigt);
}

// --- closing ---------------------------------------------------------------------------------------

void TAutomatenfensterTest::schliessen_data() {
    // unbenannt renames the window to "Unbenannt 1" before closing. antwort is the button pressed
    // on the close question. dateidialog says whether a save dialog follows. speicherort is the
    // file chosen in it, empty for a cancelled dialog. bleibtOffen is the expected outcome.
    QTest::addColumn<bool>("unbenannt");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("dateidialog");
    QTest::addColumn<QString>("speicherort");
    QTest::addColumn<bool>("bleibtOffen");

    // Abbrechen keeps the window, and Nein closes it without writing. For "ja geladen" the window
    // has its file name, so Ja saves without a dialog and the window closes.
    QTest::newRow("abbrechen") << true << "Abbrechen" << false << "" << true;
    QTest::newRow("nein") << true << "Nein" << false << "" << false;
    QTest::newRow("ja unbenannt gespeichert") << true << "Ja" << true << "neu.ea" << false;
    // Nothing was written: the window stays with its automaton.
    QTest::newRow("ja unbenannt dialog abgebrochen") << true << "Ja" << true << "" << true;
    QTest::newRow("ja geladen") << false << "Ja" << false << "" << false;
}

// The example file is deleted first, so its existence at the end shows whether the close wrote it
// again. The document is described beforehand, so a window that stays can be shown to hold the
// same automaton.
void TAutomatenfensterTest::schliessen() {
    QFETCH(bool, unbenannt);
    QFETCH(QString, antwort);
    QFETCH(bool, dateidialog);
    QFETCH(QString, speicherort);
    QFETCH(bool, bleibtOffen);
    if (unbenannt) fenster->setzeDateiname("Unbenannt 1");
    const QString beispiel = pfad(QStringLiteral("beispiel.ea"));
    QVERIFY(QFile::remove(beispiel));
    const QString dokument = beschreibeDokument(fenster->gibEngine());

    antworten->dann(schliessFrage(antwort));
    if (dateidialog)
        antworten->dann(dateiDialog(automatenFilter, QStringLiteral("ea"),
                                    speicherort.isEmpty() ? QString() : pfad(speicherort)));
    haupt->mbDateiSchliessen->trigger();
    QVERIFY(antworten->alleBeantwortet());

    // init opened one window, so the count is 1 when it stays and 0 when it closes.
    QCOMPARE(haupt->gibFenster().size(), bleibtOffen ? 1 : 0);
    const bool abgebrochen = antwort == QStringLiteral("Abbrechen");
    // After Abbrechen the only window is minimised: the panels show no automaton.
    QCOMPARE(haupt->pBearbeiten->isVisible(), bleibtOffen && !abgebrochen);
    QCOMPARE(haupt->bModusWechseln->isVisible(), bleibtOffen && !abgebrochen);
    if (bleibtOffen) {
        // Only Abbrechen minimises. A cancelled save dialog leaves the window open and not
        // minimised, with its panels visible.
        QCOMPARE(fenster->isMinimized(), abgebrochen);
        QCOMPARE(beschreibeDokument(fenster->gibEngine()), dokument);
    }
    if (!speicherort.isEmpty()) QVERIFY(QFile::exists(pfad(speicherort)));
    // A loaded file is written again under its own name without a dialog.
    QCOMPARE(QFile::exists(beispiel), !unbenannt && antwort == QStringLiteral("Ja"));
}

// A second file is opened from the folder "weg", and then the folder is removed, so saving under
// the window's own name must fail. The Ja answer is followed by a critical "Fehler" box. After it
// the window must still be there, neither hidden nor minimised, and with its states. The count of
// 2 is init's window plus this one.
void TAutomatenfensterTest::schliessenMitFehlgeschlagenemSpeichernBleibtOffen() {
    QDir(verzeichnis->path()).mkdir(QStringLiteral("weg"));
    const QString datei = pfad(QStringLiteral("weg/automat.ea"));
    schreibeBeispiel(datei);
    TChildForm* verloren = oeffne(datei);
    QVERIFY(verloren != nullptr && verloren != fenster);
    QVERIFY(QDir(pfad(QStringLiteral("weg"))).removeRecursively());

    antworten->dann(schliessFrage(QStringLiteral("Ja")));
    antworten->dann(meldung(QStringLiteral("Fehler"), QMessageBox::Critical, QString(), QStringLiteral("OK")));
    // Calls close() directly rather than the menu action, so the window's own close path has to
    // refuse the close.
    verloren->close();
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(haupt->gibFenster().size(), 2);
    QVERIFY(!verloren->isHidden());
    QVERIFY(!verloren->isMinimized());
    QVERIFY(!verloren->gibEngine().gibZustaende().istLeer());
}

// Two ways a Ja can end without a file being written. In the first row the window holds a document
// loaded from the raw bytes given, whose offset 12 cannot be saved. In the second, the untitled
// window's save dialog picks alt.ea, which exists, and the overwrite question gets the given
// answer.
void TAutomatenfensterTest::schliessenOhneGeschriebeneDateiBleibtOffen_data() {
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QString>("antwort");     // to the overwrite question; empty: no question
    QTest::addColumn<QString>("warnung");     // empty: none

    // A document of the older layout that the format of today cannot carry.
    QTest::newRow("versatz abgelehnt") << QByteArray("[Zust\xE4nde]\r\nq=60,60\r\n[Verbindungen]\r\nq,q=12,a\xBA\r\n")
                                       << QString() << "Der Versatz 12 kann nicht gespeichert werden.";
    // Empty datei selects the branch that renames init's window to "Unbenannt 1" and puts "ALT"
    // into alt.ea.
    QTest::newRow("ueberschreiben abgelehnt") << QByteArray() << "Nein" << QString();
}

void TAutomatenfensterTest::schliessenOhneGeschriebeneDateiBleibtOffen() {
    QFETCH(QByteArray, datei);
    QFETCH(QString, antwort);
    QFETCH(QString, warnung);
    TChildForm* k = fenster;
    const QString ziel = pfad(QStringLiteral("alt.ea"));
    // Non-empty bytes are written to alt.ea and opened as a loaded file, so Ja saves without a
    // dialog and only the warning about the offset follows.
    if (!datei.isEmpty()) {
        schreibe(ziel, datei);
        k = oeffne(ziel);
        QVERIFY(k != nullptr);
    } else {
        schreibe(ziel, "ALT");
        k->setzeDateiname("Unbenannt 1");
    }
    // Taken before closing, to show afterwards that neither a refused save nor a refused overwrite
    // touched the file.
    const QByteArray vorher = inhalt(ziel);
    const QString dokument = beschreibeDokument(k->gibEngine());

    antworten->dann(schliessFrage(QStringLiteral("Ja")));
    if (!antwort.isEmpty()) {
        antworten->dann(dateiDialog(automatenFilter, QStringLiteral("ea"), ziel));
        antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning,
                                QStringLiteral("Die ausgewählte Datei exisitiert bereits."), antwort));
    }
    if (!warnung.isEmpty())
        antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning, warnung, QStringLiteral("OK")));
    k->close();
    QVERIFY(antworten->alleBeantwortet());

    QVERIFY(haupt->gibFenster().contains(k));
    QVERIFY(!k->isHidden());
    QVERIFY(!k->isMinimized());
    QCOMPARE(haupt->gibAktivesFenster(), k);
    QVERIFY(haupt->pBearbeiten->isVisible());
    QCOMPARE(beschreibeDokument(k->gibEngine()), dokument);
    QCOMPARE(inhalt(ziel), vorher);
}

// --- saving -----------------------------------------------------------------------------------------

void TAutomatenfensterTest::speichernEinerGeladenenDateiFragtNicht() {
    const QString datei = pfad(QStringLiteral("beispiel.ea"));
    // The file has no "Fehlerzustand" entry yet, so finding "Fehlerzustand=true" later proves the
    // save wrote it.
    QVERIFY(!inhalt(datei).contains("Fehlerzustand"));
    // The checkbox lives on the main window but changes the engine of the active window.
    haupt->cbVerbindungFehlerzustandAktivieren->click();
    QVERIFY(fenster->gibEngine().hatFehlerZustand());
    // No answer is queued before this click, so saving the loaded file is expected to go through
    // without any dialog.
    haupt->ToolButton2->click();
    QVERIFY(inhalt(datei).contains("Fehlerzustand=true"));
    QCOMPARE(fenster->windowTitle(), QStringLiteral("DEA - beispiel.ea"));
}

void TAutomatenfensterTest::speichernUnterEinerVorhandenenDatei_data() {
    QTest::addColumn<QString>("antwort");
    QTest::newRow("ueberschreiben") << "Ja";
    QTest::newRow("abgelehnt") << "Nein";
}

// The target exists with content "alt". Ja overwrites it and moves the window to the new name.
// Nein leaves the file, the title and the file name as they were.
void TAutomatenfensterTest::speichernUnterEinerVorhandenenDatei() {
    QFETCH(QString, antwort);
    const QString ziel = pfad(QStringLiteral("vorhanden.ea"));
    schreibe(ziel, "alt");
    antworten->dann(dateiDialog(automatenFilter, QStringLiteral("ea"), ziel));
    antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning,
                            QStringLiteral("Die ausgewählte Datei exisitiert bereits."), antwort));
    haupt->mbDateiSpeichernUnter->trigger();
    QVERIFY(antworten->alleBeantwortet());

    const bool ja = antwort == QStringLiteral("Ja");
    // Trace for Ja: the content is no longer "alt", so the left side is false, which equals !ja.
    // For Nein both sides are true.
    QCOMPARE(inhalt(ziel) == "alt", !ja);
    QCOMPARE(fenster->windowTitle(), ja ? QStringLiteral("DEA - vorhanden.ea") : QStringLiteral("DEA - beispiel.ea"));
    QCOMPARE(QString::fromStdString(fenster->gibDateiname()),
             ja ? ziel : pfad(QStringLiteral("beispiel.ea")));
}

// The first save-as writes into the subfolder "unter". The second call must bring up the very same
// QFileDialog object, still showing that folder. A second window has no file dialogs of its own
// until its getters are called, and then its dialogs differ from the first window's.
void TAutomatenfensterTest::jedesFensterHatSeineDateidialoge() {
    QDir(verzeichnis->path()).mkdir(QStringLiteral("unter"));
    const QString ziel = pfad(QStringLiteral("unter/kopie.ea"));
    antworten->dann(dateiDialog(automatenFilter, QStringLiteral("ea"), ziel));
    fenster->speichereUnter();
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY(QFile::exists(ziel));

    // The same dialog again, still in the folder chosen last.
    QFileDialog* erster = fenster->dlgSaveEA;
    // Captured by reference. The answer runs inside the speichereUnter call below, while erster is
    // still in scope. reject ends that save without writing.
    antworten->dann([&](QWidget* w) {
        QCOMPARE(w, static_cast<QWidget*>(erster));
        QCOMPARE(QDir(erster->directory()).absolutePath(), QDir(pfad(QStringLiteral("unter"))).absolutePath());
        erster->reject();
    });
    fenster->speichereUnter();
    QVERIFY(antworten->alleBeantwortet());

    // Opening beispiel.ea again makes a second window on the same file.
    TChildForm* anderes = oeffne(pfad(QStringLiteral("beispiel.ea")));
    QVERIFY(anderes != nullptr);
    // A window makes its file dialogs when they are first needed.
    QVERIFY(anderes->findChildren<QFileDialog*>().isEmpty());
    QVERIFY(anderes->gibDlgSaveEA() != fenster->gibDlgSaveEA());
    QVERIFY(anderes->gibDlgSaveBmp() != fenster->gibDlgSaveBmp());
    QVERIFY(anderes->gibDlgExport() != fenster->gibDlgExport());
}

// English is made the default locale before the translators are installed, so the German texts
// must come from installiereQtUebersetzungen and not from the locale.
void TAutomatenfensterTest::dateidialogeSprechenDeutsch() {
    // Whatever the user's locale: Qt's own texts come in German as the program's do.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTranslator* uebersetzer = installiereQtUebersetzungen(*QCoreApplication::instance());
    QVERIFY(uebersetzer != nullptr);
    antworten->dann([](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        QVERIFY(d != nullptr);
        // These lookups need the widget dialog with Qt's own named children. A dialog without a
        // "buttonBox" child fails on the next check.
        auto* knoepfe = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(knoepfe != nullptr);
        QCOMPARE(knoepfe->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(), QStringLiteral("Suchen in:"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(), QStringLiteral("Datei&name:"));
        d->reject();
    });
    fenster->speichereUnter();
    // The translator and the locale are restored before the final check. QVERIFY leaves the
    // function on failure, and checking last keeps a failure from leaving German Qt texts or the
    // English default locale behind for later tests.
    QCoreApplication::removeTranslator(uebersetzer);
    delete uebersetzer;
    QLocale::setDefault(vorher);
    QVERIFY(antworten->alleBeantwortet());
}

// The first filter must be the BMP one, which is the default. Each save is checked by what the
// written file starts with or contains.
void TAutomatenfensterTest::bildSpeichern() {
    const QStringList filter = TChildForm::bildFilter();
    QCOMPARE(filter.first(), QStringLiteral("Bild-Dateien (*.bmp)"));
    const QString bild = pfad(QStringLiteral("bild.bmp"));
    antworten->dann(dateiDialog(filter, QStringLiteral("bmp"), bild));
    haupt->mbAutomatenAlsBildSpeichern->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY(inhalt(bild).startsWith("BM"));

    // A name without extension gets the chosen filter's; the extension chooses the format.
    antworten->dann(
        dateiDialog(filter, QStringLiteral("bmp"), pfad(QStringLiteral("png-bild")), QStringLiteral("PNG-Bilder (*.png)")));
    haupt->mbAutomatenAlsBildSpeichern->trigger();
    QVERIFY(antworten->alleBeantwortet());
    // "png-bild" had no extension, so the PNG filter's extension was added, and the file begins
    // with the bytes of a PNG file.
    QVERIFY(inhalt(pfad(QStringLiteral("png-bild.png"))).startsWith("\x89PNG"));
    // The default suffix is png, but the name ends in .svg, and the extension decides the format.
    antworten->dann(dateiDialog(filter, QStringLiteral("png"), pfad(QStringLiteral("vektor.svg"))));
    haupt->mbAutomatenAlsBildSpeichern->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY(inhalt(pfad(QStringLiteral("vektor.svg"))).contains("<svg"));
    // TikZ as a whole document or the picture alone, by the filter; Graphviz by the extension.
    antworten->dann(dateiDialog(filter, QStringLiteral("png"), pfad(QStringLiteral("dokument")),
                                TChildForm::tikzDokumentFilter()));
    haupt->mbAutomatenAlsBildSpeichern->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY(inhalt(pfad(QStringLiteral("dokument.tex"))).contains("\\documentclass"));
    // The picture-only TikZ filter writes the tikzpicture without a surrounding document.
    antworten->dann(dateiDialog(filter, QStringLiteral("tex"), pfad(QStringLiteral("bild.tex")),
                                TChildForm::tikzBildFilter()));
    haupt->mbAutomatenAlsBildSpeichern->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY(inhalt(pfad(QStringLiteral("bild.tex"))).contains("\\begin{tikzpicture}"));
    QVERIFY(!inhalt(pfad(QStringLiteral("bild.tex"))).contains("\\documentclass"));
    antworten->dann(dateiDialog(filter, QStringLiteral("tex"), pfad(QStringLiteral("graph.dot"))));
    haupt->mbAutomatenAlsBildSpeichern->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY(inhalt(pfad(QStringLiteral("graph.dot"))).contains("digraph"));
    // No further answer is queued, so saving again over the existing bild.bmp is expected to bring
    // no question.
    antworten->dann(dateiDialog(filter, QStringLiteral("tex"), bild, QStringLiteral("Bild-Dateien (*.bmp)")));
    haupt->mbAutomatenAlsBildSpeichern->trigger();
    QVERIFY(antworten->alleBeantwortet());

    // A file that cannot be written is reported in an error box, and the window goes on.
    antworten->dann(dateiDialog(filter, QStringLiteral("bmp"),
                                pfad(QStringLiteral("fehlt/bild.bmp"))));
    antworten->dann(meldung(QStringLiteral("Fehler"), QMessageBox::Critical, QStringLiteral("bild.bmp"),
                            QStringLiteral("OK")));
    haupt->mbAutomatenAlsBildSpeichern->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(haupt->gibFenster().size(), 1);
}

// --- export -------------------------------------------------------------------------------------------

void TAutomatenfensterTest::exportieren_data() {
    // art 0 exports a class to a .pas file, and art 1 exports parameters to a .txt file. datei is
    // the name chosen in the folder "ziel", empty for a cancelled file dialog. unitsImProgramm
    // lists the units written into the temporary directory, from which the export copies them.
    // geschrieben and kopiert are the expected results.
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("artBestaetigt");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QStringList>("unitsImProgramm");
    QTest::addColumn<bool>("geschrieben");
    QTest::addColumn<bool>("kopiert");
    // The answer to the question about the user's own mTDEA.pas in the target folder; empty when
    // no question may come.
    QTest::addColumn<QString>("ersetzen");

    const QStringList alle{"mTDEA.pas", "mTZustand.pas", "mTEingabePaar.pas"};
    // The class export writes its file but copies no units. A parameter export copies the units
    // only when all three are present: with mTZustand.pas missing, nothing is copied and no
    // question comes.
    QTest::newRow("klasse") << 0 << true << "export.pas" << alle << true << false << "";
    QTest::newRow("parameter, eigene unit ersetzt") << 1 << true << "export.txt" << alle << true << true << "Ja";
    QTest::newRow("parameter, eigene unit behalten") << 1 << true << "export.txt" << alle << true << true << "Nein";
    QTest::newRow("parameter, eine unit fehlt")
        << 1 << true << "export.txt" << QStringList{"mTDEA.pas", "mTEingabePaar.pas"} << true << false << "";
    QTest::newRow("art abgebrochen") << 1 << false << "" << alle << false << false << "";
    QTest::newRow("datei abgebrochen") << 1 << true << "" << alle << false << false << "";
}

// The answers are queued in the order the dialogs appear. First comes the export kind form, then
// the file dialog, then for a class the name dialog proposing TMeinAutomat, then the success box.
// Only after that comes the question about the differing mTDEA.pas in the target folder, so the
// units are copied after the export file is written.
void TAutomatenfensterTest::exportieren() {
    QFETCH(int, art);
    QFETCH(bool, artBestaetigt);
    QFETCH(QString, datei);
    QFETCH(QStringList, unitsImProgramm);
    QFETCH(bool, geschrieben);
    QFETCH(bool, kopiert);
    QFETCH(QString, ersetzen);
    const QStringList units{"mTDEA.pas", "mTZustand.pas", "mTEingabePaar.pas"};
    for (const QString& unit : unitsImProgramm) schreibe(pfad(unit), "unit " + unit.toLatin1() + ";");
    QDir(verzeichnis->path()).mkdir(QStringLiteral("ziel"));
    // The user's own mTDEA.pas in the target folder.
    schreibe(pfad(QStringLiteral("ziel/mTDEA.pas")), "alt");
    const QString ziel = datei.isEmpty() ? QString() : pfad(QStringLiteral("ziel/") + datei);

    antworten->dann(dialog<TExportArtAuswaehlenForm>([=](TExportArtAuswaehlenForm* d) {
        d->rgExportArtAuswahl->setzeItemIndex(art);
        (artBestaetigt ? d->BitBtn1 : d->BitBtn2)->click();
    }));
    if (artBestaetigt)
        antworten->dann(art == 0 ? dateiDialog(QStringLiteral("Delphi-Datei (*.pas)"), QStringLiteral("pas"), ziel)
                                 : dateiDialog(QStringLiteral("Text-Dateien (*.txt)"), QStringLiteral("txt"), ziel));
    if (art == 0 && geschrieben)
        antworten->dann(dialog<TNamenEingebenForm>([](TNamenEingebenForm* d) {
            QCOMPARE(d->eNeuerName->text(), QStringLiteral("TMeinAutomat"));
            d->BitBtn1->click();
        }));
    if (geschrieben)
        antworten->dann(meldung(QStringLiteral("Information"), QMessageBox::Information,
                                QStringLiteral("erfolgreich gespeichert"), QStringLiteral("OK")));
    if (!ersetzen.isEmpty())
        antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning,
                                pfad(QStringLiteral("ziel/mTDEA.pas")) +
                                    QStringLiteral(" ist bereits vorhanden und unterscheidet sich"),
                                ersetzen));
    haupt->mbAutomatenInDelphi->trigger();
    QVERIFY(antworten->alleBeantwortet());

    // A cancelled file dialog gives no target to check.
    if (!ziel.isEmpty()) QCOMPARE(QFile::exists(ziel), geschrieben);
    for (const QString& unit : units) {
        const QString kopie = pfad(QStringLiteral("ziel/") + unit);
        const bool eigene = unit == QStringLiteral("mTDEA.pas");
        // Trace for "parameter, eigene unit behalten": kopiert is true and ersetzen is "Nein", so
        // mTDEA.pas keeps "alt" while the other two are copies. When kopiert is false, mTDEA.pas
        // keeps "alt" and the other two must not exist.
        if (kopiert && !(eigene && ersetzen == QStringLiteral("Nein")))
            QCOMPARE(inhalt(kopie), "unit " + unit.toLatin1() + ";");
        else if (eigene)
            QCOMPARE(inhalt(kopie), QByteArray("alt"));
        else
            QVERIFY(!QFile::exists(kopie));
    }
}

// Units in the target folder that equal ours are left as they are (the very same file, not a
// rewritten copy), and no question comes.
void TAutomatenfensterTest::gleicheUnitsBleibenUnberuehrt() {
    // Each unit is written with equal content both beside the program and in ziel, and its inode
    // number in ziel is recorded with POSIX stat.
    const QStringList units{"mTDEA.pas", "mTZustand.pas", "mTEingabePaar.pas"};
    QDir(verzeichnis->path()).mkdir(QStringLiteral("ziel"));
    QMap<QString, ino_t> knoten;
    for (const QString& unit : units) {
        schreibe(pfad(unit), "unit " + unit.toLatin1() + ";");
        schreibe(pfad(QStringLiteral("ziel/") + unit), "unit " + unit.toLatin1() + ";");
        struct stat info {};
        QCOMPARE(stat(QFile::encodeName(pfad(QStringLiteral("ziel/") + unit)).constData(), &info), 0);
        knoten[unit] = info.st_ino;
    }
    TMeldungenRecorder meldungen;
    // Both directory paths end in '/'. The recorder collects the messages the copy would show, and
    // an empty recorder means no question and no error came.
    QVERIFY(TChildForm::kopiereAutomatenUnits(qStringZuPfad(verzeichnis->path() + QLatin1Char('/')),
                                              qStringZuPfad(pfad(QStringLiteral("ziel/"))), &meldungen));
    QVERIFY(meldungen.meldungen.empty());
    for (const QString& unit : units) {
        struct stat info {};
        QCOMPARE(stat(QFile::encodeName(pfad(QStringLiteral("ziel/") + unit)).constData(), &info), 0);
        // An equal inode shows the file in ziel was not replaced by a new file.
        QCOMPARE(info.st_ino, knoten[unit]);
    }
}

// A Nein to the export's own overwrite question writes nothing: no unit is copied either.
void TAutomatenfensterTest::exportAbgelehntKopiertKeineUnits() {
    // ziel already holds export.txt, whose overwrite question is answered Nein, and the user's own
    // mTDEA.pas.
    for (const char* unit : {"mTDEA.pas", "mTZustand.pas", "mTEingabePaar.pas"})
        schreibe(pfad(QLatin1String(unit)), QByteArray("unit ") + unit);
    QDir(verzeichnis->path()).mkdir(QStringLiteral("ziel"));
    schreibe(pfad(QStringLiteral("ziel/mTDEA.pas")), "eigene");
    schreibe(pfad(QStringLiteral("ziel/export.txt")), "alt");
    antworten->dann(dialog<TExportArtAuswaehlenForm>([](TExportArtAuswaehlenForm* d) {
        d->rgExportArtAuswahl->setzeItemIndex(1);
        d->BitBtn1->click();
    }));
    antworten->dann(dateiDialog(QStringLiteral("Text-Dateien (*.txt)"), QStringLiteral("txt"),
                                pfad(QStringLiteral("ziel/export.txt"))));
    antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning, QStringLiteral("exisitiert bereits"),
                            QStringLiteral("Nein")));
    haupt->mbAutomatenInDelphi->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(inhalt(pfad(QStringLiteral("ziel/export.txt"))), QByteArray("alt"));
    QCOMPARE(inhalt(pfad(QStringLiteral("ziel/mTDEA.pas"))), QByteArray("eigene"));
    // QDir::Hidden is included, so hidden leftover files in ziel would also make the list differ.
    // Only the two files from before may be there.
    QCOMPARE(QDir(pfad(QStringLiteral("ziel"))).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"export.txt", "mTDEA.pas"}));
}

// A unit that cannot be written is shown in an error box naming it; the others are copied and
// the user's file of that name stays.
void TAutomatenfensterTest::fehlgeschlageneKopieZeigtEinenFehler() {
    // A directory named mTZustand.pas in ziel keeps that unit from being written as a file.
    for (const char* unit : {"mTDEA.pas", "mTZustand.pas", "mTEingabePaar.pas"})
        schreibe(pfad(QLatin1String(unit)), QByteArray("unit ") + unit);
    QDir(verzeichnis->path()).mkpath(QStringLiteral("ziel/mTZustand.pas"));
    TMeldungenRecorder meldungen;
    // The recorder gives Ja to any question the copy asks.
    meldungen.antworte(TMeldungen::Antwort::Ja);
    // The copy reports failure by returning false, yet still copies the other units.
    QVERIFY(!TChildForm::kopiereAutomatenUnits(qStringZuPfad(verzeichnis->path() + QLatin1Char('/')),
                                               qStringZuPfad(pfad(QStringLiteral("ziel/"))), &meldungen));
    // Two messages are expected, and the second must be the error naming mTZustand.pas. The raw
    // message text serves as the failure description.
    QCOMPARE(meldungen.meldungen.size(), std::size_t(2));
    QCOMPARE(meldungen.meldungen[1].art, TMeldungenRecorder::Art::Fehler);
    QVERIFY2(QString::fromStdString(meldungen.meldungen[1].utf8()).contains(QStringLiteral("mTZustand.pas")),
             meldungen.meldungen[1].text.c_str());
    QVERIFY(QFileInfo(pfad(QStringLiteral("ziel/mTZustand.pas"))).isDir());
    QCOMPARE(inhalt(pfad(QStringLiteral("ziel/mTDEA.pas"))), QByteArray("unit mTDEA.pas"));
    QCOMPARE(inhalt(pfad(QStringLiteral("ziel/mTEingabePaar.pas"))), QByteArray("unit mTEingabePaar.pas"));
}

// Source and target are the same directory. Copying a unit onto itself must leave its content
// whole, ask nothing and report success.
void TAutomatenfensterTest::unitsInsProgrammverzeichnisBleibenHeil() {
    const QString programm = verzeichnis->path() + QLatin1Char('/');
    for (const char* unit : {"mTDEA.pas", "mTZustand.pas", "mTEingabePaar.pas"})
        schreibe(programm + QLatin1String(unit), QByteArray("unit ") + unit);
    TMeldungenRecorder meldungen;
    QVERIFY(TChildForm::kopiereAutomatenUnits(qStringZuPfad(programm), qStringZuPfad(programm), &meldungen));
    QCOMPARE(inhalt(programm + QStringLiteral("mTZustand.pas")), QByteArray("unit mTZustand.pas"));
    QVERIFY(meldungen.meldungen.empty());
}

// --- answers to the engine ------------------------------------------------------------------------------

void TAutomatenfensterTest::verbindungenAuswaehlen_data() {
    // markiert lists the row indexes to select. ende picks how the form is closed. gewaehlt lists
    // each result as "eingabe/ausgabe".
    QTest::addColumn<QList<int>>("markiert");
    QTest::addColumn<int>("ende");  // 0 OK, 1 Abbrechen, 2 close box
    QTest::addColumn<QStringList>("gewaehlt");

    // A pair with an empty output shows as "b", without parentheses, and comes back as "b/". Rows
    // marked 2 then 0 come back in list order, a before c. Abbrechen and the close box both give
    // an empty result.
    QTest::newRow("eine") << QList<int>{1} << 0 << QStringList{"b/"};
    QTest::newRow("zwei in listenfolge") << QList<int>{2, 0} << 0 << QStringList{"a/x", "c/z"};
    QTest::newRow("keine") << QList<int>{} << 0 << QStringList{};
    QTest::newRow("abgebrochen") << QList<int>{0} << 1 << QStringList{};
    QTest::newRow("schliessfeld") << QList<int>{0} << 2 << QStringList{};
}

void TAutomatenfensterTest::verbindungenAuswaehlen() {
    QFETCH(QList<int>, markiert);
    QFETCH(int, ende);
    QFETCH(QStringList, gewaehlt);
    // Lines of an earlier use go, with their selection.
    VerbindungenAuswaehlenForm->lbAuswahl->addItem(QStringLiteral("alt"));
    VerbindungenAuswaehlenForm->lbAuswahl->item(0)->setSelected(true);

    antworten->dann(dialog<TVerbindungenAuswaehlenForm>([=](TVerbindungenAuswaehlenForm* d) {
        QCOMPARE(zeilen(d->lbAuswahl), (QStringList{"a (x)", "b", "c (z)"}));
        QVERIFY(d->lbAuswahl->selectedItems().isEmpty());
        for (int i : markiert) d->lbAuswahl->item(i)->setSelected(true);
        if (ende == 0) d->BitBtn1->click();
        else if (ende == 1) d->BitBtn2->click();
        else d->reject();
    }));
    // Each pair is eingabe and ausgabe, and the form lists them as "eingabe (ausgabe)".
    const TStringArray ergebnis = fenster->waehleVerbindungen({{"a", "x"}, {"b", ""}, {"c", "z"}});
    QVERIFY(antworten->alleBeantwortet());
    QStringList texte;
    for (const TVerbindungsDaten& d : ergebnis)
        texte << QString::fromStdString(d.eingabe + "/" + d.ausgabe);
    QCOMPARE(texte, gewaehlt);
}

void TAutomatenfensterTest::verbindungsdaten_data() {
    QTest::addColumn<bool>("mitAusgabe");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("ausgabe");

    // Without output, the output field is disabled and the result keeps the given "alt". A cancel
    // gives empty input and output.
    QTest::newRow("dea bestaetigt") << true << true << "e" << "f";
    QTest::newRow("edea behaelt ausgabe") << false << true << "e" << "alt";
    QTest::newRow("abgebrochen") << true << false << "" << "";
}

void TAutomatenfensterTest::verbindungsdaten() {
    QFETCH(bool, mitAusgabe);
    QFETCH(bool, ok);
    QFETCH(QString, eingabe);
    QFETCH(QString, ausgabe);
    // Two passes, because the first pass moves the focus and changes both texts. The second
    // showing must still start with focus on OK and the given texts.
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        antworten->dann(dialog<TZustandVerbindenForm>([=](TZustandVerbindenForm* d) {
            // At every showing the focus starts on OK, even after the last use moved it.
            QCOMPARE(d->focusWidget(), static_cast<QWidget*>(d->BitBtn1));
            QCOMPARE(d->eEingabe->text(), QStringLiteral("ein"));
            QCOMPARE(d->eAusgabe->text(), QStringLiteral("alt"));
            QCOMPARE(d->eAusgabe->isEnabled(), mitAusgabe);
            QCOMPARE(d->Label2->isEnabled(), mitAusgabe);
            d->eEingabe->setFocus();
            d->eEingabe->setText(QStringLiteral("e"));
            if (d->eAusgabe->isEnabled()) d->eAusgabe->setText(QStringLiteral("f"));
            (ok ? d->BitBtn1 : d->BitBtn2)->click();
        }));
        const TVerbindungsDaten daten = fenster->frageVerbindungsdaten("ein", "alt", mitAusgabe);
        QVERIFY(antworten->alleBeantwortet());
        QCOMPARE(QString::fromStdString(daten.eingabe), eingabe);
        QCOMPARE(QString::fromStdString(daten.ausgabe), ausgabe);
    }
}

// An EDEA example is loaded, whose title shows the type. The connection dialog must show the
// output field and its label disabled, and the new loop on q0 is saved with input c and an empty
// output.
void TAutomatenfensterTest::erkennenderAutomatZeigtAusgabeGrau() {
    schreibeBeispiel(pfad(QStringLiteral("edea.ea")), "EDEA");
    TChildForm* edea = oeffne(pfad(QStringLiteral("edea.ea")));
    QVERIFY(edea != nullptr);
    QCOMPARE(edea->windowTitle(), QStringLiteral("EDEA - edea.ea"));
    QVERIFY(haupt->bMarkiertenAkzeptiertheitWechseln->isEnabled());
    // The first click at (60, 60) selects a state there, and the button starts a connection from
    // it.
    QTest::mouseClick(edea->imAusgabe, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    haupt->bVerbindungErstellen->click();
    // Queued only now, because the dialog appears on the second click at the same point, which
    // closes the connection on the same state.
    antworten->dann(dialog<TZustandVerbindenForm>([](TZustandVerbindenForm* d) {
        QVERIFY(!d->eAusgabe->isEnabled());
        QVERIFY(!d->Label2->isEnabled());
        d->eEingabe->setText(QStringLiteral("c"));
        d->BitBtn1->click();
    }));
    QTest::mouseClick(edea->imAusgabe, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY(beschreibeDokument(edea->gibEngine()).endsWith(QStringLiteral("q0>q0 0: c/")));
}

void TAutomatenfensterTest::namen_data() {
    // A null string leaves the proposed text as it is, while an empty string clears it. Clearing
    // and cancelling both return an empty name, so the return value cannot tell them apart.
    QTest::addColumn<QString>("eingetippt");  // null: unchanged
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("ergebnis");

    QTest::newRow("unveraendert") << QString() << true << "q0";
    QTest::newRow("geaendert") << "neu" << true << "neu";
    QTest::newRow("geleert") << "" << true << "";
    QTest::newRow("abgebrochen") << "neu" << false << "";
}

void TAutomatenfensterTest::namen() {
    QFETCH(QString, eingetippt);
    QFETCH(bool, ok);
    QFETCH(QString, ergebnis);
    // Two passes for the same reason as in verbindungsdaten: focus and text must be reset at every
    // showing.
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        antworten->dann(dialog<TNamenEingebenForm>([=](TNamenEingebenForm* d) {
            QCOMPARE(d->focusWidget(), static_cast<QWidget*>(d->BitBtn1));
            QCOMPARE(d->eNeuerName->text(), QStringLiteral("q0"));
            d->eNeuerName->setFocus();
            if (!eingetippt.isNull()) d->eNeuerName->setText(eingetippt);
            (ok ? d->BitBtn1 : d->BitBtn2)->click();
        }));
        QCOMPARE(QString::fromStdString(fenster->frageNamen("q0")), ergebnis);
        QVERIFY(antworten->alleBeantwortet());
    }
}

// --- size and place ---------------------------------------------------------------------------------------

void TAutomatenfensterTest::groesseAendernZeichnetNeu() {
    // At 150 by 120 the picture keeps its width at q1's x of 200, plus 20, plus
    // TBildWidget::leinwandRand. That is wider than the image widget, so the view scrolls
    // horizontally, while the height fits.
    fenster->resize(150, 120);
    // The drawing area still holds q1 at (200, 60) with its margin; the small view scrolls.
    QCOMPARE(fenster->gibBild().gibBreite(), 200 + 20 + TBildWidget::leinwandRand);
    QVERIFY(fenster->gibBild().gibBreite() > fenster->imAusgabe->width());
    QVERIFY(fenster->gibBild().gibHoehe() <= fenster->imAusgabe->height());
    QVERIFY(fenster->imAusgabe->gibSichtflaeche().width() < 150);
    // When the window is larger than the drawing needs, the picture takes the widget's size
    // exactly.
    fenster->resize(400, 300);
    QCOMPARE(fenster->gibBild().gibBreite(), fenster->imAusgabe->width());
    QCOMPARE(fenster->gibBild().gibHoehe(), fenster->imAusgabe->height());
    QVERIFY(fenster->gibBild().gibBreite() > 300);
    // q1 at (200, 60) lay outside the small picture; it is drawn again.
    const QImage bild = fenster->gibBild().gibBild();
    // Counts the dark pixels in the 51 by 51 square around (200, 60). More than 20 shows that q1
    // was drawn into the enlarged picture.
    int dunkel = 0;
    for (int x = 175; x <= 225; ++x)
        for (int y = 35; y <= 85; ++y)
            if (qGray(bild.pixel(x, y)) < 128) ++dunkel;
    QVERIFY(dunkel > 20);
}

void TAutomatenfensterTest::abstandZumPanel_data() {
    // links is the window's left edge relative to the panel edge kante, and sollLinks is the
    // expected one. sollBreite 0 means the window gets its minimal width and is moved left of the
    // panel.
    QTest::addColumn<int>("links");   // relative to the panel edge
    QTest::addColumn<int>("breite");  // -1: wider than the space left of the panel
    QTest::addColumn<int>("sollLinks");
    QTest::addColumn<int>("sollBreite");

    // For "passt" the window spans kante - 302 to kante - 2, exactly up to the allowed limit. "zu
    // breit" keeps its left edge and is cut to width 300.
    QTest::newRow("passt") << -302 << 300 << -302 << 300;
    QTest::newRow("zu breit") << -302 << 400 << -302 << 300;
    QTest::newRow("ganz hinter dem panel") << 20 << 300 << 0 << 0;  // 0: minimal width, moved left
}

void TAutomatenfensterTest::abstandZumPanel() {
    QFETCH(int, links);
    QFETCH(int, breite);
    QFETCH(int, sollLinks);
    QFETCH(int, sollBreite);
    const int kante = haupt->gibPanelKante();
    QCOMPARE(kante, haupt->pBearbeiten->x());
    // Setting the geometry alone must trigger the correction, with no further call.
    fenster->setGeometry(kante + links, 10, breite, 200);
    const int minimal = fenster->minimumSizeHint().width();
    if (sollBreite == 0) {
        QCOMPARE(fenster->width(), minimal);
        QCOMPARE(fenster->x(), kante - 2 - minimal);
    } else {
        QCOMPARE(fenster->x(), kante + sollLinks);
        QCOMPARE(fenster->width(), sollBreite);
    }
    // The rule all rows share: the right edge stays at least 2 pixels left of the panel edge.
    QVERIFY(fenster->x() + fenster->width() <= kante - 2);
    // The picture follows the window, and holds q1 at (200, 60) in a narrower one.
    QCOMPARE(fenster->gibBild().gibBreite(),
             std::max(fenster->imAusgabe->width(), 200 + 20 + TBildWidget::leinwandRand));
}

// The file holds only a version, the type and Fehlerzustand=true, with no states. The error state
// is placed relative to the size of the image widget as it is once the window is shown. The
// picture matches that widget, and the checkbox on the main window shows the error state as
// active.
void TAutomatenfensterTest::fehlerzustandLiegtSichtbarInDerEcke() {
    // Loaded before the window is shown, the error state goes to the corner of the image area
    // the window then shows.
    const QString datei = pfad(QStringLiteral("fehler.ea"));
    schreibe(datei, "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\nFehlerzustand=true\r\n");
    TChildForm* neu = oeffne(datei);
    QVERIFY(neu != nullptr);
    TBildZustand* f = neu->gibEngine().gibFehlerZustand();
    QVERIFY(f != nullptr);
    QCOMPARE(neu->gibBild().gibBreite(), neu->imAusgabe->width());
    QCOMPARE(neu->gibBild().gibHoehe(), neu->imAusgabe->height());
    QCOMPARE(f->gibX(), neu->imAusgabe->width() - 20 - 3);
    QCOMPARE(f->gibY(), neu->imAusgabe->height() - 20 - 3);
    QVERIFY(haupt->cbVerbindungFehlerzustandAktivieren->isChecked());
}

// QTEST_MAIN creates the application and runs all slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TAutomatenfensterTest)
#include "test_automatenfenster.moc"
