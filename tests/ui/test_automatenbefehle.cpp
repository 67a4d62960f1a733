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
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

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

private:
    TChildForm* oeffne(const QString& datei);
    QString pfad(const QString& name) const { return verzeichnis->filePath(name); }
    static void schreibe(const QString& datei, const QByteArray& daten) {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(daten);
    }
    // With ZANTO_BILDER set (a folder), the screen as it is now goes there as `name`.png: to look
    // at the dialogs on a real display.
    static void bild(const QString& name) {
        const QString ordner = qEnvironmentVariable("ZANTO_BILDER");
        if (ordner.isEmpty()) return;
        QTest::qWait(200);
        QGuiApplication::primaryScreen()->grabWindow(0).save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    std::unique_ptr<QTemporaryDir> verzeichnis;
    std::unique_ptr<TDialogAntworten> antworten;
    std::unique_ptr<TMainForm> haupt;
};

namespace {

QByteArray eaDatei(const QByteArray& typ, const QByteArray& start, bool fehlerzustand, const QByteArray& zustaende,
                   const QByteArray& verbindungen) {
    return "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=" + typ + "\r\nStartzustand=" + start + "\r\n" +
           (fehlerzustand ? "Fehlerzustand=true\r\n" : "") + "[Zust\xE4nde]\r\n" + zustaende + verbindungen;
}

// EDEA over a accepting every word but the empty one: q1 and q2 behave alike, q3 cannot be
// reached.
const QByteArray ungerade = eaDatei("EDEA", "q0", true, "0,q0=60,80\r\n1,q1=200,80\r\n1,q2=200,200\r\n0,q3=60,200\r\n",
                                    "[0q0\xBAq1]\r\na=\r\n[0q1\xBAq2]\r\na=\r\n[0q2\xBAq1]\r\na=\r\n");

QStringList tabellenZeile(const QTableWidget* tabelle, int zeile) {
    QStringList zellen;
    for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte)
        zellen << (tabelle->item(zeile, spalte) != nullptr ? tabelle->item(zeile, spalte)->text() : QString());
    return zellen;
}

// Answers the modal dialogs that open over the dialog `unten` while it is being driven, one
// action each, in order; one without an action is cancelled and noted in `fehler`.
class TAntwortenUeber {
public:
    explicit TAntwortenUeber(QWidget* unten) : unten(unten) {
        uhr.setInterval(0);
        QObject::connect(&uhr, &QTimer::timeout, [this] { schaue(); });
        uhr.start();
    }
    void dann(TDialogAntworten::Aktion aktion) { aktionen.push_back(std::move(aktion)); }
    bool alleBeantwortet() const { return aktionen.empty(); }
    QStringList fehler;

private:
    void schaue() {
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (dialog.isNull() || dialog == unten || !dialog->isVisible()) return;
        if (aktionen.empty()) {
            fehler << QStringLiteral("unerwarteter Dialog: ") + dialog->windowTitle();
            if (auto* d = qobject_cast<QDialog*>(dialog.data())) d->reject();
            return;
        }
        TDialogAntworten::Aktion aktion = std::move(aktionen.front());
        aktionen.pop_front();
        aktion(dialog);
    }

    QWidget* unten;
    std::deque<TDialogAntworten::Aktion> aktionen;
    QTimer uhr;
};

} // namespace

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
    QVERIFY2(antworten->fehler.isEmpty(), qPrintable(antworten->fehler.join(QLatin1Char('\n'))));
    QVERIFY2(antworten->alleBeantwortet(), "ein erwarteter Dialog erschien nicht");
    antworten.reset();
    verzeichnis.reset();
}

TChildForm* TAutomatenBefehleTest::oeffne(const QString& datei) {
    antworten->dann(dateiDialog(automatenFilter, QStringLiteral("ea"), datei));
    haupt->mbDateiOeffnen->trigger();
    TChildForm* neu = haupt->gibAktivesFenster();
    if (!antworten->alleBeantwortet() || neu == nullptr || neu->gibDateiname() != qStringZuPfad(datei)) return nullptr;
    return neu;
}

