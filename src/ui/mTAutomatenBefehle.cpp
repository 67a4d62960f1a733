/*
 * Builds the menu's commands on the whole automaton and the accept line of the running panel. Each
 * menu item runs its handler inside fuehreSicherAus, so an error becomes a message box instead of
 * leaving the Qt slot. The handlers start from the main window's active window, read its automaton
 * through gibTabelle, and then either show a window placed by platziere or fill a new child window
 * with erzeugeFenster, uebernimmTabelle, zeige and setzeDateiname, in that order. zeigeAkzeptanz
 * only reads the engine's run state and fills lbAkzeptanz.
 */
#include "ui/mTAutomatenBefehle.h"

#include "algorithms/mMinimierung.h"
#include "algorithms/mTeilmengenKonstruktion.h"
#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTMeldungen.h"
#include "platform/mTextHilfen.h"
#include "ui/mTBefundeForm.h"
#include "ui/mTBildWidget.h"
#include "ui/mTChildForm.h"
#include "ui/mTMainForm.h"
#include "ui/mTMehrereWoerterForm.h"
#include "ui/mTTeilmengenForm.h"
#include "ui/mTVergleichenForm.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace {

// The window's name without the ending ".ea" or ".jff".
QString nameOhneEndung(const TChildForm* fenster) {
    // Both endings are compared without regard to case and tried in turn, so "Netz.EA" gives
    // "Netz" and "a.jff.ea" gives "a", while "a.ea.jff" keeps "a.ea".
    QString name = pfadZuQString(TChildForm::gibAngezeigtenNamen(fenster->gibDateiname()));
    for (const QLatin1String endung : {QLatin1String(".ea"), QLatin1String(".jff")})
        if (name.endsWith(endung, Qt::CaseInsensitive))
            name.chop(endung.size());
    return name;
}

} // namespace

TAutomatenBefehle::TAutomatenBefehle(TMainForm* hauptfenster) : QObject(hauptfenster), hauptfenster(hauptfenster) {
    // Makes one menu item owned by the main window, names it so it can be found by object name,
    // and adds it to mgAutomaten. The handler is a member pointer. Handlers that return a window
    // can be used too, because the call below drops the result.
    auto aktion = [this](const char* name, const char* beschriftung, auto handler) {
        auto* a = new QAction(QString::fromUtf8(beschriftung), this->hauptfenster);
        a->setObjectName(QString::fromUtf8(name));
        this->hauptfenster->mgAutomaten->addAction(a);
        connect(a, &QAction::triggered, this,
                [this, handler] { fuehreSicherAus(this->hauptfenster->gibMeldungen(), [this, handler] { (this->*handler)(); }); });
        return a;
    };
    // The separator sets these items apart from the entries already in mgAutomaten.
    hauptfenster->mgAutomaten->addSeparator();
    mbMehrereWoerter =
        aktion("mbMehrereWoerter", "Mehrere &Wörter testen...", &TAutomatenBefehle::mehrereWoerterClick);
    mbAutomatenPruefen = aktion("mbAutomatenPruefen", "Automat &prüfen", &TAutomatenBefehle::pruefeClick);
    mbAutomatenMinimieren = aktion("mbAutomatenMinimieren", "&Minimieren", &TAutomatenBefehle::minimiereClick);
    mbInDeaUmwandeln = aktion("mbInDeaUmwandeln", "In DEA &umwandeln", &TAutomatenBefehle::umwandelnClick);
    mbAutomatenVergleichen =
        aktion("mbAutomatenVergleichen", "&Vergleichen mit...", &TAutomatenBefehle::vergleicheClick);

    // Below the lists of the running panel.
    lbAkzeptanz = new QLabel(hauptfenster->pBenutzen);
    lbAkzeptanz->setObjectName(QStringLiteral("lbAkzeptanz"));
    // Fixed geometry in the panel, below its lists. The label stays hidden until zeigeAkzeptanz
    // has something to say.
    lbAkzeptanz->setGeometry(16, 392, 205, 36);
    lbAkzeptanz->setWordWrap(true);
    lbAkzeptanz->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont fett = lbAkzeptanz->font();
    fett.setBold(true);
    lbAkzeptanz->setFont(fett);
    lbAkzeptanz->hide();
}

