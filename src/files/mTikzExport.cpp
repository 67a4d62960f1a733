/*
 * Builds a LaTeX TikZ text from the engine's diagram extract and writes it to a file. gibTikzText
 * reads one TDiagrammAuszug and emits, in order: a comment line naming the automaton kind, the
 * standalone preamble or a note on what the including document must load, one \node per state in
 * index order, and then a single \path that holds every connection. Edges name their nodes through
 * knoten with the same indices the nodes were written with. Each name and label goes through
 * latexText, and zahl formats each coordinate.
 */
#include "files/mTikzExport.h"

#include "files/mDiagrammAuszug.h"
#include "platform/mGanzSchreiben.h"
#include "platform/mTextHilfen.h"

#include <cstdio>

namespace {

// Picture pixels per centimetre: a picture of 640 pixels is 16 cm wide, a state 1 cm across.
constexpr double pixelJeZentimeter = 40.0;

// Two decimals after scaling: a state at x = 130 pixels becomes 130 / 40 = 3.25, written "3.25";
// snprintf cuts the text to fit the 32-byte buffer.
std::string zahl(double wert) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.2f", wert);
    return puffer;
}

// State i of a.zustaende becomes node "z" followed by i, for example 3 → "z3"; connections pass
// v.von and v.nach here, so those must be indices into that same vector.
std::string knoten(std::size_t i) {
    return std::string("z").append(std::to_string(i));
}

const char* schleifenSeite(TSchleifenRichtung richtung) {
    switch (richtung) {
    case TSchleifenRichtung::Rechts:
        return "loop right";
    case TSchleifenRichtung::Oben:
        return "loop above";
    case TSchleifenRichtung::Links:
        return "loop left";
    case TSchleifenRichtung::Unten:
        return "loop below";
    }
    // Reached only for a value outside the four enumerators.
    return "loop above";
}

} // namespace

// Works byte by byte: special characters become commands or get a backslash, ligature-forming
// characters are braced, control bytes are dropped, ASCII is copied, and each byte from 0x80 up is
// converted on its own. For example, "a_b--c" becomes "a\_b{-}{-}c".
std::string latexText(const std::string& text) {
    std::string ergebnis;
    for (const char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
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
        case '\'':
            // Straight, as typed: T1 sets ' as a curly quote, and '' as a double one.
            ergebnis += "\\textquotesingle{}";
            continue;
        case '`':
            ergebnis += "\\textasciigrave{}";
            continue;
        case '-':
        case ',':
        case '!':
        case '?':
        case '[':
        case ']':
            // Braced: no ligature (--, ---, ,,, !`, ?`, <<, >>) and no option bracket.
            ergebnis += '{';
            ergebnis += c;
            ergebnis += '}';
            continue;
        case ' ':
            ergebnis += ' ';
            continue;
        default:
            break;
        }
        // Tab and newline are dropped here as well, not turned into spaces.
        if (b < 0x20 || b == 0x7F)
            continue;
        if (b < 0x80) {
            ergebnis += c;
            continue;
        }
        // A one-byte string per character, which fits a single-byte input encoding; a multi-byte
        // UTF-8 input would be split apart.
        ergebnis += nachUtf8(std::string(1, c));
    }
    return ergebnis;
}

std::string gibTikzText(TZantoEngine& engine, bool eigenstaendig) {
    const TDiagrammAuszug a = gibDiagrammAuszug(engine);
    std::string t;
    // DEA when a.dea is set, otherwise NEA when a.nea is set, otherwise EDEA.
    t += a.dea ? "% DEA" : a.nea ? "% NEA" : "% EDEA";
    t += ", geschrieben von Zanto\n";
    if (eigenstaendig) {
        t += "\\documentclass[border=5pt]{standalone}\n";
        t += "\\usepackage[utf8]{inputenc}\n";
        t += "\\usepackage[T1]{fontenc}\n";
        t += "\\usepackage{tikz}\n";
        t += "\\usetikzlibrary{automata,arrows.meta}\n";
        t += "\\begin{document}\n";
    } else {
        t += "% Braucht in der Präambel: \\usepackage[T1]{fontenc}, \\usepackage{tikz},\n";
        t += "% \\usetikzlibrary{automata,arrows.meta}\n";
    }
    t += "\\begin{tikzpicture}[>={Stealth[round]}, shorten >=1pt, auto, semithick,\n";
    t += "    every state/.style={draw, minimum size=1cm, inner sep=1pt}, initial text={}]\n";
    for (std::size_t i = 0; i < a.zustaende.size(); ++i) {
        const TAuszugZustand& z = a.zustaende[i];
        std::string stil = "state";
        if (z.start)
            stil += ", initial";
        if (z.akzeptiert)
            stil += ", accepting";
        // The y value is negated because the picture counts y downward and TikZ counts it upward:
        // z.y = 80 gives "-2.00".
        t += "  \\node[" + stil + "] (" + knoten(i) + ") at (" + zahl(z.x / pixelJeZentimeter) + ", " +
             zahl(-z.y / pixelJeZentimeter) + ") {" + latexText(z.name) + "};\n";
    }
    // Skipped when there are no connections, so that no \path without an edge is written.
    if (!a.verbindungen.empty()) {
        t += "  \\path[->]";
        for (const TAuszugVerbindung& v : a.verbindungen) {
            std::string art;
            // A connection from a state to itself is a loop on the picture's side; both arrows of
            // an opposite pair bend left relative to their own direction, which pushes them apart.
            if (v.von == v.nach)
                art = std::string("[") + schleifenSeite(v.schleife) + "]";
            else if (v.gebogen)
                art = "[bend left=15]";
            t += "\n    (" + knoten(v.von) + ") edge" + art;
            if (hatBeschriftung(v))
                t += " node {" + gibBeschriftung(v, latexText, "$\\varepsilon$") + "}";
            t += " (" + knoten(v.nach) + ")";
        }
        t += ";\n";
    }
    t += "\\end{tikzpicture}\n";
    // Closes the document only when the preamble above opened it.
    if (eigenstaendig)
        t += "\\end{document}\n";
    return t;
}

void exportiereTikz(TZantoEngine& engine, const std::string& datei, bool eigenstaendig) {
    schreibeDateiGanz(datei, gibTikzText(engine, eigenstaendig));
}
