// Search in an ordered tree built by hand, independent of insertion.

#include "baumHilfen.h"

#include "containers/mTSuchBaum.h"

#include <gtest/gtest.h>

namespace {

// b(a,c(-,d)), put together with setzeLinks and setzeRechts.
class SucheVonHand : public ::testing::Test {
protected:
    // The key objects are declared before wurzel, so they are built before it and destroyed after
    // it; the nodes made with new are attached to wurzel, which is expected to free them.
    SucheVonHand() {
        auto* knotenC = new TSuchBaum(&c);
        knotenC->setzeRechts(new TSuchBaum(&d));
        wurzel.setzeLinks(new TSuchBaum(&a));
        wurzel.setzeRechts(knotenC);
    }

    TSchluessel a{"a"}, b{"b"}, c{"c"}, d{"d"};
    TSuchBaum wurzel{&b};
};

// Each probe is a separate object with an equal key, so suche must compare keys, not pointers, and
// return the node holding the stored object.
TEST_F(SucheVonHand, FindetJedenGespeichertenInhaltMitEinerSonde) {
    ASSERT_EQ(form(&wurzel), "b(a,c(-,d))");
    for (TSchluessel* gespeichert : {&a, &b, &c, &d}) {
        TSchluessel sonde(gespeichert->gibSchluessel());
        TSuchBaum* knoten = wurzel.suche(&sonde);
        ASSERT_NE(knoten, nullptr) << gespeichert->gibSchluessel();
        EXPECT_EQ(knoten->gibInhalt(), gespeichert);
    }
}

// suche returns the node inside the tree, here the root itself or the leaf d two levels down, not
// a copy.
TEST_F(SucheVonHand, GibtDenKnotenDesBaumsZurueck) {
    TSchluessel sonde("d");
    EXPECT_EQ(wurzel.suche(&sonde), wurzel.gibRechts()->gibRechts());
    TSchluessel sondeB("b");
    EXPECT_EQ(wurzel.suche(&sondeB), &wurzel);
}

// The missing keys fall before a, between stored keys and after d, and include near misses such as
// "B", "ab" and "cc".
TEST_F(SucheVonHand, FindetNichtsFuerFehlendeSchluessel) {
    for (const char* fehlend : {"", "0", "B", "ab", "bb", "cc", "e", "\xE4"}) {
        TSchluessel sonde(fehlend);
        EXPECT_EQ(wurzel.suche(&sonde), nullptr) << fehlend;
    }
}

// A root without content finds nothing, not even the empty key.
TEST(Suche, InWurzelOhneInhaltFindetNichts) {
    TSuchBaum wurzel(nullptr);
    TSchluessel sonde("");
    EXPECT_EQ(wurzel.suche(&sonde), nullptr);
}

} // namespace
