// The list with two sentinels and a cursor.

#include "containers/mListe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using TextListe = Liste<std::string>;

// Reads the whole list forwards and backwards, checks that both agree with gibAnzahl, and
// puts the cursor back on the element (or sentinel) it stood on.
std::string lies(TextListe& liste) {
    // remember the cursor as a count of steps from the head
    int schritte = 0;
    while (!liste.istVorAnfang()) {
        liste.zurueck();
        ++schritte;
    }
    std::string vorwaerts;
    int anzahl = 0;
    // Reads forwards through the next links.
    for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor()) {
        vorwaerts += *liste.gibAktuelles();
        ++anzahl;
    }
    std::string rueckwaerts;
    // Reads backwards, inserting each element at the front so the result is in forward order.
    // Equality with vorwaerts shows that the prev and next links agree.
    for (liste.zumEnde(); !liste.istVorAnfang(); liste.zurueck())
        rueckwaerts.insert(0, *liste.gibAktuelles());
    EXPECT_EQ(vorwaerts, rueckwaerts);
    EXPECT_EQ(anzahl, liste.gibAnzahl());
    EXPECT_EQ(liste.istLeer(), anzahl == 0);
    for (int i = 0; i < schritte; ++i)
        liste.vor();
    return vorwaerts;
}

// The list holds pointers into elemente, so each letter always has the same address. The identity
// tests rely on this.
class ListeTest : public ::testing::Test {
protected:
    void fuelle(TextListe& liste, const std::string& inhalt) {
        for (char z : inhalt)
            liste.fuegeAmEndeEin(element(z));
    }
    // 'A' maps to index 0. at() throws for any character outside A to Z.
    std::string* element(char z) { return &elemente.at(static_cast<std::size_t>(z - 'A')); }
    std::string aktuelles(const TextListe& liste) {
        const std::string* e = liste.gibAktuelles();
        // "(keins)" covers a cursor on either sentinel, where gibAktuelles returns nullptr.
        return e == nullptr ? "(keins)" : *e;
    }

    std::array<std::string, 26> elemente = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                            "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    // liste is declared after elemente, so it is destroyed first and never outlives the strings it
    // points to.
    TextListe liste;
};

TEST_F(ListeTest, NeueListe) {
    EXPECT_TRUE(liste.istLeer());
    EXPECT_EQ(liste.gibAnzahl(), 0);
    // A new list has its cursor on the head sentinel, not the end.
    EXPECT_TRUE(liste.istVorAnfang());
    EXPECT_FALSE(liste.istHinterEnde());
    EXPECT_FALSE(liste.istErstes());
    EXPECT_FALSE(liste.istLetztes());
    EXPECT_EQ(liste.gibAktuelles(), nullptr);
}

TEST_F(ListeTest, LeereListeZumAnfangUndZumEnde) {
    // On an empty list zumAnfang lands on the end sentinel, and zumEnde lands on the head.
    liste.zumAnfang();
    EXPECT_TRUE(liste.istHinterEnde());
    EXPECT_FALSE(liste.istVorAnfang());
    EXPECT_FALSE(liste.istErstes());
    EXPECT_FALSE(liste.istLetztes());
    liste.zumEnde();
    EXPECT_TRUE(liste.istVorAnfang());
    // the walk ends at once
    int schritte = 0;
    for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor())
        ++schritte;
    EXPECT_EQ(schritte, 0);
}

TEST_F(ListeTest, CursorBleibtAnDenWaechtern) {
    for (const char* inhalt : {"", "AB"}) {
        TextListe l;
        fuelle(l, inhalt);
        l.zumEnde();
        // vor past the end and zurueck before the head leave the cursor on that sentinel. This
        // holds both for an empty list and for a filled one.
        l.vor();
        ASSERT_TRUE(l.istHinterEnde());
        l.vor();
        EXPECT_TRUE(l.istHinterEnde()) << inhalt;
        EXPECT_EQ(l.gibAktuelles(), nullptr);
        l.zumAnfang();
        l.zurueck();
        ASSERT_TRUE(l.istVorAnfang());
        l.zurueck();
        EXPECT_TRUE(l.istVorAnfang()) << inhalt;
        EXPECT_EQ(l.gibAktuelles(), nullptr);
    }
}

TEST_F(ListeTest, AnhaengenUndInBeideRichtungenLaufen) {
    fuelle(liste, "ABC");
    EXPECT_EQ(liste.gibAnzahl(), 3);
    std::string vorwaerts, rueckwaerts;
    for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor())
        vorwaerts += *liste.gibAktuelles();
    for (liste.zumEnde(); !liste.istVorAnfang(); liste.zurueck())
        rueckwaerts += *liste.gibAktuelles();
    EXPECT_EQ(vorwaerts, "ABC");
    EXPECT_EQ(rueckwaerts, "CBA");
}

