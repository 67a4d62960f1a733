// Nondeterministic automata in the windows: the third kind in the type dialog, the empty word in
// the connection dialog, a run on a set of states, and "In DEA umwandeln" with the table of the
// subset construction beside the new window, also step by step.

#include "test_fensterHilfen.h"

#include "algorithms/mTeilmengenKonstruktion.h"
#include "algorithms/mVergleich.h"
#include "diagram/mAutomatenTabellen.h"
#include "ui/mTAutomatenBefehle.h"
#include "ui/mTRadioGruppe.h"
#include "ui/mTTeilmengenForm.h"
#include "ui/mTTypAuswahlForm.h"
#include "ui/mTZustandVerbindenForm.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>

#include <cmath>

class TTeilmengenFensterTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void neuerNeaUndDasLeereWortImVerbindungsdialog();
    void laufZeigtDieMengeDerZustaende();
    void umwandelnOeffnetEdeaUndTabelleWieDieKommandozeile();
    void schrittFuerSchrittHebtDieNeueTeilmengeHervor();
    void umwandelnWarntOhneNeaOderStart();

private:
    TChildForm* oeffne(const QString& datei);
    QString pfad(const QString& name) const { return verzeichnis->filePath(name); }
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

// Words a…ab (at least one a, then one b): p -ε-> q, q -a-> q, q -a-> r, r -b-> s; s accepts.
// The construction finds {p,q}, {q,r}, the empty set and {s}, in this order.
const QByteArray aDannB = "[Version]\r\nVersion=2.1\r\n[main]\r\nArt=NEA\r\nStartzustand=p\r\n[Zust\xE4nde]\r\n"
                          "0,p=60,120\r\n0,q=180,120\r\n0,r=300,120\r\n1,s=420,120\r\n"
                          "[0p\xBAq]\r\n=\r\n[0q\xBAq]\r\na=\r\n[0q\xBAr]\r\na=\r\n[0r\xBAs]\r\nb=\r\n";

QStringList tabellenZeile(const QTableWidget* tabelle, int zeile) {
    QStringList zellen;
    for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte)
        zellen << (tabelle->item(zeile, spalte) != nullptr ? tabelle->item(zeile, spalte)->text() : QString());
    return zellen;
}

// The names of the drawn states, sorted.
QStringList namen(const std::vector<TBildZustand*>& zustaende) {
    QStringList ergebnis;
    for (const TBildZustand* z : zustaende) ergebnis << ausWindows1252(z->gibZustand()->gibName());
    ergebnis.sort();
    return ergebnis;
}

// What zanto-cli prints for the arguments (UTF-8).
QByteArray kommandozeile(const QStringList& argumente) {
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    umgebung.remove(QStringLiteral("DISPLAY"));
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(ZANTO_CLI), argumente);
    if (!prozess.waitForFinished(120000) || prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0)
        return "zanto-cli: " + prozess.readAllStandardError();
    return prozess.readAllStandardOutput();
}

} // namespace

void TTeilmengenFensterTest::init() {
    verzeichnis = std::make_unique<QTemporaryDir>();
    QVERIFY(verzeichnis->isValid());
    schreibeKonfiguration(verzeichnis->path());
    antworten = std::make_unique<TDialogAntworten>();
    haupt = oeffneHauptfenster(verzeichnis->path());
    QVERIFY(haupt != nullptr);
}

void TTeilmengenFensterTest::cleanup() {
    for (TChildForm* k : haupt->gibFenster()) k->schliesseOhneFrage();
    haupt.reset();
    QVERIFY2(antworten->fehler.isEmpty(), qPrintable(antworten->fehler.join(QLatin1Char('\n'))));
    QVERIFY2(antworten->alleBeantwortet(), "ein erwarteter Dialog erschien nicht");
    antworten.reset();
    verzeichnis.reset();
}

TChildForm* TTeilmengenFensterTest::oeffne(const QString& datei) {
    antworten->dann(dateiDialog(oeffnenFilter, QStringLiteral("ea"), datei));
    haupt->mbDateiOeffnen->trigger();
    TChildForm* neu = haupt->gibAktivesFenster();
    if (!antworten->alleBeantwortet() || neu == nullptr || neu->gibDateiname() != qStringZuPfad(datei)) return nullptr;
    return neu;
}

