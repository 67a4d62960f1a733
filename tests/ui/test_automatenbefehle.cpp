// The menu "Automaten...": check an automaton, make it minimal in a window of its own, compare
// it with another one; and the running panel's line that tells whether the word is accepted.

#include "test_fensterHilfen.h"

#include "algorithms/mVergleich.h"
#include "diagram/mAutomatenTabellen.h"
#include "ui/mTAutomatenBefehle.h"
#include "ui/mTBefundeForm.h"
#include "ui/mTVergleichenForm.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

// Qt Test fixture for the "Automaten..." commands, with the same per-slot directory, answer queue
// and main window as the task tests.
class TAutomatenBefehleTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pruefenZeigtBefundeUndMarkiertDenZustand();
    void pruefenOhneBefunde();
    void minimierenOeffnetNeuesFensterUndLaesstDasOriginal();
    void minimierenOhneStartzustandWarnt();
    void vergleichenMitFensterUndDatei();
    void vergleichenVerschiedenerArtWarnt();
    void akzeptanzNachJedemSchritt();
    void ohneUebergangImVerlaufUndUrteil();

private:
    // Returns the active window only if the queued dialog answer was used and the window's file
    // name is the requested path; otherwise nullptr.
    TChildForm* oeffne(const QString& datei);
    QString pfad(const QString& name) const { return verzeichnis->filePath(name); }
    // QFile closes when it goes out of scope, so the bytes are on disk once this returns. A failed
    // open ends only this helper, not the calling slot.
    static void schreibe(const QString& datei, const QByteArray& daten) {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(daten);
    }

    std::unique_ptr<QTemporaryDir> verzeichnis;
    std::unique_ptr<TDialogAntworten> antworten;
    std::unique_ptr<TMainForm> haupt;
};

namespace {

// Builds an automaton file in memory with CRLF line endings: version, main section with typ and
// Startzustand, an error state line only when fehlerzustand is true, then the given state lines
// and connection sections.
QByteArray eaDatei(const QByteArray& typ, const QByteArray& start, bool fehlerzustand, const QByteArray& zustaende,
                   const QByteArray& verbindungen) {
    return "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=" + typ + "\r\nStartzustand=" + start + "\r\n" +
           (fehlerzustand ? "Fehlerzustand=true\r\n" : "") + "[Zust\xE4nde]\r\n" + zustaende + verbindungen;
}

// EDEA over a accepting every word but the empty one: q1 and q2 behave alike, q3 cannot be
// reached.
const QByteArray ungerade = eaDatei("EDEA", "q0", true, "0,q0=60,80\r\n1,q1=200,80\r\n1,q2=200,200\r\n0,q3=60,200\r\n",
                                    "[0q0\xBAq1]\r\na=\r\n[0q1\xBAq2]\r\na=\r\n[0q2\xBAq1]\r\na=\r\n");

// Gives one entry per column, with an empty string for a cell that has no item, so a whole row can
// be compared against a QStringList.
QStringList tabellenZeile(const QTableWidget* tabelle, int zeile) {
    QStringList zellen;
    for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte)
        zellen << (tabelle->item(zeile, spalte) != nullptr ? tabelle->item(zeile, spalte)->text() : QString());
    return zellen;
}

} // namespace

// Unlike the task fixture, nothing is copied in; each slot writes the files it needs.
void TAutomatenBefehleTest::init() {
    verzeichnis = std::make_unique<QTemporaryDir>();
    QVERIFY(verzeichnis->isValid());
    schreibeKonfiguration(verzeichnis->path());
    antworten = std::make_unique<TDialogAntworten>();
    haupt = oeffneHauptfenster(verzeichnis->path());
    QVERIFY(haupt != nullptr);
}

void TAutomatenBefehleTest::cleanup() {
    // Closing the windows asks nothing: none of them was changed.
    for (TChildForm* k : haupt->gibFenster()) k->schliesseOhneFrage();
    haupt.reset();
    // The slot fails if the queue recorded errors or still holds a dialog that never appeared.
    QVERIFY2(antworten->fehler.isEmpty(), qPrintable(antworten->fehler.join(QLatin1Char('\n'))));
    QVERIFY2(antworten->alleBeantwortet(), "ein erwarteter Dialog erschien nicht");
    antworten.reset();
    verzeichnis.reset();
}

