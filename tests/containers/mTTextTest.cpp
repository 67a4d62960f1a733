/*
 * Tests TText as a shared text value. Equal texts report the same kennung and together hold one
 * place in a global count, which drops only when the last holder goes; the empty text holds no
 * place at all. Comparison, concatenation and hashing follow the bytes, as std::string does, so
 * the two tests check sharing and ordering separately.
 */
#include "containers/mTText.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// The count is taken as a difference from vorher, so texts held by other tests or statics do not
// matter; all non-empty texts live in the inner block so the count can return to vorher after it.
TEST(TTextTest, EqualTextsShareOnePlaceThatGoesWithTheirLastHolder) {
    const std::size_t vorher = TText::gibAnzahlGehaltene();
    {
        std::string quelle = "ab";
        TText a(quelle);
        // A text built from a substring view with equal bytes finds the same place as one built
        // from a std::string or a literal, so the three add only one to the count.
        TText b(std::string_view("xab").substr(1));
        TText c("ab");
        quelle[0] = 'z'; // the text is a copy of its source
        EXPECT_EQ(a.gibKennung(), b.gibKennung());
        EXPECT_EQ(a.gibKennung(), c.gibKennung());
        EXPECT_EQ(a, "ab");
        EXPECT_EQ(TText::gibAnzahlGehaltene(), vorher + 1);

        // The embedded zero byte is part of the text: its size is 3, and it differs from "a",
        // which it would equal if construction stopped at the first zero.
        TText d(std::string_view("a\0b", 3));
        EXPECT_NE(TText(std::string_view("a\0b", 3)), TText("a"));
        EXPECT_EQ(d.size(), 3u);

        // Copies, moves, assignments and self-assignment keep the count right.
        std::vector<TText> viele(1000, a);
        TText e = std::move(viele.back());
        viele.pop_back();
        // Self-assignment must not release the place before taking it again; if it did, e would
        // point to a freed place and the final count would be off.
        e = e;
        e = TText("neu");
        viele.assign(10, e);
        a = std::move(e);
        EXPECT_EQ(a, "neu");
        EXPECT_EQ(b, "ab");
    }
    // Every copy in viele, the moved-from texts and the reassigned e are gone here, so any holder
    // the class forgot to release would show up as a count above vorher.
    EXPECT_EQ(TText::gibAnzahlGehaltene(), vorher);

    // The empty text holds no place, however it is made.
    TText leer1, leer2(""), leer3(std::string{});
    EXPECT_EQ(TText::gibAnzahlGehaltene(), vorher);
    EXPECT_TRUE(leer2.empty());
    EXPECT_EQ(leer1, leer3);
    EXPECT_EQ(leer1.str(), "");
    EXPECT_EQ(std::string(leer1.c_str()), "");
}

TEST(TTextTest, ComparesAndJoinsAsItsBytesDo) {
    // Unsigned bytes, a proper prefix first: as std::string orders them.
    const std::vector<std::pair<std::string, std::string>> paare = {
        {"", "a"}, {"a", "ab"}, {"ab", "b"}, {"z", "\xE4"}, {"Z", "a"}, {"a b", "ab"}, {"10", "9"},
    };
    // ASSERT_LT first confirms each pair in std::string order, so a wrong pair fails there and not
    // as a TText fault; "10" before "9" shows the comparison is by bytes, not by number.
    for (const auto& [kleiner, groesser] : paare) {
        SCOPED_TRACE(kleiner + " < " + groesser);
        ASSERT_LT(kleiner, groesser);
        EXPECT_TRUE(TText(kleiner) < TText(groesser));
        EXPECT_FALSE(TText(groesser) < TText(kleiner));
        EXPECT_FALSE(TText(kleiner) < TText(kleiner));
        EXPECT_NE(TText(kleiner), TText(groesser));
        EXPECT_EQ(TText(groesser), groesser);
        EXPECT_EQ(groesser, TText(groesser));
    }
    const TText t("x|y");
    EXPECT_EQ("[" + t + "]", "[x|y]");
    EXPECT_EQ(std::string("a") + t + 'b', "ax|yb");
    EXPECT_EQ(std::string(t.begin(), t.end()), "x|y");

    // Two "a" from a literal and a std::string must hash and compare equal, so the set keeps only
    // 2 elements.
    std::unordered_set<TText> menge = {TText("a"), TText(std::string("a")), TText("b")};
    EXPECT_EQ(menge.size(), 2u);
}

} // namespace