// "Neu" offers the NEA as the third kind. In its connection dialog the button "ε" beside
// "Eingabe" (and ε typed by hand) gives the empty word, and a state may take an input twice;
// a deterministic window neither shows the button nor takes an input twice.
void TTeilmengenFensterTest::neuerNeaUndDasLeereWortImVerbindungsdialog() {
    antworten->dann(dialog<TTypAuswahlForm>([](TTypAuswahlForm* d) {
        QCOMPARE(d->rgTypAuswahl->gibAnzahl(), 3);
        QCOMPARE(d->rgTypAuswahl->gibKnopf(2)->text(), QStringLiteral("Nichtdeterministischer endlicher Automat (NEA)"));
        // Each caption is shown whole.
        for (int i = 0; i < 3; ++i) {
            QRadioButton* knopf = d->rgTypAuswahl->gibKnopf(i);
            QVERIFY(knopf->width() >= knopf->sizeHint().width());
            QVERIFY(d->rgTypAuswahl->rect().contains(knopf->geometry()));
        }
        d->rgTypAuswahl->setzeItemIndex(2);
        d->BitBtn1->click();
    }));
    haupt->mbDateiNeu->trigger();
    QVERIFY(antworten->alleBeantwortet());
    TChildForm* k = haupt->gibAktivesFenster();
    QVERIFY(k != nullptr);
    QCOMPARE(k->gibEngine().gibTyp(), TZantoEngine::typNEA);
    QVERIFY(k->windowTitle().startsWith(QStringLiteral("NEA - ")));
    TBildWidget* ansicht = k->imAusgabe;
    for (const QPoint ort : {QPoint(60, 80), QPoint(200, 80), QPoint(200, 220)}) QTest::mouseDClick(ansicht, Qt::LeftButton, Qt::NoModifier, ort);
    const auto verbinde = [&](QPoint von, QPoint nach, std::function<void(TZustandVerbindenForm*)> tippe) {
        antworten->dann(dialog<TZustandVerbindenForm>([tippe](TZustandVerbindenForm* d) {
            QVERIFY(d->bLeeresWort->isVisible());
            QCOMPARE(d->bLeeresWort->text(), QStringLiteral("ε"));
            // Beside "Eingabe:", above the field.
            QVERIFY(d->bLeeresWort->geometry().left() > d->Label1->geometry().right());
            QVERIFY(d->bLeeresWort->geometry().bottom() < d->eEingabe->geometry().bottom());
            tippe(d);
            d->BitBtn1->click();
        }));
        QTest::mousePress(ansicht, Qt::RightButton, Qt::NoModifier, von);
        QTest::mouseMove(ansicht, (von + nach) / 2);
        QTest::mouseMove(ansicht, nach);
        QTest::mouseRelease(ansicht, Qt::RightButton, Qt::NoModifier, nach);
        QVERIFY(antworten->alleBeantwortet());
    };
    // q0 -a-> q1 and q0 -a-> q2: the second is no duplicate in an NEA.
    verbinde(QPoint(60, 80), QPoint(200, 80), [](TZustandVerbindenForm* d) { d->eEingabe->setText(QStringLiteral("a")); });
    verbinde(QPoint(60, 80), QPoint(200, 220), [](TZustandVerbindenForm* d) { d->eEingabe->setText(QStringLiteral("a")); });
    // q1 -ε-> q2 by the button, q2 -ε-> q0 typed.
    verbinde(QPoint(200, 80), QPoint(200, 220), [](TZustandVerbindenForm* d) {
        d->eEingabe->setText(QStringLiteral("x"));
        d->bLeeresWort->click();
        QCOMPARE(d->eEingabe->text(), QStringLiteral("ε"));
    });
    verbinde(QPoint(200, 220), QPoint(60, 80), [](TZustandVerbindenForm* d) { d->eEingabe->setText(QStringLiteral("ε")); });
    const TAutomatenTabelle t = gibTabelle(k->gibEngine());
    QVERIFY(t.nea);
    QCOMPARE(t.eintraege.size(), std::size_t(4));
    std::vector<std::tuple<std::size_t, std::string, std::size_t>> eintraege;
    for (const TTabellenEintrag& e : t.eintraege) eintraege.emplace_back(e.von, e.eingabe, e.nach);
    std::sort(eintraege.begin(), eintraege.end());
    QCOMPARE(eintraege, (std::vector<std::tuple<std::size_t, std::string, std::size_t>>{
                            {0, "a", 1}, {0, "a", 2}, {1, "", 2}, {2, "", 0}}));
    bild(QStringLiteral("nea_gezeichnet"));

    // Editing the ε entry shows ε in the field again.
    TBildPfad* epsilon = nullptr;
    auto& liste = k->gibEngine().gibVerbindungenListe();
    for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor())
        if (liste.gibAktuelles()->gibVon()->gibZustand()->gibName() == "q1") epsilon = liste.gibAktuelles();
    QVERIFY(epsilon != nullptr);
    antworten->dann(dialog<TZustandVerbindenForm>([](TZustandVerbindenForm* d) {
        QCOMPARE(d->eEingabe->text(), QStringLiteral("ε"));
        d->BitBtn2->click();
    }));
    const TPunkt mitte = epsilon->gibGerade().textMitte;
    QTest::mouseDClick(ansicht, Qt::LeftButton, Qt::NoModifier, QPoint(mitte.x, mitte.y));
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(epsilon->gibVerbindungen().front().eingabe, std::string());

    // An EDEA hides the button.
    antworten->dann(dialog<TTypAuswahlForm>([](TTypAuswahlForm* d) {
        d->rgTypAuswahl->setzeItemIndex(1);
        d->BitBtn1->click();
    }));
    haupt->mbDateiNeu->trigger();
    TChildForm* edea = haupt->gibAktivesFenster();
    QVERIFY(edea != nullptr && edea != k);
    QCOMPARE(edea->gibEngine().gibTyp(), TZantoEngine::typEDEA);
    QTest::mouseDClick(edea->imAusgabe, Qt::LeftButton, Qt::NoModifier, QPoint(60, 80));
    antworten->dann(dialog<TZustandVerbindenForm>([](TZustandVerbindenForm* d) {
        QVERIFY(!d->bLeeresWort->isVisible());
        d->BitBtn2->click();
    }));
    QTest::mousePress(edea->imAusgabe, Qt::RightButton, Qt::NoModifier, QPoint(60, 80));
    QTest::mouseMove(edea->imAusgabe, QPoint(100, 100));
    QTest::mouseMove(edea->imAusgabe, QPoint(60, 80));
    QTest::mouseRelease(edea->imAusgabe, Qt::RightButton, Qt::NoModifier, QPoint(60, 80));
    QVERIFY(antworten->alleBeantwortet());
}