TEST_F(ListeTest, ForSchleifeLiestAllesUndLaesstDenCursor) {
    std::string gelesen;
    for (const std::string* e : liste)
        gelesen += *e;
    EXPECT_EQ(gelesen, "");
    fuelle(liste, "ABCA");
    liste.zumAnfang();
    liste.vor();
    for (const std::string* e : liste)
        gelesen += *e;
    EXPECT_EQ(gelesen, "ABCA");
    EXPECT_EQ(aktuelles(liste), "B");
}

TEST_F(ListeTest, ErstesUndLetztesFolgenDemCursor) {
    fuelle(liste, "ABC");
    struct Stelle {
        int schritte; // vor() calls after zumAnfang
        bool erstes, letztes, vorAnfang, hinterEnde;
    };
    // For "ABC" after zumAnfang: 0 steps is A (first), 1 is B, 2 is C (last), and 3 is the end
    // sentinel.
    for (Stelle s : {Stelle{0, true, false, false, false}, Stelle{1, false, false, false, false},
                     Stelle{2, false, true, false, false}, Stelle{3, false, false, false, true}}) {
        liste.zumAnfang();
        for (int i = 0; i < s.schritte; ++i)
            liste.vor();
        EXPECT_EQ(liste.istErstes(), s.erstes) << s.schritte;
        EXPECT_EQ(liste.istLetztes(), s.letztes) << s.schritte;
        EXPECT_EQ(liste.istVorAnfang(), s.vorAnfang) << s.schritte;
        EXPECT_EQ(liste.istHinterEnde(), s.hinterEnde) << s.schritte;
    }
    liste.zumEnde();
    // Three steps back from C go through B and A to the head sentinel, where neither istErstes nor
    // istLetztes holds.
    liste.zurueck();
    liste.zurueck();
    liste.zurueck();
    EXPECT_TRUE(liste.istVorAnfang());
    EXPECT_FALSE(liste.istErstes());
    EXPECT_FALSE(liste.istLetztes());
}

TEST_F(ListeTest, AmAnfangInLeereListeEinfuegen) {
    liste.fuegeAmAnfangEin(element('A'));
    EXPECT_TRUE(liste.istVorAnfang()); // the cursor did not move
    liste.zumEnde();
    EXPECT_EQ(aktuelles(liste), "A");
    // With one element, A counts as both first and last.
    EXPECT_TRUE(liste.istErstes());
    EXPECT_TRUE(liste.istLetztes());
    liste.fuegeAmAnfangEin(element('B'));
    EXPECT_EQ(lies(liste), "BA");
}

// Insertion at the cursor: start content, cursor position (-1 = kopf, n = ende, else the index
// of an element), inserted element, expected content, expected element under the cursor.
struct CursorEinfuegung {
    const char* fall;
    std::string vorher;
    // -1 is the head sentinel, vorher.size() is the end sentinel, and anything else is an element
    // index.
    int cursor;
    bool davor; // fuegeVorAktuellemEin, else fuegeHinterAktuellemEin
    std::string nachher;
    std::string cursorDanach; // "kopf", "ende" or the element
};

class CursorEinfuegen : public ListeTest, public ::testing::WithParamInterface<CursorEinfuegung> {};

TEST_P(CursorEinfuegen, FuegtEinUndLaesstDenCursorWieBeschrieben) {
    const CursorEinfuegung& f = GetParam();
    fuelle(liste, f.vorher);
    // zumAnfang followed by zurueck reaches the head sentinel even on an empty list. From there
    // cursor + 1 vor calls reach the position, so -1 takes none and n takes n + 1.
    liste.zumAnfang();
    liste.zurueck(); // kopf
    for (int i = -1; i < f.cursor; ++i)
        liste.vor();
    if (f.davor)
        liste.fuegeVorAktuellemEin(element('X'));
    else
        liste.fuegeHinterAktuellemEin(element('X'));
    // Turns the cursor position into the label used in the table.
    std::string cursor = liste.istVorAnfang() ? "kopf" : liste.istHinterEnde() ? "ende" : aktuelles(liste);
    EXPECT_EQ(cursor, f.cursorDanach);
    EXPECT_EQ(liste.gibAnzahl(), static_cast<int>(f.vorher.size()) + 1);
    EXPECT_EQ(lies(liste), f.nachher);
}

