#include "languages/mAusdruckVereinfachung.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using Art = TAusdruck::Art;

bool istEinstellig(const TAusdruck& a) { return a.art == Art::Stern || a.art == Art::Plus || a.art == Art::Option; }

// The parts of a concatenation, or the expression itself as a sequence of one.
std::vector<const TAusdruck*> alsFolge(const TAusdruck& a) {
    std::vector<const TAusdruck*> folge;
    if (a.art == Art::Verkettung)
        for (const TAusdruck& t : a.teile)
            folge.push_back(&t);
    else
        folge.push_back(&a);
    return folge;
}

// Whether the last parts of `liste`, just before `bis`, spell the sequence of `a`.
bool endetMit(const std::vector<TAusdruck>& liste, std::size_t bis, const TAusdruck& a) {
    const std::vector<const TAusdruck*> folge = alsFolge(a);
    if (folge.size() > bis)
        return false;
    for (std::size_t i = 0; i < folge.size(); ++i)
        if (liste[bis - folge.size() + i] != *folge[i])
            return false;
    return true;
}

// Adds `x` behind the parts so far, merging it with them where a rule applies.
void haengeAn(std::vector<TAusdruck>& r, TAusdruck x) {
    if (!r.empty() && istEinstellig(x) && istEinstellig(r.back()) && r.back().teile.front() == x.teile.front()) {
        const Art vorn = r.back().art;
        const Art hinten = x.art;
        if (vorn == Art::Stern && hinten != Art::Plus)
            return; // R* R* = R* R? = R*
        if (hinten == Art::Stern && vorn != Art::Plus) {
            r.back() = std::move(x); // R? R* = R*
            return;
        }
        if (vorn == Art::Plus && hinten == Art::Stern)
            return; // R+ R* = R+
        if (vorn == Art::Stern && hinten == Art::Plus) {
            r.back() = std::move(x); // R* R+ = R+
            return;
        }
    }
    if (x.art == Art::Stern) {
        // R R* = R+ (R may be a sequence of several parts).
        const TAusdruck& innen = x.teile.front();
        if (endetMit(r, r.size(), innen)) {
            r.resize(r.size() - alsFolge(innen).size());
            r.push_back(plus(std::move(x.teile.front())));
            return;
        }
    }
    r.push_back(std::move(x));
    // R* R = R+: a star just before the parts that spell its inside.
    for (std::size_t j = r.size() - 1; j-- > 0;) {
        if (r[j].art != Art::Stern)
            continue;
        const std::size_t laenge = alsFolge(r[j].teile.front()).size();
        if (j + 1 + laenge != r.size())
            continue;
        if (endetMit(r, r.size(), r[j].teile.front())) {
            TAusdruck p = plus(std::move(r[j].teile.front()));
            r.resize(j);
            r.push_back(std::move(p));
            return;
        }
    }
}

// The parts of an alternation with its nested alternations spliced in, ∅ and repeats left out.
void sammleAlternativen(std::vector<TAusdruck>& r, TAusdruck x) {
    if (x.art == Art::Alternative) {
        for (TAusdruck& t : x.teile)
            sammleAlternativen(r, std::move(t));
        return;
    }
    if (x.art == Art::LeereSprache)
        return;
    if (std::find(r.begin(), r.end(), x) == r.end())
        r.push_back(std::move(x));
}

// The first (vorn) or last part of an expression seen as a sequence; nothing for ε.
const TAusdruck* rand(const TAusdruck& a, bool vorn) {
    if (a.art == Art::LeeresWort)
        return nullptr;
    if (a.art == Art::Verkettung)
        return vorn ? &a.teile.front() : &a.teile.back();
    return &a;
}

// The sequence without its first (vorn) or last part.
TAusdruck ohneRand(TAusdruck a, bool vorn) {
    if (a.art != Art::Verkettung)
        return TAusdruck::leeresWort();
    if (vorn)
        a.teile.erase(a.teile.begin());
    else
        a.teile.pop_back();
    return verkette(std::move(a.teile));
}

