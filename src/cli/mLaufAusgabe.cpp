/*
 * Shapes the result of running an automaton on a word for the command-line tool, and reads the
 * words to run it on. Both output forms convert the model's Windows-1252 texts: laufAlsJson to
 * JSON strings, laufAlsZeile to UTF-8 cells under gibLaufKopf's head. wortAusArgument checks a
 * single word. leseWortliste reads a whole list, decides once for the file whether it is UTF-8,
 * and then packs all words into the file's own buffer.
 */
#include "cli/mLaufAusgabe.h"

#include "cli/mEKommandozeilenFehler.h"
#include "platform/mEZantoFehler.h"
#include "platform/mGanzLesen.h"
#include "platform/mTextHilfen.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QStringDecoder>

#include <algorithm>

namespace {

QJsonArray alsJsonListe(const std::vector<std::string>& texte) {
    QJsonArray liste;
    for (const std::string& text : texte)
        liste.append(ausWindows1252(text));
    return liste;
}

} // namespace

QJsonObject laufAlsJson(const std::string& wort, const std::vector<std::string>& symbole,
                        const TLaufErgebnis& ergebnis) {
    QJsonObject objekt;
    objekt.insert(QStringLiteral("word"), ausWindows1252(wort));
    objekt.insert(QStringLiteral("symbols"), alsJsonListe(symbole));
    objekt.insert(QStringLiteral("outputs"), alsJsonListe(ergebnis.ausgaben));
    // A nondeterministic run ends in a set of states, named here in sorted order.
    if (ergebnis.nea)
        objekt.insert(QStringLiteral("states"), alsJsonListe(ergebnis.endzustaende));
    else
        objekt.insert(QStringLiteral("state"), ausWindows1252(ergebnis.endzustandsName));
    objekt.insert(QStringLiteral("accepted"), ergebnis.akzeptiert);
    // ohneUebergang is used as an index into symbole, so it has to be below symbole's size. When
    // it is unset, the key is still written, with a JSON null value.
    objekt.insert(QStringLiteral("noTransition"), ergebnis.ohneUebergang
                                                      ? QJsonValue(ausWindows1252(symbole[*ergebnis.ohneUebergang]))
                                                      : QJsonValue());
    return objekt;
}

TTextZeile gibLaufKopf() {
    return {"Wort", "Ausgaben", "Endzustand", "akzeptiert", "ohne Übergang"};
}

TTextZeile laufAlsZeile(const std::string& wort, const std::vector<std::string>& symbole,
                        const TLaufErgebnis& ergebnis) {
    return {nachUtf8(wort), nachUtf8(verbinde(ergebnis.ausgaben)), nachUtf8(ergebnis.endzustandsName),
            ergebnis.akzeptiert ? "ja" : "nein",
            ergebnis.ohneUebergang ? nachUtf8(symbole[*ergebnis.ohneUebergang]) : std::string()};
}

std::string wortAusArgument(const QString& wort) {
    const std::string bytes = nachWindows1252(wort);
    // Converting back and comparing finds any character the code page cannot hold, since such a
    // character does not survive the round trip.
    if (ausWindows1252(bytes) != wort)
        throw EKommandozeilenFehler("Das Wort „" + wort.toStdString() +
                                    "“ enthält ein Zeichen, das Zanto nicht verarbeiten kann. Erlaubt sind nur "
                                    "Zeichen des Zeichensatzes Windows-1252.");
    return bytes;
}

TWortliste leseWortliste(const std::string& datei) {
    std::string inhalt;
    try {
        inhalt = leseDateiGanz(datei);
    } catch (const EZantoFehler& e) {
        // Only a file over the size limit passes on the reader's own message. Any other read
        // failure gets a message naming the list.
        if (QFileInfo(pfadZuQString(datei)).size() > maxLeseGroesse)
            throw EKommandozeilenFehler(nachUtf8(e.what()));
        throw EKommandozeilenFehler("Die Wortliste „" + datei + "“ kann nicht gelesen werden.");
    }

    // Where each line ends (at its line break, or at the end of the file).
    std::vector<std::uint32_t> enden;
    {
        std::size_t anzahl = 0;
        for (const char c : inhalt)
            anzahl += c == '\n';
        enden.reserve(anzahl + 1);
    }
    // For "ab\nc" the ends are 2 and 4. For "ab\n" there is only 2, so a final line break adds no
    // empty word. An empty file has no words at all.
    for (std::size_t p = inhalt.find('\n'); p != std::string::npos; p = inhalt.find('\n', p + 1))
        enden.push_back(std::uint32_t(p));
    if (!inhalt.empty() && inhalt.back() != '\n')
        enden.push_back(std::uint32_t(inhalt.size()));
    // A line without its line break and a CR before it.
    const auto zeile = [&inhalt](std::size_t anfang, std::size_t ende) {
        std::string_view z = std::string_view(inhalt).substr(anfang, ende - anfang);
        if (!z.empty() && z.back() == '\r')
            z.remove_suffix(1);
        return z;
    };

    // UTF-8 unless some line is not: no character of UTF-8 spans a line break.
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The loop stops at the first line that fails. The stateless decoder carries no partial
    // character from one line into the next.
    for (std::size_t i = 0, anfang = 0; i < enden.size() && !dekoder.hasError(); anfang = enden[i++] + 1) {
        const std::string_view z = zeile(anfang, enden[i]);
        (void)dekoder.decode(QByteArrayView(z.data(), qsizetype(z.size())));
    }
    const bool utf8 = !dekoder.hasError();

    // The words are written over the bytes they come from: no word is longer than its line. A
    // Windows-1252 word is the line's bytes as they are.
    std::size_t ende = 0;
    for (std::size_t i = 0, anfang = 0; i < enden.size(); ++i) {
        const std::size_t naechste = std::size_t(enden[i]) + 1;
        std::string_view z = zeile(anfang, enden[i]);
        std::string wort;
        if (utf8) {
            QString text = QString::fromUtf8(z.data(), qsizetype(z.size()));
            // Only the first line can carry a byte order mark, and it is removed only when the
            // file is taken as UTF-8.
            if (i == 0 && text.startsWith(QChar(0xFEFF)))
                text.remove(0, 1);
            wort = wortAusArgument(text);
            z = wort;
        }
        // ende never passes anfang, since a Windows-1252 word takes at most as many bytes as its
        // UTF-8 line. Copying forward therefore overwrites only bytes already read. For "ab\r\nc"
        // the words land at 0 and 2, and the ends become 2 and 3.
        std::copy(z.begin(), z.end(), inhalt.begin() + std::ptrdiff_t(ende));
        ende += z.size();
        // From here on enden holds ends in the packed text, which is what gibWort needs: each word
        // starts where the previous one ends.
        enden[i] = std::uint32_t(ende);
        anfang = naechste;
    }
    inhalt.resize(ende);
    inhalt.shrink_to_fit();
    TWortliste liste;
    liste.woerter = std::move(inhalt);
    liste.enden = std::move(enden);
    return liste;
}
