#pragma once

#include "ui/mTRadioGruppe.h"
#include "ui/mTWerkzeugDialog.h"

// Asks for the kind of a new automaton. rgTypAuswahl: 0 a DEA, 1 an EDEA; item 0 is chosen when
// the dialog is created, and a choice stays for the next showing, even a cancelled one.
class TTypAuswahlForm : public TWerkzeugDialog {
    Q_OBJECT
public:
    explicit TTypAuswahlForm(QWidget* eltern = nullptr);

    TRadioGruppe* rgTypAuswahl; // owned through the Qt parent
};

extern TTypAuswahlForm* TypAuswahlForm;
