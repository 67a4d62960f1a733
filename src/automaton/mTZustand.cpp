#include "automaton/mTZustand.h"

#include "automaton/mTEingabePaar.h"
#include "containers/mTAVLSuchBaum.h"

#include <memory>
#include <utility>

namespace {

// The entries are the state's own; the tree only refers to them.
void gibEintraegeFrei(TBinBaum* baum) {
    if (baum == nullptr)
        return;
    gibEintraegeFrei(baum->gibLinks());
    gibEintraegeFrei(baum->gibRechts());
    delete baum->gibInhalt();
}

} // namespace

// The tree is made with the first entry: a drawn document has a state for every one of its
// circles, and most never get entries of their own before the automaton is run.
TZustand::TZustand(std::string name) : name(std::move(name)) {}

TZustand::~TZustand() {
    gibEintraegeFrei(eingaben);
    delete eingaben;
}

void TZustand::loescheEingaben() {
    gibEintraegeFrei(eingaben);
    delete eingaben;
    eingaben = nullptr;
}

void TZustand::SetzeIstAkzeptiert(bool wert) {
    akzeptiert = wert;
}

void TZustand::setzeName(std::string neuerName) {
    name = std::move(neuerName);
}

std::string TZustand::gibAusgabe(const std::string& eingabe) const {
    if (const TEingabePaar* eintrag = findeEintrag(eingabe))
        return eintrag->gibAusgabe();
    return {};
}

bool TZustand::istAkzeptiert() const {
    return akzeptiert;
}

const std::string& TZustand::gibName() const {
    return name;
}

TZustand* TZustand::gibFolgezustand(const std::string& eingabe) const {
    if (const TEingabePaar* eintrag = findeEintrag(eingabe))
        return eintrag->gibFolgezustand();
    return nullptr;
}

void TZustand::FuegeEingabeHinzu(const std::string& eingabe, TZustand* folgezustand,
                                 const std::string& ausgabe) {
    auto eintrag = std::make_unique<TEingabePaar>(eingabe, folgezustand, ausgabe);
    if (eingaben == nullptr)
        eingaben = new TAVLSuchBaum(nullptr);
    // An input that has an entry already keeps it; the new entry is dropped again.
    if (eingaben->fuegeEin(eintrag.get()))
        eintrag.release();
}

const TEingabePaar* TZustand::findeEintrag(const std::string& eingabe) const {
    if (eingaben == nullptr)
        return nullptr;
    // The probe only carries the key and lives for this search alone.
    const TEingabePaar probe(eingabe, nullptr, std::string());
    const TSuchBaum* gefunden = eingaben->suche(&probe);
    return gefunden == nullptr ? nullptr : static_cast<const TEingabePaar*>(gefunden->gibInhalt());
}
