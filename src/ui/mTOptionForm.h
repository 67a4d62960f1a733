#pragma once

#include "ui/mTRadioGruppe.h"
#include "ui/mTWerkzeugDialog.h"

class QCheckBox;

// The options of the options store. The caller fills the controls before every showing and
// reads them back after OK. rgNeuzeichnenModus has no item chosen until the caller sets one.
class TOptionForm : public TWerkzeugDialog {
    Q_OBJECT
public:
    explicit TOptionForm(QWidget* eltern = nullptr);

    // What is redrawn while a state is dragged (the redraw mode of the options store).
    TRadioGruppe* rgNeuzeichnenModus;           // owned through the Qt parent
    QCheckBox* cbHinweisNachrichten;            // owned through the Qt parent
    QCheckBox* cbZeichnePfeileZumFehlerZustand; // owned through the Qt parent
    // The view draws with antialiasing.
    QCheckBox* cbGeglaetteteDarstellung; // owned through the Qt parent
};

extern TOptionForm* OptionForm;
