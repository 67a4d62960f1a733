#include "files/mDotExport.h"

#include "files/mDiagrammAuszug.h"
#include "platform/mGanzSchreiben.h"
#include "platform/mTextHilfen.h"

namespace {

// A quoted DOT string: the text in UTF-8 with '"' and '\' escaped. Graphviz reads further
// escapes (\n, \l, \N, ...) in labels; a doubled backslash stands for itself. It also reads
// character entities (&amp;, &lt;, &#38;, ...) in every label, so '&' is written as one.
std::string dotText(const std::string& text) {
    std::string ergebnis = "\"";
    for (const char c : nachUtf8(text)) {
        if (c == '&') {
            ergebnis += "&amp;";
            continue;
        }
        if (c == '"' || c == '\\')
            ergebnis += '\\';
        ergebnis += c;
    }
    return ergebnis + "\"";
}

std::string knoten(std::size_t i) {
    return std::string("z").append(std::to_string(i));
}

} // namespace

std::string gibDotText(TZantoEngine& engine) {
    const TDiagrammAuszug a = gibDiagrammAuszug(engine);
    std::string t;
    t += a.dea ? "// DEA" : a.nea ? "// NEA" : "// EDEA";
    t += ", geschrieben von Zanto\n";
    t += "digraph Automat {\n";
    t += "  node [shape=circle];\n";
    for (std::size_t i = 0; i < a.zustaende.size(); ++i) {
        const TAuszugZustand& z = a.zustaende[i];
        t += "  " + knoten(i) + " [label=" + dotText(z.name);
        if (z.akzeptiert)
            t += ", shape=doublecircle";
        t += ", pos=\"" + std::to_string(z.x) + "," + std::to_string(a.hoehe - z.y) + "!\"];\n";
    }
    for (std::size_t i = 0; i < a.zustaende.size(); ++i)
        if (a.zustaende[i].start) {
            t += "  start [shape=point, style=invis, label=\"\"];\n";
            t += "  start -> " + knoten(i) + ";\n";
        }
    for (const TAuszugVerbindung& v : a.verbindungen) {
        t += "  " + knoten(v.von) + " -> " + knoten(v.nach);
        // Quoted strings joined with "+" are one string to Graphviz; the empty word is ε.
        if (hatBeschriftung(v))
            t += " [label=" + gibBeschriftung(v, dotText, " + \"\u03B5\" + ") + "]";
        t += ";\n";
    }
    t += "}\n";
    return t;
}

void exportiereDot(TZantoEngine& engine, const std::string& datei) {
    schreibeDateiGanz(datei, gibDotText(engine));
}