// Running an NEA highlights the set of current states; the verdict is on the set.
void TTeilmengenFensterTest::laufZeigtDieMengeDerZustaende() {
    schreibe(pfad("adannb.ea"), aDannB);
    TChildForm* k = oeffne(pfad("adannb.ea"));
    QVERIFY(k != nullptr);
    TZantoEngine& e = k->gibEngine();
    haupt->bModusWechseln->click();
    QCOMPARE(namen(e.gibAktiveBildZustaende()), (QStringList{"p", "q"}));
    QTest::keyClicks(haupt->eEingabeWort, QStringLiteral("a a b"));
    haupt->bSteuernNaechstesSymbol->click();
    haupt->bSteuernNaechstesSymbol->click();
    QCOMPARE(namen(e.gibAktiveBildZustaende()), (QStringList{"q", "r"}));
    int hervorgehoben = 0;
    Liste<TBildZustand>& zustaende = e.gibZustaende();
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor())
        hervorgehoben += zustaende.gibAktuelles()->istAktiv() ? 1 : 0;
    QCOMPARE(hervorgehoben, 2);
    QCOMPARE(haupt->automatenBefehle->lbAkzeptanz->text(), QStringLiteral("nicht akzeptiert"));
    bild(QStringLiteral("nea_lauf"));
    haupt->bSteuernNaechstesSymbol->click();
    QCOMPARE(namen(e.gibAktiveBildZustaende()), (QStringList{"s"}));
    QCOMPARE(haupt->automatenBefehle->lbAkzeptanz->text(), QStringLiteral("akzeptiert"));
    haupt->bModusWechseln->click();
}