// Inserting before an element keeps the cursor on it. Inserting before the head puts X first and
// moves the cursor to the old first element, or to the end sentinel if the list is empty.
// Inserting after the end appends X and moves the cursor to the old last element, or to the head
// sentinel if the list is empty. Inserting after the head puts X first and the cursor stays on the
// head.
INSTANTIATE_TEST_SUITE_P(Faelle, CursorEinfuegen,
                         ::testing::Values(CursorEinfuegung{"VorKopfLeer", "", -1, true, "X", "ende"},
                                           CursorEinfuegung{"VorKopf", "AB", -1, true, "XAB", "A"},
                                           CursorEinfuegung{"VorErstem", "AB", 0, true, "XAB", "A"},
                                           CursorEinfuegung{"VorLetztem", "ABC", 2, true, "ABXC", "C"},
                                           CursorEinfuegung{"VorEnde", "AB", 2, true, "ABX", "ende"},
                                           CursorEinfuegung{"VorEndeLeer", "", 0, true, "X", "ende"},
                                           CursorEinfuegung{"HinterEndeLeer", "", 0, false, "X", "kopf"},
                                           CursorEinfuegung{"HinterEnde", "AB", 2, false, "ABX", "B"},
                                           CursorEinfuegung{"HinterLetztem", "AB", 1, false, "ABX", "B"},
                                           CursorEinfuegung{"HinterErstem", "ABC", 0, false, "AXBC", "A"},
                                           CursorEinfuegung{"HinterKopf", "AB", -1, false, "XAB", "kopf"},
                                           CursorEinfuegung{"HinterKopfLeer", "", -1, false, "X", "kopf"}),
                         [](const auto& info) { return std::string(info.param.fall); });

TEST_F(ListeTest, LoeschenAmLetztenElementSetztCursorAufEnde) {
    fuelle(liste, "ABC");
    liste.zumEnde();
    // Deleting the last element leaves the cursor on the end sentinel.
    liste.loescheAktuelles();
    EXPECT_TRUE(liste.istHinterEnde());
    EXPECT_EQ(lies(liste), "AB");
}

TEST_F(ListeTest, LoeschenInDerMitteSetztCursorAufDenNachfolger) {
    fuelle(liste, "ABC");
    liste.zumAnfang();
    liste.vor();
    liste.loescheAktuelles();
    EXPECT_EQ(aktuelles(liste), "C");
    EXPECT_EQ(lies(liste), "AC");
}

TEST_F(ListeTest, LoeschenUndErsetzenAufWaechternAendertNichts) {
    fuelle(liste, "AB");
    liste.zumAnfang();
    liste.zurueck();
    // On either sentinel, both deleting and replacing are expected to change nothing.
    liste.loescheAktuelles();
    liste.ersetzeAktuelles(element('X'));
    EXPECT_TRUE(liste.istVorAnfang());
    liste.zumEnde();
    liste.vor();
    liste.loescheAktuelles();
    liste.ersetzeAktuelles(element('X'));
    EXPECT_TRUE(liste.istHinterEnde());
    EXPECT_EQ(liste.gibAnzahl(), 2);
    EXPECT_EQ(lies(liste), "AB");
}

TEST_F(ListeTest, ErsetzeAktuellesTauschtNurDasElement) {
    fuelle(liste, "ABC");
    liste.zumAnfang();
    liste.vor();
    // Only the stored pointer changes. The position and the count stay the same.
    liste.ersetzeAktuelles(element('X'));
    EXPECT_EQ(aktuelles(liste), "X");
    EXPECT_EQ(lies(liste), "AXC");
}

class EntfernenImLauf : public ListeTest,
                        public ::testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(EntfernenImLauf, EntferntJedesVorkommenDesselbenObjekts) {
    fuelle(liste, GetParam().first);
    std::string* weg = element('X');
    liste.zumAnfang();
    // After a deletion the cursor is already on the successor, so it does not advance. Calling vor
    // there would skip the second X of "AXXBX".
    while (!liste.istHinterEnde()) {
        if (liste.gibAktuelles() == weg)
            liste.loescheAktuelles();
        else
            liste.vor();
    }
    EXPECT_EQ(lies(liste), GetParam().second);
}

// The cases cover neighbouring matches, a list of nothing but X, no match at all, and an empty
// list.
INSTANTIATE_TEST_SUITE_P(Folgen, EntfernenImLauf,
                         ::testing::Values(std::pair<std::string, std::string>{"AXXBX", "AB"},
                                           std::pair<std::string, std::string>{"XXX", ""},
                                           std::pair<std::string, std::string>{"XAXBXX", "AB"},
                                           std::pair<std::string, std::string>{"ABC", "ABC"},
                                           std::pair<std::string, std::string>{"", ""}));

