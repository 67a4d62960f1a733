/*
 * Sets up the dialog that asks for the kind of a new automaton: a radio group with three entries
 * at the top, the first chosen at the start, and the dialog's buttons below it. The global
 * TypAuswahlForm starts out null.
 */
#include "ui/mTTypAuswahlForm.h"

TTypAuswahlForm* TypAuswahlForm = nullptr;

TTypAuswahlForm::TTypAuswahlForm(QWidget* eltern)
    : TWerkzeugDialog(QStringLiteral("Typ-Auswahl"), 306, 123, 236, 351, eltern),
      rgTypAuswahl(new TRadioGruppe(QStringLiteral("Typ-Auswahl"),
                                    {QStringLiteral("Deterministicher endlicher Automat"),
                                     QStringLiteral("Erkennender deterministicher endlicher Automat"),
                                     QStringLiteral("Nichtdeterministischer endlicher Automat (NEA)")},
                                    this)) {
    setObjectName(QStringLiteral("TypAuswahlForm"));
    rgTypAuswahl->setObjectName(QStringLiteral("rgTypAuswahl"));
    rgTypAuswahl->setGeometry(8, 8, 289, 73);
    rgTypAuswahl->setzeItemIndex(0);
    // The buttons sit just below the group, which reaches down to y 81 (8 + 73).
    setzeKnoepfe(8, 88, 222, 88);
}
