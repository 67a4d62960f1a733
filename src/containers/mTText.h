#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

// A text that cannot change, kept once for all its holders: each distinct text lives in one
// place, counted, and goes with its last holder. The entries of an automaton's connections
// repeat a few inputs and outputs thousands of times; each holder is one address instead of a
// string of its own, copying is counting, and two texts are equal exactly when their addresses
// are. The empty text needs no place. Texts are used from one thread only.
class TText {
public:
    TText() noexcept = default;
    TText(std::string_view text);
    TText(const std::string& text) : TText(std::string_view(text)) {}
    TText(const char* text) : TText(std::string_view(text)) {}
    TText(const TText& anderer) noexcept : knoten(anderer.knoten) {
        if (knoten != nullptr)
            ++knoten->zaehler;
    }
    TText(TText&& anderer) noexcept : knoten(anderer.knoten) { anderer.knoten = nullptr; }
    TText& operator=(const TText& anderer) noexcept {
        TText kopie(anderer);
        std::swap(knoten, kopie.knoten);
        return *this;
    }
    TText& operator=(TText&& anderer) noexcept {
        std::swap(knoten, anderer.knoten);
        return *this;
    }
    ~TText() {
        if (knoten != nullptr && --knoten->zaehler == 0)
            gibFrei(knoten);
    }

    const std::string& str() const noexcept { return knoten != nullptr ? knoten->text : leer(); }
    operator const std::string&() const noexcept { return str(); }
    operator std::string_view() const noexcept { return str(); }
    bool empty() const noexcept { return knoten == nullptr; }
    std::size_t size() const noexcept { return str().size(); }
    const char* data() const noexcept { return str().data(); }
    const char* c_str() const noexcept { return str().c_str(); }
    char operator[](std::size_t i) const noexcept { return str()[i]; }
    std::string::const_iterator begin() const noexcept { return str().begin(); }
    std::string::const_iterator end() const noexcept { return str().end(); }

    friend bool operator==(const TText& a, const TText& b) noexcept { return a.knoten == b.knoten; }
    friend bool operator==(const TText& a, std::string_view b) noexcept { return std::string_view(a.str()) == b; }
    friend bool operator==(const TText& a, const std::string& b) noexcept { return a.str() == b; }
    friend bool operator==(const TText& a, const char* b) noexcept { return std::string_view(a.str()) == b; }
    // Byte by byte as unsigned values, a proper prefix first (as std::string compares).
    friend bool operator<(const TText& a, const TText& b) noexcept {
        return a.knoten != b.knoten && a.str().compare(b.str()) < 0;
    }
    friend std::string operator+(const TText& a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(const std::string& a, const TText& b) { return a + b.str(); }
    friend std::string operator+(const TText& a, const char* b) { return a.str() + b; }
    friend std::string operator+(const char* a, const TText& b) { return a + b.str(); }
    friend std::string operator+(const TText& a, char b) { return a.str() + b; }
    friend std::string operator+(char a, const TText& b) { return a + b.str(); }

    // The address shared by every holder of this text; null for the empty text.
    const void* gibKennung() const noexcept { return knoten; }
    // How many distinct texts are kept now (for the tests).
    static std::size_t gibAnzahlGehaltene();

private:
    struct Knoten {
        std::string text;
        Knoten* naechster;       // the next text of the same place in the table of texts
        std::uint32_t zaehler;   // holders
        std::uint32_t streuwert; // of the text, as far as it fits
    };
    friend class TTextVorrat;
    static const std::string& leer() noexcept;
    static void gibFrei(Knoten* knoten) noexcept;
    Knoten* knoten = nullptr;
};

std::ostream& operator<<(std::ostream& strom, const TText& t);

template <> struct std::hash<TText> {
    std::size_t operator()(const TText& t) const noexcept { return std::hash<const void*>{}(t.gibKennung()); }
};
