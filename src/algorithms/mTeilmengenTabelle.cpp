/*
 * Writes a subset construction as a plain-text table, as CSV, as a LaTeX tabular and as JSON.
 * Names and inputs are kept as Windows-1252 and are converted to UTF-8 here. The header row and
 * the row cells come from gibTeilmengenKopf and gibTeilmengenZellen. The text and CSV forms lay
 * out those cells, while the LaTeX and JSON forms escape the names themselves. Each form limits
 * itself to the first rows through anzahlZeilen. The empty set appears as ∅ in UTF-8, or as
 * $\emptyset$ in LaTeX.
 */
#include "algorithms/mTeilmengenTabelle.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

const std::string leereMengeUtf8 = "\xE2\x88\x85"; // ∅

// Unicode of the bytes 0x80 to 0x9F in Windows-1252.
constexpr std::array<char32_t, 32> obereSteuerzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes one code point as UTF-8 in one to three bytes. That is enough here, because callers pass
// only byte values or table entries below 0x10000. For example, 0xE4 gives 0xC0 | 3 = 0xC3, then
// 0x80 | 0x24 = 0xA4.
void fuegeUtf8An(std::string& ziel, char32_t c) {
    if (c < 0x80) {
        ziel += static_cast<char>(c);
    } else if (c < 0x800) {
        ziel += static_cast<char>(0xC0 | (c >> 6));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        ziel += static_cast<char>(0xE0 | (c >> 12));
        ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Clamps the requested row count, so that the default alleTeilmengenZeilen means every row.
std::size_t anzahlZeilen(const TTeilmengenKonstruktion& k, std::size_t zeilen) {
    return std::min(zeilen, k.zeilen.size());
}

std::string name(const TTeilmengenKonstruktion& k, std::size_t zeile) {
    // Converts the deterministic state's name to UTF-8; a row without a state is the empty set.
    return k.zeilen[zeile].zustand ? windows1252NachUtf8(k.dea.namen[*k.zeilen[zeile].zustand]) : leereMengeUtf8;
}

// Width on a terminal: one column per character, counted as UTF-8 lead bytes.
std::size_t breiteVon(const std::string& text) {
    // Counts every byte that is not a continuation byte (10xxxxxx), so a two-byte "ä" counts as
    // one column.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string csvZelle(const std::string& zelle) {
    // Cells without a separator, quote or line break stay unquoted.
    if (zelle.find_first_of(";\"\r\n") == std::string::npos)
        return zelle;
    std::string ergebnis = "\"";
    for (const char c : zelle) {
        // A quote inside the cell is doubled, so a"b becomes "a""b".
        if (c == '"')
            ergebnis += '"';
        ergebnis += c;
    }
    return ergebnis + '"';
}

// A Windows-1252 text set as it is typed: special characters escaped, no ligatures, control
// characters left out.
std::string latexText(const std::string& text) {
    std::string ergebnis;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // This switches on the signed char, but every case is ASCII, so bytes from 0x80 up fall
        // through to the checks below.
        switch (c) {
        case '\\':
            ergebnis += "\\textbackslash{}";
            continue;
        case '#':
        case '$':
        case '%':
        case '&':
        case '_':
        case '{':
        case '}':
            ergebnis += '\\';
            ergebnis += c;
            continue;
        case '~':
            ergebnis += "\\textasciitilde{}";
            continue;
        case '^':
            ergebnis += "\\textasciicircum{}";
            continue;
        case '<':
            ergebnis += "\\textless{}";
            continue;
        case '>':
            ergebnis += "\\textgreater{}";
            continue;
        case '|':
            ergebnis += "\\textbar{}";
            continue;
        case '"':
            ergebnis += "\\textquotedbl{}";
            continue;
        case '-':
        case ',':
        case '\'':
        case '`':
        case '!':
        case '?':
        case '[':
        case ']':
            // Braced: no ligature (--, ,,, '', !`, ?`) and no option bracket.
            ergebnis += '{';
            ergebnis += c;
            ergebnis += '}';
            continue;
        default:
            break;
        }
        // Drops C0 controls, DEL, and those bytes from 0x80 to 0x9F that the table maps to a code
        // point below 0xA0, which the header calls the bytes the code page leaves free.
        if (b < 0x20 || b == 0x7F || (b >= 0x80 && b < 0xA0 && obereSteuerzeichen[b - 0x80] < 0xA0))
            continue;
        // The non-breaking space becomes LaTeX's tie.
        if (b == 0xA0) {
            ergebnis += '~';
            continue;
        }
        // Converts one byte at a time, so that each character can be tested above before its UTF-8
        // form is written.
        ergebnis += windows1252NachUtf8(std::string(1, c));
    }
    return ergebnis;
}

std::string latexName(const TTeilmengenKonstruktion& k, std::size_t zeile) {
    return k.zeilen[zeile].zustand ? latexText(k.dea.namen[*k.zeilen[zeile].zustand]) : "$\\emptyset$";
}

std::string jsonText(const std::string& utf8) {
    std::string ergebnis = "\"";
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            ergebnis += '\\';
            ergebnis += c;
        } else if (b < 0x20) {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\u%04x", unsigned(b));
            ergebnis += puffer;
        } else {
            ergebnis += c;
        }
    }
    return ergebnis + '"';
}

} // namespace

