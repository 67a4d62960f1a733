/*
 * Builds syntax-tree nodes and answers questions about a whole tree by recursing over its parts.
 */
#include "languages/mTAusdruck.h"

#include <algorithm>
#include <utility>

TAusdruck TAusdruck::folge(Art art, std::vector<TAusdruck> teile) {
    // A single part is returned as it is, so a Verkettung or Alternative node never has just one
    // part.
    if (teile.size() == 1)
        return std::move(teile.front());
    return TAusdruck{art, {}, std::move(teile)};
}

TAusdruck TAusdruck::einstellig(Art art, TAusdruck teil) {
    TAusdruck a{art, {}, {}};
    a.teile.push_back(std::move(teil));
    return a;
}

bool TAusdruck::operator==(const TAusdruck& anderer) const {
    return art == anderer.art && symbol == anderer.symbol && teile == anderer.teile;
}

bool TAusdruck::istLeerwortFaehig() const {
    switch (art) {
    case Art::LeereSprache:
    case Art::Symbol:
        return false;
    case Art::LeeresWort:
    case Art::Stern:
    case Art::Option:
        return true;
    // A plus repeats its part at least once, so it holds ε exactly when the part does; a
    // concatenation needs every part to, an alternation any.
    case Art::Plus:
        return teile.front().istLeerwortFaehig();
    case Art::Verkettung:
        return std::all_of(teile.begin(), teile.end(), [](const TAusdruck& t) { return t.istLeerwortFaehig(); });
    case Art::Alternative:
        return std::any_of(teile.begin(), teile.end(), [](const TAusdruck& t) { return t.istLeerwortFaehig(); });
    }
    return false;
}

std::size_t TAusdruck::gibKnotenZahl() const {
    std::size_t zahl = 1;
    for (const TAusdruck& t : teile)
        zahl += t.gibKnotenZahl();
    return zahl;
}

std::size_t TAusdruck::gibTiefe() const {
    std::size_t tiefste = 0;
    for (const TAusdruck& t : teile)
        tiefste = std::max(tiefste, t.gibTiefe());
    // A leaf has depth 1; each level above adds one.
    return tiefste + 1;
}
