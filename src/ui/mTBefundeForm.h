#pragma once

#include "algorithms/mBefunde.h"

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class TZantoEngine;

// The findings of a check of one automaton window, one line each. Selecting a line marks the
// state it names in the window's picture.
class TBefundeForm : public QDialog {
    Q_OBJECT
public:
    // The engine must outlive the dialog and stay unchanged while it is shown.
    TBefundeForm(TZantoEngine& engine, const QString& name, QWidget* eltern);

    QLabel* lbZusammenfassung;
    QListWidget* lbBefunde;
    QPushButton* bSchliessen;

private:
    void befundGewaehlt(int zeile);

    TZantoEngine& engine;
    TAutomatenTabelle tabelle;
    std::vector<TBefund> befunde;
};