// Bytes 0x80 to 0x9F go through the table. Every other byte has the same code point, so ASCII
// stays one byte and 0xA0 to 0xFF become two bytes.
std::string windows1252NachUtf8(const std::string& text) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0)
            fuegeUtf8An(ergebnis, obereSteuerzeichen[b - 0x80]);
        else
            fuegeUtf8An(ergebnis, b);
    }
    return ergebnis;
}

std::vector<std::string> gibTeilmengenKopf(const TTeilmengenKonstruktion& k) {
    // The columns run: the subset, then one column per input in k.eingaben order, then acceptance.
    // gibTeilmengenZellen uses the same order.
    std::vector<std::string> kopf{"Teilmenge"};
    for (const std::string& eingabe : k.eingaben)
        kopf.push_back(windows1252NachUtf8(eingabe));
    kopf.push_back("akzeptierend");
    return kopf;
}

std::vector<std::string> gibTeilmengenZellen(const TTeilmengenKonstruktion& k, std::size_t zeile) {
    // zeile must be below k.zeilen.size(); targets are named through the rows they point to.
    std::vector<std::string> zellen{name(k, zeile)};
    for (const std::size_t ziel : k.zeilen[zeile].ziele)
        zellen.push_back(name(k, ziel));
    zellen.push_back(k.zeilen[zeile].akzeptiert ? "ja" : "nein");
    return zellen;
}

std::string alsTeilmengenText(const TTeilmengenKonstruktion& k, std::size_t zeilen) {
    // The header row is always written, even when zeilen is 0.
    std::vector<std::vector<std::string>> tabelle{gibTeilmengenKopf(k)};
    for (std::size_t i = 0; i < anzahlZeilen(k, zeilen); ++i)
        tabelle.push_back(gibTeilmengenZellen(k, i));
    // Widths are taken before the rule line is inserted. A rule the width of its column would not
    // change them anyway.
    std::vector<std::size_t> breiten(tabelle.front().size(), 0);
    for (const std::vector<std::string>& zeile : tabelle)
        for (std::size_t i = 0; i < zeile.size(); ++i)
            breiten[i] = std::max(breiten[i], breiteVon(zeile[i]));
    std::vector<std::string> linie;
    for (const std::size_t b : breiten)
        linie.push_back(std::string(b, '-'));
    // The rule goes in as a row of its own after the header, so the loop below lays it out like
    // any other row.
    tabelle.insert(tabelle.begin() + 1, linie);

    std::string text;
    for (const std::vector<std::string>& zeile : tabelle) {
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            if (i > 0)
                text += "  ";
            text += zeile[i];
            // The last cell is never padded, so lines carry no trailing blanks; for example,
            // widths 5 and 3 give "ab" followed by 3 blanks and then 2 more.
            if (i + 1 < zeile.size())
                text.append(breiten[i] - breiteVon(zeile[i]), ' ');
        }
        text += '\n';
    }
    return text;
}

