#include "files/mTDateiAutomat.h"

#include "diagram/mTZantoEngine.h"
#include "platform/mTOptionenSpeicher.h"
#include "platform/mTBild.h"

namespace {

// The size of a new automaton window's picture; it only places the error state.
constexpr int bildBreite = 640;
constexpr int bildHoehe = 480;
constexpr int radius = 20;

} // namespace

TDateiAutomat::TDateiAutomat(TMeldungen* meldungen)
    : bild(std::make_unique<TBild>(bildBreite, bildHoehe)),
      optionen(std::make_unique<TOptionenSpeicher>(0, true, false)),
      engine(std::make_unique<TZantoEngine>(bild.get(), radius, optionen.get(), meldungen)) {}

TDateiAutomat::~TDateiAutomat() = default;

bool TDateiAutomat::lade(const std::string& datei) {
    return engine->lade(datei);
}