TChildForm* TAutomatenBefehleTest::oeffne(const QString& datei) {
    antworten->dann(dateiDialog(oeffnenFilter, QStringLiteral("ea"), datei));
    haupt->mbDateiOeffnen->trigger();
    TChildForm* neu = haupt->gibAktivesFenster();
    // The file name check rejects a stale active window left over when the open did not happen.
    if (!antworten->alleBeantwortet() || neu == nullptr || neu->gibDateiname() != qStringZuPfad(datei)) return nullptr;
    return neu;
}

void TAutomatenBefehleTest::pruefenZeigtBefundeUndMarkiertDenZustand() {
    schreibe(pfad("ungerade.ea"), ungerade);
    TChildForm* fenster = oeffne(pfad("ungerade.ea"));
    QVERIFY(fenster != nullptr);
    QVERIFY(haupt->automatenBefehle->mbAutomatenPruefen->isEnabled());
    haupt->automatenBefehle->mbAutomatenPruefen->trigger();
    // The list stays open beside the windows, without blocking them.
    auto* d = haupt->findChild<TBefundeForm*>();
    QVERIFY(d != nullptr);
    QVERIFY(d->isVisible());
    QVERIFY(!d->isModal());
    QCOMPARE(d->windowTitle(), QStringLiteral("Automat prüfen - ungerade"));
    QVERIFY(d->lbBefunde->wordWrap());
    const QRect panel(haupt->pBearbeiten->mapToGlobal(QPoint(0, 0)), haupt->pBearbeiten->size());
    // frameGeometry includes the window frame, so even the title bar must stay off the panel.
    QVERIFY2(!d->frameGeometry().intersects(panel), "the list covers the side panel");
    bild(QStringLiteral("automat_pruefen"));
    // All three findings concern q3: it cannot be reached, it has no entry for a (which leads to
    // the error state F), and no accepting state is reachable from it.
    QCOMPARE(zeilen(d->lbBefunde), (QStringList{
                                       QStringLiteral("Der Zustand „q3“ ist vom Startzustand aus nicht erreichbar."),
                                       QStringLiteral("Der Zustand „q3“ hat keinen Eintrag für die Eingabe „a“: sie "
                                                      "führt in den Fehlerzustand „F“."),
                                       QStringLiteral("Vom Zustand „q3“ aus ist kein akzeptierender Zustand erreichbar."),
                                   }));
    // The finding about q3 marks q3, as a click on it would.
    d->lbBefunde->setCurrentRow(0);
    // Selecting the first finding marks q3 in the engine and shows the main window's panel for the
    // marked state.
    QCOMPARE(ausWindows1252(fenster->gibEngine().gibMarkiertenNamen()), QStringLiteral("q3"));
    QVERIFY(haupt->gbMarkierten->isVisible());
    QVERIFY(fenster->gibEngine().gibMarkiertenZustand()->istMarkiert());
    bild(QStringLiteral("automat_pruefen_markiert"));

    // Mended in the window (q3 deleted): the list follows, and follows undo too.
    haupt->bMarkiertenLoeschen->click();
    QCOMPARE(d->lbBefunde->count(), 0);
    QVERIFY(d->lbZusammenfassung->text().startsWith(QStringLiteral("Keine Befunde")));
    haupt->mbBearbeitenRueckgaengig->trigger();
    QCOMPARE(d->lbBefunde->count(), 3);

    // A second check shows the same list; closing the window closes it.
    haupt->automatenBefehle->mbAutomatenPruefen->trigger();
    // A second trigger reuses the open form instead of creating another.
    QCOMPARE(haupt->findChildren<TBefundeForm*>().size(), 1);
    // QPointer turns null if the form is deleted, so the wait accepts either a deleted form or a
    // hidden one.
    QPointer<TBefundeForm> liste(d);
    fenster->schliesseOhneFrage();
    fenster->close();
    QTRY_VERIFY(liste.isNull() || !liste->isVisible());
}

