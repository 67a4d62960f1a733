// The menu "Automaten..." and regular languages: an automaton from an expression or a grammar in
// a window of its own, the expression and the grammar of an automaton shown to copy, and the
// comparison with an expression.

#include "test_fensterHilfen.h"

#include "algorithms/mVergleich.h"
#include "diagram/mAutomatenTabellen.h"
#include "languages/mSprachAutomaten.h"
#include "ui/mTAusdruckForm.h"
#include "ui/mTAutomatenBefehle.h"
#include "ui/mTGrammatikForm.h"
#include "ui/mTRadioGruppe.h"
#include "ui/mTSprachAnzeigeForm.h"
#include "ui/mTSprachBefehle.h"
#include "ui/mTVergleichenForm.h"

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTextBlock>

#include <set>

// Like the undo tests, each slot runs between its own init and cleanup with a fresh directory,
// answer queue and main window.
class TSprachenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void automatAusAusdruck_data();
    void automatAusAusdruck();
    void fehlerhafterAusdruckLaesstDenDialogOffen();
    void ausdruckUndGrammatikDesAutomaten();
    void ausdruckBestimmenVerweigertDenDea();
    void automatAusGrammatik();
    void vergleichenMitAusdruck();

private:
    TChildForm* oeffne(const QString& datei);

    std::unique_ptr<QTemporaryDir> verzeichnis;
    std::unique_ptr<TDialogAntworten> antworten;
    std::unique_ptr<TMainForm> haupt;
};

namespace {

// ZANTO_SOURCE_DIR must be a string literal, because it is joined to the relative path at compile
// time.
const QString teilbarDurch3 = QStringLiteral(ZANTO_SOURCE_DIR "/examples/teilbar_durch_3.ea");

// Every state of the window lies inside its picture, and no two overlap.
void pruefeAnordnung(TChildForm* fenster) {
    TZantoEngine& e = fenster->gibEngine();
    // The states are treated as circles of this radius around their centre.
    const int r = e.gibRadius();
    std::vector<QPoint> orte;
    Liste<TBildZustand>& zustaende = e.gibZustaende();
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        const TBildZustand* z = zustaende.gibAktuelles();
        // The circle must lie fully inside the picture: with r = 20, for example, a centre at x =
        // 20 is the leftmost one allowed.
        QVERIFY(z->gibX() - r >= 0 && z->gibY() - r >= 0);
        QVERIFY(z->gibX() + r <= fenster->gibBild().gibBreite() && z->gibY() + r <= fenster->gibBild().gibHoehe());
        // Each state is compared with every state seen before it, so every pair is checked once; a
        // failure prints the coordinates of the later state.
        for (const QPoint& anderer : orte)
            QVERIFY2((anderer - QPoint(z->gibX(), z->gibY())).manhattanLength() >= 2 * r,
                     qPrintable(QStringLiteral("%1,%2").arg(z->gibX()).arg(z->gibY())));
        // Added only after the comparison, so a state is never compared with itself.
        orte.emplace_back(z->gibX(), z->gibY());
    }
}

} // namespace

void TSprachenTest::init() {
    verzeichnis = std::make_unique<QTemporaryDir>();
    QVERIFY(verzeichnis->isValid());
    schreibeKonfiguration(verzeichnis->path());
    antworten = std::make_unique<TDialogAntworten>();
    haupt = oeffneHauptfenster(verzeichnis->path());
    QVERIFY(haupt != nullptr);
}

void TSprachenTest::cleanup() {
    // Each child window gets schliesseOhneFrage before the main window is destroyed.
    for (TChildForm* k : haupt->gibFenster()) k->schliesseOhneFrage();
    haupt.reset();
    QVERIFY2(antworten->fehler.isEmpty(), qPrintable(antworten->fehler.join(QLatin1Char('\n'))));
    QVERIFY2(antworten->alleBeantwortet(), "ein erwarteter Dialog erschien nicht");
    antworten.reset();
    verzeichnis.reset();
}

