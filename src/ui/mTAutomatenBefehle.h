#pragma once

#include <QObject>

class QAction;
class QLabel;
class TMainForm;
class TZantoEngine;

// The commands of the menu "Automaten..." that look at the automaton as a whole: run many words,
// check it, make it minimal in a window of its own, compare it with another one. Also keeps the running
// panel's line that tells whether the word fed so far is accepted.
class TAutomatenBefehle : public QObject {
    Q_OBJECT
public:
    // Adds the menu items to the main window's menu "Automaten..." and the line to its running
    // panel.
    explicit TAutomatenBefehle(TMainForm* hauptfenster);

    // "Mehrere Wörter testen...": many words run at once, with a table of the answers.
    void mehrereWoerterClick();
    // "Automat prüfen": the findings in a dialog; selecting one marks its state.
    void pruefeClick();
    // "Minimieren": the minimal automaton in a new window "<Name> (minimal)".
    void minimiereClick();
    // "Vergleichen mit...": another open window or an .ea file.
    void vergleicheClick();

    // After each step of a run and when the running panel is filled: for an EDEA "akzeptiert" or
    // "nicht akzeptiert" for the word fed so far; nothing for a DEA.
    void zeigeAkzeptanz(TZantoEngine& engine);

    QAction* mbMehrereWoerter;
    QAction* mbAutomatenPruefen;
    QAction* mbAutomatenMinimieren;
    QAction* mbAutomatenVergleichen;
    QLabel* lbAkzeptanz;

private:
    TMainForm* hauptfenster;
};
