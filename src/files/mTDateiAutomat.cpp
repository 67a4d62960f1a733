#include "files/mTDateiAutomat.h"

#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTOptionenSpeicher.h"
#include "platform/mTBild.h"

#include <algorithm>

namespace {

// The size of a new automaton window's picture; it only places the error state.
constexpr int bildBreite = 640;
constexpr int bildHoehe = 480;
constexpr int radius = 20;
// The largest picture made for a file: states placed further out are cut off.
constexpr int maxSeite = 8192;

} // namespace

TDateiAutomat::TDateiAutomat(TMeldungen* meldungen)
    : bild(std::make_unique<TBild>(bildBreite, bildHoehe)),
      optionen(std::make_unique<TOptionenSpeicher>(0, true, false)),
      engine(std::make_unique<TZantoEngine>(bild.get(), radius, optionen.get(), meldungen)) {}

TDateiAutomat::~TDateiAutomat() = default;

bool TDateiAutomat::lade(const std::string& datei) {
    return engine->lade(datei);
}

void TDateiAutomat::passeBildAn() {
    // Room for a loop and its label beyond the rightmost and the lowest state.
    constexpr int rand = 4 * radius;
    int breite = bildBreite;
    int hoehe = bildHoehe;
    Liste<TBildZustand>& zustaende = engine->gibZustaende();
    TBildZustand* fehler = engine->gibFehlerZustand();
    zustaende.zumAnfang();
    while (!zustaende.istHinterEnde()) {
        const TBildZustand* z = zustaende.gibAktuelles();
        if (z != fehler) {
            breite = std::max<long long>(breite, std::min<long long>(z->gibX() + 2LL * rand, maxSeite));
            hoehe = std::max<long long>(hoehe, std::min<long long>(z->gibY() + 2LL * rand, maxSeite));
        }
        zustaende.vor();
    }
    bild->setzeGroesse(breite, hoehe);
    if (fehler != nullptr)
        fehler->verschiebe(breite - radius - 3, hoehe - radius - 3);
    engine->setzeBild(bild.get());
}
