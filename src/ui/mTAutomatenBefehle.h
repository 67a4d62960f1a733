#pragma once

#include <QObject>

class QAction;
class QLabel;
class QWidget;
class TBefundeForm;
class TMainForm;
class TTeilmengenForm;
class TVergleichenForm;
class TZantoEngine;

// The commands of the menu "Automaten..." that look at the automaton as a whole: run many words,
// check it, make it minimal in a window of its own, make an NEA deterministic, compare it with another one. Also keeps the running
// panel's line that tells whether the word fed so far is accepted.
class TAutomatenBefehle : public QObject {
    Q_OBJECT
public:
    // Adds the menu items to the main window's menu "Automaten..." and the line to its running
    // panel.
    explicit TAutomatenBefehle(TMainForm* hauptfenster);

    // "Mehrere Wörter testen...": many words run at once, with a table of the answers.
    void mehrereWoerterClick();
    // "Automat prüfen": the findings in a window beside the automaton windows that follows every
    // change; selecting one marks its state. Returns that window.
    TBefundeForm* pruefeClick();
    // "Minimieren": the minimal automaton in a new window "<Name> (minimal)".
    void minimiereClick();
    // "In DEA umwandeln": the subset construction of an NEA, the EDEA in a new window
    // "<Name> (DEA)" and the construction's table in a window beside it. Returns that window.
    TTeilmengenForm* umwandelnClick();
    // "Vergleichen mit...": another open window or an .ea file, in a window that stays open.
    TVergleichenForm* vergleicheClick();

    // After each step of a run and when the running panel is filled: for an EDEA "akzeptiert" or
    // "nicht akzeptiert" for the word fed so far, and for both kinds the first input that had no
    // entry ("Eingabe „x“ ohne Übergang").
    void zeigeAkzeptanz(TZantoEngine& engine);

    QAction* mbMehrereWoerter;
    QAction* mbAutomatenPruefen;
    QAction* mbAutomatenMinimieren;
    QAction* mbAutomatenVergleichen;
    QAction* mbInDeaUmwandeln;
    QLabel* lbAkzeptanz;

private:
    // Places a window of the menu over the automaton windows' area, beside the side panel.
    void platziere(QWidget* fenster) const;

    TMainForm* hauptfenster;
};
