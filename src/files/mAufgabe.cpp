/*
 * Reads and writes task files in an INI-like form and checks a solution automaton against a task's
 * limits. leseAufgabe walks the text line by line, tracking the current section, and fills a
 * TAufgabe; at the first problem it throws EAufgabenFehler with that line's number.
 * schreibeAufgabe writes the same layout with CRLF line ends. The reference automaton is stored as
 * Windows-1252 text under its own section names, while the file carries it in UTF-8 under sections
 * prefixed with "Referenz:". pruefeGrenzen returns readable messages for violated limits, or none
 * when the solution fits.
 */
#include "files/mAufgabe.h"

#include "platform/mTextHilfen.h"

#include <QString>

#include <charconv>
#include <set>

namespace {

// Sections whose name starts with this prefix carry the reference automaton; the rest of the name
// is the automaton's own section name.
const std::string praefixReferenz = "Referenz:";

// Trims spaces and tabs at both ends, and an empty or all-blank text gives an empty string; for
// example, "  a b\t" becomes "a b".
std::string ohneRand(std::string_view text) {
    const std::size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos)
        return {};
    return std::string(text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1));
}

// A whole number from 0 to `hoechstens`, or none.
std::optional<long long> zahl(const std::string& text, long long hoechstens) {
    long long wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // Rejects text with characters after the number, as well as overflow and negative or too large
    // values. So "12a", "" and "-3" give none, while "007" gives 7.
    if (fehler != std::errc() || ende != text.data() + text.size() || wert < 0 || wert > hoechstens)
        return std::nullopt;
    return wert;
}

// UTF-8 to Windows-1252; none when a character has no place in the code page.
std::optional<std::string> alsWindows1252(const std::string& utf8) {
    // Converts the text and then converts it back: any character the code page lacks does not
    // survive the round trip, so the comparison fails.
    const QString text = QString::fromStdString(utf8);
    std::string bytes = nachWindows1252(text);
    if (ausWindows1252(bytes) != text)
        return std::nullopt;
    return bytes;
}

} // namespace

// The message starts with the line number, which is also kept in zeile for callers.
EAufgabenFehler::EAufgabenFehler(std::size_t zeile, const std::string& grund)
    : std::runtime_error("Zeile " + std::to_string(zeile) + ": " + grund), zeile(zeile) {}

// Wraps the text in German low and high quotation marks, for quoting keys, values and symbols in
// messages.
std::string inZeichen(const std::string& text) {
    std::string ergebnis = "„";
    ergebnis += text;
    ergebnis += "“";
    return ergebnis;
}

// The same names are used in the Art= line, in messages and when leseAufgabe looks up the kind, so
// each must stay distinct.
std::string gibArtName(TAufgabenArt art) {
    switch (art) {
    case TAufgabenArt::DEA:
        return "DEA";
    case TAufgabenArt::EDEA:
        return "EDEA";
    case TAufgabenArt::NEA:
        return "NEA";
    case TAufgabenArt::Erkenner:
        return "Erkenner";
    }
    return {};
}