TEST_F(ListeTest, EntfernenNachObjektNichtNachGleichheit) {
    std::string anderesX = "X";
    liste.fuegeAmEndeEin(element('X'));
    liste.fuegeAmEndeEin(&anderesX);
    liste.zumAnfang();
    // Elements are compared by pointer, so anderesX survives even though its text equals "X".
    while (!liste.istHinterEnde()) {
        if (liste.gibAktuelles() == element('X'))
            liste.loescheAktuelles();
        else
            liste.vor();
    }
    ASSERT_EQ(liste.gibAnzahl(), 1);
    liste.zumAnfang();
    EXPECT_EQ(liste.gibAktuelles(), &anderesX);
}

// haengeListeAn: this list's content, the other's content, where the other's cursor stands
// (-1 = kopf, n = ende, else an element), and where it must stand afterwards.
struct Anhaengen {
    const char* fall;
    std::string diese;
    std::string andere;
    // -1 is the head sentinel, andere.size() is the end sentinel, and anything else is an element
    // index.
    int andererCursor;
    // The cases show the rule: a cursor on the end sentinel stays there, and any other position
    // ends on the head sentinel.
    bool andererAufKopf; // afterwards: on kopf (true) or on ende (false)
};

class ListeAnhaengen : public ListeTest, public ::testing::WithParamInterface<Anhaengen> {};

TEST_P(ListeAnhaengen, VerschiebtAlleElementeUndRaeumtDieAndereListe) {
    const Anhaengen& f = GetParam();
    TextListe andere;
    fuelle(liste, f.diese);
    fuelle(andere, f.andere);
    // With an empty list the cursor lands on the end sentinel, so vorher is nullptr.
    liste.zumAnfang(); // this cursor on the first element, or ende
    andere.zumAnfang();
    andere.zurueck();
    for (int i = -1; i < f.andererCursor; ++i)
        andere.vor();
    std::string* vorher = liste.gibAktuelles();

    // All elements of andere move to the end of this list. This list's cursor is expected to stay
    // where it was.
    liste.haengeListeAn(andere);

    EXPECT_EQ(liste.gibAktuelles(), vorher);
    EXPECT_EQ(andere.istVorAnfang(), f.andererAufKopf);
    EXPECT_EQ(andere.istHinterEnde(), !f.andererAufKopf);
    EXPECT_EQ(andere.gibAnzahl(), 0);
    EXPECT_TRUE(andere.istLeer());
    EXPECT_EQ(lies(liste), f.diese + f.andere);
    EXPECT_EQ(lies(andere), "");
    // both lists stay usable
    andere.fuegeAmEndeEin(element('Y'));
    liste.fuegeAmEndeEin(element('Z'));
    EXPECT_EQ(lies(andere), "Y");
    EXPECT_EQ(lies(liste), f.diese + f.andere + "Z");
}

INSTANTIATE_TEST_SUITE_P(Faelle, ListeAnhaengen,
                         ::testing::Values(Anhaengen{"CursorAufKopf", "AB", "CD", -1, true},
                                           Anhaengen{"CursorAufElement", "AB", "CD", 1, true},
                                           Anhaengen{"CursorAufEnde", "AB", "CD", 2, false},
                                           Anhaengen{"AnLeereListe", "", "CD", 0, true},
                                           Anhaengen{"LeereAndere", "AB", "", -1, true},
                                           Anhaengen{"LeereAndereCursorAufEnde", "AB", "", 0, false}),
                         [](const auto& info) { return std::string(info.param.fall); });

TEST_F(ListeTest, AnhaengenMitCursorAufEndeStehtHinterDenNeuenElementen) {
    TextListe andere;
    fuelle(liste, "AB");
    fuelle(andere, "CD");
    // zumEnde followed by vor puts the cursor on the end sentinel. After the append it stays
    // behind the new elements, so one zurueck reaches D.
    liste.zumEnde();
    liste.vor();
    liste.haengeListeAn(andere);
    EXPECT_TRUE(liste.istHinterEnde());
    liste.zurueck();
    EXPECT_EQ(aktuelles(liste), "D");
    EXPECT_EQ(liste.gibAnzahl(), 4);
}

TEST_F(ListeTest, AnhaengenAnSichSelbstAendertNichts) {
    fuelle(liste, "AB");
    // Appending a list to itself is expected to leave it unchanged rather than doubling it or
    // emptying it.
    liste.haengeListeAn(liste);
    EXPECT_EQ(lies(liste), "AB");
}

TEST_F(ListeTest, DasselbeObjektDarfMehrfachDrinSein) {
    // The same pointer, to element A, is added three times, and each copy counts separately.
    fuelle(liste, "AAA");
    EXPECT_EQ(liste.gibAnzahl(), 3);
    EXPECT_EQ(lies(liste), "AAA");
}

} // namespace
