#pragma once

#include "containers/mTSuchBaum.h"

// A search tree kept height-balanced on insertion. Rotations work in place: the node a
// rotation is called on stays the root of its subtree, so the owner's reference to the root
// survives every insertion. No node stores its height.
class TAVLSuchBaum : public TSuchBaum {
public:
    explicit TAVLSuchBaum(TSortierbaresObject* inhalt = nullptr);
    static TAVLSuchBaum* initLeer();

    void setzeInhalt(TSortierbaresObject* inhalt) override;

    // Inserts the object unless an equal one is stored already. Returns whether it was stored;
    // an object that was not stored still belongs to the caller.
    bool fuegeEin(TSortierbaresObject* objekt);
    // Height of the tree rooted here: -1 for an empty node, 0 for a single content.
    int gibHoehe() const;
    // Every node below and including this one has subtree heights that differ by at most 1.
    bool istAusgeglichen() const;
    // One rebalancing step at this node.
    void balanciere();
    void rotiereLinks();
    void rotiereRechts();

protected:
    explicit TAVLSuchBaum(Leer);
    TBinBaum* neuerLeererKnoten() const override;
};