// Takes a full path and writes no file itself, unlike the undo tests' helper; it gives null if the
// dialog answer was not used or no window became active.
TChildForm* TSprachenTest::oeffne(const QString& datei) {
    antworten->dann(dateiDialog(oeffnenFilter, QStringLiteral("ea"), datei));
    haupt->mbDateiOeffnen->trigger();
    TChildForm* neu = haupt->gibAktivesFenster();
    if (!antworten->alleBeantwortet() || neu == nullptr) return nullptr;
    return neu;
}

// art is the radio index: row 0 builds a minimal automaton with 4 states, row 1 an ε-NEA with 14
// states.
void TSprachenTest::automatAusAusdruck_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("zustaende");
    QTest::newRow("minimaler EDEA") << 0 << QStringLiteral("EDEA - (a|b)*abb (aus Ausdruck)") << 4;
    QTest::newRow("ε-NEA") << 1 << QStringLiteral("NEA - (a|b)*abb (aus Ausdruck)") << 14;
}

void TSprachenTest::automatAusAusdruck() {
    QFETCH(int, art);
    QFETCH(QString, titel);
    QFETCH(int, zustaende);
    // [&] captures art by reference, which is safe only because the answer runs inside the trigger
    // below while art is still alive.
    antworten->dann(dialog<TAusdruckForm>([&](TAusdruckForm* d) {
        QVERIFY(d->lbHilfe->text().contains(QStringLiteral("{rot}")));
        // The dialog opens with the first kind preselected; the test then picks the row's kind.
        QCOMPARE(d->rgArt->gibItemIndex(), 0);
        if (art == 0) bild(QStringLiteral("dialog_ausdruck"));
        d->eAusdruck->setText(QStringLiteral("(a|b)*abb"));
        d->rgArt->setzeItemIndex(art);
        d->BitBtn1->click();
    }));
    haupt->sprachBefehle->mbAusAusdruck->trigger();
    QVERIFY(antworten->alleBeantwortet());
    TChildForm* neu = haupt->gibAktivesFenster();
    QVERIFY(neu != nullptr);
    QCOMPARE(neu->windowTitle(), titel);
    const TAutomatenTabelle t = gibTabelle(neu->gibEngine());
    QCOMPARE(int(t.gibAnzahl()), zustaende);
    QCOMPARE(t.nea, art == 1);
    // The states differ between the rows, so the check is for equivalence with the expression's
    // own automaton rather than for an exact table.
    QVERIFY(vergleiche(t, gibAusdrucksAutomat("(a|b)*abb", true)).gleichwertig);
    pruefeAnordnung(neu);
    if (art == 0) bild(QStringLiteral("fenster_aus_ausdruck"));
    else bild(QStringLiteral("fenster_aus_ausdruck_nea"));

    // It has no file yet: saving asks for one.
    antworten->dann(dateiDialog(automatenFilter, QStringLiteral("ea"), verzeichnis->filePath("abb.ea")));
    haupt->mbDateiSpeichern->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY(QFile::exists(verzeichnis->filePath("abb.ea")));
}

void TSprachenTest::fehlerhafterAusdruckLaesstDenDialogOffen() {
    QString meldung;
    int cursor = -1;
    bool offen = false;
    antworten->dann(dialog<TAusdruckForm>([&](TAusdruckForm* d) {
        // "ε (ab | c" is 9 characters long with no closing bracket, so the error names column 10,
        // counted from 1, and the cursor stands at position 9, counted from 0, which is the end of
        // the text.
        d->eAusdruck->setText(QStringLiteral("ε (ab | c"));
        d->BitBtn1->click();
        meldung = d->lbFehler->text();
        cursor = d->eAusdruck->cursorPosition();
        offen = d->isVisible();
        bild(QStringLiteral("dialog_ausdruck_fehler"));
        // BitBtn2 closes the dialog, and no window may be created.
        d->BitBtn2->click();
    }));
    haupt->sprachBefehle->mbAusAusdruck->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(meldung, QStringLiteral("Spalte 10: schließende Klammer fehlt"));
    QCOMPARE(cursor, 9);
    QVERIFY(offen);
    QVERIFY(haupt->gibFenster().isEmpty());
}