void TAutomatenBefehleTest::pruefenZeigtBefundeUndMarkiertDenZustand() {
    schreibe(pfad("ungerade.ea"), ungerade);
    TChildForm* fenster = oeffne(pfad("ungerade.ea"));
    QVERIFY(fenster != nullptr);
    QVERIFY(haupt->automatenBefehle->mbAutomatenPruefen->isEnabled());
    QStringList befunde;
    QString markiert;
    bool gruppeSichtbar = false;
    antworten->dann(dialog<TBefundeForm>([&](TBefundeForm* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Automat prüfen - ungerade"));
        befunde = zeilen(d->lbBefunde);
        bild(QStringLiteral("automat_pruefen"));
        // The finding about q3 marks q3, as a click on it would.
        d->lbBefunde->setCurrentRow(0);
        markiert = ausWindows1252(fenster->gibEngine().gibMarkiertenNamen());
        gruppeSichtbar = haupt->gbMarkierten->isVisible();
        bild(QStringLiteral("automat_pruefen_markiert"));
        d->bSchliessen->click();
    }));
    haupt->automatenBefehle->mbAutomatenPruefen->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(befunde, (QStringList{
                          QStringLiteral("Der Zustand „q3“ ist vom Startzustand aus nicht erreichbar."),
                          QStringLiteral("Der Zustand „q3“ hat keinen Eintrag für die Eingabe „a“: sie führt in den "
                                         "Fehlerzustand „F“."),
                          QStringLiteral("Vom Zustand „q3“ aus ist kein akzeptierender Zustand erreichbar."),
                      }));
    QCOMPARE(markiert, QStringLiteral("q3"));
    QVERIFY(gruppeSichtbar);
    QVERIFY(fenster->gibEngine().gibMarkiertenZustand()->istMarkiert());
}

void TAutomatenBefehleTest::pruefenOhneBefunde() {
    schreibeBeispiel(pfad("beispiel.ea"));
    // q0 -a/x-> q1 -b/y-> q0 over a and b without an error state: q0 lacks b, q1 lacks a.
    QVERIFY(oeffne(pfad("beispiel.ea")) != nullptr);
    int anzahl = -1;
    antworten->dann(dialog<TBefundeForm>([&](TBefundeForm* d) {
        anzahl = d->lbBefunde->count();
        QVERIFY(d->lbBefunde->item(0)->text().endsWith(QStringLiteral("der Automat bleibt in „q0“.")));
        d->bSchliessen->click();
    }));
    haupt->automatenBefehle->mbAutomatenPruefen->trigger();
    QCOMPARE(anzahl, 2);

    schreibe(pfad("sauber.ea"), eaDatei("DEA", "q0", false, "0,q0=60,80\r\n", "[0q0\xBAq0]\r\na=x\r\n"));
    QVERIFY(oeffne(pfad("sauber.ea")) != nullptr);
    QString zusammenfassung;
    antworten->dann(dialog<TBefundeForm>([&](TBefundeForm* d) {
        anzahl = d->lbBefunde->count();
        zusammenfassung = d->lbZusammenfassung->text();
        d->bSchliessen->click();
    }));
    haupt->automatenBefehle->mbAutomatenPruefen->trigger();
    QCOMPARE(anzahl, 0);
    QVERIFY(zusammenfassung.startsWith(QStringLiteral("Keine Befunde")));
}

