/*
 * Compares the automaton of one window with a second one taken from another open window, from a
 * file read through TDateiAutomat, or from a regular expression. Each source turns its automaton
 * into a TAutomatenTabelle and hands it to vergleicheMit. That method clears the previous answer,
 * checks that both sides have a start state and the same edea flag, stores the second table and
 * its name in tabelleB and nameB, and keeps any counterexample. zeigeLaeufe and spieleNaechstes
 * then run prefixes of that counterexample through both tables. fensterB and dateiB remember where
 * the second automaton came from, for playback and for opening it in a window.
 */
#include "ui/mTVergleichenForm.h"

#include "algorithms/mTLaufAutomat.h"
#include "algorithms/mTeilmengenKonstruktion.h"
#include "algorithms/mVergleich.h"
#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTZantoEngine.h"
#include "files/mTDateiAutomat.h"
#include "languages/mESprachFehler.h"
#include "languages/mSprachAutomaten.h"
#include "platform/mTMeldungen.h"
#include "platform/mTextHilfen.h"
#include "ui/mTBildWidget.h"
#include "ui/mTChildForm.h"
#include "ui/mTMainForm.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The name under which a window shows its file, used in the instructions, the results and the runs
// table.
QString fensterName(const TChildForm* fenster) {
    return pfadZuQString(TChildForm::gibAngezeigtenNamen(fenster->gibDateiname()));
}

// Joins the symbols with single spaces inside German quotes, each converted with ausWindows1252;
// for example {a, b} gives „a b“. An empty counterexample is written out in words instead, so that
// it is still readable.
QString wortText(const std::vector<std::string>& symbole) {
    if (symbole.empty())
        return QStringLiteral("das leere Wort");
    std::string wort;
    for (std::size_t i = 0; i < symbole.size(); ++i)
        wort += (i > 0 ? " " : "") + symbole[i];
    return QStringLiteral("„") + ausWindows1252(wort) + QStringLiteral("“");
}

// The outputs of a run, each converted with ausWindows1252 and separated by single spaces; a run
// with no outputs gives an empty string.
QString ausgabenText(const std::vector<std::string>& ausgaben) {
    QStringList texte;
    for (const std::string& ausgabe : ausgaben)
        texte << ausWindows1252(ausgabe);
    return texte.join(QLatin1Char(' '));
}

} // namespace

