/*
 * Adds four items to the main window's Automaten menu and carries them out. Two of them build an
 * automaton table from a dialog (a regular expression or a grammar) and open it in a new child
 * window through oeffneFenster. The other two read the active window's table, after
 * gibErkennerFenster has checked it, and show the derived expression or grammar in a
 * TSprachAnzeigeForm. Each action runs inside fuehreSicherAus with the main window's messages, and
 * the language errors of the conversions are caught in place and shown as warnings.
 */
#include "ui/mTSprachBefehle.h"

#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTZantoEngine.h"
#include "languages/mAusdruckSchrift.h"
#include "languages/mESprachFehler.h"
#include "languages/mTGrammatik.h"
#include "languages/mZustandsElimination.h"
#include "platform/mTMeldungen.h"
#include "platform/mTextHilfen.h"
#include "ui/mTAusdruckForm.h"
#include "ui/mTBildWidget.h"
#include "ui/mTChildForm.h"
#include "ui/mTGrammatikForm.h"
#include "ui/mTMainForm.h"
#include "ui/mTSprachAnzeigeForm.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace {

QString fensterName(const TChildForm* fenster) {
    // The caption is the displayed name derived from the window's file name, converted from a path
    // to a QString.
    return pfadZuQString(TChildForm::gibAngezeigtenNamen(fenster->gibDateiname()));
}

} // namespace

TSprachBefehle::TSprachBefehle(TMainForm* hauptfenster) : QObject(hauptfenster), hauptfenster(hauptfenster) {
    // Creates each action with the main window as its Qt parent, appends it to mgAutomaten and
    // connects it so that the member function, held as a pointer-to-member, runs inside
    // fuehreSicherAus.
    auto aktion = [this](const char* name, const char* beschriftung, void (TSprachBefehle::*handler)()) {
        auto* a = new QAction(QString::fromUtf8(beschriftung), this->hauptfenster);
        a->setObjectName(QString::fromUtf8(name));
        this->hauptfenster->mgAutomaten->addAction(a);
        connect(a, &QAction::triggered, this,
                [this, handler] { fuehreSicherAus(this->hauptfenster->gibMeldungen(), [this, handler] { (this->*handler)(); }); });
        return a;
    };
    // The separator sets these four items apart from whatever the menu already holds.
    hauptfenster->mgAutomaten->addSeparator();
    mbAusAusdruck = aktion("mbAusAusdruck", "Automat aus &regulärem Ausdruck...", &TSprachBefehle::ausAusdruckClick);
    mbAusdruckBestimmen =
        aktion("mbAusdruckBestimmen", "Regulären Ausdruck b&estimmen", &TSprachBefehle::ausdruckBestimmenClick);
    mbGrammatikAnzeigen =
        aktion("mbGrammatikAnzeigen", "Gramma&tik anzeigen", &TSprachBefehle::grammatikAnzeigenClick);
    mbAusGrammatik = aktion("mbAusGrammatik", "Automat aus Grammat&ik...", &TSprachBefehle::ausGrammatikClick);
}

void TSprachBefehle::oeffneFenster(const TAutomatenTabelle& tabelle, const QString& name) {
    // Placed and sized like any new window; the states laid out as "Anordnen" lays them out.
    TChildForm* neu = hauptfenster->erzeugeFenster();
    // The table is handed to the new window's engine before the window is shown.
    neu->gibEngine().uebernimmTabelle(tabelle);
    hauptfenster->zeige(neu);
    neu->setzeDateiname(qStringZuPfad(name));
}

void TSprachBefehle::ausAusdruckClick() {
    TAusdruckForm dialog(hauptfenster);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // simplified() trims the expression and collapses its inner whitespace, so "a  b " names the
    // window "a b (aus Ausdruck)".
    oeffneFenster(dialog.gibTabelle(), dialog.eAusdruck->text().simplified() + QStringLiteral(" (aus Ausdruck)"));
}

void TSprachBefehle::ausGrammatikClick() {
    TGrammatikForm dialog(hauptfenster);
    if (dialog.exec() != QDialog::Accepted)
        return;
    oeffneFenster(dialog.gibTabelle(), QStringLiteral("Unbenannt (aus Grammatik)"));
}

TChildForm* TSprachBefehle::gibErkennerFenster() const {
    TChildForm* fenster = hauptfenster->gibAktivesFenster();
    if (fenster == nullptr)
        return nullptr;
    TZantoEngine& e = fenster->gibEngine();
    // Only the machine type with outputs is refused here; every other type passes to the
    // start-state check. Messages go through w1252 because TMeldungen expects Windows-1252 text.
    if (e.gibTyp() == TZantoEngine::typDEA) {
        hauptfenster->gibMeldungen()->warnung(
            w1252("Ausdrücke und Grammatiken beschreiben die Sprache eines EDEA oder NEA; dieser Automat ist ein DEA "
                  "mit Ausgaben."));
        return nullptr;
    }
    // This check follows the type check, so a DEA gets the type warning even when it also lacks a
    // start state.
    if (e.gibStartZustand() == nullptr) {
        hauptfenster->gibMeldungen()->warnung(w1252("Sie müssen zuerst den Startzustand festlegen."));
        return nullptr;
    }
    return fenster;
}

void TSprachBefehle::ausdruckBestimmenClick() {
    TChildForm* fenster = gibErkennerFenster();
    if (fenster == nullptr)
        return;
    std::string ausdruck;
    try {
        ausdruck = schreibeAusdruck(bestimmeAusdruck(gibTabelle(fenster->gibEngine())));
    } catch (const ESprachFehler& e) {
        hauptfenster->gibMeldungen()->warnung(w1252(e.what()));
        return;
    }
    TSprachAnzeigeForm dialog(QStringLiteral("Regulärer Ausdruck - ") + fensterName(fenster),
                              QStringLiteral("Ein regulärer Ausdruck für die Sprache von „%1“, gefunden durch "
                                             "Eliminieren der Zustände:")
                                  .arg(fensterName(fenster)),
                              QString::fromStdString(ausdruck), QString(), hauptfenster);
    dialog.exec();
}

void TSprachBefehle::grammatikAnzeigenClick() {
    TChildForm* fenster = gibErkennerFenster();
    if (fenster == nullptr)
        return;
    TGrammatik grammatik;
    try {
        grammatik = gibGrammatik(gibTabelle(fenster->gibEngine()));
    } catch (const ESprachFehler& e) {
        hauptfenster->gibMeldungen()->warnung(w1252(e.what()));
        return;
    }
    TSprachAnzeigeForm dialog(QStringLiteral("Grammatik - ") + fensterName(fenster),
                              QStringLiteral("Die rechtslineare Grammatik von „%1“, ein Nichtterminal je Zustand:")
                                  .arg(fensterName(fenster)),
                              QString::fromStdString(schreibeGrammatik(grammatik)),
                              QString::fromStdString(schreibeGrammatikLatex(grammatik)), hauptfenster);
    dialog.exec();
}