void TAutomatenBefehleTest::minimierenOeffnetNeuesFensterUndLaesstDasOriginal() {
    schreibe(pfad("ungerade.ea"), ungerade);
    TChildForm* original = oeffne(pfad("ungerade.ea"));
    QVERIFY(original != nullptr);
    const QString vorher = beschreibeDokument(original->gibEngine());

    haupt->automatenBefehle->mbAutomatenMinimieren->trigger();
    TChildForm* minimal = haupt->gibAktivesFenster();
    QVERIFY(minimal != nullptr && minimal != original);
    QCOMPARE(haupt->gibFenster().size(), 2);
    QCOMPARE(minimal->windowTitle(), QStringLiteral("EDEA - ungerade (minimal)"));
    bild(QStringLiteral("minimieren"));

    // The original is untouched.
    QCOMPARE(beschreibeDokument(original->gibEngine()), vorher);

    // Two states named after a member of each class, on a circle inside the picture.
    TZantoEngine& e = minimal->gibEngine();
    const TAutomatenTabelle t = gibTabelle(e);
    QCOMPARE(t.namen, (std::vector<std::string>{"q0", "q1"}));
    QVERIFY(e.hatFehlerZustand());
    QCOMPARE(ausWindows1252(e.gibStartZustand()->gibZustand()->gibName()), QStringLiteral("q0"));
    const int r = e.gibRadius();
    Liste<TBildZustand>& zustaende = e.gibZustaende();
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
    schreibe(pfad("ohne.ea"), "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\n[Zust\xE4nde]\r\n0,q0=60,80\r\n");
    QVERIFY(oeffne(pfad("ohne.ea")) != nullptr);
    antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning,
                            QStringLiteral("Sie müssen zuerst den Startzustand festlegen."), QStringLiteral("OK")));
    haupt->automatenBefehle->mbAutomatenMinimieren->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(haupt->gibFenster().size(), 1);
}

void TAutomatenBefehleTest::vergleichenMitFensterUndDatei() {
    // x then y against x y x y ...: the same; x x against it: differs on "a a".
    schreibe(pfad("xy.ea"), eaDatei("DEA", "s", false, "0,s=60,80\r\n0,t=200,80\r\n",
                                    "[0s\xBAt]\r\na=x\r\n[0t\xBAs]\r\na=y\r\n"));
    schreibe(pfad("xyxy.ea"), eaDatei("DEA", "p0", false, "0,p0=60,80\r\n0,p1=200,80\r\n0,p2=60,200\r\n0,p3=200,200\r\n",
                                      "[0p0\xBAp1]\r\na=x\r\n[0p1\xBAp2]\r\na=y\r\n[0p2\xBAp3]\r\na=x\r\n[0p3\xBAp0]\r\na=y\r\n"));
    schreibe(pfad("xx.ea"), eaDatei("DEA", "q", false, "0,q=60,80\r\n", "[0q\xBAq]\r\na=x\r\n"));
    QVERIFY(oeffne(pfad("xx.ea")) != nullptr);
    TChildForm* fenster = oeffne(pfad("xy.ea"));
    QVERIFY(fenster != nullptr);

    QStringList angeboten;
    QString mitFenster;
    QStringList zeileA;
    QStringList zeileB;
    QString mitDatei;
    bool tabelleVersteckt = false;
    antworten->dann(dialog<TVergleichenForm>([&](TVergleichenForm* d) {
        angeboten = zeilen(d->lbFenster);
        QVERIFY(!d->bVergleichen->isEnabled());
        d->lbFenster->setCurrentRow(0);
        d->bVergleichen->click();
        mitFenster = d->lbErgebnis->text();
        zeileA = tabellenZeile(d->twLaeufe, 0);
        zeileB = tabellenZeile(d->twLaeufe, 1);
        bild(QStringLiteral("vergleichen_gegenbeispiel"));
        // A file; the dialogs over this one need answers of their own.
        TAntwortenUeber innen(d);
        innen.dann(dateiDialog(automatenFilter, QStringLiteral("ea"), pfad("xyxy.ea")));
        d->bDatei->click();
        QVERIFY(innen.alleBeantwortet());
        QVERIFY2(innen.fehler.isEmpty(), qPrintable(innen.fehler.join(QLatin1Char('\n'))));
        mitDatei = d->lbErgebnis->text();
        tabelleVersteckt = d->twLaeufe->isHidden();
        bild(QStringLiteral("vergleichen_gleichwertig"));
        d->bSchliessen->click();
    }));
    haupt->automatenBefehle->mbAutomatenVergleichen->trigger();
    QVERIFY(antworten->alleBeantwortet());

    QCOMPARE(angeboten, QStringList{QStringLiteral("DEA - xx.ea")});
    QCOMPARE(mitFenster, QStringLiteral("nicht gleichwertig – kürzestes Gegenbeispiel: „a a“"));
    QCOMPARE(zeileA, (QStringList{"xy.ea", "x y", "s", "nein"}));
    QCOMPARE(zeileB, (QStringList{"xx.ea", "x x", "q", "nein"}));
    QCOMPARE(mitDatei, QStringLiteral("gleichwertig"));
    QVERIFY(tabelleVersteckt);
}