TVergleichenForm::TVergleichenForm(TChildForm* fenster, const QList<TChildForm*>& andereFenster,
                                   TMeldungen* meldungen, TMainForm* eltern)
    : QDialog(eltern), hauptfenster(eltern), fenster(fenster), meldungen(meldungen) {
    setObjectName(QStringLiteral("VergleichenForm"));
    setWindowTitle(QStringLiteral("Vergleichen mit..."));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(520, 400);
    // It belongs to its window and goes with it.
    connect(fenster, &QObject::destroyed, this, &QWidget::close);

    lbAnleitung = new QLabel(QStringLiteral("„%1“ vergleichen mit einem anderen geöffneten Automaten oder einer "
                                            "Datei:")
                                 .arg(fensterName(fenster)),
                             this);
    lbAnleitung->setObjectName(QStringLiteral("lbAnleitung"));
    lbAnleitung->setWordWrap(true);

    lbFenster = new QListWidget(this);
    lbFenster->setObjectName(QStringLiteral("lbFenster"));
    lbFenster->setAccessibleName(QString::fromUtf8("Geöffnete Automaten"));
    // andere holds each window as a QPointer at the same position as its list row, so one row
    // number indexes both, and a window closed later turns up as null.
    for (TChildForm* anderes : andereFenster) {
        andere.append(anderes);
        lbFenster->addItem(anderes->windowTitle());
    }

    bVergleichen = new QPushButton(QStringLiteral("Vergleichen"), this);
    bVergleichen->setObjectName(QStringLiteral("bVergleichen"));
    // The button stays off until a row is current, which the currentRowChanged connection below
    // takes care of.
    bVergleichen->setEnabled(false);
    bDatei = new QPushButton(QStringLiteral("Datei öffnen..."), this);
    bDatei->setObjectName(QStringLiteral("bDatei"));
    // currentRow is -1 when no row is current, and that turns the button off again.
    connect(lbFenster, &QListWidget::currentRowChanged, this,
            [this](int zeile) { bVergleichen->setEnabled(zeile >= 0); });
    // A double click, the compare button, the file button and the expression button each run their
    // action through fuehreSicherAus with the dialog's meldungen.
    connect(lbFenster, &QListWidget::itemDoubleClicked, this,
            [this] { fuehreSicherAus(this->meldungen, [this] { vergleicheMitFenster(); }); });
    connect(bVergleichen, &QPushButton::clicked, this,
            [this] { fuehreSicherAus(this->meldungen, [this] { vergleicheMitFenster(); }); });
    connect(bDatei, &QPushButton::clicked, this,
            [this] { fuehreSicherAus(this->meldungen, [this] { vergleicheMitDatei(); }); });

    auto* lbAusdruck = new QLabel(QStringLiteral("Aus&druck:"), this);
    eAusdruck = new QLineEdit(this);
    eAusdruck->setObjectName(QStringLiteral("eAusdruck"));
    eAusdruck->setAccessibleName(QStringLiteral("Regulärer Ausdruck"));
    eAusdruck->setToolTip(QStringLiteral("Ein regulärer Ausdruck, z. B. (a|b)*abb"));
    lbAusdruck->setBuddy(eAusdruck);
    bAusdruck = new QPushButton(QStringLiteral("Mit Ausdruck vergleichen"), this);
    bAusdruck->setObjectName(QStringLiteral("bAusdruck"));
    connect(bAusdruck, &QPushButton::clicked, this,
            [this] { fuehreSicherAus(this->meldungen, [this] { vergleicheMitAusdruck(); }); });
    // Pressing Enter in the expression field clicks the expression button.
    connect(eAusdruck, &QLineEdit::returnPressed, bAusdruck, &QPushButton::click);

    lbErgebnis = new QLabel(this);
    lbErgebnis->setObjectName(QStringLiteral("lbErgebnis"));
    lbErgebnis->setWordWrap(true);
    QFont fett = lbErgebnis->font();
    fett.setBold(true);
    lbErgebnis->setFont(fett);

    // vergleicheMit and the playback fill two rows, one per automaton. The table stays hidden
    // until a counterexample exists.
    twLaeufe = new QTableWidget(0, 4, this);
    twLaeufe->setObjectName(QStringLiteral("twLaeufe"));
    twLaeufe->setHorizontalHeaderLabels(
        {QStringLiteral("Automat"), QStringLiteral("Ausgaben"), QStringLiteral("Endzustand"), QStringLiteral("akzeptiert")});
    twLaeufe->verticalHeader()->hide();
    twLaeufe->horizontalHeader()->setStretchLastSection(true);
    twLaeufe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    twLaeufe->setAccessibleName(QStringLiteral("Läufe des Gegenbeispiels"));
    twLaeufe->hide();

    lbSchritt = new QLabel(this);
    lbSchritt->setObjectName(QStringLiteral("lbSchritt"));
    bAbspielen = new QPushButton(QStringLiteral("Gegenbeispiel &abspielen"), this);
    bAbspielen->setObjectName(QStringLiteral("bAbspielen"));
    // Enabled only by vergleicheMit once it has stored a counterexample.
    bAbspielen->setEnabled(false);
    connect(bAbspielen, &QPushButton::clicked, this,
            [this] { fuehreSicherAus(this->meldungen, [this] { spieleNaechstes(); }); });
    bInFenster = new QPushButton(QStringLiteral("In eigenem &Fenster öffnen"), this);
    bInFenster->setObjectName(QStringLiteral("bInFenster"));
    // Enabled only after a file comparison, since only dateiB can be opened in a window.
    bInFenster->setEnabled(false);
    connect(bInFenster, &QPushButton::clicked, this,
            [this] { fuehreSicherAus(this->meldungen, [this] { oeffneInFenster(); }); });

    bSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    bSchliessen->setObjectName(QStringLiteral("bSchliessen"));
    connect(bSchliessen, &QPushButton::clicked, this, &QDialog::close);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(bVergleichen);
    knoepfe->addWidget(bDatei);
    knoepfe->addStretch(1);
    auto* ausdruck = new QHBoxLayout;
    ausdruck->addWidget(lbAusdruck);
    ausdruck->addWidget(eAusdruck, 1);
    ausdruck->addWidget(bAusdruck);
    auto* abspielen = new QHBoxLayout;
    abspielen->addWidget(bAbspielen);
    abspielen->addWidget(lbSchritt, 1);
    abspielen->addWidget(bInFenster);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(bSchliessen);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(lbAnleitung);
    aufbau->addWidget(lbFenster, 1);
    aufbau->addLayout(knoepfe);
    aufbau->addLayout(ausdruck);
    aufbau->addWidget(lbErgebnis);
    aufbau->addWidget(twLaeufe, 1);
    aufbau->addLayout(abspielen);
    aufbau->addLayout(unten);
}