TAufgabe leseAufgabe(std::string_view inhalt) {
    // A UTF-8 byte order mark is dropped so that the first header is still read as a section.
    if (inhalt.substr(0, 3) == "\xEF\xBB\xBF")
        inhalt.remove_prefix(3);

    TAufgabe aufgabe;
    std::string sektion;
    // Line of the [Aufgabe] header; 0 means not seen yet, because line numbers start at 1.
    std::size_t aufgabenZeile = 0;
    std::set<std::string> gesehen; // keys of [Aufgabe] and [Referenz] read so far
    // Every section name seen so far, so that a section appearing twice can be rejected.
    std::set<std::string> sektionen;
    // Line on which the single reference began, with 0 meaning none. Grammar rules and automaton
    // sections span several lines but still count as one reference.
    std::size_t referenzZeile = 0;
    std::size_t nummer = 0;
    std::optional<std::string> titel;
    std::optional<TAufgabenArt> art;

    const auto setzeReferenz = [&](std::size_t zeile) {
        if (referenzZeile != 0 && referenzZeile != zeile)
            throw EAufgabenFehler(zeile, "eine zweite Referenz; erlaubt ist genau eine (Ausdruck, Grammatik oder "
                                         "Automat).");
        referenzZeile = zeile;
    };

    std::size_t anfang = 0;
    // Splits on LF. A text that ends in LF yields no extra empty line, because anfang then reaches
    // the end and the loop stops.
    while (anfang < inhalt.size()) {
        std::size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string_view::npos)
            ende = inhalt.size();
        std::string_view roh = inhalt.substr(anfang, ende - anfang);
        anfang = ende + 1;
        ++nummer;
        // Drops a CR before the LF, so files with Windows line ends read the same.
        if (!roh.empty() && roh.back() == '\r')
            roh.remove_suffix(1);
        const QByteArray bytes(roh.data(), qsizetype(roh.size()));
        // Valid UTF-8 survives decoding and re-encoding unchanged, but an invalid sequence is
        // replaced during decoding, so the bytes differ and the line is rejected.
        if (QString::fromUtf8(bytes).toUtf8() != bytes)
            throw EAufgabenFehler(nummer, "Die Zeile ist kein gültiger UTF-8-Text.");
        const std::string zeile = ohneRand(roh);
        // Blank lines are skipped, and so are lines whose first non-blank character is ';'.
        if (zeile.empty() || zeile.front() == ';')
            continue;

        if (zeile.front() == '[') {
            // Any text after ']' is ignored, and the name between the brackets is trimmed, so "[
            // Text ]" is the section Text.
            const std::size_t zu = zeile.find(']');
            if (zu == std::string::npos)
                throw EAufgabenFehler(nummer, "Die schließende Klammer ] des Abschnittsnamens fehlt.");
            sektion = ohneRand(std::string_view(zeile).substr(1, zu - 1));
            // Automaton sections are counted too, so each [Referenz:X] name may appear only once.
            if (!sektionen.insert(sektion).second)
                throw EAufgabenFehler(nummer, "Der Abschnitt [" + sektion + "] kommt zweimal vor.");
            if (sektion == "Aufgabe") {
                aufgabenZeile = nummer;
            } else if (sektion.rfind(praefixReferenz, 0) == 0) {
                // The first automaton section starts the reference, and later ones pass that first
                // line to continue it. If a [Referenz] key set the reference earlier,
                // referenzAutomat is still empty, so the current line is passed and a second
                // reference is reported.
                setzeReferenz(referenzZeile != 0 && !aufgabe.referenzAutomat.empty() ? referenzZeile : nummer);
                // The name after the prefix becomes the automaton's own header, so [Referenz:X] is
                // stored as [X] followed by CRLF.
                const std::optional<std::string> name = alsWindows1252(sektion.substr(praefixReferenz.size()));
                if (!name)
                    throw EAufgabenFehler(nummer, "Der Name enthält ein Zeichen, das es in Windows-1252 nicht gibt.");
                aufgabe.referenzAutomat += "[" + *name + "]\r\n";
            } else if (sektion != "Text" && sektion != "Referenz") {
                throw EAufgabenFehler(nummer, "unbekannter Abschnitt [" + sektion +
                                                  "]; erwartet sind [Aufgabe], [Text], [Referenz] und die Abschnitte "
                                                  "des Referenzautomaten [Referenz:...].");
            }
            continue;
        }

        const std::size_t gleich = zeile.find('=');
        if (gleich == std::string::npos)
            throw EAufgabenFehler(nummer, "Erwartet ist Schlüssel=Wert oder ein Abschnitt [Name].");
        // sektion stays empty only until the first header, so a key before it is an error.
        if (sektion.empty())
            throw EAufgabenFehler(nummer, "Vor dem ersten Abschnitt steht ein Schlüssel; die Datei beginnt mit "
                                          "[Aufgabe].");
        // The line is split at the first '=' only, so a value may contain '='; key and value are
        // both trimmed.
        const std::string schluessel = ohneRand(std::string_view(zeile).substr(0, gleich));
        const std::string wert = ohneRand(std::string_view(zeile).substr(gleich + 1));

        // Lines of an automaton section are stored as trimmed key=value in Windows-1252, each
        // ended with CRLF; comments and blank lines were already dropped above.
        if (sektion.rfind(praefixReferenz, 0) == 0) {
            const std::optional<std::string> text = alsWindows1252(schluessel + "=" + wert);
            if (!text)
                throw EAufgabenFehler(nummer, "Die Zeile enthält ein Zeichen, das es in Windows-1252 nicht gibt.");
            aufgabe.referenzAutomat += *text + "\r\n";
            continue;
        }
        if (sektion == "Text") {
            if (schluessel != "Zeile")
                throw EAufgabenFehler(nummer, "Im Abschnitt [Text] steht jede Zeile als Zeile=...");
            // Text lines are kept in file order, and an empty value gives an empty line of text.
            aufgabe.textZeilen.push_back(wert);
            continue;
        }
        if (sektion == "Referenz") {
            // An empty reference would be written as none at all.
            if (wert.empty())
                throw EAufgabenFehler(nummer, "Der Wert von " + inZeichen(schluessel) + " ist leer.");
            // A second Ausdruck= calls setzeReferenz with its own line and fails, since the first
            // line is already recorded.
            if (schluessel == "Ausdruck") {
                setzeReferenz(nummer);
                aufgabe.referenzAusdruck = wert;
            } else if (schluessel == "Grammatik") {
                setzeReferenz(aufgabe.referenzGrammatik.empty() ? nummer : referenzZeile);
                aufgabe.referenzGrammatik.push_back(wert);
            } else {
                throw EAufgabenFehler(nummer, "unbekannter Schlüssel " + inZeichen(schluessel) +
                                                  "; erwartet sind Ausdruck= oder Grammatik=.");
            }
            continue;
        }

        // [Aufgabe]
        if (!gesehen.insert(schluessel).second)
            throw EAufgabenFehler(nummer, "Der Schlüssel " + inZeichen(schluessel) + " kommt zweimal vor.");
        // Only the exact words ja and nein are accepted, with case mattering.
        const auto jaNein = [&]() {
            if (wert != "ja" && wert != "nein")
                throw EAufgabenFehler(nummer, schluessel + " ist ja oder nein, nicht " + inZeichen(wert) + ".");
            return wert == "ja";
        };
        if (schluessel == "Titel") {
            if (wert.empty())
                throw EAufgabenFehler(nummer, "Der Titel ist leer.");
            titel = wert;
        } else if (schluessel == "Art") {
            // Compares the value against every kind's name; with no match, art stays empty and the
            // check below throws.
            for (const TAufgabenArt a : {TAufgabenArt::DEA, TAufgabenArt::EDEA, TAufgabenArt::NEA, TAufgabenArt::Erkenner})
                if (wert == gibArtName(a))
                    art = a;
            if (!art)
                throw EAufgabenFehler(nummer, "Art ist DEA, EDEA, NEA oder Erkenner, nicht " + inZeichen(wert) + ".");
        } else if (schluessel == "Alphabet") {
            // The alphabet is converted before it is split, so the symbols are stored in
            // Windows-1252 and converted back with nachUtf8 only for messages.
            const std::optional<std::string> text = alsWindows1252(wert);
            if (!text)
                throw EAufgabenFehler(nummer, "Das Alphabet enthält ein Zeichen, das es in Windows-1252 nicht gibt.");
            std::set<std::string> doppelt;
            std::size_t a = 0;
            // Each space or tab ends a symbol, and the empty pieces between repeated blanks are
            // skipped. For example, "a  b" gives a and b, while "a b a" fails on the second a.
            while (a < text->size()) {
                const std::size_t blank = text->find_first_of(" \t", a);
                const std::string symbol = text->substr(a, blank == std::string::npos ? std::string::npos : blank - a);
                if (!symbol.empty()) {
                    if (!doppelt.insert(symbol).second)
                        throw EAufgabenFehler(nummer, "Das Alphabet nennt " + inZeichen(nachUtf8(symbol)) + " zweimal.");
                    aufgabe.alphabet.push_back(symbol);
                }
                if (blank == std::string::npos)
                    break;
                a = blank + 1;
            }
        } else if (schluessel == "HöchstensZustände") {
            // zahl allows 0, so the extra check rejects it and leaves the range from 1 to 1000000.
            const std::optional<long long> n = zahl(wert, 1000000);
            if (!n || *n == 0)
                throw EAufgabenFehler(nummer, "HöchstensZustände ist eine Zahl von 1 bis 1000000, nicht " +
                                                  inZeichen(wert) + ".");
            aufgabe.grenzen.hoechstensZustaende = std::size_t(*n);
        } else if (schluessel == "NurDeterministisch") {
            aufgabe.grenzen.nurDeterministisch = jaNein();
        } else if (schluessel == "Vollständig") {
            aufgabe.grenzen.vollstaendig = jaNein();
        } else if (schluessel == "Punkte") {
            // Unlike the state limit, 0 points is accepted here.
            const std::optional<long long> n = zahl(wert, 1000000);
            if (!n)
                throw EAufgabenFehler(nummer, "Punkte ist eine Zahl von 0 bis 1000000, nicht " + inZeichen(wert) + ".");
            aufgabe.punkte = int(*n);
        } else {
            throw EAufgabenFehler(nummer, "unbekannter Schlüssel " + inZeichen(schluessel) +
                                              " im Abschnitt [Aufgabe]; erwartet sind Titel, Art, Alphabet, "
                                              "HöchstensZustände, NurDeterministisch, Vollständig und Punkte.");
        }
    }

    // Line reported for a missing reference: the last line read, or 1 for an empty file.
    const std::size_t letzte = nummer == 0 ? 1 : nummer;
    // The final checks run in this order, so a file that lacks several parts reports the first
    // missing one.
    if (aufgabenZeile == 0)
        throw EAufgabenFehler(1, "Der Abschnitt [Aufgabe] fehlt.");
    if (!titel)
        throw EAufgabenFehler(aufgabenZeile, "Im Abschnitt [Aufgabe] fehlt der Titel (Titel=...).");
    if (!art)
        throw EAufgabenFehler(aufgabenZeile, "Im Abschnitt [Aufgabe] fehlt die Art (Art=DEA, EDEA, NEA oder Erkenner).");
    if (referenzZeile == 0)
        throw EAufgabenFehler(letzte, "Die Referenz fehlt: ein Ausdruck, eine Grammatik oder die Abschnitte eines "
                                      "Automaten [Referenz:...].");
    // A DEA task needs its reference as an automaton, because only that gives outputs; an
    // expression or grammar alone fails here.
    if (*art == TAufgabenArt::DEA && aufgabe.referenzAutomat.empty())
        throw EAufgabenFehler(referenzZeile, "Die Referenz einer Aufgabe der Art DEA ist ein Automat mit Ausgaben, "
                                             "kein Ausdruck und keine Grammatik.");
    aufgabe.titel = *titel;
    aufgabe.art = *art;
    return aufgabe;
}

