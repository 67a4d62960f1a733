#pragma once

#include "ui/mTRadioGruppe.h"
#include "ui/mTWerkzeugDialog.h"

// Asks how an automaton is exported. rgExportArtAuswahl: 0 a class of its own with case
// statements, 1 parameters for the general automaton class; item 0 is chosen when the dialog is
// created, and a choice stays for the next showing, even a cancelled one.
class TExportArtAuswaehlenForm : public TWerkzeugDialog {
    Q_OBJECT
public:
    explicit TExportArtAuswaehlenForm(QWidget* eltern = nullptr);

    TRadioGruppe* rgExportArtAuswahl; // owned through the Qt parent
};

extern TExportArtAuswaehlenForm* ExportArtAuswaehlenForm;