void TAutomatenBefehleTest::vergleichenVerschiedenerArtWarnt() {
    schreibe(pfad("ungerade.ea"), ungerade);
    schreibeBeispiel(pfad("beispiel.ea"));
    QVERIFY(oeffne(pfad("ungerade.ea")) != nullptr);
    QString ergebnis = QStringLiteral("unberührt");
    antworten->dann(dialog<TVergleichenForm>([&](TVergleichenForm* d) {
        QCOMPARE(d->lbFenster->count(), 0);
        TAntwortenUeber innen(d);
        innen.dann(dateiDialog(automatenFilter, QStringLiteral("ea"), pfad("beispiel.ea")));
        innen.dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning,
                           QStringLiteral("Automaten verschiedener Art werden nicht verglichen: „ungerade.ea“ ist ein "
                                          "EDEA, „beispiel.ea“ ein DEA."),
                           QStringLiteral("OK")));
        d->bDatei->click();
        QVERIFY(innen.alleBeantwortet());
        QVERIFY2(innen.fehler.isEmpty(), qPrintable(innen.fehler.join(QLatin1Char('\n'))));
        ergebnis = d->lbErgebnis->text();
        d->bSchliessen->click();
    }));
    haupt->automatenBefehle->mbAutomatenVergleichen->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(ergebnis, QString());
}

void TAutomatenBefehleTest::akzeptanzNachJedemSchritt() {
    schreibe(pfad("ungerade.ea"), ungerade);
    TChildForm* edea = oeffne(pfad("ungerade.ea"));
    QVERIFY(edea != nullptr);
    QLabel* zeile = haupt->automatenBefehle->lbAkzeptanz;
    haupt->bModusWechseln->click();
    QVERIFY(zeile->isVisible());
    QCOMPARE(zeile->text(), QStringLiteral("nicht akzeptiert"));

    // a, a, then z (no entry: the error state).
    const QStringList erwartet{"akzeptiert", "akzeptiert", "nicht akzeptiert"};
    QTest::keyClicks(haupt->eEingabeWort, QStringLiteral("a a z"));
    for (const QString& text : erwartet) {
        haupt->bSteuernNaechstesSymbol->click();
        QCOMPARE(zeile->text(), text);
        if (text == erwartet.first()) bild(QStringLiteral("lauf_akzeptiert"));
    }
    QCOMPARE(ausWindows1252(edea->gibEngine().gibAktuellenBildZustand()->gibZustand()->gibName()), QStringLiteral("F"));
    haupt->bSteuernZuruecksetzen->click();
    QCOMPARE(zeile->text(), QStringLiteral("nicht akzeptiert"));
    haupt->bModusWechseln->click();

    // A DEA says nothing about acceptance.
    schreibeBeispiel(pfad("beispiel.ea"));
    QVERIFY(oeffne(pfad("beispiel.ea")) != nullptr);
    haupt->bModusWechseln->click();
    QVERIFY(haupt->pBenutzen->isVisible());
    QVERIFY(!zeile->isVisible());
}

QTEST_MAIN(TAutomatenBefehleTest)
#include "test_automatenbefehle.moc"
