/*
 * Undo step for renaming a state. Both names are kept as Windows-1252 strings and set on the
 * state's TZustand; they are converted with ausWindows1252 only to build the step's text.
 */
#include "diagram/mTZustandUmbenennen.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildZustand.h"
#include "platform/mTextHilfen.h"

TZustandUmbenennen::TZustandUmbenennen(TZantoEngine& e, TBildZustand* z, std::string a, std::string n)
    : TSchritt(e),
      zustand(z), alt(std::move(a)), neu(std::move(n)) {}

QString TZustandUmbenennen::gibText() const {
    return QStringLiteral("Zustand %1 in %2 umbenennen").arg(ausWindows1252(alt), ausWindows1252(neu));
}

void TZustandUmbenennen::nimmZurueck() {
    zustand->gibZustand()->setzeName(alt);
}

void TZustandUmbenennen::fuehreAus() {
    zustand->gibZustand()->setzeName(neu);
}
