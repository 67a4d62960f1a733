#pragma once

#include "ui/mTWerkzeugDialog.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The input and output text of a connection's label entry. For an EDEA the caller disables the
// output field and its label; the field then keeps the text the caller put there. For an NEA
// the caller shows the button "ε" beside "Eingabe:", which puts the empty word into the field.
// Tab order: OK, Abbrechen, eEingabe, eAusgabe.
class TZustandVerbindenForm : public TWerkzeugDialog {
    Q_OBJECT
public:
    explicit TZustandVerbindenForm(QWidget* eltern = nullptr);

    QLabel* Label1;      // "Eingabe:"; owned through the Qt parent
    QLineEdit* eEingabe; // owned through the Qt parent
    QLabel* Label2;      // "Ausgabe:"; owned through the Qt parent
    QLineEdit* eAusgabe; // owned through the Qt parent
    QPushButton* bLeeresWort; // "ε", hidden unless shown; owned through the Qt parent

    // Asked when OK is pressed; false keeps the dialog open (the check has said why). Unset: OK
    // always closes it.
    std::function<bool()> pruefeVorOk;

    void accept() override;

    // The empty word as the input field shows it.
    static QString leeresWort();
};

extern TZustandVerbindenForm* ZustandVerbindenForm;
