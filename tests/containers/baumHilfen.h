#pragma once

// Helpers shared by the tree tests: an object with a text key that counts its live instances,
// and readers of a tree's shape that do not rely on the tree's own height or balance code.

#include "containers/mTBinBaum.h"
#include "containers/mTSortierbaresObject.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

class TSchluessel : public TSortierbaresObject {
public:
    explicit TSchluessel(std::string schluessel) : schluessel(std::move(schluessel)) { ++lebende; }
    ~TSchluessel() override { --lebende; }
    TSchluessel(const TSchluessel&) = delete;
    TSchluessel& operator=(const TSchluessel&) = delete;

    bool istGroesserAls(const TSortierbaresObject* anderes) const override {
        return istSchluesselGroesser(schluessel, anderes->gibSchluessel());
    }
    std::string gibSchluessel() const override { return schluessel; }

    static inline int lebende = 0;

private:
    std::string schluessel;
};

// The shape as text: "-" for an empty node, the key for a content with two empty subtrees,
// "key(left,right)" otherwise; "()" stands for a missing content.
inline std::string form(const TBinBaum* baum) {
    if (baum == nullptr)
        return "null";
    if (baum->istLeer())
        return "-";
    std::string kopf = baum->gibInhalt() == nullptr ? "()" : baum->gibInhalt()->gibSchluessel();
    std::string links = form(baum->gibLinks());
    std::string rechts = form(baum->gibRechts());
    if (links == "-" && rechts == "-")
        return kopf;
    return kopf + "(" + links + "," + rechts + ")";
}

// Keys left subtree first, then the node, then the right subtree.
inline void sammleSchluessel(const TBinBaum* baum, std::vector<std::string>& schluessel) {
    if (baum == nullptr || baum->istLeer())
        return;
    sammleSchluessel(baum->gibLinks(), schluessel);
    if (baum->gibInhalt() != nullptr)
        schluessel.push_back(baum->gibInhalt()->gibSchluessel());
    sammleSchluessel(baum->gibRechts(), schluessel);
}

inline std::vector<std::string> inOrder(const TBinBaum* baum) {
    std::vector<std::string> schluessel;
    sammleSchluessel(baum, schluessel);
    return schluessel;
}

// Everything the tests want to know about a tree's structure, counted independently.
struct Vermessung {
    int hoehe = -1;
    bool ausgeglichen = true;  // subtree heights differ by at most 1 everywhere
    bool formenGueltig = true; // every node is empty, filled, or a root without content
    bool klassenGleich = true; // every node is of the expected class
    int leere = 0;
    int gefuellte = 0;
};

inline Vermessung vermesse(const TBinBaum* baum, const std::type_info& klasse) {
    Vermessung v;
    if (baum == nullptr) {
        v.formenGueltig = false;
        return v;
    }
    v.klassenGleich = typeid(*baum) == klasse;
    if (baum->istLeer()) {
        v.leere = 1;
        return v;
    }
    if (baum->gibLinks() == nullptr || baum->gibRechts() == nullptr) {
        v.formenGueltig = false;
        return v;
    }
    Vermessung l = vermesse(baum->gibLinks(), klasse);
    Vermessung r = vermesse(baum->gibRechts(), klasse);
    v.hoehe = 1 + std::max(l.hoehe, r.hoehe);
    v.ausgeglichen = l.ausgeglichen && r.ausgeglichen && std::abs(l.hoehe - r.hoehe) <= 1;
    v.formenGueltig = l.formenGueltig && r.formenGueltig;
    v.klassenGleich = v.klassenGleich && l.klassenGleich && r.klassenGleich;
    v.leere = l.leere + r.leere;
    v.gefuellte = l.gefuellte + r.gefuellte + (baum->gibInhalt() != nullptr ? 1 : 0);
    return v;
}
