#pragma once

#include <QObject>

class QAction;
class TAusdruckForm;
class TChildForm;
class TGrammatikForm;
class TMainForm;
struct TAutomatenTabelle;

// The commands of the menu "Automaten..." between automata, regular expressions and grammars:
// an automaton made from an expression or a grammar in a window of its own, and the expression
// or the grammar of the active automaton shown to copy.
class TSprachBefehle : public QObject {
    Q_OBJECT
public:
    // Adds the menu items to the main window's menu "Automaten...".
    explicit TSprachBefehle(TMainForm* hauptfenster);

    // "Automat aus regulärem Ausdruck...": the dialog, then the minimal EDEA or the ε-NEA of the
    // construction in a new window named after the expression, laid out.
    void ausAusdruckClick();
    // "Regulären Ausdruck bestimmen": for an EDEA or NEA, an expression for its language by
    // eliminating states, in a dialog that copies it.
    void ausdruckBestimmenClick();
    // "Grammatik anzeigen": the right-linear grammar of an EDEA or NEA, copyable as text and LaTeX.
    void grammatikAnzeigenClick();
    // "Automat aus Grammatik...": the dialog, then the grammar's NEA in a new window.
    void ausGrammatikClick();

    QAction* mbAusAusdruck;
    QAction* mbAusdruckBestimmen;
    QAction* mbGrammatikAnzeigen;
    QAction* mbAusGrammatik;

private:
    // The active window's automaton when it is a recogniser with a start state; else a warning
    // and null.
    TChildForm* gibErkennerFenster() const;
    void oeffneFenster(const TAutomatenTabelle& tabelle, const QString& name);

    TMainForm* hauptfenster;
};
