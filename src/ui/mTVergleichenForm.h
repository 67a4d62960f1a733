#pragma once

#include "algorithms/mTAutomatenTabelle.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QFileDialog;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class TChildForm;
class TMeldungen;

// Compares the automaton of one window with that of another open window or of a file:
// "gleichwertig", or the shortest word on which they differ with both automata's outputs,
// final states and acceptance for it.
class TVergleichenForm : public QDialog {
    Q_OBJECT
public:
    // `andere`: the other open automaton windows, offered in this order.
    TVergleichenForm(TChildForm* fenster, const QList<TChildForm*>& andere, TMeldungen* meldungen, QWidget* eltern);

    QLabel* lbAnleitung;
    QListWidget* lbFenster;
    QPushButton* bVergleichen;
    QPushButton* bDatei;
    QLabel* lbErgebnis;
    QTableWidget* twLaeufe;
    QPushButton* bSchliessen;

    // Made when first used.
    QFileDialog* gibDlgOpenEA();

private:
    void vergleicheMitFenster();
    void vergleicheMitDatei();
    // Compares the window's automaton with `andererAutomat`, named `andererName`, and shows the answer.
    void vergleicheMit(const TAutomatenTabelle& andererAutomat, const QString& andererName);

    QPointer<TChildForm> fenster;
    QList<QPointer<TChildForm>> andere;
    TMeldungen* meldungen;
    QFileDialog* dlgOpenEA = nullptr;
};