void TSprachenTest::ausdruckUndGrammatikDesAutomaten() {
    TChildForm* fenster = oeffne(teilbarDurch3);
    QVERIFY(fenster != nullptr);
    // The table is kept to check the shown expression for equivalence.
    const TAutomatenTabelle original = gibTabelle(fenster->gibEngine());

    QString ausdruck;
    antworten->dann(dialog<TSprachAnzeigeForm>([&](TSprachAnzeigeForm* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Regulärer Ausdruck - teilbar_durch_3.ea"));
        ausdruck = d->eText->toPlainText();
        QVERIFY(d->eText->isReadOnly());
        // Only the grammar dialog has a LaTeX copy button; in the expression dialog it is null.
        QVERIFY(d->bLatexKopieren == nullptr);
        d->bKopieren->click();
        bild(QStringLiteral("dialog_ausdruck_bestimmt"));
        d->bSchliessen->click();
    }));
    haupt->sprachBefehle->mbAusdruckBestimmen->trigger();
    QVERIFY(antworten->alleBeantwortet());
    // The expression must not be empty and may have at most 80 characters.
    QVERIFY2(!ausdruck.isEmpty() && ausdruck.size() <= 80, qPrintable(ausdruck));
    QCOMPARE(QGuiApplication::clipboard()->text(), ausdruck);
    QVERIFY(vergleiche(original, gibAusdrucksAutomat(ausdruck.toStdString(), true)).gleichwertig);

    antworten->dann(dialog<TSprachAnzeigeForm>([&](TSprachAnzeigeForm* d) {
        // The grammar is compared line by line, with one nonterminal per line and one rule per
        // input.
        QCOMPARE(d->eText->toPlainText(), QStringLiteral("A → 0 A | 1 B | ε\nB → 0 C | 1 A\nC → 0 B | 1 C\n"));
        d->bKopieren->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), d->eText->toPlainText());
        QVERIFY(d->bLatexKopieren != nullptr);
        d->bLatexKopieren->click();
        bild(QStringLiteral("dialog_grammatik"));
        d->bSchliessen->click();
    }));
    haupt->sprachBefehle->mbGrammatikAnzeigen->trigger();
    QVERIFY(antworten->alleBeantwortet());
    // The LaTeX copy ran last, so it overwrote the plain text in the clipboard.
    const QString latex = QGuiApplication::clipboard()->text();
    QVERIFY2(latex.startsWith(QStringLiteral("\\[")) && latex.contains(QStringLiteral("\\varepsilon")), qPrintable(latex));
}

void TSprachenTest::ausdruckBestimmenVerweigertDenDea() {
    // Both commands refuse this file, and each shows the same warning, which is answered with OK.
    schreibeBeispiel(verzeichnis->filePath("dea.ea"));
    QVERIFY(oeffne(verzeichnis->filePath("dea.ea")) != nullptr);
    for (QAction* befehl : {haupt->sprachBefehle->mbAusdruckBestimmen, haupt->sprachBefehle->mbGrammatikAnzeigen}) {
        antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning,
                                QStringLiteral("dieser Automat ist ein DEA mit Ausgaben"), QStringLiteral("OK")));
        befehl->trigger();
        QVERIFY(antworten->alleBeantwortet());
    }
}

