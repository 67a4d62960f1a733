#include "containers/mTAVLSuchBaum.h"

#include <algorithm>
#include <cstdlib>

namespace {

int hoeheVon(const TBinBaum* baum) {
    if (baum == nullptr || baum->istLeer())
        return -1;
    return 1 + std::max(hoeheVon(baum->gibLinks()), hoeheVon(baum->gibRechts()));
}

// Height and balance of a tree, found together in one post-order pass.
struct Befund {
    int hoehe;         // meaningful only while `ausgeglichen` holds
    bool ausgeglichen; // every node below and including the root is balanced
};

Befund verbinde(Befund links, Befund rechts) {
    return {1 + std::max(links.hoehe, rechts.hoehe),
            links.ausgeglichen && rechts.ausgeglichen && std::abs(links.hoehe - rechts.hoehe) <= 1};
}

// Stops at the first unbalanced subtree: from there on only the answer "not balanced" counts.
Befund vermesse(const TBinBaum* baum) {
    if (baum == nullptr || baum->istLeer())
        return {-1, true};
    Befund links = vermesse(baum->gibLinks());
    if (!links.ausgeglichen)
        return links;
    Befund rechts = vermesse(baum->gibRechts());
    if (!rechts.ausgeglichen)
        return rechts;
    return verbinde(links, rechts);
}

// Inserts `objekt` below `knoten` and rebalances on the way back. Returns the height and balance
// of the subtree at `knoten` afterwards, so that each node on the path only has to measure the
// subtree that the insertion did not enter. The answer at every node is the one a full
// istAusgeglichen there would give.
Befund fuegeEinUndVermesse(TAVLSuchBaum* knoten, TSortierbaresObject* objekt, bool& gespeichert) {
    TSortierbaresObject* hier = knoten->gibInhalt();
    if (hier == nullptr) {
        // An empty node or the root without content takes the object; no balance test here.
        knoten->setzeInhalt(objekt);
        gespeichert = true;
        return vermesse(knoten);
    }
    auto* links = static_cast<TAVLSuchBaum*>(knoten->gibLinks());
    auto* rechts = static_cast<TAVLSuchBaum*>(knoten->gibRechts());
    Befund befund;
    if (objekt->istGroesserAls(hier)) {
        Befund r = fuegeEinUndVermesse(rechts, objekt, gespeichert);
        befund = verbinde(vermesse(links), r);
    } else if (objekt->istKleinerAls(hier)) {
        Befund l = fuegeEinUndVermesse(links, objekt, gespeichert);
        befund = verbinde(l, vermesse(rechts));
    } else {
        // Equal to the stored object: nothing is inserted; the test below still runs.
        befund = vermesse(knoten);
    }
    if (!befund.ausgeglichen) {
        knoten->balanciere();
        befund = vermesse(knoten);
    }
    return befund;
}

} // namespace

// The base part is complete once TSuchBaum(Leer) has run, so its destructor releases `links`
// should the allocation of `rechts` fail.
TAVLSuchBaum::TAVLSuchBaum(TSortierbaresObject* neuerInhalt) : TSuchBaum(Leer{}) {
    links = new TAVLSuchBaum(Leer{});
    rechts = new TAVLSuchBaum(Leer{});
    inhalt = neuerInhalt;
}

TAVLSuchBaum::TAVLSuchBaum(Leer) : TSuchBaum(Leer{}) {}

TAVLSuchBaum* TAVLSuchBaum::initLeer() {
    return new TAVLSuchBaum(Leer{});
}

// New subtrees come from neuerLeererKnoten and so are of this node's own class.
void TAVLSuchBaum::setzeInhalt(TSortierbaresObject* neuerInhalt) {
    TSuchBaum::setzeInhalt(neuerInhalt);
}

bool TAVLSuchBaum::fuegeEin(TSortierbaresObject* objekt) {
    bool gespeichert = false;
    fuegeEinUndVermesse(this, objekt, gespeichert);
    return gespeichert;
}

int TAVLSuchBaum::gibHoehe() const {
    return hoeheVon(this);
}

bool TAVLSuchBaum::istAusgeglichen() const {
    return vermesse(this).ausgeglichen;
}

void TAVLSuchBaum::balanciere() {
    if (istLeer())
        return;
    int hoeheRechts = hoeheVon(rechts);
    int hoeheLinks = hoeheVon(links);
    if (hoeheRechts > hoeheLinks) {
        auto* r = static_cast<TAVLSuchBaum*>(rechts);
        if (hoeheVon(r->rechts) < hoeheVon(r->links))
            r->rotiereRechts();
        rotiereLinks();
    } else {
        // Also when both sides are equally high.
        auto* l = static_cast<TAVLSuchBaum*>(links);
        if (hoeheVon(l->links) < hoeheVon(l->rechts))
            l->rotiereLinks();
        rotiereRechts();
    }
}

// In place: this node stays the root of its subtree and takes the content of its right child R;
// a new node M takes this node's old content. R leaves the tree and is released without its
// subtrees, which now hang elsewhere.
void TAVLSuchBaum::rotiereLinks() {
    if (rechts == nullptr || rechts->istLeer())
        return;
    auto* r = static_cast<TAVLSuchBaum*>(rechts);
    auto* m = new TAVLSuchBaum(inhalt);
    m->setzeLinks(links);
    inhalt = r->inhalt;
    m->setzeRechts(r->links);
    links = m;
    rechts = r->rechts;
    r->links = nullptr;
    r->rechts = nullptr;
    delete r;
}

// The mirror image of rotiereLinks, with the left child L.
void TAVLSuchBaum::rotiereRechts() {
    if (links == nullptr || links->istLeer())
        return;
    auto* l = static_cast<TAVLSuchBaum*>(links);
    auto* m = new TAVLSuchBaum(inhalt);
    m->setzeRechts(rechts);
    inhalt = l->inhalt;
    m->setzeLinks(l->rechts);
    links = l->links;
    rechts = m;
    l->links = nullptr;
    l->rechts = nullptr;
    delete l;
}

TBinBaum* TAVLSuchBaum::neuerLeererKnoten() const {
    return new TAVLSuchBaum(Leer{});
}
