#include "containers/mTBinBaum.h"

#include <memory>

// Delegating to the empty-node constructor makes the object complete before the subtrees are
// allocated, so the destructor cleans up if the second allocation fails.
TBinBaum::TBinBaum(TSortierbaresObject* neuerInhalt) : TBinBaum(Leer{}) {
    links = new TBinBaum(Leer{});
    rechts = new TBinBaum(Leer{});
    inhalt = neuerInhalt;
}

TBinBaum::TBinBaum(Leer) {}

TBinBaum* TBinBaum::initLeer() {
    return new TBinBaum(Leer{});
}

TBinBaum::~TBinBaum() {
    // The nodes below belong to this one; the contents belong to whoever inserted them.
    delete links;
    delete rechts;
}

bool TBinBaum::istLeer() const {
    return inhalt == nullptr && links == nullptr && rechts == nullptr;
}

void TBinBaum::setzeInhalt(TSortierbaresObject* neuerInhalt) {
    if (istLeer()) {
        // An empty node becomes a filled node with two empty subtrees of its own class.
        std::unique_ptr<TBinBaum> neuLinks(neuerLeererKnoten());
        std::unique_ptr<TBinBaum> neuRechts(neuerLeererKnoten());
        links = neuLinks.release();
        rechts = neuRechts.release();
    }
    inhalt = neuerInhalt;
}

// Setting the subtree that is already there changes nothing: releasing it first would leave a
// dangling reference.
void TBinBaum::setzeLinks(TBinBaum* baum) {
    if (baum == links)
        return;
    if (links != nullptr && links->istLeer())
        delete links;
    links = baum;
}

void TBinBaum::setzeRechts(TBinBaum* baum) {
    if (baum == rechts)
        return;
    if (rechts != nullptr && rechts->istLeer())
        delete rechts;
    rechts = baum;
}

TBinBaum* TBinBaum::neuerLeererKnoten() const {
    return new TBinBaum(Leer{});
}