void TAutomatenBefehleTest::pruefenOhneBefunde() {
    schreibeBeispiel(pfad("beispiel.ea"));
    // q0 -a/x-> q1 -b/y-> q0 over a and b without an error state: q0 lacks b, q1 lacks a.
    QVERIFY(oeffne(pfad("beispiel.ea")) != nullptr);
    // pruefeClick returns the form directly, so no findChild lookup is needed.
    TBefundeForm* d = haupt->automatenBefehle->pruefeClick();
    QVERIFY(d != nullptr);
    QCOMPARE(d->lbBefunde->count(), 2);
    // With no error state, a missing entry leaves the automaton where it is, which the finding
    // says.
    QVERIFY(d->lbBefunde->item(0)->text().endsWith(QStringLiteral("der Automat bleibt in „q0“.")));
    d->bSchliessen->click();

    // A DEA with a single start state whose one loop reads a with output x gives no findings.
    schreibe(pfad("sauber.ea"), eaDatei("DEA", "q0", false, "0,q0=60,80\r\n", "[0q0\xBAq0]\r\na=x\r\n"));
    QVERIFY(oeffne(pfad("sauber.ea")) != nullptr);
    d = haupt->automatenBefehle->pruefeClick();
    QVERIFY(d != nullptr);
    QCOMPARE(d->lbBefunde->count(), 0);
    QVERIFY(d->lbZusammenfassung->text().startsWith(QStringLiteral("Keine Befunde")));
}

void TAutomatenBefehleTest::minimierenOeffnetNeuesFensterUndLaesstDasOriginal() {
    schreibe(pfad("ungerade.ea"), ungerade);
    TChildForm* original = oeffne(pfad("ungerade.ea"));
    QVERIFY(original != nullptr);
    // A description of the original taken before minimising, compared after it to show the
    // original is unchanged.
    const QString vorher = beschreibeDokument(original->gibEngine());

    haupt->automatenBefehle->mbAutomatenMinimieren->trigger();
    TChildForm* minimal = haupt->gibAktivesFenster();
    QVERIFY(minimal != nullptr && minimal != original);
    // Minimising adds a window and leaves the original open, so there are two.
    QCOMPARE(haupt->gibFenster().size(), 2);
    QCOMPARE(minimal->windowTitle(), QStringLiteral("EDEA - ungerade (minimal)"));
    bild(QStringLiteral("minimieren"));

    // The original is untouched.
    QCOMPARE(beschreibeDokument(original->gibEngine()), vorher);

    // Two states named after a member of each class, on a circle inside the picture.
    TZantoEngine& e = minimal->gibEngine();
    const TAutomatenTabelle t = gibTabelle(e);
    // q3 is dropped as unreachable and q1 and q2 merge, leaving two classes named after their
    // members q0 and q1. The error state stays on.
    QCOMPARE(t.namen, (std::vector<std::string>{"q0", "q1"}));
    QVERIFY(e.hatFehlerZustand());
    QCOMPARE(ausWindows1252(e.gibStartZustand()->gibZustand()->gibName()), QStringLiteral("q0"));
    const int r = e.gibRadius();
    Liste<TBildZustand>& zustaende = e.gibZustaende();
    // Every state's circle of radius r must lie entirely within the picture's width and height.
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        const TBildZustand* z = zustaende.gibAktuelles();
        QVERIFY2(z->gibX() - r >= 0 && z->gibX() + r <= minimal->gibBild().gibBreite() && z->gibY() - r >= 0 &&
                     z->gibY() + r <= minimal->gibBild().gibHoehe(),
                 qPrintable(QStringLiteral("%1,%2").arg(z->gibX()).arg(z->gibY())));
    }
    // It behaves like the original.
    QVERIFY(vergleiche(gibTabelle(original->gibEngine()), t).gleichwertig);

    // It has no file yet: saving asks for one.
    antworten->dann(dateiDialog(automatenFilter, QStringLiteral("ea"), pfad("min.ea")));
    haupt->mbDateiSpeichern->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QVERIFY(QFile::exists(pfad("min.ea")));
}

