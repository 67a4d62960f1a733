#include "diagram/mTZustandUmbenennen.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildZustand.h"
#include "platform/mTextHilfen.h"

TZustandUmbenennen::TZustandUmbenennen(TZantoEngine& e, TBildZustand* z, std::string a, std::string n)
    : TSchritt(e, QStringLiteral("Zustand %1 in %2 umbenennen").arg(ausWindows1252(a), ausWindows1252(n))),
      zustand(z), alt(std::move(a)), neu(std::move(n)) {}

void TZustandUmbenennen::nimmZurueck() {
    zustand->gibZustand()->setzeName(alt);
}

void TZustandUmbenennen::fuehreAus() {
    zustand->gibZustand()->setzeName(neu);
}
