// Insertion with rebalancing, heights, the balance test and the in-place rotations.

#include "baumHilfen.h"

#include "containers/mTAVLSuchBaum.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <set>

namespace {

// The fixture holds a root node built without content and an owning vector of key objects, so
// every pointer handed to the tree stays valid while the tree uses it.
class AVLBaum : public ::testing::Test {
protected:
    // Allocates a new key object on every call, even for a duplicate key, and passes back what the
    // tree's insert returns: true for a new key, false when an equal key is already stored.
    bool fuegeEin(const std::string& schluessel) {
        objekte.push_back(std::make_unique<TSchluessel>(schluessel));
        return wurzel.fuegeEin(objekte.back().get());
    }
    // Inserts each character as its own one-character key, in the given order; that order decides
    // which rotations happen.
    void fuegeAlleEin(const std::string& schluessel) {
        for (char z : schluessel)
            fuegeEin(std::string(1, z));
    }
    // at() throws for an index beyond the inserted objects, so a wrong index in a test fails
    // instead of reading past the vector.
    TSchluessel* objekt(std::size_t index) { return objekte.at(index).get(); }

    std::vector<std::unique_ptr<TSchluessel>> objekte;
    // Declared after objekte, so it is destroyed first and never outlives the keys its nodes point
    // to.
    TAVLSuchBaum wurzel{nullptr};
};

// A root without content does not count as empty, has height 0, is balanced and finds nothing.
TEST_F(AVLBaum, WurzelOhneInhalt) {
    EXPECT_FALSE(wurzel.istLeer());
    EXPECT_EQ(wurzel.gibHoehe(), 0);
    EXPECT_TRUE(wurzel.istAusgeglichen());
    TSchluessel sonde("a");
    EXPECT_EQ(wurzel.suche(&sonde), nullptr);
}

// The first object goes into the root node itself: the two empty subtrees made by the constructor
// stay the same objects and the height stays 0.
TEST_F(AVLBaum, ErstesObjektLandetInDerWurzelSelbst) {
    TBinBaum* links = wurzel.gibLinks();
    TBinBaum* rechts = wurzel.gibRechts();
    EXPECT_TRUE(fuegeEin("a"));
    EXPECT_EQ(wurzel.gibInhalt(), objekt(0));
    EXPECT_EQ(wurzel.gibLinks(), links);
    EXPECT_EQ(wurzel.gibRechts(), rechts);
    EXPECT_EQ(wurzel.gibHoehe(), 0);
}

// An insertion order and the shape it must produce, written as key(left,right) with "-" for an
// empty subtree and a bare key for a leaf.
struct Einfuegefolge {
    std::string folge;
    std::string form;
};

class AVLFormen : public AVLBaum, public ::testing::WithParamInterface<Einfuegefolge> {};

// Rotations must work in place: the root object keeps its address, every node stays of the AVL
// class, and n filled nodes have n+1 empty leaves, e.g. "abc" gives 3 filled and 4 empty.
TEST_P(AVLFormen, RotiertInPlaceZurErwartetenForm) {
    const TAVLSuchBaum* wurzelVorher = &wurzel;
    fuegeAlleEin(GetParam().folge);
    EXPECT_EQ(form(&wurzel), GetParam().form);
    Vermessung v = vermesse(&wurzel, typeid(TAVLSuchBaum));
    EXPECT_TRUE(v.formenGueltig);
    EXPECT_TRUE(v.klassenGleich);
    EXPECT_EQ(v.leere, v.gefuellte + 1);
    EXPECT_EQ(&wurzel, wurzelVorher);
}

// For "badcef": after b,a,d,c,e the tree is b(a,d(c,e)); f makes e(-,f), so b has a left height of
// 0 and a right height of 2, and a left rotation at b lifts d to the root, giving
// d(b(a,c),e(-,f)).
INSTANTIATE_TEST_SUITE_P(
    Folgen, AVLFormen,
    ::testing::Values(
        // one left rotation at the root
        Einfuegefolge{"abc", "b(a,c)"},
        // one right rotation at the root
        Einfuegefolge{"cba", "b(a,c)"},
        // right rotation at the right subtree, then left rotation at the root
        Einfuegefolge{"acb", "b(a,c)"},
        // left rotation at the left subtree, then right rotation at the root
        Einfuegefolge{"cab", "b(a,c)"}, Einfuegefolge{"bac", "b(a,c)"}, Einfuegefolge{"ab", "a(-,b)"},
        Einfuegefolge{"ba", "b(a,-)"}, Einfuegefolge{"abcd", "b(a,c(-,d))"},
        // rebalancing below the root, not at it
        Einfuegefolge{"abcde", "b(a,d(c,e))"},
        // the left rotation at the root hands c over to the new left node
        Einfuegefolge{"badcef", "d(b(a,c),e(-,f))"},
        // the right rotation at the root hands e over to the new right node
        Einfuegefolge{"edfcba", "c(b(a,-),e(d,f))"},
        // no rotation needed
        Einfuegefolge{"dbeac", "d(b(a,c),e)"}, Einfuegefolge{"abcdefg", "d(b(a,c),f(e,g))"},
        Einfuegefolge{"gfedcba", "d(b(a,c),f(e,g))"}, Einfuegefolge{"dbfaceg", "d(b(a,c),f(e,g))"}));

// Duplicates at every position are rejected and the tree keeps the object inserted first; objects
// 0 to 2 are the first b, a and c, and a probe with an equal key must find exactly those.
TEST_F(AVLBaum, GleicherSchluesselWirdIgnoriertUndDerErsteBleibt) {
    fuegeAlleEin("bac");
    EXPECT_FALSE(fuegeEin("b"));
    EXPECT_FALSE(fuegeEin("a"));
    EXPECT_FALSE(fuegeEin("c"));
    EXPECT_EQ(form(&wurzel), "b(a,c)");
    for (std::size_t i = 0; i < 3; ++i) {
        TSchluessel sonde(objekt(i)->gibSchluessel());
        TSuchBaum* gefunden = wurzel.suche(&sonde);
        ASSERT_NE(gefunden, nullptr);
        EXPECT_EQ(gefunden->gibInhalt(), objekt(i));
    }
}

// e is a leaf two levels down in d(b(a,c),f(e,g)); a duplicate reaching it must neither change the
// shape nor start a rotation.
TEST_F(AVLBaum, DuplikatUnterhalbDerWurzelLaesstDenBaumUnveraendert) {
    fuegeAlleEin("dbfaceg");
    const std::string vorher = form(&wurzel);
    EXPECT_FALSE(fuegeEin("e"));
    EXPECT_EQ(form(&wurzel), vorher);
}

// Keys order as unsigned bytes: "" comes first, B (0x42) before a (0x61), "a" before its extension
// "ab", and the byte 0xE4 after z (0x7A).
TEST_F(AVLBaum, UngeordneteBytesKommenInByteOrdnungHeraus) {
    for (const char* s : {"z", "\xE4", "a", "B", "ab", ""})
        EXPECT_TRUE(fuegeEin(s));
    EXPECT_EQ(inOrder(&wurzel), (std::vector<std::string>{"", "B", "a", "ab", "z", "\xE4"}));
}

// One random run: a seed, the number of insertions and the size of the range the numbers are drawn
// from.
struct Zufallslauf {
    unsigned saat;
    int anzahl;
    int schluesselRaum; // small spaces force many duplicates
};

class AVLZufall : public AVLBaum, public ::testing::WithParamInterface<Zufallslauf> {};

// A std::set mirrors the tree: insert must return true exactly when the set gained the key, and at
// the end the in-order walk must equal the set's sorted content.
TEST_P(AVLZufall, BleibtGeordnetAusgeglichenUndVollstaendig) {
    const Zufallslauf& lauf = GetParam();
    std::mt19937 zufall(lauf.saat);
    std::uniform_int_distribution<int> wahl(0, lauf.schluesselRaum - 1);
    std::set<std::string> erwartet;
    for (int i = 0; i < lauf.anzahl; ++i) {
        // Keys are "k" plus a decimal number and sort as strings, so "k10" comes before "k9"; both
        // the set and the tree use that same order.
        std::string schluessel = std::string("k").append(std::to_string(wahl(zufall)));
        bool neu = erwartet.insert(schluessel).second;
        // ASSERT stops the run at the first wrong return value and reports the key that caused it.
        ASSERT_EQ(fuegeEin(schluessel), neu) << schluessel;
    }
    EXPECT_EQ(inOrder(&wurzel), std::vector<std::string>(erwartet.begin(), erwartet.end()));
    Vermessung v = vermesse(&wurzel, typeid(TAVLSuchBaum));
    EXPECT_TRUE(v.ausgeglichen);
    EXPECT_TRUE(v.formenGueltig);
    EXPECT_TRUE(v.klassenGleich);
    EXPECT_EQ(v.gefuellte, static_cast<int>(erwartet.size()));
    EXPECT_EQ(v.leere, v.gefuellte + 1);
    EXPECT_TRUE(wurzel.istAusgeglichen());
    // The height the root reports must agree with the height vermesse measures by walking the
    // tree.
    EXPECT_EQ(wurzel.gibHoehe(), v.hoehe);
    // Every object found is the one stored first for its key.
    std::set<std::string> gesehen;
    // Objects are walked in insertion order; gesehen skips every later duplicate, so only the
    // first object per key is looked up.
    for (const auto& o : objekte) {
        if (!gesehen.insert(o->gibSchluessel()).second)
            continue;
        TSchluessel sonde(o->gibSchluessel());
        TSuchBaum* gefunden = wurzel.suche(&sonde);
        ASSERT_NE(gefunden, nullptr);
        EXPECT_EQ(gefunden->gibInhalt(), o.get());
    }
    // Every generated key has at least one digit after "k", so "k" alone is never inserted and
    // must not be found.
    TSchluessel fehlend("k");
    EXPECT_EQ(wurzel.suche(&fehlend), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Laeufe, AVLZufall,
                         ::testing::Values(Zufallslauf{1, 500, 1000000}, Zufallslauf{2, 500, 60},
                                           Zufallslauf{3, 2000, 3000}, Zufallslauf{4, 300, 5}));

// Ascending insertion would make a chain without rebalancing; with it, 1023 keys must reach the
// minimal height 9.
TEST_F(AVLBaum, AufsteigendeSchluesselGebenMinimaleHoehe) {
    for (int i = 0; i < 1023; ++i) {
        char s[8];
        // Four zero-padded digits make string order match numeric order for 0 to 1022, so the keys
        // really arrive in ascending order.
        std::snprintf(s, sizeof s, "%04d", i);
        fuegeEin(s);
    }
    // 2^10 - 1 keys in ascending order make a perfect tree.
    EXPECT_EQ(wurzel.gibHoehe(), 9);
    EXPECT_TRUE(wurzel.istAusgeglichen());
}

struct HoehenFall {
    std::string folge;
    int hoehe;
};

class AVLHoehen : public AVLBaum, public ::testing::WithParamInterface<HoehenFall> {};

TEST_P(AVLHoehen, HoeheDerWurzel) {
    fuegeAlleEin(GetParam().folge);
    EXPECT_EQ(wurzel.gibHoehe(), GetParam().hoehe);
}

// With ascending keys, 2^(h+1)-1 keys give height h exactly and one more key adds a level: 7 keys
// give 2, the eighth gives 3, 15 keys still give 3.
INSTANTIATE_TEST_SUITE_P(Folgen, AVLHoehen,
                         ::testing::Values(HoehenFall{"", 0}, HoehenFall{"a", 0}, HoehenFall{"ab", 1},
                                           HoehenFall{"abc", 1}, HoehenFall{"abcd", 2},
                                           HoehenFall{"abcdefg", 2}, HoehenFall{"abcdefgh", 3},
                                           HoehenFall{"abcdefghijklmno", 3}));

// initLeer gives the node without subtrees; its height of -1 is one below a single-node root's 0,
// and it counts as balanced.
TEST(AVLHoehe, LeererKnotenHatHoeheMinusEins) {
    std::unique_ptr<TAVLSuchBaum> leer(TAVLSuchBaum::initLeer());
    EXPECT_EQ(leer->gibHoehe(), -1);
    EXPECT_TRUE(leer->istAusgeglichen());
}

// Trees put together by hand, so that the balance test and the rebalancing can be checked
// on shapes that insertion would never leave behind.
class AVLVonHand : public ::testing::Test {
protected:
    // Builds a filled node directly with new; it is owned by the node it is attached to or by the
    // test's unique_ptr, while the key object is owned by the fixture.
    TAVLSuchBaum* knoten(char schluessel) {
        objekte.push_back(std::make_unique<TSchluessel>(std::string(1, schluessel)));
        return new TAVLSuchBaum(objekte.back().get());
    }
    // A null argument leaves the empty subtree the constructor made in place.
    TAVLSuchBaum* knoten(char schluessel, TAVLSuchBaum* links, TAVLSuchBaum* rechts) {
        TAVLSuchBaum* k = knoten(schluessel);
        if (links != nullptr)
            k->setzeLinks(links);
        if (rechts != nullptr)
            k->setzeRechts(rechts);
        return k;
    }

    std::vector<std::unique_ptr<TSchluessel>> objekte;
};

struct SchieflageFall {
    const char* name;
    std::string vorher;
    std::string nachher;
    int hoeheNachher;
};

class AVLBalanciere : public AVLVonHand, public ::testing::WithParamInterface<SchieflageFall> {
protected:
    // Builds one of six unbalanced shapes by name and returns null for an unknown name.
    std::unique_ptr<TAVLSuchBaum> baue(const std::string& name) {
        if (name == "rechtsRechts")
            return std::unique_ptr<TAVLSuchBaum>(knoten('a', nullptr, knoten('b', nullptr, knoten('c'))));
        if (name == "rechtsLinks")
            return std::unique_ptr<TAVLSuchBaum>(knoten('a', nullptr, knoten('c', knoten('b'), nullptr)));
        if (name == "linksLinks")
            return std::unique_ptr<TAVLSuchBaum>(knoten('c', knoten('b', knoten('a'), nullptr), nullptr));
        if (name == "linksRechts")
            return std::unique_ptr<TAVLSuchBaum>(knoten('c', knoten('a', nullptr, knoten('b')), nullptr));
        if (name == "rechtsGleichHoch")
            return std::unique_ptr<TAVLSuchBaum>(knoten('a', nullptr, knoten('c', knoten('b'), knoten('d'))));
        if (name == "linksGleichHoch")
            return std::unique_ptr<TAVLSuchBaum>(knoten('d', knoten('b', knoten('a'), knoten('c')), nullptr));
        return nullptr;
    }
};

// balanciere must work on the root object itself: it stays the same object while contents and
// subtrees move, and afterwards the tree is balanced and has the expected height.
TEST_P(AVLBalanciere, StelltDieBalanceAnDerWurzelHer) {
    std::unique_ptr<TAVLSuchBaum> baum = baue(GetParam().name);
    ASSERT_EQ(form(baum.get()), GetParam().vorher);
    EXPECT_FALSE(baum->istAusgeglichen());
    TAVLSuchBaum* wurzel = baum.get();
    baum->balanciere();
    EXPECT_EQ(baum.get(), wurzel);
    EXPECT_EQ(form(baum.get()), GetParam().nachher);
    EXPECT_TRUE(baum->istAusgeglichen());
    EXPECT_EQ(baum->gibHoehe(), GetParam().hoeheNachher);
}

// For "rechtsLinks", a(-,c(b,-)) leans right by 2 and c leans left, so a right rotation at c gives
// a(-,b(-,c)), then a left rotation at a gives b(a,c); when the inner heights are equal, one
// rotation suffices.
INSTANTIATE_TEST_SUITE_P(
    Formen, AVLBalanciere,
    ::testing::Values(SchieflageFall{"rechtsRechts", "a(-,b(-,c))", "b(a,c)", 1},
                      SchieflageFall{"rechtsLinks", "a(-,c(b,-))", "b(a,c)", 1},
                      SchieflageFall{"linksLinks", "c(b(a,-),-)", "b(a,c)", 1},
                      SchieflageFall{"linksRechts", "c(a(-,b),-)", "b(a,c)", 1},
                      // equal inner heights: a single rotation
                      SchieflageFall{"rechtsGleichHoch", "a(-,c(b,d))", "c(a(-,b),d)", 2},
                      SchieflageFall{"linksGleichHoch", "d(b(a,c),-)", "b(a,d(c,-))", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// balanciere does not check the balance first: with sides of equal height, b(a,c) comes out as
// a(-,b(-,c)), the shape a right rotation gives.
TEST_F(AVLVonHand, BalanciereBeiGleichHohenSeitenRotiertRechts) {
    std::unique_ptr<TAVLSuchBaum> baum(knoten('b', knoten('a'), knoten('c')));
    baum->balanciere();
    EXPECT_EQ(form(baum.get()), "a(-,b(-,c))");
}

// The left subtree a(-,b(-,c)) has height 2 and the right subtree has height 1, so the root alone
// passes; but a has -1 on its left and 1 on its right, so the check must look at every node, and d
// to c gives a height of 3.
TEST_F(AVLVonHand, SchieflageTiefImBaumWirdErkannt) {
    // The root's subtrees differ by 1, but node a below it does not hold.
    std::unique_ptr<TAVLSuchBaum> baum(knoten('d', knoten('a', nullptr, knoten('b', nullptr, knoten('c'))),
                                              knoten('e', nullptr, knoten('f'))));
    ASSERT_EQ(form(baum.get()), "d(a(-,b(-,c)),e(-,f))");
    EXPECT_FALSE(baum->istAusgeglichen());
    EXPECT_FALSE(static_cast<TAVLSuchBaum*>(baum->gibLinks())->istAusgeglichen());
    EXPECT_TRUE(static_cast<TAVLSuchBaum*>(baum->gibRechts())->istAusgeglichen());
    EXPECT_EQ(baum->gibHoehe(), 3);
}

TEST_F(AVLVonHand, RotiereLinksFolgtDenSchritten) {
    // N = b with left subtree L = a and right subtree R = d(c,e).
    std::unique_ptr<TAVLSuchBaum> n(knoten('b', knoten('a'), knoten('d', knoten('c'), knoten('e'))));
    TBinBaum* l = n->gibLinks();
    TBinBaum* rl = n->gibRechts()->gibLinks();
    TBinBaum* rr = n->gibRechts()->gibRechts();
    // The left rotation keeps node n and moves d's content into it; b becomes a new left node
    // holding a and d's former left subtree c, and e moves up as n's right subtree.
    n->rotiereLinks();
    EXPECT_EQ(form(n.get()), "d(b(a,c),e)");
    // N keeps its place and takes R's content; M holds N's old subtree and R's left subtree.
    EXPECT_EQ(n->gibInhalt()->gibSchluessel(), "d");
    EXPECT_EQ(n->gibRechts(), rr);
    EXPECT_EQ(n->gibLinks()->gibLinks(), l);
    EXPECT_EQ(n->gibLinks()->gibRechts(), rl);
    // The new left node is created as an AVL node, not as a plain binary-tree node.
    EXPECT_EQ(typeid(*n->gibLinks()), typeid(TAVLSuchBaum));
}

TEST_F(AVLVonHand, RotiereRechtsFolgtDenSchritten) {
    // N = d with left subtree L = b(a,c) and right subtree R = e.
    std::unique_ptr<TAVLSuchBaum> n(knoten('d', knoten('b', knoten('a'), knoten('c')), knoten('e')));
    TBinBaum* r = n->gibRechts();
    TBinBaum* ll = n->gibLinks()->gibLinks();
    TBinBaum* lr = n->gibLinks()->gibRechts();
    n->rotiereRechts();
    EXPECT_EQ(form(n.get()), "b(a,d(c,e))");
    EXPECT_EQ(n->gibInhalt()->gibSchluessel(), "b");
    EXPECT_EQ(n->gibLinks(), ll);
    EXPECT_EQ(n->gibRechts()->gibRechts(), r);
    EXPECT_EQ(n->gibRechts()->gibLinks(), lr);
}

// A right rotation undoes a left rotation at the same node, so the shape is restored exactly.
TEST_F(AVLVonHand, RotationenHinUndZurueckGebenDieAlteForm) {
    std::unique_ptr<TAVLSuchBaum> n(
        knoten('d', knoten('b', knoten('a'), knoten('c')), knoten('f', knoten('e'), knoten('g'))));
    const std::string vorher = form(n.get());
    n->rotiereLinks();
    EXPECT_EQ(form(n.get()), "f(d(b(a,c),e),g)");
    n->rotiereRechts();
    EXPECT_EQ(form(n.get()), vorher);
}

// A rotation toward a side without a filled child does nothing; on an empty node, the two
// rotations and balanciere all leave it empty.
TEST_F(AVLVonHand, RotationOhneTeilbaumAufDieserSeiteTutNichts) {
    std::unique_ptr<TAVLSuchBaum> nurLinks(knoten('b', knoten('a'), nullptr));
    nurLinks->rotiereLinks();
    EXPECT_EQ(form(nurLinks.get()), "b(a,-)");
    std::unique_ptr<TAVLSuchBaum> nurRechts(knoten('a', nullptr, knoten('b')));
    nurRechts->rotiereRechts();
    EXPECT_EQ(form(nurRechts.get()), "a(-,b)");

    std::unique_ptr<TAVLSuchBaum> leer(TAVLSuchBaum::initLeer());
    leer->rotiereLinks();
    leer->rotiereRechts();
    leer->balanciere();
    EXPECT_TRUE(leer->istLeer());
}

} // namespace