void TSprachenTest::automatAusGrammatik() {
    QString meldung;
    int zeile = -1;
    antworten->dann(dialog<TGrammatikForm>([&](TGrammatikForm* d) {
        QVERIFY(d->lbHilfe->text().contains(QStringLiteral("S -> a A | b | ε")));
        // The first grammar is refused at its second line: the message starts with "Zeile 2", and
        // the cursor sits in block 1, counted from 0.
        d->eGrammatik->setPlainText(QStringLiteral("S -> a S | b B\nB -> b b\n"));
        d->BitBtn1->click();
        meldung = d->lbFehler->text();
        zeile = d->eGrammatik->textCursor().blockNumber();
        QVERIFY(d->isVisible());
        d->eGrammatik->setPlainText(QStringLiteral("S -> a S | b B\nB -> b | ε\n"));
        // Editing the text clears the error label before the second try.
        QVERIFY(d->lbFehler->text().isEmpty());
        d->BitBtn1->click();
    }));
    haupt->sprachBefehle->mbAusGrammatik->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY2(meldung.startsWith(QStringLiteral("Zeile 2")), qPrintable(meldung));
    QCOMPARE(zeile, 1);

    TChildForm* neu = haupt->gibAktivesFenster();
    QVERIFY(neu != nullptr);
    QCOMPARE(neu->windowTitle(), QStringLiteral("NEA - Unbenannt (aus Grammatik)"));
    const TAutomatenTabelle t = gibTabelle(neu->gibEngine());
    QVERIFY(t.nea);
    // The grammar's two nonterminals keep their names in order, followed by a third state E.
    QCOMPARE(t.namen, (std::vector<std::string>{"S", "B", "E"}));
    QVERIFY(vergleiche(t, gibAusdrucksAutomat("a*b b?", true)).gleichwertig);
    pruefeAnordnung(neu);
}

void TSprachenTest::vergleichenMitAusdruck() {
    QVERIFY(oeffne(teilbarDurch3) != nullptr);
    // vergleicheClick returns the form, which is driven directly without a queued answer.
    TVergleichenForm* d = haupt->automatenBefehle->vergleicheClick();
    QVERIFY(d != nullptr);

    d->eAusdruck->setText(QStringLiteral("(0|11)*"));
    d->bAusdruck->click();
    // The label names the shortest word on which the two differ, and which side accepts it.
    QCOMPARE(d->lbErgebnis->text(), QStringLiteral("nicht gleichwertig – kürzestes Gegenbeispiel: „1 0 0 1“; "
                                                   "„teilbar_durch_3.ea“ akzeptiert es, der Ausdruck nicht."));
    QVERIFY(d->twLaeufe->isVisible());
    // Row 1 of the run table describes the expression; column 3 holds its verdict on the word.
    QCOMPARE(d->twLaeufe->item(1, 0)->text(), QStringLiteral("Ausdruck (0|11)*"));
    QCOMPARE(d->twLaeufe->item(1, 3)->text(), QStringLiteral("nein"));
    bild(QStringLiteral("vergleichen_mit_ausdruck"));

    // The other side: the expression accepts a word the automaton does not.
    d->eAusdruck->setText(QStringLiteral("(0|1(01*0)*1)*|1"));
    d->bAusdruck->click();
    QCOMPARE(d->lbErgebnis->text(), QStringLiteral("nicht gleichwertig – kürzestes Gegenbeispiel: „1“; der Ausdruck "
                                                   "akzeptiert es, „teilbar_durch_3.ea“ nicht."));

    d->eAusdruck->setText(QStringLiteral("(0|1(01*0)*1)*"));
    d->bAusdruck->click();
    QCOMPARE(d->lbErgebnis->text(), QStringLiteral("gleichwertig"));

    // An unreadable expression is reported in the result label with its column, and the run table
    // is hidden.
    d->eAusdruck->setText(QStringLiteral("(0"));
    d->bAusdruck->click();
    QCOMPARE(d->lbErgebnis->text(), QStringLiteral("Der Ausdruck ist nicht lesbar: Spalte 3: schließende Klammer fehlt"));
    QVERIFY(!d->twLaeufe->isVisible());
    // The form is closed here because no dialog answer is used for it.
    d->close();
}

QTEST_MAIN(TSprachenTest)
#include "test_sprachen.moc"