void TAutomatenBefehleTest::minimierenOhneStartzustandWarnt() {
    // The file has no Startzustand line, so minimising must warn and open nothing.
    schreibe(pfad("ohne.ea"), "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\n[Zust\xE4nde]\r\n0,q0=60,80\r\n");
    QVERIFY(oeffne(pfad("ohne.ea")) != nullptr);
    antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning,
                            QStringLiteral("Sie müssen zuerst den Startzustand festlegen."), QStringLiteral("OK")));
    haupt->automatenBefehle->mbAutomatenMinimieren->trigger();
    QVERIFY(antworten->alleBeantwortet());
    // Still only the window opened above.
    QCOMPARE(haupt->gibFenster().size(), 1);
}

void TAutomatenBefehleTest::vergleichenMitFensterUndDatei() {
    // x then y against x y x y ...: the same; x x against it: differs on "a a".
    schreibe(pfad("xy.ea"), eaDatei("DEA", "s", false, "0,s=60,80\r\n0,t=200,80\r\n",
                                    "[0s\xBAt]\r\na=x\r\n[0t\xBAs]\r\na=y\r\n"));
    schreibe(pfad("xyxy.ea"), eaDatei("DEA", "p0", false, "0,p0=60,80\r\n0,p1=200,80\r\n0,p2=60,200\r\n0,p3=200,200\r\n",
                                      "[0p0\xBAp1]\r\na=x\r\n[0p1\xBAp2]\r\na=y\r\n[0p2\xBAp3]\r\na=x\r\n[0p3\xBAp0]\r\na=y\r\n"));
    schreibe(pfad("xx.ea"), eaDatei("DEA", "q", false, "0,q=60,80\r\n", "[0q\xBAq]\r\na=x\r\n"));
    TChildForm* xx = oeffne(pfad("xx.ea"));
    QVERIFY(xx != nullptr);
    // xx is opened first, so xy becomes the active window and the other one is offered in the
    // list.
    TChildForm* fenster = oeffne(pfad("xy.ea"));
    QVERIFY(fenster != nullptr);

    haupt->automatenBefehle->mbAutomatenVergleichen->trigger();
    auto* d = haupt->findChild<TVergleichenForm*>();
    QVERIFY(d != nullptr);
    QVERIFY(d->isVisible());
    QVERIFY(!d->isModal());
    const QRect panel(haupt->pBearbeiten->mapToGlobal(QPoint(0, 0)), haupt->pBearbeiten->size());
    QVERIFY2(!d->frameGeometry().intersects(panel), "the comparison covers the side panel");
    // The list holds only the other open windows, never the active one.
    QCOMPARE(zeilen(d->lbFenster), QStringList{QStringLiteral("DEA - xx.ea")});
    // Both buttons stay disabled until a window is chosen and a comparison has produced a
    // counterexample to play.
    QVERIFY(!d->bVergleichen->isEnabled());
    QVERIFY(!d->bAbspielen->isEnabled());
    d->lbFenster->setCurrentRow(0);
    d->bVergleichen->click();
    QCOMPARE(d->lbErgebnis->text(), QStringLiteral("nicht gleichwertig – kürzestes Gegenbeispiel: „a a“"));
    // Each row shows the file, its outputs on the counterexample, the state reached, and a last
    // column that reads "nein" here.
    QCOMPARE(tabellenZeile(d->twLaeufe, 0), (QStringList{"xy.ea", "x y", "s", "nein"}));
    QCOMPARE(tabellenZeile(d->twLaeufe, 1), (QStringList{"xx.ea", "x x", "q", "nein"}));
    bild(QStringLiteral("vergleichen_gegenbeispiel"));

    // Played symbol by symbol: the start, then a, then a; both windows run along.
    const auto zustand = [](TChildForm* f) {
        const TBildZustand* z = f->gibEngine().gibAktuellenBildZustand();
        return z == nullptr ? QString() : ausWindows1252(z->gibZustand()->gibName());
    };
    // Three steps for "a a": the start, then one more symbol per click. The click after the last
    // step, below, starts again at step 0.
    const struct {
        QString schritt;
        QStringList a;
        QStringList b;
    } schritte[] = {
        {"Schritt 0 von 2: Start", {"xy.ea", "", "s", "nein"}, {"xx.ea", "", "q", "nein"}},
        {"Schritt 1 von 2: „a“ gelesen", {"xy.ea", "x", "t", "nein"}, {"xx.ea", "x", "q", "nein"}},
        {"Schritt 2 von 2: „a“ gelesen", {"xy.ea", "x y", "s", "nein"}, {"xx.ea", "x x", "q", "nein"}},
    };
    for (const auto& s : schritte) {
        d->bAbspielen->click();
        QCOMPARE(d->lbSchritt->text(), s.schritt);
        QCOMPARE(tabellenZeile(d->twLaeufe, 0), s.a);
        QCOMPARE(tabellenZeile(d->twLaeufe, 1), s.b);
        QCOMPARE(zustand(fenster), s.a.at(2));
        QCOMPARE(zustand(xx), s.b.at(2));
    }
    // The main window's output list shows the active window's outputs from the run.
    QCOMPARE(zeilen(haupt->lbEinAusgabenAusgaben), (QStringList{"x", "y"}));
    bild(QStringLiteral("vergleichen_abspielen"));
    d->bAbspielen->click();
    QCOMPARE(d->lbSchritt->text(), QStringLiteral("Schritt 0 von 2: Start"));

    // A file, opened in a window of its own on request.
    antworten->dann(dateiDialog(oeffnenFilter, QStringLiteral("ea"), pfad("xyxy.ea")));
    // The file is compared without opening a window. Equal automata show no run table, so there is
    // nothing to play.
    d->bDatei->click();
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(d->lbErgebnis->text(), QStringLiteral("gleichwertig"));
    QVERIFY(d->twLaeufe->isHidden());
    QVERIFY(!d->bAbspielen->isEnabled());
    bild(QStringLiteral("vergleichen_gleichwertig"));
    QVERIFY(d->bInFenster->isEnabled());
    // bInFenster opens the compared file as a third window and is then disabled.
    d->bInFenster->click();
    QCOMPARE(haupt->gibFenster().size(), 3);
    QCOMPARE(haupt->gibAktivesFenster()->gibDateiname(), qStringZuPfad(pfad("xyxy.ea")));
    QVERIFY(!d->bInFenster->isEnabled());
    d->bSchliessen->click();
}