void TAutomatenBefehle::platziere(QWidget* fenster) const {
    // Over the automaton windows' area, at its right edge beside the side panel, on the main
    // window's screen: never under the panel, never off the screen.
    QMdiArea* bereich = hauptfenster->mdiBereich;
    // The viewport's rectangle in screen coordinates, because the placed windows are top-level and
    // setGeometry takes screen coordinates for them.
    const QRect flaeche(bereich->viewport()->mapToGlobal(QPoint(0, 0)), bereich->viewport()->size());
    // Narrowed to the area where it can be (not below what it needs), right-aligned in it.
    QSize groesse = fenster->size();
    // For example, in a 600 wide area a 700 wide window with a 300 minimum becomes min(700, 584) =
    // 584. In a 200 wide area it becomes max(184, 300) = 300, so the minimum wins.
    groesse.setWidth(std::max(std::min(groesse.width(), flaeche.width() - 16), fenster->minimumSizeHint().width()));
    QRect ziel(QPoint(0, 0), groesse);
    ziel.moveTopRight(QPoint(flaeche.right() - 8, flaeche.top() + 8));
    // A window wider than the area (300 in a 200 area) starts at the area's left edge and runs
    // past its right edge instead.
    if (ziel.left() < flaeche.left())
        ziel.moveLeft(flaeche.left());
    // Without a screen the window keeps the place worked out from the area.
    if (const QScreen* bildschirm = hauptfenster->screen()) {
        const QRect frei = bildschirm->availableGeometry();
        ziel.setSize(ziel.size().boundedTo(frei.size()));
        // The max keeps clamp's lower bound at or below its upper bound when the window is as wide
        // as the screen. For a 1920 wide screen at 0 and a 700 wide window, the left edge stays
        // within 0..1219.
        ziel.moveLeft(std::clamp(ziel.left(), frei.left(), std::max(frei.left(), frei.right() - ziel.width())));
        ziel.moveTop(std::clamp(ziel.top(), frei.top(), std::max(frei.top(), frei.bottom() - ziel.height())));
    }
    fenster->setGeometry(ziel);
}

void TAutomatenBefehle::mehrereWoerterClick() {
    TChildForm* fenster = hauptfenster->gibAktivesFenster();
    if (fenster == nullptr)
        return;
    // A modal dialog on the stack: exec blocks until it closes, and the dialog is gone when the
    // method returns.
    TMehrereWoerterForm dialog(fenster->gibEngine(), nameOhneEndung(fenster), hauptfenster->gibMeldungen(), hauptfenster);
    platziere(&dialog);
    dialog.exec();
}

TBefundeForm* TAutomatenBefehle::pruefeClick() {
    TChildForm* fenster = hauptfenster->gibAktivesFenster();
    if (fenster == nullptr)
        return nullptr;
    // One list per window: a second check shows it again.
    for (TBefundeForm* offen : hauptfenster->findChildren<TBefundeForm*>())
        if (offen->gibFenster() == fenster) {
            offen->pruefe();
            offen->show();
            offen->raise();
            offen->activateWindow();
            return offen;
        }
    // The list deletes itself on close (it sets WA_DeleteOnClose), so no pointer to it is kept
    // here.
    auto* liste = new TBefundeForm(fenster, nameOhneEndung(fenster), hauptfenster);
    platziere(liste);
    liste->show();
    return liste;
}

void TAutomatenBefehle::minimiereClick() {
    TChildForm* fenster = hauptfenster->gibAktivesFenster();
    if (fenster == nullptr)
        return;
    // A copy of the active window's automaton, so the algorithms work on a table that editing
    // cannot change.
    const TAutomatenTabelle tabelle = gibTabelle(fenster->gibEngine());
    if (!tabelle.start) {
        hauptfenster->gibMeldungen()->warnung(w1252("Sie müssen zuerst den Startzustand festlegen."));
        return;
    }
    TAutomatenTabelle minimal;
    // When minimiere throws ETeilmengenGrenze, the warning is shown and no window is made. Other
    // exceptions reach the menu's fuehreSicherAus.
    try {
        minimal = minimiere(tabelle);
    } catch (const ETeilmengenGrenze& e) {
        hauptfenster->gibMeldungen()->warnung(e.what());
        return;
    }
    const QString name = nameOhneEndung(fenster) + QStringLiteral(" (minimal)");
    // Placed and sized like any new window, so that the circle of states lies inside its picture.
    TChildForm* neu = hauptfenster->erzeugeFenster();
    neu->gibEngine().uebernimmTabelle(minimal);
    hauptfenster->zeige(neu);
    neu->setzeDateiname(qStringZuPfad(name));
}

