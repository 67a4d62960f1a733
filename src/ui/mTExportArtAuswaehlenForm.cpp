/*
 * Builds the export-kind dialog on the TWerkzeugDialog base: a radio group with the two export
 * choices, object names on both, and fixed geometry, with setzeKnoepfe given a row starting just
 * below the group.
 */
#include "ui/mTExportArtAuswaehlenForm.h"

// Global dialog pointer, null until a created dialog is assigned to it; every use must come after
// that assignment.
TExportArtAuswaehlenForm* ExportArtAuswaehlenForm = nullptr;

TExportArtAuswaehlenForm::TExportArtAuswaehlenForm(QWidget* eltern)
    : TWerkzeugDialog(QStringLiteral("Exportart auswaehlen"), 322, 122, 274, 394, eltern),
      rgExportArtAuswahl(
          new TRadioGruppe(QStringLiteral("Automat als..."),
                           {QStringLiteral("...eigene Klasse mit Case-Anweisung exportieren"),
                            QString::fromUtf8("...Parameter für universelle Automatenklasse exportieren")},
                           this)) {
    setObjectName(QStringLiteral("ExportArtAuswaehlenForm"));
    rgExportArtAuswahl->setObjectName(QStringLiteral("rgExportArtAuswahl"));
    rgExportArtAuswahl->setGeometry(8, 8, 305, 73);
    rgExportArtAuswahl->setzeItemIndex(0);
    setzeKnoepfe(8, 88, 238, 88);
}
