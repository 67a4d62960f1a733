#pragma once

class QWidget;

// The seven dialogs exist once for the program's whole run and keep their state between uses.
// Their instances are declared in their own headers (AboutBox, OptionForm, TypAuswahlForm,
// ZustandVerbindenForm, VerbindungenAuswaehlenForm, NamenEingebenForm, ExportArtAuswaehlenForm).

// Creates the seven dialogs, hidden, in that order; dialogs created before are released first.
// With a parent the dialogs also die with it, and their pointers are then set to null.
void erzeugeDialoge(QWidget* eltern = nullptr);
// Deletes the dialogs that still exist and sets all seven pointers to null.
void gibDialogeFrei();