// Writes the layout that leseAufgabe reads, with CRLF line ends. Optional keys are written only
// when their field tests true, and alphabet symbols are converted back to UTF-8.
std::string schreibeAufgabe(const TAufgabe& aufgabe) {
    std::string t = "[Aufgabe]\r\nTitel=" + aufgabe.titel + "\r\nArt=" + gibArtName(aufgabe.art) + "\r\n";
    if (!aufgabe.alphabet.empty()) {
        std::string alphabet;
        for (const std::string& symbol : aufgabe.alphabet) {
            if (!alphabet.empty()) alphabet += ' ';
            alphabet += nachUtf8(symbol);
        }
        t += "Alphabet=" + alphabet + "\r\n";
    }
    if (aufgabe.grenzen.hoechstensZustaende)
        t += "HöchstensZustände=" + std::to_string(*aufgabe.grenzen.hoechstensZustaende) + "\r\n";
    if (aufgabe.grenzen.nurDeterministisch)
        t += "NurDeterministisch=ja\r\n";
    if (aufgabe.grenzen.vollstaendig)
        t += "Vollständig=ja\r\n";
    if (aufgabe.punkte)
        t += "Punkte=" + std::to_string(*aufgabe.punkte) + "\r\n";
    // [Text] is always written, even when there are no lines.
    t += "[Text]\r\n";
    for (const std::string& zeile : aufgabe.textZeilen)
        t += "Zeile=" + zeile + "\r\n";
    // [Referenz] appears only for an expression or grammar; an automaton follows in its own
    // sections.
    if (!aufgabe.referenzAusdruck.empty() || !aufgabe.referenzGrammatik.empty()) {
        t += "[Referenz]\r\n";
        if (!aufgabe.referenzAusdruck.empty())
            t += "Ausdruck=" + aufgabe.referenzAusdruck + "\r\n";
        for (const std::string& regel : aufgabe.referenzGrammatik)
            t += "Grammatik=" + regel + "\r\n";
    }
    // The automaton's sections, each named with "Referenz:" in front, its lines in UTF-8.
    std::size_t anfang = 0;
    const std::string& ea = aufgabe.referenzAutomat;
    // Reverses the reading step: each stored line loses its CRLF and blank lines are dropped. A
    // header [X] becomes [Referenz:X], because substr(1) keeps the closing bracket, and every line
    // goes back to UTF-8.
    while (anfang < ea.size()) {
        std::size_t ende = ea.find('\n', anfang);
        if (ende == std::string::npos)
            ende = ea.size();
        std::string zeile = ea.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (zeile.empty())
            continue;
        t += (zeile.front() == '[' ? "[" + praefixReferenz + nachUtf8(zeile.substr(1)) : nachUtf8(zeile)) + "\r\n";
    }
    return t;
}