// "In DEA umwandeln": a new EDEA window named after the NEA, its states named by their sets and
// laid out without overlaps inside the picture, the empty set as the error state; beside it the
// table in the order found, accepting rows bold, copied as text, CSV and LaTeX exactly as
// zanto-cli prints it; the LaTeX compiles.
void TTeilmengenFensterTest::umwandelnOeffnetEdeaUndTabelleWieDieKommandozeile() {
    schreibe(pfad("adannb.ea"), aDannB);
    TChildForm* nea = oeffne(pfad("adannb.ea"));
    QVERIFY(nea != nullptr);
    const std::string vorher = nea->gibEngine().gibDateiInhalt();
    QVERIFY(haupt->automatenBefehle->mbInDeaUmwandeln->isEnabled());
    QCOMPARE(haupt->automatenBefehle->mbInDeaUmwandeln->text(), QStringLiteral("In DEA &umwandeln"));
    QVERIFY(haupt->mgAutomaten->actions().contains(haupt->automatenBefehle->mbInDeaUmwandeln));
    TTeilmengenForm* tafel = haupt->automatenBefehle->umwandelnClick();
    QVERIFY(tafel != nullptr);
    QVERIFY(tafel->isVisible());
    QVERIFY(!tafel->isModal());

    TChildForm* dea = haupt->gibAktivesFenster();
    QVERIFY(dea != nullptr && dea != nea);
    QCOMPARE(dea->windowTitle(), QStringLiteral("EDEA - adannb (DEA)"));
    QCOMPARE(nea->gibEngine().gibDateiInhalt(), vorher);
    TZantoEngine& e = dea->gibEngine();
    QCOMPARE(e.gibTyp(), TZantoEngine::typEDEA);
    const TAutomatenTabelle t = gibTabelle(e);
    QCOMPARE(t.namen, (std::vector<std::string>{"{p,q}", "{q,r}", "{s}"}));
    QCOMPARE(t.akzeptiert, (std::vector<bool>{false, false, true}));
    QVERIFY(e.hatFehlerZustand());
    QCOMPARE(ausWindows1252(e.gibStartZustand()->gibZustand()->gibName()), QStringLiteral("{p,q}"));
    QVERIFY(vergleiche(gibTabelle(nea->gibEngine()), t).gleichwertig);
    // Readable: every state inside the picture, none on another, the error state included.
    std::vector<const TBildZustand*> alle;
    Liste<TBildZustand>& zustaende = e.gibZustaende();
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) alle.push_back(zustaende.gibAktuelles());
    QCOMPARE(alle.size(), std::size_t(4));
    for (const TBildZustand* z : alle) {
        const int r = z->gibRadius();
        QVERIFY(z->gibX() - r >= 0 && z->gibX() + r <= dea->gibBild().gibBreite());
        QVERIFY(z->gibY() - r >= 0 && z->gibY() + r <= dea->gibBild().gibHoehe());
        for (const TBildZustand* anderer : alle)
            if (anderer != z)
                QVERIFY2(std::hypot(z->gibX() - anderer->gibX(), z->gibY() - anderer->gibY()) >= 2.5 * r,
                         qPrintable(ausWindows1252(z->gibZustand()->gibName())));
    }

    // The table: the order found, the empty set as ∅, the accepting row bold.
    QTableWidget* tabelle = tafel->twTabelle;
    QCOMPARE(tabelle->rowCount(), 4);
    QCOMPARE(tabellenZeile(tabelle, 0), (QStringList{"{p,q}", "{q,r}", "∅", "nein"}));
    QCOMPARE(tabellenZeile(tabelle, 1), (QStringList{"{q,r}", "{q,r}", "{s}", "nein"}));
    QCOMPARE(tabellenZeile(tabelle, 2), (QStringList{"∅", "∅", "∅", "nein"}));
    QCOMPARE(tabellenZeile(tabelle, 3), (QStringList{"{s}", "∅", "∅", "ja"}));
    QCOMPARE(tabelle->horizontalHeaderItem(1)->text(), QStringLiteral("a"));
    for (int zeile = 0; zeile < 4; ++zeile) QCOMPARE(tabelle->item(zeile, 0)->font().bold(), zeile == 3);
    bild(QStringLiteral("nea_umgewandelt"));

    // Copied: what zanto-cli determinize --tabelle prints, in each form.
    const struct {
        QPushButton* knopf;
        QStringList format;
    } formen[] = {{tafel->bAlsText, {}},
                  {tafel->bAlsCsv, {QStringLiteral("--format"), QStringLiteral("csv")}},
                  {tafel->bAlsLatex, {QStringLiteral("--format"), QStringLiteral("latex")}}};
    QString latex;
    for (const auto& form : formen) {
        QGuiApplication::clipboard()->clear();
        form.knopf->click();
        const QString kopiert = QGuiApplication::clipboard()->text();
        const QByteArray cli = kommandozeile(QStringList{QStringLiteral("determinize"), pfad("adannb.ea"),
                                                         QStringLiteral("--tabelle")} +
                                             form.format);
        QCOMPARE(kopiert, QString::fromUtf8(cli));
        QVERIFY(kopiert.contains(QStringLiteral("akzeptierend")));
        if (form.knopf == tafel->bAlsLatex) latex = kopiert;
    }
    QVERIFY(latex.contains(QStringLiteral("\\begin{tabular}")));

    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty()) QSKIP("pdflatex is not installed");
    QTemporaryDir ordner;
    QFile datei(QDir(ordner.path()).filePath(QStringLiteral("tabelle.tex")));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("\\documentclass{article}\n\\usepackage[utf8]{inputenc}\n\\usepackage[T1]{fontenc}\n"
                "\\begin{document}\n" +
                latex.toUtf8() + "\\end{document}\n");
    datei.close();
    QProcess prozess;
    prozess.setWorkingDirectory(ordner.path());
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", "tabelle.tex"});
    QVERIFY(prozess.waitForFinished(120000));
    const QByteArray ausgabe = prozess.readAll();
    QVERIFY2(prozess.exitCode() == 0, ausgabe.constData());
    QVERIFY(QFile::exists(QDir(ordner.path()).filePath(QStringLiteral("tabelle.pdf"))));
    QVERIFY2(!ausgabe.contains("Missing character"), ausgabe.constData());
}