// The dialog is built on the first call, as a child of this form, and the same object is returned
// on every later call.
QFileDialog* TVergleichenForm::gibDlgOpenEA() {
    if (dlgOpenEA == nullptr) {
        dlgOpenEA = new QFileDialog(this);
        dlgOpenEA->setObjectName(QStringLiteral("dlgOpenEA"));
        dlgOpenEA->setOption(QFileDialog::DontUseNativeDialog);
        dlgOpenEA->setAcceptMode(QFileDialog::AcceptOpen);
        dlgOpenEA->setFileMode(QFileDialog::ExistingFile);
        // The files a window opens.
        TChildForm::bieteJflapAn(dlgOpenEA);
    }
    return dlgOpenEA;
}

void TVergleichenForm::vergleicheMitFenster() {
    const int zeile = lbFenster->currentRow();
    // With no row chosen, or a row beyond the list, nothing happens.
    if (zeile < 0 || zeile >= andere.size())
        return;
    TChildForm* anderes = andere.at(zeile);
    // The other window may have been closed meanwhile.
    if (anderes == nullptr)
        return;
    // The table is taken from the engine at the moment of the click, so edits made in the other
    // window since it was listed are included.
    const TAutomatenTabelle tabelle = gibTabelle(anderes->gibEngine());
    vergleicheMit(tabelle, fensterName(anderes));
    // Remembered for playback, so spieleNaechstes also plays in that window. There is no file, so
    // bInFenster stays off.
    fensterB = anderes;
    dateiB.clear();
}

void TVergleichenForm::vergleicheMitDatei() {
    // An empty path ends the action here without comparing.
    const std::string datei = TChildForm::waehleDatei(gibDlgOpenEA());
    if (datei.empty())
        return;
    // Read as a window reads it; its warnings appear as they would there.
    TDateiAutomat automat(meldungen);
    // A file that fails to load ends the action here, and the previous answer stays on show.
    if (!automat.lade(datei))
        return;
    vergleicheMit(gibTabelle(automat.gibEngine()), pfadZuQString(gibDateiname(datei)));
    // The file has no window yet, so playback runs only in this form's own window. bInFenster has
    // to be enabled after vergleicheMit, because that method turns it off on every call.
    fensterB = nullptr;
    dateiB = datei;
    bInFenster->setEnabled(true);
}

void TVergleichenForm::vergleicheMitAusdruck() {
    const QString text = eAusdruck->text();
    TAutomatenTabelle tabelle;
    try {
        tabelle = gibAusdrucksAutomat(text.toStdString(), false);
    } catch (const ESprachFehler& e) {
        twLaeufe->hide();
        bAbspielen->setEnabled(false);
        lbErgebnis->setText(QStringLiteral("Der Ausdruck ist nicht lesbar: ") + QString::fromUtf8(e.what()));
        lbErgebnis->setToolTip(QString());
        return;
    } catch (const ETeilmengenGrenze& e) {
        meldungen->warnung(e.what());
        return;
    }
    // nenneSeite is set so the answer says which side accepts. simplified collapses runs of
    // whitespace in the name that is shown.
    vergleicheMit(tabelle, QStringLiteral("Ausdruck ") + text.simplified(), true);
    fensterB = nullptr;
    dateiB.clear();
}