std::string alsTeilmengenCsv(const TTeilmengenKonstruktion& k, std::size_t zeilen) {
    std::string text;
    // Appends one row: cells escaped by csvZelle, joined by ";", and ended in CR LF.
    const auto fuegeAn = [&text](const std::vector<std::string>& zeile) {
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            if (i > 0)
                text += ';';
            text += csvZelle(zeile[i]);
        }
        text += "\r\n";
    };
    fuegeAn(gibTeilmengenKopf(k));
    for (std::size_t i = 0; i < anzahlZeilen(k, zeilen); ++i)
        fuegeAn(gibTeilmengenZellen(k, i));
    return text;
}

std::string alsTeilmengenLatex(const TTeilmengenKonstruktion& k, std::size_t zeilen) {
    std::string text = "% Teilmengenkonstruktion, geschrieben von Zanto; braucht \\usepackage[T1]{fontenc}\n";
    // One l column for the subset, one per input, then a centred acceptance column. For example,
    // two inputs give "l|ll|c".
    text += "\\begin{tabular}{l|" + std::string(k.eingaben.size(), 'l') + "|c}\n";
    text += "Teilmenge";
    for (const std::string& eingabe : k.eingaben)
        text += " & " + latexText(eingabe);
    text += " & akzeptierend \\\\\n\\hline\n";
    for (std::size_t i = 0; i < anzahlZeilen(k, zeilen); ++i) {
        const TTeilmengenZeile& zeile = k.zeilen[i];
        // latexName escapes the Windows-1252 name through latexText, which also converts it to
        // UTF-8.
        text += latexName(k, i);
        for (const std::size_t ziel : zeile.ziele)
            text += " & " + latexName(k, ziel);
        text += zeile.akzeptiert ? " & ja \\\\\n" : " & nein \\\\\n";
    }
    text += "\\end{tabular}\n";
    return text;
}

std::string alsTeilmengenJson(const TTeilmengenKonstruktion& k, std::size_t zeilen) {
    // Builds a JSON array of already-escaped strings, separated by ", ".
    const auto liste = [](const std::vector<std::string>& texte) {
        std::string l = "[";
        for (std::size_t i = 0; i < texte.size(); ++i)
            l += (i > 0 ? ", " : "") + jsonText(texte[i]);
        return l + "]";
    };
    std::vector<std::string> eingaben;
    for (const std::string& eingabe : k.eingaben)
        eingaben.push_back(windows1252NachUtf8(eingabe));
    std::string text = "{\n    \"inputs\": " + liste(eingaben) + ",\n    \"rows\": [";
    const std::size_t anzahl = anzahlZeilen(k, zeilen);
    for (std::size_t i = 0; i < anzahl; ++i) {
        const TTeilmengenZeile& zeile = k.zeilen[i];
        std::vector<std::string> menge;
        for (const std::size_t q : zeile.menge)
            menge.push_back(windows1252NachUtf8(k.neaNamen[q]));
        std::vector<std::string> ziele;
        for (const std::size_t ziel : zeile.ziele)
            ziele.push_back(name(k, ziel));
        text += i > 0 ? ",\n" : "\n";
        text += "        {\n";
        text += "            \"name\": " + jsonText(name(k, i)) + ",\n";
        text += "            \"subset\": " + liste(menge) + ",\n";
        text += "            \"targets\": " + liste(ziele) + ",\n";
        text += std::string("            \"accepting\": ") + (zeile.akzeptiert ? "true" : "false") + "\n";
        text += "        }";
    }
    // With no rows, the array closes as "[]" on the same line; otherwise it closes on a line of
    // its own after the last row.
    text += anzahl > 0 ? "\n    ]\n}\n" : "]\n}\n";
    return text;
}
