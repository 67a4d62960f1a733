#pragma once

#include <QCommandLineOption>
#include <QJsonDocument>

#include <string>
#include <vector>

class QCommandLineParser;

// How a subcommand writes its answer: aligned columns for a terminal, `;`-separated values or
// JSON. Every text is UTF-8.
enum class TAusgabeFormat { Text, Csv, Json };

using TTextZeile = std::vector<std::string>;

// The option --format text|csv|json.
QCommandLineOption gibFormatOption();
// The chosen format; text when the option is missing. Throws EKommandozeilenFehler for any
// other value.
TAusgabeFormat leseFormat(const QCommandLineParser& parser);

// Columns padded to their widest cell, two blanks between them, the head underlined.
std::string alsTextTabelle(const TTextZeile& kopf, const std::vector<TTextZeile>& zeilen);
// Separated by ';', a cell quoted when it holds ';', '"' or a line break; lines end in CR LF.
std::string alsCsv(const TTextZeile& kopf, const std::vector<TTextZeile>& zeilen);
std::string alsJson(const QJsonDocument& dokument);

// Windows-1252 texts of the model, for output.
std::string alsUtf8(const std::string& text);
QString alsQString(const std::string& text);
// Joins texts with one blank between them.
std::string verbinde(const std::vector<std::string>& teile);