void TVergleichenForm::oeffneInFenster() {
    if (dateiB.empty())
        return;
    // The window list from before opening is compared with the one after to find the window that
    // opening created.
    const QList<TChildForm*> vorher = hauptfenster->gibFenster();
    hauptfenster->oeffne(dateiB);
    for (TChildForm* neu : hauptfenster->gibFenster())
        if (!vorher.contains(neu))
            fensterB = neu;
    // If a new window turned up, later playback also runs there and the button goes off; otherwise
    // it stays on for another try.
    bInFenster->setEnabled(fensterB == nullptr);
    raise();
}

void TVergleichenForm::spieleNaechstes() {
    // Only after a comparison that found a counterexample (which may be the empty word).
    if (!bAbspielen->isEnabled())
        return;
    // Playback steps through 0, 1, up to the counterexample's length, and then back to 0. With
    // nothing played yet it starts at 0; for example, a 2-symbol counterexample plays 0, 1, 2, 0.
    abgespielt = !abgespielt || *abgespielt >= gegenbeispiel.size() ? 0 : *abgespielt + 1;
    const std::size_t n = *abgespielt;
    zeigeLaeufe(n);
    // The first n symbols form the prefix read so far, and each open window is given that whole
    // prefix.
    const std::vector<std::string> teil(gegenbeispiel.begin(), gegenbeispiel.begin() + std::ptrdiff_t(n));
    // data() is null for a window that has been closed, or when the second automaton has no
    // window; that side is skipped.
    for (TChildForm* f : {fenster.data(), fensterB.data()})
        if (f != nullptr)
            f->spieleAb(teil);
    // For example, n = 2 of 3 shows "Schritt 2 von 3" with the symbol just read, gegenbeispiel[1].
    lbSchritt->setText(n == 0 ? QStringLiteral("Schritt 0 von %1: Start").arg(gegenbeispiel.size())
                              : QStringLiteral("Schritt %1 von %2: „%3“ gelesen")
                                    .arg(n)
                                    .arg(gegenbeispiel.size())
                                    .arg(ausWindows1252(gegenbeispiel[n - 1])));
    // After the last symbol the button offers playing again, since the next click wraps back to 0.
    bAbspielen->setText(n < gegenbeispiel.size() ? QStringLiteral("&Nächstes Symbol")
                                                 : QStringLiteral("Gegenbeispiel &abspielen"));
}

void TVergleichenForm::zeigeLaeufe(std::size_t laenge) {
    if (fenster == nullptr)
        return;
    // This window's table is taken fresh from its engine, while the other side uses the tabelleB
    // stored at comparison time.
    const TAutomatenTabelle a = gibTabelle(fenster->gibEngine());
    const std::vector<std::string> teil(gegenbeispiel.begin(), gegenbeispiel.begin() + std::ptrdiff_t(laenge));
    twLaeufe->setRowCount(2);
    int zeile = 0;
    using TSeite = std::pair<const TAutomatenTabelle*, QString>;
    for (const auto& [tabelle, name] : {TSeite{&a, fensterName(fenster)}, TSeite{&tabelleB, nameB}}) {
        // A side without a start state cannot be run, so the filling stops here without showing
        // the table.
        if (!tabelle->start)
            return;
        TLaufAutomat lauf(*tabelle);
        const TLaufErgebnis l = lauf.lauf(teil);
        const QStringList zellen{name, ausgabenText(l.ausgaben), ausWindows1252(l.endzustandsName),
                                 l.akzeptiert ? QStringLiteral("ja") : QStringLiteral("nein")};
        for (int spalte = 0; spalte < zellen.size(); ++spalte)
            twLaeufe->setItem(zeile, spalte, new QTableWidgetItem(zellen.at(spalte)));
        ++zeile;
    }
    twLaeufe->resizeColumnsToContents();
    twLaeufe->show();
}