// a b|a c → a(b|c) (vorn) or b a|c a → (b|c)a: the first group of alternatives that share a
// part takes the place of its first member. True when something was combined.
bool klammereAus(std::vector<TAusdruck>& r, bool vorn) {
    for (std::size_t i = 0; i < r.size(); ++i) {
        const TAusdruck* gemeinsam = rand(r[i], vorn);
        if (gemeinsam == nullptr)
            continue;
        std::vector<std::size_t> gruppe{i};
        for (std::size_t j = i + 1; j < r.size(); ++j) {
            const TAusdruck* anderer = rand(r[j], vorn);
            if (anderer != nullptr && *anderer == *gemeinsam)
                gruppe.push_back(j);
        }
        if (gruppe.size() < 2)
            continue;
        TAusdruck teil = *gemeinsam;
        std::vector<TAusdruck> reste;
        for (const std::size_t j : gruppe)
            reste.push_back(ohneRand(std::move(r[j]), vorn));
        TAusdruck rest = alterniere(std::move(reste));
        TAusdruck neu = vorn ? verkette({std::move(teil), std::move(rest)}) : verkette({std::move(rest), std::move(teil)});
        std::vector<TAusdruck> uebrige;
        for (std::size_t j = 0; j < r.size(); ++j)
            if (j == i)
                uebrige.push_back(std::move(neu));
            else if (std::find(gruppe.begin(), gruppe.end(), j) == gruppe.end())
                uebrige.push_back(std::move(r[j]));
        r = std::move(uebrige);
        return true;
    }
    return false;
}

// Inside a star: the parts whose star is the same, without stars and ε of their own
// ((R*|S)* = (R|S)*, (R* S*)* = (R|S)*).
void sammleUnterStern(std::vector<TAusdruck>& r, const TAusdruck& x) {
    switch (x.art) {
    case Art::LeeresWort:
    case Art::LeereSprache:
        return;
    case Art::Stern:
    case Art::Plus:
    case Art::Option:
        sammleUnterStern(r, x.teile.front());
        return;
    case Art::Alternative:
        for (const TAusdruck& t : x.teile)
            sammleUnterStern(r, t);
        return;
    case Art::Verkettung:
        if (x.istLeerwortFaehig()) {
            for (const TAusdruck& t : x.teile)
                sammleUnterStern(r, t);
            return;
        }
        break;
    case Art::Symbol:
        break;
    }
    r.push_back(x);
}

} // namespace

bool istSichtbarEnthalten(const TAusdruck& a, const TAusdruck& b) {
    if (a == b || a.art == Art::LeereSprache)
        return true;
    if (a.art == Art::LeeresWort)
        return b.istLeerwortFaehig();
    if (a.art == Art::Alternative)
        return std::all_of(a.teile.begin(), a.teile.end(), [&](const TAusdruck& t) { return istSichtbarEnthalten(t, b); });
    switch (b.art) {
    case Art::Stern:
        // b is closed under concatenation and holds ε.
        if (istSichtbarEnthalten(a, b.teile.front()))
            return true;
        if (istEinstellig(a))
            return istSichtbarEnthalten(a.teile.front(), b);
        if (a.art == Art::Verkettung)
            return std::all_of(a.teile.begin(), a.teile.end(), [&](const TAusdruck& t) { return istSichtbarEnthalten(t, b); });
        return false;
    case Art::Plus:
        if (istSichtbarEnthalten(a, b.teile.front()))
            return true;
        if (a.art == Art::Plus)
            return istSichtbarEnthalten(a.teile.front(), b);
        return false;
    case Art::Option:
        return istSichtbarEnthalten(a, b.teile.front());
    case Art::Alternative:
        return std::any_of(b.teile.begin(), b.teile.end(), [&](const TAusdruck& t) { return istSichtbarEnthalten(a, t); });
    default:
        return false;
    }
}