// "Schritt für Schritt": a row per click, the new subset highlighted in the NEA's window and its
// state in the EDEA's (the empty set: the error state); copying takes the rows shown; "Ganze
// Tabelle" shows all and highlights nothing; closing the table takes the highlight off.
void TTeilmengenFensterTest::schrittFuerSchrittHebtDieNeueTeilmengeHervor() {
    schreibe(pfad("adannb.ea"), aDannB);
    TChildForm* nea = oeffne(pfad("adannb.ea"));
    QVERIFY(nea != nullptr);
    QPointer<TTeilmengenForm> tafel = haupt->automatenBefehle->umwandelnClick();
    QVERIFY(tafel != nullptr);
    TChildForm* dea = haupt->gibAktivesFenster();
    TZantoEngine& n = nea->gibEngine();
    TZantoEngine& d = dea->gibEngine();
    QVERIFY(n.gibHervorhebung().empty());
    QVERIFY(d.gibHervorhebung().empty());

    const struct {
        QStringList zeile;
        QStringList neaMenge;
        QString deaZustand;
    } schritte[] = {{{"{p,q}", "{q,r}", "∅", "nein"}, {"p", "q"}, "{p,q}"},
                    {{"{q,r}", "{q,r}", "{s}", "nein"}, {"q", "r"}, "{q,r}"},
                    {{"∅", "∅", "∅", "nein"}, {}, "F"},
                    {{"{s}", "∅", "∅", "ja"}, {"s"}, "{s}"}};
    int zeilen = 0;
    for (const auto& schritt : schritte) {
        tafel->bSchrittFuerSchritt->click();
        ++zeilen;
        QCOMPARE(tafel->twTabelle->rowCount(), zeilen);
        QCOMPARE(tabellenZeile(tafel->twTabelle, zeilen - 1), schritt.zeile);
        QCOMPARE(tafel->lbSchritt->text(), QStringLiteral("Zeile %1 von 4").arg(zeilen));
        QCOMPARE(namen(n.gibHervorhebung()), schritt.neaMenge);
        QCOMPARE(namen(d.gibHervorhebung()), QStringList{schritt.deaZustand});
        // Highlighted on the picture, the other states not.
        for (TZantoEngine* e : {&n, &d}) {
            Liste<TBildZustand>& zustaende = e->gibZustaende();
            for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
                TBildZustand* z = zustaende.gibAktuelles();
                const bool soll = std::find(e->gibHervorhebung().begin(), e->gibHervorhebung().end(), z) !=
                                  e->gibHervorhebung().end();
                QCOMPARE(z->istAktiv(), soll);
            }
        }
        if (zeilen == 2) {
            bild(QStringLiteral("nea_schritt_fuer_schritt"));
            // Copying takes the rows shown.
            tafel->bAlsText->click();
            const QString text = QGuiApplication::clipboard()->text();
            QVERIFY(text.contains(QStringLiteral("{q,r}")));
            QCOMPARE(text.count(QLatin1Char('\n')), 2 + 2);
        }
    }
    // After the last row, the first alone again.
    tafel->bSchrittFuerSchritt->click();
    QCOMPARE(tafel->twTabelle->rowCount(), 1);
    QCOMPARE(namen(n.gibHervorhebung()), (QStringList{"p", "q"}));

    // Choosing a row highlights its subset.
    tafel->bGanzeTabelle->click();
    QCOMPARE(tafel->twTabelle->rowCount(), 4);
    QVERIFY(n.gibHervorhebung().empty());
    QVERIFY(d.gibHervorhebung().empty());
    tafel->twTabelle->setCurrentCell(3, 0);
    QCOMPARE(namen(n.gibHervorhebung()), QStringList{"s"});
    QCOMPARE(namen(d.gibHervorhebung()), QStringList{"{s}"});

    // A run takes the highlight off and keeps it off.
    tafel->twTabelle->setCurrentCell(1, 0);
    QCOMPARE(namen(n.gibHervorhebung()), (QStringList{"q", "r"}));
    QVERIFY(n.starteSimulation());
    QVERIFY(n.gibHervorhebung().empty());
    tafel->twTabelle->setCurrentCell(3, 0);
    QVERIFY(n.gibHervorhebung().empty());
    n.beendeSimulation();

    tafel->bSchliessen->click();
    QTRY_VERIFY(tafel.isNull());
    QVERIFY(d.gibHervorhebung().empty());
    Liste<TBildZustand>& zustaende = d.gibZustaende();
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) QVERIFY(!zustaende.gibAktuelles()->istAktiv());
}

