#include "containers/mTText.h"

#include <ostream>
#include <unordered_map>

namespace {

// The texts kept, found by their bytes; each key views the text of its own place.
template <typename Knoten> std::unordered_map<std::string_view, Knoten*>& vorrat() {
    // Never destroyed: a text that lives until the program ends still finds it.
    static auto* const v = new std::unordered_map<std::string_view, Knoten*>;
    return *v;
}

} // namespace

TText::TText(std::string_view text) {
    if (text.empty())
        return;
    auto& texte = vorrat<Knoten>();
    const auto gefunden = texte.find(text);
    if (gefunden != texte.end()) {
        knoten = gefunden->second;
        ++knoten->zaehler;
        return;
    }
    auto* neu = new Knoten{std::string(text), 1};
    try {
        texte.emplace(std::string_view(neu->text), neu);
    } catch (...) {
        delete neu;
        throw;
    }
    knoten = neu;
}

const std::string& TText::leer() noexcept {
    static const std::string leererText;
    return leererText;
}

void TText::gibFrei(Knoten* knoten) noexcept {
    vorrat<Knoten>().erase(std::string_view(knoten->text));
    delete knoten;
}

std::size_t TText::gibAnzahlGehaltene() { return vorrat<Knoten>().size(); }

std::ostream& operator<<(std::ostream& strom, const TText& t) { return strom << t.str(); }
