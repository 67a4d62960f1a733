#pragma once

#include "algorithms/mBefunde.h"

#include <QDialog>
#include <QPointer>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class TChildForm;

// The findings of a check of one automaton window, one line each, wrapped to the list's width.
// It stays open beside the windows while the user mends the automaton and checks it again after
// every change (every step of the window's undo stack). Selecting a line marks the state it names
// in the window's picture. It closes with its window.
class TBefundeForm : public QDialog {
    Q_OBJECT
public:
    TBefundeForm(TChildForm* fenster, const QString& name, QWidget* eltern);

    // Checks the window's automaton again and shows the findings.
    void pruefe();
    TChildForm* gibFenster() const { return fenster; }
    const std::vector<TBefund>& gibBefunde() const { return befunde; }

    QLabel* lbZusammenfassung;
    QListWidget* lbBefunde;
    QPushButton* bSchliessen;

private:
    void befundGewaehlt(int zeile);

    QPointer<TChildForm> fenster;
    TAutomatenTabelle tabelle;
    std::vector<TBefund> befunde;
};
