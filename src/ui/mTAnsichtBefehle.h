#pragma once

#include <QObject>

class QAction;
class TChildForm;
class TMainForm;

// The commands of the menu "Automaten..." about the view of the active automaton window: zoom
// in and out in steps (Ctrl++, Ctrl+-), back to 100 % (Ctrl+0), and the whole automaton in the
// window ("Alles anzeigen"), and laying the automaton out ("Anordnen"). Also Ctrl+Enter in "Name:", which makes a state at once.
class TAnsichtBefehle : public QObject {
    Q_OBJECT
public:
    // Adds the menu items to the main window's menu "Automaten...".
    explicit TAnsichtBefehle(TMainForm* hauptfenster);

    QAction* mbAnsichtVergroessern;
    QAction* mbAnsichtVerkleinern;
    QAction* mbAnsichtOriginalgroesse;
    QAction* mbAnsichtAllesAnzeigen;
    // "Anordnen": the automaton laid out anew, one step.
    QAction* mbAutomatenAnordnen;

private:
    TMainForm* hauptfenster;
};
