// The node shapes shared by all three tree classes, subtree classes, and what a tree releases.

#include "baumHilfen.h"

#include "containers/mTAVLSuchBaum.h"
#include "containers/mTBinBaum.h"
#include "containers/mTSuchBaum.h"

#include <gtest/gtest.h>

#include <memory>

// The typed fixture runs each test once for TBinBaum, TSuchBaum and TAVLSuchBaum.
template <typename Baum> class BaumFormen : public ::testing::Test {};

using BaumKlassen = ::testing::Types<TBinBaum, TSuchBaum, TAVLSuchBaum>;
TYPED_TEST_SUITE(BaumFormen, BaumKlassen);

// A node built with content gets two empty subtrees of its own dynamic class, so a derived tree
// never gets base-class nodes.
TYPED_TEST(BaumFormen, InitMitInhaltGibtGefuelltenKnotenMitLeerenTeilbaeumenDerEigenenKlasse) {
    TSchluessel a("a");
    std::unique_ptr<TypeParam> baum(new TypeParam(&a));
    EXPECT_FALSE(baum->istLeer());
    EXPECT_EQ(baum->gibInhalt(), &a);
    for (TBinBaum* teil : {baum->gibLinks(), baum->gibRechts()}) {
        ASSERT_NE(teil, nullptr);
        EXPECT_TRUE(teil->istLeer());
        EXPECT_EQ(typeid(*teil), typeid(TypeParam));
    }
}

// With nullptr as content, the root is not empty yet has no content; form prints it as "()" and
// vermesse counts its two empty leaves.
TYPED_TEST(BaumFormen, InitOhneInhaltGibtWurzelOhneInhalt) {
    std::unique_ptr<TypeParam> baum(new TypeParam(nullptr));
    EXPECT_FALSE(baum->istLeer());
    EXPECT_EQ(baum->gibInhalt(), nullptr);
    EXPECT_EQ(form(baum.get()), "()");
    Vermessung v = vermesse(baum.get(), typeid(TypeParam));
    EXPECT_TRUE(v.klassenGleich);
    EXPECT_EQ(v.leere, 2);
}

// initLeer gives a node with no subtrees at all, not even empty ones, of the class it is called
// on.
TYPED_TEST(BaumFormen, InitLeerGibtLeerenKnotenDerEigenenKlasse) {
    std::unique_ptr<TBinBaum> baum(TypeParam::initLeer());
    EXPECT_TRUE(baum->istLeer());
    EXPECT_EQ(baum->gibLinks(), nullptr);
    EXPECT_EQ(baum->gibRechts(), nullptr);
    EXPECT_EQ(typeid(*baum), typeid(TypeParam));
}

// Filling an empty node must create its two empty subtrees, of the node's own class.
TYPED_TEST(BaumFormen, SetzeInhaltFuelltLeerenKnotenMitTeilbaeumenDerEigenenKlasse) {
    TSchluessel a("a");
    std::unique_ptr<TBinBaum> baum(TypeParam::initLeer());
    baum->setzeInhalt(&a);
    EXPECT_EQ(baum->gibInhalt(), &a);
    Vermessung v = vermesse(baum.get(), typeid(TypeParam));
    EXPECT_TRUE(v.formenGueltig);
    EXPECT_TRUE(v.klassenGleich);
    EXPECT_EQ(v.leere, 2);
    EXPECT_EQ(v.gefuellte, 1);
}

// Replacing the content of a filled node must keep its existing subtree objects.
TYPED_TEST(BaumFormen, SetzeInhaltAufGefuelltemKnotenErsetztNurDenInhalt) {
    TSchluessel a("a"), b("b");
    std::unique_ptr<TypeParam> baum(new TypeParam(&a));
    TBinBaum* links = baum->gibLinks();
    TBinBaum* rechts = baum->gibRechts();
    baum->setzeInhalt(&b);
    EXPECT_EQ(baum->gibInhalt(), &b);
    EXPECT_EQ(baum->gibLinks(), links);
    EXPECT_EQ(baum->gibRechts(), rechts);
}

// links and rechts are never deleted here, so the tree is expected to free them together with
// itself.
TEST(BinBaumTeilbaeume, SetzenErsetztLeerenTeilbaumUndUebernimmtDenNeuen) {
    TSchluessel a("a"), b("b"), c("c");
    TBinBaum wurzel(&b);
    auto* links = new TBinBaum(&a);
    auto* rechts = new TBinBaum(&c);
    wurzel.setzeLinks(links); // the empty left subtree is released (the leak check sees it)
    wurzel.setzeRechts(rechts);
    EXPECT_EQ(wurzel.gibLinks(), links);
    EXPECT_EQ(wurzel.gibRechts(), rechts);
    EXPECT_EQ(form(&wurzel), "b(a,c)");
}

// Setting a subtree over a filled one does not delete the old one: alt is still owned by its
// unique_ptr and stays readable afterwards.
TEST(BinBaumTeilbaeume, ErsetzterGefuellterTeilbaumBleibtErhalten) {
    TSchluessel a("a"), b("b"), x("x");
    TBinBaum wurzel(&b);
    std::unique_ptr<TBinBaum> alt(new TBinBaum(&a));
    wurzel.setzeLinks(alt.get());
    wurzel.setzeLinks(new TBinBaum(&x));
    // The replaced subtree still belongs to the caller and is intact.
    EXPECT_EQ(alt->gibInhalt(), &a);
    EXPECT_TRUE(alt->gibLinks()->istLeer());
    EXPECT_EQ(form(&wurzel), "b(x,-)");
}

// Setting the subtree that is already in place must not free it first; the pointer stays valid and
// still refers to an empty node.
TEST(BinBaumTeilbaeume, DenSelbenLeerenTeilbaumNochmalSetzenGibtIhnNichtFrei) {
    TSchluessel a("a");
    TBinBaum wurzel(&a);
    TBinBaum* links = wurzel.gibLinks();
    TBinBaum* rechts = wurzel.gibRechts();
    wurzel.setzeLinks(links);
    wurzel.setzeRechts(rechts);
    ASSERT_EQ(wurzel.gibLinks(), links);
    ASSERT_EQ(wurzel.gibRechts(), rechts);
    EXPECT_TRUE(wurzel.gibLinks()->istLeer());
    EXPECT_TRUE(wurzel.gibRechts()->istLeer());
}

// The count of live key objects is compared before and after; all seven keys still live once the
// tree is gone, so destroying a tree frees only its nodes.
TEST(BaumFreigabe, GibtAlleKnotenFreiAberKeinenInhalt) {
    std::vector<std::unique_ptr<TSchluessel>> objekte;
    int vorher = TSchluessel::lebende;
    {
        TAVLSuchBaum baum(nullptr);
        for (const char* s : {"d", "b", "f", "a", "c", "e", "g"}) {
            objekte.push_back(std::make_unique<TSchluessel>(s));
            baum.fuegeEin(objekte.back().get());
        }
        ASSERT_EQ(vermesse(&baum, typeid(TAVLSuchBaum)).gefuellte, 7);
    }
    EXPECT_EQ(TSchluessel::lebende, vorher + 7);
}
