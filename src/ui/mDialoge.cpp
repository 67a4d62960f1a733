/*
 * Creates and deletes the seven global dialog instances. Each pointer is tied to its dialog's
 * destroyed signal, so it becomes null whether a parent window or gibDialogeFrei deletes the
 * dialog.
 */
#include "ui/mDialoge.h"

#include "ui/mTAboutForm.h"
#include "ui/mTExportArtAuswaehlenForm.h"
#include "ui/mTNamenEingebenForm.h"
#include "ui/mTOptionForm.h"
#include "ui/mTTypAuswahlForm.h"
#include "ui/mTVerbindungenAuswaehlenForm.h"
#include "ui/mTZustandVerbindenForm.h"

namespace {

// The global pointer follows its dialog: when a parent window takes the dialog with it, the
// pointer becomes null instead of dangling.
template <class TDialog> void erzeuge(TDialog*& instanz, QWidget* eltern) {
    instanz = new TDialog(eltern);
    // The lambda captures the reference, which names the global pointer itself, so it stays valid
    // after erzeuge returns. Without a context object, the connection lasts as long as the dialog.
    QObject::connect(instanz, &QObject::destroyed, [&instanz] { instanz = nullptr; });
}

template <class TDialog> void gibFrei(TDialog*& instanz) {
    TDialog* dialog = instanz;
    // The pointer is cleared before the delete, so code reached during the destruction already
    // sees null. A pointer already nulled by a parent makes the delete do nothing.
    instanz = nullptr;
    delete dialog;
}

} // namespace

void erzeugeDialoge(QWidget* eltern) {
    // Releasing first means a second call replaces the dialogs instead of leaking them.
    gibDialogeFrei();
    erzeuge(AboutBox, eltern);
    erzeuge(OptionForm, eltern);
    erzeuge(TypAuswahlForm, eltern);
    erzeuge(ZustandVerbindenForm, eltern);
    erzeuge(VerbindungenAuswaehlenForm, eltern);
    erzeuge(NamenEingebenForm, eltern);
    erzeuge(ExportArtAuswaehlenForm, eltern);
}

void gibDialogeFrei() {
    gibFrei(ExportArtAuswaehlenForm);
    gibFrei(NamenEingebenForm);
    gibFrei(VerbindungenAuswaehlenForm);
    gibFrei(ZustandVerbindenForm);
    gibFrei(TypAuswahlForm);
    gibFrei(OptionForm);
    gibFrei(AboutBox);
}