void TAutomatenBefehleTest::vergleichenVerschiedenerArtWarnt() {
    schreibe(pfad("ungerade.ea"), ungerade);
    schreibeBeispiel(pfad("beispiel.ea"));
    QVERIFY(oeffne(pfad("ungerade.ea")) != nullptr);
    TVergleichenForm* d = haupt->automatenBefehle->vergleicheClick();
    QVERIFY(d != nullptr);
    // Only one window is open, so there is no other window to offer.
    QCOMPARE(d->lbFenster->count(), 0);
    antworten->dann(dateiDialog(oeffnenFilter, QStringLiteral("ea"), pfad("beispiel.ea")));
    // An EDEA against a DEA is refused with the queued warning, and the result stays empty.
    antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning,
                            QStringLiteral("Automaten verschiedener Art werden nicht verglichen: „ungerade.ea“ ist ein "
                                           "EDEA, „beispiel.ea“ ein DEA."),
                            QStringLiteral("OK")));
    d->bDatei->click();
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(d->lbErgebnis->text(), QString());
    QVERIFY(!d->bAbspielen->isEnabled());
    d->bSchliessen->click();
}

void TAutomatenBefehleTest::akzeptanzNachJedemSchritt() {
    schreibe(pfad("ungerade.ea"), ungerade);
    TChildForm* edea = oeffne(pfad("ungerade.ea"));
    QVERIFY(edea != nullptr);
    QLabel* zeile = haupt->automatenBefehle->lbAkzeptanz;
    haupt->bModusWechseln->click();
    QVERIFY(zeile->isVisible());
    // At the start the run stands on q0, which does not accept, so the empty word is not accepted.
    QCOMPARE(zeile->text(), QStringLiteral("nicht akzeptiert"));

    // a, a, then z (no entry: the error state).
    const QStringList erwartet{"akzeptiert", "akzeptiert", "nicht akzeptiert"};
    // Trace: a leads to q1 (accepting), a to q2 (accepting), and z has no entry, so it leads to
    // the error state F.
    QTest::keyClicks(haupt->eEingabeWort, QStringLiteral("a a z"));
    for (const QString& text : erwartet) {
        haupt->bSteuernNaechstesSymbol->click();
        QCOMPARE(zeile->text(), text);
        if (text == erwartet.first()) bild(QStringLiteral("lauf_akzeptiert"));
    }
    QCOMPARE(ausWindows1252(edea->gibEngine().gibAktuellenBildZustand()->gibZustand()->gibName()), QStringLiteral("F"));
    haupt->bSteuernZuruecksetzen->click();
    // Resetting returns to q0, so the line reverts to the start's verdict.
    QCOMPARE(zeile->text(), QStringLiteral("nicht akzeptiert"));
    haupt->bModusWechseln->click();

    // A DEA says nothing about acceptance.
    schreibeBeispiel(pfad("beispiel.ea"));
    QVERIFY(oeffne(pfad("beispiel.ea")) != nullptr);
    haupt->bModusWechseln->click();
    // For a DEA the acceptance line is hidden as long as every input so far has had an entry.
    QVERIFY(haupt->pBenutzen->isVisible());
    QVERIFY(!zeile->isVisible());
    // But it says when an input was not read: no entry, and no error state to go to.
    QTest::keyClicks(haupt->eEingabeWort, QStringLiteral("a c"));
    haupt->bSteuernNaechstesSymbol->click();
    QVERIFY(!zeile->isVisible());
    // c has no entry and there is no error state, so the line reappears to say so.
    haupt->bSteuernNaechstesSymbol->click();
    QVERIFY(zeile->isVisible());
    QCOMPARE(zeile->text(), QStringLiteral("Eingabe „c“ ohne Übergang"));
    haupt->bModusWechseln->click();
}

