#pragma once

#include "algorithms/mTeilmengenKonstruktion.h"

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

// The table of a subset construction as it is written down in class: one row per subset in
// the order found (the start set first), one column per input with the subset it goes to, and
// whether the subset accepts. Every text here is UTF-8; the empty set is written "∅".
//
// Each form takes the first `zeilen` rows (all by default), so that a table filled row by row
// can be copied as far as it goes.
constexpr std::size_t alleTeilmengenZeilen = std::numeric_limits<std::size_t>::max();

// "Teilmenge", the inputs, "akzeptierend".
std::vector<std::string> gibTeilmengenKopf(const TTeilmengenKonstruktion& k);
// The subset's name, the names of the subsets it goes to, "ja" or "nein".
std::vector<std::string> gibTeilmengenZellen(const TTeilmengenKonstruktion& k, std::size_t zeile);

// Columns padded to their widest cell, two blanks between them, the head underlined; lines end
// in LF.
std::string alsTeilmengenText(const TTeilmengenKonstruktion& k, std::size_t zeilen = alleTeilmengenZeilen);
// Separated by ";", a cell quoted when it holds ";", '"' or a line break; lines end in CR LF.
std::string alsTeilmengenCsv(const TTeilmengenKonstruktion& k, std::size_t zeilen = alleTeilmengenZeilen);
// A `tabular` for a LaTeX document with \usepackage[T1]{fontenc} (pdflatex, UTF-8 input).
std::string alsTeilmengenLatex(const TTeilmengenKonstruktion& k, std::size_t zeilen = alleTeilmengenZeilen);
// {"inputs": [...], "rows": [{"name", "subset" (the states' names), "targets", "accepting"}]}.
std::string alsTeilmengenJson(const TTeilmengenKonstruktion& k, std::size_t zeilen = alleTeilmengenZeilen);

// Windows-1252 bytes -> UTF-8 (the five bytes the code page leaves free become the control
// characters of the same number).
std::string windows1252NachUtf8(const std::string& text);
