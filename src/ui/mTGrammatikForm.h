#pragma once

#include "algorithms/mTAutomatenTabelle.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Automat aus Grammatik...": a right-linear grammar typed or pasted, one rule per line, with a
// line on its notation. OK makes its NEA; a grammar that cannot be read keeps the dialog open
// with the message (naming the line) in it and the cursor on that line, and nothing is made.
class TGrammatikForm : public QDialog {
    Q_OBJECT
public:
    explicit TGrammatikForm(QWidget* eltern);

    QLabel* lbHilfe;
    QPlainTextEdit* eGrammatik;
    QLabel* lbFehler;
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Abbrechen

    // The NEA made on OK.
    const TAutomatenTabelle& gibTabelle() const { return tabelle; }

private:
    void bestaetige();

    TAutomatenTabelle tabelle;
};
