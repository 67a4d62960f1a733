#include "containers/mTSuchBaum.h"

// The base part is complete once TBinBaum(Leer) has run, so its destructor releases `links`
// should the allocation of `rechts` fail.
TSuchBaum::TSuchBaum(TSortierbaresObject* neuerInhalt) : TBinBaum(Leer{}) {
    links = new TSuchBaum(Leer{});
    rechts = new TSuchBaum(Leer{});
    inhalt = neuerInhalt;
}

TSuchBaum::TSuchBaum(Leer) : TBinBaum(Leer{}) {}

TSuchBaum* TSuchBaum::initLeer() {
    return new TSuchBaum(Leer{});
}

// New subtrees come from neuerLeererKnoten and so are of this node's own class.
void TSuchBaum::setzeInhalt(TSortierbaresObject* neuerInhalt) {
    TBinBaum::setzeInhalt(neuerInhalt);
}

TSuchBaum* TSuchBaum::suche(const TSortierbaresObject* objekt) {
    // Walks down instead of recursing; every subtree of a search tree is of the tree's class.
    TSuchBaum* knoten = this;
    while (knoten->inhalt != nullptr) {
        if (objekt->istGleich(knoten->inhalt))
            return knoten;
        TBinBaum* weiter = objekt->istGroesserAls(knoten->inhalt) ? knoten->rechts : knoten->links;
        if (weiter == nullptr || weiter->istLeer())
            return nullptr;
        knoten = static_cast<TSuchBaum*>(weiter);
    }
    return nullptr;
}

TBinBaum* TSuchBaum::neuerLeererKnoten() const {
    return new TSuchBaum(Leer{});
}
