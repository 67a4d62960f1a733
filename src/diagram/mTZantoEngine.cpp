#include "diagram/mTZantoEngine.h"
// STUB: being written.
TZantoEngine::TZantoEngine(TBild* b, int r, TOptionenSpeicher* o, TMeldungen* m) : radius(r), bild(b), optionen(o), meldungen(m) {}
TZantoEngine::~TZantoEngine() = default;
void TZantoEngine::beginneZiehen() { modus = modusZiehen; }
void TZantoEngine::setzeTyp(std::uint8_t t) { typ = t; }
std::uint8_t TZantoEngine::gibTyp() const { return typ; }
const std::vector<std::string>& TZantoEngine::gibAusgaben() const { return ausgaben; }
const std::vector<std::string>& TZantoEngine::gibEingaben() const { return eingaben; }
bool TZantoEngine::hatFehlerZustand() const { return fehlerZustand != nullptr; }
bool TZantoEngine::wirdBearbeitet() const { return bearbeitung; }
std::string TZantoEngine::gibMarkiertenNamen() const { return {}; }
void TZantoEngine::leereDokument() {}
TBildZustand* TZantoEngine::findeZustandBei(int, int) { return nullptr; }
TBildZustand* TZantoEngine::findeBildZustand(const TZustand*) { return nullptr; }
void TZantoEngine::zerstoereDokument() {}
void TZantoEngine::verbindeMaus(TBild*) {}
bool TZantoEngine::zeigeHinweise() const { return false; }
