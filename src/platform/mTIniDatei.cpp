#include "platform/mTIniDatei.h"
// STUB: being written.
TIniDatei::TIniDatei(std::string p) : pfad(std::move(p)) {}
TIniDatei TIniDatei::ausInhalt(std::string p, std::string_view) { return TIniDatei(std::move(p)); }
std::string TIniDatei::leseString(const std::string&, const std::string&, const std::string& v) const { return v; }
bool TIniDatei::hatSektion(const std::string&) const { return false; }
std::vector<std::string> TIniDatei::leseSektionen() const { return {}; }
std::vector<std::string> TIniDatei::leseSchluessel(const std::string&) const { return {}; }
std::vector<TIniDatei::Eintrag> TIniDatei::leseSektion(const std::string&) const { return {}; }
void TIniDatei::schreibeString(const std::string&, const std::string&, const std::string&) {}
void TIniDatei::leere() { sektionen.clear(); }
std::string TIniDatei::gibInhalt() const { return {}; }
void TIniDatei::speichere() const {}
const TIniDatei::Sektion* TIniDatei::findeSektion(const std::string&) const { return nullptr; }
void TIniDatei::lies(std::string_view) {}