// A recognising automaton over single characters without an error state: an input without an
// entry leaves the runner where it is, so the verdict says that it was not read, and the
// history shows that input.
void TAutomatenBefehleTest::ohneUebergangImVerlaufUndUrteil() {
    schreibeBeispiel(pfad("beispiel.ea"), "EDEA");
    QVERIFY(oeffne(pfad("beispiel.ea")) != nullptr);
    haupt->bModusWechseln->click();
    QLabel* zeile = haupt->automatenBefehle->lbAkzeptanz;
    // Inputs are separated by spaces, so "111" is read as one input.
    QTest::keyClicks(haupt->eEingabeWort, QStringLiteral("a 111 b"));
    haupt->bSteuernNaechstesSymbol->click();
    QCOMPARE(zeile->text(), QStringLiteral("akzeptiert"));
    haupt->bSteuernNaechstesSymbol->click();
    // Trace: a leads to an accepting state; 111 has no entry, so the runner stays and the verdict
    // gains the suffix and the colour; b then leaves the accepting state. The suffix about 111
    // stays on the line.
    QCOMPARE(zeile->text(), QStringLiteral("akzeptiert – Eingabe „111“ ohne Übergang"));
    QCOMPARE(zeile->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    haupt->bSteuernNaechstesSymbol->click();
    QCOMPARE(zeile->text(), QStringLiteral("nicht akzeptiert – Eingabe „111“ ohne Übergang"));
    bild(QStringLiteral("lauf_ohne_uebergang"));
    QListWidget* verlauf = haupt->lbEinAusgabenEingaben;
    // The history lists every input, the unread one too. Only that one is coloured and has a
    // tooltip.
    QCOMPARE(zeilen(verlauf), (QStringList{"a", "111", "b"}));
    QCOMPARE(verlauf->item(1)->foreground().color(), QColor(192, 0, 0));
    QVERIFY(!verlauf->item(1)->toolTip().isEmpty());
    QVERIFY(verlauf->item(0)->toolTip().isEmpty());
    QVERIFY(verlauf->item(2)->toolTip().isEmpty());
    haupt->bSteuernZuruecksetzen->click();
    // Resetting also clears the suffix about the unread input.
    QCOMPARE(zeile->text(), QStringLiteral("nicht akzeptiert"));
    haupt->bModusWechseln->click();
}

QTEST_MAIN(TAutomatenBefehleTest)
#include "test_automatenbefehle.moc"
