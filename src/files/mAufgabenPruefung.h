#pragma once

#include "algorithms/mTAutomatenTabelle.h"
#include "algorithms/mTLaufAutomat.h"
#include "files/mAufgabe.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A task whose reference cannot be used: an automaton that does not read, an expression or a
// grammar with a fault. The message is German UTF-8 and names the place at fault.
class EReferenzFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Files the program reads are refused above this size, before they are read.
constexpr std::uint64_t maxAufgabenDateiGroesse = 64ull * 1024 * 1024;

// Reads a task file. Throws EAufgabenFehler (a line at fault) or EReferenzFehler (a file that
// is missing, cannot be read or is too large, named in the message).
TAufgabe leseAufgabenDatei(const std::string& pfad);

// The reference of a task as a table: its automaton, read as an .ea file is read, or the
// automaton of its expression or grammar (nondeterministic, with the empty word). Throws
// EReferenzFehler.
TAutomatenTabelle gibReferenzTabelle(const TAufgabe& aufgabe);

// A short fingerprint of the reference (16 hexadecimal digits): an attempt names its task by it.
std::string gibReferenzPruefsumme(const TAufgabe& aufgabe);

// What a check of an attempt found.
struct TLoesungsPruefung {
    // Why no comparison was made (no start state, a construction beyond its limit), German UTF-8.
    std::string hindernis;
    // The limits and the kind the attempt does not keep, one German sentence each.
    std::vector<std::string> grenzen;
    // Whether the two were compared (of one kind, with a start state, within the limits).
    bool verglichen = false;
    // The comparison's answer: equivalent, or the shortest word on which the attempt differs,
    // with both runs of it.
    bool gleichwertig = false;
    bool edea = true;
    std::vector<std::string> gegenbeispiel;
    TLaufErgebnis erwartet;
    TLaufErgebnis versuch;

    bool istRichtig() const { return hindernis.empty() && grenzen.empty() && gleichwertig; }
};

// Checks an attempt against the task's reference (as gibReferenzTabelle gives it) and limits.
// With an alphabet the task asks about words over it alone: both are compared over it.
// Automata of different kinds are not compared; the kind is then named among the limits.
TLoesungsPruefung pruefeLoesung(const TAufgabe& aufgabe, const TAutomatenTabelle& referenz,
                                const TAutomatenTabelle& versuch);

// The answer for the student, German UTF-8, one line each: "Richtig.", or what is wrong: the
// limits not kept and the counterexample with what was expected and what the attempt does.
std::vector<std::string> beschreibePruefung(const TLoesungsPruefung& pruefung);

// The task an attempt belongs to, as the attempt's .ea file remembers it: the task's title, the
// fingerprint of its reference, how often the attempt was checked, and where the task file lay
// (relative to the attempt's folder where it can be). Texts in UTF-8.
struct TAufgabenVerweis {
    std::string titel;
    std::string pruefsumme;
    long long pruefungen = 0;
    std::string datei;
};

// The section an attempt's .ea file carries after its automaton: a second section "Version",
// whose keys a reader of .ea files merges into the first one and passes over, so that the file
// reads as the same automaton (Windows-1252, CR LF).
std::string schreibeAufgabenVerweis(const TAufgabenVerweis& verweis);
// The task named in an .ea file's bytes, if any.
std::optional<TAufgabenVerweis> leseAufgabenVerweis(std::string_view eaInhalt);
