#pragma once

#include "algorithms/mTAutomatenTabelle.h"

#include <string>

class ESprachFehler;
class QCommandLineParser;
class QString;
class TGeladenerAutomat;
class TKonsole;

// Arguments that stand for a language where the tool reads an automaton: "regex:EXPR" for the
// automaton of the expression EXPR, "grammar:FILE" for that of the grammar in the file FILE.

bool istSprachArgument(const std::string& argument);

// The automaton of such an argument: with `nea` the NEA of the construction (the ε-NEA of the
// expression, the NEA of the grammar), else the minimal EDEA. On failure, the German reason
// (UTF-8) naming the column of the expression or the line of the grammar, and `tabelle` as it
// was; empty when it was made.
std::string versucheSprachAutomat(const std::string& argument, bool nea, TAutomatenTabelle& tabelle);
// The same for an expression and for a grammar file given without the prefix.
std::string versucheAusdrucksAutomat(const std::string& ausdruck, bool nea, TAutomatenTabelle& tabelle);
std::string versucheGrammatikAutomat(const std::string& datei, bool nea, TAutomatenTabelle& tabelle);

// The text of a grammar file (UTF-8, a byte order mark left out). Throws EKommandozeilenFehler
// naming the file when it is missing or cannot be read.
std::string leseGrammatikDatei(const std::string& datei);

// A reader's complaint after what it was about: "Ausdruck „(ab“, Spalte 4: schließende Klammer
// fehlt", "Grammatik „g.txt“, Zeile 3: ...".
std::string mitQuelle(const std::string& quelle, const ESprachFehler& fehler);

// Throws EKommandozeilenFehler unless the automaton read is a recogniser (EDEA or NEA) with a
// start state, which is what an expression or a grammar can describe.
void pruefeErkenner(const TGeladenerAutomat& automat);

// The common part of from-regex and from-grammar: writes the table as OUT's extension asks (the
// export's options and formats) and tells what was written.
void schreibeSprachAutomat(const TAutomatenTabelle& tabelle, bool nea, const QString& ziel,
                           const QCommandLineParser& parser, TKonsole& konsole);
