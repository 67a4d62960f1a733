/*
 * Parses a regular expression by recursive descent over the characters from zerlegeInZeichen, with
 * stelle as the single cursor that every level advances. alternative calls verkettung, verkettung
 * calls faktor, faktor calls atom, and atom re-enters alternative for a parenthesised part. Each
 * level returns a TTeil that carries its tree depth; zusammen combines parts, and pruefeTiefe
 * reports an error once the depth or the count of open parentheses passes hoechsteAusdrucksTiefe.
 * Every error names a column, and ende stands for the column just past the last character.
 */
#include "languages/mAusdruckLeser.h"

#include "languages/mSymbolSchrift.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Art = TAusdruck::Art;

// A part of the tree with its depth.
struct TTeil {
    TAusdruck ausdruck;
    // A leaf has depth 1, and every node above it adds one level.
    std::size_t tiefe = 1;
};

class TAusdruckLeser {
public:
    explicit TAusdruckLeser(std::string_view text)
        : zeichen(zerlegeInZeichen(text, 0)), ende(zeichen.size() + 1) {}

    TAusdruck lies() {
        ueberspringeLeerzeichen();
        // Catches both empty and all-blank text.
        if (stelle >= zeichen.size())
            meldeSprachFehler(0, 1, "der Ausdruck ist leer");
        TTeil ganz = alternative(0);
        if (stelle < zeichen.size()) // only a ')' stops an alternation early
            meldeSprachFehler(0, zeichen[stelle].spalte, "„)“ ohne öffnende Klammer");
        return std::move(ganz.ausdruck);
    }

private:
    std::vector<TZeichenStelle> zeichen;
    std::size_t ende;
    std::size_t stelle = 0;

    void ueberspringeLeerzeichen() {
        while (stelle < zeichen.size() && istLeerzeichen(zeichen[stelle].zeichen))
            ++stelle;
    }
    bool ist(char32_t z) const { return stelle < zeichen.size() && zeichen[stelle].zeichen == z; }
    std::size_t spalte() const { return stelle < zeichen.size() ? zeichen[stelle].spalte : ende; }

    static void pruefeTiefe(std::size_t tiefe, std::size_t spalte) {
        if (tiefe > hoechsteAusdrucksTiefe)
            meldeSprachFehler(0, spalte, "zu tief geschachtelt (höchstens " +
                                             std::to_string(hoechsteAusdrucksTiefe) + " Ebenen)");
    }

    // A single part is returned unchanged, with no added level; otherwise the depth is the deepest
    // child plus one, so "ab" with two leaves of depth 1 gives 2.
    static TTeil zusammen(Art art, std::vector<TTeil> teile) {
        if (teile.size() == 1)
            return std::move(teile.front());
        std::vector<TAusdruck> ausdruecke;
        std::size_t tiefe = 0;
        for (TTeil& t : teile) {
            tiefe = std::max(tiefe, t.tiefe);
            ausdruecke.push_back(std::move(t.ausdruck));
        }
        return {TAusdruck::folge(art, std::move(ausdruecke)), tiefe + 1};
    }

    // R|S|...; `klammern` open parentheses around it.
    TTeil alternative(std::size_t klammern) {
        std::vector<TTeil> teile;
        // nachStrich is false for the first branch, so an empty first branch such as "|a" gets the
        // "vor „|“" message instead.
        teile.push_back(verkettung(klammern, false));
        while (ist(U'|')) {
            ++stelle;
            ueberspringeLeerzeichen();
            teile.push_back(verkettung(klammern, true));
        }
        TTeil t = zusammen(Art::Alternative, std::move(teile));
        pruefeTiefe(t.tiefe, spalte());
        return t;
    }

    TTeil verkettung(std::size_t klammern, bool nachStrich) {
        std::vector<TTeil> teile;
        // Stops at '|', at ')' or at the end, and leaves that character for the caller.
        while (stelle < zeichen.size() && !ist(U'|') && !ist(U')')) {
            teile.push_back(faktor(klammern));
            ueberspringeLeerzeichen();
        }
        if (teile.empty()) {
            if (nachStrich)
                meldeSprachFehler(0, spalte(), "nach „|“ fehlt ein Ausdruck");
            if (ist(U'|'))
                meldeSprachFehler(0, spalte(), "vor „|“ fehlt ein Ausdruck");
            meldeSprachFehler(0, spalte(), "„)“ ohne öffnende Klammer");
        }
        TTeil t = zusammen(Art::Verkettung, std::move(teile));
        pruefeTiefe(t.tiefe, spalte());
        return t;
    }

    TTeil faktor(std::size_t klammern) {
        TTeil t = atom(klammern);
        while (true) {
            ueberspringeLeerzeichen();
            Art art;
            if (ist(U'*'))
                art = Art::Stern;
            else if (ist(U'+'))
                art = Art::Plus;
            else if (ist(U'?'))
                art = Art::Option;
            else
                return t;
            // Checked before the operator is consumed so that the column points at it; stacked
            // operators each add a level, so "a**" has depth 3.
            pruefeTiefe(t.tiefe + 1, spalte());
            ++stelle;
            t = {TAusdruck::einstellig(art, std::move(t.ausdruck)), t.tiefe + 1};
        }
    }

    TTeil atom(std::size_t klammern) {
        // Called only while stelle is inside the text, because the loop in verkettung checks that
        // first.
        const TZeichenStelle& z = zeichen[stelle];
        switch (z.zeichen) {
        case U'*':
        case U'+':
        case U'?':
            meldeSprachFehler(0, z.spalte, "vor " + zitiere(z.zeichen) + " fehlt ein Ausdruck");
        case U'}':
            meldeSprachFehler(0, z.spalte, "„}“ ohne „{“");
        case U'ε':
            ++stelle;
            return {TAusdruck::leeresWort(), 1};
        case U'∅':
            ++stelle;
            return {TAusdruck::leereSprache(), 1};
        case U'(': {
            // Counted apart from the tree depth because "((a))" returns the inner part without
            // adding any level.
            pruefeTiefe(klammern + 1, z.spalte);
            ++stelle;
            ueberspringeLeerzeichen();
            // "()" is read as the empty word.
            if (ist(U')')) {
                ++stelle;
                return {TAusdruck::leeresWort(), 1};
            }
            TTeil innen = alternative(klammern + 1);
            if (!ist(U')'))
                meldeSprachFehler(0, spalte(), "schließende Klammer fehlt");
            ++stelle;
            // The parentheses leave no node of their own in the tree.
            return innen;
        }
        default:
            // leseSymbol reads one symbol starting at stelle and moves stelle past it.
            return {TAusdruck::zeichen(leseSymbol(zeichen, stelle, ende, 0)), 1};
        }
    }
};

} // namespace

TAusdruck leseAusdruck(std::string_view text) { return TAusdruckLeser(text).lies(); }
