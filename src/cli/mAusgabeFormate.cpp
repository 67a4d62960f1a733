/*
 * Turns a subcommand's answer into one of three written forms and reads which form the user chose.
 * Tables come in as a head row plus data rows of UTF-8 cells. alsTextTabelle measures every cell
 * before it writes anything, while alsCsv writes row by row through the cell quoting helper. The
 * text helpers at the end only pass model texts on to the Windows-1252 conversions.
 */
#include "cli/mAusgabeFormate.h"

#include "cli/mEKommandozeilenFehler.h"
#include "platform/mTextHilfen.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {

// Width on a terminal: one column per character, counted as UTF-8 lead bytes.
std::size_t breiteVon(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so "Zuständ",
    // which is 8 bytes, is 7 wide.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string csvZelle(const std::string& zelle) {
    // A cell without a separator, quote or line break passes unchanged. Otherwise it is wrapped in
    // quotes and each quote is doubled, so a"b becomes "a""b".
    if (zelle.find_first_of(";\"\r\n") == std::string::npos)
        return zelle;
    std::string ergebnis = "\"";
    for (const char c : zelle) {
        if (c == '"')
            ergebnis += '"';
        ergebnis += c;
    }
    return ergebnis + '"';
}

void fuegeCsvZeileAn(std::string& ziel, const TTextZeile& zeile) {
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        if (i > 0)
            ziel += ';';
        ziel += csvZelle(zeile[i]);
    }
    ziel += "\r\n";
}

} // namespace

QCommandLineOption gibFormatOption() {
    return QCommandLineOption(QStringLiteral("format"),
                              QStringLiteral("Form der Ausgabe: text (Spalten, voreingestellt), csv oder json."),
                              QStringLiteral("format"), QStringLiteral("text"));
}

TAusgabeFormat leseFormat(const QCommandLineParser& parser) {
    const QString wert = parser.value(QStringLiteral("format"));
    if (wert == QLatin1String("text"))
        return TAusgabeFormat::Text;
    if (wert == QLatin1String("csv"))
        return TAusgabeFormat::Csv;
    if (wert == QLatin1String("json"))
        return TAusgabeFormat::Json;
    // The option's default is text, so an unset option never reaches this throw. The comparison is
    // exact, so CSV in capitals is rejected.
    throw EKommandozeilenFehler("Unbekanntes Ausgabeformat „" + wert.toStdString() +
                                "“. Erlaubt sind text, csv und json.");
}

std::string alsTextTabelle(const TTextZeile& kopf, const std::vector<TTextZeile>& zeilen) {
    // The column count comes from the head, so cells of a row beyond it are neither measured nor
    // written.
    std::vector<std::size_t> breiten(kopf.size(), 0);
    auto miss = [&breiten](const TTextZeile& zeile) {
        for (std::size_t i = 0; i < zeile.size() && i < breiten.size(); ++i)
            breiten[i] = std::max(breiten[i], breiteVon(zeile[i]));
    };
    miss(kopf);
    for (const TTextZeile& zeile : zeilen)
        miss(zeile);

    std::string text;
    auto schreibe = [&](const TTextZeile& zeile) {
        std::string z;
        for (std::size_t i = 0; i < zeile.size() && i < breiten.size(); ++i) {
            if (i > 0)
                z += "  ";
            z += zeile[i];
            // The last cell of a row is not padded, so no line ends in blanks. With widths 3 and
            // 5, the row "a","bc" becomes "a    bc".
            if (i + 1 < zeile.size())
                z.append(breiten[i] - breiteVon(zeile[i]), ' ');
        }
        text += z + '\n';
    };
    schreibe(kopf);
    // The underline row has one run of dashes per column, as long as that column's widest cell.
    TTextZeile linie;
    for (const std::size_t b : breiten)
        linie.push_back(std::string(b, '-'));
    schreibe(linie);
    for (const TTextZeile& zeile : zeilen)
        schreibe(zeile);
    return text;
}

std::string alsCsv(const TTextZeile& kopf, const std::vector<TTextZeile>& zeilen) {
    std::string text;
    fuegeCsvZeileAn(text, kopf);
    for (const TTextZeile& zeile : zeilen)
        fuegeCsvZeileAn(text, zeile);
    return text;
}

std::string alsJson(const QJsonDocument& dokument) {
    return dokument.toJson(QJsonDocument::Indented).toStdString();
}

std::string alsUtf8(const std::string& text) {
    return nachUtf8(text);
}

QString alsQString(const std::string& text) {
    return ausWindows1252(text);
}

std::string verbinde(const std::vector<std::string>& teile) {
    std::string ergebnis;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0)
            ergebnis += ' ';
        ergebnis += teile[i];
    }
    return ergebnis;
}
