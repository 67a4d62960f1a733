#include "automaton/mTZustand.h"
#include "containers/mTAVLSuchBaum.h"
// STUB: being written.
TZustand::TZustand(std::string n) : name(std::move(n)), eingaben(new TAVLSuchBaum(nullptr)) {}
TZustand::~TZustand() { delete eingaben; }
void TZustand::loescheEingaben() {}
void TZustand::SetzeIstAkzeptiert(bool w) { akzeptiert = w; }
void TZustand::setzeName(std::string n) { name = std::move(n); }
std::string TZustand::gibAusgabe(const std::string&) const { return {}; }
bool TZustand::istAkzeptiert() const { return akzeptiert; }
const std::string& TZustand::gibName() const { return name; }
TZustand* TZustand::gibFolgezustand(const std::string&) const { return nullptr; }
void TZustand::FuegeEingabeHinzu(const std::string&, TZustand*, const std::string&) {}