// Returns at most one message per condition, in the order kind, size, determinism and
// completeness; an empty list means the solution fits.
std::vector<std::string> pruefeGrenzen(const TAufgabe& aufgabe, const TAutomatenTabelle& versuch) {
    std::vector<std::string> verletzt;
    const std::string versuchsArt = !versuch.edea ? "DEA" : versuch.nea ? "NEA" : "EDEA";
    bool artPasst = true;
    // A DEA task wants a table without edea, and an EDEA task wants edea without nea. NEA and
    // Erkenner tasks accept any table with edea, so an EDEA also satisfies an NEA task.
    switch (aufgabe.art) {
    case TAufgabenArt::DEA:
        artPasst = !versuch.edea;
        break;
    case TAufgabenArt::EDEA:
        artPasst = versuch.edea && !versuch.nea;
        break;
    case TAufgabenArt::NEA:
    case TAufgabenArt::Erkenner:
        artPasst = versuch.edea;
        break;
    }
    if (!artPasst)
        verletzt.push_back(aufgabe.art == TAufgabenArt::Erkenner
                               ? "verlangt ist ein erkennender Automat (EDEA oder NEA), die Lösung ist ein DEA"
                               : "verlangt ist ein " + gibArtName(aufgabe.art) + ", die Lösung ist ein " + versuchsArt);

    const std::size_t anzahl = versuch.gibAnzahl();
    // Example: a limit of 3 with 5 states gives "höchstens 3 Zustände erlaubt, 5 verwendet", and a
    // limit of 1 uses the singular "Zustand".
    if (aufgabe.grenzen.hoechstensZustaende && anzahl > *aufgabe.grenzen.hoechstensZustaende) {
        const std::size_t n = *aufgabe.grenzen.hoechstensZustaende;
        verletzt.push_back("höchstens " + std::to_string(n) + (n == 1 ? " Zustand" : " Zustände") + " erlaubt, " +
                           std::to_string(anzahl) + " verwendet");
    }

    const auto zustand = [&](std::size_t q) { return inZeichen(nachUtf8(versuch.namen[q])); };
    // Checked only when the table is marked nea. Entries are scanned in table order, and the first
    // ε move or the first repeated pair of state and input is reported.
    if (aufgabe.grenzen.nurDeterministisch && versuch.nea) {
        std::set<std::pair<std::size_t, std::string>> gesehen;
        for (const TTabellenEintrag& e : versuch.eintraege) {
            if (TAutomatenTabelle::istLeeresWort(e.eingabe)) {
                verletzt.push_back("nur deterministische Automaten erlaubt: " + zustand(e.von) +
                                   " hat einen Übergang mit ε");
                break;
            }
            if (!gesehen.insert({e.von, e.eingabe}).second) {
                verletzt.push_back("nur deterministische Automaten erlaubt: " + zustand(e.von) +
                                   " hat zwei Übergänge mit " + inZeichen(nachUtf8(e.eingabe)));
                break;
            }
        }
    }

    // Skipped when the table has a fehlerZustand and is not an NEA. Otherwise every pair of state
    // and symbol needs an entry, using the task's alphabet or, if that is empty, the solution's
    // own.
    if (aufgabe.grenzen.vollstaendig && !(versuch.fehlerZustand && !versuch.nea)) {
        const std::vector<std::string>& alphabet = aufgabe.alphabet.empty() ? versuch.alphabet : aufgabe.alphabet;
        std::set<std::pair<std::size_t, std::string>> vorhanden;
        for (const TTabellenEintrag& e : versuch.eintraege)
            vorhanden.insert({e.von, e.eingabe});
        // The immediately called lambda lets return leave both loops at the first gap found, with
        // states checked in order and symbols in alphabet order.
        [&] {
            for (std::size_t q = 0; q < anzahl; ++q)
                for (const std::string& eingabe : alphabet)
                    if (vorhanden.count({q, eingabe}) == 0) {
                        verletzt.push_back("ein vollständiger Automat ist verlangt: " + zustand(q) +
                                           " hat keinen Übergang mit " + inZeichen(nachUtf8(eingabe)));
                        return;
                    }
        }();
    }
    return verletzt;
}