TTeilmengenForm* TAutomatenBefehle::umwandelnClick() {
    TChildForm* fenster = hauptfenster->gibAktivesFenster();
    if (fenster == nullptr)
        return nullptr;
    const TAutomatenTabelle tabelle = gibTabelle(fenster->gibEngine());
    if (!tabelle.nea) {
        hauptfenster->gibMeldungen()->warnung(
            w1252("Der Automat ist schon deterministisch. \u201EIn DEA umwandeln\u201C macht aus einem NEA einen EDEA."));
        return nullptr;
    }
    if (!tabelle.start) {
        hauptfenster->gibMeldungen()->warnung(w1252("Sie müssen zuerst den Startzustand festlegen."));
        return nullptr;
    }
    // Built empty and then assigned, so that it can be moved into the table window below.
    TTeilmengenKonstruktion konstruktion;
    try {
        konstruktion = konstruiereTeilmengen(tabelle);
    } catch (const ETeilmengenGrenze& e) {
        hauptfenster->gibMeldungen()->warnung(e.what());
        return nullptr;
    }
    const QString name = nameOhneEndung(fenster) + QStringLiteral(" (DEA)");
    TChildForm* neu = hauptfenster->erzeugeFenster();
    neu->gibEngine().uebernimmTabelle(konstruktion.dea);
    hauptfenster->zeige(neu);
    neu->setzeDateiname(qStringZuPfad(name));
    // The NEA on the left half of the windows' area, the EDEA on the right, so that a subset shows
    // in both at once; the table low in the area, over the lower part of the drawings (which are
    // laid out from the top left).
    const QSize flaeche = hauptfenster->mdiBereich->viewport()->size();
    // Halving happens only when neither window is maximized and the area is at least 400 wide. For
    // example, 1000 gives 500 and 500, and 1001 gives 500 and 501.
    if (!fenster->isMaximized() && !neu->isMaximized() && flaeche.width() >= 400) {
        const int haelfte = flaeche.width() / 2;
        fenster->setGeometry(0, 0, haelfte, flaeche.height());
        neu->setGeometry(haelfte, 0, flaeche.width() - haelfte, flaeche.height());
    }
    // konstruktion is moved into the window and must not be used after this line.
    auto* tafel = new TTeilmengenForm(fenster, neu, std::move(konstruktion), hauptfenster->gibMeldungen(), hauptfenster);
    platziere(tafel);
    const QRect bereich(hauptfenster->mdiBereich->viewport()->mapToGlobal(QPoint(0, 0)), flaeche);
    QRect lage = tafel->geometry();
    // The bottom goes 8 above the area's bottom, but never so far up that the top rises above the
    // area's top plus 8. With the area from 100 to 699 and a height of 300 the bottom is 691. With
    // a height of 700 the bottom is 808, so the top stays near 109.
    lage.moveBottom(std::max(bereich.top() + 8 + lage.height(), bereich.bottom() - 8));
    tafel->setGeometry(lage);
    tafel->show();
    return tafel;
}

TVergleichenForm* TAutomatenBefehle::vergleicheClick() {
    TChildForm* fenster = hauptfenster->gibAktivesFenster();
    if (fenster == nullptr)
        return nullptr;
    // Every open automaton window except the active one, as candidates for the comparison.
    QList<TChildForm*> andere = hauptfenster->gibFenster();
    andere.removeAll(fenster);
    auto* vergleich = new TVergleichenForm(fenster, andere, hauptfenster->gibMeldungen(), hauptfenster);
    platziere(vergleich);
    vergleich->show();
    return vergleich;
}

void TAutomatenBefehle::zeigeAkzeptanz(TZantoEngine& engine) {
    const TBildZustand* aktuell = engine.gibAktuellenBildZustand();
    const std::string* ohneUebergang = engine.gibErsteEingabeOhneUebergang();
    // A verdict is given for every engine type except typDEA. For typDEA only the hint about an
    // input without a transition can appear.
    const bool erkennend = engine.gibTyp() != TZantoEngine::typDEA;
    // An NEA's run has a set of current states, which may be empty.
    const bool nea = engine.istNeaLauf();
    // The line is hidden in three cases: while the diagram is being edited, when a run that is not
    // an NEA run has no current state, and when there is no verdict to give and no hint.
    if (engine.wirdBearbeitet() || (aktuell == nullptr && !nea) || (!erkennend && ohneUebergang == nullptr)) {
        lbAkzeptanz->hide();
        return;
    }
    // An input without an entry was not read: the verdict must not look like one on the word.
    const QString hinweis = ohneUebergang == nullptr
                                ? QString()
                                : QStringLiteral("Eingabe „%1“ ohne Übergang").arg(ausWindows1252(*ohneUebergang));
    // Evaluated only when erkennend holds. In that case a run that is not an NEA run has a
    // non-null aktuell, which the check above ensures.
    const bool akzeptiert = erkennend && (nea ? engine.istMengeAkzeptierend() : aktuell->istAkzeptiert());
    QString text;
    if (erkennend)
        text = akzeptiert ? QStringLiteral("akzeptiert") : QStringLiteral("nicht akzeptiert");
    // Both parts together read, for example, "nicht akzeptiert – Eingabe „a“ ohne Übergang". A
    // hint alone stands without a dash.
    if (!hinweis.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" – ")) + hinweis;
    lbAkzeptanz->setText(text);
    QPalette farben = lbAkzeptanz->palette();
    // Green only for an acceptance without a hint. A hint alone is red as well.
    farben.setColor(QPalette::WindowText, akzeptiert && hinweis.isEmpty() ? QColor(0, 128, 0) : QColor(192, 0, 0));
    lbAkzeptanz->setPalette(farben);
    lbAkzeptanz->show();
}
