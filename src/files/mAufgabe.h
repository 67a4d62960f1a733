#pragma once

#include "algorithms/mTAutomatenTabelle.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// An exercise as a teacher hands it out: a `.zaufgabe` file, INI text in UTF-8 that a person can
// read and edit. It holds the reference solution in plain sight:
//
//   [Aufgabe]
//   Titel=Durch 3 teilbare Binärzahlen
//   Art=EDEA                      (DEA, EDEA, NEA or Erkenner: any recogniser)
//   Alphabet=0 1                  (the inputs, separated by blanks)
//   HöchstensZustände=3           (optional limits)
//   NurDeterministisch=ja
//   Vollständig=ja
//   Punkte=2                      (optional: points for a right solution)
//   [Text]
//   Zeile=Zeichnen Sie einen Automaten, der ...
//   Zeile=                        (an empty line ends a paragraph)
//   [Referenz]
//   Ausdruck=(0|1(01*0)*1)*       (a regular expression, or:)
//   Grammatik=S -> 0 S | 1 A      (one rule per key, in order, or:)
//   [Referenz:Version] [Referenz:main] [Referenz:Zustände] [Referenz:0q0ºq1] ...
//                                 (the sections of an .ea file, each with "Referenz:" in front)
//
// Lines that begin with ';' and blank lines are ignored; blanks around keys and values go.

enum class TAufgabenArt { DEA, EDEA, NEA, Erkenner };

struct TAufgabenGrenzen {
    std::optional<std::size_t> hoechstensZustaende;
    bool nurDeterministisch = false;
    bool vollstaendig = false;
};

struct TAufgabe {
    std::string titel;                  // UTF-8
    std::vector<std::string> textZeilen; // UTF-8, an empty line between paragraphs
    TAufgabenArt art = TAufgabenArt::Erkenner;
    std::vector<std::string> alphabet;  // Windows-1252
    TAufgabenGrenzen grenzen;
    std::optional<int> punkte;
    // Exactly one of the three is the reference.
    std::string referenzAutomat;        // the bytes of an .ea file (Windows-1252, CR LF)
    std::string referenzAusdruck;       // UTF-8
    std::vector<std::string> referenzGrammatik; // UTF-8, one rule per line
};

// A task file that is not valid: the line (counted from 1) and the German reason, both in the
// message ("Zeile 4: ...").
class EAufgabenFehler : public std::runtime_error {
public:
    EAufgabenFehler(std::size_t zeile, const std::string& grund);
    std::size_t gibZeile() const { return zeile; }

private:
    std::size_t zeile;
};

// Reads a task file's content (UTF-8, with or without byte order mark). Throws EAufgabenFehler.
TAufgabe leseAufgabe(std::string_view inhalt);
// The task file's content (UTF-8, CR LF), which `leseAufgabe` reads back as the same task.
std::string schreibeAufgabe(const TAufgabe& aufgabe);

// A text in German quotation marks, „so“ (UTF-8, as the messages about tasks are).
std::string inZeichen(const std::string& text);

// The German name of a kind as the file writes it ("DEA", "EDEA", "NEA", "Erkenner").
std::string gibArtName(TAufgabenArt art);

// What an attempt does not keep of the task: its kind and its limits, one German sentence each
// (UTF-8), e.g. "höchstens 4 Zustände erlaubt, 6 verwendet". The error state counts as no state
// of its own, and with it switched on every input has a transition.
std::vector<std::string> pruefeGrenzen(const TAufgabe& aufgabe, const TAutomatenTabelle& versuch);