void TVergleichenForm::vergleicheMit(const TAutomatenTabelle& b, const QString& andererName, bool nenneSeite) {
    if (fenster == nullptr)
        return;
    // Both sides must be tables taken now; an empty fenster (its window closed) ends the
    // comparison above before anything is cleared.
    const TAutomatenTabelle a = gibTabelle(fenster->gibEngine());
    const QString nameA = fensterName(fenster);
    // Every earlier answer, counterexample and playback step is cleared first, so a comparison
    // that is refused or fails leaves nothing stale behind.
    lbErgebnis->clear();
    twLaeufe->hide();
    gegenbeispiel.clear();
    abgespielt.reset();
    lbSchritt->clear();
    bAbspielen->setText(QStringLiteral("Gegenbeispiel &abspielen"));
    bAbspielen->setEnabled(false);
    bInFenster->setEnabled(false);
    // Both sides need a start state, and the warning names the side that lacks one.
    for (const auto& [tabelle, name] : {std::pair{&a, nameA}, std::pair{&b, andererName}})
        if (!tabelle->start) {
            meldungen->warnung(nachWindows1252(QStringLiteral("„") + name + QStringLiteral("“: ")) +
                               w1252("Sie müssen zuerst den Startzustand festlegen."));
            return;
        }
    // Only the edea flags decide whether the kinds match. art names a kind from nea first, then
    // from edea.
    if (a.edea != b.edea) {
        auto art = [](const TAutomatenTabelle& t) {
            return t.nea ? QStringLiteral("ein NEA") : t.edea ? QStringLiteral("ein EDEA") : QStringLiteral("ein DEA");
        };
        meldungen->warnung(nachWindows1252(QStringLiteral("Automaten verschiedener Art werden nicht verglichen: „") +
                                           nameA + QStringLiteral("“ ist ") + art(a) + QStringLiteral(", „") +
                                           andererName + QStringLiteral("“ ") + art(b) + QLatin1Char('.')));
        return;
    }

    // The second table and its name are stored before comparing, so zeigeLaeufe and playback use
    // this automaton from now on.
    tabelleB = b;
    nameB = andererName;
    TVergleichsErgebnis ergebnis;
    try {
        ergebnis = vergleiche(a, b);
    } catch (const ETeilmengenGrenze& e) {
        meldungen->warnung(e.what());
        return;
    }
    if (ergebnis.gleichwertig) {
        lbErgebnis->setText(QStringLiteral("gleichwertig"));
        lbErgebnis->setToolTip(QStringLiteral("„%1“ und „%2“ verhalten sich bei jedem Wort gleich.").arg(nameA, nameB));
        return;
    }
    lbErgebnis->setText(QStringLiteral("nicht gleichwertig – kürzestes Gegenbeispiel: ") +
                        wortText(ergebnis.gegenbeispiel));
    lbErgebnis->setToolTip(QString());
    // Kept for the runs table and for playback.
    gegenbeispiel = ergebnis.gegenbeispiel;
    if (nenneSeite) {
        // Exactly one of the two recognisers accepts it.
        const bool vomAnderen = TLaufAutomat(b).lauf(gegenbeispiel).akzeptiert;
        lbErgebnis->setText(lbErgebnis->text() + QStringLiteral("; ") +
                            (vomAnderen ? QStringLiteral("der Ausdruck akzeptiert es, „%1“ nicht.")
                                        : QStringLiteral("„%1“ akzeptiert es, der Ausdruck nicht."))
                                .arg(nameA));
    }
    // The table shows both runs over the whole counterexample. Playback then starts at 0, since
    // abgespielt was reset above.
    zeigeLaeufe(gegenbeispiel.size());
    bAbspielen->setEnabled(true);
}
