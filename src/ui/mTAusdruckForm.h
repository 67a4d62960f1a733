#pragma once

#include "algorithms/mTAutomatenTabelle.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGruppe;

// "Automat aus regulärem Ausdruck...": the expression, a line on its syntax, and the choice of
// the automaton: the minimal EDEA or the ε-NEA of the construction. OK makes the automaton; an
// expression that cannot be read keeps the dialog open with the message (naming the column) in
// it and the cursor at that column, and nothing is made.
class TAusdruckForm : public QDialog {
    Q_OBJECT
public:
    explicit TAusdruckForm(QWidget* eltern);

    // The syntax in one line, as the dialog shows it.
    static QString gibSyntaxHilfe();

    QLabel* lbHilfe;
    QLineEdit* eAusdruck;
    TRadioGruppe* rgArt;
    QLabel* lbFehler;
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Abbrechen

    // The automaton made on OK.
    const TAutomatenTabelle& gibTabelle() const { return tabelle; }
    bool istNea() const;

private:
    void bestaetige();

    TAutomatenTabelle tabelle;
};
