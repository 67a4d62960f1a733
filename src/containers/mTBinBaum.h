#pragma once

#include "containers/mTSortierbaresObject.h"

// A binary tree node that is at the same time the tree rooted at it.
//
// Three shapes: an empty node (no content, no subtrees), a filled node (content and two
// subtrees of the node's own class) and a root without content (no content, two empty
// subtrees), which is how users create an empty tree. The nodes belong to the tree; the
// contents never do.
class TBinBaum {
public:
    // A filled node, or a root without content when `inhalt` is null. Both get two new empty
    // subtrees of this class.
    explicit TBinBaum(TSortierbaresObject* inhalt);
    // An empty node.
    static TBinBaum* initLeer();
    // Releases this node and every node below it, never the contents.
    virtual ~TBinBaum();

    TBinBaum(const TBinBaum&) = delete;
    TBinBaum& operator=(const TBinBaum&) = delete;

    bool istLeer() const;

    // On an empty node: stores the content and adds two new empty subtrees of the node's own
    // class. On any other node: replaces the content only.
    virtual void setzeInhalt(TSortierbaresObject* inhalt);

    TSortierbaresObject* gibInhalt() const { return inhalt; }
    TBinBaum* gibLinks() const { return links; }
    TBinBaum* gibRechts() const { return rechts; }

    // Release the subtree on that side first if it is an empty node; then `baum` takes its place.
    void setzeLinks(TBinBaum* baum);
    void setzeRechts(TBinBaum* baum);

protected:
    struct Leer {};
    explicit TBinBaum(Leer);
    // A new empty node of this node's own class.
    virtual TBinBaum* neuerLeererKnoten() const;

    TBinBaum* links = nullptr;
    TBinBaum* rechts = nullptr;
    TSortierbaresObject* inhalt = nullptr;
};