void TTeilmengenFensterTest::umwandelnWarntOhneNeaOderStart() {
    schreibeBeispiel(pfad("edea.ea"), "EDEA");
    QVERIFY(oeffne(pfad("edea.ea")) != nullptr);
    antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning,
                            QStringLiteral("Der Automat ist schon deterministisch."), QStringLiteral("OK")));
    QVERIFY(haupt->automatenBefehle->umwandelnClick() == nullptr);
    QVERIFY(antworten->alleBeantwortet());

    schreibe(pfad("ohne.ea"), "[Version]\r\nVersion=2.1\r\n[main]\r\nArt=NEA\r\n[Zust\xE4nde]\r\n0,p=60,80\r\n");
    QVERIFY(oeffne(pfad("ohne.ea")) != nullptr);
    antworten->dann(meldung(QStringLiteral("Warnung"), QMessageBox::Warning,
                            QStringLiteral("Sie müssen zuerst den Startzustand festlegen."), QStringLiteral("OK")));
    haupt->automatenBefehle->mbInDeaUmwandeln->trigger();
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(haupt->gibFenster().size(), 2);
    QVERIFY(haupt->findChild<TTeilmengenForm*>() == nullptr);
}

QTEST_MAIN(TTeilmengenFensterTest)
#include "test_teilmengenfenster.moc"
