/*
 * Provides the undo and redo frame shared by every step around the subclass's nimmZurueck and
 * fuehreAus, and keeps `ausgefuehrt` for the destructors that decide what a step owns.
 */
#include "diagram/mTSchritt.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTextHilfen.h"

TSchritt::TSchritt(TZantoEngine& e) : engine(e) {}

void TSchritt::setzeMarkierungen(TBildZustand* vorher, TBildZustand* nachher) {
    markiertVorher = vorher;
    markiertNachher = nachher;
}

void TSchritt::undo() {
    engine.beendeBedienung();
    // Clearing the mark first unmarks the current state while it is still in the document; the
    // recorded mark is set only once the change is done.
    engine.setzeMarkierung(nullptr);
    nimmZurueck();
    ausgefuehrt = false;
    engine.setzeMarkierung(markiertVorher);
    engine.zeichneAlles();
}

void TSchritt::redo() {
    if (erstesRedo) {
        erstesRedo = false;
        return;
    }
    engine.beendeBedienung();
    engine.setzeMarkierung(nullptr);
    fuehreAus();
    ausgefuehrt = true;
    engine.setzeMarkierung(markiertNachher);
    engine.zeichneAlles();
}

QString TSchritt::nameVon(const TBildZustand* bz) {
    return ausWindows1252(bz->gibZustand()->gibName());
}