TAusdruck verkette(std::vector<TAusdruck> teile) {
    std::vector<TAusdruck> flach;
    for (TAusdruck& t : teile) {
        if (t.art == Art::LeereSprache)
            return TAusdruck::leereSprache();
        if (t.art == Art::Verkettung)
            std::move(t.teile.begin(), t.teile.end(), std::back_inserter(flach));
        else if (t.art != Art::LeeresWort)
            flach.push_back(std::move(t));
    }
    std::vector<TAusdruck> r;
    for (TAusdruck& t : flach)
        haengeAn(r, std::move(t));
    if (r.empty())
        return TAusdruck::leeresWort();
    return TAusdruck::folge(Art::Verkettung, std::move(r));
}

TAusdruck alterniere(std::vector<TAusdruck> teile) {
    std::vector<TAusdruck> r;
    for (TAusdruck& t : teile)
        sammleAlternativen(r, std::move(t));

    // A part contained in another is left out (R|R* → R*, ε|R* → R*).
    for (std::size_t i = 0; i < r.size();) {
        bool enthalten = false;
        for (std::size_t j = 0; j < r.size() && !enthalten; ++j)
            enthalten = j != i && istSichtbarEnthalten(r[i], r[j]) && !(j > i && istSichtbarEnthalten(r[j], r[i]));
        if (enthalten)
            r.erase(r.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }

    const auto eps = std::find(r.begin(), r.end(), TAusdruck::leeresWort());
    const bool mitLeeremWort = eps != r.end();
    if (mitLeeremWort)
        r.erase(eps);
    while (klammereAus(r, true) || klammereAus(r, false)) {
    }
    if (r.empty())
        return mitLeeremWort ? TAusdruck::leeresWort() : TAusdruck::leereSprache();
    TAusdruck ohne = TAusdruck::folge(Art::Alternative, std::move(r));
    return mitLeeremWort ? option(std::move(ohne)) : ohne;
}

TAusdruck stern(TAusdruck teil) {
    std::vector<TAusdruck> r;
    sammleUnterStern(r, teil);
    if (r.empty())
        return TAusdruck::leeresWort();
    TAusdruck innen = r.size() == 1 ? std::move(r.front()) : alterniere(std::move(r));
    if (innen.art == Art::LeeresWort || innen.art == Art::LeereSprache)
        return TAusdruck::leeresWort();
    if (istEinstellig(innen))
        return stern(std::move(innen));
    return TAusdruck::einstellig(Art::Stern, std::move(innen));
}

TAusdruck plus(TAusdruck teil) {
    if (teil.art == Art::LeereSprache || teil.art == Art::LeeresWort || teil.art == Art::Stern ||
        teil.art == Art::Plus)
        return teil;
    if (teil.istLeerwortFaehig())
        return stern(std::move(teil));
    return TAusdruck::einstellig(Art::Plus, std::move(teil));
}

TAusdruck option(TAusdruck teil) {
    if (teil.art == Art::LeereSprache)
        return TAusdruck::leeresWort();
    if (teil.istLeerwortFaehig())
        return teil;
    if (teil.art == Art::Plus)
        return stern(std::move(teil.teile.front()));
    return TAusdruck::einstellig(Art::Option, std::move(teil));
}

TAusdruck vereinfache(const TAusdruck& ausdruck) {
    switch (ausdruck.art) {
    case Art::LeereSprache:
    case Art::LeeresWort:
    case Art::Symbol:
        return ausdruck;
    case Art::Verkettung:
    case Art::Alternative: {
        std::vector<TAusdruck> teile;
        for (const TAusdruck& t : ausdruck.teile)
            teile.push_back(vereinfache(t));
        return ausdruck.art == Art::Verkettung ? verkette(std::move(teile)) : alterniere(std::move(teile));
    }
    case Art::Stern:
        return stern(vereinfache(ausdruck.teile.front()));
    case Art::Plus:
        return plus(vereinfache(ausdruck.teile.front()));
    case Art::Option:
        return option(vereinfache(ausdruck.teile.front()));
    }
    return ausdruck;
}
